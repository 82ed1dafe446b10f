// A loaded log moved to another speech rate: the row times rescaled around
// the first utterance, the rows that then share a 100-ms step merged into
// one, and the speech-rate field with the tool panel's single steps.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/notice_text.h"
#include "base/partner_answers.h"
#include "partner/log_channels.h"
#include "partner/partner.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// The rate a log counts as when no build measured one.
constexpr int kDefaultSpeechRate = 300;
constexpr size_t kTagField = 32;

const std::string& NextCommentMark() { return sj(u8"[次コメント]"); }

// One row of the raw-log view merged into the row being collected: each
// filled column takes the row's value and names its channel in the tags; a
// kept text that finds its cell taken goes on to the next free step, so that
// a faster rate drops no utterance, model, summary, instruction or display.
void ReadLogRow(LogRowCollector& row, const LogRowFields& fields) {
  for (int column = 1; column <= 31; ++column) {
    const std::string& text = fields[static_cast<size_t>(column)];
    if (text.empty()) continue;
    if (KeepsEveryText(column))
      row.PutCarriedText(column, text);
    else
      row.Cells[static_cast<size_t>(column)] = text;
    row.AddTag(LogColumnTag(column));
  }
  if (text::FindText(fields[kTagField], NextCommentMark()) != std::string::npos) row.AddTag(NextCommentMark());
}

}  // namespace

std::optional<int> TFpartner::AcceptedSpeechRate(const std::string& text) {
  const std::optional<int> rate = text::StrToInt(text);
  if (!rate) {
    forms::App()->ShowException(NotAnIntegerNotice(text));
    return std::nullopt;
  }
  if (*rate < UpDown4->Min() || *rate > UpDown4->Max()) {
    forms::ShowMessage(sj(u8"発話速度は") + std::to_string(UpDown4->Min()) + sj(u8"～") +
                       std::to_string(UpDown4->Max()) + sj(u8"の数で指定してください。：") + std::to_string(*rate));
    return std::nullopt;
  }
  return rate;
}

// The first utterance's time, as the last build found it. A log without one
// keeps its first data row in place: the header row it would name instead
// has no time of its own.
int TFpartner::RetimeReferenceTime() const {
  const int rows = std::clamp(Table.BuiltRowCount, 0, LogTable::kRows);
  const int reference = Table.LogFirstSpeechRow;
  if (reference >= 0 && reference < rows && !IsCommentLine(Table.Cell(0, reference)))
    return Table.RowTime[static_cast<size_t>(reference)];
  for (int row = 0; row < rows; ++row)
    if (!IsCommentLine(Table.Cell(0, row))) return Table.RowTime[static_cast<size_t>(row)];
  return 0;
}

// The factor is the design's integer percentage, so that a rate equal to
// the measured one changes nothing; a measured rate so high that it comes
// to 0 counts as 1. Walks the built rows only. The new times are all worked
// out before any row changes: a rate that would put a row before the log's
// first midnight or past what its times hold, or stretch it past the
// table's time span (the normalisation would cut the rows beyond), is
// refused with a notice and the log stays as it was.
bool TFpartner::RetimeToSpeechRate() {
  const std::optional<int> rate = AcceptedSpeechRate(Edit4->Text());
  if (!rate) return false;
  const int base = Table.SpeechRateKnown && Table.SpeechRate > 0 ? Table.SpeechRate : kDefaultSpeechRate;
  const int64_t factor = std::max(1, *rate * 100 / base);
  const int64_t reference = RetimeReferenceTime();
  const int rows = std::clamp(Table.BuiltRowCount, 0, LogTable::kRows);
  std::vector<int64_t> times(static_cast<size_t>(rows));
  int64_t earliest = kLogTimesEndMs, latest = 0;
  for (int row = 0; row < rows; ++row) {
    if (IsCommentLine(Table.Cell(0, row))) continue;
    const int64_t time = reference + (Table.RowTime[static_cast<size_t>(row)] - reference) * 100 / factor;
    times[static_cast<size_t>(row)] = time;
    earliest = std::min(earliest, time);
    latest = std::max(latest, time);
  }
  if (earliest < 0 || latest >= kLogTimesEndMs || latest - earliest > Table.TimeLimit) {
    forms::ShowMessage(sj(u8"発話速度を") + std::to_string(*rate) +
                       sj(u8"に変えると連係ログの時間が扱える範囲を越えるため、変更しませんでした。"));
    return false;
  }
  for (int row = 0; row < rows; ++row) {
    if (IsCommentLine(Table.Cell(0, row))) continue;
    const int32_t time = static_cast<int32_t>(times[static_cast<size_t>(row)]);
    Table.RowTime[static_cast<size_t>(row)] = time;
    Table.Cell(0, row) = MsToLogTime(time);
  }
  return true;
}

// The bucketing of the raw-log conversion over written-back rows. Comments
// read while a row is collected stand after it: the row goes in before
// them. Runs without the loop, so nothing changes the views meanwhile.
void TFpartner::RegroupLogPer100ms() {
  const std::vector<std::string>& source = RichEdit4->Lines().Lines();
  std::vector<std::string> out, trace;
  const auto give = [&] { PutConversionResult(out, trace); };
  const auto refuse = [&](const std::string& message) {
    give();
    forms::ShowMessage(message);
  };
  size_t line = 0;
  for (; line < source.size() && IsCommentLine(source[line]); ++line) out.push_back(source[line]);
  if (line == source.size()) return refuse(sj(u8"時間データが無い。") + std::to_string(source.size()));

  LogRowCollector row;
  size_t pendingComments = 0;
  // Puts the collected row before the comments read while it was open; the
  // index just after it.
  const auto writeRow = [&] {
    if (row.Tags.empty()) row.Tags = sj(u8"[空行]");
    const size_t at = out.size() - pendingComments;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), row.Row());
    pendingComments = 0;
    return at + 1;
  };
  bool opened = false;
  for (; line < source.size(); ++line) {
    if (IsCommentLine(source[line])) {
      out.push_back(source[line]);
      ++pendingComments;
      continue;
    }
    const LogRowFields fields = SplitLogRow(source[line]);
    const int time = LogTimeToMs(fields[0]);
    if (time < 0) return refuse(sj(u8"時間データ不正：") + fields[0]);
    if (!opened) {
      row.Open(time);
      opened = true;
    }
    if (time < row.BucketEnd) {
      ReadLogRow(row, fields);
    } else {
      writeRow();
      row.Open(time);
      ReadLogRow(row, fields);
      row.DrainCarries();
    }
    trace.push_back(std::to_string(time));
  }
  // Texts still carried follow the last row at once, ahead of any comments
  // that close the log.
  std::vector<std::string> carried;
  const size_t after = writeRow();
  while (row.OpenCarriedRow()) carried.push_back(row.Row());
  out.insert(out.begin() + static_cast<std::ptrdiff_t>(after), carried.begin(), carried.end());
  give();
}

bool TFpartner::ChangeSpeechRate() {
  if (!RetimeToSpeechRate()) return false;
  WriteTableToRawLog();
  RegroupLogPer100ms();
  return sub_hairetsu_henkan();
}

// A refused rate leaves the fields and the log as they were; the main
// program hears the end in any case, as it waits for it, and whether the
// rate changed.
void TFpartner::ChangeSpeechRateByCommand(const std::string& payload) {
  bool changed = false;
  if (const std::optional<int> rate = AcceptedSpeechRate(payload)) {
    UpDown4->SetPosition(*rate);
    Edit4->SetText(payload);
    changed = ChangeSpeechRate();
  }
  Edit302->SetText("09" + (changed ? SpeedChangedWord() : SpeedUnchangedWord()));
}

// An empty field is being typed into; the arrows keep their position.
void TFpartner::Edit4Change(forms::Component*) {
  const std::string& typed = Edit4->Text();
  if (typed.empty()) return;
  if (const std::optional<int> rate = text::StrToInt(typed))
    UpDown4->SetPosition(*rate);
  else
    forms::App()->ShowException(NotAnIntegerNotice(typed));
}

void TFpartner::UpDown4Click(forms::Component*) { Edit4->SetText(std::to_string(UpDown4->Position())); }

// === The tool panel's single steps ===

void TFpartner::Button39Click(forms::Component*) { ChangeSpeechRate(); }

void TFpartner::Button15Click(forms::Component*) { RetimeToSpeechRate(); }

void TFpartner::Button38Click(forms::Component*) { RegroupLogPer100ms(); }

void TFpartner::Button8Click(forms::Component*) { ConvertRawLogToCoordinationLog(); }

void TFpartner::Button31Click(forms::Component*) { sub_hairetsu_henkan(); }

void TFpartner::Button32Click(forms::Component*) { CopyLogWithoutEmptyRows(); }
