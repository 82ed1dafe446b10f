// The two feeds of the template pre-roll: recognised texts queued for roll 1
// in confirmation mode, and the display echo appended to roll 3. Queued text
// waits while the operator composes or keeps a selection in the roll.
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"

namespace {

constexpr int kQueuedFeedDelay = 500;
constexpr int kEchoInterval = 1000;

// The pieces of a line broken after every "、"; a mark at its start stays on the first piece.
std::vector<std::string> BreakAfterCommas(const std::string& line) {
  const std::string& comma = sj(u8"、");
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at = text::FindText(line, comma); at != std::string::npos; at = text::FindText(line, comma, start)) {
    pieces.push_back(line.substr(start, at + comma.size() - start));
    start = at + comma.size();
  }
  const std::string rest = line.substr(start);
  if (!rest.empty() || pieces.empty()) pieces.push_back(rest);
  return pieces;
}

void AppendLines(text::Strings& to, const std::vector<std::string>& lines) {
  to.BeginUpdate();
  for (const std::string& line : lines) to.Add(line);
  to.EndUpdate();
}

}  // namespace

// === Roll-1 intake ===

void TFtemp_mae_9i::Memo4Change(forms::Component*) {
  if (!CheckBox30->Checked() || Memo4->Text().empty()) return;
  std::vector<std::string> queued;
  for (const std::string& line : Memo4->Lines().Lines()) {
    if (!CheckBox33->Checked()) {
      queued.push_back(line);
      continue;
    }
    const std::vector<std::string> pieces = BreakAfterCommas(line);
    queued.insert(queued.end(), pieces.begin(), pieces.end());
  }
  Memo4->Lines().Clear();
  AppendLines(Memo7->Lines(), queued);
}

void TFtemp_mae_9i::Memo7Change(forms::Component*) {
  if (CheckBox30->Checked()) Timer1->SetInterval(kQueuedFeedDelay);
}

// A feed held back by an unfinished composition in roll 1 resumes.
void TFtemp_mae_9i::RichEdit2Click(forms::Component*) { ImeComposing = false; }

// === Display echo into roll 3 ===

void TFtemp_mae_9i::Memo5Change(forms::Component*) {
  if (!CheckBox25->Checked() || Memo5->Text().empty()) return;
  const std::vector<std::string> echoed = Memo5->Lines().Lines();
  Memo5->Lines().Clear();
  AppendLines(Memo8->Lines(), echoed);
}

void TFtemp_mae_9i::Memo8Change(forms::Component*) {
  if (CheckBox25->Checked()) Timer2->SetInterval(kQueuedFeedDelay);
}

void TFtemp_mae_9i::RichEdit3Change(forms::Component*) {
  if (CheckBox25->Checked()) Roll3ImeComposing = false;
}

void TFtemp_mae_9i::Timer2Timer(forms::Component*) {
  if (!CheckBox25->Checked()) return;
  forms::RichEdit& roll = *RichEdit3;
  // An unfocused roll 3 keeps showing its selection.
  roll.SetHideSelection(roll.Focused());
  if ((roll.Focused() && roll.SelLength() > 0) || Memo8->Lines().Count() == 0) return;
  if (!Roll3ImeComposing && !roll.Composing()) AppendEchoToRoll3();
  Timer2->SetInterval(kEchoInterval);
}

void TFtemp_mae_9i::AppendEchoToRoll3() {
  forms::RichEdit& roll = *RichEdit3;
  Roll3KeyMask = true;
  const int caret = roll.SelStart(), selected = roll.SelLength(), top = roll.TopLine();
  AppendLines(roll.Lines(), Memo8->Lines().Lines());
  Memo8->Lines().Clear();
  if (roll.Focused()) {
    roll.LineScroll(top - roll.TopLine());
    roll.SetSelStart(caret);
    roll.SetSelLength(selected);
  }
  Roll3KeyMask = false;
}
