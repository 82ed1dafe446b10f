#include <algorithm>

#include "platform/forms/extended_controls.h"

namespace forms {

Control* Splitter::SizedControl() const {
  if (!Parent() || Align() == forms::Align::None || Align() == forms::Align::Client) return nullptr;
  const std::vector<Control*>& siblings = Parent()->Controls();
  auto self = std::find(siblings.begin(), siblings.end(), this);
  for (auto it = std::make_reverse_iterator(self); it != siblings.rend(); ++it)
    if ((*it)->Align() == Align() && !dynamic_cast<const Splitter*>(*it)) return *it;
  return nullptr;
}

// A control above or left of the splitter grows as it moves down or right;
// one below or right of it shrinks.
bool Splitter::MoveBy(int delta) {
  Control* sized = SizedControl();
  if (!sized || delta == 0) return false;
  const bool vertical = Align() == forms::Align::Top || Align() == forms::Align::Bottom;
  const bool grows = Align() == forms::Align::Top || Align() == forms::Align::Left;
  const int before = vertical ? sized->Height() : sized->Width();
  const int after = std::max(0, grows ? before + delta : before - delta);
  if (after == before) return false;
  vertical ? sized->SetHeight(after) : sized->SetWidth(after);
  return true;
}

}  // namespace forms
