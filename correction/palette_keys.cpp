// The keys of the palette's panes: Enter commits a pane to the captions, the
// function keys fill or bracket it, undo into it and act on the display, and
// with CheckBox1 the Ctrl keys move the caret.
#include <string>

#include "correction/kakunin.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"

void TFkakunin::RichEdit1KeyPress(forms::Component*, char& Key) { PaneKeyPress(1, Key); }
void TFkakunin::RichEdit2KeyPress(forms::Component*, char& Key) { PaneKeyPress(2, Key); }
void TFkakunin::RichEdit3KeyPress(forms::Component*, char& Key) { PaneKeyPress(3, Key); }
void TFkakunin::RichEdit4KeyPress(forms::Component*, char& Key) { PaneKeyPress(4, Key); }
void TFkakunin::RichEdit5KeyPress(forms::Component*, char& Key) { PaneKeyPress(5, Key); }
void TFkakunin::RichEdit6KeyPress(forms::Component*, char& Key) { PaneKeyPress(6, Key); }

void TFkakunin::RichEdit1KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) { PaneKeyDown(1, Key, Shift); }
void TFkakunin::RichEdit2KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) { PaneKeyDown(2, Key, Shift); }
void TFkakunin::RichEdit3KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) { PaneKeyDown(3, Key, Shift); }
void TFkakunin::RichEdit4KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) { PaneKeyDown(4, Key, Shift); }
void TFkakunin::RichEdit5KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) { PaneKeyDown(5, Key, Shift); }
void TFkakunin::RichEdit6KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) { PaneKeyDown(6, Key, Shift); }

void TFkakunin::PaneKeyPress(int k, char& key) {
  // Ctrl+Enter types a line feed, which the pane takes as a line break.
  if (key != '\r') return;
  key = 0;
  CommitPane(k);
}

void TFkakunin::CommitPane(int k) {
  // Through a box of its own: what the typist has in the main input box stays.
  const std::string text = Pane(k).Text();
  if (!talk2e->KeepRefusedText(Pane(k), 0, static_cast<int>(text.size()), text, talk2e->CommitWindowText(text)))
    return;
  // With remote follow the pane keeps showing what went to the display.
  if (!talk2e->CheckBox101->Checked()) EmptyPane(k);
}

void TFkakunin::CommitBlankLine() { talk2e->CommitWindowText(""); }

void TFkakunin::PaneKeyDown(int k, uint16_t& key, forms::ShiftState shift) {
  using namespace forms::vk;
  forms::RichEdit& pane = Pane(k);
  if (CheckBox1->Checked() && (shift & forms::ssCtrl)) {
    if (CaretKey(pane, key)) key = 0;
    return;
  }
  Ttalk2e& main = *talk2e;
  const bool shifted = (shift & forms::ssShift) != 0;
  switch (key) {
    case Escape: return EmptyPane(k);
    case F1:
    case F2:
    case F3:
    case F4:
    case F5:
    case F6: return main.InsertMemoRow(pane, key - F1);
    case F7: return main.CheckBox52->Checked() ? main.PutCorrectionTemplate(pane) : main.InsertMemoRow(pane, 6);
    case F8: return main.CheckBox43->Checked() ? main.EncloseInput(pane, shifted) : main.InsertMemoRow(pane, 7);
    case F9: return UndoIntoPane(k, shifted);
    case F11:
      if (!main.CheckBox47->Checked()) return main.InsertMemoRow(pane, 8);
      if (shifted) {
        main.ClearDisplayLocal();
        main.SendDisplayCommand("cls");
      } else {
        main.EraseTypistChar(0);
        main.SendDisplayCommand("del");
      }
      return;
    case F12: return CommitBlankLine();
    default: return;
  }
}

bool TFkakunin::CaretKey(forms::RichEdit& pane, uint16_t key) {
  const std::string text = pane.Text();
  const size_t caret = static_cast<size_t>(pane.SelStart());
  switch (key) {
    case 'A': pane.SetSelStart(0); return true;
    case 'E': pane.SetSelStart(static_cast<int>(text.size())); return true;
    case 'B':
      if (caret >= 2 && text.compare(caret - 2, 2, "\r\n") == 0)
        pane.SetSelStart(static_cast<int>(caret - 2));
      else if (caret > 0)
        pane.SetSelStart(static_cast<int>(text::CharStart(text, caret - 1)));
      return true;
    case 'F':
      if (caret < text.size()) {
        // A line break is one character.
        const size_t step = text.compare(caret, 2, "\r\n") == 0 ? 2 : text::CharLength(text, caret);
        pane.SetSelStart(static_cast<int>(caret + step));
      }
      return true;
    case 'K':
      // Cut to the end; Ctrl+V brings it back.
      pane.SetSelLength(static_cast<int>(text.size() - caret));
      sys::TheClipboard().SetText(pane.SelText());
      pane.SetSelText("");
      return true;
    default: return false;
  }
}
