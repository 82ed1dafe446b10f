#pragma once
// A 32-bit bitmap (0x00RRGGBB pixels in memory, colours given as Color) with
// its own canvas, and the picture files the windows load and save.
//
// Pixels are kept in memory only for the rows drawn on so far, from the top:
// they grow as drawing reaches further down. A bitmap made at the size of a
// screen and filled takes no memory until something is drawn on it; its first
// drawing sets its whole size aside at once, untouched, and only the rows
// down to what was drawn are written (small pictures are kept whole). The
// pixels outside that area read as their background: the colour of the last
// fill of the whole bitmap where that fill reached, white elsewhere.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/text/file_read.h"

namespace gfx {

// Memory for pixels that are written before they are read: a vector grown
// on it leaves the new pixels as they are, so that the pages of a large
// picture are touched once, by what fills or draws them.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnclearedAllocator<U>;
  };
  UnclearedAllocator() = default;
  template <class U>
  UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
using PixelVector = std::vector<uint32_t, UnclearedAllocator<uint32_t>>;

// What loading a picture came to; true when it loaded. A picture refused
// because decoding it would hold more than it may (its pixels and the
// decoder's own buffers together) names its size, what it would hold and
// the most it may.
struct PictureLoad {
  enum class Result { Loaded, Unreadable, TooLarge, TooCostly };
  Result result = Result::Unreadable;
  int width = 0, height = 0;
  // TooCostly: what decoding would hold and the most it may; TooLarge: the
  // file's size and the most that is read.
  uint64_t bytes = 0, limit = 0;
  explicit operator bool() const { return result == Result::Loaded; }
  bool TooLarge() const { return result == Result::TooLarge; }
  bool TooCostly() const { return result == Result::TooCostly; }
};

class Bitmap {
public:
  Bitmap();
  Bitmap(int width, int height);
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  ~Bitmap();

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Keeps the overlapping area; new pixels are white.
  void SetSize(int width, int height);

  Color Pixel(int x, int y) const;            // kBlack outside
  void SetPixel(int x, int y, Color c);       // ignored outside
  // Every pixel, row by row (a copy).
  std::vector<uint32_t> Pixels() const;
  // The count pixels of row y from column x (all within the bitmap) into out.
  void CopyRow(int x, int y, int count, uint32_t* out) const;

  // The area kept in memory, rows of StoredWidth() pixels.
  int StoredWidth() const { return storedWidth_; }
  int StoredHeight() const { return storedHeight_; }
  const uint32_t* StoredRow(int y) const { return pixels_.data() + size_t(y) * size_t(storedWidth_); }
  uint32_t* StoredRow(int y) { return pixels_.data() + size_t(y) * size_t(storedWidth_); }
  // Keeps the pixels of area (clipped to the bitmap) in memory, as they
  // read, for the caller to draw on: the area counts as drawn until the
  // next clear. A large bitmap's rows stay where they are as the kept area
  // grows: its first drawing sets memory aside for every row.
  void Store(const Rect& area);
  // The same in two steps, for a caller that looks at what was drawn
  // before it draws: Keep, then MarkDrawn once drawn.
  void Keep(const Rect& area);
  void MarkDrawn(const Rect& area);
  // The columns of row y drawn on since the last clear of the whole bitmap.
  // While the background covers the whole bitmap, every pixel outside them
  // reads as the background.
  struct Columns {
    int left = 0, right = 0;
    bool Empty() const { return right <= left; }
  };
  Columns Drawn(int y) const { return drawn_[size_t(y)]; }
  bool BackgroundCoversAll() const { return backgroundWidth_ == width_ && backgroundHeight_ == height_; }
  // Whether every pixel of area that is not kept in memory reads as pixel.
  bool UnstoredReadAs(const Rect& area, uint32_t pixel) const;
  // Every pixel becomes pixel; the memory stays for the next drawing. A
  // clear in the colour of the one before writes only what was drawn since.
  void Clear(uint32_t pixel);
  // What a pixel outside the kept area reads as: the background within
  // BackgroundWidth() x BackgroundHeight(), white beyond.
  uint32_t BackgroundPixel() const { return backgroundPixel_; }
  int BackgroundWidth() const { return backgroundWidth_; }
  int BackgroundHeight() const { return backgroundHeight_; }

  gfx::Canvas& Canvas();

  // File names are CP932. Load functions return false and keep the bitmap
  // unchanged when the file is missing or does not decode.
  bool LoadBmp(const std::string& fileName);
  bool LoadBmpFromMemory(const std::string& bytes);
  bool SaveBmp(const std::string& fileName) const;
  PictureLoad LoadJpeg(const std::string& fileName);
  bool SaveJpeg(const std::string& fileName, int quality = 90) const;
  PictureLoad LoadJpegFromMemory(const std::string& bytes);
  std::string EncodeJpeg(int quality = 90) const;

private:
  // A decoded picture: every pixel kept.
  void TakePixels(int width, int height, PixelVector& pixels);
  // What pixels [from, to) of row y read as when they are not kept.
  void FillUnstored(int y, int from, int to, uint32_t* out) const;
  // Keeps the area [0, width) x [0, height) in memory.
  void Restore(int width, int height);
  // Clears only the columns drawn on: the rest already reads as pixel.
  bool ClearedWhereDrawn(uint32_t pixel);

  int width_ = 0, height_ = 0;
  int storedWidth_ = 0, storedHeight_ = 0;
  PixelVector pixels_;
  int backgroundWidth_ = 0, backgroundHeight_ = 0;
  uint32_t backgroundPixel_ = 0xFFFFFF;
  std::vector<Columns> drawn_;
  std::unique_ptr<gfx::Canvas> canvas_;
};

// Loads a picture by its extension: exactly "bmp"/"BMP" as a bitmap,
// "jpg"/"JPG" as JPEG; any other extension loads nothing (Unreadable, as a
// file that does not decode). A file larger than any picture the decoders
// take is refused by its size, unread (TooLarge, with its size and the limit).
PictureLoad LoadPictureFile(const std::string& fileName, Bitmap& out);
// Whether the name has one of those four extensions.
bool IsPictureFileName(std::string_view fileName);

}  // namespace gfx
