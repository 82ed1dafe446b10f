/*
 * Checks what the main window paints apart from the ordinary scroll: a forced redraw at rest, the
 * manual-scroll marker, the wraparound layout, the frameless surface Image2, the second monitor's
 * picture and the inline pictures. The tests put lines into the buffer RichEdit2, call a drawing
 * method or let the scroll run, then read pixels, the Scroll state or recorded canvas calls. Pixel
 * positions rest on six rows of 60 pixels, so the last full row covers y 300 to 359. Check boxes
 * and surface flags are set before the drawing call they are meant to affect.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "platform/graphics/canvas.h"
#include "tests/main_window/caption_display_support.h"

namespace {

using hanaso_test::CaptionDisplayFixture;

class RedrawTest : public CaptionDisplayFixture {};

// Ten ticks leave the line partly raised. RenderDisplay then has to drop the phase but keep
// BottomLine, so the line still counts as not scrolled in and the next change can start the timer
// again.
TEST_F(RedrawTest, RenderDisplayStopsTheScrollAtRestUntilTheNextChange) {
  Append({u8"■"});
  loop.Advance(30 * 10);
  ASSERT_GT(talk2e->Scroll.ScrollPhase, 0);
  const int bottom = talk2e->Scroll.BottomLine;
  talk2e->RenderDisplay();
  EXPECT_EQ(talk2e->Timer1->Interval(), 0);
  EXPECT_EQ(talk2e->Scroll.ScrollPhase, 0);
  EXPECT_EQ(talk2e->Scroll.BottomLine, bottom);
  // The new line waits below the last full row.
  const gfx::Bitmap& picture = talk2e->Image1->Picture();
  EXPECT_FALSE(HasInk(picture, 0, 6 * 60));
  // With the timer off, the time of ten more ticks must move nothing.
  loop.Advance(30 * 10);
  EXPECT_EQ(talk2e->Scroll.ScrollPhase, 0);
  Append({u8"■"});
  EXPECT_EQ(talk2e->Timer1->Interval(), 30);
}

// Six rows end at y 360, so three rows above the bottom is 3 * 60 = 180. The marker stops 10
// pixels short of the right edge, which the pixels just inside and just outside its end pin down.
TEST_F(RedrawTest, ManualScrollMarkerLiesThreeRowsAboveTheBottom) {
  talk2e->CheckBox82->SetChecked(true);
  talk2e->RenderDisplay();
  const gfx::Bitmap& picture = talk2e->Image1->Picture();
  const int right = talk2e->Image1->Width() - 10;
  EXPECT_EQ(picture.Pixel(10, 180), gfx::kBlack);
  EXPECT_EQ(picture.Pixel(right - 1, 180), gfx::kBlack);
  EXPECT_NE(picture.Pixel(right + 1, 180), gfx::kBlack);
  EXPECT_FALSE(HasInk(picture, 0, 170));
}

// Line L stays in row (L + 1) mod 6. With 8 lines the newest, L7, is in row 2 at y 120; row 3,
// which L2 would hold, is blank, and the rule lies at its top, y 180. With 12 lines L11 wraps to
// row 0 and the rule moves to y 60.
struct WraparoundCase {
  int lines;
  std::vector<std::pair<int, std::string>> rows;  // y, text
  int ruleY;
};

class WraparoundTest : public CaptionDisplayFixture, public ::testing::WithParamInterface<WraparoundCase> {};

// Line L is "L<L>": each row shows which line it holds.
TEST_P(WraparoundTest, LinesKeepTheirRowWithARuleUnderTheNewest) {
  talk2e->CheckBox_9s_29->SetChecked(true);
  std::vector<std::string> lines;
  for (int i = 0; i < GetParam().lines; ++i) lines.push_back("L" + std::to_string(i));
  talk2e->RichEdit2->Lines().Assign(lines);
  EXPECT_EQ(talk2e->Scroll.BottomLine, GetParam().lines);
  gfx::RecordingCanvas canvas;
  talk2e->DrawWraparoundRows(canvas, 640);
  std::vector<std::pair<int, std::string>> rows;
  // The rows are compared by y and text in the order they were drawn, top to bottom, with the
  // blank row included.
  for (const auto& call : canvas.Calls) {
    if (call.Op == "TextOut") rows.emplace_back(call.Y, call.Text);
    if (call.Op == "LineTo") {
      EXPECT_EQ(call.Rect.Left, 10);
      EXPECT_EQ(call.Rect.Right, 630);
      EXPECT_EQ(call.Rect.Top, GetParam().ruleY);
      EXPECT_EQ(call.Rect.Bottom, GetParam().ruleY);
    }
  }
  EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    SixRows, WraparoundTest,
    ::testing::Values(WraparoundCase{8, {{0, "L5"}, {60, "L6"}, {120, "L7"}, {180, ""}, {240, "L3"}, {300, "L4"}}, 180},
                      WraparoundCase{12, {{0, "L11"}, {60, ""}, {120, "L7"}, {180, "L8"}, {240, "L9"}, {300, "L10"}}, 60}));

TEST_F(RedrawTest, SecondMonitorRepeatsTheRowsAndClosingItUnticksTheBox) {
  talk2e->CheckBox_9s_38->SetChecked(true);
  Append({u8"■■"});
  // Counts the new line as scrolled in without running a tick, so the redraw puts it in the last
  // full row and not below it.
  talk2e->Scroll.LineTotal = talk2e->Scroll.BottomLine = talk2e->RichEdit2->Lines().Count();
  talk2e->RenderDisplay();
  talk2e->RenderSecondDisplay();
  EXPECT_EQ(Fsub_disp->Image2->Width(), talk2e->Image2->Width());
  const gfx::Bitmap& second = Fsub_disp->Image2->Picture();
  EXPECT_TRUE(HasInk(second, 5 * 60, 6 * 60));
  EXPECT_FALSE(HasInk(second, 0, 5 * 60));
  Fsub_disp->Close();
  EXPECT_FALSE(talk2e->CheckBox_9s_38->Checked());
}

TEST_F(RedrawTest, FramelessScreenScrollsOnImage2OverTheBackgroundPicture) {
  talk2e->SecondSurfaceActive = true;
  Append({u8"■■"});
  RunScroll();
  const gfx::Bitmap& second = talk2e->Image2->Picture();
  EXPECT_TRUE(HasInk(second, 5 * 60, 6 * 60));
  EXPECT_FALSE(HasInk(second, 0, 5 * 60));

  const gfx::Color yellow = gfx::RGB(255, 255, 0);
  gfx::Bitmap& background = talk2e->Image3->Picture();
  background.SetSize(8, 8);
  background.Canvas().Brush.Color = yellow;
  background.Canvas().FillRect({0, 0, 8, 8});
  talk2e->CheckBox_9s_15->SetChecked(true);
  Append({u8"■■"});
  RunScroll();
  // The background is only 8 pixels wide, so yellow at x 600 shows that it is spread over the
  // surface. The reference taken before the second scroll still reads the current picture.
  EXPECT_EQ(second.Pixel(600, 5), yellow);
  int text = 0;  // the newest row is drawn over it
  for (int y = 5 * 60; y < 6 * 60; ++y)
    for (int x = 0; x < 200; ++x) text += second.Pixel(x, y) != yellow;
  EXPECT_GT(text, 100);
}

TEST_F(RedrawTest, WraparoundOverTheBackgroundCopiesOnlyTheZoomAreaOntoTheSecondMonitor) {
  talk2e->CheckBox_9s_38->SetChecked(true);
  talk2e->SecondSurfaceActive = true;
  talk2e->CheckBox_9s_15->SetChecked(true);
  talk2e->CheckBox124->SetChecked(true);
  // This 100 by 50 area is what the zoom enlarges. Copied at its own size, the yellow would stay
  // in the top left corner and the middle of the target would be blue.
  talk2e->RichEdit2->SetBounds(0, 0, 100, 50);
  // The background is yellow over the buffer control's area and blue elsewhere.
  const gfx::Color yellow = gfx::RGB(255, 255, 0);
  gfx::Bitmap& background = talk2e->Image3->Picture();
  background.SetSize(talk2e->Image1->Picture().Width(), talk2e->Image1->Picture().Height());
  background.Canvas().Brush.Color = gfx::kBlue;
  background.Canvas().FillRect({0, 0, background.Width(), background.Height()});
  background.Canvas().Brush.Color = yellow;
  background.Canvas().FillRect({0, 0, 100, 50});
  talk2e->CheckBox_9s_29->SetChecked(true);
  talk2e->DrawWraparound();
  const forms::Image& target = *Fsub_disp->Image2;
  EXPECT_EQ(target.Picture().Pixel(target.Width() / 2, target.Height() / 2), yellow);
}

// Widths of 5 and 6 tell which background landed in Image3; the first right click takes Image6.
// With shift held, a right click also restores the cursor and unticks CheckBox68.
TEST_F(RedrawTest, RightClicksOnTheSecondMonitorAlternateTheBackgrounds) {
  talk2e->Image5->Picture().SetSize(5, 5);
  talk2e->Image6->Picture().SetSize(6, 6);
  const std::vector<int> expected = {6, 5, 6};
  for (int width : expected) {
    forms::AsUser(*Fsub_disp->Image2).MouseDown(forms::MouseButton::Right, 0, 1, 1);
    EXPECT_EQ(talk2e->Image3->Picture().Width(), width);
  }
  talk2e->CheckBox68->SetChecked(true);
  Fsub_disp->Image2->Click();
  EXPECT_NE(Fsub_disp->Image2->Cursor(), 0);
  forms::AsUser(*Fsub_disp->Image2).MouseDown(forms::MouseButton::Right, forms::ssShift, 1, 1);
  EXPECT_EQ(Fsub_disp->Image2->Cursor(), 0);
  EXPECT_FALSE(talk2e->CheckBox68->Checked());
}

// Two resizes are skipped: 700 and 710 reach Image2 but leave Edit18 at 640. The third, 720,
// updates the field as well.
TEST_F(RedrawTest, ResizesRightAfterAFullScreenModeOnlyResizeThePictures) {
  talk2e->ResizeSkipCount = 2;
  const int widths[] = {700, 710, 720};
  const char* shown[] = {"640", "640", "720"};
  for (int k = 0; k < 3; ++k) {
    talk2e->SetWidth(widths[k]);
    EXPECT_EQ(talk2e->Image2->Width(), widths[k]);
    EXPECT_EQ(talk2e->Edit18->Text(), shown[k]) << "resize " << k;
  }
}

TEST_F(RedrawTest, ReturnToTheFramedScreenRestoresTheDisplayAndAutoFit) {
  talk2e->PageControl1->Hide();
  talk2e->SecondSurfaceActive = true;
  talk2e->SavedAutoFitLines = true;
  // Unticked here so that the tick found at the end comes from SavedAutoFitLines, which the return
  // then clears.
  talk2e->CheckBox67->SetChecked(false);
  // Starts a scroll, so the return has to stop the timer and count the line as shown at once.
  Append({u8"■"});
  talk2e->ReturnToFramedScreen();
  EXPECT_TRUE(talk2e->PageControl1->Visible());
  EXPECT_FALSE(talk2e->SecondSurfaceActive);
  EXPECT_FALSE(talk2e->Image2->Visible());
  EXPECT_EQ(talk2e->Timer1->Interval(), 0);
  EXPECT_EQ(talk2e->ResizeSkipCount, 1);
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count());
  EXPECT_TRUE(talk2e->CheckBox67->Checked());
  EXPECT_FALSE(talk2e->SavedAutoFitLines);
  EXPECT_TRUE(HasInk(talk2e->Image1->Picture(), 0, talk2e->Panel6->Height()));
}

TEST_F(RedrawTest, ClearingTheInlinePicturesLeavesPlainBackgroundRectangles) {
  // An odd size shows that the button replaces a picture already there. The point (36, 26) read
  // below is the middle of 73 by 53.
  talk2e->InlinePicture[2]->Picture().SetSize(3, 3);
  talk2e->Button_9s_50->Click();
  for (int k = 0; k < 8; ++k) {
    const gfx::Bitmap& picture = talk2e->InlinePicture[k]->Picture();
    EXPECT_EQ(picture.Width(), 73);
    EXPECT_EQ(picture.Height(), 53);
    EXPECT_EQ(picture.Pixel(36, 26), talk2e->RichEdit2->Color());
    EXPECT_EQ(talk2e->Label_9s_i[k]->Caption(), hanaso_test::Sj(u8"消去"));
  }
}

}  // namespace
