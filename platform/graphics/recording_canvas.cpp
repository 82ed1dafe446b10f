/*
 * Turns each drawing call into a record appended to Calls, so the order of Calls is the order of
 * drawing; no pixels are touched. Make starts a record with the tools set at that moment, and
 * Placed adds the position and rectangle. MoveTo and LineTo also keep the pen position, from which
 * the next LineTo starts.
 */
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace gfx {

namespace {

RecordingCanvas::Call Placed(RecordingCanvas::Call call, int x, int y, const Rect& rect = {}) {
  call.X = x;
  call.Y = y;
  call.Rect = rect;
  return call;
}

}  // namespace

RecordingCanvas::Call RecordingCanvas::Make(std::string op) const {
  Call call;
  call.Op = std::move(op);
  call.Font = Font;
  call.Pen = Pen;
  call.Brush = Brush;
  return call;
}

void RecordingCanvas::FillRect(const Rect& r) { Calls.push_back(Placed(Make("FillRect"), r.Left, r.Top, r)); }

void RecordingCanvas::Rectangle(const Rect& r) { Calls.push_back(Placed(Make("Rectangle"), r.Left, r.Top, r)); }

void RecordingCanvas::MoveTo(int x, int y) {
  Calls.push_back(Placed(Make("MoveTo"), x, y));
  penPos_ = {x, y};
}

// The rectangle holds the segment: from the pen position to (x, y).
void RecordingCanvas::LineTo(int x, int y) {
  // Must come before penPos_ moves. The rectangle is not normalised: a line from (10, 3) to (2, 3)
  // gives Left 10, Right 2.
  Calls.push_back(Placed(Make("LineTo"), x, y, {penPos_.X, penPos_.Y, x, y}));
  penPos_ = {x, y};
}

void RecordingCanvas::TextOut(int x, int y, std::string_view cp932) {
  Call call = Placed(Make("TextOut"), x, y);
  call.Text = cp932;
  Calls.push_back(std::move(call));
}

// Every byte is CharWidth wide, so a double-byte character is two of them.
int RecordingCanvas::TextWidth(std::string_view cp932) { return static_cast<int>(cp932.size()) * CharWidth; }

int RecordingCanvas::TextHeight(std::string_view) { return Font.Height(); }

void RecordingCanvas::Draw(int x, int y, const Bitmap& src) {
  // Right and Bottom are exclusive: a 16x8 bitmap at (5, 5) gives {5, 5, 21, 13}.
  Calls.push_back(Placed(Make("Draw"), x, y, {x, y, x + src.Width(), y + src.Height()}));
}

void RecordingCanvas::StretchDraw(const Rect& dest, const Bitmap&) {
  Calls.push_back(Placed(Make("StretchDraw"), dest.Left, dest.Top, dest));
}

// Neither the source bitmap nor its rectangle is recorded.
void RecordingCanvas::CopyRect(const Rect& dest, const Bitmap&, const Rect&) {
  Calls.push_back(Placed(Make("CopyRect"), dest.Left, dest.Top, dest));
}

}  // namespace gfx
