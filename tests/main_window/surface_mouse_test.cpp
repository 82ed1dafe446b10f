/*
 * Plays mouse presses, moves and releases on the main window's picture surfaces and checks the
 * state they leave behind. The fixture switches to the frameless screen first, where a right click
 * swaps backgrounds, a left drag cuts a region for the pad or moves the window, and a click can
 * bring the frame back. A cut runs from MouseDown, which opens CutSheetRect and changes the pad's
 * pen, through MouseMove to MouseUp, which copies the region and restores the pen. The note mark
 * is tested on the framed display instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "side_channels/pad_input.h"
#include "tests/main_window/caption_display_support.h"

namespace {

using gfx::kBlue;
using gfx::kRed;
// Differs from both background colours, so a pixel of this colour can only come from the painted
// patch.
constexpr gfx::Color kMarker = 0x00FF00;

// Leaves the canvas with the new pen colour and brush; nothing is put back afterwards.
void Paint(forms::Image& image, gfx::Color colour, gfx::Rect area) {
  gfx::Canvas& canvas = image.Canvas();
  canvas.Pen.Color = colour;
  canvas.Brush = {colour, gfx::BrushStyle::Solid};
  canvas.FillRect(area);
}

class ScreenModeMouseTest : public hanaso_test::CaptionDisplayFixture {
protected:
  void SetUp() override {
    CaptionDisplayFixture::SetUp();
    // ToggleFrameless flips the state, so a test that calls it once more is back on the framed
    // window.
    talk2e->ToggleFrameless();
  }
  forms::AsUser Surface() { return forms::AsUser(*talk2e->Image2); }
  int SurfaceWidth() const { return talk2e->Image2->Width(); }
  int SurfaceHeight() const { return talk2e->Image2->Height(); }
  // The pad shown on the frameless screen; a fixed sheet has the given size.
  void PadOnScreen(bool fixedSize, int width = 0, int height = 0) {
    Fpad_input->CheckBox4->SetChecked(true);
    Fpad_input->CheckBox2->SetChecked(fixedSize);
    Fpad_input->Image2->SetWidth(width);
    Fpad_input->Image2->SetHeight(height);
    Fpad_input->Image2->Picture().SetSize(width, height);
    // A known starting width, which the cut has to save on the press and put back on the release.
    Fpad_input->Image1->Canvas().Pen.Width = 3;
  }
};

TEST_F(ScreenModeMouseTest, RightClicksSwapTheBackgroundsAndShiftResetsTheCursors) {
  for (auto [image, colour] : {std::pair{talk2e->Image5, kRed}, std::pair{talk2e->Image6, kBlue}}) {
    image->Picture().SetSize(8, 8);
    Paint(*image, colour, {0, 0, 8, 8});
  }
  // Blue comes first, so the red picture of Image5 counts as the current one at the start. Image3
  // shows the result of each swap.
  for (gfx::Color expected : {kBlue, kRed, kBlue}) {
    Surface().MouseDown(forms::MouseButton::Right, 0, 50, 50);
    Surface().MouseUp(forms::MouseButton::Right, 0, 50, 50);
    EXPECT_EQ(talk2e->Image3->Picture().Pixel(1, 1), expected);
  }
  // The value tells which background is shown and is no click count: three clicks leave it at 2,
  // with blue on show.
  EXPECT_EQ(talk2e->BackgroundToggle, 2);

  talk2e->CheckBox68->SetChecked(true);
  talk2e->Image2->SetCursor(forms::cursor::None);
  Surface().MouseDown(forms::MouseButton::Right, forms::ssShift, 50, 50);
  EXPECT_EQ(talk2e->Image2->Cursor(), forms::cursor::Default);
  EXPECT_FALSE(talk2e->CheckBox68->Checked());
  EXPECT_EQ(talk2e->BackgroundToggle, 2) << "a shifted right click swaps nothing";
}

TEST_F(ScreenModeMouseTest, AFixedCutSheetAtTheEdgeIsPulledInsideAndTakesThatRegion) {
  PadOnScreen(true, 100, 50);
  talk2e->SetLeft(100);
  talk2e->SetTop(200);
  const int w = SurfaceWidth(), h = SurfaceHeight();

  // A sheet of 100 by 50 opened at this point would reach w + 70 and h + 30. It is moved left by
  // 70 and up by 30, so its corner ends at w - 100, h - 50.
  Surface().MouseDown(forms::MouseButton::Left, forms::ssLeft, w - 30, h - 20);

  const gfx::Rect sheet = talk2e->CutSheetRect;
  EXPECT_EQ(sheet.Left, w - 100);
  EXPECT_EQ(sheet.Top, h - 50);
  EXPECT_EQ(sheet.Right, w);
  EXPECT_EQ(sheet.Bottom, h);
  // The pointer is moved along to the sheet's new top left corner. The first 100 is the window's
  // position on the screen, the last one the sheet's width.
  EXPECT_EQ(forms::Mouse().Pos().X, 100 + talk2e->Image2->Left() + w - 100);
  EXPECT_EQ(forms::Mouse().Pos().Y, 200 + talk2e->Image2->Top() + h - 50);
  EXPECT_TRUE(talk2e->ScrollHold);
  EXPECT_EQ(talk2e->PadPenWidthSaved, 3);
  // With a NotXor pen, drawing the same outline a second time removes it, so the frame can follow
  // the mouse without spoiling the picture.
  EXPECT_EQ(Fpad_input->Image1->Canvas().Pen.Mode, gfx::PenMode::NotXor);
  EXPECT_EQ(Fpad_input->Image1->Canvas().Pen.Width, 4);

  // The patch covers 5 to 10 in both directions, counted from the sheet's corner, so pixel (7, 7)
  // of the copy lies inside it. A copy taken from the press point would miss it.
  Paint(*talk2e->Image2, kMarker, {w - 95, h - 45, w - 90, h - 40});
  Surface().MouseUp(forms::MouseButton::Left, 0, w - 30, h - 20);

  EXPECT_EQ(Fpad_input->Image2->Picture().Pixel(7, 7), kMarker);
  EXPECT_EQ(Fpad_input->Image2->Width(), 100) << "a fixed sheet keeps its size";
  EXPECT_FALSE(talk2e->ScrollHold);
  EXPECT_EQ(Fpad_input->Image1->Canvas().Pen.Mode, gfx::PenMode::Copy);
  EXPECT_EQ(Fpad_input->Image1->Canvas().Pen.Width, 3);
  EXPECT_EQ(Fpad_input->Image2->Canvas().Pen.Width, 3);
}

TEST_F(ScreenModeMouseTest, AFreeCutSheetSpansPressAndReleaseWhicheverWayItWasDrawn) {
  PadOnScreen(false);
  Surface().MouseDown(forms::MouseButton::Left, forms::ssLeft, 50, 40);
  Surface().MouseMove(forms::ssLeft, 20, 25);
  // While the drag lasts, Right may be smaller than Left, here 20 against 50; the edges are put in
  // order on release.
  EXPECT_EQ(talk2e->CutSheetRect.Right, 20);
  EXPECT_EQ(talk2e->CutSheetRect.Bottom, 25);
  Surface().MouseMove(forms::ssLeft, -30, 5);
  EXPECT_EQ(talk2e->CutSheetRect.Right, 0) << "held on the surface";
  // The pointer is held at the surface's left edge together with the rectangle.
  EXPECT_EQ(forms::Mouse().Pos().X, talk2e->Left() + talk2e->Image2->Left());

  Surface().MouseUp(forms::MouseButton::Left, 0, 10, 5);

  const gfx::Rect sheet = talk2e->CutSheetRect;
  // The release point (10, 5) counts, not the last move. Sorted against the press at (50, 40), it
  // gives a sheet of 40 by 35.
  EXPECT_EQ((std::array{sheet.Left, sheet.Top, sheet.Right, sheet.Bottom}), (std::array{10, 5, 50, 40}));
  EXPECT_EQ(Fpad_input->Image2->Width(), 40);
  EXPECT_EQ(Fpad_input->Image2->Height(), 35);
  EXPECT_EQ(Fpad_input->Image2->Picture().Width(), 40);
}

TEST_F(ScreenModeMouseTest, ARightPressNeverFinishesACutSheet) {
  // A size of 7 serves as a tell-tale: a finished cut between these points would set the width to
  // 50 - 10 = 40.
  PadOnScreen(false, 7, 7);
  Surface().MouseDown(forms::MouseButton::Right, 0, 50, 40);
  EXPECT_TRUE(talk2e->SurfaceRightPress);
  Surface().MouseUp(forms::MouseButton::Right, 0, 10, 5);
  EXPECT_FALSE(talk2e->SurfaceRightPress);
  EXPECT_EQ(Fpad_input->Image2->Width(), 7);
}

TEST_F(ScreenModeMouseTest, TheLeftButtonDragsTheFramelessWindowWhenAllowed) {
  talk2e->SetLeft(100);
  talk2e->SetTop(100);
  // The same move is sent three times. It shifts the window, 2 to the left and 2 down, just when
  // CheckBox_9s_17 is on and the left button is held.
  Surface().MouseMove(forms::ssLeft, 5, 30);
  EXPECT_EQ(talk2e->Left(), 100) << "dragging is off";
  talk2e->CheckBox_9s_17->SetChecked(true);
  Surface().MouseMove(forms::ssLeft, 5, 30);
  EXPECT_EQ(talk2e->Left(), 98);
  EXPECT_EQ(talk2e->Top(), 102);
  Surface().MouseMove(0, 5, 30);
  EXPECT_EQ(talk2e->Left(), 98) << "without the button down";
}

TEST_F(ScreenModeMouseTest, AClickOnTheSurfaceOfTheDisplayOnlyEditionBringsTheFrameBack) {
  talk2e->CheckBox127->SetChecked(true);
  Surface().MouseDown(forms::MouseButton::Left, forms::ssLeft, 10, 10);
  EXPECT_TRUE(talk2e->PageControl1->Visible());
  // The page control and the surface change places, so both are checked.
  EXPECT_FALSE(talk2e->Image2->Visible());
}

TEST_F(ScreenModeMouseTest, AfterTheClickTheKeyFieldOfTheDisplayOnlyLayoutHasTheKeysAgain) {
  talk2e->CheckBox127->SetChecked(true);
  talk2e->RadioButton13->SetChecked(true);
  forms::App()->SetFocusedControl(nullptr);  // the keys went elsewhere meanwhile
  Surface().MouseDown(forms::MouseButton::Left, forms::ssLeft, 10, 10);
  // Stops the test if the frame is not back, since the focus check would then say nothing about
  // the framed layout.
  ASSERT_TRUE(talk2e->PageControl1->Visible());
  EXPECT_TRUE(talk2e->Edit77->Focused());
  forms::App()->SetFocusedControl(nullptr);
  talk2e->ToggleFrameless();  // as the sub-input window's "「Ｆ１」キー" does
  ASSERT_FALSE(talk2e->PageControl1->Visible());
  EXPECT_TRUE(talk2e->Edit77->Focused()) << "on the frameless screen too";
}

TEST_F(ScreenModeMouseTest, TheNoteMarkStartsWithShiftAndGoesWithAPlainClick) {
  // Undoes the switch made in SetUp, because the mark is drawn on Image1 of the framed window.
  talk2e->ToggleFrameless();
  talk2e->CheckBox81->SetChecked(true);
  talk2e->CheckBox82->SetChecked(true);
  forms::AsUser display(*talk2e->Image1);

  display.MouseDown(forms::MouseButton::Left, forms::ssShift | forms::ssLeft, 30, 40);
  EXPECT_TRUE(talk2e->NoteMarkShown);
  EXPECT_TRUE(talk2e->NoteMarkDragging);
  // The mark starts at the press point, so its left edge is 30 and its bottom edge 40 before any
  // move.
  EXPECT_EQ(talk2e->NoteMarkRect.Left, 30);
  EXPECT_EQ(talk2e->NoteMarkRect.Bottom, 40);
  const gfx::Pen& pen = talk2e->Image1->Canvas().Pen;
  EXPECT_EQ(pen.Mode, gfx::PenMode::NotXor);
  EXPECT_EQ(pen.Width, 4);
  EXPECT_EQ(pen.Color, talk2e->UserColours[0]);

  // The same point without Shift: the missing key alone makes the click remove the mark.
  display.MouseDown(forms::MouseButton::Left, forms::ssLeft, 30, 40);
  EXPECT_FALSE(talk2e->NoteMarkShown);
  EXPECT_FALSE(talk2e->NoteMarkDragging);

  display.MouseDown(forms::MouseButton::Right, 0, 30, 40);
  EXPECT_FALSE(talk2e->CheckBox82->Checked()) << "a right click switches manual scroll";
}

}  // namespace
