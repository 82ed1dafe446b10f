// Timed playback: the clock, its tick, start and stop, the delayed start and the clearing.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "partner/partner.h"
#include "platform/forms/application.h"
#include "platform/graphics/types.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// Log time that one tick moves the playback clock.
constexpr int kTickLogMs = 100;
// The shortest tick the loop is asked for, whatever the speed and correction say.
constexpr int kMinTickMs = 10;
constexpr int kMinSpeed = 50;
constexpr int kMaxSpeed = 200;
// Ticks the loop skipped that a late tick makes up for; a longer gap is a
// stop and a restart of the timer (a pause at an A/B switch), not a delay.
constexpr int64_t kMaxCatchUpTicks = 10;
constexpr gfx::Color kStoppedColour = gfx::RGB(255, 255, 0);

int64_t LoopNow() { return forms::App()->Loop().Now(); }

}  // namespace

// === Start and stop ===

void TFpartner::CheckBox6Click(forms::Component*) {
  if (!CheckBox6->Checked()) {
    StopPlayback();
    return;
  }
  if (CheckBox2->Checked() || !MayStartPlayback()) {
    PreparedByDelayedStart = false;
    CheckBox6->SetChecked(false);
    return;
  }
  const bool prepared = PreparedByDelayedStart;
  PreparedByDelayedStart = false;
  if (!prepared) StartPlayback();
  if (!CheckBox6->Checked()) return;
  RichEdit4->Lines().Clear();
  // The view lists the turns of an A/B run: the label that the cycle's
  // set-up wrote goes back after the emptying.
  if (CheckBox9->Checked() && CheckBox5->Checked() && CheckBox22->Checked()) AddTurnLabel();
  Edit302->SetText(CheckBox15->Checked() ? sj(u8"05★LAN記録開始★強制★") : sj(u8"05★LAN記録開始★"));
  BeginTicking();
  CheckBox6->SetCaption(sj(u8"動作中"));
}

bool TFpartner::MayStartPlayback() {
  if (CheckBox13->Checked()) {
    forms::ShowMessage(sj(u8"速度補正中は開始できません。"));
    return false;
  }
  return PlaybackSpeed().has_value();
}

std::optional<int> TFpartner::PlaybackSpeed() {
  const std::optional<int> speed = text::ParseInt(Edit1->Text());
  if (speed && *speed >= kMinSpeed && *speed <= kMaxSpeed) return speed;
  forms::ShowMessage(sj(u8"再生速度は50から200までの半角数字で入力してください。"));
  return std::nullopt;
}

void TFpartner::BeginTicking() {
  const int speed = text::ParseInt(Edit1->Text()).value_or(kTickLogMs);
  TickDue.reset();
  Timer1->SetInterval(std::max(speed + SpeedCorrection, kMinTickMs));
}

// A pending pass end is cancelled too: after a stop nothing may speak,
// switch channels or count a turn.
void TFpartner::StopPlayback() {
  Timer1->SetInterval(0);
  Timer4->SetInterval(0);
  TickDue.reset();
  CheckBox6->SetCaption(sj(u8"停止中"));
  sys::Beep();
  RichEdit9->SetColor(kStoppedColour);
  if (RadioButton52->Checked()) Edit302->SetText(sj(u8"05★LAN記録停止★"));
  Timer2->SetInterval(1000);
}

void TFpartner::Timer2Timer(forms::Component*) {
  Timer2->SetInterval(0);
  RichEdit9->SetColor(gfx::kWindowColour);
  sys::Beep();
}

// === Preparing a pass ===

int TFpartner::LogRowLimit() const {
  return std::clamp(std::min(RichEdit9->Lines().Count(), Table.BuiltRowCount), 0, LogTable::kRows);
}

void TFpartner::StartPlayback() {
  PlaybackPrepared = false;
  Edit302->SetText(sj(u8"0A★Partnerのメモリ処理終了待ち開始★"));
  StepArmed = true;
  ShowSpeechRate(200);
  const auto refuse = [this] {
    CheckBox6->SetChecked(false);
    Edit302->SetText(sj(u8"0A★Partnerのメモリ処理終了待ち終了★"));
  };
  if (Table.BuiltRowCount <= 0) {
    refuse();
    return;
  }
  if (RadioButton31->Checked() || RadioButton33->Checked()) RadioButton9->SetChecked(true);
  Edit302->SetText(sj(u8"05★LAN記録開始★"));
  Edit302->SetText(sj(u8"02 $入力部Focus$"));
  if (!CheckBox9->Checked()) {
    Edit2->SetText("0");
    Edit7->SetText("0");
  }
  const std::optional<int> start = text::StrToInt(Edit2->Text());
  const std::optional<int> end = text::StrToInt(Edit7->Text());
  const int limit = LogRowLimit();
  if (!start || !end || limit == 0) {
    refuse();
    return;
  }
  CurrentRow = std::clamp(*start, 0, limit - 1);
  if (*end == 0) {
    Table.RowCount = limit;
    Table.FirstSpeechRow = Table.LogFirstSpeechRow;
    Table.SecondSpeechRow = Table.LogSecondSpeechRow;
    Table.LastSpeechRow = Table.LogLastSpeechRow;
  } else {
    Table.RowCount = std::clamp(*end, CurrentRow, limit - 1) + 1;
    ComputeRangeSpeechRows();
  }
  const int first = FirstDataRowFrom(CurrentRow);
  if (first < 0) {
    forms::ShowMessage(sj(u8"時間データが無い。") + std::to_string(Table.RowCount));
    refuse();
    return;
  }
  PassStartTime = Table.RowTime[static_cast<size_t>(first)];
  PlaybackClock = PassStartTime;
  if (CheckBox15->Checked())
    ClearLanPracticeChannels();
  else
    ClearPracticeChannel();
  PlaybackPrepared = true;
  Edit302->SetText(sj(u8"0A★Partnerのメモリ処理終了待ち終了★"));
}

void TFpartner::ComputeRangeSpeechRows() {
  Table.FirstSpeechRow = Table.SecondSpeechRow = Table.LastSpeechRow = 0;
  for (int row = CurrentRow; row < Table.RowCount; ++row) {
    if (Table.Cell(kSpeechColumn, row).empty()) continue;
    Table.LastSpeechRow = row;
    if (Table.FirstSpeechRow == 0)
      Table.FirstSpeechRow = row;
    else if (Table.SecondSpeechRow == 0)
      Table.SecondSpeechRow = row;
  }
}

int TFpartner::FirstDataRowFrom(int row) const {
  for (; row < Table.RowCount; ++row)
    if (!IsCommentLine(Table.Cell(0, row))) return row;
  return -1;
}

// === The tick ===

// The loop runs the timer on a fixed grid but drops ticks it could not run
// in time; those are counted from the deadline and still move the clock,
// each with its step, so that the log keeps its time.
void TFpartner::Timer1Timer(forms::Component*) {
  const int period = Timer1->Interval();
  const int64_t now = LoopNow();
  int64_t ticks = 1;
  if (!TickDue || period != TickPeriod) {
    TickDue = now;
  } else {
    *TickDue += period;
    const int64_t missed = now > *TickDue ? (now - *TickDue) / period : 0;
    if (missed > kMaxCatchUpTicks) {
      TickDue = now;
    } else {
      ticks += missed;
      *TickDue += missed * period;
    }
  }
  TickPeriod = period;
  for (int64_t tick = 0; tick < ticks && Timer1->Interval() != 0; ++tick) {
    PlaybackClock += kTickLogMs;
    PlaybackStep();
  }
}

void TFpartner::PlaybackStep() {
  if (CheckBox3->Checked()) {
    const int line = std::max(CurrentRow - 1, 0);
    if (line != HighlightedLine && line < RichEdit9->Lines().Count()) {
      HighlightLine(*RichEdit9, line);
      RichEdit9->ScrollCaret();
      HighlightedLine = line;
    }
  }
  if (!StepArmed) return;
  StepArmed = false;
  const int rowCount = std::min(Table.RowCount, LogTable::kRows);
  CurrentRow = std::max(CurrentRow, 0);
  for (; CurrentRow < rowCount; ++CurrentRow) {
    if (!IsCommentLine(Table.Cell(0, CurrentRow))) break;
    if (CheckBox4->Checked()) RichEdit4->Lines().Add(CommentLineOf(CurrentRow));
  }
  if (CurrentRow >= rowCount) {
    Timer4->SetInterval(100);
    return;
  }
  if (Table.RowTime[static_cast<size_t>(CurrentRow)] <= PlaybackClock) {
    EmitLogRow();
    ++CurrentRow;
  }
  EndPass();
  if (CurrentRow < rowCount)
    StepArmed = true;
  else if (Table.FirstSpeechRow == 0)
    CheckBox6->SetChecked(false);
}

// The whole line of the log view; the table keeps only its text before the
// first comma, and the view may have been emptied since the start.
std::string TFpartner::CommentLineOf(int row) const {
  const text::Strings& lines = RichEdit9->Lines();
  return row < lines.Count() ? lines[row] : Table.Cell(0, row);
}

// === The delayed start ===

void TFpartner::CheckBox11Click(forms::Component*) {
  if (!CheckBox11->Checked()) return;
  if (CheckBox6->Checked() || !MayStartPlayback()) {
    CheckBox11->SetChecked(false);
    return;
  }
  PreparedByDelayedStart = true;
  StartPlayback();
  if (!PlaybackPrepared) {
    // Nothing to play: no countdown that would start an empty run.
    PreparedByDelayedStart = false;
    CheckBox11->SetChecked(false);
    return;
  }
  DelayCountdown = 3;
  Timer6->SetInterval(1000);
}

void TFpartner::CancelDelayedStart() {
  Timer6->SetInterval(0);
  DelayCountdown = 0;
  PreparedByDelayedStart = false;
  CheckBox11->SetChecked(false);
}

void TFpartner::StopPlaybackAndCountdown() {
  CancelDelayedStart();
  CheckBox6->SetChecked(false);
}

void TFpartner::Timer6Timer(forms::Component*) {
  if (DelayCountdown != 0) {
    Label15->SetCaption(std::to_string(DelayCountdown) + sj(u8"秒前"));
    --DelayCountdown;
    return;
  }
  Timer6->SetInterval(0);
  CheckBox11->SetChecked(false);
  Label15->SetCaption(Table.FirstSpeechRow != 0 ? sj(u8"開始") : sj(u8"[音声]なし"));
  CheckBox6->SetChecked(true);
}

// === The speed and the row fields ===

void TFpartner::UpDown1Click(forms::Component*) { Edit1->SetText(std::to_string(UpDown1->Position())); }

void TFpartner::UpDown1MouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  Edit1->SetText(std::to_string(UpDown1->Position()));
}

void TFpartner::Edit2Change(forms::Component*) { KeepStartNotAboveEnd(*Edit2, *Edit7); }

void TFpartner::Edit7Change(forms::Component*) { KeepStartNotAboveEnd(*Edit7, *Edit2); }

void TFpartner::KeepStartNotAboveEnd(forms::Edit& edited, forms::Edit& other) {
  const std::optional<int> start = text::StrToInt(Edit2->Text());
  const std::optional<int> end = text::StrToInt(Edit7->Text());
  if (!start || !end) {
    forms::ShowMessage(sj(u8"行番号は半角数字で入力してください。"));
    edited.SetText("0");
    return;
  }
  if (*start >= *end) other.SetText(edited.Text());
}

void TFpartner::Button10Click(forms::Component*) {
  Edit2->SetText("0");
  Edit7->SetText("0");
  RichEdit9->SetSelStart(0);
  RichEdit9->ScrollCaret();
}

void TFpartner::RichEdit9Change(forms::Component*) {
  if (Edit2->Text() != "0") Edit2->SetText("0");
  if (Edit7->Text() != "0") Edit7->SetText("0");
  CheckBox9->SetChecked(false);
}

void TFpartner::Button16Click(forms::Component*) {
  RichEdit9->Lines().Clear();
  ListBox1->Items().Clear();
  Memo1->Lines().Clear();
}

// === Clearing the practised channel ===

void TFpartner::Button37Click(forms::Component*) { ClearPracticeChannel(); }

std::optional<std::pair<int, int>> TFpartner::ClearingRange() const {
  const std::optional<int> start = text::StrToInt(Edit2->Text());
  const std::optional<int> end = text::StrToInt(Edit7->Text());
  if (!start || !end) return std::nullopt;
  const int last = LogRowLimit() - 1;
  if (*start == 0 && *end == 0) return std::pair{0, last};
  return std::pair{std::clamp(*start, 0, std::max(last, 0)), std::min(*end, last)};
}

// Progress goes to Label15 without running the loop: a tick or a command
// run halfway would see a table half cleared.
void TFpartner::ClearPracticeChannel() {
  const std::optional<std::pair<int, int>> range = ClearingRange();
  if (!range) return;
  std::vector<int> columns;
  if (RadioButton30->Checked() || RadioButton32->Checked()) columns = RecordingTargetColumns();
  columns.push_back(kTagColumn);
  for (int row = range->first; row <= range->second; ++row) {
    Label15->SetCaption("E:" + std::to_string(row));
    for (const int column : columns) Table.Cell(column, row).clear();
  }
}

// The cells that the recorder fills with the trainee's input.
// The trainee's channel as the recorder writes it; with the target t, the
// partner's too, which the recorder fills beside it.
std::vector<int> TFpartner::RecordingTargetColumns() const {
  if (RadioButton7->Checked()) return {kTraineeDisplay, kTraineeInProgress, kPartnerDisplay, kPartnerInProgress};
  if (const RecordingChannel* channel = TraineeChannel()) return {channel->Display, channel->InProgress};
  if (RadioButton6->Checked()) return {kSpeechColumn};
  if (RadioButton8->Checked()) return {kModelColumn};
  if (RadioButton1->Checked()) return {kSpeechColumn, kModelColumn};
  return {};
}

void TFpartner::ClearLanPracticeChannels() {
  const std::optional<std::pair<int, int>> range = ClearingRange();
  if (!range) return;
  const bool practising = RadioButton30->Checked();
  for (int row = range->first; row <= range->second; ++row) {
    Label15->SetCaption("F:" + std::to_string(row));
    if (!practising) continue;
    for (int column = kFirstTypistColumn; column <= kLastTypistColumn; ++column) Table.Cell(column, row).clear();
    for (const int column : {kTraineeDisplay, kTraineeInProgress, kPartnerDisplay, kPartnerInProgress, kTagColumn})
      Table.Cell(column, row).clear();
  }
}
