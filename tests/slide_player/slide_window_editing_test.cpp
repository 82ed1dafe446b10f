// The slide pre-roll window as a user edits a roll with it: the first
// opening, the page and line commands, the title and the defaults buttons,
// all through the controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "tests/slide_player/slide_roll_support.h"
#include "tests/support/drawn_face.h"

namespace {

using hanaso_test::SlideRollFixture;
using hanaso_test::Sj;
using hanaso_test::WithDrawnFace;

// Pages as the composer writes them: 17 header fields, 11 line fields.
const std::vector<std::u8string> kComposedRoll = {
    u8"-表紙,clWhite,,,,,,,,,,,,,,,",   u8"題名,,20,,,c,c,,,,", u8"副題,,r1,,,c,c,,,,",
    u8"-二,,,,,,,,,,,,,,,,",           u8"二の一,,20,,,c,c,,,,",
    u8"-三,,,,,,,,,,,,,00:01:00:000,,,", u8"三の一,,20,,,c,c,,,,",
    u8"-四,,,,,,,,,,,,,,,,",           u8"四の一,,20,,,c,c,,,,",
};

// Edits a roll the way a user does, then compares the stored lines with the expected text.
// EditRoll loads a roll and opens the create/edit tab; Click, Press and TurnTo then work the
// controls, and the window's commands write the page shown back into the roll. Roll(), PageLines()
// and Contents() tell what arrived there, while Label2 and Edit1 hold the numbers of the page and
// line being edited. Japanese literals pass through Sj before a comparison, because the roll and
// the boxes do not hold UTF-8.
class SlideWindowEditingTest : public SlideRollFixture {
protected:
  // The window as a user finds it on the create/edit tab, on its page 1.
  void EditRoll(const std::vector<std::u8string>& roll) {
    ShowRoll(roll);
    // The commands store the page only while this tab shows; on another tab the clicks below would
    // leave the roll unwritten.
    Slides().PageControl1->SetActivePage(Slides().TabSheet1);
  }
  void Click(forms::Control& button) { forms::AsUser(button).Click(); }
  void Press(forms::Control& box, uint16_t key) { forms::AsUser(box).Press(key); }
  void TurnTo(int page) {
    while (Slides().Label2->Caption() != std::to_string(page)) Click(*Slides().Button6);
  }
  std::string Text(const forms::Edit& box) const { return box.Text(); }
  // The main window's slide button, then every tick of the tab walk.
  void OpenWindowAndWalk() {
    talk2e->Button_9s_10Click(talk2e->Button_9s_10);
    // Ten ticks of 300 ms, 3 s in all, are more than the walk needs, so a timer that failed to
    // stop would still show a non-zero Interval afterwards.
    for (int tick = 0; tick < 10; ++tick) loop.Advance(300);
  }
};

TEST_F(SlideWindowEditingTest, TheFirstOpeningWalksTheTabsAndALaterOneDoesNot) {
  OpenWindowAndWalk();
  EXPECT_EQ(Slides().TabWalkStep, 7);
  EXPECT_EQ(Slides().Timer1->Interval(), 0);
  EXPECT_EQ(Slides().PageControl1->ActivePage(), Slides().TabSheet2) << "the walk ends on 表示・送信";
  EXPECT_EQ(Slides().PageControl2->ActivePage(), Slides().TabSheet8);
  EXPECT_TRUE(Slides().RadioButton53->Checked());
  EXPECT_TRUE(Slides().RadioButton55->Checked());

  // TabSheet4 serves as a marker: a second walk would end on TabSheet8 again, as the first one
  // did.
  Slides().PageControl2->SetActivePage(Slides().TabSheet4);
  Slides().Close();
  OpenWindowAndWalk();
  EXPECT_EQ(Slides().TabWalkStep, 7);
  EXPECT_EQ(Slides().Timer1->Interval(), 0);
  EXPECT_EQ(Slides().PageControl2->ActivePage(), Slides().TabSheet4) << "no tab walked";
}

TEST_F(SlideWindowEditingTest, SettingsKey428ShowsTheWindowAndStartsTheWalk) {
  ApplySettings({"00428:true:c"});
  EXPECT_TRUE(Slides().Visible());
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->TabSheet1);
  // 300 ms is the walk's own step, so the timer is already running before any tick has passed.
  EXPECT_EQ(Slides().Timer1->Interval(), 300);
  // A single step is let through. A finished walk would rest on TabSheet2, so finding TabSheet1
  // shows the walk under way.
  loop.Advance(300);
  EXPECT_EQ(Slides().PageControl1->ActivePage(), Slides().TabSheet1) << "first step of the walk";
}

TEST_F(SlideWindowEditingTest, ClosingStopsTimedPlayAndReturnsTheFramedScreen) {
  // Ticked before the opening, because closing has to give back the state the window found when it
  // opened.
  talk2e->CheckBox67->SetChecked(true);
  talk2e->Button_9s_10Click(talk2e->Button_9s_10);
  // Both play timers are started by hand, which saves loading a roll with times; closing must set
  // each interval back to 0.
  Slides().Timer2->SetInterval(500);
  Slides().Timer3->SetInterval(1000);
  forms::AsUser(Slides()).CloseWindow();
  EXPECT_FALSE(Slides().Visible());
  EXPECT_EQ(Slides().Timer2->Interval(), 0);
  EXPECT_EQ(Slides().Timer3->Interval(), 0);
  EXPECT_TRUE(talk2e->PageControl1->Visible()) << "the framed screen";
  EXPECT_FALSE(talk2e->SecondSurfaceActive);
  EXPECT_TRUE(talk2e->CheckBox67->Checked()) << "as it was when the window opened";
}

TEST_F(SlideWindowEditingTest, AMinimisedWindowComesBackOnlyWhenTheMainWindowSaysSo) {
  for (bool restore : {false, true}) {
    talk2e->CheckBox115->SetChecked(restore);
    Slides().SetWindowState(forms::WindowState::Minimized);
    // The handler is called directly once the state is set, since the decision to restore is made
    // there from CheckBox115.
    Slides().OnResize(&Slides());
    EXPECT_EQ(Slides().WindowState(), restore ? forms::WindowState::Normal : forms::WindowState::Minimized) << restore;
    // With the box unticked the window is still minimised here; the next round must start from a
    // normal window.
    Slides().SetWindowState(forms::WindowState::Normal);
  }
}

TEST_F(SlideWindowEditingTest, PagingAnUneditedComposedRollLeavesItAsItWas) {
  EditRoll(kComposedRoll);
  // TurnTo only clicks forward until the number matches. A page behind the current one, or past
  // the last, would keep it looping, as Button6 stays on the last page.
  TurnTo(4);
  Click(*Slides().Button6);  // on the last page: stays, stores again
  EXPECT_EQ(Slides().Label2->Caption(), "4");
  for (int page = 4; page > 1; --page) Click(*Slides().Button7);
  Click(*Slides().Button7);  // on page 1 nothing happens
  EXPECT_EQ(Slides().Label2->Caption(), "1");
  // Pages are stored on the way, yet nothing differs: loading a composed page into the controls
  // and composing it again gives the same text, empty fields included.
  EXPECT_EQ(Roll(), Lines(kComposedRoll));
}

TEST_F(SlideWindowEditingTest, PagingRewritesAPageReadFromAFileInTheComposedForm) {
  // The headers have one field instead of 17, so a store becomes visible as added commas.
  EditRoll({u8"-表紙", u8"題名,,20", u8"-二", u8"二の一"});
  Click(*Slides().Button6);
  EXPECT_EQ(Roll()[2], Sj(u8"-二,,,,,,,,,,,,,,,,")) << "page 2 is stored as reached";
  // The zero is display only. The header checked above still has an empty time field, so the box
  // alone does not tell whether a page has a time.
  EXPECT_EQ(Text(*Slides().Edit31), "00:00:00:000") << "a page without time shows zero and keeps no time";
}

TEST_F(SlideWindowEditingTest, PageUpAndPageDownInTheLineTextTurnPages) {
  EditRoll(kComposedRoll);
  // On page 1 there is nowhere to go back to, so the number stays, and the 2 reached below is
  // exactly one page further.
  Press(*Slides().Edit5, forms::vk::PageUp);
  EXPECT_EQ(Slides().Label2->Caption(), "1");
  Press(*Slides().Edit5, forms::vk::PageDown);
  EXPECT_EQ(Slides().Label2->Caption(), "2");
  EXPECT_EQ(Text(*Slides().Edit5), Sj(u8"二の一"));
}

TEST_F(SlideWindowEditingTest, AnEmptyPageInsertedBeforePage3KeepsTheEditorOnItsPage) {
  const struct {
    bool numberTitles;
    std::u8string header;
  } cases[] = {
      {false, u8"-前挿入ページ:,,,,,,,,,,,0,0,,,,"},
      {true, u8"-----前挿入ページ:,,,,,,,,,,,0,0,,,,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numberTitles);
    EditRoll(kComposedRoll);
    // Set before the insert, which reads it to build the title: ticked gives five dashes in front,
    // unticked only one.
    Slides().CheckBox4->SetChecked(c.numberTitles);
    TurnTo(3);
    Click(*Slides().Button10);
    // The number goes from 3 to 4 although the page edited is the same; the new page has taken
    // number 3.
    EXPECT_EQ(Slides().Label2->Caption(), "4");
    EXPECT_EQ(Text(*Slides().Edit8), Sj(u8"-三"));
    // Page 1 has three lines and page 2 two, so page 3 began at index 5. The new header takes that
    // place, its one text line goes to 6, and the old header moves to 7.
    EXPECT_EQ(Roll()[5], Sj(c.header));
    EXPECT_EQ(Roll()[6], Sj(u8"前に挿入したページ,,20,,,c,c,,,,"));
    EXPECT_EQ(Roll()[7], Sj(u8"-三,,,,,,,,,,,,,00:01:00:000,,,"));
    Click(*Slides().Button6);
    EXPECT_EQ(Text(*Slides().Edit8), Sj(u8"-四")) << "the window still frames page 4 after the insert";
    EXPECT_EQ(Slides().Label2->Caption(), "5");
  }
}

TEST_F(SlideWindowEditingTest, APageAppendedAtTheEndTakesTheDefaultsAndItsTitle) {
  const struct {
    bool numberTitles;
    std::u8string title, header;
  } cases[] = {{true, u8"----5ページ:", u8"----5ページ:,,,,,,,,,,,0,0,,,,"}, {false, u8" ", u8"- ,,,,,,,,,,,0,0,,,,"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numberTitles);
    EditRoll(kComposedRoll);
    Slides().CheckBox4->SetChecked(c.numberTitles);
    // The roll has four pages, so a numbered title carries 5. Without numbering the title is one
    // space, and the composer puts the "-" in front of it.
    Click(*Slides().Button14);
    EXPECT_EQ(Slides().Label2->Caption(), "5");
    EXPECT_EQ(Text(*Slides().Edit8), Sj(c.title));
    EXPECT_EQ(Slides().PageControl2->ActivePage(), Slides().TabSheet3);
    EXPECT_TRUE(Slides().Edit8->Focused());
    EXPECT_EQ(Text(*Slides().Edit7), Sj(c.header));
    // Choosing the show tab stores the page from the controls, so the roll is compared only after
    // that.
    forms::AsUser(*Slides().PageControl1).ChoosePage(*Slides().TabSheet2);
    EXPECT_EQ(Roll().size(), kComposedRoll.size() + 2);
    // The new page has one line. Its empty text is stored as a space, followed by the first-line
    // defaults.
    EXPECT_EQ(Roll().back(), Sj(u8" ,,20,,,c,c,,,,"));
  }
}

TEST_F(SlideWindowEditingTest, DeletingAPageLoadsTheOneThatTakesItsPlace) {
  const struct {
    const char* what;
    int page;
    std::string shownPage;
    std::u8string shownTitle;
    size_t rollLines;
  } cases[] = {
      {"the first of several", 1, "1", u8"-二", 6},
      {"one in the middle", 2, "2", u8"-三", 7},
      {"the last", 4, "3", u8"-三", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EditRoll(kComposedRoll);
    TurnTo(c.page);
    Click(*Slides().Button13);
    // Page 1 has three lines and the others two, so nine lines become six or seven. The number
    // stays while a later page can move up; after the last page it falls from 4 to 3.
    EXPECT_EQ(Slides().Label2->Caption(), c.shownPage);
    EXPECT_EQ(Text(*Slides().Edit8), Sj(c.shownTitle));
    EXPECT_EQ(Roll().size(), c.rollLines);
  }
}

TEST_F(SlideWindowEditingTest, DeletingTheOnlyPageLeavesAnEmptyRollAndADefaultPage) {
  EditRoll({u8"-表紙,clWhite,,,,,,,,,,,,,,,", u8"題名,,20,,,c,c,,,,"});
  Click(*Slides().Button13);
  // A roll without lines is a valid state between the deletion and the next store, and the page
  // number still reads 1.
  EXPECT_TRUE(Roll().empty());
  EXPECT_EQ(Text(*Slides().Edit8), "");
  EXPECT_EQ(Slides().Label2->Caption(), "1");
  forms::AsUser(*Slides().PageControl1).ChoosePage(*Slides().TabSheet2);
  // Both boxes were empty: the composer supplies the "-" of the header, and the line text becomes
  // a space.
  EXPECT_EQ(Roll(), Lines({u8"-,,,,,,,,,,,0,0,,,,", u8" ,,20,,,c,c,,,,"})) << "the next store writes the default page";
}

TEST_F(SlideWindowEditingTest, LineCommandsAndKeysOfTheLineText) {
  EditRoll(kComposedRoll);
  Slides().Edit5->SetText("");
  Press(*Slides().Edit5, forms::vk::Return);
  EXPECT_EQ(PageLines()[0], Sj(u8" ,,20,,,c,c,,,,")) << "an empty text is stored as one space";
  // The key's release writes the shown text into the new line, which has the added-line defaults.
  EXPECT_EQ(PageLines()[1], Sj(u8"Enterで保存し新行追加した。,,r1,,,c,c,,,,"));
  EXPECT_EQ(Text(*Slides().Edit1), "2");
  EXPECT_EQ(Text(*Slides().Edit5), Sj(u8"Enterで保存し新行追加した。"));
  // SelLength counts bytes, as size() does for this double-byte text. The whole prompt is
  // selected, so the first character typed replaces it.
  EXPECT_EQ(Slides().Edit5->SelLength(), static_cast<int>(Text(*Slides().Edit5).size()));

  Press(*Slides().Edit5, forms::vk::Down);
  Press(*Slides().Edit5, forms::vk::Down);
  Press(*Slides().Edit5, forms::vk::Down);
  EXPECT_EQ(Text(*Slides().Edit1), "3") << "the last line of three";
  Press(*Slides().Edit5, forms::vk::Up);
  Press(*Slides().Edit5, forms::vk::Up);
  Press(*Slides().Edit5, forms::vk::Up);
  EXPECT_EQ(Text(*Slides().Edit1), "1");

  Click(*Slides().Button9);
  EXPECT_EQ(PageLines().size(), 4u);
  EXPECT_EQ(Text(*Slides().Edit1), "4");
  EXPECT_EQ(Text(*Slides().Edit5), Sj(u8"最後に行を追加しました。"));
  // The prompt stands in the box only. The stored line has an empty first field until something is
  // entered.
  EXPECT_EQ(PageLines()[3], Sj(u8",,r1,,,c,c,,,,")) << "it takes the added-line defaults";
  Slides().Edit1->SetText("1");
  Click(*Slides().Button9);
  EXPECT_EQ(PageLines().size(), 4u) << "a last line without text is reused";
  EXPECT_EQ(Text(*Slides().Edit1), "4");
  EXPECT_EQ(Text(*Slides().Edit5), Sj(u8"最後の空行に書込ます"));

  Slides().Edit1->SetText("2");
  // Button8 inserts before the line selected, while Button9 goes to the end of the page.
  Click(*Slides().Button8);
  EXPECT_EQ(PageLines().size(), 5u);
  EXPECT_EQ(Text(*Slides().Edit1), "2");
  EXPECT_EQ(Text(*Slides().Edit5), Sj(u8"行を挿入しました"));
  EXPECT_EQ(PageLines()[1], Sj(u8",,r1,,,c,c,,,,")) << "the new line 2 has the added-line defaults";
  EXPECT_EQ(PageLines()[2], Sj(u8"Enterで保存し新行追加した。,,r1,,,c,c,,,,")) << "the old line 2 moved down";
}

TEST_F(SlideWindowEditingTest, DeletingLinesKeepsOneLineOnThePage) {
  EditRoll(kComposedRoll);
  Click(*Slides().Button15);
  EXPECT_EQ(PageLines(), Lines({u8"副題,,r1,,,c,c,,,,"}));
  EXPECT_EQ(Text(*Slides().Edit5), Sj(u8"副題"));
  EXPECT_EQ(Roll()[1], Sj(u8"副題,,r1,,,c,c,,,,")) << "stored at once";
  Click(*Slides().Button15);
  // The last line cannot be deleted, since a page keeps at least one; the count therefore stays at
  // 1.
  EXPECT_EQ(PageLines().size(), 1u);
  EXPECT_EQ(Text(*Slides().Edit1), "1");
}

// The loader's events find no pending edit: a half-loaded line is never stored.
TEST_F(SlideWindowEditingTest, TheLineSelectorMovesWithoutStoring) {
  const std::vector<std::u8string> roll = {u8"-表紙", u8"題名,,20", u8"副題,,r1"};  // as a file may hold it
  EditRoll(roll);
  Slides().PageControl2->SetActivePage(Slides().TabSheet4);
  Slides().PendingEdit = true;  // a choice was entered
  forms::AsUser(*Slides().UpDown1).PressArrow(1);
  EXPECT_EQ(Text(*Slides().Edit1), "2");
  EXPECT_EQ(Text(*Slides().Edit5), Sj(u8"副題"));
  EXPECT_FALSE(Slides().PendingEdit);
  EXPECT_EQ(Roll(), Lines(roll)) << "a store would have rewritten the page in the composed form";
}

TEST_F(SlideWindowEditingTest, EnterInTheTitleGoesToTheLineText) {
  EditRoll(kComposedRoll);
  Slides().CheckBox2->SetChecked(true);
  Press(*Slides().Edit8, forms::vk::Return);
  EXPECT_EQ(Slides().PageControl2->ActivePage(), Slides().TabSheet4);
  EXPECT_EQ(Text(*Slides().Edit5), Sj(u8"-表紙"));
  EXPECT_TRUE(Slides().Edit5->Focused());
  EXPECT_EQ(Roll()[0], Sj(kComposedRoll[0])) << "the title is not stored here";
}

TEST_F(SlideWindowEditingTest, ChoosingTheShowTabStoresThePageAndRebuildsTheContents) {
  EditRoll(kComposedRoll);
  Slides().Timer2->SetInterval(500);
  Slides().Edit8->SetText(Sj(u8"-新表紙"));
  // The order inside matters: the title has to reach the roll before the contents are rebuilt, or
  // they would still list the old one.
  forms::AsUser(*Slides().PageControl1).ChoosePage(*Slides().TabSheet2);
  EXPECT_EQ(Slides().Timer2->Interval(), 0);
  EXPECT_EQ(Roll()[0], Sj(u8"-新表紙,clWhite,,,,,,,,,,,,,,,"));
  EXPECT_EQ(Contents()[0], Sj(u8"0,1,-新表紙"));
}

TEST_F(SlideWindowEditingTest, AnUnreadableLineNumberShowsTheConversionErrorAndChangesNothing) {
  EditRoll(kComposedRoll);
  const std::string before = Text(*Slides().Edit5);
  Slides().Edit1->SetFocus();
  Slides().Edit1->SelectAll();
  forms::AsUser(*Slides().Edit1).Type("abc");
  // The search includes the complete input, so a message about "a" or "ab" alone would not be
  // counted.
  EXPECT_EQ(LogCount(u8"編集行が数字ではありません：abc"), 1);
  EXPECT_EQ(Text(*Slides().Edit5), before);
  EXPECT_EQ(PageLines(), Lines({kComposedRoll[1], kComposedRoll[2]}));
}

// The defaults keep what follows the first field, whatever the title or
// text is made of.
TEST_F(SlideWindowEditingTest, DefaultsButtonsDropTheFirstFieldWhole) {
  const struct {
    std::u8string title, text, pageDefault, lineDefault;
  } cases[] = {
      {u8"-----１ページ：", u8"題名", u8",clWhite,,,,,,,,,,,,,,,", u8",,20,,,c,c,,,,"},
      {u8"表紙", u8"-横", u8",clWhite,,,,,,,,,,,,,,,", u8",,20,,,c,c,,,,"},  // "-" added to both by the composer
  };
  for (const auto& c : cases) {
    // C++20 does not stream char8_t text into a narrow stream, so the bytes are shown through
    // const char*.
    SCOPED_TRACE(reinterpret_cast<const char*>(c.title.c_str()));
    EditRoll(kComposedRoll);
    Slides().Edit8->SetText(Sj(c.title));
    Slides().Edit5->SetText(Sj(c.text));
    // Button16 takes both defaults at once, the page's from the header and the first line's from
    // the line shown.
    Click(*Slides().Button16);
    EXPECT_EQ(Text(*Slides().Edit22), Sj(c.pageDefault));
    EXPECT_EQ(Text(*Slides().Edit23), Sj(c.lineDefault));
    // Button26 takes the same line, but as the default for added lines.
    Click(*Slides().Button26);
    EXPECT_EQ(Text(*Slides().Edit25), Sj(c.lineDefault));
  }
}

TEST_F(SlideWindowEditingTest, DefaultsAppliedToThePageKeepItsTitleAndText) {
  EditRoll(kComposedRoll);
  Slides().Edit22->SetText(",clBlack,,,,,,,,,,,,");
  Slides().Edit23->SetText(",5,6,,,,,,,,");
  Click(*Slides().Button18);
  // A default shorter than a composed header is enough: the store fills it up to 17 fields. The
  // title comes from its own box and is kept.
  EXPECT_EQ(Roll()[0], Sj(u8"-表紙,clBlack,,,,,,,,,,,,,,,"));
  EXPECT_EQ(Roll()[1], Sj(u8"題名,5,6,,,,,,,,"));

  Slides().Edit25->SetText(",,r2,,,c,c,,,,");
  Click(*Slides().Button27);
  EXPECT_EQ(Roll()[1], Sj(u8"題名,,r2,,,c,c,,,,"));

  Click(*Slides().Button25);
  EXPECT_EQ(Text(*Slides().Edit25), ",,r1.5,,,c,c,,,,");
  EXPECT_EQ(Roll()[1], WithDrawnFace(Sj(u8"題名,20,20,36,clBlack,,,,,,ＭＳ Ｐゴシック")));
  EXPECT_EQ(LogCount(u8"規定値を「横書きのルビ付」の初期値にしました。"), 1);
}

TEST_F(SlideWindowEditingTest, ClearingTheRollStartsAFreshOne) {
  EditRoll(kComposedRoll);
  Click(*Slides().Button20);
  // Nothing of the old nine lines is left; one numbered page with a single blank line is written
  // at once, without a further store.
  EXPECT_EQ(Roll(), Lines({u8"-----1ページ：,clWhite,,,,,,,,,,0,0,,,,", u8" ,,20,,,c,c,,,,"}));
  EXPECT_EQ(Slides().Label2->Caption(), "1");
  EXPECT_EQ(Slides().Label1->Caption(), Sj(u8"消去"));
  // One page gives two entries here, so the size of the contents is not the number of pages.
  EXPECT_EQ(Contents().size(), 2u);
}

}  // namespace
