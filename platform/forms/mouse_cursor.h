#pragma once
// The mouse pointer's place on the screen, in screen pixels. The windows
// move it where a drag has to stay on a shape; a desktop that can move the
// real pointer follows through OnMove. Headless runs only keep the place.
#include <functional>

#include "platform/graphics/types.h"

namespace forms {

class MouseCursor {
public:
  // The place last set.
  gfx::Point Pos() const { return pos_; }
  void SetPos(gfx::Point pos);

  std::function<void(gfx::Point pos)> OnMove;

private:
  gfx::Point pos_;
};

MouseCursor& Mouse();

}  // namespace forms
