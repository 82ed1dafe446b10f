// The engine's side of timed play, shared by both slide windows: time codes,
// the clocks, the wait of the next page, the delay and stretch options, and
// the buttons that edit the current page's time.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "base/time_text.h"
#include "main_window/talk2e.h"
#include "main_window/replay_timing.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_player/slide_engine.h"

using replay_timing::DecimalText;
using replay_timing::DelayBarChanged;
using replay_timing::DelayBoxChanged;
using replay_timing::kLowestStretch;
using replay_timing::NumberInField;
using replay_timing::StretchFactor;
using replay_timing::TimerWait;

namespace {

// Timer3 ticks once a second, matching the whole seconds that Edit38 counts down.
constexpr int kCountdownMs = 1000;
constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kHourMs = 3'600'000, kMinuteMs = 60'000, kSecondMs = 1000;

// A shift of a day or more either way ends outside the day, as the shift
// itself would: held there, it fits the shift's 32 bits.
int WithinADay(double ms) { return static_cast<int>(std::clamp<double>(ms, -kDayMs, kDayMs)); }

}  // namespace

// === Time codes ===============================================================

int SlideEngine::ParseTimeCode(const std::string& text) {
  // A good code gives its milliseconds and one out of range gives -1. Bad syntax stops the play
  // with a notice, while an empty text returns the same UnreadableTimeCode silently, without
  // stopping anything.
  const TimeCodeReading reading = ReadTimeCode(text);
  switch (reading.Fault) {
    case TimeCodeFault::None:
      return reading.Ms;
    case TimeCodeFault::OutOfRange:
      return -1;
    case TimeCodeFault::Syntax:
      StopPlayWith(BadTimeCodeNotice(text));
      return UnreadableTimeCode;
    case TimeCodeFault::Empty:
      break;
  }
  return UnreadableTimeCode;
}

std::string SlideEngine::FormatTimeCode(uint16_t hours, uint16_t minutes, uint16_t seconds, uint16_t milliseconds) {
  return text::FormatClockMillis({.Hour = hours, .Minute = minutes, .Second = seconds, .Millisecond = milliseconds});
}

std::string SlideEngine::TimeCodeOfMs(int ms) {
  // The value must lie within one day and not be negative, since the hours are not wrapped and the
  // casts are unsigned. For example, 45,296,789 gives 12 hours, 34 minutes, 56 seconds and 789
  // milliseconds.
  return FormatTimeCode(static_cast<uint16_t>(ms / 3600000), static_cast<uint16_t>(ms / 60000 % 60),
                        static_cast<uint16_t>(ms / 1000 % 60), static_cast<uint16_t>(ms % 1000));
}

std::string SlideEngine::BadTimeCodeNotice(const std::string& text) {
  return sj(u8"時間指定がまちがっている。 :  ") + QuotedText(text);
}

int SlideEngine::TimeOfDayMs() const {
  return static_cast<int>(text::MillisSinceMidnight(forms::App()->Loop().LocalTime()));
}

// === Flow =====================================================================

void SlideEngine::StopTimedPlay() {
  // Both timers stop together: Timer2 brings the next page and Timer3 runs the countdown shown in
  // Edit38.
  Timer2->SetInterval(0);
  Timer3->SetInterval(0);
}

int SlideEngine::StopPlayWith(const std::string& notice) {
  // The fixed 1 lets a caller stop and report failure in one statement, as FindNextPageTime does
  // at the end of the roll.
  StopTimedPlay();
  talk2e->PostMessageLog(notice);
  return 1;
}

void SlideEngine::StartFlowClock() {
  // Both clocks are read at the same start. ScheduleNextAutoPage and PageTimeAtPresent measure
  // elapsed time from the monotonic one.
  StartClockMs = TimeOfDayMs();
  StartMonotonicMs = forms::App()->Loop().Now();
}

// Relative flow measures the time since the start on the monotonic clock, so
// that a show across midnight keeps its pace and the drawing time of each
// page does not add up; clock mode compares times of day.
int SlideEngine::ScheduleNextAutoPage() {
  const int now = TimeOfDayMs();
  // On success the next page's time is in Edit40, which is read just below. In TF_slide_mae_9s a
  // non-zero result means the timers are already stopped, so the code is simply passed on.
  if (const int error = FindNextPageTime(); error != 0) return error;
  const std::optional<int> next = TimeCodeMs(Edit40->Text());
  if (!next) {
    StopPlayWith(BadTimeCodeNotice(Edit40->Text()));
    return 2;
  }
  double wait = 0;
  if (CheckBox7->Checked()) {
    // The page's own time is tested without the delay, so a positive delay does not rescue a page
    // already past. A time equal to now is accepted. A page for 00:01 is refused at 23:59, as
    // times of day do not run over midnight here.
    if (now > *next) {
      StopPlayWith(sj(u8"現在時刻より前の時刻が指定されています。今：") + TimeCodeOfMs(now) + sj(u8" 指示：") +
                   Edit31->Text());
      return 3;
    }
    wait = static_cast<double>(*next) + DelayMs - now;
  } else {
    // The gap from the first page is stretched, then the delay is added unstretched. With the
    // first page at 10,000, the next at 25,000, stretch 2 and delay 500, the target is 30,500 ms
    // after the start.
    const double target = std::trunc((*next - FirstPageMs) * static_cast<double>(TimeStretch) + DelayMs);
    // If 12,000 ms have already passed, 18,500 remain of that target. An overdue page gives a
    // negative number, so the wait goes through TimerWait before a timer gets it.
    wait = target - static_cast<double>(forms::App()->Loop().Now() - StartMonotonicMs);
  }
  const int interval = TimerWait(wait);
  // The old wait is ended before the new one is set, so nothing of it carries over.
  Timer2->SetInterval(0);
  Timer2->SetInterval(interval);
  // Part seconds are cut off: a wait of 18,500 ms shows 18.
  Edit38->SetText(std::to_string(interval / 1000));
  Timer3->SetInterval(0);
  Timer3->SetInterval(kCountdownMs);
  return 0;
}

std::optional<int> SlideEngine::PageTimeAtPresent() {
  if (CheckBox7->Checked()) {
    talk2e->PostMessageLog(sj(u8"時刻指定の時は、この機能は使えません。"));
    return std::nullopt;
  }
  const evloop::Millis elapsed = forms::App()->Loop().Now() - StartMonotonicMs;
  const double due = std::trunc(FirstPageMs + elapsed / static_cast<double>(TimeStretch) - DelayMs);
  // Written as a negated range so that a result that is not a number is refused too. What passes
  // fits the cast to int below.
  if (!(due >= 0 && due < kDayMs)) {
    talk2e->PostMessageLog(sj(u8"時間修正の時刻が一日（00:00:00:000～23:59:59:999）を外れるので、書き込みません。"));
    return std::nullopt;
  }
  return static_cast<int>(due);
}

void SlideEngine::Timer3Timer(forms::Component*) {
  // A box without a readable number counts as 0, so the countdown ends at this tick.
  const int left = text::ParseInt(Edit38->Text()).value_or(0) - 1;
  // Reaching zero stops only the countdown. The page change belongs to Timer2 and is not touched
  // here.
  if (left < 1) {
    Edit38->SetText("0");
    Timer3->SetInterval(0);
  } else {
    Edit38->SetText(std::to_string(left));
  }
  // In clock mode this tick also refreshes the present time in Edit39. The refresh pauses once the
  // countdown has stopped, until the next page is scheduled.
  if (CheckBox7->Checked()) Edit39->SetText(TimeCodeOfMs(TimeOfDayMs()));
}

// === Delay and stretch ========================================================

void SlideEngine::Edit41Change(forms::Component*) {
  const std::optional<int> delay = DelayBoxChanged(*Edit41, *TrackBar1);
  // Without a usable number the previous DelayMs stays in force and the clock option is left
  // alone.
  if (!delay) return;
  DelayMs = *delay;
  // A new delay switches to relative flow. The delay still enters the wait if clock mode is
  // checked again.
  CheckBox7->SetChecked(false);
}

void SlideEngine::TrackBar1Change(forms::Component*) { DelayBarChanged(*Edit41, *TrackBar1); }

void SlideEngine::Edit42Change(forms::Component*) {
  const std::optional<double> typed = NumberInField(*Edit42, u8"「指定時間を伸縮させる」の秒数");
  if (!typed) return;
  // The box is raised to the lowest stretch, but StretchFactor below still receives the number as
  // typed.
  if (*typed <= kLowestStretch) Edit42->SetText(DecimalText(kLowestStretch));
  TimeStretch = StretchFactor(*typed);
  CheckBox7->SetChecked(false);
}

void SlideEngine::CheckBox7Click(forms::Component*) {
  // The stretch controls are hidden in clock mode, where the wait is computed without TimeStretch.
  const bool relative = !CheckBox7->Checked();
  for (forms::Control* stretch : std::initializer_list<forms::Control*>{Edit42, UpDown18, StretchLabel,
                                                                         StretchUnitLabel})
    stretch->SetVisible(relative);
  TimingOptionChosen();
}

// === Page time buttons ========================================================

int SlideEngine::ShiftPageTime(int ms) {
  // An unreadable page time leaves box and page unchanged. The notice is posted directly, so a
  // running play is not stopped.
  const std::optional<int> time = TimeCodeMs(Edit31->Text());
  if (!time) {
    talk2e->PostMessageLog(BadTimeCodeNotice(Edit31->Text()));
    return 1;
  }
  // The result is not wrapped round the clock: 23:30 plus one hour becomes 00:00:00:000, not
  // 00:30.
  int64_t shifted = int64_t{*time} + ms;
  // Past the end of the day, and below its start, the time starts the day again.
  if (shifted < 0 || shifted >= kDayMs) shifted = 0;
  Edit31->SetText(TimeCodeOfMs(static_cast<int>(shifted)));
  MarkAndApply();
  return 0;
}

void SlideEngine::StepPageTime(const forms::Edit& step, int64_t unitMs, int sign) {
  // A refusal comes before any change, so even the radio button keeps its state.
  if (PageTimeStepRefused()) return;
  RadioButton62->SetChecked(true);
  // The box gives whole units: "2" with the minute unit and sign -1 shifts by -120,000 ms. The
  // product is formed as a double, so a huge number cannot overflow before WithinADay limits it.
  if (const std::optional<int> units = text::ParseInt(step.Text()))
    ShiftPageTime(WithinADay(static_cast<double>(sign) * *units * unitMs));
  else
    talk2e->PostMessageLog(sj(u8"増減の変化量が数字ではありません：") + QuotedText(step.Text()));
  // Runs after an unreadable step as well, so it must not assume that the time has changed.
  PageTimeStepped();
}

// Hours, minutes and seconds share the step in Edit44; the millisecond buttons below have their
// own in Edit45.
void SlideEngine::Button46Click(forms::Component*) { StepPageTime(*Edit44, kHourMs, +1); }
void SlideEngine::Button47Click(forms::Component*) { StepPageTime(*Edit44, kHourMs, -1); }
void SlideEngine::Button40Click(forms::Component*) { StepPageTime(*Edit44, kMinuteMs, +1); }
void SlideEngine::Button41Click(forms::Component*) { StepPageTime(*Edit44, kMinuteMs, -1); }
void SlideEngine::Button42Click(forms::Component*) { StepPageTime(*Edit44, kSecondMs, +1); }
void SlideEngine::Button43Click(forms::Component*) { StepPageTime(*Edit44, kSecondMs, -1); }
void SlideEngine::Button44Click(forms::Component*) { StepPageTime(*Edit45, 1, +1); }
void SlideEngine::Button45Click(forms::Component*) { StepPageTime(*Edit45, 1, -1); }

void SlideEngine::ShiftPageTimeByDuration(int sign) {
  RadioButton62->SetChecked(true);
  // The duration is in seconds and may have decimals: "1.5" shifts by 1,500 ms. Anything finer
  // than a millisecond is cut towards zero.
  if (const std::optional<double> seconds = text::ParseDecimal(Edit46->Text()))
    ShiftPageTime(WithinADay(std::trunc(sign * *seconds * 1000)));
  else
    talk2e->PostMessageLog(sj(u8"デュレーションが数字ではありません：") + QuotedText(Edit46->Text()));
  PageTimeButtonDone();
}

void SlideEngine::Button48Click(forms::Component*) { ShiftPageTimeByDuration(+1); }
void SlideEngine::Button49Click(forms::Component*) { ShiftPageTimeByDuration(-1); }

void SlideEngine::Button50Click(forms::Component*) {
  // The text is kept in Edit47 as it stands, without a check, and Button51Click writes it back, so
  // a time can be carried to another page.
  Edit47->SetText(Edit31->Text());
  PageTimeButtonDone();
}

void SlideEngine::Button51Click(forms::Component*) {
  RadioButton62->SetChecked(true);
  Edit31->SetText(Edit47->Text());
  PageTimeButtonDone();
}
