#include "platform/graphics/bitmap_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/graphics/pixel_format.h"

namespace gfx {

namespace {

constexpr int kMaxPenWidth = 4096;

bool IsEmpty(const Rect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

Rect ClippedTo(const Bitmap& bitmap, const Rect& r) {
  return {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, bitmap.Width()),
          std::min(r.Bottom, bitmap.Height())};
}

int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Keeps every coordinate within margin of the bitmap, so that adding a pen
// width cannot overflow; what lies further out is invisible anyway.
Rect Bounded(const Bitmap& bitmap, const Rect& r, int margin) {
  auto bound = [margin](int v, int size) { return std::clamp(v, -margin, size + margin); };
  return {bound(r.Left, bitmap.Width()), bound(r.Top, bitmap.Height()), bound(r.Right, bitmap.Width()),
          bound(r.Bottom, bitmap.Height())};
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
  bitmap.Store(clipped);
  for (int y = clipped.Top; y < clipped.Bottom; ++y) {
    uint32_t* row = bitmap.StoredRow(y);
    for (int x = clipped.Left; x < clipped.Right; ++x) op(row[x]);
  }
}

bool Covers(const Rect& r, const Bitmap& bitmap) {
  return r.Left <= 0 && r.Top <= 0 && r.Right >= bitmap.Width() && r.Bottom >= bitmap.Height();
}

// A fill in the colour of the background, over a bitmap the background
// covers, writes only what was drawn on since the last clear (the ground a
// caption row's text is drawn on, every scroll tick): the rest reads as the
// fill already.
bool FilledOnGround(Bitmap& bitmap, const Rect& clipped, uint32_t pixel) {
  if (!bitmap.BackgroundCoversAll() || pixel != bitmap.BackgroundPixel()) return false;
  for (int y = clipped.Top; y < std::min(clipped.Bottom, bitmap.StoredHeight()); ++y) {
    const Bitmap::Columns drawn = bitmap.Drawn(y);
    const int left = std::max(drawn.left, clipped.Left);
    const int right = std::min({drawn.right, clipped.Right, bitmap.StoredWidth()});
    if (right > left) std::fill(bitmap.StoredRow(y) + left, bitmap.StoredRow(y) + right, pixel);
  }
  return true;
}

// A pixel of the source, kept in memory or not.
uint32_t SourcePixel(const Bitmap& src, int x, int y) {
  if (x < src.StoredWidth() && y < src.StoredHeight()) return src.StoredRow(y)[x];
  uint32_t pixel;
  src.CopyRow(x, y, 1, &pixel);
  return pixel;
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
  const int innerTop = std::min(r.Top + w, r.Bottom);
  const int innerBottom = std::max(r.Bottom - w, innerTop);
  const int innerLeft = std::min(r.Left + w, r.Right);
  const int innerRight = std::max(r.Right - w, innerLeft);
  return {{{r.Left, r.Top, r.Right, innerTop},
           {r.Left, innerBottom, r.Right, r.Bottom},
           {r.Left, innerTop, innerLeft, innerBottom},
           {innerRight, innerTop, r.Right, innerBottom}}};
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
  return {start.X + static_cast<int>(std::lround(u * d.cos + v * d.sin)),
          start.Y + static_cast<int>(std::lround(-u * d.sin + v * d.cos))};
}

// Index of the source pixel under destination pixel i, sampled at its centre;
// -1 when that falls outside the source bitmap.
int SourceIndex(int64_t i, int64_t destSize, int srcStart, int64_t srcSize, int srcLimit) {
  const int64_t s = srcStart + FloorDiv(__int128(2 * i + 1) * srcSize, 2 * destSize);
  return s >= 0 && s < srcLimit ? static_cast<int>(s) : -1;
}

int64_t Extent(int from, int to) { return int64_t(to) - from; }

// The source pixels that destination pixel i covers, within the source
// bitmap: when shrinking by averaging, every source pixel belongs to exactly
// one destination pixel, so that a thin stroke is blended in rather than
// dropped; otherwise the one pixel under its centre. Empty outside the source.
struct Span {
  int first = 0, end = 0;
  int Size() const { return end - first; }
};

Span SourceSpan(int64_t i, int64_t destSize, int srcStart, int64_t srcSize, int srcLimit, StretchMode mode) {
  const int64_t first = srcStart + FloorDiv(__int128(i) * srcSize, destSize);
  const int64_t end = srcStart + FloorDiv(__int128(i + 1) * srcSize, destSize);
  if (mode == StretchMode::Nearest || end - first <= 1) {
    const int s = SourceIndex(i, destSize, srcStart, srcSize, srcLimit);
    return s < 0 ? Span{} : Span{s, s + 1};
  }
  const int64_t clippedFirst = std::max<int64_t>(first, 0), clippedEnd = std::min<int64_t>(end, srcLimit);
  return clippedEnd > clippedFirst ? Span{static_cast<int>(clippedFirst), static_cast<int>(clippedEnd)} : Span{};
}

// The mean of each byte of the pixels in the rectangle, rounded. Within a
// row, bytes 0 and 2 add up in the two 32-bit halves of one sum and bytes 1
// and 3 in another (a row of a bitmap is far narrower than 2^24 pixels);
// the rows' sums add up per byte.
uint32_t AreaAverage(const Bitmap& src, Span columns, Span rows) {
  if (columns.Size() == 1 && rows.Size() == 1) return SourcePixel(src, columns.first, rows.first);
  const auto spread = [](uint32_t bytes) { return uint64_t(bytes & 0xFF) | (uint64_t(bytes & 0xFF0000) << 16); };
  std::array<uint64_t, 4> sums{};
  for (int y = rows.first; y < rows.end; ++y) {
    uint64_t even = 0, odd = 0;
    const auto add = [&](uint32_t pixel) {
      even += spread(pixel);
      odd += spread(pixel >> 8);
    };
    if (columns.end <= src.StoredWidth() && y < src.StoredHeight()) {
      const uint32_t* row = src.StoredRow(y);
      for (int x = columns.first; x < columns.end; ++x) add(row[x]);
    } else {
      for (int x = columns.first; x < columns.end; ++x) add(SourcePixel(src, x, y));
    }
    sums[0] += even & 0xFFFFFFFF;
    sums[1] += odd & 0xFFFFFFFF;
    sums[2] += even >> 32;
    sums[3] += odd >> 32;
  }
  // A multiplication rather than a division per byte: a large picture
  // shrunk onto the screen has millions of pixels to average.
  const double share = 1.0 / (double(columns.Size()) * rows.Size());
  uint32_t mean = 0;
  for (int k = 0; k < 4; ++k) mean |= static_cast<uint32_t>(double(sums[k]) * share + 0.5) << (8 * k);
  return mean;
}

}  // namespace

int BitmapCanvas::PenWidth() const { return std::clamp(Pen.Width, 1, kMaxPenWidth); }

void BitmapCanvas::Fill(const Rect& r, uint32_t pixel) {
  Rect clipped = ClippedTo(target_, r);
  if (IsEmpty(clipped)) return;
  if (Covers(clipped, target_)) return target_.Clear(pixel);
  if (FilledOnGround(target_, clipped, pixel)) return;
  // Pixels not kept in memory that already read as the fill stay unkept.
  if (target_.UnstoredReadAs(clipped, pixel)) {
    clipped.Right = std::min(clipped.Right, target_.StoredWidth());
    clipped.Bottom = std::min(clipped.Bottom, target_.StoredHeight());
    if (IsEmpty(clipped)) return;
  }
  target_.Store(clipped);
  // The first row pixel by pixel, each other a copy of it: a whole surface
  // is filled at every scroll frame.
  const size_t width = size_t(clipped.Right - clipped.Left);
  uint32_t* const first = target_.StoredRow(clipped.Top) + clipped.Left;
  std::fill_n(first, width, pixel);
  for (int y = clipped.Top + 1; y < clipped.Bottom; ++y)
    std::memcpy(target_.StoredRow(y) + clipped.Left, first, width * sizeof(uint32_t));
}

void BitmapCanvas::ApplyPen(const Rect& r) { Mix(r, ToPixel(Pen.Color)); }

void BitmapCanvas::Mix(const Rect& r, uint32_t pixel) {
  const PenMode mode = Pen.Mode;
  if (mode == PenMode::Copy) return Fill(r, pixel);
  ForEachPixel(target_, r, [&](uint32_t& p) { p = Combine(mode, p, pixel); });
}

void BitmapCanvas::FillRect(const Rect& r) {
  if (Brush.Style == BrushStyle::Solid) Fill(r, ToPixel(Brush.Color));
}

void BitmapCanvas::Rectangle(const Rect& r) {
  if (IsEmpty(r)) return;
  const int w = PenWidth();
  const Rect frame = Bounded(target_, r, w);
  // The inside mixes like the pen does (FillRect does not): overlays drawn in
  // merge mode keep the text under them.
  if (Brush.Style == BrushStyle::Solid)
    Mix({frame.Left + w, frame.Top + w, frame.Right - w, frame.Bottom - w}, ToPixel(Brush.Color));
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
  const int64_t dx = Extent(from.X, to.X), dy = Extent(from.Y, to.Y);
  if (dx == 0 && dy == 0) return;
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int64_t steps = alongX ? std::abs(dx) : std::abs(dy);
  const int64_t minorDelta = alongX ? dy : dx;
  const int majorStart = alongX ? from.X : from.Y, minorStart = alongX ? from.Y : from.X;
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
  const std::array<Point, 4> corners{OnScreen(start, d, area.Left, area.Top), OnScreen(start, d, area.Right, area.Top),
                                     OnScreen(start, d, area.Left, area.Bottom),
                                     OnScreen(start, d, area.Right, area.Bottom)};
  Rect box{corners[0].X, corners[0].Y, corners[0].X, corners[0].Y};
  for (const Point& p : corners) {
    box = {std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X), std::max(box.Bottom, p.Y)};
  }
  if (d.cos == 0 || d.sin == 0) {
    Fill(box, pixel);  // turned by right angles, the area is exactly its bounding box
    return;
  }
  const Rect clipped = ClippedTo(target_, box);
  target_.Store(clipped);
  for (int y = clipped.Top; y < clipped.Bottom; ++y) {
    uint32_t* row = target_.StoredRow(y);
    for (int x = clipped.Left; x < clipped.Right; ++x) {
      const double ox = x + 0.5 - start.X, oy = y + 0.5 - start.Y;
      const double u = ox * d.cos - oy * d.sin, v = ox * d.sin + oy * d.cos;
      if (u >= area.Left && u < area.Right && v >= area.Top && v < area.Bottom) row[x] = pixel;
    }
  }
}

// Where nothing was drawn since the surface was cleared, the pixels under a
// glyph are the background: they take the mix made for the pair at each
// coverage, without looking at them. Where something was (a glyph's
// neighbour, an outline), coverage blends with the pixels there.
void BitmapCanvas::BlendGlyph(const fonts::GlyphImage& glyph, Point origin, uint32_t ink) {
  const int left = origin.X + glyph.left, top = origin.Y - glyph.top;
  const Rect clipped = ClippedTo(target_, {left, top, left + glyph.width, top + glyph.height});
  if (IsEmpty(clipped)) return;
  target_.Keep(clipped);
  fonts::CountDrawnGlyph(glyph);
  const bool onGround = target_.BackgroundCoversAll();
  const InkMix& mix = MixOf(ink, target_.BackgroundPixel());
  for (int y = clipped.Top; y < clipped.Bottom; ++y) {
    const uint8_t* coverage = glyph.alpha.data() + size_t(y - top) * glyph.width;
    uint32_t* row = target_.StoredRow(y);
    const auto onto = [&](int from, int to) {
      for (int x = from; x < to; ++x) {
        const unsigned alpha = coverage[x - left];
        if (alpha != 0) row[x] = Blend(row[x], ink, alpha);
      }
    };
    const auto ontoGround = [&](int from, int to) {
      for (int x = from; x < to; ++x) row[x] = mix.mixed[coverage[x - left]];
    };
    const Bitmap::Columns drawn = onGround ? target_.Drawn(y) : Bitmap::Columns{clipped.Left, clipped.Right};
    if (drawn.Empty()) {
      ontoGround(clipped.Left, clipped.Right);
      continue;
    }
    const int from = std::clamp(drawn.left, clipped.Left, clipped.Right);
    const int to = std::clamp(drawn.right, clipped.Left, clipped.Right);
    ontoGround(clipped.Left, from);
    onto(from, to);
    ontoGround(to, clipped.Right);
  }
  target_.MarkDrawn(clipped);
}

const BitmapCanvas::InkMix& BitmapCanvas::MixOf(uint32_t ink, uint32_t ground) {
  for (const std::unique_ptr<InkMix>& mix : mixes_)
    if (mix && mix->ink == ink && mix->ground == ground) return *mix;
  std::unique_ptr<InkMix>& slot = mixes_[nextMix_];
  nextMix_ = (nextMix_ + 1) % mixes_.size();
  if (!slot) slot = std::make_unique<InkMix>();
  InkMix& mix = *slot;
  mix.ink = ink;
  mix.ground = ground;
  for (unsigned alpha = 0; alpha < mix.mixed.size(); ++alpha) mix.mixed[alpha] = Blend(ground, ink, alpha);
  return mix;
}

// Whether the span [from, to) along a text run, one cell of the font around
// it for the glyph's overhang, reaches the bitmap at all.
bool BitmapCanvas::SpanReachesTarget(Point start, fonts::Direction d, int from, int to) const {
  const int cell = Font.Height();
  const std::array<Point, 4> corners{OnScreen(start, d, from - cell, -cell), OnScreen(start, d, to + cell, -cell),
                                     OnScreen(start, d, from - cell, 2 * cell),
                                     OnScreen(start, d, to + cell, 2 * cell)};
  const auto [left, right] = std::minmax({corners[0].X, corners[1].X, corners[2].X, corners[3].X});
  const auto [top, bottom] = std::minmax({corners[0].Y, corners[1].Y, corners[2].Y, corners[3].Y});
  return right >= 0 && left < target_.Width() && bottom >= 0 && top < target_.Height();
}

// How far along a run from start a glyph may begin and still reach the
// bitmap: its farthest corner along the run, a cell of the font beyond for
// the glyph's overhang.
int BitmapCanvas::EndOfReach(Point start, fonts::Direction d) const {
  double farthest = 0;
  for (const int x : {0, target_.Width()})
    for (const int y : {0, target_.Height()})
      farthest = std::max(farthest, double(x - start.X) * d.cos - double(y - start.Y) * d.sin);
  return static_cast<int>(std::min<double>(std::ceil(farthest) + 2.0 * Font.Height(), std::numeric_limits<int>::max()));
}

// A text that starts on the bitmap (within a cell of it) draws the same
// glyphs at every drawing, up to where it leaves the bitmap: its layout is
// kept for the next one. One that starts off it renders only the glyphs
// that reach it. Glyphs past the bitmap draw nothing either way.
void BitmapCanvas::TextOut(int x, int y, std::string_view cp932) {
  const fonts::Direction d = fonts::DirectionOf(Font.Escapement);
  const Point start{x, y};
  const int end = EndOfReach(start, d);
  fonts::TextRun once;
  const fonts::TextRun* run = &once;
  if (cp932.size() <= TextLayouts::kLongestRunKept && SpanReachesTarget(start, d, 0, 0)) {
    run = &layouts_.Run(Font, cp932, end);
  } else {
    once = fonts::LayOut(Font, cp932, [&](int from, int to) { return SpanReachesTarget(start, d, from, to); }, end);
  }
  if (Brush.Style == BrushStyle::Solid)
    FillTextArea(start, d, {0, 0, run->width, Font.Height()}, ToPixel(Brush.Color));
  const uint32_t ink = ToPixel(Font.Color);
  for (const fonts::PlacedGlyph& glyph : run->glyphs)
    if (glyph.image) BlendGlyph(*glyph.image, OnScreen(start, d, glyph.x, glyph.y), ink);
  auto drawBand = [&](const fonts::Band& band) {
    FillTextArea(start, d, {0, band.offset, run->width, band.offset + band.thickness}, ink);
  };
  if (Font.Style & fsUnderline) drawBand(run->underline);
  if (Font.Style & fsStrikeOut) drawBand(run->strikeOut);
}

int BitmapCanvas::TextWidth(std::string_view cp932) { return layouts_.Width(Font, cp932); }

int BitmapCanvas::TextHeight(std::string_view) { return Font.Height(); }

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

// Scaling of srcRect onto dest as Stretch says; source pixels outside src
// leave the destination as it is.
void BitmapCanvas::CopyScaled(const Rect& dest, const Bitmap& src, const Rect& srcRect) {
  if (IsEmpty(dest) || IsEmpty(srcRect)) return;
  const Rect visible = ClippedTo(target_, dest);
  if (IsEmpty(visible)) return;
  const int64_t destWidth = Extent(dest.Left, dest.Right), destHeight = Extent(dest.Top, dest.Bottom);
  const int64_t srcWidth = Extent(srcRect.Left, srcRect.Right), srcHeight = Extent(srcRect.Top, srcRect.Bottom);
  if (destWidth == srcWidth && destHeight == srcHeight) return CopyUnscaled(visible, dest, src, srcRect);
  std::vector<Span> columns(visible.Right - visible.Left);
  for (int x = visible.Left; x < visible.Right; ++x)
    columns[x - visible.Left] = SourceSpan(Extent(dest.Left, x), destWidth, srcRect.Left, srcWidth, src.Width(), Stretch);
  target_.Store(visible);
  for (int y = visible.Top; y < visible.Bottom; ++y) {
    const Span rows = SourceSpan(Extent(dest.Top, y), destHeight, srcRect.Top, srcHeight, src.Height(), Stretch);
    if (rows.Size() <= 0) continue;
    uint32_t* to = target_.StoredRow(y);
    for (int x = visible.Left; x < visible.Right; ++x) {
      const Span& span = columns[x - visible.Left];
      if (span.Size() > 0) to[x] = AreaAverage(src, span, rows);
    }
  }
}

// The same at one to one (a whole picture laid under the captions on every
// redraw): each row's span that lies on the source is one block move.
void BitmapCanvas::CopyUnscaled(const Rect& visible, const Rect& dest, const Bitmap& src, const Rect& srcRect) {
  const int64_t dx = int64_t(srcRect.Left) - dest.Left, dy = int64_t(srcRect.Top) - dest.Top;
  const int left = static_cast<int>(std::max<int64_t>(visible.Left, -dx));
  const int right = static_cast<int>(std::min<int64_t>(visible.Right, src.Width() - dx));
  const int top = static_cast<int>(std::max<int64_t>(visible.Top, -dy));
  const int bottom = static_cast<int>(std::min<int64_t>(visible.Bottom, src.Height() - dy));
  if (left >= right || top >= bottom) return;
  target_.Store({left, top, right, bottom});
  for (int y = top; y < bottom; ++y)
    src.CopyRow(static_cast<int>(left + dx), static_cast<int>(y + dy), right - left, target_.StoredRow(y) + left);
}

namespace {

// What the kept layouts of one canvas may hold: runs, the bytes of their
// texts and of the glyph images they keep alive; widths.
constexpr size_t kKeptRuns = 1024;
constexpr size_t kKeptRunBytes = size_t{8} << 20;
constexpr size_t kKeptWidths = 4096;

// What a layout depends on: the colour draws, it does not lay out.
bool SameShape(const Font& a, const Font& b) {
  return a.Name == b.Name && a.Size == b.Size && a.Style == b.Style && a.Escapement == b.Escapement;
}

uint64_t ShapeKey(const Font& font, std::string_view text) {
  uint64_t key = std::hash<std::string_view>()(text);
  for (const uint64_t part : {uint64_t(std::hash<std::string>()(font.Name)), uint64_t(uint32_t(font.Size)),
                              uint64_t(font.Style), uint64_t(uint32_t(font.Escapement))})
    key = (key ^ part) * 0x100000001B3ULL + (key >> 29);
  return key;
}

size_t BytesHeld(std::string_view text, const fonts::TextRun& run) {
  size_t bytes = text.size() + run.glyphs.size() * sizeof(fonts::PlacedGlyph);
  for (const fonts::PlacedGlyph& glyph : run.glyphs)
    if (glyph.image) bytes += glyph.image->alpha.size();
  return bytes;
}

}  // namespace

const fonts::TextRun& TextLayouts::Run(const Font& font, std::string_view cp932, int end) {
  const uint64_t key = ShapeKey(font, cp932);
  auto found = runs_.find(key);
  if (found != runs_.end()) {
    const Kept& kept = found->second;
    if (SameShape(kept.font, font) && kept.text == cp932 && (kept.whole || kept.end >= end)) return kept.run;
    bytes_ -= kept.bytes;
    runs_.erase(found);
  }
  fonts::TextRun run = fonts::LayOut(font, cp932, {}, end);
  const size_t bytes = BytesHeld(cp932, run);
  if (runs_.size() >= kKeptRuns || bytes_ + bytes > kKeptRunBytes) {
    runs_.clear();
    bytes_ = 0;
  }
  bytes_ += bytes;
  const bool whole = run.width < end;
  Kept& kept = runs_[key];
  kept = Kept{font, std::string(cp932), end, whole, bytes, std::move(run)};
  return kept.run;
}

int TextLayouts::Width(const Font& font, std::string_view cp932) {
  if (cp932.size() > kLongestWidthKept) return fonts::LayOut(font, cp932, [](int, int) { return false; }).width;
  const uint64_t key = ShapeKey(font, cp932);
  auto found = widths_.find(key);
  if (found != widths_.end() && SameShape(found->second.font, font) && found->second.text == cp932)
    return found->second.width;
  const int width = fonts::LayOut(font, cp932, [](int, int) { return false; }).width;
  if (widths_.size() >= kKeptWidths) widths_.clear();
  widths_[key] = KeptWidth{font, std::string(cp932), width};
  return width;
}

}  // namespace gfx
