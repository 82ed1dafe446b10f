#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "main_window/talk2e.h"
#include "platform/graphics/bitmap.h"
#include "tests/main_window/caption_display_support.h"

namespace {

using hanaso_test::CaptionDisplayFixture;

constexpr gfx::Color kPictureYellow = gfx::RGB(255, 255, 0);

class DisplaySnapshotTest : public CaptionDisplayFixture {
protected:
  // Pixels of the band [top, bottom) that the test calls the given colour.
  template <class IsColour>
  static int Count(const gfx::Bitmap& picture, int top, int bottom, IsColour isColour) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < picture.Width(); ++x) n += isColour(picture.Pixel(x, y));
    return n;
  }
  static bool Reddish(gfx::Color c) { return gfx::RedOf(c) > 150 && gfx::GreenOf(c) < 100 && gfx::BlueOf(c) < 100; }
  static bool Bluish(gfx::Color c) { return gfx::BlueOf(c) > 150 && gfx::RedOf(c) < 100 && gfx::GreenOf(c) < 100; }
  static bool Greenish(gfx::Color c) { return gfx::GreenOf(c) > 80 && gfx::RedOf(c) < 60 && gfx::BlueOf(c) < 60; }
  static bool Dark(gfx::Color c) { return gfx::RedOf(c) < 100 && gfx::GreenOf(c) < 100 && gfx::BlueOf(c) < 100; }
  static bool Yellowish(gfx::Color c) { return gfx::RedOf(c) > 200 && gfx::GreenOf(c) > 200 && gfx::BlueOf(c) < 80; }

  // Where the picture is kept for a person to look at: HANASO_SNAPSHOT_DIR,
  // else the working directory (the build's tests/ folder under ctest).
  static std::filesystem::path KeptCopy() {
    const char* dir = std::getenv("HANASO_SNAPSHOT_DIR");
    return std::filesystem::path(dir && *dir ? dir : ".") / "display_snapshot.jpg";
  }
};

TEST_F(DisplaySnapshotTest, JpegShowsColouredLinesARubyLineAndAnInlinePicture) {
  gfx::Bitmap yellow(16, 12);
  yellow.Canvas().Brush.Color = kPictureYellow;
  yellow.Canvas().FillRect({0, 0, 16, 12});
  ASSERT_TRUE(yellow.SaveBmp(FolderSj() + "yellow.bmp"));
  talk2e->FontDialog1->Font.Size = 24;  // 32 pixels
  dialogs.Answers = {"ok", "ok:" + FolderSj() + "yellow.bmp"};
  talk2e->Button1->Click();
  talk2e->InlinePictureButton[0]->Click();
  talk2e->CheckBox_9s_34->SetChecked(true);  // ruby, and with it the markup
  const int pitch = talk2e->Scroll.LinePitch;
  ASSERT_EQ(pitch, 32 + 20);
  // As many rows as whole fit the display panel; the five lines take the last five.
  const int rows = talk2e->Scroll.VisibleLines;
  ASSERT_EQ(rows, talk2e->Panel6->Height() / pitch);
  ASSERT_GE(rows, 6);
  const int first = rows - 5;
  Append({u8"`1赤い行です", u8"`2青い行です", u8"`5緑の行です", u8"`0`rきょう`s今日は晴れ", u8"`a　　画の行"});
  talk2e->Scroll.LineTotal = talk2e->Scroll.BottomLine = talk2e->RichEdit2->Lines().Count();
  talk2e->RenderDisplay();
  talk2e->SaveDisplaySnapshot();

  const std::string file = FolderSj() + "sld_mae.jpg";
  std::filesystem::copy_file(FolderPath() / "sld_mae.jpg", KeptCopy(),
                             std::filesystem::copy_options::overwrite_existing);
  gfx::Bitmap shot;
  ASSERT_TRUE(shot.LoadJpeg(file));
  EXPECT_EQ(shot.Width(), talk2e->ClientWidth());
  EXPECT_EQ(shot.Height(), talk2e->ClientHeight());
  // Row i holds its base text from i * pitch + 20 (the ruby offset) on.
  auto band = [&](int row) { return std::pair{row * pitch + 20, row * pitch + 20 + 32}; };
  auto [redTop, redBottom] = band(first);
  EXPECT_GT(Count(shot, redTop, redBottom, Reddish), 50);
  EXPECT_EQ(Count(shot, redTop, redBottom, Bluish), 0);
  auto [blueTop, blueBottom] = band(first + 1);
  EXPECT_GT(Count(shot, blueTop, blueBottom, Bluish), 50);
  EXPECT_EQ(Count(shot, blueTop, blueBottom, Reddish), 0);
  auto [greenTop, greenBottom] = band(first + 2);
  EXPECT_GT(Count(shot, greenTop, greenBottom, Greenish), 50);
  // The reading lies in the ruby strip above the base text of its row.
  const int rubyRowTop = (first + 3) * pitch;
  EXPECT_GT(Count(shot, rubyRowTop + 2, rubyRowTop + 18, Dark), 20);
  auto [pictureTop, pictureBottom] = band(first + 4);
  EXPECT_GT(Count(shot, pictureTop, pictureBottom, Yellowish), 500);
  EXPECT_EQ(Count(shot, 0, band(first).first, Yellowish), 0);
}

TEST_F(DisplaySnapshotTest, PictureServingSavesTheSnapshotWhenAScrollEnds) {
  talk2e->CheckBox88->SetChecked(true);
  talk2e->CheckBox89->SetChecked(true);
  talk2e->PageServed = true;
  Append({u8"一行"});
  loop.Advance(30);
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / "sld_mae.jpg"));
  RunScroll();
  EXPECT_TRUE(std::filesystem::exists(FolderPath() / "sld_mae.jpg"));
  EXPECT_FALSE(talk2e->PageServed);
}

}  // namespace
