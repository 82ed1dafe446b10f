// The editing aids of the slide pre-roll window: the default presets, the
// defaults taken from the page shown, the ruby-line defaults, page copy and
// the window's options.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "tests/slide_player/slide_roll_support.h"
#include "tests/support/drawn_face.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::WithDrawnFace;

class SlideWindowPresetsTest : public hanaso_test::SlideRollFixture {
protected:
  void SetUp() override {
    SlideRollFixture::SetUp();
    // The commands store the page only while the editing tab shows.
    Slides().PageControl1->SetActivePage(Slides().TabSheet1);
  }

  std::string Text(const forms::Edit& edit) const { return text::ToUtf8(edit.Text()); }
  static std::string U(std::u8string_view s) { return std::string(s.begin(), s.end()); }

  // Pages "-頁1" to "-頁<count>", each with one line naming its page.
  void ShowNumberedRoll(int count, std::vector<std::u8string> before = {}) {
    for (int page = 1; page <= count; ++page) {
      const std::string n = std::to_string(page);
      before.push_back(u8"-頁" + std::u8string(n.begin(), n.end()) + u8",,,,,,,,,0,0,0,0,,,,");
      before.push_back(u8"行" + std::u8string(n.begin(), n.end()) + u8",,20,,,c,c,,,,");
    }
    ShowRoll(before);
  }

  void GoToPage(int number) {
    while (Slides().Label2->Caption() != std::to_string(number)) ASSERT_EQ(Slides().ShowNextPage(), 0);
  }

  // Titles of the roll's headers, in order.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const std::string& line : Roll())
      if (SlideEngine::IsPageHeader(line)) titles.push_back(text::ToUtf8(line.substr(0, line.find(','))));
    return titles;
  }
};

// === Presets ===

struct PresetCase {
  const char* name;
  forms::Button* TF_slide_mae_9s::*button;
  const char8_t* page;
  const char8_t* firstLine;
  const char8_t* addedLine;
  const char8_t* rubyLine;
  const char8_t* noticeLine;  // a line of the notice that tells it apart
};

// Both presets fill the four defaults with the composed number of fields, so
// that the current page stored from the controls is its title or text
// followed by the default exactly.
TEST_F(SlideWindowPresetsTest, PresetsFillTheDefaultsAndApplyThemToTheCurrentPage) {
  const PresetCase cases[] = {
      {"vertical with ruby", &TF_slide_mae_9s::Button38, u8",clWhite,,0,0,640,480,,,,,,,,,,",
       u8",600,20,36,clBlack,,,j,,,@ＭＳ Ｐゴシック", u8",r1.5,,,,c,c,j,,,", u8",o20,o0,18,,c,c,j,,,",
       u8"４）「ルビ行（オフセット）」は、横２０、縦０、１８ポの固定、他は前行と同じです。"},
      {"horizontal without ruby", &TF_slide_mae_9s::Button55, u8",,,,,,,,,,,0,0,,,,", u8",,20,,,c,c,,,,",
       u8",,r1,,,c,c,,,,", u8",o0,o-20,18,,c,c,,,,", u8"４）「ルビ行（オフセット）」は、横０、縦－２０、１８ポの固定、他は前行と同じです。"},
  };
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShowRoll({u8"-表紙,clBlack,,10,10,320,240,,,,,,,00:00:05:000,,,", u8"題名,100,100,48,clRed,,,,,,", u8"二行,,r1,,,,,,,,"});
    forms::AsUser(*(Slides().*c.button)).Click();

    EXPECT_EQ(Text(*Slides().Edit22), U(c.page));
    const std::string firstLine = text::ToUtf8(WithDrawnFace(Sj(c.firstLine)));
    EXPECT_EQ(Text(*Slides().Edit23), firstLine);
    EXPECT_EQ(Text(*Slides().Edit25), U(c.addedLine));
    EXPECT_EQ(Text(*Slides().Edit43), U(c.rubyLine));
    ASSERT_EQ(Roll().size(), 3u);
    EXPECT_EQ(text::ToUtf8(Roll()[0]), U(u8"-表紙") + U(c.page));
    EXPECT_EQ(text::ToUtf8(Roll()[1]), U(u8"題名") + firstLine);
    EXPECT_EQ(text::ToUtf8(Roll()[2]), U(u8"二行,,r1,,,,,,,,"));
    EXPECT_EQ(LogCount(c.noticeLine), 1);
  }
}

// === The page shown as the defaults ===

TEST_F(SlideWindowPresetsTest, ThePageShownGivesAllFourDefaultsWithoutTitleOrText) {
  // A header not in the composed form: a store would rewrite it.
  ShowRoll({u8"-表紙,clBlack", u8"題名,100,20,36,,,,,,,", u8"るび,o0,o-20,18,,c,c,,,,", u8"本文,,r1,,,c,c,,,,"});
  const std::vector<std::string> roll = Roll();
  Slides().Edit1->SetText("3");

  forms::AsUser(*Slides().Button53).Click();

  EXPECT_EQ(Text(*Slides().Edit22), ",clBlack,,,,,,,,,,,,,,,");
  EXPECT_EQ(Text(*Slides().Edit23), ",100,20,36,,,,,,,");
  EXPECT_EQ(Text(*Slides().Edit43), ",o0,o-20,18,,c,c,,,,");
  EXPECT_EQ(Text(*Slides().Edit25), ",,r1,,,c,c,,,,");
  EXPECT_EQ(Roll(), roll);
  EXPECT_EQ(Text(*Slides().Edit1), "1");
  EXPECT_EQ(Text(*Slides().Edit5), U(u8"題名"));
  EXPECT_EQ(LogCount(u8"今表示しているページの設定を規定値にします。"), 1);
}

// From line 2 on, the added-line model is the first line that follows
// another (not an offset, not a picture, x or y not a coordinate of its own);
// the ruby-line model is the first offset line that is not a picture.
TEST_F(SlideWindowPresetsTest, TheModelLinesAreTheFirstOfTheirKindFromLineTwo) {
  struct Case {
    const char* name;
    std::vector<std::u8string> lines;  // after line 1
    const char* added;                 // "" when the default is to stay
    const char* ruby;
  };
  const Case cases[] = {
      {"coordinates, pictures and offsets are passed over",
       {u8"座標,100,200,,,,,,,,", u8"画.bmp,,r1,,,,,,50,40,", u8"画2.bmp,o1,o2,,,,,,50,40,", u8"追加,c,300,,,,,,,,",
        u8"ルビ,o5,r1,,,,,,,,", u8"二つ目,,r2,,,,,,,,"},
       ",c,300,,,,,,,,", ",o5,r1,,,,,,,,"},
      {"an empty position follows the line before", {u8"続き,,150,,,,,,,,"}, ",,150,,,,,,,,", ""},
      {"one line only", {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::u8string> roll = {u8"-頁,,,,,,,,,,,,,,,,", u8"一行,20,20,,,,,,,,"};
    roll.insert(roll.end(), c.lines.begin(), c.lines.end());
    ShowRoll(roll);
    Slides().Edit25->SetText("kept added");
    Slides().Edit43->SetText("kept ruby");

    Slides().TakePageAsDefaults();

    EXPECT_EQ(Text(*Slides().Edit25), *c.added ? c.added : "kept added");
    EXPECT_EQ(Text(*Slides().Edit43), *c.ruby ? c.ruby : "kept ruby");
  }
}

// Field 0 is dropped by the field splitter: a title typed without "-", whose
// "-" the composer adds, or a text of double-byte characters cuts no byte
// too many or too few.
TEST_F(SlideWindowPresetsTest, TheDefaultsDropTheFirstFieldWhateverItsBytes) {
  ShowRoll({u8"-表紙,clWhite,,,,,,,,,,,,,,,", u8"題名,100,20,36,,,,,,,", u8"ルビ,o0,o-20,18,,c,c,,,,"});
  Slides().Edit8->SetText(Sj(u8"表紙"));
  Slides().Edit5->SetText(Sj(u8"漢字の題名"));

  forms::AsUser(*Slides().Button54).Click();

  EXPECT_EQ(Text(*Slides().Edit22), ",clWhite,,,,,,,,,,,,,,,");
  EXPECT_EQ(Text(*Slides().Edit23), ",100,20,36,,,,,,,");

  Slides().Edit1->SetText("2");
  Slides().Edit5->SetText(Sj(u8"るびるびるび"));
  forms::AsUser(*Slides().Button12).Click();
  EXPECT_EQ(Text(*Slides().Edit43), ",o0,o-20,18,,c,c,,,,");
}

TEST_F(SlideWindowPresetsTest, ALineWithTooManyCommasIsReportedAndStillTaken) {
  // 21 commas: two past the 19th.
  ShowRoll({u8"-頁,,,,,,,,,,,,,,,,", u8"一行,20,20,,,,,,,,", u8"多い,,r1" + std::u8string(19, u8',') + u8"x"});
  Slides().TakePageAsDefaults();
  EXPECT_EQ(LogCount(u8"この行はカンマが多すぎる!"), 2);
  EXPECT_EQ(Text(*Slides().Edit25).substr(0, 5), ",,r1,");
}

// "今の行に適用" and "ルビ規定値適用": the line being edited takes the ruby
// defaults, keeps its text, and is stored; on "行指定" the caret waits at the
// end of the text.
TEST_F(SlideWindowPresetsTest, TheRubyDefaultsGoIntoTheLineBeingEditedAndAreStored) {
  for (forms::Button* TF_slide_mae_9s::*button : {&TF_slide_mae_9s::Button29, &TF_slide_mae_9s::Button37}) {
    ShowRoll({u8"-頁,,,,,,,,,0,0,0,0,,,,", u8"題名,20,20,,,c,c,,,,", u8"るび,,r1,,,c,c,,,,"});
    Slides().Show();
    Slides().PageControl2->SetActivePage(Slides().TabSheet4);
    Slides().Edit1->SetText("2");
    Slides().Edit43->SetText(",o10,o-30,16,,c,c,,,,");

    forms::AsUser(*(Slides().*button)).Click();

    EXPECT_EQ(text::ToUtf8(Roll()[2]), U(u8"るび,o10,o-30,16,,c,c,,,,"));
    EXPECT_EQ(Text(*Slides().Edit5), U(u8"るび"));
    EXPECT_TRUE(Slides().Edit5->Focused());
    EXPECT_EQ(Slides().Edit5->SelStart(), 4);
    EXPECT_EQ(Slides().Edit5->SelLength(), 0);
  }
}

// === Page copy ===

class SlideWindowPageCopyTest : public SlideWindowPresetsTest {};


// Pages 2 and 4 copied one after the other and pasted on page 6 stand before
// it in that order; the editor keeps its page, now numbered 8.
TEST_F(SlideWindowPageCopyTest, ContinuousCopyCarriesSeveralPagesBeforeTheCurrentOne) {
  ShowNumberedRoll(7);
  Slides().CheckBox12->SetChecked(true);
  GoToPage(2);
  forms::AsUser(*Slides().Button56).Click();
  GoToPage(4);
  forms::AsUser(*Slides().Button56).Click();
  EXPECT_EQ(Slides().CopiedPageCount, 2);
  GoToPage(6);

  forms::AsUser(*Slides().Button57).Click();

  EXPECT_EQ(Titles(), (std::vector<std::string>{U(u8"-頁1"), U(u8"-頁2"), U(u8"-頁3"), U(u8"-頁4"), U(u8"-頁5"),
                                                U(u8"-頁2"), U(u8"-頁4"), U(u8"-頁6"), U(u8"-頁7")}));
  EXPECT_EQ(Slides().Label2->Caption(), "8");
  EXPECT_EQ(text::ToUtf8(Roll()[Slides().PageStartLine]).substr(0, U(u8"-頁6").size()), U(u8"-頁6"));
  EXPECT_EQ(Slides().PageEndLine, Slides().PageStartLine + 2);
  EXPECT_EQ(Text(*Slides().Edit8), U(u8"-頁6"));
}

TEST_F(SlideWindowPageCopyTest, ACopyWithoutContinuousCopyKeepsOnlyTheLastPageAndPastesAsOftenAsAsked) {
  ShowNumberedRoll(3);
  GoToPage(1);
  forms::AsUser(*Slides().Button56).Click();
  GoToPage(2);
  forms::AsUser(*Slides().Button56).Click();
  EXPECT_EQ(Slides().CopiedPageCount, 1);
  GoToPage(3);

  forms::AsUser(*Slides().Button57).Click();
  forms::AsUser(*Slides().Button57).Click();

  EXPECT_EQ(Titles(), (std::vector<std::string>{U(u8"-頁1"), U(u8"-頁2"), U(u8"-頁2"), U(u8"-頁2"), U(u8"-頁3")}));
  EXPECT_EQ(Slides().Label2->Caption(), "5");
}

// Lines before the first header are copied too, but are no page.
TEST_F(SlideWindowPageCopyTest, CopyingEveryPageCountsThePagesAndSurvivesTheLoadOfAnotherRoll) {
  ShowNumberedRoll(5, {u8"見出し前の行"});
  forms::AsUser(*Slides().Button11).Click();
  EXPECT_EQ(Slides().CopiedPageCount, 5);
  EXPECT_EQ(Slides().RichEdit5->Lines().Lines(), Roll());

  Slides().TakeNewRoll(Lines({u8"-別,,,,,,,,,0,0,0,0,,,,", u8"別の行,,20,,,c,c,,,,"}));
  forms::AsUser(*Slides().Button57).Click();
  EXPECT_EQ(Roll().size(), 13u);
  EXPECT_EQ(text::ToUtf8(Roll()[0]), U(u8"見出し前の行"));
  EXPECT_EQ(Titles().back(), U(u8"-別"));
  EXPECT_EQ(Slides().Label2->Caption(), "6");
}

TEST_F(SlideWindowPageCopyTest, CopyBufferNoticesAndClearing) {
  ShowNumberedRoll(2);
  const std::vector<std::string> roll = Roll();

  forms::AsUser(*Slides().Button57).Click();
  EXPECT_EQ(LogCount(u8"ページをコピーしてから貼り付けてください。"), 1);
  EXPECT_EQ(Roll(), roll);

  forms::AsUser(*Slides().Button56).Click();
  forms::AsUser(*Slides().Button58).Click();
  EXPECT_EQ(LogCount(u8"「連続コピー」のチェックが入っていない時は初期化は不要です。"), 1);
  EXPECT_EQ(Slides().RichEdit5->Lines().Count(), 0);
  EXPECT_EQ(Slides().CopiedPageCount, 0);

  Slides().CheckBox12->SetChecked(true);
  forms::AsUser(*Slides().Button11).Click();
  forms::AsUser(*Slides().Button11).Click();
  EXPECT_EQ(LogCount(u8"「全頁コピー」を「連続コピー」する場合は、全体の読込量に注意してください。"), 2);
  EXPECT_EQ(Slides().CopiedPageCount, 4);
  forms::AsUser(*Slides().Button58).Click();
  EXPECT_EQ(LogCount(u8"「連続コピー」のチェックが入っていない時は初期化は不要です。"), 1);
  EXPECT_EQ(Slides().RichEdit5->Lines().Count(), 0);
}

// The buffer and the roll it is pasted into hold at most what the roll
// control holds: a copy or a paste past that is refused whole.
TEST_F(SlideWindowPageCopyTest, CopiesAndPastesPastTheRollLimitAreRefused) {
  // Long lines away from the page shown, which a store would recompose.
  const std::u8string longText(200000, u8'a');
  ShowRoll({u8"-頁1,,,,,,,,,0,0,0,0,,,,", u8"行,,20,,,c,c,,,,", u8"-頁2,,,,,,,,,0,0,0,0,,,,", longText,
            u8"-頁3,,,,,,,,,0,0,0,0,,,,", longText});
  Slides().CheckBox12->SetChecked(true);
  forms::AsUser(*Slides().Button11).Click();
  ASSERT_EQ(Slides().CopiedPageCount, 3);

  forms::AsUser(*Slides().Button11).Click();
  EXPECT_EQ(Slides().CopiedPageCount, 3);
  EXPECT_EQ(Slides().RichEdit5->Lines().Count(), 6);
  EXPECT_EQ(LogCount(u8"コピーした頁が多すぎる"), 1);

  const size_t rollLines = Roll().size();
  forms::AsUser(*Slides().Button57).Click();
  EXPECT_EQ(Roll().size(), rollLines);
  EXPECT_EQ(Slides().Label2->Caption(), "1");
  EXPECT_EQ(LogCount(u8"貼り付けると前ロールが大きすぎる"), 1);
}

// === Options ===

class SlideWindowOptionsTest : public SlideWindowPresetsTest {};


TEST_F(SlideWindowOptionsTest, TheOptionBoxesColourThePageNumberAndShowThePreview) {
  Slides().CheckBox8->SetChecked(true);
  EXPECT_EQ(Slides().Label2->Font().Color, gfx::kBlue);
  EXPECT_EQ(Slides().Label3->Font().Color, gfx::kBlue);
  Slides().CheckBox8->SetChecked(false);
  EXPECT_EQ(Slides().Label2->Font().Color, gfx::kRed);
  EXPECT_EQ(Slides().Label3->Font().Color, gfx::kRed);

  Slides().Show();
  Slides().PageControl1->SetActivePage(Slides().TabSheet2);
  Slides().CheckBox11->SetChecked(false);
  EXPECT_FALSE(Slides().Image1->Visible());
  EXPECT_TRUE(Slides().RichEdit3->Focused());
  Slides().CheckBox11->SetChecked(true);
  EXPECT_TRUE(Slides().Image1->Visible());
}

// A user's click on "前に続けて" of the vertical position: the focus entry
// marks the edit, the click stores y "c" and takes the button out of the tab order.
TEST_F(SlideWindowOptionsTest, AClickOnFollowingVerticallyStoresTheLineAtOnce) {
  ShowRoll({u8"-頁,,,,,,,,,0,0,0,0,,,,", u8"題名,20,20,,,c,c,,,,"});
  Slides().Show();
  Slides().PageControl2->SetActivePage(Slides().TabSheet4);

  forms::AsUser(*Slides().RadioButton64).ClickWithMouse(forms::MouseButton::Left, 0, 2, 2);

  EXPECT_EQ(text::ToUtf8(Roll()[1]), U(u8"題名,20,c,,,c,c,,,,"));
  EXPECT_FALSE(Slides().RadioButton64->TabStop());
}

// === The help page ===

TEST_F(SlideWindowOptionsTest, TheHelpPageIsSavedAsTextWhereTheUserChooses) {
  const std::string help = Slides().RichEdit4->Lines().Text();
  ASSERT_NE(text::ToUtf8(help).find(U(u8"スライド前ロール")), std::string::npos);

  dialogs.Answers = {"cancel"};
  forms::AsUser(*Slides().Button52).Click();
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Kind, "save");

  dialogs.Answers = {"ok:" + FolderSj() + Sj(u8"操作.txt")};
  forms::AsUser(*Slides().Button52).Click();
  std::ifstream in(FolderPath() / u8"操作.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), help);
}

// === Page times ===

class SlideWindowPageTimesTest : public SlideWindowPresetsTest {
protected:
  // One page with the time given ("" for none) and a second page after it.
  void ShowPageAt(const std::u8string& time) {
    ShowRoll({u8"-頁1,,,,,,,,,0,0,0,0," + time + u8",,,", u8"行,,20,,,c,c,,,,", u8"-頁2,,,,,,,,,0,0,0,0,,,,",
              u8"次,,20,,,c,c,,,,"});
  }
  // The time field of the roll's first header.
  std::string StoredTime() const { return SplitSlideFields(Roll()[0])[13]; }
};

// Each button selects "時間指定" and stores the shifted time; a shift past
// either end of the day starts the day again.
TEST_F(SlideWindowPageTimesTest, TheTimeButtonsShiftThePageTimeAndStoreIt) {
  struct Case {
    const char* name;
    forms::Button* TF_slide_mae_9s::*button;
    const char* time;
    const char* step;  // Edit44, Edit45 or Edit46, whichever the button reads
    const char* shifted;
  };
  const Case cases[] = {
      {"hours down past midnight", &TF_slide_mae_9s::Button47, "00:30:00:000", "1", "00:00:00:000"},
      {"hours up past the day", &TF_slide_mae_9s::Button46, "23:30:00:000", "1", "00:00:00:000"},
      {"a thousand hours up", &TF_slide_mae_9s::Button46, "01:00:00:000", "1000", "00:00:00:000"},
      {"minutes up", &TF_slide_mae_9s::Button40, "00:59:00:000", "2", "01:01:00:000"},
      {"seconds down", &TF_slide_mae_9s::Button43, "00:01:00:000", "5", "00:00:55:000"},
      {"milliseconds into the next second", &TF_slide_mae_9s::Button44, "00:00:00:950", "100", "00:00:01:050"},
      {"milliseconds down", &TF_slide_mae_9s::Button45, "00:00:01:050", "100", "00:00:00:950"},
      {"a duration of 0.0015 s", &TF_slide_mae_9s::Button48, "00:00:10:000", "0.0015", "00:00:10:001"},
      {"a negative duration forward", &TF_slide_mae_9s::Button48, "00:00:10:000", "-1", "00:00:09:000"},
      {"a duration back below zero", &TF_slide_mae_9s::Button49, "00:00:00:500", "1.00", "00:00:00:000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowPageAt(u8"");
    Slides().Edit31->SetText(c.time);
    Slides().Edit44->SetText(c.step);
    Slides().Edit45->SetText(c.step);
    Slides().Edit46->SetText(c.step);

    forms::AsUser(*(Slides().*c.button)).Click();

    EXPECT_TRUE(Slides().RadioButton62->Checked());
    EXPECT_EQ(Text(*Slides().Edit31), c.shifted);
    EXPECT_EQ(StoredTime(), c.shifted);
  }
}

TEST_F(SlideWindowPageTimesTest, AStepOrTimeThatIsNoNumberShiftsNothing) {
  ShowPageAt(u8"00:00:10:000");
  Slides().Edit44->SetText("abc");
  forms::AsUser(*Slides().Button42).Click();
  EXPECT_EQ(LogCount(u8"増減の変化量が数字ではありません：abc"), 1);
  Slides().Edit46->SetText("");
  forms::AsUser(*Slides().Button48).Click();
  EXPECT_EQ(LogCount(u8"デュレーションが数字ではありません："), 1);
  EXPECT_EQ(Text(*Slides().Edit31), "00:00:10:000");

  Slides().Edit31->SetText("12:5x:00:000");
  Slides().Edit45->SetText("100");
  forms::AsUser(*Slides().Button44).Click();
  EXPECT_EQ(Text(*Slides().Edit31), "12:5x:00:000");
  EXPECT_EQ(StoredTime(), "00:00:10:000");
  EXPECT_TRUE(LogContains(u8"時間指定がまちがっている。 :  12:5x:00:000"));
  EXPECT_EQ(Slides().ShiftPageTime(1000), 1);
}

// "Ｍ" keeps the time; "ＭＲ" on another page puts it in the time box, which
// enters that page at its next store only.
TEST_F(SlideWindowPageTimesTest, TheMemoryCarriesATimeToAnotherPageUntilItsNextStore) {
  ShowPageAt(u8"00:02:03:004");
  forms::AsUser(*Slides().Button50).Click();
  EXPECT_EQ(Text(*Slides().Edit47), "00:02:03:004");
  Slides().ShowNextPage();
  forms::AsUser(*Slides().Button51).Click();
  EXPECT_TRUE(Slides().RadioButton62->Checked());
  EXPECT_EQ(Text(*Slides().Edit31), "00:02:03:004");
  EXPECT_EQ(SplitSlideFields(Roll()[2])[13], "");
  Slides().PendingEdit = true;
  Slides().ApplyPendingEdit();
  EXPECT_EQ(SplitSlideFields(Roll()[2])[13], "00:02:03:004");
}

TEST_F(SlideWindowPageTimesTest, TheNextPageTimeReplacesTheFieldsFromTheTimeOn) {
  ShowRoll({u8"-頁1,,,,,,,,,0,0,0,0,,,,", u8"行,,20,,,c,c,,,,", u8"-頁2,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u",
            u8"次,,20,,,c,c,,,,"});
  EXPECT_EQ(Slides().SetNextPageTime("00:01:12:500"), 0);
  EXPECT_EQ(Roll()[2], Sj(u8"-頁2,a,b,c,d,e,f,g,h,i,j,k,l,00:01:12:500"));
  EXPECT_EQ(LogCount(u8"このページ指示にはカンマが多すぎる!"), 2);

  Slides().ShowNextPage();
  Slides().Timer2->SetInterval(500);
  EXPECT_EQ(Slides().SetNextPageTime("00:01:12:500"), 1);
  EXPECT_EQ(Slides().Timer2->Interval(), 0);
  EXPECT_EQ(LogCount(u8"前ロールが終わった"), 1);
}

// Relative play started on a page at 00:01:00:000: "時間修正" 12.5 s later
// stamps the next page with 00:01:12:500, shows it at once and schedules the
// page after it from the same start.
class SlideWindowTimeCorrectionTest : public SlideWindowPresetsTest {
protected:
  void SetUp() override {
    SlideWindowPresetsTest::SetUp();
    Slides().CheckBox1->SetChecked(false);
    Slides().RichEdit2->Lines().Assign(Lines({u8"-頁1,,,,,,,,,,,,,00:01:00:000", u8"行1,20,20",
                                              u8"-頁2,,,,,,,,,,,,,00:05:00:000,x,y", u8"行2,20,20",
                                              u8"-頁3,,,,,,,,,,,,,00:01:20:000", u8"行3,20,20"}));
    Slides().BuildSlideContents();
    Slides().RichEdit3->SetSelStart(0);
    loop.SetLocalTime({2026, 1, 1, 10, 0, 0, 0});
  }
};

TEST_F(SlideWindowTimeCorrectionTest, ThePressStampsShowsAndReschedules) {
  forms::AsUser(*Slides().Button32).Click();
  ASSERT_EQ(Slides().Label2->Caption(), "1");
  loop.Advance(12500);

  forms::AsUser(*Slides().Button39).Click();

  EXPECT_EQ(Roll()[2], Sj(u8"-頁2,,,,,,,,,,,,,00:01:12:500"));
  EXPECT_EQ(Slides().Label2->Caption(), "2");
  EXPECT_EQ(Text(*Slides().Edit39), "00:01:12:500");
  // Page 3 is due 20 s after the start: 7.5 s from now.
  loop.Advance(7499);
  EXPECT_EQ(Slides().Label2->Caption(), "2");
  loop.Advance(1);
  EXPECT_EQ(Slides().Label2->Caption(), "3");
}

TEST_F(SlideWindowTimeCorrectionTest, ClockModeOrATimeOutsideTheDayWritesNothing) {
  const std::vector<std::string> roll = Roll();
  Slides().CheckBox7->SetChecked(true);
  forms::AsUser(*Slides().Button39).Click();
  EXPECT_EQ(LogCount(u8"時刻指定の時は、この機能は使えません。"), 1);

  Slides().CheckBox7->SetChecked(false);
  Slides().Edit41->SetText("90");  // a delay longer than the time reached
  forms::AsUser(*Slides().Button32).Click();
  loop.Advance(1000);
  forms::AsUser(*Slides().Button39).Click();
  EXPECT_EQ(LogCount(u8"時間修正の時刻が一日"), 1);
  EXPECT_EQ(Roll(), roll);
}

}  // namespace
