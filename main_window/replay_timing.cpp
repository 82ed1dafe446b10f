/*
 * Turns the typed delay and stretch into bounded numbers and keeps the delay box and its bar in
 * step. The box and bar handlers run typed seconds through the same clamp and the same position
 * formula, which is how DelayBarChanged can tell that the bar already stands where the box's
 * number puts it.
 */
#include "main_window/replay_timing.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace replay_timing {

namespace {

constexpr int kShortestWaitMs = 30;
// A delay or stretch typed beyond this many seconds counts as this.
constexpr double kLongestTypedSeconds = 1e6;
constexpr double kSecondsPerHour = 3600;

double ClampedDelaySeconds(double typed) { return std::clamp(typed, -kLongestTypedSeconds, kLongestTypedSeconds); }

// Cuts to whole tenths: 2.55 s gives 925.5 and so position 925. The callers clamp the seconds
// first, which keeps the cast within int (10000900 at most).
int DelayBarPosition(double seconds) { return static_cast<int>(std::trunc(seconds * 10 + kDelayBarCentre)); }

}  // namespace

int TimerWait(double ms) {
  // The negated test also sends NaN to the shortest wait.
  if (!(ms > 0)) return kShortestWaitMs;
  return static_cast<int>(std::min(ms, static_cast<double>(INT_MAX)));
}

std::string DecimalText(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<double> NumberInField(const forms::Edit& field, const char8_t* what) {
  const std::optional<double> number = text::ParseDecimal(field.Text());
  if (!number && field.Text() != "" && field.Text() != "-")
    talk2e->PostMessageLog(sj(what) + sj(u8"が数字ではありません：") + QuotedText(field.Text()));
  return number;
}

std::optional<int> DelayBoxChanged(const forms::Edit& box, forms::TrackBar& bar) {
  const std::optional<double> typed = NumberInField(box, u8"「表示を全体に遅らせる」の秒数");
  if (!typed) return std::nullopt;
  const double seconds = ClampedDelaySeconds(*typed);
  bar.SetPosition(DelayBarPosition(seconds));
  return static_cast<int>(std::trunc(seconds * 1000));
}

void DelayBarChanged(forms::Edit& box, const forms::TrackBar& bar) {
  if (const std::optional<double> typed = text::ParseDecimal(box.Text())) {
    // A number past the bar's end compares as that end, so the box is not overwritten with the
    // bar's smaller value.
    const int shown = std::clamp(DelayBarPosition(ClampedDelaySeconds(*typed)), bar.Min(), bar.Max());
    if (shown == bar.Position()) return;
  }
  box.SetText(DecimalText((bar.Position() - kDelayBarCentre) / 10.0));
}

double StretchPerHour(double typed) { return std::clamp(typed, kLowestStretch, kLongestTypedSeconds); }

float StretchFactor(double typedPerHour) {
  // -3240 gives 360 / 3600 = 0.1 and 0 gives 1, so the factor stays positive.
  return static_cast<float>((StretchPerHour(typedPerHour) + kSecondsPerHour) / kSecondsPerHour);
}

}  // namespace replay_timing
