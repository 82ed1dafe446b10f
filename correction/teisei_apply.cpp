// A correction applied to this PC's caption display: the search over the
// last visible lines, the replacement in the chosen colour, the re-flow of
// the fixed-column display, the telop and the rule line of roll 2.
#include <algorithm>
#include <array>
#include <vector>

#include "base/display_search.h"
#include "correction/teisei.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "side_channels/oshirase_9i.h"

namespace {

constexpr int kAllMatches = 0;
constexpr int kNoMatch = -1;
constexpr int kTypists = 9;

DisplayBuffer& Display() { return *talk2e->Display; }

// The match is the letter of a markup code ("`a"): a single-byte backquote
// stands right in front of it. A double-byte character ending in 0x60 does not count.
bool IsMarkupLetter(int match) {
  return Display().CharLengthBefore(match) == 1 && Display().HasAt(match - 1, "`");
}

// Offset of the first byte of line in the display text.
int LineStart(int line) {
  const DisplayBuffer& display = Display();
  int offset = display.Length();
  for (int i = display.LineCount() - 1; i >= line; --i)
    offset -= static_cast<int>(display.Lines()[i].size()) + 2;
  return offset;
}

int LineOf(int position) {
  const auto point = Display().PointAt(position);
  return point ? point->line : 0;
}

// Removes the lines from first to the end of the display.
void EraseLinesFrom(int first) {
  const int start = LineStart(first);
  Display().Erase(start, Display().Length() - start);
}

// "。" whole, never the trail byte of another character.
bool HasFullStop(const std::string& line) { return text::FindText(line, sj(u8"。")) != std::string::npos; }

// Positions of the typists counted in the display text with every typist's
// two-byte mark in front of them (raise) or without them (lower).
void CountMarks(std::array<int, kTypists>& positions, int sign) {
  const std::array<int, kTypists> before = positions;
  for (int j = 0; j < kTypists; ++j) {
    if (before[j] <= 1) continue;
    int below = 0;
    for (int m = 0; m < kTypists; ++m) below += before[m] > 1 && before[m] < before[j];
    positions[j] += sign * 2 * below;
  }
}

// Where the mark stands among the last bytes of the display text, as a
// 1-based position; 0 when it is not there.
int MarkNearEnd(const std::string& mark) {
  const int from = std::max(0, Display().Length() - 4);
  const int found = Display().Find(mark, from);
  return found < 0 || found > from + 3 ? 0 : found + 1;
}

}  // namespace

int TF_teisei::ApplyCorrectionToDisplay(const std::string& oldText, const std::string& corrected, int) {
  Ttalk2e& main = *talk2e;
  main.ResetLineState();
  const int position = ChosenPosition();
  if (main.ParallelMode() && position == kAllMatches) {
    if (main.StartupComplete) main.PostMessageLog(sj(u8"平行表示の時は、「訂正文の位置」を「全部」を指定できません。"));
    return 1;
  }
  if (TemplatePreroll().CheckBox36->Checked()) AppendRuleLine(Edit1->Text(), Edit2->Text());
  if (oldText.empty()) return 0;

  const std::string replacement = ColouredText(corrected);
  const int oldLength = static_cast<int>(oldText.size());
  // The last, 2nd, ... 5th match from the end.
  std::array<int, 5> ring;
  ring.fill(kNoMatch);
  bool replaced = false;
  ForEachDisplayMatch(Display(), oldText, Display().LastLinesStart(main.Scroll.VisibleLines), [&](int match) {
    if (IsMarkupLetter(match)) return;
    if (position == kAllMatches) {
      main.ReplaceDisplayText(match, replacement, oldLength);
      replaced = true;
      return;
    }
    std::copy_backward(ring.begin(), ring.end() - 1, ring.end());
    ring[0] = match;
  });

  int chosen = kNoMatch;
  if (position != kAllMatches) {
    chosen = ring[static_cast<size_t>(position - 1)];
    CorrectedLineWasFull = chosen != kNoMatch && IsCorrectedLineFull(chosen);
    if (chosen != kNoMatch) {
      main.ReplaceDisplayText(chosen, replacement, oldLength);
      replaced = true;
    }
  }
  if (main.FixedColumnMode()) {
    if (!main.BlankLineMode())
      RewrapAfterCorrection();
    else if (chosen != kNoMatch)
      RewrapParallelAfterCorrection(chosen, static_cast<int>(replacement.size()) - oldLength + 4);
  }
  if (CheckBox1->Checked() && replaced && !main.CheckBox16->Checked()) ShowAsTelop(Edit1->Text(), Edit2->Text());
  if (main.WordProcessorStage == 1) main.RichEdit2->SetSelStart(Display().Length());
  return 0;
}

void TF_teisei::AppendRuleLine(const std::string& oldText, const std::string& corrected) {
  const text::DateTime now = forms::App()->Loop().LocalTime();
  TemplatePreroll().RichEdit2->Lines().Add(oldText + "," + corrected + "," + "1," + sj(u8"【訂正送信】") +
                                           text::FormatShortDate(now) + "-" + text::FormatLongTime(now));
}

void TF_teisei::ShowAsTelop(const std::string& oldText, const std::string& corrected) {
  Foshirase_9i->Edit1->SetText(sj(u8"訂正：「") + oldText + sj(u8"」→「") + corrected + sj(u8"」"));
  Foshirase_9i->Show();
  Foshirase_9i->StartTelopDisplay();
}

bool TF_teisei::IsCorrectedLineFull(int position) {
  const int line = LineOf(position);
  if (line >= Display().LineCount()) return false;
  return talk2e->DisplayWidth(Display().Lines()[line]) >= talk2e->ColumnCount;
}

void TF_teisei::BeginRewrap() {
  MuteBeforeRewrap = talk2e->DisplayChangeMuted;
  talk2e->DisplayChangeMuted = true;
  ScrollIntervalBeforeRewrap = talk2e->Timer1->Interval();
  talk2e->Timer1->SetInterval(0);
}

void TF_teisei::EndRewrap(int lineCountBefore) {
  Ttalk2e& main = *talk2e;
  const int count = Display().LineCount();
  main.Scroll.BottomLine = std::min(main.Scroll.BottomLine + count - lineCountBefore, count);
  main.DisplayChangeMuted = MuteBeforeRewrap;
  main.Timer1->SetInterval(ScrollIntervalBeforeRewrap);
}

void TF_teisei::RewrapAfterCorrection() {
  Ttalk2e& main = *talk2e;
  const int count = Display().LineCount(), width = main.ColumnCount;
  const int first = std::max(0, count - main.Scroll.VisibleLines);
  const auto& lines = Display().Lines();
  // A line may be one column wider than the count without a re-flow.
  bool tooWide = false;
  for (int i = first; i < count; ++i) tooWide = tooWide || talk2e->DisplayWidth(lines[i]) > width + 1;
  if (!tooWide) return;

  BeginRewrap();
  std::vector<std::string> rows;
  bool continues = false;
  for (int i = first; i < count; ++i) {
    const std::string& line = lines[i];
    if (continues)
      rows.back() += line;
    else
      rows.push_back(line);
    continues = talk2e->DisplayWidth(line) >= width && !HasFullStop(line);
  }
  EraseLinesFrom(first);
  for (const std::string& row : rows) main.WrapFixedColumns(row, 0);
  EndRewrap(count);
}

void TF_teisei::RewrapParallelAfterCorrection(int position, int widthChange) {
  if (widthChange <= 0) return;
  Ttalk2e& main = *talk2e;
  const int firstLine = LineOf(position);
  std::array<int, kTypists> positions{};
  for (int j = 0; j < kTypists; ++j) positions[j] = main.Typist(j).InsertPos;
  CountMarks(positions, +1);
  std::array<int, kTypists> typistLine{};
  for (int j = 0; j < kTypists; ++j) {
    if (positions[j] > 0)
      typistLine[j] = LineOf(positions[j] - 1);
    else
      positions[j] = 0;
  }

  const int count = Display().LineCount();
  BeginRewrap();
  std::array<int, kTypists> typistRow;
  typistRow.fill(-1);
  std::vector<std::string> rows;
  bool previousTypist = false, previousFull = false;
  for (int i = firstLine; i < count; ++i) {
    const std::string& line = Display().Lines()[i];
    int typist = -1;
    for (int j = 0; j < kTypists; ++j)
      if (typistLine[j] == i) typist = j;
    const bool full = i == firstLine ? CorrectedLineWasFull : talk2e->DisplayWidth(line) >= main.ColumnCount;
    if (!previousTypist && previousFull && !rows.empty())
      rows.back() += line;
    else
      rows.push_back(line);
    if (typist >= 0) typistRow[static_cast<size_t>(typist)] = static_cast<int>(rows.size()) - 1;
    previousTypist = typist >= 0;
    previousFull = full;
  }
  EraseLinesFrom(firstLine);

  int own = positions[0];
  for (size_t n = 0; n < rows.size(); ++n) {
    main.WrapFixedColumns("", 0);
    main.Typist(0).InsertPos = 0;
    main.WrapFixedColumns(rows[n], 0);
    if (static_cast<int>(n) == typistRow[0]) own = MarkNearEnd(sj(u8"◆"));
    for (int k = 1; k < kTypists; ++k)
      if (static_cast<int>(n) == typistRow[static_cast<size_t>(k)]) positions[k] = MarkNearEnd(sj(u8"◇"));
  }
  positions[0] = own;
  CountMarks(positions, -1);
  for (int j = 0; j < kTypists; ++j) main.Typist(j).InsertPos = positions[j];
  EndRewrap(count);
}
