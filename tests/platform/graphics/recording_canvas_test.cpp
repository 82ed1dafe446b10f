/*
 * Checks a canvas that keeps a list of the drawing calls made on it. The tests pin down how text
 * is measured in CP932 bytes and font pixels, how a pixel height becomes a point size, and what a
 * recorded call keeps. Since the tools change between calls, each entry in Calls has to hold the
 * font, brush and pen as they were when it was made.
 */
#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/text/cp932.h"

namespace gfx {
namespace {

TEST(RecordingCanvas, TextWidthCountsBytesSoDoubleByteCharactersAreTwiceAsWide) {
  // The default width is 8 per byte: "a" with one double-byte character is 3 bytes, hence 24.
  // Half-width katakana take one byte each in CP932, so two of them measure 16.
  const std::pair<std::string, int> cases[] = {
      {"", 0}, {"ab", 16}, {sj(u8"あ"), 16}, {sj(u8"表示"), 32}, {"a" + sj(u8"あ"), 24}, {sj(u8"ｱｲ"), 16},
  };
  RecordingCanvas canvas;
  for (const auto& [text, width] : cases) EXPECT_EQ(canvas.TextWidth(text), width) << text::ToUtf8(text);
  canvas.CharWidth = 10;
  EXPECT_EQ(canvas.TextWidth(sj(u8"あa")), 30);
}

TEST(RecordingCanvas, TextHeightIsTheFontsPixelHeight) {
  RecordingCanvas canvas;
  canvas.Font.SetHeight(48);
  EXPECT_EQ(canvas.TextHeight(sj(u8"あ")), 48);
  canvas.Font.Size = 9;
  EXPECT_EQ(canvas.TextHeight(""), 12);
}

TEST(FontTest, SetHeightTakesTheNearestPointSize) {
  struct Case {
    int pixels, size, height;
  };
  // The sizes fit 96 dots per inch: 14 pixels are 14 * 72 / 96 = 10.5 points, taken as 11, and 11
  // points come back as 14.67, cut to 14.
  const Case cases[] = {{9, 7, 9}, {12, 9, 12}, {13, 10, 13}, {14, 11, 14}, {16, 12, 16}, {40, 30, 40}, {48, 36, 48}};
  for (const Case& c : cases) {
    Font font;
    font.SetHeight(c.pixels);
    EXPECT_EQ(font.Size, c.size) << c.pixels;
    EXPECT_EQ(font.Height(), c.height) << c.pixels;
  }
}

TEST(RecordingCanvas, RecordsEachCallWithTheToolsInForceAtTheTime) {
  RecordingCanvas canvas;
  canvas.Font.Color = kRed;
  canvas.TextOut(5, 6, sj(u8"字幕"));
  canvas.Font.Color = kBlue;
  canvas.Brush = {kMaroon, BrushStyle::Clear};
  canvas.FillRect({1, 2, 3, 4});
  canvas.Pen = {kRed, 3, PenMode::NotXor};
  canvas.MoveTo(10, 20);
  canvas.LineTo(30, 40);
  const Bitmap picture(4, 2);
  canvas.Draw(7, 8, picture);

  // MoveTo counts as a call of its own, at index 2; setting a tool records nothing.
  ASSERT_EQ(canvas.Calls.size(), 5u);
  EXPECT_EQ(canvas.Calls[0].Op, "TextOut");
  EXPECT_EQ(canvas.Calls[0].Text, sj(u8"字幕"));
  EXPECT_EQ(canvas.Calls[0].X, 5);
  EXPECT_EQ(canvas.Calls[0].Font.Color, kRed);
  EXPECT_EQ(canvas.Calls[0].Brush.Style, BrushStyle::Solid);
  EXPECT_EQ(canvas.Calls[1].Op, "FillRect");
  EXPECT_EQ(canvas.Calls[1].Rect.Bottom, 4);
  EXPECT_EQ(canvas.Calls[1].Font.Color, kBlue);
  EXPECT_EQ(canvas.Calls[1].Brush.Color, kMaroon);
  EXPECT_EQ(canvas.Calls[1].Pen.Mode, PenMode::Copy);
  EXPECT_EQ(canvas.Calls[3].Op, "LineTo");
  EXPECT_EQ(canvas.Calls[3].Pen.Mode, PenMode::NotXor);
  // A line's Rect holds the pen position left by MoveTo as its start and the target as its end.
  EXPECT_EQ(canvas.Calls[3].Rect.Left, 10);
  EXPECT_EQ(canvas.Calls[3].Rect.Top, 20);
  EXPECT_EQ(canvas.Calls[3].Rect.Right, 30);
  EXPECT_EQ(canvas.Calls[4].Op, "Draw");
  // The 4 by 2 picture drawn at 7, 8 reaches to 7 + 4 = 11 and 8 + 2 = 10.
  EXPECT_EQ(canvas.Calls[4].Rect.Right, 11);
  EXPECT_EQ(canvas.Calls[4].Rect.Bottom, 10);
}

}  // namespace
}  // namespace gfx
