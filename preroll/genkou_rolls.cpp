// The manuscript rolls A, B and C: each roll's current line in its own
// view between the lines before it (above) and after it (below), and the
// line number that a leading PC sends to the others.
#include <algorithm>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "preroll/genkou_mae.h"

namespace {

// The context view's text: empty lines, then the source lines.
std::vector<std::string> PaddedLines(const text::Strings& source, int blanks) {
  std::vector<std::string> lines(static_cast<size_t>(blanks));
  lines.insert(lines.end(), source.Lines().begin(), source.Lines().end());
  return lines;
}

void ScrollTo(forms::Memo& view, int line) { view.LineScroll(line - view.TopLine()); }

}  // namespace

void TFgenkou_mae::ShowRollA() { ShowRoll(0); }
void TFgenkou_mae::ShowRollB() { ShowRoll(1); }
void TFgenkou_mae::ShowRollC() { ShowRoll(2); }

// Line k of the source stands at index blanks - 1 + k of a context view. The
// view above ends with line n - 1 on its last row, padded with more empty
// lines where the roll's start would not fill it; the view below starts at
// line n + 1.
void TFgenkou_mae::ShowRoll(int roll) {
  const Roll& r = Rolls[static_cast<size_t>(roll)];
  const int n = talk2e->ManuscriptLines[static_cast<size_t>(roll)];
  const text::Strings& source = r.Source->Lines();
  const int shown = r.Above->VisibleLines();
  const int blanks = std::max(kBlankLinesAbove, shown - n + 1);
  r.Above->Lines().Assign(PaddedLines(source, blanks));
  ScrollTo(*r.Above, blanks + n - 1 - shown);
  r.Below->Lines().Assign(PaddedLines(source, kBlankLinesAbove));
  ScrollTo(*r.Below, kBlankLinesAbove + n);
  r.Current->SetText(n >= 1 && n <= source.Count() ? source[n - 1] : std::string());
  r.LineNumber->SetText(std::to_string(n));
}

void TFgenkou_mae::FollowLinkedLine(int roll, int n) {
  const Roll& r = Rolls[static_cast<size_t>(roll)];
  int& current = talk2e->ManuscriptLines[static_cast<size_t>(roll)];
  const int d = n - current;
  const int shown = r.Above->VisibleLines();
  r.Above->LineScroll(d);
  r.Current->Lines().Clear();
  r.Current->Lines().Add(r.Source->Lines()[n - 1]);
  // Both edits now hold the number, so the line-number edit sends nothing back.
  r.LineNumber->SetText(r.LastNumber->Text());
  current = n;
  r.Below->LineScroll(d);
  // Near the top of the roll the view above reaches past its empty lines.
  if (shown >= kBlankLinesAbove + n) ShowRoll(roll);
}

void TFgenkou_mae::LineNumberChange(int roll) {
  const Roll& r = Rolls[static_cast<size_t>(roll)];
  if (!CheckBox9->Checked() || !r.Box->Checked()) return;
  if (r.LineNumber->Text() == r.LastNumber->Text()) return;
  r.LastNumber->SetText(r.LineNumber->Text());
  if (OnSendManuscriptLine) OnSendManuscriptLine(r.LineNumber->Text());
}
