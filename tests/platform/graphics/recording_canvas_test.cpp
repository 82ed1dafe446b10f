#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/text/cp932.h"

namespace gfx {
namespace {

TEST(RecordingCanvas, TextWidthCountsBytesSoDoubleByteCharactersAreTwiceAsWide) {
  const std::pair<std::string, int> cases[] = {
      {"", 0}, {"ab", 16}, {sj(u8"あ"), 16}, {sj(u8"表示"), 32}, {"a" + sj(u8"あ"), 24}, {sj(u8"ｱｲ"), 16},
  };
  RecordingCanvas canvas;
  for (const auto& [text, width] : cases) EXPECT_EQ(canvas.TextWidth(text), width) << text::ToUtf8(text);
  canvas.charWidth = 10;
  EXPECT_EQ(canvas.TextWidth(sj(u8"あa")), 30);
}

TEST(RecordingCanvas, TextHeightIsTheFontsPixelHeight) {
  RecordingCanvas canvas;
  canvas.font.SetHeight(48);
  EXPECT_EQ(canvas.TextHeight(sj(u8"あ")), 48);
  canvas.font.Size = 9;
  EXPECT_EQ(canvas.TextHeight(""), 12);
}

TEST(RecordingCanvas, RecordsEachCallWithTheToolsInForceAtTheTime) {
  RecordingCanvas canvas;
  canvas.font.FontColor = kRed;
  canvas.TextOut(5, 6, sj(u8"字幕"));
  canvas.font.FontColor = kBlue;
  canvas.brush = {kMaroon, BrushStyle::Clear};
  canvas.FillRect({1, 2, 3, 4});
  canvas.pen = {kRed, 3, PenMode::NotXor};
  canvas.MoveTo(10, 20);
  canvas.LineTo(30, 40);
  const Bitmap picture(4, 2);
  canvas.Draw(7, 8, picture);

  ASSERT_EQ(canvas.calls.size(), 5u);
  EXPECT_EQ(canvas.calls[0].op, "TextOut");
  EXPECT_EQ(canvas.calls[0].text, sj(u8"字幕"));
  EXPECT_EQ(canvas.calls[0].x, 5);
  EXPECT_EQ(canvas.calls[0].font.FontColor, kRed);
  EXPECT_EQ(canvas.calls[0].brush.Style, BrushStyle::Solid);
  EXPECT_EQ(canvas.calls[1].op, "FillRect");
  EXPECT_EQ(canvas.calls[1].rect.bottom, 4);
  EXPECT_EQ(canvas.calls[1].font.FontColor, kBlue);
  EXPECT_EQ(canvas.calls[1].brush.BrushColor, kMaroon);
  EXPECT_EQ(canvas.calls[1].pen.Mode, PenMode::Copy);
  EXPECT_EQ(canvas.calls[3].op, "LineTo");
  EXPECT_EQ(canvas.calls[3].pen.Mode, PenMode::NotXor);
  EXPECT_EQ(canvas.calls[3].rect.left, 10);
  EXPECT_EQ(canvas.calls[3].rect.top, 20);
  EXPECT_EQ(canvas.calls[3].rect.right, 30);
  EXPECT_EQ(canvas.calls[4].op, "Draw");
  EXPECT_EQ(canvas.calls[4].rect.right, 11);
  EXPECT_EQ(canvas.calls[4].rect.bottom, 10);
}

}  // namespace
}  // namespace gfx
