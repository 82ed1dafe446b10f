#include "platform/graphics/bitmap.h"

#include <algorithm>

#include "platform/graphics/bitmap_canvas.h"
#include "platform/graphics/pixel_format.h"

namespace gfx {

Bitmap::Bitmap() = default;

Bitmap::Bitmap(int width, int height) { SetSize(width, height); }

Bitmap::Bitmap(const Bitmap& other) : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}

// The canvas stays this bitmap's own; only the picture is copied.
Bitmap& Bitmap::operator=(const Bitmap& other) {
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  return *this;
}

Bitmap::~Bitmap() = default;

void Bitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  std::vector<uint32_t> resized(size_t(width) * height, kWhitePixel);
  const int keptWidth = std::min(width, width_), keptHeight = std::min(height, height_);
  for (int y = 0; y < keptHeight; ++y) {
    const auto row = pixels_.begin() + ptrdiff_t(y) * width_;
    std::copy(row, row + keptWidth, resized.begin() + ptrdiff_t(y) * width);
  }
  pixels_ = std::move(resized);
  width_ = width;
  height_ = height;
}

Color Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  return ToColor(pixels_[size_t(y) * width_ + x]);
}

void Bitmap::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[size_t(y) * width_ + x] = ToPixel(c);
}

Canvas& Bitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<BitmapCanvas>(*this);
  return *canvas_;
}

}  // namespace gfx
