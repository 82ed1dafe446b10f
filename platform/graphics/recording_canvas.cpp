#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace gfx {

namespace {

RecordingCanvas::Call Placed(RecordingCanvas::Call call, int x, int y, const Rect& rect = {}) {
  call.x = x;
  call.y = y;
  call.rect = rect;
  return call;
}

}  // namespace

RecordingCanvas::Call RecordingCanvas::Make(std::string op) const {
  Call call;
  call.op = std::move(op);
  call.font = font;
  call.pen = pen;
  call.brush = brush;
  return call;
}

void RecordingCanvas::FillRect(const Rect& r) { calls.push_back(Placed(Make("FillRect"), r.left, r.top, r)); }

void RecordingCanvas::Rectangle(const Rect& r) { calls.push_back(Placed(Make("Rectangle"), r.left, r.top, r)); }

void RecordingCanvas::MoveTo(int x, int y) {
  calls.push_back(Placed(Make("MoveTo"), x, y));
  penPos_ = {x, y};
}

// The rectangle holds the segment: from the pen position to (x, y).
void RecordingCanvas::LineTo(int x, int y) {
  calls.push_back(Placed(Make("LineTo"), x, y, {penPos_.x, penPos_.y, x, y}));
  penPos_ = {x, y};
}

void RecordingCanvas::TextOut(int x, int y, std::string_view cp932) {
  Call call = Placed(Make("TextOut"), x, y);
  call.text = cp932;
  calls.push_back(std::move(call));
}

// Every byte is charWidth wide, so a double-byte character is two of them.
int RecordingCanvas::TextWidth(std::string_view cp932) { return static_cast<int>(cp932.size()) * charWidth; }

int RecordingCanvas::TextHeight(std::string_view) { return font.Height(); }

void RecordingCanvas::Draw(int x, int y, const Bitmap& src) {
  calls.push_back(Placed(Make("Draw"), x, y, {x, y, x + src.Width(), y + src.Height()}));
}

void RecordingCanvas::StretchDraw(const Rect& dest, const Bitmap&) {
  calls.push_back(Placed(Make("StretchDraw"), dest.left, dest.top, dest));
}

void RecordingCanvas::CopyRect(const Rect& dest, const Bitmap&, const Rect&) {
  calls.push_back(Placed(Make("CopyRect"), dest.left, dest.top, dest));
}

}  // namespace gfx
