// The format panel of the slide pre-roll window as a user works it: which
// change is stored at once, which waits for Enter or the next store, the
// up-downs and their steps, the colour box and the pickers.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/graphics/bitmap.h"
#include "slide_player/slide_fields.h"
#include "tests/slide_player/slide_roll_support.h"

namespace {

using hanaso_test::SlideRollFixture;
using hanaso_test::Sj;

class SlideWindowFormatTest : public SlideRollFixture {
protected:
  void SetUp() override {
    SlideRollFixture::SetUp();
    ShowRoll({u8"-表紙,,,,,,,,,,,,,,,,", u8"題名,,20,,,c,c,,,,"});
    // The page is stored from the controls only while the editing tab shows, so every test here
    // depends on it.
    Slides().PageControl1->SetActivePage(Slides().TabSheet1);
  }
  // Fields count from 0, and field 0 is the title; in the roll loaded above, LineField(2) is "20".
  std::string HeaderField(size_t field) const { return SplitSlideFields(Roll()[0])[field]; }
  std::string LineField(size_t field) const { return SplitSlideFields(Roll()[1])[field]; }
  // A click with the mouse on a choice, its tab open.
  void ClickChoice(forms::RadioButton& choice, forms::TabSheet& tab) {
    Slides().PageControl2->SetActivePage(&tab);
    // A mouse click also moves the focus into the choice, and that entry marks the edit which the
    // click then stores.
    forms::AsUser(choice).ClickWithMouse(forms::MouseButton::Left, 0, 2, 2);
  }
  // What a user types over the whole text of a box, as one change.
  void Overwrite(forms::Edit& box, const std::u8string& text) {
    box.SetFocus();
    box.SelectAll();
    // Pasting replaces the selection in one change. Typing 120 would pass through 1 and 12, and
    // the change handlers would see those too.
    forms::AsUser(box).Paste(Sj(text));
  }
};

TEST_F(SlideWindowFormatTest, AMouseClickOnAChoiceStoresAtOnceAndMovesTheFocusOn) {
  TF_slide_mae_9s& w = Slides();
  // Both picture sizes are set to 0, the condition under which choosing 画像 fills in 100 for each.
  w.Edit20->SetText("0");
  w.Edit21->SetText("0");
  const struct {
    const char* what;
    forms::RadioButton* choice;
    forms::TabSheet* tab;
    bool header;
    size_t field;
    std::string stored;
    forms::Control* focus;
  } cases[] = {
      {"x 座標で指定", w.RadioButton3, w.TabSheet4, false, 1, "0", w.Edit5},
      {"x 縦書き時の改行数指定", w.RadioButton48, w.TabSheet4, false, 1, "r1", w.Edit5},
      {"y 改行数で指定", w.RadioButton5, w.TabSheet4, false, 2, "r1", w.Edit5},
      {"画像 with both sizes 0: the second size too", w.RadioButton34, w.TabSheet4, false, 9, "100", w.Edit5},
      {"白で消す", w.RadioButton16, w.TabSheet3, true, 1, "clWhite", w.Button6},
      {"幅 長さ指定", w.RadioButton29, w.TabSheet3, true, 5, "640", w.Button6},
  };
  // The roll is not reloaded between cases, so each one works on what the earlier ones stored: x
  // is "0" after the first and "r1" after the second.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClickChoice(*c.choice, *c.tab);
    EXPECT_EQ(c.header ? HeaderField(c.field) : LineField(c.field), c.stored);
    EXPECT_TRUE(c.focus->Focused());
    EXPECT_FALSE(w.PendingEdit);
  }
  // A case names one field only, so the other picture size is looked at here; it also has to
  // outlast the header changes made after it.
  EXPECT_EQ(LineField(8), "100");
}

TEST_F(SlideWindowFormatTest, ATypedValueIsStoredOnEnterOnly) {
  ClickChoice(*Slides().RadioButton3, *Slides().TabSheet4);
  Overwrite(*Slides().Edit2, u8"120");
  // The box shows 120 while the roll keeps the "0" that the click on the choice stored.
  EXPECT_EQ(LineField(1), "0");
  forms::AsUser(*Slides().Edit2).Press(forms::vk::Return);
  EXPECT_EQ(LineField(1), "120");
}

TEST_F(SlideWindowFormatTest, AnUpDownArrowStoresTheNextStepAtOnce) {
  Slides().PageControl2->SetActivePage(Slides().TabSheet4);
  forms::AsUser(*Slides().UpDown3).PressArrow(1);
  EXPECT_EQ(Slides().Edit3->Text(), "30") << "from 20 by the increment box's 10";
  EXPECT_EQ(LineField(2), "30");
  // The new step counts from the next arrow on: 30 less 5 gives 25.
  Overwrite(*Slides().Edit27, u8"5");
  forms::AsUser(*Slides().UpDown3).PressArrow(-1);
  EXPECT_EQ(LineField(2), "25");
}

TEST_F(SlideWindowFormatTest, AnIncrementBoxThatHoldsNoNumberShowsTheErrorAndKeepsTheSteps) {
  Slides().PageControl2->SetActivePage(Slides().TabSheet4);
  for (const char8_t* typed : {u8"abc", u8""}) {
    SCOPED_TRACE(reinterpret_cast<const char*>(typed));
    // The text searched for ends at the colon and so matches the message for either input. The
    // count grows over the rounds and is compared with its value before the change.
    const int before = LogCount(u8"増分が数字ではありません：");
    Overwrite(*Slides().Edit26, typed);
    EXPECT_EQ(LogCount(u8"増分が数字ではありません："), before + 1);
    // A refused step leaves the last valid one in force, for an empty box just as for letters.
    EXPECT_EQ(Slides().UpDown2->Increment(), 10);
  }
  Overwrite(*Slides().Edit37, u8"25");
  // One increment box serves four up-downs, and each of them has to take the new step.
  for (forms::UpDown* arrows : {Slides().UpDown19, Slides().UpDown20, Slides().UpDown21, Slides().UpDown22})
    EXPECT_EQ(arrows->Increment(), 25) << arrows->Name();
}

TEST_F(SlideWindowFormatTest, VideoChoicesWaitForTheNextStore) {
  TF_slide_mae_9s& w = Slides();
  ClickChoice(*w.RadioButton43, *w.TabSheet8);
  EXPECT_TRUE(w.Label53->Visible() && w.Label54->Visible() && w.Label55->Visible()) << "一時停止 shows its notices";
  // The other choice has to take all three notices away again; a click that only showed them would
  // leave them standing.
  ClickChoice(*w.RadioButton42, *w.TabSheet8);
  EXPECT_FALSE(w.Label53->Visible() || w.Label54->Visible() || w.Label55->Visible());
  EXPECT_TRUE(w.Button6->Focused());
  ClickChoice(*w.RadioButton58, *w.TabSheet8);
  Overwrite(*w.Edit35, u8"240");
  EXPECT_TRUE(w.RadioButton47->Checked()) << "a value typed ticks its 指定する";
  EXPECT_EQ(HeaderField(8), "") << "nothing stored yet";

  // Enter stores the header as a whole, so the choice clicked earlier goes in together with the
  // 240. Field 12 stays empty, as no value was entered for it.
  forms::AsUser(*w.Edit35).Press(forms::vk::Return);
  EXPECT_EQ(HeaderField(8), "play");
  EXPECT_EQ(HeaderField(11), "240");
  EXPECT_EQ(HeaderField(12), "");
}

// Black behind any colour above 10, white behind the darkest reds.
TEST_F(SlideWindowFormatTest, TheLineColourBoxShowsItsColourOnAGroundChosenByItsNumber) {
  TF_slide_mae_9s& w = Slides();
  // 10 and 11 stand on either side of the limit. The -5 shows that the number is compared with its
  // sign: taken as unsigned it would be far above 10 and get black.
  const struct {
    const char* text;
    gfx::Color ground;
  } cases[] = {{"255", gfx::kBlack}, {"0", gfx::kWhite},  {"10", gfx::kWhite}, {"100", gfx::kBlack},
               {"-5", gfx::kWhite},  {"5", gfx::kWhite},  {"9", gfx::kWhite},  {"11", gfx::kBlack},
               {"16777215", gfx::kBlack}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    w.Edit6->SetText(c.text);
    EXPECT_EQ(w.Edit6->Font().Color, static_cast<gfx::Color>(std::stoi(c.text)));
    EXPECT_EQ(w.Edit6->Color(), c.ground);
  }
  w.Edit6->SetText("abc");
  EXPECT_EQ(LogCount(u8"色が数字ではありません：abc"), 1);
  // 16777215 is the last case of the loop, so the unreadable text has left the colour alone.
  EXPECT_EQ(w.Edit6->Font().Color, static_cast<gfx::Color>(16777215)) << "as it was";
}

TEST_F(SlideWindowFormatTest, PickersStoreWhatWasChosenAndACancelChangesNothing) {
  TF_slide_mae_9s& w = Slides();
  // The font answer is a bare "ok" without a value, so the name stored comes from the dialog's own
  // font, set here.
  w.FontDialog1->Font.Name = Sj(u8"ＭＳ 明朝");
  const struct {
    const char* what;
    forms::Button* picker;
    std::u8string answer;
    bool header;
    size_t field;
    std::u8string stored;
  } cases[] = {
      {"line colour", w.Button5, u8"ok:255", false, 4, u8"255"},
      {"erase colour", w.Button24, u8"ok:65280", true, 1, u8"65280"},
      {"edge colour", w.Button21, u8"ok:16711680", false, 5, u8"16711680"},
      {"font", w.Button23, u8"ok", false, 10, u8"ＭＳ 明朝"},
      {"background from another folder", w.Button19, u8"ok:/elsewhere/背景.jpg", true, 2, u8"背景.jpg"},
      {"line picture", w.Button22, u8"ok:/elsewhere/絵.bmp", false, 0, u8"絵.bmp"},
      {"cancelled", w.Button19, u8"cancel", true, 2, u8"背景.jpg"},
  };
  for (const auto& c : cases) {
    // The order of the cases counts: the cancelled one expects the background that an earlier case
    // stored.
    SCOPED_TRACE(c.what);
    dialogs.Answers = std::deque<std::string>{Sj(c.answer)};
    forms::AsUser(*c.picker).Click();
    // Pictures are stored by file name alone: /elsewhere/背景.jpg becomes 背景.jpg.
    EXPECT_EQ(c.header ? HeaderField(c.field) : LineField(c.field), Sj(c.stored));
  }
  // Choosing an edge colour also fills the width, which the case itself does not name.
  EXPECT_EQ(LineField(6), "1") << "the edge width a new edge starts with";
  EXPECT_EQ(LineField(8), "100") << "a picture line";
  EXPECT_EQ(LogCount(u8"挿入画のファイルは、必ずＨａｎａｓｏと"), 1);
}

TEST_F(SlideWindowFormatTest, AVideoThePlayerCannotOpenIsRefused) {
  TF_slide_mae_9s& w = Slides();
  dialogs.Answers = std::deque<std::string>{"ok:/nowhere/clip.avi"};
  forms::AsUser(*w.Button28).Click();
  EXPECT_EQ(LogCount(u8"動画ではないファイルが\r\n指定されました。"), 1);
  // The refusal must leave no trace: the box, both choices and the window's own record of the
  // video are all checked.
  EXPECT_EQ(w.Edit32->Text(), "");
  EXPECT_TRUE(w.RadioButton52->Checked());
  EXPECT_TRUE(w.RadioButton51->Checked());
  EXPECT_FALSE(w.VideoLoaded);
  EXPECT_EQ(w.VideoFileName, "");
}

TEST_F(SlideWindowFormatTest, TheLinePicturePreviewShowsAPictureLineOnly) {
  TF_slide_mae_9s& w = Slides();
  gfx::Bitmap red(4, 3);
  red.Canvas().Brush = {gfx::kRed, gfx::BrushStyle::Solid};
  red.Canvas().FillRect({0, 0, 4, 3});
  ASSERT_TRUE(red.SaveBmp(FolderSj() + Sj(u8"絵.bmp")));
  gfx::Bitmap face(1, 1);
  // The button face is drawn into a bitmap of its own, so the blanked preview is compared with a
  // pixel made by the same drawing code.
  face.Canvas().Brush = {gfx::kButtonFace, gfx::BrushStyle::Solid};
  face.Canvas().FillRect({0, 0, 1, 1});

  w.RadioButton34->SetChecked(true);
  w.Edit5->SetText(Sj(u8"絵.bmp"));
  w.ShowLinePicture();
  // The width of 4 shows that the picture was loaded, and it has to hold before a pixel of it is
  // read.
  ASSERT_EQ(w.Image2->Picture().Width(), 4);
  EXPECT_EQ(w.Image2->Picture().Pixel(1, 1), red.Pixel(1, 1));

  w.Edit5->SetText("missing.bmp");
  w.ShowLinePicture();
  EXPECT_EQ(w.Image2->Picture().Pixel(1, 1), red.Pixel(1, 1)) << "no file: the preview keeps what it shows";

  // Edit5 still names the missing file, which by itself left the preview alone, so the blanking
  // comes from the change to a text line.
  w.RadioButton35->SetChecked(true);
  w.ShowLinePicture();
  EXPECT_EQ(w.Image2->Picture().Pixel(1, 1), face.Pixel(0, 0)) << "a text line blanks it";
}

}  // namespace
