#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

// After <cstdio>: jpeglib.h uses FILE and size_t without declaring them.
#include <jpeglib.h>

#include "allocation_meter.h"
#include "graphics_test_support.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture_codecs.h"
#include "platform/text/cp932.h"
#include "test_folders.h"
#include "tests/support/heap_peak.h"
#include "tests/support/jpeg_fixtures.h"

namespace gfx {
namespace {

using hanaso_test::ClaimingSize;
using testing_support::LargestAllocation;
using testing_support::Pattern;
using testing_support::SamePicture;
using testing_support::TestFolder;

constexpr Color kLeft = RGB(220, 30, 40);
constexpr Color kRight = RGB(30, 160, 90);

// Two flat 16-pixel blocks: JPEG keeps flat blocks close to their colour.
Bitmap TwoBlocks() {
  Bitmap bitmap(32, 16);
  bitmap.Canvas().Brush.Color = kLeft;
  bitmap.Canvas().FillRect({0, 0, 16, 16});
  bitmap.Canvas().Brush.Color = kRight;
  bitmap.Canvas().FillRect({16, 0, 32, 16});
  return bitmap;
}

bool Near(Color a, Color b, int tolerance) {
  return std::abs(RedOf(a) - RedOf(b)) <= tolerance && std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
         std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

// Colour is stored at half resolution, so the two columns at each side of
// the edge may mix.
void ExpectHalves(const Bitmap& bitmap, Color left, Color right, int tolerance) {
  const int middle = bitmap.Width() / 2;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (x >= middle - 2 && x < middle + 2) continue;
      ASSERT_TRUE(Near(bitmap.Pixel(x, y), x < middle ? left : right, tolerance))
          << x << "," << y << ": " << std::hex << bitmap.Pixel(x, y);
    }
  }
}

TEST(JpegFile, EncodesAndDecodesColoursWithinATolerance) {
  const std::string bytes = TwoBlocks().EncodeJpeg(90);
  ASSERT_GT(bytes.size(), 100u);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8");
  Bitmap loaded(3, 3);
  ASSERT_TRUE(loaded.LoadJpegFromMemory(bytes));
  ASSERT_EQ(loaded.Width(), 32);
  ASSERT_EQ(loaded.Height(), 16);
  ExpectHalves(loaded, kLeft, kRight, 8);
}

TEST(JpegFile, SavesAndLoadsFilesWithJapaneseNames) {
  const std::string utf8Path = (TestFolder() / "画面 保存.jpg").string();
  ASSERT_TRUE(TwoBlocks().SaveJpeg(text::FromUtf8(utf8Path), 95));
  EXPECT_TRUE(std::filesystem::exists(utf8Path));
  Bitmap loaded;
  ASSERT_TRUE(loaded.LoadJpeg(text::FromUtf8(utf8Path)));
  ExpectHalves(loaded, kLeft, kRight, 8);
}

TEST(JpegFile, LoadsGreyAndAdobeCmykPictures) {
  Bitmap grey;
  ASSERT_TRUE(grey.LoadJpeg(HANASO_FIXTURES "/graphics_gray.jpg"));
  ASSERT_EQ(grey.Width(), 16);
  ExpectHalves(grey, RGB(64, 64, 64), RGB(200, 200, 200), 4);

  Bitmap cmyk;
  ASSERT_TRUE(cmyk.LoadJpeg(HANASO_FIXTURES "/graphics_cmyk.jpg"));
  ASSERT_EQ(cmyk.Width(), 16);
  ExpectHalves(cmyk, kRed, kBlue, 8);
}

TEST(JpegFile, CorruptDataLoadsNothingAndLeavesTheBitmapAlone) {
  const std::string valid = TwoBlocks().EncodeJpeg(90);
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not a picture", "this is plain text, not a picture at all"},
      {"start marker only", valid.substr(0, 2)},
      {"header cut", valid.substr(0, 100)},
      {"cut in the middle", valid.substr(0, valid.size() / 2 + 40)},
      {"end marker missing", valid.substr(0, valid.size() - 2)},
      {"wider than allowed", ClaimingSize(valid, 20000, 16)},
      {"taller than allowed", ClaimingSize(valid, 32, 60000)},
      {"zero width", ClaimingSize(valid, 0, 16)},
  };
  for (const auto& [name, bytes] : cases) {
    Bitmap bitmap = Pattern(4, 4);
    EXPECT_FALSE(bitmap.LoadJpegFromMemory(bytes)) << name;
    EXPECT_TRUE(SamePicture(bitmap, Pattern(4, 4))) << name;
  }
}

Bitmap Flat(int width, int height) {
  Bitmap bitmap(width, height);
  bitmap.Canvas().Brush.Color = kLeft;
  bitmap.Canvas().FillRect({0, 0, width, height});
  return bitmap;
}

// A picture of a few hundred bytes whose header claims a huge size is
// refused from its header, before memory is taken for the pixels.
TEST(JpegFile, HeadersClaimingMorePixelsThanADisplayUsesOrTheDataHoldsAreRefusedUnallocated) {
  const std::string small = Flat(8, 8).EncodeJpeg(90);
  ASSERT_LT(small.size(), 1000u);
  const std::pair<const char*, std::string> cases[] = {
      {"16384 square", ClaimingSize(small, 16384, 16384)},
      {"one row more than an 8K screen", ClaimingSize(small, 7680, 4321)},
      {"4096 square in a few hundred bytes", ClaimingSize(small, 4096, 4096)},
      {"one row of 16384 in a few hundred bytes", ClaimingSize(small, 16384, 1000)},
  };
  for (const auto& [name, bytes] : cases) {
    Bitmap bitmap = Pattern(4, 4);
    const LargestAllocation meter;
    EXPECT_FALSE(bitmap.LoadJpegFromMemory(bytes)) << name;
    EXPECT_LT(meter.Bytes(), 1u << 20) << name;
    EXPECT_TRUE(SamePicture(bitmap, Pattern(4, 4))) << name;
  }
}

Bitmap Noise(int width, int height) {
  Bitmap bitmap(width, height);
  uint32_t state = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      bitmap.SetPixel(x, y, state >> 8 & 0xFFFFFF);
    }
  return bitmap;
}

// A picture that ends early is refused and keeps nothing: its pixels,
// sized once from the header, go back.
TEST(JpegFile, APictureCutShortIsRefusedAndKeepsNoMemory) {
  const std::string whole = Noise(1024, 1024).EncodeJpeg(90);
  const std::string cut = whole.substr(0, whole.size() / 10);
  Bitmap bitmap = Pattern(4, 4);
  const int64_t before = hanaso_test::HeapInUse();
  hanaso_test::MarkHeapPeak();
  EXPECT_FALSE(bitmap.LoadJpegFromMemory(cut));
  EXPECT_LE(hanaso_test::HeapPeakSinceMark(), int64_t{1024} * 1024 * 4 + (1 << 20));
  EXPECT_LT(hanaso_test::HeapInUse() - before, 64 << 10);
  EXPECT_TRUE(SamePicture(bitmap, Pattern(4, 4)));
}

// Decoding holds the pixels once, at their size, and the decoder's own
// buffers besides: a progressive picture keeps a coefficient block for
// every 8x8 pixels of each component until its last scan.
TEST(JpegFile, DecodingHoldsThePixelsOnceBesideTheDecodersOwnBuffers) {
  const struct {
    const char* name;
    int width, height;
    bool progressive;
    int64_t coefficientBytes;
  } cases[] = {
      {"one scan", 2048, 1536, false, 0},
      {"progressive", 2048, 1536, true, int64_t{2048} * 1536 / 64 * 128 * 3},
  };
  for (const auto& c : cases) {
    const std::string bytes = c.progressive ? hanaso_test::ProgressiveJpeg(c.width, c.height, true)
                                            : Noise(c.width, c.height).EncodeJpeg(90);
    const int64_t pixelBytes = int64_t{c.width} * c.height * 4;
    Bitmap bitmap;
    hanaso_test::MarkHeapPeak();
    ASSERT_TRUE(bitmap.LoadJpegFromMemory(bytes)) << c.name;
    EXPECT_EQ(bitmap.Width(), c.width) << c.name;
    EXPECT_LE(hanaso_test::HeapPeakSinceMark(), pixelBytes + c.coefficientBytes + (1 << 20)) << c.name;
  }
}

// A small file of the largest size that is progressive would keep its
// coefficients besides its pixels: about 200 MB at full colour resolution,
// 100 MB at half. Either is refused from its header. One whose pixels and
// coefficients stay within what one picture may cost loads.
TEST(JpegFile, APictureWhoseDecodingWouldHoldMoreThanOnePictureMayIsRefusedFromItsHeader) {
  const struct {
    const char* name;
    std::string bytes;
  } costly[] = {
      {"full colour resolution", hanaso_test::CostlyProgressiveJpeg()},
      {"half colour resolution", hanaso_test::PaddedTo(hanaso_test::ClaimingSize(
                                                           hanaso_test::ProgressiveJpeg(64, 64, false), 7680, 4320),
                                                       425 << 10)},
  };
  for (const auto& c : costly) {
    ASSERT_LT(c.bytes.size(), size_t{1} << 20) << c.name;
    Bitmap bitmap = Pattern(4, 4);
    hanaso_test::MarkHeapPeak();
    const PictureLoad load = bitmap.LoadJpegFromMemory(c.bytes);
    EXPECT_LT(hanaso_test::HeapPeakSinceMark(), 1 << 20) << c.name;
    EXPECT_TRUE(load.TooCostly()) << c.name;
    EXPECT_EQ(load.width, 7680) << c.name;
    EXPECT_EQ(load.height, 4320) << c.name;
    EXPECT_GT(load.bytes, load.limit) << c.name;
    EXPECT_EQ(load.limit, codecs::kMaxDecodingBytes) << c.name;
    EXPECT_TRUE(SamePicture(bitmap, Pattern(4, 4))) << c.name;
  }

  // 4864 x 2736 at full colour resolution: 53 MB of pixels and 80 MB of coefficients.
  Bitmap within;
  ASSERT_TRUE(within.LoadJpegFromMemory(hanaso_test::ProgressiveJpeg(4864, 2736, true)));
  EXPECT_EQ(within.Width(), 4864);
  EXPECT_EQ(within.Height(), 2736);
}

// A picture loaded again into the same bitmap, as a slide page's background
// is at every page, decodes into memory the program already holds.
TEST(JpegFile, LoadingAgainIntoTheSameBitmapTakesNoNewPixelMemory) {
  const std::string bytes = Noise(512, 512).EncodeJpeg(90);
  Bitmap bitmap, once;
  ASSERT_TRUE(once.LoadJpegFromMemory(bytes));
  ASSERT_TRUE(bitmap.LoadJpegFromMemory(bytes));
  ASSERT_TRUE(bitmap.LoadJpegFromMemory(bytes));
  const LargestAllocation meter;
  ASSERT_TRUE(bitmap.LoadJpegFromMemory(bytes));
  EXPECT_LT(meter.Bytes(), size_t{64} << 10);
  EXPECT_TRUE(SamePicture(bitmap, once));
}

// Flat colour is the most compressible picture there is: at the side limit
// it still fits the data bound.
TEST(JpegFile, FlatPicturesAtTheSideLimitStillLoad) {
  Bitmap loaded;
  ASSERT_TRUE(loaded.LoadJpegFromMemory(Flat(16384, 64).EncodeJpeg(75)));
  EXPECT_EQ(loaded.Width(), 16384);
  EXPECT_EQ(loaded.Height(), 64);
  EXPECT_TRUE(Near(loaded.Pixel(16383, 63), kLeft, 8));
}

// A greyscale picture written by libjpeg itself, in the encodings the
// program never writes: arithmetic coding and progressive scan scripts.
std::string EncodeGrey(int width, int height, bool flat, bool arithmetic, const std::vector<jpeg_scan_info>& scans) {
  const auto encoding = [arithmetic, &scans](jpeg_compress_struct& info) {
    info.arith_code = arithmetic;
    if (!scans.empty()) {
      info.scan_info = scans.data();
      info.num_scans = static_cast<int>(scans.size());
    }
  };
  const auto sample = [flat](int x, int y, int) { return flat ? 128 : (x * 37 + y * 11) & 0xFF; };
  return hanaso_test::WrittenJpeg(width, height, 1, JCS_GRAYSCALE, encoding, sample);
}

// A progressive script of count scans: the DC coefficient whole, then each
// AC coefficient in successive-approximation steps, one bit a scan.
std::vector<jpeg_scan_info> ScanScript(int count) {
  std::vector<jpeg_scan_info> scans{{1, {0}, 0, 0, 0, 0}};
  for (int k = 1; k <= 63; ++k)
    for (int bit = 10; bit >= 0; --bit) {
      if (static_cast<int>(scans.size()) == count) return scans;
      scans.push_back({1, {0}, k, k, bit == 10 ? 0 : bit + 1, bit});
    }
  return scans;
}

TEST(JpegFile, ProgressivePicturesWithMoreThanAHundredScansAreRefused) {
  const struct {
    int scans;
    bool loads;
  } cases[] = {{10, true}, {100, true}, {101, false}, {694, false}};
  for (const auto& c : cases) {
    Bitmap bitmap = Pattern(4, 4);
    const std::string bytes = EncodeGrey(64, 64, false, false, ScanScript(c.scans));
    EXPECT_EQ(static_cast<bool>(bitmap.LoadJpegFromMemory(bytes)), c.loads) << c.scans;
    EXPECT_EQ(bitmap.Width(), c.loads ? 64 : 4) << c.scans;
  }
}

// Arithmetic coding packs a flat picture below one bit a block: held to the
// same data floor as Huffman coding, it is refused before its pixels are
// allocated, while a picture with content still loads.
TEST(JpegFile, ArithmeticCodedPicturesMeetTheSameDataFloor) {
  const std::string flat = EncodeGrey(1024, 1024, true, true, {});
  ASSERT_LT(flat.size(), size_t{1024 / 8 * 1024 / 8 / 8});
  Bitmap bitmap = Pattern(4, 4);
  const LargestAllocation meter;
  EXPECT_FALSE(bitmap.LoadJpegFromMemory(flat));
  EXPECT_LT(meter.Bytes(), 1u << 20);
  EXPECT_TRUE(SamePicture(bitmap, Pattern(4, 4)));

  ASSERT_TRUE(bitmap.LoadJpegFromMemory(EncodeGrey(64, 64, false, true, {})));
  EXPECT_EQ(bitmap.Width(), 64);
}

TEST(JpegFile, MissingFilesAndEmptyBitmapsFail) {
  const auto folder = TestFolder();
  Bitmap bitmap = Pattern(2, 2);
  EXPECT_FALSE(bitmap.LoadJpeg((folder / "absent.jpg").string()));
  EXPECT_TRUE(SamePicture(bitmap, Pattern(2, 2)));
  EXPECT_EQ(Bitmap().EncodeJpeg(), "");
  EXPECT_FALSE(Bitmap().SaveJpeg((folder / "empty.jpg").string()));
  EXPECT_FALSE(std::filesystem::exists(folder / "empty.jpg"));
}

}  // namespace
}  // namespace gfx
