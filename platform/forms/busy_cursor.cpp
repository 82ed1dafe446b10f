/*
 * Both the shape and the holder count are function-local statics built on first use; only the
 * count's step from 0 to 1 and back to 0 sets the shape.
 */
#include "platform/forms/busy_cursor.h"

#include "platform/forms/control.h"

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

namespace {

int& BusyHolders() {
  static int holders = 0;
  return holders;
}

}  // namespace

BusyCursor::BusyCursor() {
  if (BusyHolders()++ == 0) Override().SetShape(cursor::HourGlass);
}

BusyCursor::~BusyCursor() {
  if (--BusyHolders() == 0) Override().SetShape(cursor::Default);
}

}  // namespace forms
