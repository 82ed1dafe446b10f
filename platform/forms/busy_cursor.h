#pragma once
// The shape shown over every window whatever the controls ask: the hourglass
// while a long step runs. A desktop shows it through OnChange; headless runs
// only keep it.
#include <functional>

namespace forms {

namespace cursor {
constexpr int HourGlass = -11;
}  // namespace cursor

class OverrideCursor {
public:
  // cursor::Default (0) while no step overrides the controls' shapes.
  int Shape() const { return shape_; }
  void SetShape(int cursor);
  std::function<void(int cursor)> OnChange;

private:
  int shape_ = 0;
};

OverrideCursor& Override();

// The hourglass while any of them lives. Steps that run off the loop end
// in any order, so the holders are counted: the shape goes back to the
// default when the last one ends, whichever began first.
class BusyCursor {
public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace forms
