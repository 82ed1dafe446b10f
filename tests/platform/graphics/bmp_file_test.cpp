/*
 * Checks loading and saving of BMP files against bytes laid out by hand. MakeBmp builds a valid
 * file in a chosen depth and row order, and the tests load it as it is, spoil a copy of it, or
 * stretch its claimed size. Loads that must fail start from a patterned bitmap and compare it
 * afterwards, so a refused file has to leave its target untouched. Files pass through a test
 * folder because the bitmap loads and saves by path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "allocation_meter.h"
#include "graphics_test_support.h"
#include "platform/graphics/bitmap.h"

namespace gfx {
namespace {

using testing_support::LargestAllocation;
using testing_support::Pattern;
using testing_support::ReadBytes;
using testing_support::SamePicture;
using testing_support::TestFolder;
using testing_support::WriteBytes;

void PutU16(std::string& out, size_t at, uint16_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>(v >> 8);
}
// The low half goes first, so the value lies little-endian: 0x80000000 is stored as 00 00 00 80.
void PutU32(std::string& out, size_t at, uint32_t v) {
  PutU16(out, at, static_cast<uint16_t>(v & 0xFFFF));
  PutU16(out, at + 2, static_cast<uint16_t>(v >> 16));
}

// A BMP as other programs write it: bits 8 (a grey palette of 256), 24 or 32.
std::string MakeBmp(const Bitmap& picture, int bits, bool topDown) {
  const int w = picture.Width(), h = picture.Height();
  const size_t paletteSize = bits == 8 ? 256 * 4 : 0;
  // Rows are padded to whole groups of four bytes: 7 pixels of 24 bits are 168 bits, (168 + 31) /
  // 32 = 6 groups, so 24 bytes for 21 bytes of pixels.
  const size_t stride = (size_t(w) * bits + 31) / 32 * 4;
  const size_t offset = 54 + paletteSize;
  std::string out(offset + stride * h, '\0');
  out[0] = 'B';
  out[1] = 'M';
  PutU32(out, 2, static_cast<uint32_t>(out.size()));
  PutU32(out, 10, static_cast<uint32_t>(offset));
  PutU32(out, 14, 40);
  PutU32(out, 18, w);
  // The sign of the height tells the row order: a negative one means that the top row is stored
  // first.
  PutU32(out, 22, static_cast<uint32_t>(topDown ? -h : h));
  PutU16(out, 26, 1);
  PutU16(out, 28, static_cast<uint16_t>(bits));
  // Entry i is the grey of level i, so a pixel's index is also its level. The fourth byte of an
  // entry stays zero.
  for (size_t i = 0; i < paletteSize / 4; ++i)
    for (size_t c = 0; c < 3; ++c) out[54 + i * 4 + c] = static_cast<char>(i);
  for (int y = 0; y < h; ++y) {
    // Bottom-up files begin with the last row: for h = 4, y = 3 lies directly at offset and y = 0
    // three strides further on.
    const size_t row = offset + stride * (topDown ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const Color c = picture.Pixel(x, y);
      if (bits == 8) {
        // Red alone serves as the index, so an 8-bit file matches its picture only if the three
        // channels are equal, as in Greys.
        out[row + x] = static_cast<char>(RedOf(c));
        continue;
      }
      // A pixel takes 3 or 4 bytes, in the order blue, green, red; with 32 bits the fourth byte
      // stays zero.
      const size_t at = row + size_t(x) * bits / 8;
      out[at] = static_cast<char>(BlueOf(c));
      out[at + 1] = static_cast<char>(GreenOf(c));
      out[at + 2] = static_cast<char>(RedOf(c));
    }
  }
  return out;
}

Bitmap Greys(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The mask keeps levels within a byte: x = 6, y = 3 gives 222 + 273 = 495, which wraps to
      // 239.
      const int level = (x * 37 + y * 91) & 0xFF;
      bitmap.SetPixel(x, y, RGB(level, level, level));
    }
  return bitmap;
}

TEST(BmpFile, SavesTwentyFourBitBottomUpAndLoadsItBack) {
  const auto path = (TestFolder() / "picture.bmp").string();
  const Bitmap picture = Pattern(5, 3);
  ASSERT_TRUE(picture.SaveBmp(path));

  const std::string bytes = ReadBytes(path);
  // Five pixels need 15 bytes, padded to 16 in each of the three rows.
  ASSERT_EQ(bytes.size(), 54u + 16 * 3);
  EXPECT_EQ(bytes[28], 24);
  // The first pixel stored is the bottom left one, so byte 54 is its blue and byte 56 its red.
  const Color bottomLeft = picture.Pixel(0, 2);
  EXPECT_EQ(static_cast<uint8_t>(bytes[54]), BlueOf(bottomLeft));
  EXPECT_EQ(static_cast<uint8_t>(bytes[56]), RedOf(bottomLeft));

  Bitmap loaded(1, 1);
  ASSERT_TRUE(loaded.LoadBmp(path));
  EXPECT_TRUE(SamePicture(loaded, picture));
}

TEST(BmpFile, LoadsTheLayoutsOtherProgramsWrite) {
  struct Case {
    int bits;
    bool topDown;
  };
  const auto folder = TestFolder();
  for (const Case& c : {Case{24, true}, Case{32, false}, Case{32, true}, Case{8, false}, Case{8, true}}) {
    const Bitmap picture = c.bits == 8 ? Greys(7, 4) : Pattern(7, 4);
    const auto path = (folder / "layout.bmp").string();
    WriteBytes(path, MakeBmp(picture, c.bits, c.topDown));
    Bitmap loaded;
    ASSERT_TRUE(loaded.LoadBmp(path)) << c.bits << (c.topDown ? " top-down" : " bottom-up");
    EXPECT_TRUE(SamePicture(loaded, picture)) << c.bits << (c.topDown ? " top-down" : " bottom-up");
  }
}

struct Corruption {
  const char* name;
  std::function<void(std::string&)> apply;
};

TEST(BmpFile, CorruptFilesLoadNothingAndLeaveTheBitmapAlone) {
  const std::string valid = MakeBmp(Pattern(3, 2), 24, false);  // rows of 9 bytes padded to 12
  const Corruption corruptions[] = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"header cut", [](std::string& b) { b.resize(30); }},
      {"pixels cut", [](std::string& b) { b.resize(54 + 12 + 5); }},
      {"wrong magic", [](std::string& b) { b[1] = 'A'; }},
      {"zero width", [](std::string& b) { PutU32(b, 18, 0); }},
      {"negative width", [](std::string& b) { PutU32(b, 18, static_cast<uint32_t>(-3)); }},
      {"zero height", [](std::string& b) { PutU32(b, 22, 0); }},
      {"most negative height", [](std::string& b) { PutU32(b, 22, 0x80000000u); }},
      {"huge width", [](std::string& b) { PutU32(b, 18, 0x7FFFFFFF); }},
      {"area larger than the file",
       [](std::string& b) {
         // This claims 16384 rows of 49152 bytes, about 805 million, from a file of 54 + 2 * 12 =
         // 78 bytes.
         PutU32(b, 18, 16384);
         PutU32(b, 22, 16384);
       }},
      {"two planes", [](std::string& b) { PutU16(b, 26, 2); }},
      {"sixteen bits", [](std::string& b) { PutU16(b, 28, 16); }},
      {"run-length compressed", [](std::string& b) { PutU32(b, 30, 1); }},
      {"bit fields on 24 bits", [](std::string& b) { PutU32(b, 30, 3); }},
      {"pixels past the end", [](std::string& b) { PutU32(b, 10, 0xFFFFFFF0u); }},
      {"pixels inside the header", [](std::string& b) { PutU32(b, 10, 20); }},
      {"core header", [](std::string& b) { PutU32(b, 14, 12); }},
      {"header larger than the file", [](std::string& b) { PutU32(b, 14, 0xFFFFFFF0u); }},
      {"palette of a thousand",
       [](std::string& b) {
         // An 8-bit index can name 256 entries at most, so a count of 1000 cannot be valid.
         PutU16(b, 28, 8);
         PutU32(b, 46, 1000);
       }},
      {"palette over the pixels",
       [](std::string& b) {
         // Four entries of four bytes fill 54 to 70, while the header still places the pixels at
         // 54.
         PutU16(b, 28, 8);
         PutU32(b, 46, 4);
       }},
  };
  const auto path = (TestFolder() / "corrupt.bmp").string();
  for (const Corruption& c : corruptions) {
    // Each corruption starts from its own copy of the valid file, so none builds on the one
    // before.
    std::string bytes = valid;
    c.apply(bytes);
    WriteBytes(path, bytes);
    Bitmap bitmap = Pattern(4, 4);
    const Bitmap before = bitmap;
    EXPECT_FALSE(bitmap.LoadBmp(path)) << c.name;
    EXPECT_TRUE(SamePicture(bitmap, before)) << c.name;
  }
}

// 8192 by 4096 grey pixels, one byte each, all there: more than an 8K
// screen shows, so refused before memory is taken for the picture.
TEST(BmpFile, PicturesLargerThanADisplayUsesAreRefusedUnallocated) {
  std::string bytes = MakeBmp(Greys(4, 4), 8, false);
  const size_t dataOffset = 54 + 256 * 4;
  PutU32(bytes, 18, 8192);
  PutU32(bytes, 22, 4096);
  // A width of 8192 needs no padding, so this is the exact length the header promises: the refusal
  // cannot come from missing pixels.
  bytes.resize(dataOffset + size_t{8192} * 4096);
  const auto path = (TestFolder() / "large.bmp").string();
  WriteBytes(path, bytes);
  bytes = {};

  Bitmap bitmap = Pattern(4, 4);
  // Metering starts after the file's bytes were built, so they don't count. The limit of 64 MiB
  // lies between the 32 MiB of pixel data in the file and the 128 MiB the picture would take at
  // four bytes a pixel.
  const LargestAllocation meter;
  EXPECT_FALSE(bitmap.LoadBmp(path));
  EXPECT_LT(meter.Bytes(), size_t{64} << 20) << "more than the file itself";
  EXPECT_TRUE(SamePicture(bitmap, Pattern(4, 4)));
}

TEST(BmpFile, MissingFilesAndEmptyBitmapsFail) {
  const auto folder = TestFolder();
  Bitmap bitmap = Pattern(2, 2);
  EXPECT_FALSE(bitmap.LoadBmp((folder / "absent.bmp").string()));
  // A folder's path exists but holds no picture, so it must fail as a missing file does.
  EXPECT_FALSE(bitmap.LoadBmp(folder.string()));
  EXPECT_TRUE(SamePicture(bitmap, Pattern(2, 2)));
  EXPECT_FALSE(Bitmap().SaveBmp((folder / "empty.bmp").string()));
  EXPECT_FALSE(bitmap.SaveBmp((folder / "no such folder" / "x.bmp").string()));
}

}  // namespace
}  // namespace gfx
