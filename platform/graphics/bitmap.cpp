#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/bitmap_canvas.h"
#include "platform/graphics/pixel_format.h"

namespace gfx {

namespace {

// Pictures this small (a splash, a board drawn at creation) are kept whole
// at their first drawing: each new block of memory costs its first touch.
constexpr int64_t kKeptWholeUpTo = 512 * 512;

// A first block filled, then copied onto the rest in blocks that double:
// a few block copies rather than a store per pixel (the clear of every
// scroll tick, and far quicker where each store is checked).
void FillPixels(uint32_t* pixels, size_t count, uint32_t pixel) {
  constexpr size_t kFirstBlock = 64;
  const size_t first = std::min(kFirstBlock, count);
  std::fill_n(pixels, first, pixel);
  for (size_t done = first; done < count;) {
    const size_t n = std::min(done, count - done);
    std::memcpy(pixels + done, pixels, n * sizeof(uint32_t));
    done += n;
  }
}

// Where the background ends among pixels [from, to) of row y; white lies beyond.
int BackgroundEnd(const Bitmap& bitmap, int y, int from, int to) {
  return y < bitmap.BackgroundHeight() ? std::clamp(bitmap.BackgroundWidth(), from, to) : from;
}

// Writes pixels [0, width) of row y, as they read, into out.
void ReadRow(const Bitmap& bitmap, int y, int width, uint32_t* out) {
  const int kept = y < bitmap.StoredHeight() ? std::min(bitmap.StoredWidth(), width) : 0;
  if (kept > 0) std::copy_n(bitmap.StoredRow(y), kept, out);
  const int background = BackgroundEnd(bitmap, y, kept, width);
  FillPixels(out + kept, size_t(background - kept), bitmap.BackgroundPixel());
  FillPixels(out + background, size_t(width - background), kWhitePixel);
}

}  // namespace

Bitmap::Bitmap() = default;

Bitmap::Bitmap(int width, int height) { SetSize(width, height); }

Bitmap::Bitmap(const Bitmap& other) { *this = other; }

// The canvas stays this bitmap's own; only the picture is copied.
Bitmap& Bitmap::operator=(const Bitmap& other) {
  width_ = other.width_;
  height_ = other.height_;
  storedWidth_ = other.storedWidth_;
  storedHeight_ = other.storedHeight_;
  pixels_ = other.pixels_;
  backgroundWidth_ = other.backgroundWidth_;
  backgroundHeight_ = other.backgroundHeight_;
  backgroundPixel_ = other.backgroundPixel_;
  drawn_ = other.drawn_;
  return *this;
}

Bitmap::~Bitmap() = default;

void Bitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  Restore(std::min(storedWidth_, width), std::min(storedHeight_, height));
  backgroundWidth_ = std::min(backgroundWidth_, width);
  backgroundHeight_ = std::min(backgroundHeight_, height);
  width_ = width;
  height_ = height;
}

Color Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  uint32_t pixel;
  CopyRow(x, y, 1, &pixel);
  return ToColor(pixel);
}

void Bitmap::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Store({x, y, x + 1, y + 1});
  StoredRow(y)[x] = ToPixel(c);
}

std::vector<uint32_t> Bitmap::Pixels() const {
  std::vector<uint32_t> all(size_t(width_) * size_t(height_));
  for (int y = 0; y < height_; ++y) CopyRow(0, y, width_, all.data() + size_t(y) * size_t(width_));
  return all;
}

void Bitmap::CopyRow(int x, int y, int count, uint32_t* out) const {
  const int kept = y < storedHeight_ ? std::clamp(storedWidth_ - x, 0, count) : 0;
  if (kept > 0) std::copy_n(StoredRow(y) + x, kept, out);
  FillUnstored(y, x + kept, x + count, out + kept);
}

void Bitmap::FillUnstored(int y, int from, int to, uint32_t* out) const {
  const int background = BackgroundEnd(*this, y, from, to);
  out = std::fill_n(out, background - from, backgroundPixel_);
  std::fill_n(out, to - background, kWhitePixel);
}

void Bitmap::Store(const Rect& area) {
  Keep(area);
  MarkDrawn(area);
}

void Bitmap::Keep(const Rect& area) {
  const int right = std::min(area.Right, width_), bottom = std::min(area.Bottom, height_);
  if (right <= std::max(area.Left, 0) || bottom <= std::max(area.Top, 0)) return;
  if (right <= storedWidth_ && bottom <= storedHeight_) return;
  if (int64_t(width_) * height_ <= kKeptWholeUpTo) return Restore(width_, height_);
  // Rows are kept whole: widening moves every kept row, lengthening none.
  // Only the rows drawn on are written; the others stay untouched.
  pixels_.reserve(size_t(width_) * size_t(height_));
  Restore(width_, std::max(bottom, storedHeight_));
}

void Bitmap::MarkDrawn(const Rect& area) {
  const int left = std::max(area.Left, 0), right = std::min(area.Right, width_);
  if (right <= left) return;
  for (int y = std::max(area.Top, 0); y < std::min(area.Bottom, storedHeight_); ++y) {
    Columns& drawn = drawn_[size_t(y)];
    drawn = drawn.Empty() ? Columns{left, right} : Columns{std::min(drawn.left, left), std::max(drawn.right, right)};
  }
}

void Bitmap::Restore(int width, int height) {
  if (width == storedWidth_ && height == storedHeight_) return;
  if ((width == storedWidth_ || storedHeight_ == 0) && height > storedHeight_) {
    // Rows added below the kept ones leave those where they are, in the
    // memory set aside.
    pixels_.resize(size_t(width) * size_t(height));
    for (int y = storedHeight_; y < height; ++y) ReadRow(*this, y, width, pixels_.data() + size_t(y) * size_t(width));
  } else {
    PixelVector kept(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) ReadRow(*this, y, width, kept.data() + size_t(y) * size_t(width));
    pixels_ = std::move(kept);
  }
  storedWidth_ = width;
  storedHeight_ = height;
  drawn_.resize(size_t(height));
}

bool Bitmap::UnstoredReadAs(const Rect& area, uint32_t pixel) const {
  const int left = std::max(area.Left, 0), top = std::max(area.Top, 0);
  const int right = std::min(area.Right, width_), bottom = std::min(area.Bottom, height_);
  if (right <= left || bottom <= top) return true;
  // The area's part right of the kept columns and its part below the kept rows.
  auto readsAs = [&](int l, int t, int r, int b) {
    if (r <= l || b <= t) return true;
    const bool onBackground = l < backgroundWidth_ && t < backgroundHeight_;
    const bool beyondBackground = r > backgroundWidth_ || b > backgroundHeight_;
    return (!onBackground || backgroundPixel_ == pixel) && (!beyondBackground || pixel == kWhitePixel);
  };
  return readsAs(std::max(left, storedWidth_), top, right, bottom) &&
         readsAs(left, std::max(top, storedHeight_), right, bottom);
}

void Bitmap::Clear(uint32_t pixel) {
  if (!ClearedWhereDrawn(pixel)) FillPixels(pixels_.data(), pixels_.size(), pixel);
  std::fill(drawn_.begin(), drawn_.end(), Columns{});
  backgroundWidth_ = width_;
  backgroundHeight_ = height_;
  backgroundPixel_ = pixel;
}

bool Bitmap::ClearedWhereDrawn(uint32_t pixel) {
  if (pixel != backgroundPixel_ || !BackgroundCoversAll()) return false;
  for (int y = 0; y < storedHeight_; ++y) {
    const Columns& drawn = drawn_[size_t(y)];
    const int right = std::min(drawn.right, storedWidth_);
    if (right > drawn.left) FillPixels(StoredRow(y) + drawn.left, size_t(right - drawn.left), pixel);
  }
  return true;
}

void Bitmap::TakePixels(int width, int height, PixelVector& pixels) {
  width_ = storedWidth_ = width;
  height_ = storedHeight_ = height;
  pixels_.swap(pixels);
  backgroundWidth_ = backgroundHeight_ = 0;
  drawn_.assign(size_t(height), Columns{});
}

Canvas& Bitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<BitmapCanvas>(*this);
  return *canvas_;
}

}  // namespace gfx
