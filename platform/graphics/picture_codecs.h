#pragma once
// Picture file formats, decoded from and encoded to bytes in memory.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace gfx::codecs {

// Pictures wider or taller than kMaxSide, or with more pixels than an 8K
// screen (more than a caption display can use), are refused from their
// header, before any allocation.
constexpr int kMaxSide = 16384;
constexpr uint64_t kMaxPixels = uint64_t{7680} * 4320;

inline bool UsableSize(uint64_t width, uint64_t height) {
  return width <= uint64_t{kMaxSide} && height <= uint64_t{kMaxSide} && width * height <= kMaxPixels;
}

// What decoding one picture may hold at once, its pixels (4 bytes each) and
// the decoder's own buffers together: the largest picture decoded in one
// pass, with room for the decoder's rows. A progressive JPEG keeps every
// block's coefficients besides, and is refused from its header when they
// take it past this: at full colour resolution that is above about 15
// million pixels, at half about 21 million.
constexpr uint64_t kMaxDecodingBytes = kMaxPixels * 4 + (uint64_t{16} << 20);

struct Image {
  int width = 0, height = 0;
  PixelVector pixels;  // 0x00RRGGBB, rows top to bottom
};

// 8-, 24- and 32-bit uncompressed, bottom-up or top-down.
// Empty and oversized bitmaps make no file.
inline bool Encodable(const Bitmap& bitmap) {
  return bitmap.Width() > 0 && bitmap.Height() > 0 && bitmap.Width() <= kMaxSide && bitmap.Height() <= kMaxSide;
}

std::optional<Image> DecodeBmp(std::string_view bytes);
// 24-bit bottom-up; empty when the bitmap is not Encodable.
std::string EncodeBmp(const Bitmap& bitmap);

// Nothing for a picture whose decoding would hold more than
// kMaxDecodingBytes, refused before its pixels or coefficients are taken.
std::optional<Image> DecodeJpeg(std::string_view bytes);
// The same into an image whose pixel memory is used again when it has the
// picture's size, saying why a picture was refused; what the image holds
// after a refusal is unspecified.
PictureLoad DecodeJpeg(std::string_view bytes, Image& into);
// Empty when the bitmap is not Encodable or the encoder fails.
std::string EncodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace gfx::codecs
