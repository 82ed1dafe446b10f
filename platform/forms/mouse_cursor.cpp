/*
 * Stores the pointer's new place first, then reports it through OnMove.
 */
#include "platform/forms/mouse_cursor.h"

namespace forms {

void MouseCursor::SetPos(gfx::Point pos) {
  pos_ = pos;
  if (OnMove) OnMove(pos);
}

MouseCursor& Mouse() {
  static MouseCursor cursor;
  return cursor;
}

}  // namespace forms
