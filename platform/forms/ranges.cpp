#include <algorithm>

#include "platform/forms/extended_controls.h"

namespace forms {

RangeControl::RangeControl(Component* owner, std::string name, int max)
    : Control(owner, std::move(name)), max_(max) {}

// Max wins over Min when they cross, as a position can never pass Max.
bool RangeControl::MovePosition(int v) {
  return SetProperty(position_, std::min(std::max(v, min_), max_), Property::Position);
}

void TrackBar::SetPosition(int v) {
  if (MovePosition(v) && OnChange) OnChange(this);
}

void TrackBar::SetSelection(int start, int end) {
  if (start == selStart_ && end == selEnd_) return;
  selStart_ = start;
  selEnd_ = end;
  Changed(Property::Selection);
}

}  // namespace forms
