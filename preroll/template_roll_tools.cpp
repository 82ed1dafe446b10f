// Tools of the template pre-roll: emptying the rolls, the group display's
// restart, the interlocks of the caret-send options and the splitters.
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"

void TFtemp_mae_9i::Button6Click(forms::Component*) {
  RichEdit1->SetText("");
  FocusShownRoll();
}

void TFtemp_mae_9i::Button7Click(forms::Component*) {
  RichEdit2->SetText("");
  FocusShownRoll();
  // Cleared after the text is emptied, so a change noted by the emptying is wiped as well.
  Roll2Changed = false;
  if (AnyTargetTicked()) Label25->SetCaption(sj(u8"読み込み無し"));
}

void TFtemp_mae_9i::Button8Click(forms::Component*) {
  RichEdit3->SetText("");
  FocusShownRoll();
  if (CheckBox48->Checked()) Label29->SetCaption(sj(u8"読み込み無し"));
}

void TFtemp_mae_9i::Button16Click(forms::Component*) {
  // In group mode the partner also has to drop the lines it was sent; the lines held here are
  // emptied in either case.
  if (CheckBox17->Checked()) talk2e->SendCorrectionLine("`*");
  talk2e->Memo3->Lines().Clear();
  FocusShownRoll();
}

void TFtemp_mae_9i::CheckBox17Click(forms::Component*) {
  // Group mode sends whole lines as captions and keeps them, so telop, part sending, deletion and
  // collecting above are switched off.
  if (CheckBox17->Checked())
    for (forms::CheckBox* box : {CheckBox6, CheckBox3, CheckBox2, CheckBox22}) box->SetChecked(false);
  FocusShownRoll();
}

void TFtemp_mae_9i::CheckBox22Click(forms::Component*) {
  if (!CheckBox22->Checked()) return;
  // Collecting on the line above needs both: MoveAfterSentPart runs only for part sending and
  // reaches that step only with deletion on.
  CheckBox2->SetChecked(true);
  CheckBox3->SetChecked(true);
  FocusShownRoll();
}

void TFtemp_mae_9i::CheckBox24Click(forms::Component*) {
  // Otherwise the empty caption would follow every part instead of a whole line.
  if (CheckBox24->Checked()) CheckBox3->SetChecked(false);
}

void TFtemp_mae_9i::Splitter2Moved(forms::Component*) {
  if (Panel1->Width() < 2) Panel1->SetWidth(2);
}

void TFtemp_mae_9i::Splitter3Moved(forms::Component*) {
  if (Panel10->Width() < 2) Panel10->SetWidth(4);
}

void TFtemp_mae_9i::Splitter4Moved(forms::Component*) {
  if (Panel12->Width() < 2) Panel12->SetWidth(4);
}
