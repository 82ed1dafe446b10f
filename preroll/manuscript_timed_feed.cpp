// Roll A fed by Timer1: one character at a time at a rate, one line at a
// time paced by its length, or on the schedule in roll B (times of day, or
// times relative to the start, stretched and delayed).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/time_text.h"
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/genkou_mae.h"

namespace {

// A line already due goes out this many milliseconds later.
constexpr int kDueNowMs = 30;
// This wait precedes the first line when whole lines are fed; from then on Timer1Timer sets the
// interval from the text's length.
constexpr int kFirstLineDelayMs = 1000;
constexpr int kMsPerMinute = 60000;
// The track bar holds no negative positions for a negative delay, so 900 stands for none: 905 is
// 0.5 seconds late and 895 is 0.5 seconds early.
constexpr int kDelayCentre = 900;
// At this floor the stretch is (-3240 + 3600) / 3600 = 0.1, so the factor can't reach zero or turn
// negative and reverse the order of the schedule.
constexpr int kLowestStretch = -3240;
constexpr float kSecondsPerHour = 3600.0f;

// Seconds as the delay field shows them: tenths without trailing zeros.
std::string TenthsText(int tenths) {
  // The sign is kept apart because -5 / 10 is 0 in whole numbers and would lose the minus: -5
  // gives "-0.5", 20 gives "2".
  const std::string sign = tenths < 0 ? "-" : "";
  const int magnitude = std::abs(tenths);
  std::string out = sign + std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) out += "." + std::to_string(magnitude % 10);
  return out;
}

std::string FloatText(float value) {
  char buffer[32];
  // Without a precision to_chars writes the shortest digits that read back as the same float, so
  // 0.1f shows as "0.1".
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string MalformedScheduleNotice(int line) {
  return sj(u8"前ロールＢに読み込んだ時間ファイルが間違えています。\n ") + std::to_string(line) +
         sj(u8"行目をチェックしてください。\n「時間：分：秒:ミリ秒」を１行づつ指定します。（例「00:10:15:500」）");
}

// The parts are not padded: 32405007 ms reads "9:0:5:7".
std::string ClockText(int ms) {
  return std::to_string(ms / 3600000) + ":" + std::to_string(ms / 60000 % 60) + ":" + std::to_string(ms / 1000 % 60) +
         ":" + std::to_string(ms % 1000);
}

}  // namespace

// Unreadable text becomes -1, so callers test for a negative value; midnight itself is 0 and
// valid.
int TFgenkou_mae::ParseScheduleTime(const std::string& text) { return TimeCodeMs(text).value_or(-1); }

int TFgenkou_mae::MillisOfDay() const {
  return static_cast<int>(text::MillisSinceMidnight(forms::App()->Loop().LocalTime()));
}

// A rate below 1 counts as no rate, which lets callers divide by the result without a check for
// zero.
std::optional<int> TFgenkou_mae::CharsPerMinute() const {
  const std::optional<int> rate = text::ParseInt(Edit1->Text());
  if (!rate || *rate < 1) return std::nullopt;
  return rate;
}

// This decides between whole lines and single characters, not where the text goes. CheckBox5
// counts here although SendToFeedTarget has no branch for it: its lines are committed to the
// captions.
bool TFgenkou_mae::AnyFeedTarget() const {
  return CheckBox8->Checked() || CheckBox6->Checked() || CheckBox4->Checked() || CheckBox5->Checked();
}

void TFgenkou_mae::AlignRollBToRollA() {
  const int line = text::ParseInt(Edit46->Text()).value_or(0);
  CurrentLine(kRollB) = std::min(line, LineCount(kRollB));
  ShowRollB();
  RefreshRolls();
}

// === Start and stop ============================================================

void TFgenkou_mae::Button3Click(forms::Component*) {
  if (CheckBox7->Checked() && !RadioButton4->Checked() && !RadioButton5->Checked()) RadioButton4->SetChecked(true);
  if (CheckBox2->Checked()) {
    AlignRollBToRollA();
    FeedStartMs = MillisOfDay();
    FeedStartMonotonic = forms::App()->Loop().Now();
    // Roll B has just been aligned, so its editor holds the time of the line the feed starts from.
    // Later times are measured against this one, which lets a feed start in the middle of a roll.
    FirstScheduleMs = ParseScheduleTime(RichEdit12->Text());
    if (FirstScheduleMs < 0) return RefuseSchedule();
    // With relative times the first line is the zero point and goes out at once. Clock mode sends
    // nothing here and waits for that line's own time.
    if (!CheckBox3->Checked()) {
      if (!FeedRollALine()) return StopScheduledFeed();
      AlignRollBToRollA();
      LastScheduleMs = -1;
    }
    return ScheduleNextFeed();
  }
  const std::optional<int> rate = CharsPerMinute();
  if (!rate) {
    talk2e->PostMessageLog(sj(u8"「１分間に流す文字数」は１以上の数字にしてください。"));
    return;
  }
  if (!AnyFeedTarget()) {
    // A caret advance of 1 with CheckBox53 ticked makes AfterSend put the caret at position 2, so
    // each tick sends the two bytes before it.
    Edit_9g_2->SetText("1");
    talk2e->CheckBox53->SetChecked(true);
    talk2e->CheckBox8->SetChecked(true);
    Timer1->SetInterval(0);
    // The interval is the time of one character: 300 characters a minute give 200 ms.
    Timer1->SetInterval(kMsPerMinute / *rate);
    return;
  }
  // Zero leaves CheckBox53 alone; a positive number would tick it through Edit_9g_2Change.
  Edit_9g_2->SetText("0");
  Timer1->SetInterval(0);
  Timer1->SetInterval(kFirstLineDelayMs);
}

// The schedule boxes stay ticked, so the next start takes the schedule again; StopScheduledFeed
// unticks them.
void TFgenkou_mae::Button4Click(forms::Component*) {
  Timer1->SetInterval(0);
  talk2e->CheckBox53->SetChecked(false);
  Edit_9g_2->SetText("0");
}

void TFgenkou_mae::StopScheduledFeed() {
  Timer1->SetInterval(0);
  CheckBox2->SetChecked(false);
  CheckBox3->SetChecked(false);
}

// === Feed steps ================================================================

void TFgenkou_mae::Timer1Timer(forms::Component*) {
  // A line the commit refused stops the feed there.
  if (CheckBox2->Checked()) {
    if (!FeedRollALine()) return StopScheduledFeed();
    // The send moved roll A on. Roll B has to follow before ScheduleNextFeed reads its editor, or
    // the wait would come from the line already sent.
    AlignRollBToRollA();
    if (LineCount(kRollA) > CurrentLine(kRollA))
      ScheduleNextFeed();
    else
      StopScheduledFeed();
    return;
  }
  // Reaching the last line is not enough to stop, since a feed by character still has the rest of
  // that line in the editor.
  if (!FeedRollALine() || (CurrentLine(kRollA) >= LineCount(kRollA) && RichEdit9->Text().empty())) {
    Timer1->SetInterval(0);
    return;
  }
  // A feed by character keeps the interval Button3Click set; what follows paces whole lines.
  if (!AnyFeedTarget()) return;
  const std::optional<int> rate = CharsPerMinute();
  if (!rate) return;
  // With roll B read aloud, the wait follows the text just handed to the speech program; otherwise
  // it follows the line now waiting in roll A. Two bytes count as one character.
  const int chars = CheckBox7->Checked() ? SpokenChars : static_cast<int>(RichEdit9->Text().size() / 2);
  // 40 bytes are 20 characters, which at 300 a minute wait 4000 ms. An empty line waits as long as
  // one character. The product is 64 bits wide because 35792 characters times 60000 no longer fit
  // an int.
  const int64_t interval = int64_t{std::max(chars, 1)} * kMsPerMinute / *rate;
  Timer1->SetInterval(0);
  Timer1->SetInterval(static_cast<int>(std::min<int64_t>(interval, INT32_MAX)));
}

// A time of day in clock mode; otherwise the time since the start, stretched
// and delayed, measured on the monotonic clock so that midnight changes nothing.
void TFgenkou_mae::ScheduleNextFeed() {
  const int e = ParseScheduleTime(RichEdit12->Text());
  if (e < 0) return RefuseSchedule();
  int64_t interval = 0;
  if (CheckBox3->Checked()) {
    const int now = MillisOfDay();
    if (now > e) {
      StopScheduledFeed();
      // On roll A's last line a time that has passed ends the feed without a notice.
      if (CurrentLine(kRollA) >= LineCount(kRollA)) return;
      talk2e->PostMessageLog(sj(u8"現在時刻より前の時刻が指定されています。今：") + ClockText(now) + sj(u8" 指示：") +
                             RichEdit12->Text());
      return;
    }
    // An interval of 0 would stop the timer, so a line due this very millisecond gets a short
    // wait.
    interval = e == now ? kDueNowMs : e - now;
  } else {
    const int64_t due = static_cast<int64_t>(std::trunc(double(e - FirstScheduleMs) * FeedStretch + FeedDelayMs));
    interval = due - (forms::App()->Loop().Now() - FeedStartMonotonic);
    if (interval <= 0) interval = kDueNowMs;
  }
  Timer1->SetInterval(0);
  Timer1->SetInterval(static_cast<int>(std::min<int64_t>(interval, INT32_MAX)));
  // Roll C's editor serves as the display of the current wait and loses whatever it held.
  RichEdit15->SetText(std::to_string(interval));
}

// A malformed line of roll B stops the feed with the schedule notice.
void TFgenkou_mae::RefuseSchedule() {
  talk2e->PostMessageLog(MalformedScheduleNotice(CurrentLine(kRollB)));
  StopScheduledFeed();
}

// === Options ===================================================================

void TFgenkou_mae::CheckBox2Click(forms::Component*) {
  if (!CheckBox2->Checked()) {
    Timer1->SetInterval(0);
    CheckBox3->SetChecked(false);
    return;
  }
  RadioButton5->SetChecked(true);
  // Text and time are paired by line number, so the rolls need equal lengths.
  if (LineCount(kRollB) != LineCount(kRollA)) {
    talk2e->PostOptionNotice(sj(u8"前ロールＡと前ロールＢの行数が違います。"));
    CheckBox2->SetChecked(false);
    return;
  }
  AlignRollBToRollA();
  // Starting below zero lets a first time of 00:00:00:000 pass the test for rising order.
  LastScheduleMs = -1;
  for (int i = 1; i <= LineCount(kRollB); ++i) {
    const int t = ParseScheduleTime(RichEdit10->Lines()[i - 1]);
    if (t < 0) {
      talk2e->PostOptionNotice(MalformedScheduleNotice(i));
      CheckBox2->SetChecked(false);
      return;
    }
    // Times must rise strictly; two equal ones are refused at the second.
    if (t <= LastScheduleMs) {
      talk2e->PostOptionNotice(sj(u8"前ロールＢに読み込んだ時間の順番が間違えています。\n ") + std::to_string(i) +
                               sj(u8"行目をチェックしてください。"));
      CheckBox2->SetChecked(false);
      return;
    }
    LastScheduleMs = t;
  }
}

void TFgenkou_mae::CheckBox3Click(forms::Component*) {
  Edit3->SetText("0");
  Edit2->SetText("0");
}

void TFgenkou_mae::Edit1Change(forms::Component*) {
  // Writing "1" brings the change handler back with a usable number, so this call has nothing more
  // to do.
  if (Edit1->Text().empty()) return Edit1->SetText("1");
  if (const std::optional<int> rate = text::ParseInt(Edit1->Text())) UpDown1->SetPosition(*rate);
  if (F_DLL_main) F_DLL_main->Edit15->SetText(Edit1->Text());
}

void TFgenkou_mae::Edit2Change(forms::Component*) {
  if (const std::optional<double> seconds = text::ParseDecimal(Edit2->Text())) {
    // The clamp to a million seconds keeps the product at 1e9 ms, within an int. A typed "1.5"
    // gives 1500 ms and track bar position 915.
    FeedDelayMs = static_cast<int>(std::trunc(std::clamp(*seconds, -1e6, 1e6) * 1000));
    TrackBar1->SetPosition(static_cast<int>(std::trunc(std::clamp(*seconds, -1e6, 1e6) * 10 + kDelayCentre)));
  }
  // The delay enters the calculation for relative times alone, so editing it leaves clock mode.
  CheckBox3->SetChecked(false);
}

// A field that already says the position keeps what the user typed.
void TFgenkou_mae::TrackBar1Change(forms::Component*) {
  const int tenths = TrackBar1->Position() - kDelayCentre;
  const std::optional<double> seconds = text::ParseDecimal(Edit2->Text());
  // Edit2Change moves the track bar, which leads back here. Typing "1.55" sets position 915, or 15
  // tenths; both sides agree and the text is not cut to "1.5".
  if (seconds && static_cast<int>(std::trunc(*seconds * 10)) == tenths) return;
  Edit2->SetText(TenthsText(tenths));
}

void TFgenkou_mae::Edit3Change(forms::Component*) {
  const std::optional<int> value = text::ParseInt(Edit3->Text());
  if (value && *value < kLowestStretch) return Edit3->SetText(std::to_string(kLowestStretch));
  if (value) {
    // The number is the seconds added to each hour of schedule: 36 gives 1.01, 0 gives 1 and 3600
    // doubles the times.
    FeedStretch = (static_cast<float>(*value) + kSecondsPerHour) / kSecondsPerHour;
    Label9->SetCaption(FloatText(FeedStretch));
  }
  CheckBox3->SetChecked(false);
}
