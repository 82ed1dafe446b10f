#pragma once
// The mouse pointer's place on the screen, in screen pixels. The windows
// move it where a drag has to stay on a shape, or keep it inside an area; a
// desktop that can move the real pointer follows through OnMove and keeps
// it inside Clip. Headless runs only keep the place and the area.
#include <functional>
#include <optional>

#include "platform/graphics/types.h"

namespace forms {

class MouseCursor {
public:
  // The place last set.
  gfx::Point Pos() const { return pos_; }
  void SetPos(gfx::Point pos);

  // The area the pointer is held inside; nothing while it is free.
  const std::optional<gfx::Rect>& Clip() const { return clip_; }
  void SetClip(std::optional<gfx::Rect> area) { clip_ = area; }

  std::function<void(gfx::Point pos)> OnMove;

private:
  gfx::Point pos_;
  std::optional<gfx::Rect> clip_;
};

MouseCursor& Mouse();

}  // namespace forms
