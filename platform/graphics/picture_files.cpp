#include <fstream>
#include <optional>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture_codecs.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace gfx {

namespace {

// Larger files are refused unread: no picture the decoders accept needs
// more, even stored uncompressed at 32 bits a pixel.
constexpr std::streamoff kMaxFileBytes = std::streamoff{codecs::kMaxPixels * 4} + (std::streamoff{1} << 20);

std::optional<std::string> ReadFile(const std::string& cp932Name) {
  std::ifstream in(text::ToUtf8(cp932Name), std::ios::binary);
  if (!in.seekg(0, std::ios::end)) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxFileBytes || !in.seekg(0)) return std::nullopt;
  std::string bytes(static_cast<size_t>(size), '\0');
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::string& cp932Name, const std::string& bytes) {
  return !bytes.empty() && text::WriteWholeFile(cp932Name, bytes);
}

}  // namespace

bool Bitmap::LoadBmp(const std::string& fileName) {
  const std::optional<std::string> bytes = ReadFile(fileName);
  std::optional<codecs::Image> image = bytes ? codecs::DecodeBmp(*bytes) : std::nullopt;
  if (!image) return false;
  TakePixels(image->width, image->height, image->pixels);
  return true;
}

bool Bitmap::SaveBmp(const std::string& fileName) const { return WriteFile(fileName, codecs::EncodeBmp(*this)); }

PictureLoad Bitmap::LoadJpeg(const std::string& fileName) {
  const std::optional<std::string> bytes = ReadFile(fileName);
  return bytes ? LoadJpegFromMemory(*bytes) : PictureLoad{};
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
  if (IsBmpExtension(extension))
    return out.LoadBmp(fileName) ? PictureLoad{PictureLoad::Result::Loaded} : PictureLoad{};
  if (IsJpegExtension(extension)) return out.LoadJpeg(fileName);
  return {};
}

bool IsPictureFileName(std::string_view fileName) {
  const std::string_view extension = ExtensionOf(fileName);
  return IsBmpExtension(extension) || IsJpegExtension(extension);
}

}  // namespace gfx
