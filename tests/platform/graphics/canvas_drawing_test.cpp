/*
 * Checks which pixels the canvas changes, and to what, for fills, outlines, lines, pen modes and
 * copies between bitmaps. Shapes are compared as sets of points: PixelsOf collects the pixels of
 * one colour and PointsIn lists those of a rectangle, so a stray pixel fails a test just as a
 * missing one does. Copies and stretches are checked pixel by pixel against a patterned source
 * instead. New bitmaps read white, which is why white stands for untouched throughout.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

#include "graphics_test_support.h"
#include "platform/graphics/bitmap.h"

namespace gfx {
namespace {

using testing_support::CountPixels;
using testing_support::Pattern;
using testing_support::SamePicture;

using Points = std::set<std::pair<int, int>>;

Points PixelsOf(const Bitmap& bitmap, Color color) {
  Points points;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Pixel(x, y) == color) points.insert({x, y});
  return points;
}

// Right and bottom edges are left out, so {1, 1, 9, 9} gives 64 points, and an empty or inverted
// rectangle gives none.
Points PointsIn(const Rect& r) {
  Points points;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) points.insert({x, y});
  return points;
}

TEST(BitmapCanvas, ANegativeColourDrawsTheSystemColourItsLowestByteNames) {
  const struct {
    Color colour;
    Color drawn;
  } cases[] = {{static_cast<Color>(0x80000008), kBlack},  // window text, older numbering
               {static_cast<Color>(0xFF000008), kBlack},  // window text
               {static_cast<Color>(0x80000005), kWhite},  // window
               {static_cast<Color>(0x8000000F), RGB(0xF0, 0xF0, 0xF0)},
               {RGB(1, 2, 3), RGB(1, 2, 3)}};
  // The first two cases differ only in their high bits and must draw alike; the last has its sign
  // bit clear and is drawn as it stands.
  for (const auto& c : cases) {
    Bitmap bitmap(2, 2);
    bitmap.Canvas().Brush.Color = c.colour;
    bitmap.Canvas().FillRect({0, 0, 2, 2});
    EXPECT_EQ(bitmap.Pixel(1, 1), c.drawn) << std::hex << c.colour;
  }
}

// The second rectangle is the first cut to the 10 by 8 bitmap; an empty one means that nothing is
// painted.
struct FillCase {
  Rect rect;
  Rect painted;
};

// The case from INT_MIN to INT_MAX has a width that does not fit an int, so the edges have to be
// clipped before a size is taken from them.
TEST(BitmapCanvas, FillRectPaintsOnlyTheVisiblePartOfTheRectangle) {
  const FillCase cases[] = {
      {{2, 3, 5, 6}, {2, 3, 5, 6}},
      {{-5, -5, 3, 2}, {0, 0, 3, 2}},
      {{8, 6, 30, 30}, {8, 6, 10, 8}},
      {{-100, -100, 100, 100}, {0, 0, 10, 8}},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 10, 8}},
      {{5, 5, 2, 2}, {}},
      {{20, 0, 30, 5}, {}},
      {{0, -9, 10, -1}, {}},
  };
  for (const FillCase& c : cases) {
    Bitmap bitmap(10, 8);
    bitmap.Canvas().Brush.Color = kRed;
    bitmap.Canvas().FillRect(c.rect);
    EXPECT_EQ(PixelsOf(bitmap, kRed), PointsIn(c.painted))
        << c.rect.Left << "," << c.rect.Top << "," << c.rect.Right << "," << c.rect.Bottom;
  }
}

TEST(BitmapCanvas, ClearBrushFillsNothing) {
  Bitmap bitmap(4, 4);
  bitmap.Canvas().Brush = {kRed, BrushStyle::Clear};
  bitmap.Canvas().FillRect({0, 0, 4, 4});
  EXPECT_EQ(CountPixels(bitmap, kWhite), 16);
}

TEST(BitmapCanvas, RectangleDrawsAPenWideOutlineAroundTheBrush) {
  for (BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
    Bitmap bitmap(10, 10);
    Canvas& canvas = bitmap.Canvas();
    canvas.Pen = {kBlue, 2, PenMode::Copy};
    canvas.Brush = {kRed, style};
    canvas.Rectangle({1, 1, 9, 9});
    // The pen lies wholly inside the rectangle: 64 points less the inner 4 by 4 leave an outline
    // of 48.
    Points outline = PointsIn({1, 1, 9, 9});
    const Points inside = PointsIn({3, 3, 7, 7});
    for (const auto& p : inside) outline.erase(p);
    EXPECT_EQ(PixelsOf(bitmap, kBlue), outline);
    // A solid brush gives 16 red pixels inside. With a clear one the inside stays white like the
    // surroundings, so 100 - 48 = 52 white pixels are expected.
    EXPECT_EQ(PixelsOf(bitmap, style == BrushStyle::Solid ? kRed : kWhite).size(),
              style == BrushStyle::Solid ? inside.size() : 100 - outline.size());
  }
}

struct LineCase {
  const char* name;
  Point from, to;
  int width;
  Points expected;
};

// A line steps along its longer axis and rounds the other, halves going up: from (0, 0) to (4, 2),
// x = 1 gives 0.5 and so y = 1. Clipping must not shift these steps: from (-3, -1) to (3, 2), x =
// 0 still gives 0.5 and y = 1. A wide pen spreads across the line and does not lengthen it. The
// far outside case spans 4000000000 pixels, more than an int holds.
TEST(BitmapCanvas, LineToDrawsUpToButNotIncludingTheEndPoint) {
  const LineCase cases[] = {
      {"rightwards", {1, 1}, {5, 1}, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"leftwards", {5, 1}, {1, 1}, 1, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
      {"downwards", {2, 0}, {2, 3}, 1, {{2, 0}, {2, 1}, {2, 2}}},
      {"diagonal", {0, 0}, {4, 4}, 1, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"shallow", {0, 0}, {4, 2}, 1, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {"wide pen", {1, 3}, {3, 3}, 3, {{1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}}},
      {"clipped", {-3, -1}, {3, 2}, 1, {{0, 1}, {1, 1}, {2, 2}}},
      {"single point", {2, 2}, {2, 2}, 1, {}},
      {"far outside", {-2000000000, 6}, {2000000000, 6}, 1, PointsIn({0, 6, 8, 7})},
  };
  for (const LineCase& c : cases) {
    Bitmap bitmap(8, 8);
    Canvas& canvas = bitmap.Canvas();
    canvas.Pen = {kBlue, c.width, PenMode::Copy};
    canvas.MoveTo(c.from.X, c.from.Y);
    canvas.LineTo(c.to.X, c.to.Y);
    EXPECT_EQ(PixelsOf(bitmap, kBlue), c.expected) << c.name;
  }
}

// The corner (3, 0) comes from the second line, since the first stops just before it.
TEST(BitmapCanvas, LinesContinueFromThePenPosition) {
  Bitmap bitmap(6, 6);
  Canvas& canvas = bitmap.Canvas();
  canvas.MoveTo(0, 0);
  canvas.LineTo(3, 0);
  canvas.LineTo(3, 3);
  EXPECT_EQ(PixelsOf(bitmap, kBlack), (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}));
}

void DrawFigure(Canvas& canvas) {
  canvas.MoveTo(1, 1);
  canvas.LineTo(18, 5);
  canvas.LineTo(4, 17);
  canvas.LineTo(1, 1);
  canvas.MoveTo(0, 10);
  canvas.LineTo(19, 10);
  canvas.Rectangle({6, 6, 14, 14});
}

// Mixing twice gives back the old value, as ~(~(d ^ p) ^ p) = d. This holds where parts of the
// figure cross too, because both passes touch a pixel equally often.
TEST(BitmapCanvas, NotXorPenRestoresThePictureWhenDrawnTwice) {
  const Color penColor = RGB(0x12, 0x80, 0xF0);
  Bitmap bitmap = Pattern(20, 20);
  const Bitmap original = bitmap;
  Canvas& canvas = bitmap.Canvas();
  canvas.Pen = {penColor, 3, PenMode::NotXor};
  canvas.Brush.Style = BrushStyle::Clear;

  DrawFigure(canvas);
  int changed = 0;
  for (size_t i = 0; i < original.Pixels().size(); ++i) changed += bitmap.Pixels()[i] != original.Pixels()[i];
  // Without this, a figure that drew nothing would pass the comparison at the end.
  EXPECT_GT(changed, 100);
  const Color drawn = bitmap.Pixel(1, 1);
  // The closing line stops short of (1, 1), so this pixel was mixed just once. The mask drops the
  // bits above the 24 of a colour, which the inversion sets.
  EXPECT_EQ(drawn, ~(original.Pixel(1, 1) ^ penColor) & 0xFFFFFF);

  DrawFigure(canvas);
  EXPECT_TRUE(SamePicture(bitmap, original));
}

TEST(BitmapCanvas, RectangleMixesItsInsideWithThePenModeButFillRectCopies) {
  const Color text = RGB(0x00, 0x00, 0x80), overlay = RGB(0x80, 0x00, 0x00);
  Bitmap bitmap(10, 10);
  Canvas& canvas = bitmap.Canvas();
  canvas.Brush.Color = text;
  canvas.FillRect({0, 0, 10, 10});
  canvas.Pen = {overlay, 1, PenMode::Merge};
  canvas.Brush.Color = overlay;
  canvas.Rectangle({0, 0, 10, 10});
  // Blue 0x80 and red 0x80 combine to RGB(0x80, 0, 0x80); the fill below leaves the overlay colour
  // alone.
  EXPECT_EQ(bitmap.Pixel(5, 5), text | overlay);
  canvas.FillRect({0, 0, 10, 10});
  EXPECT_EQ(bitmap.Pixel(5, 5), overlay);
}

// On white, exclusive-or gives the pen colour, so any pixel that a wide pen
// touched twice within one figure would stay white.
TEST(BitmapCanvas, NotXorPenTouchesEveryPixelOfAFigureOnce) {
  const std::pair<const char*, void (*)(Canvas&)> figures[] = {
      {"shallow line",
       [](Canvas& c) {
         c.MoveTo(1, 2);
         c.LineTo(18, 9);
       }},
      {"steep line",
       [](Canvas& c) {
         c.MoveTo(3, 19);
         c.LineTo(9, 1);
       }},
      {"rectangle",
       [](Canvas& c) {
         c.Rectangle({2, 3, 17, 15});
       }},
  };
  const Color penColor = RGB(0x12, 0x80, 0xF0);
  for (const auto& [name, draw] : figures) {
    Bitmap copied(20, 20), xored(20, 20);
    // Copying gives the same result however often a pixel is touched, so the copied picture shows
    // the figure's full shape for the mixed one to match.
    for (auto [bitmap, mode] : {std::pair{&copied, PenMode::Copy}, {&xored, PenMode::NotXor}}) {
      bitmap->Canvas().Pen = {penColor, 4, mode};
      bitmap->Canvas().Brush.Style = BrushStyle::Clear;
      draw(bitmap->Canvas());
    }
    // Two blank pictures would match as well, so the figure must have left a mark.
    EXPECT_GT(CountPixels(copied, penColor), 40) << name;
    EXPECT_TRUE(SamePicture(xored, copied)) << name;
  }
}

// Channel by channel, 0x0F | 0xF0 = 0xFF, 0xF0 | 0x01 = 0xF1 and 0x00 | 0x80 = 0x80. White has
// every bit set, so merging leaves it white.
TEST(BitmapCanvas, MergePenOrsItsColourIntoThePicture) {
  Bitmap bitmap(3, 1);
  bitmap.SetPixel(0, 0, RGB(0x0F, 0xF0, 0x00));
  Canvas& canvas = bitmap.Canvas();
  canvas.Pen = {RGB(0xF0, 0x01, 0x80), 1, PenMode::Merge};
  canvas.MoveTo(0, 0);
  canvas.LineTo(2, 0);
  EXPECT_EQ(bitmap.Pixel(0, 0), RGB(0xFF, 0xF1, 0x80));
  EXPECT_EQ(bitmap.Pixel(1, 0), kWhite);
  EXPECT_EQ(bitmap.Pixel(2, 0), kWhite);
}

TEST(BitmapCanvas, DrawCopiesTheBitmapClippedToTheCanvas) {
  const Bitmap src = Pattern(4, 4);
  Bitmap bitmap(6, 6);
  // Only source columns 0 and 1 and rows 1 to 3 land on the canvas: the rest falls past the right
  // edge or above the top.
  bitmap.Canvas().Draw(4, -1, src);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(bitmap.Pixel(x, y), x >= 4 && y <= 2 ? src.Pixel(x - 4, y + 1) : kWhite) << x << "," << y;
}

TEST(BitmapCanvas, StretchDrawScalesTheWholeBitmapIntoTheRectangle) {
  const Bitmap src = Pattern(4, 4);
  Bitmap enlarged(8, 8);
  enlarged.Canvas().StretchDraw({0, 0, 8, 8}, src);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(enlarged.Pixel(x, y), src.Pixel(x / 2, y / 2)) << x << "," << y;

  // Shrunk, each pixel is the one nearest it, or with averaging the mean of
  // the two by two it covers.
  Bitmap reduced(4, 4);
  reduced.Canvas().StretchDraw({1, 1, 3, 3}, src);
  // At a step of two, the centres of the two target pixels fall on source positions 1 and 3, not 0
  // and 2.
  EXPECT_EQ(reduced.Pixel(1, 1), src.Pixel(1, 1));
  EXPECT_EQ(reduced.Pixel(2, 2), src.Pixel(3, 3));
  EXPECT_EQ(CountPixels(reduced, kWhite), 12);
  Bitmap averaged(4, 4);
  averaged.Canvas().Stretch = StretchMode::Average;
  averaged.Canvas().StretchDraw({1, 1, 3, 3}, src);
  EXPECT_EQ(averaged.Pixel(1, 1), RGB(9, 10, 0x81));
  EXPECT_EQ(averaged.Pixel(2, 2), RGB(41, 42, 0x85));
  EXPECT_EQ(CountPixels(averaged, kWhite), 12);
}

// Averaged, a stroke thinner than the scale's step is blended in, wherever
// it lies, not dropped.
TEST(BitmapCanvas, ShrinkingKeepsAStrokeOnePixelThinAsAGreyRow) {
  // Ten rows go into three, so the exact borders, at 3 1/3 and 6 2/3, cut through source rows 3
  // and 6. Even a stroke there must count for a single target row.
  for (int stroke = 0; stroke < 10; ++stroke) {
    SCOPED_TRACE(stroke);
    Bitmap src(20, 10);
    src.Canvas().Brush = {kBlack, BrushStyle::Solid};
    src.Canvas().FillRect({0, stroke, 20, stroke + 1});
    Bitmap reduced(5, 3);
    reduced.Canvas().Stretch = StretchMode::Average;
    reduced.Canvas().StretchDraw({0, 0, 5, 3}, src);
    int greyRows = 0;
    for (int y = 0; y < 3; ++y) {
      const int red = RedOf(reduced.Pixel(2, y));
      // Grey means strictly between black and white: a dropped stroke would leave 255, an
      // unblended one 0.
      greyRows += red > 0 && red < 255;
      EXPECT_EQ(reduced.Pixel(0, y), reduced.Pixel(4, y)) << "the row is even";
    }
    EXPECT_EQ(greyRows, 1);
  }
}

TEST(BitmapCanvas, CopyRectScalesTheSourceRectangleAndSkipsWhatLiesOutsideTheSource) {
  const Bitmap src = Pattern(8, 8);
  Bitmap bitmap(4, 4);
  bitmap.Canvas().CopyRect({0, 0, 4, 4}, src, {2, 2, 4, 4});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(bitmap.Pixel(x, y), src.Pixel(2 + x / 2, 2 + y / 2));

  Bitmap partial(4, 2);
  // The source rectangle begins two columns left of the picture, so target columns 0 and 1 have
  // nothing to copy and stay white, while column 2 takes source column 0.
  partial.Canvas().CopyRect({0, 0, 4, 2}, src, {-2, 0, 2, 2});
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(partial.Pixel(x, y), x < 2 ? kWhite : src.Pixel(x - 2, y));

  Bitmap corner(4, 2);
  // Of this source rectangle, only columns 6 and 7 of row 7 exist.
  corner.Canvas().CopyRect({0, 0, 4, 2}, src, {6, 7, 10, 9});
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(corner.Pixel(x, y), x < 2 && y < 1 ? src.Pixel(6 + x, 7) : kWhite);
}

TEST(BitmapCanvas, CopyRectWithinOneBitmapReadsThePictureAsItWas) {
  Bitmap bitmap = Pattern(4, 1);
  const Bitmap original = bitmap;
  // Source and target overlap, shifted by one. Copying from left to right without keeping the old
  // pixels would spread pixel 0 over the whole row.
  bitmap.Canvas().CopyRect({1, 0, 4, 1}, bitmap, {0, 0, 3, 1});
  for (int x = 1; x < 4; ++x) EXPECT_EQ(bitmap.Pixel(x, 0), original.Pixel(x - 1, 0));
}

}  // namespace
}  // namespace gfx
