// The correction keys of the rolls: F6 and its variants fill the
// correction-send window from roll 1 in confirm mode or from roll 3 as the
// display echo, F4 corrects from the reading script in roll 1, F6 outside
// confirm mode builds the word list, F7 quotes roll 3 in a correction note and
// F5 hands a selection to the ruby page.
#include <string>

#include "correction/teisei.h"
#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/roll_lines.h"
#include "preroll/temp_mae_9i.h"

namespace {

// These are display colour numbers counted from 1, not colour values; DisplayColour turns them
// into colours.
constexpr int kTargetColour = 2, kCorrectionColour = 1, kConfirmedColour = 5;

// Colours whatever is selected at the moment, so the caller must have set the selection first.
void ColourSelection(forms::RichEdit& roll, int colour) { roll.SetSelColor(TFtemp_mae_9i::DisplayColour(colour)); }

// Selects the line's text (its line break left out) and colours it.
void SelectAndColourLine(forms::RichEdit& roll, const CaretLine& line, int colour) {
  // Positions and lengths count bytes, so size() fits even for double-byte text. The line stays
  // selected afterwards; callers that want the caret back must save it before the call.
  roll.SetSelStart(line.Start);
  roll.SetSelLength(static_cast<int>(line.Text.size()));
  ColourSelection(roll, colour);
}

}  // namespace

// The label's caption holds the colour as a decimal number, and a caption that does not parse
// gives 0. Numbers start at 1: n = 2 reads element 1, while n = 0 would wrap round to a huge
// index.
gfx::Color TFtemp_mae_9i::DisplayColour(int n) {
  return text::ParseInt(talk2e->Label_9s_c[static_cast<size_t>(n - 1)]->Caption()).value_or(0);
}

// In confirm mode CheckBox49 alone decides; with it off F6 does nothing, even if the word list
// option CheckBox48 is ticked.
void TFtemp_mae_9i::Roll1F6(forms::ShiftState shift) {
  if (CheckBox30->Checked()) {
    if (CheckBox49->Checked()) CorrectionKey(1, shift);
  } else if (CheckBox48->Checked()) {
    CopyToWordList();
  }
}

// Only F6 looks at the shift state. F7 and F5 each need their own option, and without it the key
// has no effect here.
void TFtemp_mae_9i::Roll3CorrectionKey(uint16_t key, forms::ShiftState shift) {
  using namespace forms::vk;
  if (key == F6) return CorrectionKey(3, shift);
  if (key == F7 && talk2e->CheckBox52->Checked()) return PutCorrectionNote();
  if (key == F5 && CheckBox29->Checked()) return CopySelectionToRuby();
}

void TFtemp_mae_9i::CorrectionKey(int roll, forms::ShiftState shift) {
  // Ctrl is tested first, so Ctrl+Shift+F6 also confirms the line and never reaches the Shift
  // branch.
  if ((shift & forms::ssCtrl) != 0) return ConfirmLineUnchanged(roll);
  const bool targetOnly = roll == 3 && CheckBox57->Checked();
  if ((shift & forms::ssShift) == 0) return targetOnly ? TakeTargetOnly() : TakeTarget(roll);
  if (targetOnly) {
    talk2e->PostMessageLog(sj(u8"「元文のみ指定、訂正送信Wで訂正」チェックの時は、Shift+F6は使えません。"));
    return;
  }
  TakeCorrectionAndSend(roll);
}

void TFtemp_mae_9i::ConfirmLineUnchanged(int roll) {
  forms::RichEdit& edit = Roll(roll);
  // Drops the memory of an earlier selected target, so that the next Shift+F6 on a whole line is
  // not refused because of it.
  TargetIsSelection.Of(roll) = false;
  CaretLine line = CaretLineOf(edit);
  F_teisei->Edit1->SetText(line.Text);
  F_teisei->Edit2->SetText(line.Text);
  // The fields above already hold the bare text; only the roll gets the wrapped one. line.Text
  // must change along with it, because its size sets the length to colour: with 4 bytes added, the
  // old text would leave the last 4 uncoloured.
  if (CheckBox46->Checked()) {
    line.Text = F_teisei->ColouredText(line.Text);
    edit.Lines().Put(line.Line, line.Text);
  }
  SelectAndColourLine(edit, line, kConfirmedColour);
  // A negative index means there is no next line; the caret then goes to the end of the text.
  const int next = edit.LineIndex(line.Line + 1);
  edit.SetSelStart(next < 0 ? static_cast<int>(edit.Text().size()) : next);
  edit.LineScroll(1);
  F_teisei->SendCorrection();
}

void TFtemp_mae_9i::TakeTarget(int roll) {
  forms::RichEdit& edit = Roll(roll);
  const std::string selection = edit.SelText();
  // Remembered per roll for TakeCorrectionAndSend, which must know whether the target was a
  // selection or a whole line.
  TargetIsSelection.Of(roll) = !selection.empty();
  if (!selection.empty()) {
    F_teisei->Edit1->SetText(selection);
    return ColourSelection(edit, kTargetColour);
  }
  // Colouring the line moves the selection, so the caret is saved here and put back at the end.
  const int caret = edit.SelStart();
  const CaretLine line = CaretLineOf(edit);
  F_teisei->Edit1->SetText(line.Text);
  SelectAndColourLine(edit, line, kTargetColour);
  edit.SetSelStart(caret);
}

void TFtemp_mae_9i::TakeTargetOnly() {
  forms::RichEdit& edit = *RichEdit3;
  const std::string selection = edit.SelText();
  TargetIsSelection.Roll3 = !selection.empty();
  const CaretLine line = CaretLineOf(edit);
  // The reference binds to one of two locals that live to the end of the method, so nothing is
  // copied. Both fields get the same text: the operator then edits Edit2 into the correction.
  const std::string& target = selection.empty() ? line.Text : selection;
  F_teisei->Edit1->SetText(target);
  F_teisei->Edit2->SetText(target);
  if (target.empty()) {
    talk2e->PostMessageLog(sj(u8"「元文」が空行です。"));
    return;
  }
  if (selection.empty())
    SelectAndColourLine(edit, line, kTargetColour);
  else
    ColourSelection(edit, kTargetColour);
  // The window has to be shown before one of its fields can take the focus.
  F_teisei->Show();
  F_teisei->Edit2->SetFocus();
}

void TFtemp_mae_9i::TakeCorrectionAndSend(int roll) {
  forms::RichEdit& edit = Roll(roll);
  const std::string selection = edit.SelText();
  const bool wrap = CheckBox46->Checked();
  if (selection.empty()) {
    // A whole line must not replace a target that was only part of one. The flag stays set, so the
    // operator can select the correction and press the key again. The opposite case, a whole-line
    // target with a selected correction, is let through.
    if (TargetIsSelection.Of(roll)) {
      talk2e->PostMessageLog(sj(u8"「元文」を範囲選択して指定したのに、「訂正文」で1行全体を指定しようとした。"));
      return;
    }
    const int caret = edit.SelStart();
    CaretLine line = CaretLineOf(edit);
    F_teisei->Edit2->SetText(line.Text);
    if (wrap) {
      line.Text = F_teisei->ColouredText(line.Text);
      edit.Lines().Put(line.Line, line.Text);
    }
    SelectAndColourLine(edit, line, kCorrectionColour);
    edit.SetSelStart(caret);
  } else {
    F_teisei->Edit2->SetText(selection);
    TargetIsSelection.Of(roll) = false;
    if (wrap) {
      // Replacing the selection loses it, so it is set again over the new text. For example, 6
      // bytes selected at 10 that grow to 10 bytes are selected again from 10 to 20, and the
      // colour covers all of them.
      const int start = edit.SelStart();
      const std::string wrapped = F_teisei->ColouredText(selection);
      edit.SetSelText(wrapped);
      edit.SetSelStart(start);
      edit.SetSelLength(static_cast<int>(wrapped.size()));
    }
    ColourSelection(edit, kCorrectionColour);
  }
  F_teisei->SendCorrection();
}

// Here the roll line is the correct text and the last committed text is the one to be replaced, so
// no target has to be picked first. The log line and the clearing of FiredRuleTrail both depend on
// CheckBox41.
void TFtemp_mae_9i::CorrectFromReadingScript() {
  F_teisei->Edit2->SetText(CaretLineOf(*RichEdit1).Text);
  F_teisei->Edit1->SetText(talk2e->LastCommittedText);
  F_teisei->SendCorrection();
  if (!CheckBox41->Checked()) return;
  Memo1->Lines().Add(sj(u8"【F4訂正】") + F_teisei->Edit1->Text() + sj(u8"　⇒") + F_teisei->Edit2->Text());
  FiredRuleTrail.clear();
}

// Roll 1 keeps its text; the colour only marks what has been copied to the end of roll 3.
void TFtemp_mae_9i::CopyToWordList() {
  forms::RichEdit& roll = *RichEdit1;
  const std::string selection = roll.SelText();
  if (!selection.empty()) {
    RichEdit3->Lines().Add(selection);
    return ColourSelection(roll, kCorrectionColour);
  }
  const int caret = roll.SelStart();
  const CaretLine line = CaretLineOf(roll);
  RichEdit3->Lines().Add(line.Text);
  SelectAndColourLine(roll, line, kCorrectionColour);
  roll.SetSelStart(caret);
}

void TFtemp_mae_9i::PutCorrectionNote() {
  const std::string note = talk2e->CorrectionTemplate(RichEdit3->SelText());
  forms::RichEdit* box = nullptr;
  if (Fsub_input_9i->Visible()) {
    // The page is brought to the front first, since a box on a hidden page cannot take the focus.
    // The sub-input window wins when both places are visible.
    Fsub_input_9i->PageControl1->SetActivePage(Fsub_input_9i->TabSheet1);
    box = Fsub_input_9i->RichEdit1;
  } else if (talk2e->Panel1->Visible()) {
    talk2e->PageControl1->SetActivePage(talk2e->TabSheet1);
    box = talk2e->RichEdit1;
  } else {
    forms::ShowMessage(sj(u8"入力部かサブ入力ウィンドのどちらかを表示してください。"));
    return;
  }
  // Replaces whatever the box held and leaves the caret behind the note, ready for typing.
  box->SetText(note);
  box->SetSelStart(static_cast<int>(note.size()));
  box->SetFocus();
}

void TFtemp_mae_9i::CopySelectionToRuby() {
  const std::string selection = RichEdit3->SelText();
  if (selection.empty()) {
    forms::ShowMessage(sj(u8"範囲選択してください。") + "\r\n" + sj(u8"選択部分を「ルビ送信」の「元文」にコピーします。"));
    return;
  }
  TFsub_input_9i& sub = *Fsub_input_9i;
  sub.PageControl1->SetActivePage(sub.TabSheet3);
  if (!sub.Visible()) {
    sub.Show();
    sub.SetWindowState(forms::WindowState::Normal);
  }
  // Makes sure at least one of the two options is on; if either is already ticked, both stay as
  // they are.
  if (!talk2e->CheckBox46->Checked() && !sub.CheckBox2->Checked()) talk2e->CheckBox46->SetChecked(true);
  sub.Edit1->SetText(selection);
  sub.Edit2->SetFocus();
}
