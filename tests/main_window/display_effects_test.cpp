/*
 * Drives the main window's controls and checks what reaches the display: background pictures,
 * fade, chroma key, stay-on-top, vertical writing, wrap-around, outline and the second-monitor
 * window. The tests share the global forms talk2e, Fsub_disp, Fmoni8_9i and Foshirase_9i, script
 * the dialogs through dialogs.Answers and read refusals from the log. Image5 and Image6 receive
 * backgrounds 1 and 2 while Image3 receives the one on display, so a pick is checked on both its
 * own image and Image3. A dialog answer has to be queued before the button is clicked, and the
 * second monitor needs a layout with an input panel first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/strings.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/oshirase_9i.h"
#include "tests/main_window/caption_display_support.h"
#include "tests/support/oversized_picture.h"

namespace {

using hanaso_test::CaptionDisplayFixture;
using hanaso_test::Sj;

class DisplayEffectsTest : public CaptionDisplayFixture {
protected:
  // A picture of one colour in a folder of its own, away from the program folder.
  std::string WritePicture(const std::string& name, gfx::Color colour, bool jpeg = false) {
    const std::filesystem::path folder = FolderPath() / "pictures";
    std::filesystem::create_directories(folder);
    // The 6-pixel width doubles as a fingerprint: the built-in arrow is 73 wide, so a later width
    // check of 6 tells whether this picture was loaded.
    gfx::Bitmap picture(6, 4);
    picture.Canvas().Brush = {colour, gfx::BrushStyle::Solid};
    picture.Canvas().FillRect({0, 0, 6, 4});
    const std::string path = text::FromUtf8((folder / name).string());
    // EXPECT rather than ASSERT, because a fatal gtest assertion can't be used in a function that
    // returns a value. If saving fails the test is marked failed but still runs on with the path.
    EXPECT_TRUE(jpeg ? picture.SaveJpeg(path) : picture.SaveBmp(path));
    return path;
  }

  void Pick(forms::Button* picker, const std::string& path) {
    // The answer must be in place before the click that asks for it. Assigning the whole list also
    // drops any answer left over from an earlier pick.
    dialogs.Answers = {"ok:" + path};
    picker->Click();
  }

  static void PressEnter(forms::Edit* edit) { forms::AsUser(*edit).Type("\r"); }

  void ShowOnSecondMonitor() {
    // Layout 0 refuses the second monitor, so ticking the box there would be undone. A failed
    // ASSERT leaves just this helper, not the calling test, which goes on with its own checks.
    ASSERT_NE(talk2e->InputLayout, 0);
    talk2e->CheckBox_9s_38->SetChecked(true);
  }
};

TEST_F(DisplayEffectsTest, BackgroundPictureLoadsBmpOrJpegFromAnyFolder) {
  Pick(talk2e->Button_9s_41, WritePicture("one.bmp", gfx::kRed));
  EXPECT_EQ(talk2e->Label232->Caption(), "one.bmp");
  EXPECT_TRUE(talk2e->CheckBox_9s_15->Checked());
  for (forms::Image* image : {talk2e->Image5, talk2e->Image3}) {
    EXPECT_EQ(image->Picture().Width(), 6) << image->Name();
    EXPECT_EQ(image->Picture().Pixel(1, 1), gfx::kRed) << image->Name();
  }

  // The first pick ticked this box, so it is cleared to prove that picking background 2 ticks it
  // by itself.
  talk2e->CheckBox_9s_15->SetChecked(false);
  Pick(talk2e->Button_9s_94, WritePicture("two.JPG", gfx::kWhite, true));
  EXPECT_EQ(talk2e->Label235->Caption(), "two.JPG");
  EXPECT_TRUE(talk2e->CheckBox_9s_15->Checked());
  EXPECT_EQ(talk2e->Image6->Picture().Width(), 6);
  // JPEG is lossy, so the display is compared with the loaded thumbnail rather than with exact
  // white.
  EXPECT_EQ(talk2e->Image3->Picture().Pixel(1, 1), talk2e->Image6->Picture().Pixel(1, 1));
  EXPECT_EQ(talk2e->Image5->Picture().Pixel(1, 1), gfx::kRed) << "background 1 stays";
}

// Only "bmp", "BMP", "jpg" and "JPG" load: the name shows, background 1 still
// turns background display on, background 2 changes nothing more.
TEST_F(DisplayEffectsTest, BackgroundPictureOfAnotherKindLoadsNothing) {
  const std::string path = WritePicture("a.Jpg", gfx::kRed, true);
  // Pointers to members let the same steps run for either background's button, label and
  // thumbnail.
  struct Case {
    forms::Button* Ttalk2e::* picker;
    forms::Label* Ttalk2e::* label;
    forms::Image* Ttalk2e::* thumbnail;
    bool ticksBackground;
  };
  for (const Case& c : {Case{&Ttalk2e::Button_9s_41, &Ttalk2e::Label232, &Ttalk2e::Image5, true},
                        Case{&Ttalk2e::Button_9s_94, &Ttalk2e::Label235, &Ttalk2e::Image6, false}}) {
    talk2e->CheckBox_9s_15->SetChecked(false);
    // Taken before the pick, so the check needs no assumption about what the thumbnail held at the
    // start.
    const int width = (talk2e->*c.thumbnail)->Picture().Width();
    Pick(talk2e->*c.picker, path);
    EXPECT_EQ((talk2e->*c.label)->Caption(), "a.Jpg");
    EXPECT_EQ((talk2e->*c.thumbnail)->Picture().Width(), width);
    EXPECT_NE(talk2e->Image3->Picture().Width(), 6);
    EXPECT_EQ(talk2e->CheckBox_9s_15->Checked(), c.ticksBackground);
  }
}

TEST_F(DisplayEffectsTest, BackgroundPictureThatCannotBeReadKeepsTheOldOne) {
  Pick(talk2e->Button_9s_41, WritePicture("good.bmp", gfx::kRed));
  // The file opens with a JPEG signature but has no picture behind it, so it gets past a check of
  // the extension and fails in the reading. The stream sits in its own block so that it is closed,
  // and its bytes are on disk, before the pick opens the file.
  const std::filesystem::path bad = FolderPath() / "pictures" / "bad.jpg";
  { std::ofstream(bad, std::ios::binary) << "\xFF\xD8\xFF\xE0 not a picture"; }
  Pick(talk2e->Button_9s_41, text::FromUtf8(bad.string()));
  EXPECT_EQ(talk2e->Label232->Caption(), "good.bmp");
  EXPECT_EQ(talk2e->Image5->Picture().Pixel(1, 1), gfx::kRed);
  EXPECT_EQ(talk2e->Image3->Picture().Pixel(1, 1), gfx::kRed);
  EXPECT_TRUE(LogContains(u8"画ファイル「bad.jpg」を読み込めませんでした。背景は前のままです。"));
  // One larger than any picture is refused by its size, with the size.
  const std::filesystem::path huge = FolderPath() / "pictures" / "huge.bmp";
  hanaso_test::WriteOversizedPicture(huge);
  Pick(talk2e->Button_9s_41, text::FromUtf8(huge.string()));
  EXPECT_EQ(talk2e->Label232->Caption(), "good.bmp");
  EXPECT_EQ(talk2e->Image5->Picture().Pixel(1, 1), gfx::kRed);
  // One size notice and no general read notice show that the picture was turned down for its size,
  // not reported a second time as unreadable.
  EXPECT_EQ(LogCount(hanaso_test::OversizedPictureNotice("画ファイル", "huge.bmp")), 1);
  EXPECT_EQ(LogCount(u8"画ファイル「huge.bmp」を読み込めませんでした。"), 0);
  EXPECT_EQ(app->ExceptionCount(), 0);
}

TEST_F(DisplayEffectsTest, BackgroundPictureArrowAndClearing) {
  talk2e->Button_9s_93->Click();
  EXPECT_EQ(talk2e->Label232->Caption(), Sj(u8"内蔵矢印"));
  EXPECT_TRUE(talk2e->CheckBox_9s_15->Checked());
  // A reference, not a copy: it reads whatever Image4 holds at the moment of each comparison.
  const gfx::Bitmap& arrow = talk2e->Image4->Picture();
  ASSERT_EQ(arrow.Width(), 73);
  EXPECT_NE(arrow.Pixel(20, 26), arrow.Pixel(2, 2)) << "the arrow shows on its ground";
  for (forms::Image* image : {talk2e->Image5, talk2e->Image3}) EXPECT_EQ(image->Picture().Pixel(20, 26), arrow.Pixel(20, 26));

  // Clearing fills the background with the caption buffer's colour. Blue is set first so that the
  // fill differs from the arrow: pixel (20, 26) lies on the arrow before and must be plain blue
  // after.
  talk2e->RichEdit2->SetColor(gfx::kBlue);
  talk2e->Button_9s_96->Click();
  EXPECT_EQ(talk2e->Label235->Caption(), Sj(u8"消去"));
  for (forms::Image* image : {talk2e->Image6, talk2e->Image3}) {
    EXPECT_EQ(image->Picture().Width(), 73) << image->Name();
    EXPECT_EQ(image->Picture().Pixel(20, 26), gfx::kBlue) << image->Name();
  }
  EXPECT_EQ(talk2e->Label232->Caption(), Sj(u8"内蔵矢印")) << "background 1 keeps its name";
}

// Fade and chroma key act on the main window, or on the second-monitor window
// while it shows the captions, and always on the eight-person monitor.
TEST_F(DisplayEffectsTest, DisplayEffectFadeFollowsTheTrackBar) {
  talk2e->CheckBox_9s_11->SetChecked(true);
  // The fade is already on when the bar moves, so this proves that the windows follow the bar at
  // once. Position 0 must arrive as alpha 0, not be mistaken for "no fade".
  talk2e->TrackBar1->SetPosition(0);
  EXPECT_EQ(talk2e->Label229->Caption(), "0");
  // The casts give both pointers the common base type, without which the braced list has no single
  // element type to deduce.
  for (forms::Form* window : {static_cast<forms::Form*>(talk2e), static_cast<forms::Form*>(Fmoni8_9i)}) {
    EXPECT_TRUE(window->AlphaBlend()) << window->Name();
    EXPECT_EQ(window->AlphaBlendValue(), 0) << window->Name();
  }
  talk2e->CheckBox_9s_11->SetChecked(false);
  EXPECT_FALSE(talk2e->AlphaBlend());
  EXPECT_FALSE(Fmoni8_9i->AlphaBlend());
  EXPECT_EQ(talk2e->TrackBar1->Position(), 0);

  // Here the order is reversed: the bar moves while the fade is off, and ticking the box
  // afterwards has to pick up the stored 90. With the second monitor active the main window must
  // stay opaque.
  talk2e->TrackBar1->SetPosition(90);
  ShowOnSecondMonitor();
  talk2e->CheckBox_9s_11->SetChecked(true);
  EXPECT_TRUE(Fsub_disp->AlphaBlend());
  EXPECT_EQ(Fsub_disp->AlphaBlendValue(), 90);
  EXPECT_FALSE(talk2e->AlphaBlend());
}

TEST_F(DisplayEffectsTest, DisplayEffectChromaKeyTakesTheDisplayBackgroundColour) {
  // The colour goes straight into the dialog object, without opening it, and is taken up when the
  // box is ticked. It must be set before that.
  talk2e->ColorDialog1->SelColor = gfx::kBlue;
  ShowOnSecondMonitor();
  talk2e->CheckBox_9s_10->SetChecked(true);
  for (forms::Form* window : {static_cast<forms::Form*>(Fsub_disp), static_cast<forms::Form*>(Fmoni8_9i)}) {
    EXPECT_TRUE(window->TransparentColor()) << window->Name();
    EXPECT_EQ(window->TransparentColorValue(), gfx::kBlue) << window->Name();
  }
  EXPECT_FALSE(talk2e->TransparentColor());
  talk2e->CheckBox_9s_10->SetChecked(false);
  EXPECT_FALSE(Fsub_disp->TransparentColor());
  EXPECT_FALSE(Fmoni8_9i->TransparentColor());
}

TEST_F(DisplayEffectsTest, DisplayEffectFrontMostMovesThreeWindowsAndItsMirror) {
  forms::Form* const windows[] = {talk2e, Foshirase_9i, Fsub_disp};
  talk2e->CheckBox_9s_19->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox129->Checked());
  for (forms::Form* window : windows) EXPECT_EQ(window->FormStyle(), forms::FormStyle::StayOnTop) << window->Name();
  // Unticking goes through the mirror box, so each of the two boxes is shown to drive the other
  // and the windows: one on the way up, the other on the way down.
  talk2e->CheckBox129->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox_9s_19->Checked());
  for (forms::Form* window : windows) EXPECT_EQ(window->FormStyle(), forms::FormStyle::Normal) << window->Name();
}

// Vertical writing and wrap-around never stay ticked together, nor with markup;
// wrap-around also gives way to the parallel display and drops the glitch.
TEST_F(DisplayEffectsTest, DisplayEffectVerticalWritingAndWraparoundExclude) {
  struct Case {
    const char* name;
    forms::CheckBox* Ttalk2e::* first;
    forms::CheckBox* Ttalk2e::* second;
    // The state expected of each box after first and then second have been ticked. A row with
    // true, false means that the second tick was refused; false, true means that it pushed the
    // first one out.
    bool firstStays, secondStays;
  };
  // For example, row one ticks CheckBox_9s_29 and then CheckBox_9s_13: the later vertical writing
  // wins and wrap-around falls. Row two swaps the order, and wrap-around is refused while vertical
  // writing stays. The rule is therefore not simply that the last tick wins.
  const Case cases[] = {
      {"vertical over wrap-around", &Ttalk2e::CheckBox_9s_29, &Ttalk2e::CheckBox_9s_13, false, true},
      {"wrap-around over vertical", &Ttalk2e::CheckBox_9s_13, &Ttalk2e::CheckBox_9s_29, true, false},
      {"wrap-around over parallel", &Ttalk2e::CheckBox9, &Ttalk2e::CheckBox_9s_29, true, false},
      {"vertical over markup", &Ttalk2e::CheckBox_9s_32, &Ttalk2e::CheckBox_9s_13, false, true},
      {"wrap-around over markup", &Ttalk2e::CheckBox_9s_32, &Ttalk2e::CheckBox_9s_29, false, true},
      {"wrap-around over glitch", &Ttalk2e::CheckBox87, &Ttalk2e::CheckBox_9s_29, false, true},
  };
  for (const Case& c : cases) {
    // Clears the five boxes used in the table, so that a box left ticked by one row can't decide
    // the outcome of the next.
    for (auto box : {&Ttalk2e::CheckBox_9s_13, &Ttalk2e::CheckBox_9s_29, &Ttalk2e::CheckBox9, &Ttalk2e::CheckBox_9s_32,
                     &Ttalk2e::CheckBox87})
      (talk2e->*box)->SetChecked(false);
    (talk2e->*c.first)->SetChecked(true);
    // Without this, a first box that refused to tick on its own would make the rows expecting it
    // to be off pass for the wrong reason.
    ASSERT_TRUE((talk2e->*c.first)->Checked()) << c.name;
    (talk2e->*c.second)->SetChecked(true);
    EXPECT_EQ((talk2e->*c.first)->Checked(), c.firstStays) << c.name;
    EXPECT_EQ((talk2e->*c.second)->Checked(), c.secondStays) << c.name;
    EXPECT_FALSE(talk2e->CheckBox_9s_13->Checked() && talk2e->CheckBox_9s_29->Checked()) << c.name;
  }
  EXPECT_TRUE(LogContains(u8"「縦書き」または「平行表示」を指定している時は「ラップアラウンド」は指定できません。"));
}

TEST_F(DisplayEffectsTest, DisplayEffectVerticalWritingMakesTheBufferSquare) {
  Append({u8"一", u8"二", u8"三"});
  RunScroll();
  talk2e->CheckBox_9s_13->SetChecked(true);
  // Width and height both equal the panel's height, which gives the square. The panel's own width
  // plays no part.
  EXPECT_EQ(talk2e->RichEdit2->Width(), talk2e->Panel6->Height());
  EXPECT_EQ(talk2e->RichEdit2->Height(), talk2e->Panel6->Height());
  // Changing the buffer's shape must not lose the place: the scroll still ends on the last line of
  // the buffer.
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count());
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->TabSheet1);
  EXPECT_TRUE(LogContains(u8"縦書き専用のフォントを指定してください。"));
}

TEST_F(DisplayEffectsTest, DisplayEffectOutlineWidthAndColour) {
  talk2e->Edit_9s_21->SetText("7");
  EXPECT_EQ(talk2e->OutlineWidth, 7);
  EXPECT_EQ(talk2e->UpDown7->Position(), 7);
  // Refused text leaves the width at 7, and the up-down keeps 7 as well. That is why one step down
  // after "1000" gives 6 and not 999.
  talk2e->Edit_9s_21->SetText("abc");
  EXPECT_EQ(talk2e->OutlineWidth, 7);
  talk2e->Edit_9s_21->SetText("1000");
  EXPECT_EQ(talk2e->OutlineWidth, 7) << "wider than the up-down goes is refused";
  forms::AsUser(*talk2e->UpDown7).ClickArrow(-1);
  EXPECT_EQ(talk2e->Edit_9s_21->Text(), "6");
  EXPECT_EQ(talk2e->OutlineWidth, 6);

  // The colour answer is a decimal number with red in its lowest byte, so 255 is pure red.
  dialogs.Answers = {"ok:255"};
  talk2e->Button_9s_8->Click();
  EXPECT_EQ(talk2e->ColorDialog8->SelColor, gfx::kRed);
}

// The display-only layout refuses the second monitor and stays as it was.
TEST_F(DisplayEffectsTest, SecondMonitorIsRefusedWithoutAnInputPanel) {
  talk2e->RadioButton13->SetChecked(true);
  // Confirms that RadioButton13 really selected layout 0; the refusal below depends on it.
  ASSERT_EQ(talk2e->InputLayout, 0);
  talk2e->CheckBox_9s_38->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox_9s_38->Checked());
  EXPECT_TRUE(LogContains(u8"表示専用（「０人」）では「２ｎｄモニター用表示」は使えません。"));
  EXPECT_FALSE(Fsub_disp->Visible());
  EXPECT_FALSE(talk2e->SecondSurfaceActive);
  EXPECT_EQ(talk2e->InputLayout, 0);
}

TEST_F(DisplayEffectsTest, SecondMonitorOnAndOff) {
  Append({u8"あ", u8"い"});
  RunScroll();
  ShowOnSecondMonitor();
  EXPECT_TRUE(Fsub_disp->Visible());
  EXPECT_TRUE(talk2e->SecondSurfaceActive);
  EXPECT_FALSE(talk2e->RadioButton13->Visible());
  EXPECT_FALSE(talk2e->Label27->Visible());
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count());
  EXPECT_TRUE(LogContains(u8"「２ｎｄモニター用表示」は、メインウィンドと同じ大きさで表示します。"));
  // Searches the strip taken up by the visible lines, from row 0 down to pitch times line count.
  // With a pitch of 40 and 5 lines that would be rows up to 200. Ink there shows that the captions
  // were drawn on the second window.
  EXPECT_TRUE(HasInk(Fsub_disp->Image2->Picture(), 0, talk2e->Scroll.LinePitch * talk2e->Scroll.VisibleLines));
  EXPECT_EQ(talk2e->WordProcessorStage, 1) << "the main window shows the buffer for correcting";

  // Both effects are turned on while they belong to the second window, so that switching it off
  // has something to undo on the boxes and on the window.
  talk2e->CheckBox_9s_10->SetChecked(true);
  talk2e->CheckBox_9s_11->SetChecked(true);
  // The layout is changed while the second monitor is active; the value 2 checked further down
  // shows that switching off keeps this choice instead of going back to an earlier layout.
  talk2e->RadioButton5->SetChecked(true);  // one typist
  talk2e->CheckBox_9s_38->SetChecked(false);
  EXPECT_TRUE(Fsub_disp->Visible()) << "the window stays open";
  EXPECT_FALSE(talk2e->SecondSurfaceActive);
  EXPECT_FALSE(talk2e->CheckBox_9s_10->Checked());
  EXPECT_FALSE(talk2e->CheckBox_9s_11->Checked());
  EXPECT_FALSE(Fsub_disp->AlphaBlend());
  EXPECT_FALSE(Fsub_disp->TransparentColor());
  EXPECT_EQ(talk2e->InputLayout, 2);
  EXPECT_TRUE(talk2e->RadioButton13->Visible());
  EXPECT_TRUE(talk2e->Label27->Visible());
  EXPECT_EQ(talk2e->WordProcessorStage, 0);

  // The window stayed open after the box was cleared, so it is hidden here to show that the button
  // brings it back as well as ticking the box.
  Fsub_disp->Hide();
  talk2e->Button_9s_68->Click();
  EXPECT_TRUE(Fsub_disp->Visible());
  EXPECT_TRUE(talk2e->CheckBox_9s_38->Checked());
  EXPECT_TRUE(talk2e->SecondSurfaceActive);
}

TEST_F(DisplayEffectsTest, SecondMonitorRightClicksSwapTheBackgrounds) {
  Pick(talk2e->Button_9s_41, WritePicture("one.bmp", gfx::kRed));
  Pick(talk2e->Button_9s_94, WritePicture("two.bmp", gfx::kBlue));
  ShowOnSecondMonitor();
  // The first click is expected to show background 2, the one picked last, and each further click
  // goes over to the other: blue, red, blue.
  for (gfx::Color shown : {gfx::kBlue, gfx::kRed, gfx::kBlue}) {
    forms::AsUser(*Fsub_disp->Image2).MouseDown(forms::MouseButton::Right, 0, 5, 5);
    EXPECT_EQ(talk2e->Image3->Picture().Pixel(1, 1), shown);
  }
}

TEST_F(DisplayEffectsTest, SecondMonitorSizeAndPlaceOnEnter) {
  // Known bounds to start from, so that a field that is refused or not yet entered can be told
  // from one that was applied.
  Fsub_disp->SetBounds(100, 100, 640, 480);
  talk2e->Edit_9s_45->SetText("800");
  EXPECT_EQ(Fsub_disp->Width(), 640) << "typing without Enter changes nothing";
  PressEnter(talk2e->Edit_9s_45);
  EXPECT_EQ(Fsub_disp->Width(), 800);
  talk2e->Edit_9s_47->SetText("-1280");
  PressEnter(talk2e->Edit_9s_47);
  EXPECT_EQ(Fsub_disp->Left(), -1280) << "a second screen may lie left of the first";

  // The place takes a negative number, as above, but a height has to be above zero: "-3" is
  // refused here although "-1280" was accepted for the left edge.
  for (const char* refused : {"abc", "0", "-3"}) {
    talk2e->Edit_9s_46->SetText(refused);
    PressEnter(talk2e->Edit_9s_46);
    EXPECT_EQ(Fsub_disp->Height(), 480) << refused;
  }
  EXPECT_TRUE(LogContains(u8"「2ndモニター用表示ウィンドの高さ」の「abc」は使えません。"));
  EXPECT_EQ(app->ExceptionCount(), 0);
}

// "大きさ位置を変更" applies all four fields or none of them.
TEST_F(DisplayEffectsTest, SecondMonitorAllFourFieldsOrNone) {
  Fsub_disp->SetBounds(100, 100, 640, 480);
  talk2e->Edit_9s_47->SetText("20");
  talk2e->Edit_9s_48->SetText("30");
  talk2e->Edit_9s_45->SetText("1280");
  // The single bad field. The other three are valid and different from the current bounds, so a
  // change made field by field would show up in left, top or width.
  talk2e->Edit_9s_46->SetText("0");
  talk2e->Button64->Click();
  EXPECT_EQ(Fsub_disp->Left(), 100);
  EXPECT_EQ(Fsub_disp->Top(), 100);
  EXPECT_EQ(Fsub_disp->Width(), 640);
  EXPECT_EQ(Fsub_disp->Height(), 480);

  talk2e->Edit_9s_46->SetText("720");
  talk2e->Button64->Click();
  EXPECT_EQ(Fsub_disp->Left(), 20);
  EXPECT_EQ(Fsub_disp->Top(), 30);
  EXPECT_EQ(Fsub_disp->Width(), 1280);
  EXPECT_EQ(Fsub_disp->Height(), 720);

  // The reverse direction: the window is moved in code, and the button reads its place back into
  // the fields.
  Fsub_disp->SetBounds(55, 66, 1280, 720);
  talk2e->Button_9s_71->Click();
  EXPECT_EQ(talk2e->Edit_9s_47->Text(), "55");
  EXPECT_EQ(talk2e->Edit_9s_48->Text(), "66");
}

TEST_F(DisplayEffectsTest, SecondMonitorFramelessAndOnTop) {
  talk2e->CheckBox_9s_39->SetChecked(true);
  EXPECT_EQ(Fsub_disp->BorderStyle(), forms::BorderStyle::None);
  EXPECT_EQ(Fsub_disp->FormStyle(), forms::FormStyle::StayOnTop);
  talk2e->CheckBox_9s_39->SetChecked(false);
  EXPECT_EQ(Fsub_disp->BorderStyle(), forms::BorderStyle::Sizeable);
  EXPECT_EQ(Fsub_disp->FormStyle(), forms::FormStyle::Normal);
}

// Scaling copies the whole display onto the window's size, drawn through a
// background picture: plain when background 1 was never loaded.
TEST_F(DisplayEffectsTest, SecondMonitorScalingFillsTheWindow) {
  // Background 1 was not loaded in this test, so scaling has to make a plain one. It takes the
  // buffer's colour, which is why blue is set beforehand and looked for in Image5.
  talk2e->RichEdit2->SetColor(gfx::kBlue);
  Append({u8"あ"});
  RunScroll();
  ShowOnSecondMonitor();
  Fsub_disp->SetBounds(0, 0, 320, 240);
  talk2e->CheckBox_9s_40->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox_9s_15->Checked());
  EXPECT_EQ(talk2e->Label232->Caption(), Sj(u8"消去"));
  EXPECT_EQ(talk2e->Image5->Picture().Pixel(1, 1), gfx::kBlue);
  forms::Image& picture = *Fsub_disp->Image2;
  EXPECT_EQ(picture.Width(), 320);
  EXPECT_EQ(picture.Height(), 240);
  EXPECT_TRUE(HasInk(picture.Picture(), 0, 240));

  // The size changes while scaling is on, so the picture has to be resized again and not just once
  // when the box is ticked.
  Fsub_disp->SetBounds(0, 0, 400, 300);
  EXPECT_EQ(picture.Width(), 400) << "the picture follows the window";

  talk2e->CheckBox_9s_40->SetChecked(false);
  // Scaling turned background display on by itself, and unticking it turns that off again.
  EXPECT_FALSE(talk2e->CheckBox_9s_15->Checked());
  EXPECT_TRUE(LogContains(u8"「拡大縮小」のチェックを外すと、メインウィンドの大きさの画面になります。"));
}

// A background named by the settings keeps its name, so scaling keeps it too.
TEST_F(DisplayEffectsTest, SecondMonitorScalingKeepsALoadedBackground) {
  ShowOnSecondMonitor();
  talk2e->Button_9s_93->Click();
  talk2e->CheckBox_9s_40->SetChecked(true);
  EXPECT_EQ(talk2e->Label232->Caption(), Sj(u8"内蔵矢印"));
  EXPECT_EQ(talk2e->Image5->Picture().Pixel(20, 26), talk2e->Image4->Picture().Pixel(20, 26));

  // Scaling must be off before the settings are applied, or ticking it below would change nothing
  // and the test would not run the scaling step again.
  talk2e->CheckBox_9s_40->SetChecked(false);
  // The settings line gives a bare file name, so the picture is copied from its subfolder to
  // FolderPath(), where that name is looked up.
  std::filesystem::copy_file(text::ToSystemPath(WritePicture("named.bmp", gfx::kRed)), FolderPath() / "named.bmp");
  talk2e->Memo5->Lines().Assign({Sj(u8"999:＜番号付き表示設定ファイル２＞"), "602:named.bmp"});
  talk2e->ApplySettingsLines();
  talk2e->CheckBox_9s_40->SetChecked(true);
  EXPECT_EQ(talk2e->Label232->Caption(), "named.bmp");
  EXPECT_EQ(talk2e->Image3->Picture().Pixel(1, 1), gfx::kRed);
}

}  // namespace
