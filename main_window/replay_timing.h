#pragma once
// What the timed replays of the slide pre-roll and the karaoke pre-roll
// share: the wait of their line timer, and their delay and stretch boxes
// ("表示を全体に遅らせる" with its bar, "指定時間を伸縮させる").
#include <optional>
#include <string>

#include "platform/forms/forms.h"

namespace replay_timing {

// The delay bar's position for no delay; one step is a tenth of a second.
inline constexpr int kDelayBarCentre = 900;
// The lowest stretch in seconds per hour: times run at a tenth.
inline constexpr double kLowestStretch = -3240;

// The wait as a line timer takes it: what is not positive is the shortest wait (30 ms).
int TimerWait(double ms);
// The shortest decimal text that reads back as the value ("2.5", "-60").
std::string DecimalText(double value);
// A number typed into a box; nothing while it is none, with a notice unless
// it is empty or a lone minus sign, still being typed.
std::optional<double> NumberInField(const forms::Edit& field, const char8_t* what);

// The delay box changed: the delay in milliseconds, with the delay bar
// moved to it; nothing while the box holds no number.
std::optional<int> DelayBoxChanged(const forms::Edit& box, forms::TrackBar& bar);
// The delay bar moved: the box shows the bar's seconds, unless it holds a
// number the bar already stands at ("2.55", "100" are kept as typed).
void DelayBarChanged(forms::Edit& box, const forms::TrackBar& bar);
// The stretch typed in seconds per hour, taken at least kLowestStretch.
double StretchPerHour(double typed);
// The factor the recorded times are stretched by.
float StretchFactor(double typedPerHour);

}  // namespace replay_timing
