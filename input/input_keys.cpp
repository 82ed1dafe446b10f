// The keys of the input box: caret jumps, clearing and restoring the input,
// function-key memo texts, the correction template, brackets, undo, the
// display commands and the blank-line Enter; and the caption display's F7.
#include <string>
#include <utility>

#include "base/line_breaks.h"
#include "external/dll_main.h"
#include "input/fkey_memo_9i.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// The correction template keeps at most this much of the display's selection.
constexpr size_t kCorrectionQuoteBytes = 253;

// An empty box takes its process rows off the display only after one of these keys; see
// ShowInputProcessRows.
bool IsEraseKey(uint16_t key) { return key == forms::vk::Back || key == forms::vk::Escape || key == forms::vk::Delete; }

// Rows count from zero: F1 to F8 use 0 to 7, and F11 uses 8 because F9 is the undo key. The index
// is not checked, so callers must pass an existing row.
std::pair<forms::CheckBox*, forms::Edit*> MemoRow(int row) {
  const size_t index = static_cast<size_t>(row);
  return {Ffkey_memo_9i->RowBoxes()[index], Ffkey_memo_9i->RowTexts()[index]};
}

// The box emptied, with text as its only line.
void ReplaceInput(forms::CustomMemo& box, const std::string& text) {
  box.SetText(text);
  box.SetSelStart(static_cast<int>(text.size()));
}

// Without a line break find gives npos, and substr then returns the whole text.
std::string FirstLine(const forms::CustomMemo& box) {
  const std::string all = box.Text();
  return all.substr(0, all.find(kCrLf));
}

// F11 and Shift+F11: the command acts on the own display (its bytes counted
// for the skill palette) and goes to the team.
template <class Local>
void DisplayCommandKey(Ttalk2e& form, const std::string& word, const char8_t* record, Local&& local) {
  // The length is read before the command runs, because only the difference counts. A display that
  // shrinks gives a negative difference and lowers EnterBytes.
  if (form.OwnLinesShownLocally()) {
    const int before = form.Display->Length();
    local();
    if (form.CheckBox74->Checked()) form.Skill.EnterBytes += form.Display->Length() - before;
  }
  // The team gets the command even when own lines are not shown locally. The other send wraps the
  // word, so "del" leaves as "$del$".
  form.SendDisplayCommand(word);
  F_DLL_main->QuoskSendUndo("$" + word + "$");
  if (form.CheckBox32->Checked()) form.AddInputRecord(sj(record));
}

}  // namespace

void Ttalk2e::RichEdit1KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  using namespace forms::vk;
  // These notes come before the switch because its cases return directly, and because ClearInput
  // takes some of them back: after a plain ESC the input start is unrecorded again, so the next
  // key begins a new input.
  ArmInputWarningTimer();
  NoteInputStart();
  if (CheckBox74->Checked()) CountKeyDown(Key);
  KeepReadingHookOnKey(Key);
  const bool shifted = (Shift & forms::ssShift) != 0;
  switch (Key) {
    case Up:
    case Down: return MoveCaretToEnds(*RichEdit1, Key);
    case Escape: return shifted ? RestoreInput(*RichEdit1, true) : ClearInput();
    case F1:
      // With reading capture on F1 inserts the reading, never the memo text.
      if (ReadingCaptureOn()) return InsertImeReading();
      return InsertMemoRow(*RichEdit1, 0);
    case F2:
    case F3:
    case F4:
    case F5:
    case F6: return InsertMemoRow(*RichEdit1, Key - F1);
    case F7: return CheckBox52->Checked() ? PutCorrectionTemplate(*RichEdit1) : InsertMemoRow(*RichEdit1, 6);
    case F8: return CheckBox43->Checked() ? EncloseInput(*RichEdit1, shifted) : InsertMemoRow(*RichEdit1, 7);
    case F9:
      // Input-process rows cannot be taken back.
      if (!CheckBox83->Checked()) UndoKey(shifted);
      return;
    case F11:
      if (!CheckBox47->Checked()) return InsertMemoRow(*RichEdit1, 8);
      return shifted ? ClearScreenKey() : EraseKey();
    case F12: return BlankLineEnter();
    case Return:
      // Ctrl+Enter breaks the line inside the box.
      if (ReadingCaptureOn() && (Shift & forms::ssCtrl)) ReadingCaret += 2;
      return;
    default: return;
  }
}

void Ttalk2e::ArmInputWarningTimer() {
  // Interval 0 means the timer is stopped. Once a key has armed it, later keys do not extend the
  // wait. A field holding 3 gives 3000 ms; zero or a negative number leaves it stopped.
  if ((!CheckBox15->Checked() && !CheckBox23->Checked()) || Timer3->Interval() != 0) return;
  // A field without a number arms nothing.
  if (const std::optional<int> seconds = text::ParseInt(Edit16->Text()); seconds && *seconds > 0)
    Timer3->SetInterval(*seconds * 1000);
}

// The time of the first key is kept until InputStartRecorded is cleared, as ClearInput does.
void Ttalk2e::NoteInputStart() {
  if (!CheckBox20->Checked() || InputStartRecorded) return;
  InputStartRecorded = true;
  InputStartTime = forms::App()->Loop().LocalTime();
}

void Ttalk2e::CountKeyDown(uint16_t key) {
  ++Skill.KeystrokeCount;
  if (key == forms::vk::Back) ++Skill.BackSpaceCount;
}

void Ttalk2e::MoveCaretToEnds(forms::CustomMemo& box, uint16_t key) {
  if (!CheckBox108->Checked()) return;
  // Offsets are bytes. In "ab", CR LF, "cd" the first line ends at 2 and the last starts at 4: Up
  // from 0 to 2 goes to 0, Down from 4 to 6 goes to 6. In a single-line box both keys work from
  // any position.
  const std::string all = box.Text();
  const int caret = box.SelStart();
  const int length = static_cast<int>(all.size());
  if (key == forms::vk::Up && caret <= static_cast<int>(FirstLine(box).size())) box.SetSelStart(0);
  const size_t lastBreak = all.rfind(kCrLf);
  const int lastLineStart = lastBreak == std::string::npos ? 0 : static_cast<int>(lastBreak + kCrLf.size());
  if (key == forms::vk::Down && caret >= lastLineStart) box.SetSelStart(length);
}

// A ticked row replaces the input, even with an empty text. An unticked row inserts at the caret,
// and an empty text is skipped because setting it would delete the selection.
void Ttalk2e::InsertMemoRow(forms::CustomMemo& box, int row) {
  const auto [emptiesBox, text] = MemoRow(row);
  if (emptiesBox->Checked())
    ReplaceInput(box, text->Text());
  else if (!text->Text().empty())
    box.SetSelText(text->Text());
}

void Ttalk2e::ClearInput() {
  InputReedited = true;
  // Copied before the box is emptied, for the byte count and the clipboard. ESC on an empty box
  // leaves the clipboard alone, so the text cut earlier can still be restored.
  const std::string input = RichEdit1->Text();
  if (CheckBox74->Checked()) {
    ++Skill.EscCount;
    Skill.EscBytes += static_cast<int>(input.size());
  }
  ResetInputFontSize();
  // Cut to the clipboard, so that Shift+ESC can bring it back.
  if (!input.empty()) sys::TheClipboard().SetText(input);
  RichEdit1->SetText("");
  if (CheckBox15->Checked() || CheckBox23->Checked()) ResetInputWarning();
  InputStartRecorded = false;
  if (ReadingCaptureOn()) ResetReadingCapture();
  // Last, since emptying the box after this would wipe the prefill.
  if (CheckBox70->Checked()) PrefillEmptyFirstLine(*RichEdit1);
}

void Ttalk2e::RestoreInput(forms::CustomMemo& box, bool dropsTrailingLineEnd) {
  box.SetText("");
  box.SetSelText(sys::TheClipboard().Text());
  // Read back from the box, not from the clipboard. Just one trailing line end is dropped: "abc"
  // with two CR LF keeps one of them.
  const std::string input = box.Text();
  if (dropsTrailingLineEnd && input.ends_with(kCrLf)) ReplaceInput(box, input.substr(0, input.size() - kCrLf.size()));
}

// The whole input is replaced. With nothing selected in RichEdit2, only the two surrounding texts
// remain.
void Ttalk2e::PutCorrectionTemplate(forms::CustomMemo& box) { ReplaceInput(box, CorrectionTemplate(RichEdit2->SelText())); }

void Ttalk2e::EncloseInput(forms::CustomMemo& box, bool shifted) {
  const std::string open = (shifted ? Edit5 : Edit78)->Text();
  const std::string close = (shifted ? Edit7 : Edit79)->Text();
  text::Strings& lines = box.Lines();
  // Both brackets need a line to attach to, so a memo without lines gets an empty one.
  if (lines.Count() == 0) lines.Add("");
  const int last = lines.Count() - 1;
  // The opening bracket goes behind a speaker prefill at the start.
  const std::string prefill = SpeakerPrefill();
  const std::string& first = lines[0];
  // With prefill "A:" and brackets "(" and ")", the line "A:hi" becomes "A:(hi)".
  if (!prefill.empty() && first.starts_with(prefill))
    lines.Put(0, prefill + open + first.substr(prefill.size()));
  else
    lines.Put(0, open + first);
  // The last line is read again here: in a single-line box it already carries the opening bracket,
  // which an earlier copy would lose.
  lines.Put(last, lines[last] + close);
}

void Ttalk2e::UndoKey(bool after) {
  if (ParallelMode())
    UndoOwnInputParallel(after);
  else
    UndoOwnInput(after);
  // Sent whether or not the local undo found an entry to take back.
  F_DLL_main->QuoskSendUndo("$undo$");
  if (!F_DLL_main->CheckBox13->Checked()) return;
  PokePartnerProgram(after ? "00$undo$true$" : "00$undo$false$");
  // Read after the undo, which may have returned text to the box, so the partner program gets the
  // new content.
  const std::string input = RichEdit1->Text();
  PokePartnerProgram(input.empty() ? "10$null$" : "10" + input);
}

void Ttalk2e::EraseKey() {
  DisplayCommandKey(*this, "del", u8"（ＤＥＬ）", [this] { EraseTypistChar(0); });
}

void Ttalk2e::ClearScreenKey() {
  DisplayCommandKey(*this, "cls", u8"（ｃｌｓ）", [this] { ClearDisplayLocal(); });
}

// Makes the same choice as F11, but writes no input record, counts no skill bytes and sends no
// QuoskSendUndo.
void Ttalk2e::EraseOrClearDisplay(bool shifted) {
  if (OwnLinesShownLocally()) {
    if (shifted)
      ClearDisplayLocal();
    else
      EraseTypistChar(0);
  }
  SendDisplayCommand(shifted ? "cls" : "del");
}

void Ttalk2e::BlankLineEnter() {
  BlankLineKeyBusy = true;
  const std::string whole = RichEdit1->Text();
  const int bytes = static_cast<int>(whole.size());
  if (CheckBox74->Checked()) {
    ++Skill.EnterCount;
    // Counted before the box is emptied. "abc" adds 5 in blank-line mode and 7 otherwise; an empty
    // box adds 4 in both.
    Skill.EnterBytes += BlankLineMode() ? (whole.empty() ? 4 : bytes + 2) : bytes + 4;
  }
  if (ReadingCaptureOn()) {
    ResetReadingCapture();
    ImeComposing = false;
  }
  PutBlankLineBefore(*RichEdit1, RichEdit2);
  BlankLineKeyBusy = false;
}

void Ttalk2e::PutBlankLineBefore(forms::CustomMemo& box, forms::Control* focusVia) {
  // Text and caret are saved first, because the blank-line commit empties the box. The caret must
  // not lie beyond the text, or substr throws.
  const std::string whole = box.Text();
  const size_t caret = static_cast<size_t>(box.SelStart());
  // The blank line first, committed from the emptied box.
  if (focusVia) focusVia->SetFocus();
  box.SetText("");
  box.SetFocus();
  CommitInputIn(box);
  auto commitBox = [&](const std::string& text, int caretAt) {
    box.SetText(text);
    box.SetSelStart(caretAt);
    if (CheckBox64->Checked())
      CommitWithAutoBreakIn(box);
    else
      CommitInputIn(box);
    // With CheckBox13 on, an empty commit follows the text.
    if (!CheckBox13->Checked()) return;
    box.SetText("");
    CommitInputIn(box);
  };
  // Splits at the caret: "abcdef" with the caret at 2 commits "ab" and keeps "cdef" with the caret
  // in front. The rest goes back only after the commits, which overwrite the box.
  if (CheckBox53->Checked()) {
    commitBox(whole.substr(0, caret), static_cast<int>(caret));
    box.SetText(whole.substr(caret));
    box.SetSelStart(0);
  } else {
    commitBox(whole, static_cast<int>(whole.size()));
  }
  // Outside the parallel display a continuing line gets the prefill only
  // when the kept input was the empty-entry word itself.
  if (FirstLine(box).empty() && PrefillWanted(whole == EmptyEntryWord())) PrefillEmptyFirstLine(box);
}

// Works on key up, when the box already holds the typed character. The process rows pause while a
// correction is in progress.
void Ttalk2e::RichEdit1KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) {
  if (CheckBox83->Checked() && !CorrectionInProgress) ShowInputProcessRows(RichEdit1->Text(), Key);
  if (CheckBox74->Checked()) CountKeyUp(Key);
  HoldCommitDisplayAfterKey(Key, *RichEdit1, CheckBox63->Checked());
  if (ReadingCaptureOn()) KeepReadingCaret(Key, *RichEdit1, ReadingCaret);
  UpdateLiveInput(Key);
  if (F_DLL_main->CheckBox13->Checked()) EchoInputToPartnerProgram();
}

void Ttalk2e::ShowInputProcessRows(const std::string& input, uint16_t key) {
  TypistEntry& own = Typist(0);
  if (input.empty()) {
    // When another key leaves the box empty, the rows stay on the display and only the typist's
    // state is reset.
    if (IsEraseKey(key)) RemoveTypistProcessRows("", false, 0);
    own.ProcessShown = false;
    own.ProcessColumn = 0;
    ResetTypistRows(0);
    return;
  }
  // The column is measured once per input, at its first shown text, and holds until the box is
  // empty.
  if (!own.ProcessShown) {
    MeasureTypistColumn(0);
    own.ProcessShown = true;
  }
  // The old rows go before the new ones are drawn, so each key replaces the display of the
  // previous one.
  RemoveTypistProcessRows(input, false, 0);
  ShowTypistProcessRows(input, 0);
}

void Ttalk2e::KeepReadingCaret(uint16_t key, const forms::CustomMemo& box, int& caret) {
  // From the Convert key on, the caret is left alone until ImeComposing is cleared, as
  // BlankLineEnter does.
  if (key == forms::vk::Convert) ImeComposing = true;
  if (ImeComposing) return;
  if (key == forms::vk::End || key == forms::vk::Home || (key >= forms::vk::Left && key <= forms::vk::Down))
    caret = box.SelStart();
}

void Ttalk2e::ResetReadingCapture() {
  ImeReading.clear();
  ReadingCaret = PrevReadingCaret = 0;
}

void Ttalk2e::ResetInputFontSize() { RichEdit1->SelAttributes.Size = FontDialog2->Font.Size; }

void Ttalk2e::RichEdit2KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) {
  if (Key != forms::vk::F7 || !CheckBox52->Checked()) return;
  PutCorrectionTemplate(*RichEdit1);
  RichEdit1->SetFocus();
}

// F8 either encloses or inserts its memo text, so the memo form shows the label or the row's
// fields, not both.
void Ttalk2e::CheckBox43Click(forms::Component*) {
  const bool enclosing = CheckBox43->Checked();
  Ffkey_memo_9i->Label1->SetVisible(enclosing);
  Ffkey_memo_9i->CheckBox8->SetVisible(!enclosing);
  Ffkey_memo_9i->Edit62->SetVisible(!enclosing);
}

void Ttalk2e::CheckBox52Click(forms::Component*) {
  const bool correcting = CheckBox52->Checked();
  Ffkey_memo_9i->Label3->SetVisible(correcting);
  Ffkey_memo_9i->CheckBox7->SetVisible(!correcting);
  Ffkey_memo_9i->Edit61->SetVisible(!correcting);
}

// === Correction note (input_keys.cpp) ===
std::string Ttalk2e::CorrectionTemplate(std::string_view selection) const {
  // The cut comes before the line ends are removed, so they count towards the limit: 253 bytes
  // containing one CR LF leave 251.
  std::string quoted(text::CutBytes(selection, kCorrectionQuoteBytes));
  // Going byte by byte cannot damage a double-byte character, since CP932 trail bytes are never CR
  // or LF.
  std::erase_if(quoted, [](char c) { return c == '\r' || c == '\n'; });
  return Edit94->Text() + quoted + Edit95->Text();
}
