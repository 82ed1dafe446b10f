// The PC speed correction: measuring the real tick and storing the correction.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <string>

#include "base/notice_text.h"
#include "partner/partner.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "platform/text/numbers.h"

namespace {

constexpr int kMeasureTicks = 600;
constexpr int kNominalTickMs = 100;
// A field near the top of its range would leave a tick of 0 ms or less: a
// timer that never fires, or one that starves the loop.
constexpr int kShortestMeasureTickMs = 10;

int MeasureTickMs(int correction) { return std::max(kShortestMeasureTickMs, kNominalTickMs - correction); }

int ClockMsSinceMidnight() {
  return static_cast<int>(text::MillisSinceMidnight(forms::App()->Loop().LocalTime()));
}

}  // namespace

void TFpartner::CheckBox13Click(forms::Component*) {
  if (CheckBox13->Checked())
    StartSpeedMeasurement();
  else
    StoreSpeedCorrection();
}

void TFpartner::StartSpeedMeasurement() {
  if (CheckBox6->Checked() || CheckBox11->Checked()) {
    forms::ShowMessage(sj(u8"再生中は、計測できません。"));
    CheckBox13->SetChecked(false);
    return;
  }
  MeasureTicksLeft = kMeasureTicks;
  ShowMeasuringControls(true);
  MeasureIntervals.fill(0);
  Label16->SetCaption(sj(u8"計測中"));
  MeasureLastTime = ClockMsSinceMidnight();
  // A field refused here still lets the measurement run, at the nominal
  // tick, so that the user can mend the field it shows.
  Timer7->SetInterval(MeasureTickMs(CorrectionFieldValue().value_or(0)));
}

void TFpartner::StoreSpeedCorrection() {
  Timer7->SetInterval(0);
  if (const std::optional<int> correction = CorrectionFieldValue()) {
    SpeedCorrection = -*correction;
    forms::ShowMessage(sj(u8"補正係数に「") + Edit5->Text() + sj(u8"」を代入しました。"));
  }
  ShowMeasuringControls(false);
  MeasureTicksLeft = 0;
}

void TFpartner::Timer7Timer(forms::Component*) {
  if (MeasureTicksLeft <= 0) {
    Timer7->SetInterval(0);
    forms::ShowMessage(sj(u8"速度補正の時間切れ(60秒)"));
    CheckBox13->SetChecked(false);
  }
  --MeasureTicksLeft;
  RecordMeasuredTick();
}

void TFpartner::RecordMeasuredTick() {
  const int now = ClockMsSinceMidnight();
  int interval = now - MeasureLastTime;
  if (interval < 0) interval += kDayMs;  // the tick crossed midnight
  MeasureLastTime = now;
  std::shift_right(MeasureIntervals.begin(), MeasureIntervals.end(), 1);
  MeasureIntervals.front() = interval;
  const int64_t sum = std::accumulate(MeasureIntervals.begin(), MeasureIntervals.end(), int64_t{0});
  const int64_t mean = sum / static_cast<int64_t>(MeasureIntervals.size());
  Label16->SetCaption(std::to_string(2 * kNominalTickMs - mean) + "%");
}

// Only a running measurement has a tick to retune; an emptied field is being
// typed into.
void TFpartner::Edit5Change(forms::Component*) {
  if (!CheckBox13->Checked() || Edit5->Text().empty()) return;
  if (const std::optional<int> correction = CorrectionFieldValue()) Timer7->SetInterval(MeasureTickMs(*correction));
}

void TFpartner::UpDown2Click(forms::Component*) { Edit5->SetText(std::to_string(UpDown2->Position())); }

void TFpartner::UpDown2MouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  Edit5->SetText(std::to_string(UpDown2->Position()));
}

std::optional<int> TFpartner::CorrectionFieldValue() {
  const std::string& typed = Edit5->Text();
  const std::optional<int> correction = text::StrToInt(typed);
  if (!correction) {
    forms::App()->ShowException(NotAnIntegerNotice(typed));
    return std::nullopt;
  }
  if (*correction < UpDown2->Min() || *correction > UpDown2->Max()) {
    forms::ShowMessage(sj(u8"補正係数は") + std::to_string(UpDown2->Min()) + sj(u8"～") +
                       std::to_string(UpDown2->Max()) + sj(u8"の数で指定してください。：") +
                       std::to_string(*correction));
    return std::nullopt;
  }
  return correction;
}

void TFpartner::ShowMeasuringControls(bool show) {
  for (forms::Control* measuring : std::initializer_list<forms::Control*>{Edit5, UpDown2, Label17})
    measuring->SetVisible(show);
}
