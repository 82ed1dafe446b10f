// Enter in an input box: the box is committed whole, up to the caret, or
// sentence by sentence with a blank line after each sentence.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/line_breaks.h"
#include "input/sub_input_9i.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Bytes up to and including the first sentence end; 0 when there is none.
size_t SentenceEnd(std::string_view text, bool questionEnds) {
  size_t end = text::FindText(text, sj(u8"。"));
  if (questionEnds) end = std::min(end, text::FindText(text, sj(u8"？")));
  return end == std::string_view::npos ? 0 : end + 2;
}

int CountSentenceEnds(std::string_view text, bool questionEnds) {
  int count = 0;
  for (size_t end = SentenceEnd(text, questionEnds); end > 0; end = SentenceEnd(text, questionEnds)) {
    text.remove_prefix(end);
    ++count;
  }
  return count;
}

}  // namespace

void Ttalk2e::CommitWithAutoBreak() { CommitWithAutoBreakIn(*RichEdit1); }

void Ttalk2e::CommitInput() { CommitInputIn(*RichEdit1); }

std::string Ttalk2e::CommitWindowText(const std::string& text) {
  WindowCommitBox->SetText(text);
  WindowCommitBox->SetSelStart(static_cast<int>(text.size()));
  const std::string refused = CommitWithAutoBreakIn(*WindowCommitBox) != 0 ? WindowCommitBox->Text() : "";
  WindowCommitBox->SetText("");
  return refused;
}

int Ttalk2e::CommitWithAutoBreakIn(forms::CustomMemo& box) {
  if (!CheckBox64->Checked() || !BlankLineMode()) return CommitInputIn(box);
  if (!CheckBox53->Checked()) return CommitSentences(box);
  // Only the text before the caret is split; the text after it waits in the box.
  const int caret = box.SelStart();
  std::string kept = box.Text().substr(static_cast<size_t>(caret));
  box.SetSelLength(static_cast<int>(kept.size()));
  box.SetSelText("");
  if (CommitSentences(box) != 0) {
    // A refused sentence stays in front of the waiting text.
    const std::string refused = box.Text();
    box.SetText(refused + kept);
    box.SetSelStart(static_cast<int>(refused.size()));
    return 1;
  }
  if (kept.starts_with(kCrLf)) kept.erase(0, kCrLf.size());
  box.SetText(kept);
  box.SetSelStart(0);
  return 0;
}

// The whole input is corrected once, before the split: a rule may span a
// sentence end, or anchor at the end of the whole text.
int Ttalk2e::CommitSentences(forms::CustomMemo& box) {
  const bool questionEnds = CheckBox110->Checked();
  if (TemplatePreroll().CheckBox42->Checked()) {
    const std::string corrected = CorrectedByRules(box.Text());
    if (corrected != box.Text()) box.SetText(corrected);
  }
  // Counted first: a prefill holding a sentence end must not split forever.
  int sentences = CountSentenceEnds(box.Text(), questionEnds);
  // The sub-input window's fields keep no re-edit across the split and count nothing.
  const bool subField = Fsub_input_9i->IsInputField(box);
  if (sentences == 0) return CommitInputIn(box, true);
  for (; sentences > 0; --sentences) {
    const size_t end = SentenceEnd(box.Text(), questionEnds);
    if (end == 0) break;
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(end));
    SentenceSplitActive = true;
    if (ParallelMode() && InputReedited && !subField) InputReeditedKept = true;
    const int refused = CommitText(box.SelText(), &box);
    InputReeditedKept = false;
    if (refused != 0) {
      // The sentence stays in the box for the typist to shorten; the split ends.
      SentenceSplitActive = false;
      return refused;
    }
    const std::string rest = box.Text();
    if (!rest.starts_with(kCrLf) && !rest.starts_with(sj(u8"」"))) {
      PrefillAllowed = false;
      CommitText("", &box);
      PrefillAllowed = true;
    }
    SentenceSplitActive = false;
    if (CheckBox74->Checked() && !subField) {
      ++Skill.AutoEnterCount;
      Skill.AutoEnterBytes += 2;
    }
  }
  const std::string rest = box.Text();
  if (!rest.empty() && rest != SpeakerPrefill() && CommitInputIn(box, true) != 0) return 1;
  PrefillEmptyFirstLine(box);
  return 0;
}

int Ttalk2e::CommitInputIn(forms::CustomMemo& box, bool alreadyCorrected) {
  if (!CheckBox53->Checked() || CheckBox64->Checked()) {
    // Selected, so that the clean-up takes exactly what was committed.
    box.SelectAll();
  } else {
    const int caret = box.SelStart();
    box.SetSelStart(0);
    box.SetSelLength(caret);
  }
  return CommitText(alreadyCorrected ? box.SelText() : CorrectedInput(box.SelText()), &box);
}

std::string Ttalk2e::CorrectedInput(const std::string& text) const {
  return TemplatePreroll().CheckBox42->Checked() ? CorrectedByRules(text) : text;
}
