// The sub-input window's page "表示設定": the main window's caption display
// fitted to a sample sentence, by width (A) or by point size (B).
#include <gtest/gtest.h>

#include <string>

#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "platform/graphics/bitmap.h"
#include "tests/main_window/typist_input_support.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::TypistFixture;

using gfx::kRed;
// The green half of a colour whose lowest byte is red: 0x8000 sets the middle byte to 128 and
// leaves red and blue at 0.
constexpr gfx::Color kGreen = 0x8000;

class DisplayFittingTest : public TypistFixture {
protected:
  static TFsub_input_9i& Page() { return *Fsub_input_9i; }

  // The width of a sentence at a size in the display's font, measured apart, with the margin.
  static int LineWidth(const std::string& sentence, int size) {
    // One pixel is enough, since the bitmap only lends a canvas for measuring and nothing is drawn
    // on it. The 48 added below is the margin that the fitting leaves beside the text.
    gfx::Bitmap bitmap(1, 1);
    bitmap.Canvas().Font = talk2e->RichEdit2->Font();
    bitmap.Canvas().Font.Size = size;
    return bitmap.Canvas().TextWidth(sentence) + 48;
  }
  static int SentenceB(int size) { return LineWidth(Page().Edit14->Text(), size); }
  // The size lives in the buffer's font, the font dialog and the canvas of each display surface.
  // They are set together here because setting one does not update the others by itself, and a fit
  // must start from one agreed size.
  static void SetDisplaySize(int size) {
    gfx::Font font = talk2e->RichEdit2->Font();
    font.Size = size;
    talk2e->RichEdit2->SetFont(font);
    talk2e->FontDialog1->Font.Size = size;
    for (forms::Image* surface : talk2e->DisplaySurfaces()) surface->Canvas().Font.Size = size;
  }
  // The counterpart of SetDisplaySize: a fit that reached just some of these places would leave
  // the buffer and the drawn captions at different sizes.
  static void ExpectDisplaySize(int size) {
    EXPECT_EQ(talk2e->RichEdit2->Font().Size, size);
    EXPECT_EQ(talk2e->FontDialog1->Font.Size, size);
    for (forms::Image* surface : talk2e->DisplaySurfaces()) EXPECT_EQ(surface->Canvas().Font.Size, size);
  }
  static std::u8string Adjusted(int width) {
    const std::string digits = std::to_string(width);
    return u8"「メイン」ウィンドウ幅を" + std::u8string(digits.begin(), digits.end()) + u8"ドットに調整しました。";
  }
};

TEST_F(DisplayFittingTest, MethodAMakesTheWindowAsWideAsSentenceAAtTheChosenSize) {
  Page().Button12->Click();
  // 36 is the size the page starts with, as the arrow step to 35 further down confirms. The
  // expected width is measured after the click, from the font name the display then has.
  const int width = LineWidth(Page().Edit11->Text(), 36);
  EXPECT_EQ(talk2e->Width(), width);
  ExpectDisplaySize(36);
  EXPECT_TRUE(LogContains(Adjusted(width)));
  // The page control fills the window and the display panel its first page.
  EXPECT_EQ(talk2e->PageControl1->Width(), talk2e->ClientWidth());
  EXPECT_EQ(talk2e->Panel6->Width(), talk2e->TabSheet1->Width());
  EXPECT_EQ(talk2e->RichEdit2->Width(), talk2e->Panel6->Width());
  EXPECT_EQ(Page().Edit18->Text(), std::to_string(width));
  EXPECT_EQ(Page().Label8->Caption(), talk2e->RichEdit2->Font().Name);

  forms::AsUser(*Page().UpDown1).ClickArrow(-1);
  EXPECT_EQ(Page().Edit9->Text(), "35");
  // Typed text and the up-down must agree, so that the next fit uses 20 and not the 35 left by the
  // arrow.
  Page().Edit9->SetText("20");
  EXPECT_EQ(Page().UpDown1->Position(), 20);
  Page().Button12->Click();
  EXPECT_EQ(talk2e->Width(), LineWidth(Page().Edit11->Text(), 20));
}

TEST_F(DisplayFittingTest, BothMethodsRefuseInVerticalWritingAndOnTheZoomedScreenChangingNothing) {
  struct Case {
    forms::CheckBox* option;
    const char8_t* message;
  };
  const Case cases[] = {
      {talk2e->CheckBox_9s_13, u8"縦書きの時は調整できません。"},
      {talk2e->CheckBox124, u8"「桁固定で拡大表示(枠なし画面)」チェックが入っている時は調整できません。"},
  };
  for (const Case& c : cases) {
    for (forms::Button* method : {Page().Button12, Page().Button14}) {
      SCOPED_TRACE(method->Name());
      c.option->SetChecked(true);
      // Read after the option is ticked, because ticking it may itself change the window or the
      // font. What has to stay unchanged is the state just before the click.
      const int width = talk2e->Width();
      const gfx::Font font = talk2e->RichEdit2->Font();
      // Emptied so that the single record expected next can only come from this click, not from
      // ticking the option.
      dialogs.Records.clear();
      method->Click();
      ASSERT_EQ(dialogs.Records.size(), 1u);
      EXPECT_EQ(dialogs.Records[0].Text, Sj(c.message));
      EXPECT_EQ(talk2e->Width(), width);
      EXPECT_EQ(talk2e->RichEdit2->Font(), font);
      // Turned off again so that the other option's message is tested with that option alone.
      c.option->SetChecked(false);
    }
  }
}

// Method B from a start size and a limit in a window as wide as sentence B
// at some size plus an offset.
struct MethodBCase {
  const char* what;
  int start, limit;
  // The window's width is that of sentence B at widthAtSize plus offset pixels. For instance 20
  // and 1 give a window one pixel wider than the sentence at 20 points.
  int widthAtSize, offset;
  int size;
  bool warned;
};

TEST_F(DisplayFittingTest, MethodBFindsTheLargestSizeThatFitsUpToTheLimit) {
  // Growing accepts a line exactly as wide as the window, but shrinking goes on until the line is
  // narrower. With a window exactly as wide as size 20, a start at 12 therefore ends at 20 and a
  // start at 30 ends at 19. Reaching the limit warns even when the sentence fits there.
  const MethodBCase cases[] = {
      {"grows to the last size that fits", 12, 41, 20, 1, 20, false},
      {"a width equal to the window still fits", 12, 41, 20, 0, 20, false},
      {"shrinks to the first size below the window", 30, 41, 20, 0, 19, false},
      {"stops at the limit", 12, 18, 30, 0, 18, true},
      {"fitting exactly at the limit still warns", 12, 20, 20, 0, 20, true},
      {"a limit below the size starts from the limit", 30, 16, 40, 0, 16, true},
  };
  // While this box is ticked, method B also narrows the window to the sentence. It is off here so
  // that the width stays as each row set it.
  Page().CheckBox4->SetChecked(false);
  for (const MethodBCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetDisplaySize(c.start);
    Page().Edit15->SetText(std::to_string(c.limit));
    talk2e->SetWidth(SentenceB(c.widthAtSize) + c.offset);
    const int window = talk2e->Width();
    Page().Button14->Click();
    ExpectDisplaySize(c.size);
    EXPECT_EQ(talk2e->Width(), window);
    EXPECT_EQ(Page().Edit9->Text(), std::to_string(c.size));
    EXPECT_EQ(Page().Label13->Caption(), Sj(c.warned ? u8"【警告】上限ポ数：" : u8"ポイント数：") + std::to_string(c.size));
    EXPECT_EQ(Page().Label13->Font().Color, c.warned ? kRed : kGreen);
    EXPECT_EQ(Page().Edit14->Color(), c.warned ? kRed : gfx::kWhite);
    EXPECT_EQ(Page().Edit15->Color(), c.warned ? kRed : gfx::kWhite);
  }
  // Three rows expect a warning. Just the last of them starts above its limit, at 30 against 16,
  // so the second notice comes once.
  EXPECT_EQ(LogCount(u8"幅に必要なポ数が上限ポ数を越えたので"), 3);
  EXPECT_EQ(LogCount(u8"今の表示ポ数より小さい上限ポ数が指定されていました。"), 1);
}

TEST_F(DisplayFittingTest, MethodBNarrowsTheWindowToSentenceBAtTheFoundSize) {
  SetDisplaySize(12);
  // Five spare pixels: size 22 fits, and the window then has to lose exactly those five.
  talk2e->SetWidth(SentenceB(22) + 5);
  Page().Button14->Click();
  ExpectDisplaySize(22);
  EXPECT_EQ(talk2e->Width(), SentenceB(22));
  EXPECT_TRUE(LogContains(Adjusted(SentenceB(22))));
  EXPECT_EQ(Page().Edit18->Text(), std::to_string(SentenceB(22)));
}

TEST_F(DisplayFittingTest, MethodBNeverGoesBelowOnePointNorTakesALimitThatIsNoWholeNumber) {
  Page().CheckBox4->SetChecked(false);
  SetDisplaySize(12);
  // Narrower than the 48-pixel margin alone, so no size can fit and the search has to stop at its
  // floor of 1.
  talk2e->SetWidth(10);
  Page().Button14->Click();
  ExpectDisplaySize(1);
  EXPECT_EQ(Page().Label13->Font().Color, kRed);
  EXPECT_TRUE(LogContains(u8"上の文は1ポイントでも1行に入りません。ポ数を1にしました。"));

  // 0 and -3 are numbers but no usable size, so they are refused like "abc". Size and width are
  // set again each time, to catch a change made by any one of them.
  for (const char* limit : {"abc", "0", "-3"}) {
    SCOPED_TRACE(limit);
    SetDisplaySize(12);
    talk2e->SetWidth(800);
    Page().Edit15->SetText(limit);
    Page().Button14->Click();
    ExpectDisplaySize(12);
    EXPECT_EQ(talk2e->Width(), 800);
  }
  EXPECT_EQ(LogCount(u8"「ポ数上限」の"), 3);
}

TEST_F(DisplayFittingTest, TheLineCountButtonAppliesAWholeNumberAndShowsTheNewPitch) {
  // Ticked beforehand to show that entering a line count by hand unticks it. The refused entries
  // below must leave it ticked.
  talk2e->CheckBox67->SetChecked(true);
  Page().Edit10->SetText("8");
  Page().Button9->Click();
  EXPECT_FALSE(talk2e->CheckBox67->Checked());
  EXPECT_EQ(talk2e->Edit8->Text(), "8");
  EXPECT_EQ(talk2e->Scroll.VisibleLines, 8);
  EXPECT_EQ(Page().Edit12->Text(), talk2e->Edit12->Text());
  EXPECT_EQ(talk2e->Edit12->Text(), std::to_string(talk2e->Scroll.LinePitch));

  talk2e->CheckBox67->SetChecked(true);
  // Ticking CheckBox67 may change the line count, so the value to be kept is read after it.
  const std::string fitted = talk2e->Edit8->Text();
  for (const char* lines : {"0", "abc"}) {
    Page().Edit10->SetText(lines);
    Page().Button9->Click();
    EXPECT_EQ(talk2e->Edit8->Text(), fitted);
    EXPECT_TRUE(talk2e->CheckBox67->Checked());
  }
  EXPECT_EQ(LogCount(u8"「表示行数」の"), 2);
}

TEST_F(DisplayFittingTest, FullScreenAndBackAndNothingBackBeforeFullScreen) {
  talk2e->SetBounds(30, 40, 700, 500);
  // No bounds have been stored yet at this point, so going back must leave the window where it is
  // and not move it to empty bounds.
  Page().Button7->Click();
  EXPECT_EQ(talk2e->Left(), 30);
  EXPECT_EQ(talk2e->Width(), 700);
  Page().Button4->Click();
  EXPECT_EQ(talk2e->Left(), 0);
  EXPECT_EQ(talk2e->Top(), 0);
  EXPECT_EQ(talk2e->Width(), forms::Screen().Width);
  EXPECT_EQ(talk2e->Height(), forms::Screen().Height);
  // The main window now covers the screen; the page has to stay in front of it, or its button for
  // going back could not be reached.
  EXPECT_GT(Page().ZOrder(), talk2e->ZOrder());
  Page().Button7->Click();
  EXPECT_EQ(talk2e->Left(), 30);
  EXPECT_EQ(talk2e->Top(), 40);
  EXPECT_EQ(talk2e->Width(), 700);
  EXPECT_EQ(talk2e->Height(), 500);
}

TEST_F(DisplayFittingTest, TheWindowSizeFieldsTakeAWholeNumberOnEnter) {
  Page().Edit18->SetText("900");
  forms::AsUser(*Page().Edit18).Press(forms::vk::Return);
  Page().Edit19->SetText("600");
  forms::AsUser(*Page().Edit19).Press(forms::vk::Return);
  EXPECT_EQ(talk2e->Width(), 900);
  EXPECT_EQ(talk2e->Height(), 600);
  Page().Edit18->SetText("0");
  forms::AsUser(*Page().Edit18).Press(forms::vk::Return);
  Page().Edit19->SetText("x");
  forms::AsUser(*Page().Edit19).Press(forms::vk::Return);
  EXPECT_EQ(talk2e->Width(), 900);
  EXPECT_EQ(talk2e->Height(), 600);
}

TEST_F(DisplayFittingTest, ASampleSentenceGoesOutFromTheUpperFieldAndLeavesTheMainBoxAlone) {
  for (forms::Button* button : {Page().Button10, Page().Button13}) {
    SCOPED_TRACE(button->Name());
    // Gives the main box unfinished text that sending the sample could overwrite or send along.
    // Both the page's upper field and this text are checked afterwards.
    Type(u8"入力途中");
    Page().RichEdit1->SetText("");
    button->Click();
    const std::string sample = (button == Page().Button10 ? Page().Edit11 : Page().Edit14)->Text();
    EXPECT_EQ(Lines().back(), sample);
    EXPECT_EQ(Page().RichEdit1->Text(), "");
    EXPECT_EQ(Input(), Sj(u8"入力途中"));
  }
}

// Either box ticks the other; ticking the main window's shows its state on the page.
TEST_F(DisplayFittingTest, TheZoomBoxMirrorsTheMainWindowsBox) {
  Page().CheckBox3->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox124->Checked());
  Page().CheckBox3->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox124->Checked());

  // A value put in to be overwritten: if ticking the main window's box did not refresh the page,
  // 99 would still be there.
  Page().Edit10->SetText("99");
  talk2e->CheckBox124->SetChecked(true);
  EXPECT_TRUE(Page().CheckBox3->Checked());
  EXPECT_EQ(Page().Edit10->Text(), talk2e->Edit8->Text()) << "the page is refreshed";
  talk2e->CheckBox124->SetChecked(false);
  EXPECT_FALSE(Page().CheckBox3->Checked());
}

// The main window's size fields show on the page once the start is over.
TEST_F(DisplayFittingTest, TheMainWindowsSizeFieldsCopyIntoThePage) {
  talk2e->Edit18->SetText("777");
  talk2e->Edit19->SetText("555");
  EXPECT_EQ(Page().Edit18->Text(), "777");
  EXPECT_EQ(Page().Edit19->Text(), "555");
}

// "「Ｆ１」キー" makes the display-only layout frameless and back; "「F2」キー"
// leaves the word-processor screen in a typing layout.
TEST_F(DisplayFittingTest, TheF1AndF2ButtonsActOnTheMainDisplay) {
  // One press does two things: it selects the display-only layout and hides the page control. The
  // second press brings the page control back.
  forms::AsUser(*Page().Button5).Click();
  EXPECT_TRUE(talk2e->RadioButton13->Checked());
  EXPECT_FALSE(talk2e->PageControl1->Visible()) << "frameless";
  forms::AsUser(*Page().Button5).Click();
  EXPECT_TRUE(talk2e->PageControl1->Visible()) << "framed again";

  talk2e->RadioButton4->SetChecked(true);
  talk2e->AdvanceWordProcessorScreen();
  // Makes sure the word-processor screen is really showing. Otherwise the check for stage 0 after
  // the click would pass without the button doing anything.
  ASSERT_EQ(talk2e->WordProcessorStage, 1);
  forms::AsUser(*Page().Button8).Click();
  EXPECT_EQ(talk2e->WordProcessorStage, 0);
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->TabSheet1);
}

}  // namespace
