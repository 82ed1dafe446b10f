#include "platform/graphics/bitmap_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/graphics/pixel_format.h"

namespace gfx {

namespace {

constexpr int kMaxPenWidth = 4096;

bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

Rect ClippedTo(const Bitmap& bitmap, const Rect& r) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, bitmap.Width()),
          std::min(r.bottom, bitmap.Height())};
}

int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Keeps every coordinate within margin of the bitmap, so that adding a pen
// width cannot overflow; what lies further out is invisible anyway.
Rect Bounded(const Bitmap& bitmap, const Rect& r, int margin) {
  auto bound = [margin](int v, int size) { return std::clamp(v, -margin, size + margin); };
  return {bound(r.left, bitmap.Width()), bound(r.top, bitmap.Height()), bound(r.right, bitmap.Width()),
          bound(r.bottom, bitmap.Height())};
}

// floor(n / d) for d > 0, wide enough for the product of two coordinates.
int64_t FloorDiv(__int128 n, __int128 d) {
  __int128 q = n / d;
  if (n % d != 0 && n < 0) --q;
  return static_cast<int64_t>(q);
}

template <class Op>
void ForEachPixel(Bitmap& bitmap, const Rect& r, Op op) {
  const Rect clipped = ClippedTo(bitmap, r);
  if (IsEmpty(clipped)) return;
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    uint32_t* row = bitmap.Pixels().data() + size_t(y) * bitmap.Width();
    for (int x = clipped.left; x < clipped.right; ++x) op(row[x]);
  }
}

uint32_t Combine(PenMode mode, uint32_t dst, uint32_t pen) {
  switch (mode) {
    case PenMode::NotXor: return ~(dst ^ pen) & 0xFFFFFF;
    case PenMode::Merge: return dst | pen;
    case PenMode::Copy: break;
  }
  return pen;
}

// The four sides of an outline of width w, without overlaps, so that an
// exclusive-or pen touches each pixel once.
std::array<Rect, 4> OutlineBands(const Rect& r, int w) {
  const int innerTop = std::min(r.top + w, r.bottom);
  const int innerBottom = std::max(r.bottom - w, innerTop);
  const int innerLeft = std::min(r.left + w, r.right);
  const int innerRight = std::max(r.right - w, innerLeft);
  return {{{r.left, r.top, r.right, innerTop},
           {r.left, innerBottom, r.right, r.bottom},
           {r.left, innerTop, innerLeft, innerBottom},
           {innerRight, innerTop, r.right, innerBottom}}};
}

// Steps t in [0, steps) whose position start + sign * t lies in [0, size).
std::pair<int64_t, int64_t> VisibleSteps(int64_t start, int sign, int64_t steps, int size) {
  const int64_t first = sign > 0 ? -start : start - size + 1;
  const int64_t last = sign > 0 ? size - start : start + 1;
  return {std::max<int64_t>(first, 0), std::min(last, steps)};
}

uint32_t Blend(uint32_t dst, uint32_t ink, unsigned alpha) {
  auto channel = [&](int shift) {
    const unsigned d = (dst >> shift) & 0xFF, s = (ink >> shift) & 0xFF;
    return ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

// A point given in the text's frame (u along the text, v down from the cell
// top), turned around the start point.
Point OnScreen(Point start, fonts::Direction d, int u, int v) {
  return {start.x + static_cast<int>(std::lround(u * d.cos + v * d.sin)),
          start.y + static_cast<int>(std::lround(-u * d.sin + v * d.cos))};
}

// Index of the source pixel under destination pixel i, sampled at its centre;
// -1 when that falls outside the source bitmap.
int SourceIndex(int64_t i, int64_t destSize, int srcStart, int64_t srcSize, int srcLimit) {
  const int64_t s = srcStart + FloorDiv(__int128(2 * i + 1) * srcSize, 2 * destSize);
  return s >= 0 && s < srcLimit ? static_cast<int>(s) : -1;
}

int64_t Extent(int from, int to) { return int64_t(to) - from; }

}  // namespace

int BitmapCanvas::PenWidth() const { return std::clamp(pen.Width, 1, kMaxPenWidth); }

void BitmapCanvas::Fill(const Rect& r, uint32_t pixel) {
  ForEachPixel(target_, r, [pixel](uint32_t& p) { p = pixel; });
}

void BitmapCanvas::ApplyPen(const Rect& r) { Mix(r, ToPixel(pen.PenColor)); }

void BitmapCanvas::Mix(const Rect& r, uint32_t pixel) {
  const PenMode mode = pen.Mode;
  ForEachPixel(target_, r, [&](uint32_t& p) { p = Combine(mode, p, pixel); });
}

void BitmapCanvas::FillRect(const Rect& r) {
  if (brush.Style == BrushStyle::Solid) Fill(r, ToPixel(brush.BrushColor));
}

void BitmapCanvas::Rectangle(const Rect& r) {
  if (IsEmpty(r)) return;
  const int w = PenWidth();
  const Rect frame = Bounded(target_, r, w);
  // The inside mixes like the pen does (FillRect does not): overlays drawn in
  // merge mode keep the text under them.
  if (brush.Style == BrushStyle::Solid)
    Mix({frame.left + w, frame.top + w, frame.right - w, frame.bottom - w}, ToPixel(brush.BrushColor));
  for (const Rect& band : OutlineBands(frame, w)) ApplyPen(band);
}

void BitmapCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void BitmapCanvas::LineTo(int x, int y) {
  StampLine(penPos_, {x, y});
  penPos_ = {x, y};
}

// Steps along the longer axis, end point excluded, and stamps a span of the
// pen's width across it at every step: each pixel is touched once.
void BitmapCanvas::StampLine(Point from, Point to) {
  const int64_t dx = Extent(from.x, to.x), dy = Extent(from.y, to.y);
  if (dx == 0 && dy == 0) return;
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int64_t steps = alongX ? std::abs(dx) : std::abs(dy);
  const int64_t minorDelta = alongX ? dy : dx;
  const int majorStart = alongX ? from.x : from.y, minorStart = alongX ? from.y : from.x;
  const int sign = (alongX ? dx : dy) > 0 ? 1 : -1;
  const int majorSize = alongX ? target_.Width() : target_.Height();
  const int minorSize = alongX ? target_.Height() : target_.Width();
  const int w = PenWidth();
  const auto [first, last] = VisibleSteps(majorStart, sign, steps, majorSize);
  for (int64_t t = first; t < last; ++t) {
    const int major = static_cast<int>(majorStart + sign * t);
    const int64_t centre = minorStart + FloorDiv(__int128(2 * t) * minorDelta + steps, 2 * steps);
    const int spanStart = static_cast<int>(std::clamp<int64_t>(centre - (w - 1) / 2, -w, minorSize));
    if (alongX)
      ApplyPen({major, spanStart, major + 1, spanStart + w});
    else
      ApplyPen({spanStart, major, spanStart + w, major + 1});
  }
}

// Fills the pixels whose centres fall inside area, given in the text's frame.
void BitmapCanvas::FillTextArea(Point start, fonts::Direction d, const Rect& area, uint32_t pixel) {
  if (IsEmpty(area)) return;
  const std::array<Point, 4> corners{OnScreen(start, d, area.left, area.top), OnScreen(start, d, area.right, area.top),
                                     OnScreen(start, d, area.left, area.bottom),
                                     OnScreen(start, d, area.right, area.bottom)};
  Rect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Point& p : corners) {
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
  }
  if (d.cos == 0 || d.sin == 0) {
    Fill(box, pixel);  // turned by right angles, the area is exactly its bounding box
    return;
  }
  const Rect clipped = ClippedTo(target_, box);
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    for (int x = clipped.left; x < clipped.right; ++x) {
      const double ox = x + 0.5 - start.x, oy = y + 0.5 - start.y;
      const double u = ox * d.cos - oy * d.sin, v = ox * d.sin + oy * d.cos;
      if (u >= area.left && u < area.right && v >= area.top && v < area.bottom)
        target_.Pixels()[size_t(y) * target_.Width() + x] = pixel;
    }
  }
}

void BitmapCanvas::BlendGlyph(const fonts::GlyphImage& glyph, Point origin, uint32_t ink) {
  const int left = origin.x + glyph.left, top = origin.y - glyph.top;
  const Rect clipped = ClippedTo(target_, {left, top, left + glyph.width, top + glyph.height});
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    const uint8_t* coverage = glyph.alpha.data() + size_t(y - top) * glyph.width;
    uint32_t* row = target_.Pixels().data() + size_t(y) * target_.Width();
    for (int x = clipped.left; x < clipped.right; ++x) {
      const unsigned alpha = coverage[x - left];
      if (alpha == 255)
        row[x] = ink;
      else if (alpha != 0)
        row[x] = Blend(row[x], ink, alpha);
    }
  }
}

void BitmapCanvas::TextOut(int x, int y, std::string_view cp932) {
  const fonts::TextRun run = fonts::LayOut(font, cp932);
  const fonts::Direction d = fonts::DirectionOf(font.Escapement);
  const Point start{x, y};
  if (brush.Style == BrushStyle::Solid)
    FillTextArea(start, d, {0, 0, run.width, font.Height()}, ToPixel(brush.BrushColor));
  const uint32_t ink = ToPixel(font.FontColor);
  for (const fonts::PlacedGlyph& glyph : run.glyphs)
    BlendGlyph(*glyph.image, OnScreen(start, d, glyph.penX, run.ascent), ink);
  auto drawBand = [&](const fonts::Band& band) {
    FillTextArea(start, d, {0, band.offset, run.width, band.offset + band.thickness}, ink);
  };
  if (font.Style & fsUnderline) drawBand(run.underline);
  if (font.Style & fsStrikeOut) drawBand(run.strikeOut);
}

int BitmapCanvas::TextWidth(std::string_view cp932) { return fonts::LayOut(font, cp932).width; }

int BitmapCanvas::TextHeight(std::string_view) { return font.Height(); }

void BitmapCanvas::Draw(int x, int y, const Bitmap& src) {
  CopyRect({x, y, Saturated(int64_t(x) + src.Width()), Saturated(int64_t(y) + src.Height())}, src,
           {0, 0, src.Width(), src.Height()});
}

void BitmapCanvas::StretchDraw(const Rect& dest, const Bitmap& src) {
  CopyRect(dest, src, {0, 0, src.Width(), src.Height()});
}

void BitmapCanvas::CopyRect(const Rect& dest, const Bitmap& src, const Rect& srcRect) {
  if (&src == &target_) {
    const Bitmap snapshot(src);
    CopyScaled(dest, snapshot, srcRect);
  } else {
    CopyScaled(dest, src, srcRect);
  }
}

// Nearest-pixel scaling of srcRect onto dest; source pixels outside src
// leave the destination as it is.
void BitmapCanvas::CopyScaled(const Rect& dest, const Bitmap& src, const Rect& srcRect) {
  if (IsEmpty(dest) || IsEmpty(srcRect)) return;
  const Rect visible = ClippedTo(target_, dest);
  if (IsEmpty(visible)) return;
  const int64_t destWidth = Extent(dest.left, dest.right), destHeight = Extent(dest.top, dest.bottom);
  const int64_t srcWidth = Extent(srcRect.left, srcRect.right), srcHeight = Extent(srcRect.top, srcRect.bottom);
  std::vector<int> columns(visible.right - visible.left);
  for (int x = visible.left; x < visible.right; ++x)
    columns[x - visible.left] = SourceIndex(Extent(dest.left, x), destWidth, srcRect.left, srcWidth, src.Width());
  for (int y = visible.top; y < visible.bottom; ++y) {
    const int sy = SourceIndex(Extent(dest.top, y), destHeight, srcRect.top, srcHeight, src.Height());
    if (sy < 0) continue;
    const uint32_t* from = src.Pixels().data() + size_t(sy) * src.Width();
    uint32_t* to = target_.Pixels().data() + size_t(y) * target_.Width();
    for (int x = visible.left; x < visible.right; ++x) {
      const int sx = columns[x - visible.left];
      if (sx >= 0) to[x] = from[sx];
    }
  }
}

}  // namespace gfx
