/*
 * Reads and writes BMP pictures held in memory. Decoding turns the headers into a Layout whose
 * offsets are checked against the file first, so the pixel loop can read without bounds tests; a
 * header that fails a check gives no picture at all. Pictures of 8, 24 and 32 bits are taken, with
 * rows stored from either end. Encoding writes 24-bit rows, bottom row first, behind a 40-byte
 * info header.
 */
#include <array>
#include <cstdint>

#include "platform/graphics/picture_codecs.h"
#include "platform/graphics/pixel_format.h"

namespace gfx::codecs {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kPixelsPerMetre = 3780;  // 96 dpi

// The number readers build their value byte by byte, so offsets need no alignment. They don't
// check bounds: callers must first prove the range with Has.
class LittleEndian {
public:
  explicit LittleEndian(std::string_view bytes) : bytes_(bytes) {}
  bool Has(uint64_t offset, uint64_t length) const {
    // Subtracting after the first test keeps the sum from wrapping. With 54 bytes, Has(50, 4)
    // holds and Has(50, 5) does not.
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }
  uint8_t U8(size_t offset) const { return static_cast<uint8_t>(bytes_[offset]); }
  uint16_t U16(size_t offset) const { return uint16_t(U8(offset) | U8(offset + 1) << 8); }
  uint32_t U32(size_t offset) const { return uint32_t(U16(offset)) | uint32_t(U16(offset + 2)) << 16; }
  int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }

private:
  std::string_view bytes_;
};

// The header fields that matter, each one already checked against the file.
struct Layout {
  int width = 0, height = 0;
  bool topDown = false;
  int bitsPerPixel = 0;
  uint64_t dataOffset = 0, stride = 0;
  std::array<uint32_t, 256> palette{};  // unused entries stay black
};

bool KnownInfoHeaderSize(uint32_t size) { return size == 40 || size == 52 || size == 56 || size == 108 || size == 124; }

// 32-bit pictures may name their channel masks; only the usual ones decode.
bool StandardMasks(const LittleEndian& in) {
  // Byte 54 follows a 40-byte info header directly and is also where the longer headers keep their
  // masks.
  const size_t at = kFileHeaderSize + kInfoHeaderSize;
  return in.Has(at, 12) && in.U32(at) == 0xFF0000 && in.U32(at + 4) == 0xFF00 && in.U32(at + 8) == 0xFF;
}

bool ReadCompression(const LittleEndian& in, int bitsPerPixel) {
  const uint32_t compression = in.U32(30);
  return compression == kUncompressed || (compression == kBitFields && bitsPerPixel == 32 && StandardMasks(in));
}

bool ReadPalette(const LittleEndian& in, uint32_t infoSize, Layout& layout) {
  const uint32_t used = in.U32(46);
  // Zero stands for a full palette of 256 entries.
  const uint64_t count = used == 0 ? 256 : used;
  const uint64_t offset = kFileHeaderSize + infoSize;
  // The count is bounded first, and the palette must end before the pixel data begins.
  if (count > 256 || !in.Has(offset, count * 4) || offset + count * 4 > layout.dataOffset) return false;
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = offset + i * 4;
    // Entries are stored as blue, green, red and a fourth byte that is ignored.
    layout.palette[i] = PackRgb(in.U8(entry + 2), in.U8(entry + 1), in.U8(entry));
  }
  return true;
}

std::optional<Layout> ReadLayout(const LittleEndian& in) {
  // These 54 bytes cover the fixed header fields read below and in ReadCompression and
  // ReadPalette.
  if (!in.Has(0, kFileHeaderSize + kInfoHeaderSize) || in.U8(0) != 'B' || in.U8(1) != 'M') return std::nullopt;
  const uint32_t infoSize = in.U32(14);
  if (!KnownInfoHeaderSize(infoSize) || !in.Has(kFileHeaderSize, infoSize)) return std::nullopt;
  Layout layout;
  const int32_t width = in.I32(18), height = in.I32(22);
  layout.bitsPerPixel = in.U16(28);
  // The range is tested before the height is negated below, because the lowest int32 has no
  // positive counterpart.
  if (width < 1 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) return std::nullopt;
  if (in.U16(26) != 1 || (layout.bitsPerPixel != 8 && layout.bitsPerPixel != 24 && layout.bitsPerPixel != 32))
    return std::nullopt;
  if (!ReadCompression(in, layout.bitsPerPixel)) return std::nullopt;
  layout.width = width;
  layout.height = height < 0 ? -height : height;
  if (!UsableSize(layout.width, layout.height)) return std::nullopt;
  // A negative height marks rows stored top first.
  layout.topDown = height < 0;
  layout.dataOffset = in.U32(10);
  // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
  // units, so 16 bytes.
  layout.stride = (uint64_t(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
  if (layout.dataOffset < kFileHeaderSize + infoSize) return std::nullopt;
  // Must come after dataOffset is set, since ReadPalette compares the palette's end with it.
  if (layout.bitsPerPixel == 8 && !ReadPalette(in, infoSize, layout)) return std::nullopt;
  // The last row may come without its padding.
  const uint64_t rowBytes = uint64_t(layout.width) * layout.bitsPerPixel / 8;
  if (!in.Has(layout.dataOffset, layout.stride * (layout.height - 1) + rowBytes)) return std::nullopt;
  return layout;
}

// The fourth byte of a 32-bit pixel is not read, so any alpha in it is dropped.
uint32_t ReadPixel(const LittleEndian& in, const Layout& layout, size_t at) {
  if (layout.bitsPerPixel == 8) return layout.palette[in.U8(at)];
  return PackRgb(in.U8(at + 2), in.U8(at + 1), in.U8(at));
}

void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::string& out, uint32_t v) {
  PutU16(out, static_cast<uint16_t>(v & 0xFFFF));
  PutU16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::optional<Image> DecodeBmp(std::string_view bytes) {
  const LittleEndian in(bytes);
  const std::optional<Layout> layout = ReadLayout(in);
  if (!layout) return std::nullopt;
  Image image{layout->width, layout->height, PixelVector(size_t(layout->width) * layout->height)};
  const size_t bytesPerPixel = layout->bitsPerPixel / 8;
  for (int fileRow = 0; fileRow < layout->height; ++fileRow) {
    // In a bottom-up file of height 3, file row 0 lands on y = 2 and file row 2 on y = 0.
    const int y = layout->topDown ? fileRow : layout->height - 1 - fileRow;
    const size_t rowStart = layout->dataOffset + fileRow * layout->stride;
    uint32_t* out = image.pixels.data() + size_t(y) * image.width;
    for (int x = 0; x < image.width; ++x) out[x] = ReadPixel(in, *layout, rowStart + x * bytesPerPixel);
  }
  return image;
}

// Returns an empty string when the bitmap can't be encoded.
std::string EncodeBmp(const Bitmap& bitmap) {
  if (!Encodable(bitmap)) return {};
  // Three bytes a pixel, rounded up to a multiple of 4: width 5 gives 15 bytes and a stride of 16.
  const uint32_t stride = (uint32_t(bitmap.Width()) * 3 + 3) / 4 * 4;
  const uint32_t dataSize = stride * bitmap.Height();
  const uint32_t headersSize = kFileHeaderSize + kInfoHeaderSize;
  std::string out;
  out.reserve(headersSize + dataSize);
  out += "BM";
  PutU32(out, headersSize + dataSize);
  PutU32(out, 0);
  PutU32(out, headersSize);
  PutU32(out, kInfoHeaderSize);
  PutU32(out, bitmap.Width());
  // The positive height declares the rows bottom-up, which the loop below must match.
  PutU32(out, bitmap.Height());
  PutU16(out, 1);
  PutU16(out, 24);
  PutU32(out, kUncompressed);
  PutU32(out, dataSize);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, 0);
  PutU32(out, 0);
  std::vector<uint32_t> row(size_t(bitmap.Width()));
  for (int y = bitmap.Height() - 1; y >= 0; --y) {
    bitmap.CopyRow(0, y, bitmap.Width(), row.data());
    for (int x = 0; x < bitmap.Width(); ++x) {
      // The low byte of a pixel is blue, the first byte the format expects.
      out.push_back(static_cast<char>(row[x] & 0xFF));
      out.push_back(static_cast<char>((row[x] >> 8) & 0xFF));
      out.push_back(static_cast<char>((row[x] >> 16) & 0xFF));
    }
    // Adds 0 to 3 zero bytes, one for width 5.
    out.append(stride - size_t(bitmap.Width()) * 3, '\0');
  }
  return out;
}

}  // namespace gfx::codecs
