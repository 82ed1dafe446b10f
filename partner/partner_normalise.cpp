// The normalisation to 100-millisecond rows and the log view's tools.
#include <algorithm>

#include "partner/partner.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kStepMs = 100;

// A line that holds a time: neither empty nor a comment line.
bool IsDataLine(std::string_view line) { return !line.empty() && !IsCommentLine(line); }

// What follows the time in the row of a 100-ms step in which nothing
// happened: 31 empty cells and the tag.
std::string EmptyStepRowTail() { return std::string(kLogRowFields - 1, ',') + sj(u8"[空行]"); }

}  // namespace

// The pass letter and the row index; written without letting the loop run,
// so only the position where a pass ended ever shows.
void TFpartner::ShowPassProgress(char pass, int counter) {
  Label15->SetCaption(std::string(1, pass) + ":" + std::to_string(counter));
}

int TFpartner::EdgeDataTime(const std::vector<std::string>& lines, bool fromBottom) {
  const char pass = fromBottom ? 'B' : 'A';
  const int count = static_cast<int>(lines.size());
  for (int step = 0; step < count; ++step) {
    const int index = fromBottom ? count - 1 - step : step;
    const std::string& line = lines[static_cast<size_t>(index)];
    if (!IsDataLine(line)) continue;
    ShowPassProgress(pass, index);
    const int ms = LogTimeToMs(LogRowTimeText(line));
    if (ms < 0) forms::ShowMessage((fromBottom ? sj(u8"時間データ不正②：") : sj(u8"時間データ不正①：")) + line);
    return ms;
  }
  if (count > 0) ShowPassProgress(pass, fromBottom ? 0 : count - 1);
  return kNoDataTime;
}

std::vector<std::string> TFpartner::StepGrid(int first, int last) {
  const std::string tail = EmptyStepRowTail();
  std::vector<std::string> grid;
  for (int t = first;; t += kStepMs) {
    grid.push_back(MsToLogTime(t) + tail);
    if (t + kStepMs > last) break;
    // A span of exactly the limit still fits: only a step beyond it is cut.
    if (t + kStepMs - first > Table.TimeLimit) {
      forms::ShowMessage(sj(u8"【エラー５】データの時間範囲が最大値を超えている。"));
      break;
    }
  }
  ShowPassProgress('C', static_cast<int>(grid.size()) - 1);
  return grid;
}

bool TFpartner::MergeIntoGrid(const std::vector<std::string>& lines, const std::vector<std::string>& grid, int first,
                              std::vector<std::string>& merged) {
  merged.reserve(lines.size() + grid.size());
  size_t gridPos = 0;
  int previous = -1;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (IsCommentLine(line)) {
      merged.push_back(line);
      continue;
    }
    // Matched by value, so a time text with leading zeros keeps its place.
    const std::string_view timeText = LogRowTimeText(line);
    const int time = LogTimeToMs(timeText);
    if (time <= previous || (time - first) % kStepMs != 0) {
      forms::ShowMessage(sj(u8"100m秒おきにしようとしたら、時刻が昇順ではない。") + std::string(timeText));
      return false;
    }
    previous = time;
    const size_t step = static_cast<size_t>((time - first) / kStepMs);
    const size_t emptyEnd = std::min(step, grid.size());
    merged.insert(merged.end(), grid.begin() + static_cast<std::ptrdiff_t>(gridPos),
                  grid.begin() + static_cast<std::ptrdiff_t>(emptyEnd));
    gridPos = emptyEnd;
    // A row past a grid cut at the time limit is dropped.
    if (step < grid.size()) {
      merged.push_back(line);
      ++gridPos;
    }
  }
  return true;
}

// A refused log leaves the log view and the raw-log view as they were; only
// the speech list, which points into the view, is cleared in any case. A
// log whose first row stands at midnight, 0:0:0:0, has a time like any other;
// rows between a first and a last of one time are put in order like any.
bool TFpartner::NormaliseLogTo100ms() {
  RichEdit5->Lines().Clear();
  RichEdit7->Lines().Assign(RichEdit9->Lines());
  ListBox1->Items().Clear();
  Memo1->Lines().Clear();
  const std::vector<std::string>& copy = RichEdit7->Lines().Lines();

  const int first = EdgeDataTime(copy, false);
  if (first == -1) return false;
  if (first == kNoDataTime) {
    forms::ShowMessage(sj(u8"時間データが無い"));
    return false;
  }
  const int last = EdgeDataTime(copy, true);
  if (last < 0) return false;
  if (first == last && std::count_if(copy.begin(), copy.end(), IsDataLine) == 1) {
    forms::ShowMessage(sj(u8"時間データが1つ"));
    RichEdit7->Lines().Clear();
    return true;
  }
  std::vector<std::string> grid = StepGrid(first, last);
  std::vector<std::string> merged;
  const bool inOrder = MergeIntoGrid(copy, grid, first, merged);
  RichEdit5->Lines().Assign(std::move(grid));
  if (inOrder) RichEdit9->Lines().Assign(std::move(merged));
  return inOrder;
}

void TFpartner::Button7Click(forms::Component*) { NormaliseLogTo100ms(); }

// Deletes the data rows in which none of the channels [音声] to [経過b4]
// holds anything; [表示r], [経過r], the tags and the time are not looked at.
void TFpartner::Button9Click(forms::Component*) {
  constexpr size_t kFirstChannel = 1, kLastCheckedChannel = 29;
  std::vector<std::string> kept;
  for (const std::string& line : RichEdit9->Lines().Lines()) {
    const LogRowFields fields = SplitLogRow(line);
    const bool hasInput = std::any_of(fields.begin() + kFirstChannel, fields.begin() + kLastCheckedChannel + 1,
                                      [](const std::string& cell) { return !cell.empty(); });
    if (IsCommentLine(line) || hasInput) kept.push_back(line);
  }
  RichEdit9->Lines().Assign(std::move(kept));
}

// A blank log of 2000 rows from 0:0:0:0, each with only its time.
void TFpartner::Button11Click(forms::Component*) {
  constexpr int kBlankRows = 2000;
  ListBox1->Items().Clear();
  Memo1->Lines().Clear();
  std::vector<std::string> lines{CoordinationLogHeader()};
  for (int row = 0; row < kBlankRows; ++row)
    lines.push_back(MsToLogTime(row * kStepMs) + std::string(kLogRowFields - 1, ','));
  RichEdit9->Lines().Assign(std::move(lines));
}

void TFpartner::Button22Click(forms::Component*) {
  RichEdit9->Lines().Clear();
  RichEdit4->Lines().Clear();
  LoadLogWithDialog();
  RichEdit4->Lines().Assign(RichEdit9->Lines());
}

void TFpartner::Button40Click(forms::Component*) { InsertRawLogTicks(); }

void TFpartner::Button41Click(forms::Component*) { RichEdit9->Lines().Insert(0, CoordinationLogHeader()); }
