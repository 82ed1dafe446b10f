// The display after the periodic clear: the surface that shows is drawn
// once, as a new paint of the lines kept; a second surface that does not
// show is left for the screen that shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/graphics/font_engine.h"
#include "tests/main_window/caption_display_support.h"
#include "web_and_logs/display_log_saving.h"

namespace {

using hanaso_test::CaptionDisplayFixture;
using hanaso_test::Sj;

class ClearRedrawTest : public CaptionDisplayFixture {
protected:
  // A display over the clear's line limit, its clear begun by the periodic
  // check; the clear ends with its save, logs being kept.
  void BeginClearingAFullDisplay() {
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i) lines.push_back(Sj(u8"字幕の行 ") + std::to_string(i));
    talk2e->Display->Assign(std::move(lines));
    talk2e->CheckBox39->SetChecked(true);
    talk2e->CheckBox79->SetChecked(true);
    talk2e->Timer5Timer(talk2e->Timer5);
  }
};

TEST_F(ClearRedrawTest, TheClearDrawsTheShownSurfaceOnceAsANewPaint) {
  BeginClearingAFullDisplay();
  const uint64_t beforeClear = gfx::fonts::DrawnGlyphPixels();
  FinishDisplayLogSave();
  const uint64_t clearDrew = gfx::fonts::DrawnGlyphPixels() - beforeClear;
  ASSERT_EQ(talk2e->RichEdit2->Lines()[0], Sj(u8"継続保存")) << "the display was cleared";
  const std::vector<uint32_t> shown = talk2e->Image1->Picture().Pixels();

  gfx::Bitmap& picture = talk2e->Image1->Picture();
  picture = gfx::Bitmap(picture.Width(), picture.Height());
  const uint64_t beforePaint = gfx::fonts::DrawnGlyphPixels();
  talk2e->RenderDisplay();
  EXPECT_GT(clearDrew, 0u);
  EXPECT_EQ(clearDrew, gfx::fonts::DrawnGlyphPixels() - beforePaint) << "the rows drawn once, on one surface";
  EXPECT_TRUE(picture.Pixels() == shown);

  // The frameless screen, shown after the clear, shows the lines kept.
  talk2e->ToggleFrameless();
  const std::vector<uint32_t> frameless = talk2e->Image2->Picture().Pixels();
  gfx::Bitmap& second = talk2e->Image2->Picture();
  second = gfx::Bitmap(second.Width(), second.Height());
  talk2e->RenderSecondDisplay();
  EXPECT_TRUE(second.Pixels() == frameless);
  EXPECT_TRUE(HasInk(second, 0, second.Height()));
}

}  // namespace
