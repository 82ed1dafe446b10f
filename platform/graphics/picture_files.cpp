#include <optional>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture_codecs.h"
#include "platform/text/file_read.h"
#include "platform/text/strings.h"

namespace gfx {

namespace {

// Larger files are refused unread: no picture the decoders accept needs
// more, even stored uncompressed at 32 bits a pixel.
constexpr size_t kMaxFileBytes = size_t{codecs::kMaxPixels * 4} + (size_t{1} << 20);

text::FileRead ReadPictureBytes(const std::string& cp932Name, std::string& bytes) {
  return text::ReadFileWithin(cp932Name, kMaxFileBytes, bytes);
}

// A file that was not read: too large (its size and the limit), or unreadable.
PictureLoad NotRead(const text::FileRead& read) {
  PictureLoad load;
  if (read.TooLarge()) load = {PictureLoad::Result::TooLarge, 0, 0, read.size, read.limit};
  return load;
}

bool WriteFile(const std::string& cp932Name, const std::string& bytes) {
  return !bytes.empty() && text::WriteWholeFile(cp932Name, bytes);
}

}  // namespace

bool Bitmap::LoadBmp(const std::string& fileName) {
  std::string bytes;
  return ReadPictureBytes(fileName, bytes) && LoadBmpFromMemory(bytes);
}

bool Bitmap::LoadBmpFromMemory(const std::string& bytes) {
  std::optional<codecs::Image> image = codecs::DecodeBmp(bytes);
  if (!image) return false;
  TakePixels(image->width, image->height, image->pixels);
  return true;
}

bool Bitmap::SaveBmp(const std::string& fileName) const { return WriteFile(fileName, codecs::EncodeBmp(*this)); }

PictureLoad Bitmap::LoadJpeg(const std::string& fileName) {
  std::string bytes;
  const text::FileRead read = ReadPictureBytes(fileName, bytes);
  return read ? LoadJpegFromMemory(bytes) : NotRead(read);
}

bool Bitmap::SaveJpeg(const std::string& fileName, int quality) const {
  return WriteFile(fileName, EncodeJpeg(quality));
}

// Decoded into the memory of the pixels this thread last loaded over, so
// that a picture loaded again and again into one bitmap (the background of
// every slide page) takes no new memory: fresh pages cost more than the
// decoding itself. A picture refused midway keeps nothing.
PictureLoad Bitmap::LoadJpegFromMemory(const std::string& bytes) {
  thread_local codecs::Image spare;
  const PictureLoad load = codecs::DecodeJpeg(bytes, spare);
  if (!load) {
    spare = codecs::Image();
    return load;
  }
  TakePixels(spare.width, spare.height, spare.pixels);
  return load;
}

std::string Bitmap::EncodeJpeg(int quality) const { return codecs::EncodeJpeg(*this, quality); }

namespace {

std::string_view ExtensionOf(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : fileName.substr(dot + 1);
}

bool IsBmpExtension(std::string_view extension) { return extension == "bmp" || extension == "BMP"; }
bool IsJpegExtension(std::string_view extension) { return extension == "jpg" || extension == "JPG"; }

}  // namespace

PictureLoad LoadPictureFile(const std::string& fileName, Bitmap& out) {
  const std::string_view extension = ExtensionOf(fileName);
  const bool bmp = IsBmpExtension(extension);
  if (!bmp && !IsJpegExtension(extension)) return {};
  std::string bytes;
  const text::FileRead read = ReadPictureBytes(fileName, bytes);
  if (!read) return NotRead(read);
  if (!bmp) return out.LoadJpegFromMemory(bytes);
  return out.LoadBmpFromMemory(bytes) ? PictureLoad{PictureLoad::Result::Loaded} : PictureLoad{};
}

bool IsPictureFileName(std::string_view fileName) {
  const std::string_view extension = ExtensionOf(fileName);
  return IsBmpExtension(extension) || IsJpegExtension(extension);
}

}  // namespace gfx
