// A fixed-form page composed from the frames and the designer's fields, read
// back into them, and the page switch of the page box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "tests/fixed_slides/fixed_form_fixture.h"
#include "tests/support/drawn_face.h"

namespace {

using hanaso_test::Sj;

class FixedFormPageTest : public hanaso_test::FixedFormFixture {
protected:
  // The page buffer as the frames compose now.
  std::vector<std::string> Composed() {
    // The buffer is returned as a copy, so a page kept by a test does not change with a later
    // compose.
    Window().ComposeFixedPage();
    return PageBuffer();
  }
  // Types a text into the page box one keystroke at a time.
  void TypeIntoPageBox(const std::string& text) {
    Window().Edit2->SetText("");
    // The box is given growing prefixes of the text, not characters appended to what it shows,
    // because a switch may rewrite the box between keystrokes. "12" arrives as "1" and then "12".
    for (size_t i = 1; i <= text.size(); ++i) Window().Edit2->SetText(text.substr(0, i));
  }
};

// The template page names the face that draws it here and its colour by name.
TEST_F(FixedFormPageTest, TheTemplateComposesToItselfExactly) {
  // A page is 31 lines: the title line at index 0, then frame n at index n.
  Window().Button7->Click();  // the template page into the frames and fields
  const std::vector<std::string> page = Composed();
  EXPECT_EQ(page, TemplatePage());
  ASSERT_EQ(page.size(), 31u);
  EXPECT_EQ(page[0], Sj(u8"-ページタイトル,,試合結果（４名ブロック）背景.jpg,0,0,640,480,,,,,,,,,,"));
  EXPECT_EQ(page[1], Sj(u8"１,288,40,9,clBlack,,,,,,") + hanaso_test::DrawnDesignFace());
  EXPECT_EQ(page[30], Sj(u8"３０,552,456,9,clBlack,,,,,,") + hanaso_test::DrawnDesignFace());
}

TEST_F(FixedFormPageTest, FieldsComposeInTheirPlaces) {
  Window().Button7->Click();
  Window().FrameEdit(7).SetText("");
  Window().Edit1->SetText(Sj(u8"題名"));
  Designer().FieldsOf(12).X->SetText("77");
  Designer().Edit48->SetText("800");
  const std::vector<std::string> page = Composed();
  // An emptied frame still writes its line with the leading comma, so the position and size stay
  // in their columns.
  EXPECT_EQ(page[7], Sj(u8",480,176,9,clBlack,,,,,,") + hanaso_test::DrawnDesignFace());
  // The two full-width digits take four bytes in CP932 and the first comma is at index 4.
  // Searching from 5 therefore finds the comma behind the 77.
  EXPECT_EQ(page[12].substr(0, page[12].find(",", 5) + 1), Sj(u8"１２,77,"));
  EXPECT_EQ(page[0], Sj(u8"-題名,,試合結果（４名ブロック）背景.jpg,0,0,800,480,,,,,,,,,,"));
}

// The comma separates the columns of a page line, so one typed into a text is stored as its
// full-width form. Frame 3's X reading back as 24 shows that no column was shifted.
TEST_F(FixedFormPageTest, CommasInTextsReadBackInPlace) {
  Window().Button7->Click();
  Window().FrameEdit(3).SetText("a,b");
  Window().Edit1->SetText("t,u");
  Window().Button13->Click();  // stores page 1, shows the template as page 2
  Window().Edit2->SetText("1");
  EXPECT_EQ(Frame(3), Sj(u8"a，b"));
  EXPECT_EQ(Title(), Sj(u8"t，u"));
  EXPECT_EQ(Designer().FieldsOf(3).X->Text(), "24");
}

TEST_F(FixedFormPageTest, ATwoCharacterTitleReadsBackWhole) {
  // The roll is a single line, without any frame lines, and its title, background and display size
  // must load all the same.
  LoadRoll({Sj(u8"-表題,,b.jpg,1,2,3,4")});
  EXPECT_EQ(Title(), Sj(u8"表題"));
  EXPECT_EQ(Designer().Edit92->Text(), "b.jpg");
  EXPECT_EQ(Designer().Edit49->Text(), "4");
}

// Colour and font are shared by the frames and taken from frame 1's line. Frame 2's own 65280 and
// "Font B" are dropped on load, while its size of 6 is kept.
TEST_F(FixedFormPageTest, FrameOneGivesEveryFrameItsColourAndFont) {
  std::vector<std::string> page = TemplatePage();
  page[1] = "x,1,2,3,255,,,,,,Font A";
  page[2] = "y,4,5,6,65280,,,,,,Font B";
  LoadRoll(page);
  EXPECT_EQ(Designer().Edit88->Text(), "255");
  EXPECT_EQ(Designer().Edit87->Text(), "Font A");
  EXPECT_EQ(Designer().FieldsOf(2).Size->Text(), "6");
  const std::vector<std::string> composed = Composed();
  EXPECT_EQ(composed[2], "y,4,5,6,255,,,,,,Font A");
  // The expected ending is 16 bytes long, which is where the 16 comes from.
  EXPECT_EQ(composed[30].substr(composed[30].size() - 16), ",255,,,,,,Font A");
}

// Only frame 4's X is bad. Its Y, its text and the much later frame 29 must still load, so one
// failed number ends neither the line nor the page.
TEST_F(FixedFormPageTest, AFieldThatIsNoIntegerIsReportedAndTheRestLoads) {
  std::vector<std::string> page = TemplatePage();
  page[4] = "four,abc,200,9,-2147483640,,,,,,F";
  page[29] = "last,560,400,14,-2147483640,,,,,,F";
  const int shown = forms::App()->ExceptionCount();
  LoadRoll(page);
  EXPECT_EQ(forms::App()->ExceptionCount(), shown) << "said in the message log, not in a dialog";
  EXPECT_EQ(LogCount(u8"'abc' は整数ではありません."), 1);
  EXPECT_EQ(Frame(4), "four");
  EXPECT_EQ(Frame(29), "last");
  EXPECT_EQ(Designer().FieldsOf(4).Y->Text(), "200");
}

// Each keystroke acts at once. On five pages "12" first shows page 1 and then, being past the end,
// page 5 with one message. For "-3" the lone minus does nothing, and the full text falls back to
// page 1.
TEST_F(FixedFormPageTest, PageBoxTyping) {
  struct Case {
    const char* typed;  // one keystroke at a time
    const char* box;
    const char* title;
    int lastPageMessages, firstPageMessages;
  };
  const Case cases[] = {
      {"12", "5", "P5", 1, 0},
      {"0", "1", "P1", 0, 1},
      {"-3", "1", "P1", 0, 1},
      {"4", "4", "P4", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    LoadRoll(NumberedRoll(5));
    Window().Edit2->SetText("3");
    // The log keeps growing over the cases, so the counts from before the typing are subtracted
    // afterwards.
    const int last = LogCount(u8"最後のページです。"), first = LogCount(u8"先頭のページです。");
    TypeIntoPageBox(c.typed);
    EXPECT_EQ(PageBox(), c.box);
    EXPECT_EQ(Title(), c.title);
    EXPECT_EQ(PageLabel(), std::string(c.box) + "/5");
    EXPECT_EQ(Window().CurrentPageIndex, std::stoi(c.box) - 1);
    EXPECT_EQ(PageBuffer(), RollPage(Window().CurrentPageIndex));
    EXPECT_EQ(LogCount(u8"最後のページです。") - last, c.lastPageMessages);
    EXPECT_EQ(LogCount(u8"先頭のページです。") - first, c.firstPageMessages);
  }
}

TEST_F(FixedFormPageTest, AnEmptyOrLetteredBoxChangesNothing) {
  LoadRoll(NumberedRoll(3));
  Window().Edit2->SetText("2");
  for (const char* text : {"", "x", "2a"}) {
    Window().Edit2->SetText(text);
    EXPECT_EQ(Window().CurrentPageIndex, 1) << text;
    EXPECT_EQ(PageLabel(), "2/3") << text;
    EXPECT_EQ(Title(), "P2") << text;
  }
}

// With no roll loaded there is no page 1 to fall back to, so the lower bound is 0 and the notice
// about the first page is left out.
TEST_F(FixedFormPageTest, ZeroOnAnEmptyRollStaysZeroWithoutMessage) {
  Window().Edit2->SetText("-3");
  EXPECT_EQ(PageBox(), "0");
  EXPECT_EQ(LogCount(u8"先頭のページです。"), 0);
  EXPECT_EQ(PageLabel(), "0/0");
}

// Leaving page 2 writes its frames back into the roll before page 4 is shown. Page 4 must come out
// as loaded, so the edit has not travelled with the frames.
TEST_F(FixedFormPageTest, SwitchingPagesKeepsTheEditWithItsPage) {
  LoadRoll(NumberedRoll(5));
  Window().Edit2->SetText("2");
  Window().FrameEdit(5).SetText("edited on two");
  Window().Edit2->SetText("4");
  EXPECT_EQ(RollPage(1)[5].substr(0, 14), "edited on two,");
  const std::vector<std::string> file = NumberedRoll(5);
  EXPECT_EQ(RollPage(3), std::vector<std::string>(file.begin() + 93, file.begin() + 124));
  EXPECT_EQ(Frame(5), Sj(u8"５"));
}

// The largest int must be cut to the page count without overflowing on the way to an index.
TEST_F(FixedFormPageTest, AHugePageNumberIsTheLastPage) {
  LoadRoll(NumberedRoll(2));
  Window().Edit2->SetText("2147483647");
  EXPECT_EQ(PageLabel(), "2/2");
  EXPECT_EQ(Title(), "P2");
}

}  // namespace
