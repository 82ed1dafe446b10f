#include "platform/forms/busy_cursor.h"

namespace forms {

void OverrideCursor::SetShape(int cursor) {
  if (cursor == shape_) return;
  shape_ = cursor;
  if (OnChange) OnChange(cursor);
}

OverrideCursor& Override() {
  static OverrideCursor cursor;
  return cursor;
}

BusyCursor::BusyCursor() : before_(Override().Shape()) { Override().SetShape(cursor::HourGlass); }

BusyCursor::~BusyCursor() { Override().SetShape(before_); }

}  // namespace forms
