#include "platform/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <functional>

#include "allocation_meter.h"
#include "graphics_test_support.h"
#include "platform/graphics/picture_codecs.h"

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

// A clear fills a first block and copies it onto the rest in blocks that
// double: sizes below, at and past the first block, and a last block cut short.
TEST(Bitmap, ClearTurnsEveryPixel) {
  for (auto [width, height] : {std::pair{1, 1}, {16, 16}, {17, 16}, {300, 7}, {513, 9}}) {
    Bitmap bitmap = Pattern(width, height);
    bitmap.Clear(0x123456u);
    EXPECT_EQ(CountPixels(bitmap, RGB(0x12, 0x34, 0x56)), width * height) << width << "x" << height;
  }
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

// A surface made at the size of a screen and filled takes memory only as
// something is drawn on it, and writes only the rows drawn on.
TEST(Bitmap, AFilledSurfaceTakesMemoryOnlyForWhatIsDrawnOnIt) {
  testing_support::LargestAllocation largest;
  Bitmap surface(1940, 1100);
  Canvas& canvas = surface.Canvas();
  canvas.FillRect({0, 0, 1940, 1100});
  EXPECT_LT(largest.Bytes(), 4096u) << "no pixels kept before drawing";
  EXPECT_EQ(surface.Pixel(1939, 1099), kWhite);
  canvas.Brush.Color = kRed;
  canvas.FillRect({0, 0, 200, 100});
  EXPECT_EQ(surface.StoredHeight(), 100);
  EXPECT_EQ(surface.Pixel(199, 99), kRed);
  EXPECT_EQ(surface.Pixel(200, 99), kWhite);
  EXPECT_EQ(surface.Pixel(1939, 1099), kWhite);
}

// The first drawing sets the surface's memory aside once: as drawing
// reaches further down, the rows kept stay where they are, and each drawing
// writes the rows down to where it reached, not further.
TEST(Bitmap, ASurfaceKeepsItsRowsInPlaceAsDrawingReachesDown) {
  Bitmap surface(1940, 1100);
  Canvas& canvas = surface.Canvas();
  canvas.FillRect({0, 0, 1940, 1100});
  canvas.Brush.Color = kRed;
  canvas.FillRect({0, 0, 10, 1});
  const uint32_t* const firstRow = surface.StoredRow(0);
  for (int bottom : {2, 120, 226, 340, 509, 763, 1099, 1100}) {
    canvas.FillRect({0, bottom - 1, 10, bottom});
    EXPECT_EQ(surface.StoredHeight(), bottom);
    EXPECT_EQ(surface.StoredRow(0), firstRow) << "drawn down to " << bottom;
  }
  EXPECT_EQ(surface.Pixel(5, 1099), kRed);
  EXPECT_EQ(surface.Pixel(15, 1099), kWhite);
}

// A not-xor outline near the top left and a line from corner to corner.
void DrawNotXorOutlineAndDiagonal(Bitmap& b) {
  b.Canvas().Pen = {kRed, 3, PenMode::NotXor};
  b.Canvas().Rectangle({30, 30, 90, 70});
  b.Canvas().MoveTo(0, b.Height() - 1);
  b.Canvas().LineTo(b.Width() - 1, 0);
}

// A clear in the colour of the clear before writes only what was drawn
// since: after every kind of drawing it reads as a whole new fill.
TEST(Bitmap, AClearInTheSameColourReadsAsANewFill) {
  constexpr int kWidth = 800, kHeight = 400;
  const Color ground = RGB(10, 30, 90);
  const Bitmap source = Pattern(60, 40);
  const struct Case {
    const char* name;
    std::function<void(Bitmap&)> draw;
  } cases[] = {
      {"a filled part", [](Bitmap& b) {
         b.Canvas().Brush.Color = kRed;
         b.Canvas().FillRect({700, 300, 900, 500});
       }},
      {"a pixel", [](Bitmap& b) { b.SetPixel(799, 399, kRed); }},
      {"a not-xor outline and a line", DrawNotXorOutlineAndDiagonal},
      {"text on its brush", [](Bitmap& b) {
         b.Canvas().Brush.Color = kBlue;
         b.Canvas().TextOut(500, 350, "abc");
       }},
      {"text without a brush", [](Bitmap& b) {
         b.Canvas().Brush.Style = BrushStyle::Clear;
         b.Canvas().Font.Escapement = 900;
         b.Canvas().TextOut(100, 390, "abc");
       }},
      {"copied and stretched", [&source](Bitmap& b) {
         b.Canvas().Draw(300, 60, source);
         b.Canvas().StretchDraw({0, 50, 500, 380}, source);
       }},
      {"copied onto itself", [](Bitmap& b) {
         b.SetPixel(2, 2, kRed);
         b.Canvas().CopyRect({0, 10, kWidth, kHeight}, b, {0, 0, kWidth, kHeight - 10});
       }},
      {"shrunk", [](Bitmap& b) {
         b.SetPixel(10, 10, kRed);
         b.SetSize(kWidth - 100, kHeight - 100);
         b.SetPixel(kWidth - 101, kHeight - 101, kRed);
       }},
      {"grown", [](Bitmap& b) {
         b.SetPixel(10, 10, kRed);
         b.SetSize(kWidth + 100, kHeight + 100);
       }},
  };
  for (const Case& c : cases) {
    Bitmap bitmap(kWidth, kHeight);
    Canvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = ground;
    canvas.FillRect({0, 0, kWidth, kHeight});
    bitmap.SetPixel(0, kHeight - 1, kRed);  // every row kept in memory, then cleared where drawn
    canvas.FillRect({0, 0, kWidth, kHeight});
    c.draw(bitmap);
    Canvas& after = bitmap.Canvas();
    after.Brush = {ground, BrushStyle::Solid};
    after.Pen = {};
    after.FillRect({0, 0, bitmap.Width(), bitmap.Height()});
    EXPECT_EQ(CountPixels(bitmap, ground), bitmap.Width() * bitmap.Height()) << c.name;
  }
}

// Pixels not kept in memory read as they would had every pixel been kept
// from the start: every drawing, copy and file gives the same picture on a
// bitmap that keeps only what was drawn as on one that keeps every pixel.
// (Pictures as small as a splash are kept whole at their first drawing.)
TEST(Bitmap, PixelsNotKeptReadAsTheyWouldHaveBeen) {
  constexpr int kWidth = 800, kHeight = 400;
  // A source that keeps only its top rows, on a blue fill.
  Bitmap source(600, 500);
  source.Canvas().Brush.Color = kBlue;
  source.Canvas().FillRect({0, 0, 600, 500});
  source.Canvas().Brush.Color = kRed;
  source.Canvas().FillRect({0, 0, 10, 10});
  ASSERT_LT(source.StoredHeight(), 500);
  struct Case {
    const char* name;
    std::function<void(Bitmap&)> draw;
  } cases[] = {
      {"a fill in colour, then a corner", [](Bitmap& b) {
         b.Canvas().Brush.Color = kBlue;
         b.Canvas().FillRect({0, 0, kWidth, kHeight});
         b.Canvas().Brush.Color = kRed;
         b.Canvas().FillRect({5, 5, 20, 20});
       }},
      {"grown after a fill in colour", [](Bitmap& b) {
         b.Canvas().Brush.Color = kBlue;
         b.Canvas().FillRect({0, 0, kWidth, kHeight});
         b.SetSize(kWidth + 20, kHeight + 10);
         b.Canvas().FillRect({kWidth - 10, kHeight - 10, kWidth + 10, kHeight + 5});
       }},
      {"shrunk and grown", [](Bitmap& b) {
         b.SetPixel(70, 50, kRed);
         b.SetPixel(700, 300, kRed);
         b.SetSize(500, 300);
         b.SetSize(kWidth, kHeight);
       }},
      {"a not-xor outline and a line", DrawNotXorOutlineAndDiagonal},
      {"text on its brush", [](Bitmap& b) {
         b.Canvas().Brush.Color = kBlue;
         b.Canvas().TextOut(3, 40, "abc");
       }},
      {"copied, stretched and drawn from the source", [&source](Bitmap& b) {
         b.Canvas().CopyRect({10, 10, 70, 50}, source, {0, 0, 60, 40});
         b.Canvas().Stretch = StretchMode::Average;
         b.Canvas().StretchDraw({0, 50, 30, 70}, source);
         b.Canvas().Stretch = StretchMode::Nearest;
         b.Canvas().StretchDraw({60, 0, 100, 80}, source);
         b.Canvas().Draw(300, 60, source);
       }},
      {"copied onto itself", [](Bitmap& b) {
         b.Canvas().Brush.Color = kBlue;
         b.Canvas().FillRect({0, 0, kWidth, kHeight});
         b.SetPixel(2, 2, kRed);
         b.Canvas().CopyRect({0, 10, kWidth, kHeight}, b, {0, 0, kWidth, kHeight - 10});
       }},
  };
  for (const Case& c : cases) {
    Bitmap kept(kWidth, kHeight), unkept(kWidth, kHeight);
    kept.SetPixel(kWidth - 1, kHeight - 1, kWhite);
    ASSERT_EQ(kept.StoredWidth() * kept.StoredHeight(), kWidth * kHeight);
    c.draw(kept);
    c.draw(unkept);
    EXPECT_TRUE(SamePicture(unkept, kept)) << c.name;
    EXPECT_EQ(codecs::EncodeBmp(unkept), codecs::EncodeBmp(kept)) << c.name;
    EXPECT_EQ(unkept.EncodeJpeg(), kept.EncodeJpeg()) << c.name;
  }
}

}  // namespace
}  // namespace gfx
