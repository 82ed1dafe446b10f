#include "platform/graphics/bitmap.h"

#include <gtest/gtest.h>

#include "graphics_test_support.h"

namespace gfx {
namespace {

using testing_support::CountPixels;
using testing_support::Pattern;
using testing_support::SamePicture;

TEST(Bitmap, KeepsPixelsAsRgbInMemoryAndColoursInWindowsOrder) {
  Bitmap bitmap(2, 1);
  bitmap.SetPixel(1, 0, RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(bitmap.Pixels()[1], 0x123456u);
  EXPECT_EQ(bitmap.Pixel(1, 0), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(bitmap.Pixel(0, 0), kWhite);
}

TEST(Bitmap, PixelsOutsideReadBlackAndIgnoreWrites) {
  Bitmap bitmap(2, 2);
  for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}}) {
    bitmap.SetPixel(x, y, kRed);
    EXPECT_EQ(bitmap.Pixel(x, y), kBlack) << x << "," << y;
  }
  EXPECT_EQ(CountPixels(bitmap, kWhite), 4);
}

TEST(Bitmap, SetSizeKeepsTheOverlapAndWhitensNewPixels) {
  const Bitmap original = Pattern(3, 2);
  Bitmap bitmap = original;
  bitmap.SetSize(4, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(bitmap.Pixel(x, y), x < 3 && y < 2 ? original.Pixel(x, y) : kWhite) << x << "," << y;

  bitmap.SetSize(2, 1);
  ASSERT_EQ(bitmap.Pixels().size(), 2u);
  EXPECT_EQ(bitmap.Pixel(1, 0), original.Pixel(1, 0));

  bitmap.SetSize(-3, 5);
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_TRUE(bitmap.Pixels().empty());
}

TEST(Bitmap, CopiesAreIndependentWithCanvasesOfTheirOwn) {
  Bitmap original = Pattern(4, 4);
  const Bitmap before = original;
  Bitmap constructed(original);
  Bitmap assigned(1, 1);
  assigned = original;
  for (Bitmap* copy : {&constructed, &assigned}) {
    EXPECT_TRUE(SamePicture(*copy, original));
    EXPECT_NE(&copy->Canvas(), &original.Canvas());
    copy->Canvas().Brush.Color = kRed;
    copy->Canvas().FillRect({0, 0, 4, 4});
    EXPECT_EQ(CountPixels(*copy, kRed), 16);
  }
  EXPECT_TRUE(SamePicture(original, before));
}

TEST(Bitmap, CanvasSurvivesSetSize) {
  Bitmap bitmap(2, 2);
  Canvas& canvas = bitmap.Canvas();
  bitmap.SetSize(10, 10);
  canvas.Brush.Color = kRed;
  canvas.FillRect({0, 0, 10, 10});
  EXPECT_EQ(&bitmap.Canvas(), &canvas);
  EXPECT_EQ(CountPixels(bitmap, kRed), 100);
}

}  // namespace
}  // namespace gfx
