// Timed play: pages shown one after another at the times their headers give,
// either at those times of day (clock mode) or at their distances from the
// first page shown, stretched and delayed (relative mode).
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "base/time_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_player/slide_mae_9s.h"

namespace {

// A page already due follows this long after the one before.
constexpr double kShortestWaitMs = 30;
constexpr int kCountdownMs = 1000;
constexpr size_t kPageTimeField = 13;
constexpr int kDelayCentre = 900;
// A delay typed beyond this many seconds either way counts as this.
constexpr double kLongestDelaySeconds = 1e6;
constexpr double kLowestStretch = -3240;
constexpr double kHighestStretch = 1e6;
constexpr double kSecondsPerHour = 3600;
const char* const kNoTime = "00:00:00:000";

// The wait as the page timer takes it: what is not positive is the shortest wait.
int TimerWait(double ms) {
  if (!(ms > 0)) return static_cast<int>(kShortestWaitMs);
  return static_cast<int>(std::min(ms, static_cast<double>(INT_MAX)));
}

// The shortest decimal text that reads back as the value ("2.5", "-60").
std::string DecimalText(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// === Time codes ===============================================================

int TF_slide_mae_9s::ParseTimeCode(const std::string& text) {
  const TimeCodeReading reading = ReadTimeCode(text);
  switch (reading.Fault) {
    case TimeCodeFault::None:
      return reading.Ms;
    case TimeCodeFault::OutOfRange:
      return -1;
    case TimeCodeFault::Syntax:
      StopPlayWith(BadTimeCodeNotice(text));
      return 1;
    case TimeCodeFault::Empty:
      break;
  }
  return 1;
}

std::string TF_slide_mae_9s::FormatTimeCode(uint16_t hours, uint16_t minutes, uint16_t seconds,
                                            uint16_t milliseconds) {
  return text::FormatClockMillis({.Hour = hours, .Minute = minutes, .Second = seconds, .Millisecond = milliseconds});
}

std::string TF_slide_mae_9s::TimeCodeOfMs(int ms) {
  return FormatTimeCode(static_cast<uint16_t>(ms / 3600000), static_cast<uint16_t>(ms / 60000 % 60),
                        static_cast<uint16_t>(ms / 1000 % 60), static_cast<uint16_t>(ms % 1000));
}

std::string TF_slide_mae_9s::BadTimeCodeNotice(const std::string& text) {
  return sj(u8"時間指定がまちがっている。 :  ") + QuotedText(text);
}

int TF_slide_mae_9s::TimeOfDayMs() const {
  return static_cast<int>(text::MillisSinceMidnight(forms::App()->Loop().LocalTime()));
}

// === Play =====================================================================

void TF_slide_mae_9s::StopTimedPlay() {
  Timer2->SetInterval(0);
  Timer3->SetInterval(0);
}

int TF_slide_mae_9s::StopPlayWith(const std::string& notice) {
  StopTimedPlay();
  talk2e->PostMessageLog(notice);
  return 1;
}

void TF_slide_mae_9s::ShowTimedPage() {
  PageControl1->SetActivePage(TabSheet2);
  ShowSelectedPage();
}

// "今" takes the time of the page loaded before this start; the first page's
// time is read once it shows.
void TF_slide_mae_9s::Button32Click(forms::Component*) {
  Edit39->SetText(Edit31->Text());
  StartClockMs = TimeOfDayMs();
  StartMonotonicMs = forms::App()->Loop().Now();
  ShowTimedPage();
  if (const std::optional<int> first = TimeCodeMs(Edit31->Text())) {
    FirstPageMs = *first;
    ScheduleNextAutoPage();
  } else {
    StopPlayWith(BadTimeCodeNotice(Edit31->Text()));
  }
  RichEdit3->SetFocus();
}

void TF_slide_mae_9s::Button33Click(forms::Component*) {
  StopTimedPlay();
  RichEdit3->SetFocus();
}

void TF_slide_mae_9s::Timer2Timer(forms::Component*) {
  ShowTimedPage();
  ScheduleNextAutoPage();
  Edit39->SetText(Edit31->Text());
}

// Relative play measures the time since the start on the monotonic clock, so
// that a show across midnight keeps its pace; clock mode compares times of day.
int TF_slide_mae_9s::ScheduleNextAutoPage() {
  const int now = TimeOfDayMs();
  if (FindNextPageTime() != 0) return 1;
  const std::optional<int> next = TimeCodeMs(Edit40->Text());
  if (!next) return StopPlayWith(BadTimeCodeNotice(Edit40->Text()));
  double wait = 0;
  if (CheckBox7->Checked()) {
    if (now > *next)
      return StopPlayWith(sj(u8"現在時刻より前の時刻が指定されています。今：") + TimeCodeOfMs(now) + sj(u8" 指示：") +
                          Edit31->Text());
    wait = static_cast<double>(*next) + DelayMs - now;
  } else {
    const double target = std::trunc((*next - FirstPageMs) * static_cast<double>(TimeStretch) + DelayMs);
    wait = target - static_cast<double>(forms::App()->Loop().Now() - StartMonotonicMs);
  }
  const int interval = TimerWait(wait);
  Timer2->SetInterval(0);
  Timer2->SetInterval(interval);
  Edit38->SetText(std::to_string(interval / 1000));
  Timer3->SetInterval(0);
  Timer3->SetInterval(kCountdownMs);
  return 0;
}

// The next page is the one whose header is the line after the page shown.
int TF_slide_mae_9s::FindNextPageTime() {
  const text::Strings& roll = RichEdit2->Lines();
  if (PageEndLine < 0 || PageEndLine >= roll.Count() - 1) return StopPlayWith(sj(u8"前ロールが終わった"));
  const SlideFields fields = SplitSlideFields(roll[PageEndLine]);
  ReportExtraCommas(fields, sj(u8"このページ指示にはカンマが多すぎる!"));
  const std::string& time = fields[kPageTimeField];
  if (time.empty()) {
    StopTimedPlay();
    Edit38->SetText("0");
    for (forms::Edit* field : {Edit31, Edit39, Edit40}) field->SetText(kNoTime);
    talk2e->PostMessageLog(sj(u8"★次のページに時間指定がない。"));
    return 1;
  }
  Edit40->SetText(time);
  return 0;
}

void TF_slide_mae_9s::Timer3Timer(forms::Component*) {
  const int left = text::ParseInt(Edit38->Text()).value_or(0) - 1;
  if (left < 1) {
    Edit38->SetText("0");
    Timer3->SetInterval(0);
  } else {
    Edit38->SetText(std::to_string(left));
  }
  if (CheckBox7->Checked()) Edit39->SetText(TimeCodeOfMs(TimeOfDayMs()));
}

// === Delay and stretch ========================================================

// An emptied box, or a lone minus sign, is a number being typed.
std::optional<double> TF_slide_mae_9s::NumberInField(const forms::Edit& field, const char8_t* what) {
  const std::optional<double> number = text::ParseDecimal(field.Text());
  if (!number && field.Text() != "" && field.Text() != "-")
    talk2e->PostMessageLog(sj(what) + sj(u8"が数字ではありません：") + QuotedText(field.Text()));
  return number;
}

void TF_slide_mae_9s::Edit41Change(forms::Component*) {
  const std::optional<double> typed = NumberInField(*Edit41, u8"「表示を全体に遅らせる」の秒数");
  if (!typed) return;
  const double seconds = std::clamp(*typed, -kLongestDelaySeconds, kLongestDelaySeconds);
  DelayMs = static_cast<int>(std::trunc(seconds * 1000));
  TrackBar1->SetPosition(static_cast<int>(std::trunc(seconds * 10 + kDelayCentre)));
  CheckBox7->SetChecked(false);
}

// A delay the bar shows already keeps the text typed for it ("2.55", "100").
void TF_slide_mae_9s::TrackBar1Change(forms::Component*) {
  const std::optional<double> typed = text::ParseDecimal(Edit41->Text());
  if (typed) {
    const double seconds = std::clamp(*typed, -kLongestDelaySeconds, kLongestDelaySeconds);
    const int shown = std::clamp(static_cast<int>(std::trunc(seconds * 10 + kDelayCentre)), TrackBar1->Min(),
                                 TrackBar1->Max());
    if (shown == TrackBar1->Position()) return;
  }
  Edit41->SetText(DecimalText((TrackBar1->Position() - kDelayCentre) / 10.0));
}

void TF_slide_mae_9s::Edit42Change(forms::Component*) {
  const std::optional<double> typed = NumberInField(*Edit42, u8"「指定時間を伸縮させる」の秒数");
  if (!typed) return;
  const double perHour = std::clamp(*typed, kLowestStretch, kHighestStretch);
  if (*typed <= kLowestStretch) Edit42->SetText(DecimalText(kLowestStretch));
  TimeStretch = static_cast<float>((perHour + kSecondsPerHour) / kSecondsPerHour);
  CheckBox7->SetChecked(false);
}

void TF_slide_mae_9s::CheckBox7Click(forms::Component*) {
  const bool relative = !CheckBox7->Checked();
  for (forms::Control* stretch : std::initializer_list<forms::Control*>{Edit42, UpDown18, StretchLabel,
                                                                         StretchUnitLabel})
    stretch->SetVisible(relative);
  if (Visible()) RichEdit3->SetFocus();
}
