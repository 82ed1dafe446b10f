#pragma once
// A 32-bit bitmap (0x00RRGGBB pixels in memory, colours given as Color) with
// its own canvas, and the picture files the windows load and save.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/canvas.h"

namespace gfx {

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
  const std::vector<uint32_t>& Pixels() const { return pixels_; }
  std::vector<uint32_t>& Pixels() { return pixels_; }

  gfx::Canvas& Canvas();

  // File names are CP932. Load functions return false and keep the bitmap
  // unchanged when the file is missing or does not decode.
  bool LoadBmp(const std::string& fileName);
  bool SaveBmp(const std::string& fileName) const;
  bool LoadJpeg(const std::string& fileName);
  bool SaveJpeg(const std::string& fileName, int quality = 90) const;
  bool LoadJpegFromMemory(const std::string& bytes);
  std::string EncodeJpeg(int quality = 90) const;

private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
  std::unique_ptr<gfx::Canvas> canvas_;
};

// Loads a picture by its extension: exactly "bmp"/"BMP" as a bitmap,
// "jpg"/"JPG" as JPEG; any other extension loads nothing (false).
bool LoadPictureFile(const std::string& fileName, Bitmap& out);
// Whether the name has one of those four extensions.
bool IsPictureFileName(std::string_view fileName);

}  // namespace gfx
