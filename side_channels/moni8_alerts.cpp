// Clicks on the eight-person monitor: swapping rows, colouring one box, and
// the attention alerts of one member or of all.
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "side_channels/moni8_9i.h"

// Turns clicks on a row or the background into row swaps, colour choices or alert messages. A
// plain row click works in two steps: the first hides the row and keeps it in firstRow_, and the
// second, while swapPending_ is set, exchanges the two rows. Modifier keys are tested before the
// button, so Shift wins over Ctrl. The alert methods keep no state of their own: the caption of a
// row's mark button decides what is sent.
void TFmoni8_9i::RowMouseDown(int row, forms::MouseButton button, forms::ShiftState shift, forms::Control& clicked) {
  if (shift & forms::ssShift) return AlertAll();
  if (shift & forms::ssCtrl) return ReleaseAllAlerts();
  if (button == forms::MouseButton::Right) {
    if (&clicked == Edit83 && (shift & forms::ssAlt)) return SendAlertMarkChange(MemberAddress(7));
    return ColourClickedControl(clicked);
  }
  // With the automatic order on, PaneChanged moves the rows itself, so a manual swap is not
  // started.
  if (CheckBox2->Checked()) return;
  if (swapPending_) return MovePaneToSlot(row);
  HideRow(row);
  firstRow_ = row;
  slotTop_[static_cast<size_t>(row - 1)] = RowTop(row);
  swapPending_ = true;
}

void TFmoni8_9i::BackgroundMouseDown(forms::ShiftState shift) {
  if (shift & forms::ssShift) return AlertAll();
  if (shift & forms::ssCtrl) return ReleaseAllAlerts();
  // Also cancels a half-made swap: the hidden row comes back and swapPending_ is cleared.
  ShowAllPanes();
}

void TFmoni8_9i::MovePaneToSlot(int row) {
  // Both tops are read before either row moves. MoveRow changes the first row at once, and the
  // second row still needs the place it left.
  const int first = firstRow_;
  const int firstSlot = SlotTop(first), rowSlot = SlotTop(row);
  MoveRow(first, rowSlot);
  ShowRow(first);
  MoveRow(row, firstSlot);
  slotTop_[static_cast<size_t>(first - 1)] = rowSlot;
  slotTop_[static_cast<size_t>(row - 1)] = RowTop(row);
  swapPending_ = false;
}

void TFmoni8_9i::ColourClickedControl(forms::Control& clicked) {
  if (ColorDialog2->Execute()) clicked.SetColor(ColorDialog2->SelColor);
}

std::string TFmoni8_9i::MemberAddress(int row) {
  return talk2e->Members[static_cast<size_t>(row - 1)].Address->Text();
}

void TFmoni8_9i::AlertButtonClick(int row) {
  forms::Button& mark = *AlertMarkButtons[static_cast<size_t>(row - 1)];
  if (mark.Caption() == sj(u8"○")) return SendAlertMark(MemberAddress(row));
  if (mark.Caption() == sj(u8"＃")) return SendAlertClear(MemberAddress(row));
  if (mark.Caption() != sj(u8"●")) return;
  // The member's call is seen: the window loses the call's colour and caption.
  mark.SetCaption(sj(u8"○"));
  SetColor(talk2e->Color());
  SetCaption(sj(u8"８人モニター(ctrl+8)"));
  SendAlertMarkChange(sj(u8"○"));
}

void TFmoni8_9i::AlertAll() {
  AddBareLogLine(sj(u8"---注意喚起　全員送信---"));
  for (int row = 1; row <= 8; ++row)
    if (AlertMarkButtons[static_cast<size_t>(row - 1)]->Caption() == sj(u8"○") &&
        !NameBoxes()[static_cast<size_t>(row - 1)]->Text().empty())
      SendAlertAll(MemberAddress(row));
}

void TFmoni8_9i::ReleaseAllAlerts() {
  AddBareLogLine(sj(u8"---注意喚起「解除」全員送信---"));
  for (int row = 1; row <= 8; ++row) {
    const std::string& mark = AlertMarkButtons[static_cast<size_t>(row - 1)]->Caption();
    // Unlike AlertAll, this asks for no name, so a row whose name box was emptied after its alert
    // is still released.
    if (mark == sj(u8"＃") || mark == sj(u8"！")) SendAlertClear(MemberAddress(row));
  }
}
