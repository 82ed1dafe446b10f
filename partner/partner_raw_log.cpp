// The raw log of the log function converted into a coordination log: one row
// for every 100-ms step that received a line, each channel in its column.
#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "partner/log_channels.h"
#include "partner/partner.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

enum class ChannelKind { None, Plain, Display, InProgress };

constexpr std::array<int, 10> kDisplayColumns = {12, 14, 15, 18, 19, 22, 23, 26, 27, 30};

// The column whose tag the text is, 0 for a tag outside the table.
int ColumnOfTag(std::string_view tag) {
  for (int column = kFirstChannelColumn; column <= kLastChannelColumn; ++column)
    if (tag == LogColumnTag(column)) return column;
  return 0;
}

ChannelKind KindOf(int column) {
  if (column == 0) return ChannelKind::None;
  if (column <= 11) return ChannelKind::Plain;
  if (IsDisplayColumn(column)) return ChannelKind::Display;
  return ChannelKind::InProgress;
}

// A raw line's time, tag and text: its first three comma-separated fields,
// each cut to one field's bytes.
struct RawLine {
  std::string Time, Tag, Text;
};

RawLine SplitRawLine(std::string_view line) {
  std::array<std::string, 3> fields;
  for (std::string& field : fields) {
    const size_t comma = text::FindText(line, ",");
    field = std::string(text::CutBytes(line.substr(0, comma), kLogFieldMaxBytes));
    line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
  }
  return {std::move(fields[0]), std::move(fields[1]), std::move(fields[2])};
}

// Index of the first line that is not a comment; lines.size() when none.
size_t FirstDataLine(const std::vector<std::string>& lines) {
  size_t first = 0;
  while (first < lines.size() && IsCommentLine(lines[first])) ++first;
  return first;
}

// The end of the 100-ms step that holds ms.
int StepEnd(int ms) { return ms / 100 * 100 + 100; }

// A line merged into the row already open.
void Merge(LogRowCollector& row, const RawLine& line) {
  const int column = ColumnOfTag(line.Tag);
  std::string& cell = row.Cells[static_cast<size_t>(column)];
  switch (KindOf(column)) {
    case ChannelKind::Plain:
    case ChannelKind::Display:
      row.PutCarriedText(column, line.Text);
      break;
    case ChannelKind::InProgress:
      if (cell != sj(u8"$改行$")) cell = line.Text;
      break;
    case ChannelKind::None:
      break;
  }
  row.AddTag(line.Tag);
}

// A new row opened by line: the line's text, then the texts carried out of
// earlier rows.
void StartRow(LogRowCollector& row, const RawLine& line) {
  const int column = ColumnOfTag(line.Tag);
  if (column > 0) row.Cells[static_cast<size_t>(column)] = line.Text;
  row.AddTag(line.Tag);
  row.DrainCarries();
}

}  // namespace

const std::string& LogColumnTag(int column) {
  static const char8_t* const kTags[32] = {
      u8"",         u8"[音声]",   u8"[手本]",   u8"[手本a]",  u8"[手本b]",  u8"[手本2]",  u8"[要約]",   u8"[要約a]",
      u8"[要約b]",  u8"[要約2]",  u8"[指示a]",  u8"[指示b]",  u8"[表示t]",  u8"[経過t]",  u8"[表示a1]", u8"[表示b1]",
      u8"[経過a1]", u8"[経過b1]", u8"[表示a2]", u8"[表示b2]", u8"[経過a2]", u8"[経過b2]", u8"[表示a3]", u8"[表示b3]",
      u8"[経過a3]", u8"[経過b3]", u8"[表示a4]", u8"[表示b4]", u8"[経過a4]", u8"[経過b4]", u8"[表示r]",  u8"[経過r]"};
  return sj(kTags[column]);
}

std::string OverflowTag(int column) {
  const std::string& tag = LogColumnTag(column);
  return tag.substr(0, tag.size() - 1) + sj(u8"●流込●]");
}

bool IsDisplayColumn(int column) {
  return std::find(kDisplayColumns.begin(), kDisplayColumns.end(), column) != kDisplayColumns.end();
}

bool KeepsEveryText(int column) { return KindOf(column) == ChannelKind::Plain || IsDisplayColumn(column); }

void LogRowCollector::Open(int ms) {
  BucketEnd = StepEnd(ms);
  RowTime = TFpartner::MsToLogTime(BucketEnd - 100);
  for (std::string& cell : Cells) cell.clear();
  Tags.clear();
}

void LogRowCollector::PutCarriedText(int column, const std::string& text) {
  std::string& cell = Cells[static_cast<size_t>(column)];
  if (cell.empty())
    cell = text;
  else if (!text.empty())
    Carries[static_cast<size_t>(column)].push_back(text);
}

// A carrying channel's cell is never left empty, so a text that arrives
// later in the row always queues behind the carried ones. Channels drain in
// column order.
void LogRowCollector::DrainCarries() {
  for (int column = kFirstChannelColumn; column <= kLastChannelColumn; ++column) {
    std::deque<std::string>& carried = Carries[static_cast<size_t>(column)];
    std::string& cell = Cells[static_cast<size_t>(column)];
    if (carried.empty()) continue;
    if (cell.empty()) {
      AddTag(OverflowTag(column));
    } else {
      carried.push_back(std::move(cell));
    }
    cell = std::move(carried.front());
    carried.pop_front();
  }
}

bool LogRowCollector::OpenCarriedRow() {
  const bool carrying =
      std::any_of(Carries.begin(), Carries.end(), [](const std::deque<std::string>& texts) { return !texts.empty(); });
  if (!carrying || BucketEnd >= kLogTimesEndMs) return false;
  Open(BucketEnd);
  DrainCarries();
  return true;
}

namespace {
constexpr std::string_view kLineBreakWord = "$CRLF$";
}  // namespace

// CR LF, a lone CR and a lone LF alike; neither byte is ever part of a
// double-byte character.
std::string EscapedLineBreaks(std::string_view text) {
  std::string escaped;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      escaped += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    escaped += kLineBreakWord;
  }
  return escaped;
}

std::string RestoredLineBreaks(std::string_view text) { return text::ReplaceAll(text, kLineBreakWord, "\r\n"); }

std::string WithTags(const std::string& tags, const std::string& more) {
  return tags.size() + more.size() > kLogFieldMaxBytes ? tags : tags + more;
}

std::string LogRowCollector::Row() const {
  std::string row = RowTime;
  for (size_t column = 1; column < Cells.size(); ++column) row += "," + Cells[column];
  return row + "," + Tags;
}

// The converted rows into the log view; the trace goes on after what the
// trace view holds.
void TFpartner::PutConversionResult(std::vector<std::string>& rows, std::vector<std::string>& trace) {
  RichEdit9->Lines().Assign(std::move(rows));
  RichEdit5->Lines().BeginUpdate();
  for (std::string& ms : trace) RichEdit5->Lines().Add(std::move(ms));
  RichEdit5->Lines().EndUpdate();
}

void TFpartner::ConvertRawLogToCoordinationLog() {
  const std::vector<std::string> source = RichEdit4->Lines().Lines();
  std::vector<std::string> out, trace;
  const auto give = [&] { PutConversionResult(out, trace); };
  const auto refuse = [&](const std::string& message) {
    give();
    forms::ShowMessage(message);
  };
  const size_t first = FirstDataLine(source);
  if (first == source.size()) return refuse(sj(u8"時間データが無い。") + std::to_string(source.size()));
  const RawLine opening = SplitRawLine(source[first]);
  const int firstTime = LogTimeToMs(opening.Time);
  if (firstTime < 0) return refuse(sj(u8"時間データ不正A：") + opening.Time);

  LogRowCollector row;
  row.Open(firstTime);
  for (size_t i = 0; i < source.size(); ++i) {
    Label15->SetCaption(sj(u8"Ｊ:") + std::to_string(i));
    const std::string& text = source[i];
    if (text.empty()) break;
    if (IsCommentLine(text)) {
      out.push_back(text);
      continue;
    }
    const RawLine line = SplitRawLine(text);
    const int time = LogTimeToMs(line.Time);
    if (time < 0) return refuse(sj(u8"時間データ不正B：") + line.Time);
    // A time before the open row's step joins it too.
    if (time < row.BucketEnd) {
      Merge(row, line);
    } else {
      out.push_back(row.Row());
      row.Open(time);
      StartRow(row, line);
    }
    trace.push_back(std::to_string(time));
  }
  out.push_back(row.Row());
  while (row.OpenCarriedRow()) out.push_back(row.Row());
  give();
}

// RichEdit9 := the raw log with a line "<step start>,[空行]," before every
// data line that begins a new 100-ms step, and one empty line at the end.
void TFpartner::InsertRawLogTicks() {
  const std::vector<std::string> source = RichEdit4->Lines().Lines();
  std::vector<std::string> out;
  const auto give = [&] { RichEdit9->Lines().Assign(std::move(out)); };
  const auto refuse = [&](const std::string& message) {
    give();
    forms::ShowMessage(message);
  };
  const size_t first = FirstDataLine(source);
  if (first == source.size()) return refuse(sj(u8"時間データが無い。") + std::to_string(source.size()));
  const std::string firstTime = SplitRawLine(source[first]).Time;
  if (LogTimeToMs(firstTime) < 0) return refuse(sj(u8"時間データ不正：") + firstTime);
  int boundary = StepEnd(LogTimeToMs(firstTime));
  for (size_t i = 0; i < source.size(); ++i) {
    Label15->SetCaption("G:" + std::to_string(i));
    const std::string& line = source[i];
    if (!IsCommentLine(line)) {
      const std::string timeText = SplitRawLine(line).Time;
      const int time = LogTimeToMs(timeText);
      if (time < 0) return refuse(sj(u8"時間データ不正：") + timeText);
      if (time >= boundary) {
        out.push_back(MsToLogTime(boundary) + sj(u8",[空行],"));
        boundary = StepEnd(time);
      }
    }
    out.push_back(line);
  }
  out.emplace_back();
  give();
}
