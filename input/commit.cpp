// The commit hub: one text from an input box or another window becomes a
// caption line on the own display, the LAN and the optional sinks.
#include <string>

#include "base/time_text.h"
#include "external/dll_main.h"
#include "fixed_slides/tabletennis1.h"
#include "input/sub_input_9i.h"
#include "main_window/feature_controls.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"

namespace {

// Counted in bytes, not characters. A full-width character takes two bytes in code page 932, so
// 512 bytes are the 256 full-width characters named in the refusal message.
constexpr size_t kMaxCommitBytes = 512;

text::DateTime Now() { return forms::App()->Loop().LocalTime(); }

}  // namespace

// Only Enter is handled here; other keys pass through. Clearing Key swallows the Enter, so the box
// does not add a line break of its own. The text is read once, and the actual commit comes last,
// in CommitWithAutoBreak.
void Ttalk2e::RichEdit1KeyPress(forms::Component*, char& Key) {
  if (Key != '\r') return;
  Key = 0;
  ResetInputFontSize();
  const std::string input = RichEdit1->Text();
  // A line that starts with a contact mark is for the monitors only. An empty
  // mark field marks nothing.
  for (const auto& [option, mark] : {std::pair{CheckBox107, Edit42}, std::pair{CheckBox112, Edit45}}) {
    // The test for an empty mark is needed because starts_with is true for an empty string:
    // without it, a ticked option with a blank mark would discard each entry. A marked line is
    // cleared and returns before any counting or commit.
    if (option->Checked() && !mark->Text().empty() && input.starts_with(mark->Text())) {
      RichEdit1->SetText("");
      return;
    }
  }
  // An interval of 0 means the timer is stopped, so a timer that is already running keeps its
  // current interval.
  if (!CheckBox_9s_29->Checked() && !ParallelMode() && Timer1->Interval() == 0)
    Timer1->SetInterval(Scroll.TickInterval);
  if (CheckBox85->Checked()) {
    CheckBox85->SetChecked(false);
    Button12->SetCaption(sj(u8"止"));
    RichEdit1->SetColor(ColorDialog2->SelColor);
    RichEdit1->SetTabStop(true);
  }
  if (ReadingCaptureOn()) ResetReadingCapture();
  if (CheckBox74->Checked()) {
    ++Skill.EnterCount;
    const int bytes = static_cast<int>(input.size());
    // Ten bytes count as 12 normally and as 10 in blank line mode; an empty entry counts as 2 in
    // both.
    Skill.EnterBytes += BlankLineMode() ? (input.empty() ? 2 : bytes) : bytes + 2;
  }
  if (F_DLL_main->CheckBox13->Checked()) PokePartnerProgram("00" + (input.empty() ? EmptyEntryWord() : input));
  CommitWithAutoBreak();
}

bool Ttalk2e::TooLongToCommit(const std::string& text) const {
  // Routed into the fixed-form frames, the frame key goes out in front of the text.
  const size_t prefix = Ftabletennis1->CheckBox4->Checked() ? LiveSlotPrefix.size() : 0;
  // The prefix is only counted here; CommitText adds it later. With a prefix of 2 bytes, a text of
  // 510 still passes and one of 511 is refused.
  return prefix + text.size() > kMaxCommitBytes;
}

// Returns 0 when the text was taken and 1 when it was refused. The length test comes before any
// state changes, so a refusal only posts a notice. A null from means there is no input box to
// clean up.
int Ttalk2e::CommitText(const std::string& given, forms::CustomMemo* from) {
  if (TooLongToCommit(given)) {
    PostMessageLog(sj(u8"全角256字以上の文字を送ろうとした。"));
    return 1;
  }
  // "$改行$" and the empty text are the same entry.
  const std::string committed = given == EmptyEntryWord() ? std::string() : given;
  EndTypistProcessRows(committed, 0);
  if (BlankLineMode() && !FixedColumnMode()) BreakLongBlankLine(committed);
  if (!InputReeditedKept) InputReedited = false;
  CommitDisplayHeld = false;
  std::string text = SanitizeReceivedText(committed);
  LastCommittedText = text;
  UndoInProgress = false;
  OwnLineLast = true;
  Typist(0).EraseActive = false;
  const bool palette = CheckBox21->Checked();
  if (OwnLinesShownLocally()) ShowOwnLine(text, palette);
  if (PartnerLinkFlag) SendToPartner(" ", F_DLL_main->CheckBox11->Checked());
  // Remembered before text is replaced by the entry word. The own display above has already
  // received the empty text, whereas the steps below receive the word.
  const bool lineEnded = text.empty();
  if (lineEnded) text = EmptyEntryWord();
  if (StartupComplete) FollowDisplayLine(text);
  if (CheckBox41->Checked() && !lineEnded) {
    // The text passes through RichEdit5 and is read back from its selection, so the clipboard gets
    // it as that box holds it.
    RichEdit5->SetText(text);
    RichEdit5->SelectAll();
    sys::TheClipboard().SetText(RichEdit5->SelText());
  }
  if (CheckBox_9g_21->Checked()) ForwardLineByDde(text);
  F_DLL_main->CopyCommittedLineToPlugins(text);
  F_DLL_main->CopyCommittedLineToRelay(text, palette);
  if (Ftabletennis1->CheckBox4->Checked()) {
    // From here on text carries the frame key, so the network and the records get it, while the
    // display, clipboard and plugins above got the plain line. An empty entry becomes a full-width
    // space behind the key.
    text = LiveSlotPrefix + (lineEnded ? sj(u8"　") : text);
    Ftabletennis1->RouteInputToFrame(text);
  }
  // Read once into a local, so that exactly one of the two sends below runs even if the option
  // changes during the clean-up.
  const bool sendAfterCleanUp = Fip_listShared->CheckBox87->Checked();
  if (!sendAfterCleanUp) SendCommittedLine(text, palette);
  if (from) CleanUpInputBox(*from, lineEnded);
  if (sendAfterCleanUp) SendCommittedLine(text, palette);
  if (CheckBox15->Checked() || CheckBox23->Checked()) ResetInputWarning();
  InputStartRecorded = false;
  // Cleared only after sending, because AddRollOneHistory writes the trail into its row during the
  // send.
  TemplatePreroll().FiredRuleTrail->clear();
  return 0;
}

// Turns the result code into the refused text: empty means everything was taken. KeepRefusedText
// expects this form.
std::string Ttalk2e::CommitWholeText(const std::string& text) { return CommitText(text) == 0 ? std::string() : text; }

// Returns true only if nothing was refused. If the whole text was refused, the box is left alone.
// If a part was, it replaces the sent range and is selected: with "abcdef" sent from position 0
// and "def" refused, the range becomes "def", selected from 0 with length 3.
bool Ttalk2e::KeepRefusedText(forms::CustomMemo& box, int start, int length, const std::string& sent,
                              const std::string& refused) {
  if (refused.empty()) return true;
  if (refused == sent) return false;
  box.SetSelStart(start);
  box.SetSelLength(length);
  box.SetSelText(refused);
  box.SetSelStart(start);
  box.SetSelLength(static_cast<int>(refused.size()));
  return false;
}

void Ttalk2e::ShowOwnLine(const std::string& text, bool palette) {
  // A line for the palettes is only remembered for the undo.
  if (palette) return RememberTypistLine(text, 0);
  if (!FixedColumnMode()) return AppendTypistLine(text, 0);
  if (ParallelMode())
    ShowTypistFixedColumn(text, 0);
  else
    ShowFixedColumn(text, 0);
}

void Ttalk2e::SendCommittedLine(const std::string& text, bool palette) {
  if (!CheckBox22->Checked()) return;
  // Palette lines leave early, so they do not touch LastSentDisplayText or the ordinary input
  // records.
  if (palette) {
    SendToPalettes(text);
    if (CheckBox32->Checked()) AddPaletteInputRecord(text);
    return;
  }
  SendDisplayLine(text);
  if (Fip_listShared->CheckBox40->Checked() && OnRelayDisplayText) OnRelayDisplayText(text);
  if (TemplatePreroll().CheckBox25->Checked() && !IsEmptyEntry(text))
    TemplatePreroll().Memo5->Lines().Add(text);
  LastSentDisplayText = text;
  if (TemplatePreroll().CheckBox41->Checked()) AddRollOneHistory(text);
  if (CheckBox32->Checked()) AddInputRecord(text);
  if (CheckBox20->Checked()) AddTimedInputRecord(text);
}

void Ttalk2e::AddRollOneHistory(const std::string& text) {
  forms::RichEdit& roll = *TemplatePreroll().RichEdit1;
  const int caretLine = roll.LineFromChar(roll.SelStart());
  // The caret's line can lie beyond the stored lines, for instance in an empty roll; an empty
  // field is written then instead of indexing past the end.
  const std::string rollLine = caretLine < roll.Lines().Count() ? roll.Lines()[caretLine] : std::string();
  TemplatePreroll().Memo1->Lines().Add(rollLine + "," + text + "," + F_DLL_main->LastRecognisedText + "," +
                                       *TemplatePreroll().FiredRuleTrail);
}

void Ttalk2e::CleanUpInputBox(forms::CustomMemo& box, bool lineEnded) {
  // Replacing the selection with nothing removes only the selected part, so text not yet sent
  // stays in the box. The other branch empties it.
  if (CheckBox53->Checked() || SentenceSplitActive)
    box.SetSelText("");
  else
    box.SetText("");
  if (PrefillAllowed && PrefillWanted(lineEnded)) PrefillEmptyFirstLine(box);
}

std::string Ttalk2e::SpeakerPrefill() const { return Edit25->Text() + Edit31->Text(); }

bool Ttalk2e::PrefillWanted(bool lineEnded) const {
  if (!BlankLineMode() || !CheckBox80->Checked()) return true;
  // Only where a new line starts: a closed own block, or an empty entry.
  return ParallelMode() ? Button12->Caption() == sj(u8"■") : lineEnded;
}

// Writes only when the first line is missing or empty, so typed text is never overwritten. The
// caret goes behind the prefix, ready for typing.
void Ttalk2e::PrefillEmptyFirstLine(forms::CustomMemo& box) {
  const std::string prefill = SpeakerPrefill();
  text::Strings& lines = box.Lines();
  if (prefill.empty() || (lines.Count() > 0 && !lines[0].empty())) return;
  if (lines.Count() == 0)
    lines.Add(prefill);
  else
    lines.Put(0, prefill);
  box.SetSelStart(static_cast<int>(prefill.size()));
}

void Ttalk2e::AddPaletteInputRecord(const std::string& text) {
  RichEdit3->Lines().Add(PlainClockText(Now()) + sj(u8",[自分],（修正パレットに送信）") + text);
}

void Ttalk2e::AddTimedInputRecord(const std::string& text) {
  RichEdit3->Lines().Add(NormalizeTimeText(Now()) + "," + NormalizeTimeText(InputStartTime) + "," + text);
}

std::array<forms::Panel*, 6> Ttalk2e::InputWarningFrame() const {
  return {Panel1, Panel22, Panel23, Fsub_input_9i->Panel1, Fsub_input_9i->Panel2, Fsub_input_9i->Panel3};
}

void Ttalk2e::ResetInputWarning() {
  // The timer is stopped before the panels of both windows get their normal colour back.
  Timer3->SetInterval(0);
  for (forms::Panel* panel : InputWarningFrame()) panel->SetColor(gfx::kButtonFace);
}
