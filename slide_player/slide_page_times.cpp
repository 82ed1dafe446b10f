// The page time of the current page: step buttons, a shift by a duration, a
// one-slot memory, and the time correction of the next page during play.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "base/notice_text.h"
#include "base/time_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_player/slide_mae_9s.h"

namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kHourMs = 3'600'000, kMinuteMs = 60'000, kSecondMs = 1000;

// A shift of a day or more either way ends outside the day, as the shift
// itself would: held there, it fits the shift's 32 bits.
int WithinADay(double ms) { return static_cast<int>(std::clamp<double>(ms, -kDayMs, kDayMs)); }

}  // namespace

int TF_slide_mae_9s::ShiftPageTime(int ms) {
  const std::optional<int> time = TimeCodeMs(Edit31->Text());
  if (!time) {
    talk2e->PostMessageLog(BadTimeCodeNotice(Edit31->Text()));
    return 1;
  }
  int64_t shifted = int64_t{*time} + ms;
  // Past the end of the day, and below its start, the time starts the day again.
  if (shifted < 0 || shifted >= kDayMs) shifted = 0;
  Edit31->SetText(TimeCodeOfMs(static_cast<int>(shifted)));
  MarkAndApply();
  return 0;
}

void TF_slide_mae_9s::StepPageTime(const forms::Edit& step, int64_t unitMs, int sign) {
  RadioButton62->SetChecked(true);
  if (const std::optional<int> units = text::ParseInt(step.Text()))
    ShiftPageTime(WithinADay(static_cast<double>(sign) * *units * unitMs));
  else
    talk2e->PostMessageLog(sj(u8"増減の変化量が数字ではありません：") + QuotedText(step.Text()));
}

void TF_slide_mae_9s::Button46Click(forms::Component*) { StepPageTime(*Edit44, kHourMs, +1); }
void TF_slide_mae_9s::Button47Click(forms::Component*) { StepPageTime(*Edit44, kHourMs, -1); }
void TF_slide_mae_9s::Button40Click(forms::Component*) { StepPageTime(*Edit44, kMinuteMs, +1); }
void TF_slide_mae_9s::Button41Click(forms::Component*) { StepPageTime(*Edit44, kMinuteMs, -1); }
void TF_slide_mae_9s::Button42Click(forms::Component*) { StepPageTime(*Edit44, kSecondMs, +1); }
void TF_slide_mae_9s::Button43Click(forms::Component*) { StepPageTime(*Edit44, kSecondMs, -1); }
void TF_slide_mae_9s::Button44Click(forms::Component*) { StepPageTime(*Edit45, 1, +1); }
void TF_slide_mae_9s::Button45Click(forms::Component*) { StepPageTime(*Edit45, 1, -1); }

void TF_slide_mae_9s::ShiftPageTimeByDuration(int sign) {
  RadioButton62->SetChecked(true);
  if (const std::optional<double> seconds = text::ParseDecimal(Edit46->Text()))
    ShiftPageTime(WithinADay(std::trunc(sign * *seconds * 1000)));
  else
    talk2e->PostMessageLog(sj(u8"デュレーションが数字ではありません：") + QuotedText(Edit46->Text()));
}

void TF_slide_mae_9s::Button48Click(forms::Component*) { ShiftPageTimeByDuration(+1); }
void TF_slide_mae_9s::Button49Click(forms::Component*) { ShiftPageTimeByDuration(-1); }

void TF_slide_mae_9s::Button50Click(forms::Component*) { Edit47->SetText(Edit31->Text()); }

void TF_slide_mae_9s::Button51Click(forms::Component*) {
  RadioButton62->SetChecked(true);
  Edit31->SetText(Edit47->Text());
}

int TF_slide_mae_9s::SetNextPageTime(const std::string& code) {
  text::Strings& roll = RichEdit2->Lines();
  if (PageEndLine >= roll.Count() - 1) return StopPlayWith(sj(u8"前ロールが終わった"));
  const SlideFields fields = SplitSlideFields(roll[PageEndLine]);
  ReportExtraCommas(fields, sj(u8"このページ指示にはカンマが多すぎる!"));
  // The header keeps fields 0 to 12, takes the code as its time and ends there.
  roll.Put(PageEndLine, JoinSlideFields(std::span(fields.Field).first(13)) + "," + code);
  return 0;
}

void TF_slide_mae_9s::Button39Click(forms::Component*) {
  if (CheckBox7->Checked()) {
    talk2e->PostMessageLog(sj(u8"時刻指定の時は、この機能は使えません。"));
    return;
  }
  // The time code that relative play would show now: the schedule inverted,
  // on the same monotonic clock.
  const evloop::Millis elapsed = forms::App()->Loop().Now() - StartMonotonicMs;
  const double due = std::trunc(FirstPageMs + elapsed / static_cast<double>(TimeStretch) - DelayMs);
  if (!(due >= 0 && due < kDayMs)) {
    talk2e->PostMessageLog(sj(u8"時間修正の時刻が一日（00:00:00:000～23:59:59:999）を外れるので、書き込みません。"));
    return;
  }
  if (SetNextPageTime(TimeCodeOfMs(static_cast<int>(due))) == 1) return;
  ShowTimedPage();
  Edit39->SetText(Edit31->Text());
  ScheduleNextAutoPage();
  RichEdit3->SetFocus();
}
