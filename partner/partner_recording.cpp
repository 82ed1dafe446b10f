// Live recording: the cell rules of the table, the raw log, the log function
// and the options that steer where texts are kept.
#include <algorithm>
#include <chrono>
#include <string>

#include "partner/log_channels.h"
#include "partner/partner.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

// The log function stops, as at its deadline, once the raw log costs this
// much memory: the same bound as reading a text file back. A short line
// costs several times its bytes, so the bound counts each line's cost beside
// them: its string, the heap block's header and rounding, its entry in the
// index of line starts and the list's spare room for growth.
constexpr size_t kRawLogBytes = 64u << 20;
constexpr size_t kRawLineCost = 96;
// How far a text that finds its row taken looks for a free one: a minute of
// rows. While the playback stands still every text of a channel lands here,
// and a search over the whole table each time would cost quadratic time.
constexpr int kOverflowSearchRows = 600;

int64_t DayNumber(const text::DateTime& t) {
  using namespace std::chrono;
  return sys_days(year{t.Year} / month(static_cast<unsigned>(t.Month)) / day(static_cast<unsigned>(t.Day)))
      .time_since_epoch()
      .count();
}

text::DateTime WallClock() { return forms::App()->Loop().LocalTime(); }

bool RawLogFull(const text::Strings& rawLog) {
  return rawLog.Bytes() + rawLog.Lines().size() * kRawLineCost >= kRawLogBytes;
}

}  // namespace

// === The cell rules ===

// A text that finds its row taken goes to the first later row where these
// columns are empty, so that no text already recorded is overwritten; -1
// when the table or the search ends first.
int TFpartner::FirstFreeRowAfter(int row, int column, int alsoColumn) const {
  const int last = std::min(LogTable::kRows - 1, row + kOverflowSearchRows);
  for (int next = row + 1; next <= last; ++next)
    if (Table.Cell(column, next).empty() && Table.Cell(alsoColumn, next).empty()) return next;
  return -1;
}

void TFpartner::ApplyDisplayRule(const RecordingChannel& channel, const std::string& text) {
  const int row = CurrentRow;
  if (row < 0 || row >= LogTable::kRows) return;
  if (Table.Cell(channel.Display, row).empty()) {
    Table.Cell(channel.Display, row) = text;
    Table.Cell(channel.InProgress, row) = "$null$";
    Table.Cell(kTagColumn, row) =
        WithTags(Table.Cell(kTagColumn, row), LogColumnTag(channel.Display) + LogColumnTag(channel.InProgress));
    return;
  }
  const int next = FirstFreeRowAfter(row, channel.Display, channel.InProgress);
  if (next < 0) return;
  Table.Cell(channel.Display, next) = text;
  Table.Cell(channel.InProgress, next) = "$null$";
  Table.Cell(kTagColumn, next) =
      WithTags(Table.Cell(kTagColumn, row), OverflowTag(channel.Display) + OverflowTag(channel.InProgress));
}

void TFpartner::ApplyInProgressRule(const RecordingChannel& channel, const std::string& text) {
  const int row = CurrentRow;
  if (row < 0 || row >= LogTable::kRows) return;
  std::string& cell = Table.Cell(channel.InProgress, row);
  if (cell.empty() || cell == "$null$" || cell == sj(u8"$改行$")) {
    // A cleared input or an empty line of this row stands; the text is dropped.
    if (cell.empty()) cell = text;
    Table.Cell(kTagColumn, row) = WithTags(Table.Cell(kTagColumn, row), LogColumnTag(channel.InProgress));
    return;
  }
  const int next = FirstFreeRowAfter(row, channel.InProgress, channel.InProgress);
  if (next < 0) return;
  Table.Cell(channel.InProgress, next) = text;
  Table.Cell(kTagColumn, next) = WithTags(Table.Cell(kTagColumn, row), OverflowTag(channel.InProgress));
}

// === The raw log ===

void TFpartner::AppendRawLine(const std::string& time, int column, const std::string& text) {
  if (RawLogFull(RichEdit4->Lines())) return;
  RichEdit4->Lines().Add(time + "," + LogColumnTag(column) + "," + text);
}

int64_t TFpartner::LogClockMs() const {
  const text::DateTime now = WallClock();
  return (DayNumber(now) - LogStartDay) * kDayMs + text::MillisSinceMidnight(now);
}

// Counted from the midnight of the recording's start, so that a recording
// through midnight keeps its order and gaps (0:0:5 of the next day is
// 24:0:5:0): the log function's start, or outside it the first line of the
// raw log.
std::string TFpartner::WallClockLogTime() {
  if (!LogRecording && RichEdit4->Lines().Count() == 0) LogStartDay = DayNumber(WallClock());
  return MsToLogTime(static_cast<int>(std::clamp<int64_t>(LogClockMs(), 0, kLogTimesEndMs - 1)));
}

// Fewer than 3 seconds left before the deadline, or the raw log full.
bool TFpartner::LogFunctionMustStop() const {
  if (!CheckBox2->Checked()) return false;
  return LogClockMs() + 3000 > LogDeadline || RawLogFull(RichEdit4->Lines());
}

// === The log function ===

void TFpartner::CheckBox2Click(forms::Component*) {
  if (CheckBox2->Checked())
    StartLogFunction();
  else if (LogRecording)
    StopLogFunction();
}

void TFpartner::StartLogFunction() {
  // A refused start only unticks the box: nothing was recorded to stop.
  if (CheckBox6->Checked()) {
    CheckBox2->SetChecked(false);
    return;
  }
  if (CheckBox13->Checked()) {
    forms::ShowMessage(sj(u8"速度補正中は開始できません。"));
    CheckBox2->SetChecked(false);
    return;
  }
  LogRecording = true;
  Edit302->SetText(sj(u8"05★LAN記録開始★"));
  PassStartTime = 0;
  PlaybackClock = 0;
  const text::DateTime now = WallClock();
  LogStartDay = DayNumber(now);
  LogDeadline = static_cast<int>(text::MillisSinceMidnight(now)) + Table.TimeLimit;
  ChooseOperationMode(RadioButton29);
}

void TFpartner::StopLogFunction() {
  LogRecording = false;
  if (RadioButton52->Checked()) Edit302->SetText(sj(u8"05★LAN記録停止★"));
  Label15->SetCaption(sj(u8"★データ変換中★"));
  RunAnnouncedMemoryWork([this] {
    InsertRawLogTicks();
    RichEdit4->Lines().Clear();
    RichEdit4->Lines().Assign(RichEdit9->Lines());
    ConvertRawLogToCoordinationLog();
    sub_hairetsu_henkan();
  });
  Label15->SetCaption(sj(u8"記録終了・再生可"));
  ChooseOperationMode(RadioButton28);
}

// === The options ===

// Keeping the trainee's texts as raw lines and keeping the practice remote's
// model lines exclude each other.
void TFpartner::CheckBox4Click(forms::Component*) {
  if (CheckBox4->Checked()) RadioButton11->SetChecked(true);
}

void TFpartner::RadioButton2Click(forms::Component*) { CheckBox4->SetChecked(false); }
void TFpartner::RadioButton3Click(forms::Component*) { CheckBox4->SetChecked(false); }
void TFpartner::RadioButton4Click(forms::Component*) { CheckBox4->SetChecked(false); }

// A mode already chosen is applied again: the boxes it sets may have changed since.
void TFpartner::ChooseOperationMode(forms::RadioButton* mode) {
  if (mode->Checked())
    mode->OnClick(mode);
  else
    mode->SetChecked(true);
}

// "問題を読込んで練習する。"
void TFpartner::RadioButton28Click(forms::Component*) {
  CheckBox2->SetChecked(false);
  CheckBox4->SetChecked(true);
  CheckBox12->SetChecked(true);
  CheckBox_d1->SetChecked(true);
}

// "問題読込なしで練習入力する。(ログ機能)"
void TFpartner::RadioButton29Click(forms::Component*) {
  CheckBox2->SetChecked(true);
  CheckBox4->SetChecked(true);
  CheckBox12->SetChecked(false);
  CheckBox_d1->SetChecked(false);
}

void TFpartner::CheckBox_d1Click(forms::Component*) {
  if (!CheckBox_d1->Checked() || CheckBox12->Checked()) return;
  ReportSpeechNotice(sj(u8"「softalkで再生」チェックが入っていません。"), SpeechUntickedReported);
  CheckBox_d1->SetChecked(false);
}
