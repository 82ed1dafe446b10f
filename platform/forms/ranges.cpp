#include <algorithm>

#include "platform/forms/detail.h"
#include "platform/forms/forms.h"

namespace forms {
namespace {

// Max wins over Min when they cross, as a position can never pass Max.
int ClampTo(int v, int min, int max) { return std::min(std::max(v, min), max); }

}  // namespace

void UpDown::SetPosition(int v) {
  if (detail::Replace(position_, ClampTo(v, Min, Max))) Changed();
}

void TrackBar::SetPosition(int v) {
  if (!detail::Replace(position_, ClampTo(v, Min, Max))) return;
  Changed();
  if (OnChange) OnChange(this);
}

}  // namespace forms
