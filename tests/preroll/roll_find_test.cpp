// Find and replace in the shown roll through dialogs that stay open, the
// jump to a line, and line-number prefixes added and removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "preroll/temp_mae_9i.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {
namespace {

// Each test starts the application and shows the roll window, puts text and caret into a roll
// directly, then fires a dialog event or clicks a button as a user would. Results are read back
// from three places: the roll's lines, its selection, and the number of times a notice was logged.
// The find and replace events are fired on the dialog objects themselves, so a test need not open
// the dialogs first.
class RollFind : public AppFixture {
protected:
  void SetUp() override {
    Start();
    Ftemp_mae_9i->Show();
  }

  static forms::RichEdit& Roll(int roll) { return Ftemp_mae_9i->Roll(roll); }
  static void SetLines(int roll, const std::vector<std::string>& lines) { Roll(roll).Lines().Assign(lines); }
  static std::vector<std::string> LinesOf(int roll) { return Roll(roll).Lines().Lines(); }
  static void Select(int roll, int start, int length) {
    Roll(roll).SetSelStart(start);
    Roll(roll).SetSelLength(length);
  }
  static std::pair<int, int> Selection(int roll) { return {Roll(roll).SelStart(), Roll(roll).SelLength()}; }
  // The text and options must be in the dialog before the event fires, because the search reads
  // its choices from there. The search starts from the roll's current selection, so repeated calls
  // walk through the matches.
  static void FindNext(const std::string& what, forms::FindOptions options) {
    Ftemp_mae_9i->FindDialog1->FindText = what;
    Ftemp_mae_9i->FindDialog1->Options = options;
    Ftemp_mae_9i->FindDialog1->FindNext();
  }
  // Returns the filled dialog so that the test decides between Replace and ReplaceAll. The
  // dialog's options are left as they stand.
  static forms::ReplaceDialog& Replacing(const std::string& what, const std::string& with) {
    forms::ReplaceDialog& dialog = *Ftemp_mae_9i->ReplaceDialog1;
    dialog.FindText = what;
    dialog.ReplaceText = with;
    return dialog;
  }
};

// Leaving out frDown searches upwards, and leaving out frMatchCase ignores case; the tests below
// pass reduced sets for that.
constexpr forms::FindOptions kDownMatchCase = forms::frDown | forms::frMatchCase;

TEST_F(RollFind, TheButtonsShowDialogsThatStayOpenWithDownAndMatchCase) {
  forms::AsUser(*Ftemp_mae_9i->Button17).Click();
  forms::AsUser(*Ftemp_mae_9i->Button18).Click();
  EXPECT_TRUE(Ftemp_mae_9i->FindDialog1->Showing());
  EXPECT_TRUE(Ftemp_mae_9i->ReplaceDialog1->Showing());
  // Other dialogs may have been recorded before, so only the last two records are compared, in
  // click order.
  ASSERT_GE(dialogs.Records.size(), 2u);
  EXPECT_EQ(dialogs.Records[dialogs.Records.size() - 2].Kind, "find");
  EXPECT_EQ(dialogs.Records.back().Kind, "replace");
  EXPECT_EQ(Ftemp_mae_9i->FindDialog1->Options, kDownMatchCase);
  EXPECT_EQ(Ftemp_mae_9i->ReplaceDialog1->Options, kDownMatchCase);
  EXPECT_EQ(Ftemp_mae_9i->ReplaceDialog1->Top, Ftemp_mae_9i->Top() - 30);
  EXPECT_TRUE(Roll(1).Focused());
}

// A line break counts as two positions, so "xABC" starts at 3 + 2 = 5 and the last "abc" at 5 + 4
// + 2 = 11. A search that finds nothing keeps the selection and logs the end notice.
TEST_F(RollFind, FindsDownAndUpWithTheDialogsChoices) {
  // Positions: "abc" 0, "xABC" 5, "abc" 11; the last line ends the text.
  SetLines(1, {"abc", "xABC", "abc"});
  Select(1, 0, 0);
  FindNext("abc", kDownMatchCase);
  EXPECT_EQ(Selection(1), std::make_pair(0, 3));
  // The match at 0 is still selected, so the search must go on from its end at 3; starting at 0
  // again would find the same word forever.
  FindNext("abc", kDownMatchCase);
  EXPECT_EQ(Selection(1), std::make_pair(11, 3));
  FindNext("abc", kDownMatchCase);
  EXPECT_EQ(Selection(1), std::make_pair(11, 3));
  EXPECT_EQ(LogCount(u8"ロール1の検索が終わりました。"), 1);

  Select(1, 1, 0);
  // Without case matching the "ABC" inside "xABC" counts, and it stands one past that line's
  // start, at 6.
  FindNext("abc", forms::frDown);
  EXPECT_EQ(Selection(1), std::make_pair(6, 3));
  Select(1, 11, 0);
  FindNext("abc", 0);
  EXPECT_EQ(Selection(1), std::make_pair(6, 3));
  FindNext("abc", forms::frMatchCase);
  EXPECT_EQ(Selection(1), std::make_pair(0, 3));
  FindNext("abc", forms::frMatchCase);
  EXPECT_EQ(Selection(1), std::make_pair(0, 3));
  EXPECT_EQ(LogCount(u8"ロール1の検索が終わりました。"), 2);

  // Down with nothing selected searches to the very end.
  Select(1, 13, 0);
  FindNext("c", kDownMatchCase);
  EXPECT_EQ(Selection(1), std::make_pair(13, 1));

  SetLines(3, {"cat concat cat"});
  Ftemp_mae_9i->RadioButton3->SetChecked(true);
  Select(3, 0, 3);
  // The selected word at 0 is passed, and so is the "cat" at 7 because it ends "concat"; the next
  // whole word is at 11.
  FindNext("cat", kDownMatchCase | forms::frWholeWord);
  EXPECT_EQ(Selection(3), std::make_pair(11, 3));
  EXPECT_TRUE(Roll(3).Focused());
}

// The replacement contains the find text, so a loop that searched its own output again would never
// end. Each of the three original "a" is doubled exactly once.
TEST_F(RollFind, ReplaceAllEndsWhenTheReplacementHoldsTheFindText) {
  SetLines(2, {"a-a", "xa", "b"});
  Ftemp_mae_9i->RadioButton2->SetChecked(true);
  Replacing("a", "aa").ReplaceAll();
  EXPECT_EQ(LinesOf(2), (std::vector<std::string>{"aa-aa", "xaa", "b"}));
  EXPECT_EQ(LogCount(u8"前ロール全体を置き換えました。"), 1);
}

TEST_F(RollFind, ReplaceTakesTheSelectionAndFindsTheNextOrExplainsWhatIsMissing) {
  SetLines(1, {"one two one"});
  Select(1, 4, 0);
  // The caret stands in the roll with nothing selected, so there is no match to replace: the text
  // stays and the user is told to search first.
  Replacing("one", "1").Replace();
  EXPECT_EQ(LinesOf(1), std::vector<std::string>{"one two one"});
  EXPECT_EQ(LogCount(u8"まず「次を検索」ボタンを押してください。"), 1);

  Select(1, 0, 3);
  Replacing("one", "1").Replace();
  EXPECT_EQ(LinesOf(1), std::vector<std::string>{"1 two one"});
  // The second "one" began at 8. Replacing three characters by one moves it to 6, so the follow-up
  // search must use positions from after the replacement.
  EXPECT_EQ(Selection(1), std::make_pair(6, 3));
}

// This choice shows more than one roll, so there is no single target. Each of the three actions
// logs its own notice and leaves the text and caret of roll 1 alone.
TEST_F(RollFind, WithoutASingleShownRollFindReplaceAndJumpAreRefused) {
  SetLines(1, {"abc"});
  Ftemp_mae_9i->RadioButton4->SetChecked(true);
  Select(1, 0, 0);
  FindNext("abc", kDownMatchCase);
  Replacing("abc", "x").ReplaceAll();
  forms::AsUser(*Ftemp_mae_9i->Button19).Click();
  EXPECT_EQ(LinesOf(1), std::vector<std::string>{"abc"});
  EXPECT_EQ(Selection(1), std::make_pair(0, 0));
  EXPECT_EQ(LogCount(u8"どの前ロールを検索するか判りません。"), 1);
  EXPECT_EQ(LogCount(u8"どの前ロールを置換するか判りません。"), 1);
  EXPECT_EQ(LogCount(u8"どの前ロールをジャンプするか判りません。"), 1);
}

TEST_F(RollFind, JumpSelectsTheLineOrRefusesTheNumber) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 10; ++k) lines.push_back("L" + std::to_string(k));
  SetLines(1, lines);
  struct Case {
    std::u8string typed;
    std::string selected;           // empty: nothing moves
    std::u8string notice;           // empty: none
    std::u8string fieldAfter;
  };
  // A selected line includes its break, except the last line, which has none. A number past the
  // end still selects the last line besides giving the notice, even 99999999999, which is too big
  // for a 32-bit integer. Zero is refused but stays in the field, while letters, full-width digits
  // and an empty field are refused and reset to 1.
  const Case cases[] = {
      {u8"3", "L3\r\n", u8"", u8"3"},
      {u8"10", "L10", u8"", u8"10"},
      {u8"11", "L10", u8"前ロールの行数より大きい数字を指定しました。", u8"11"},
      {u8"99999999999", "L10", u8"前ロールの行数より大きい数字を指定しました。", u8"99999999999"},
      {u8"0", "", u8"１行以降を指定してください。", u8"0"},
      {u8"abc", "", u8"半角英字が入っています。", u8"1"},
      {u8"１", "", u8"全角文字が入っています。", u8"1"},
      {u8"", "", u8"空白です。", u8"1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
    // Clears the selection of the case before, so that a refused number cannot pass on a leftover
    // one.
    Select(1, 0, 0);
    // Two cases share the same notice and the log keeps growing, so the test compares the rise,
    // not the total.
    const int notices = c.notice.empty() ? 0 : LogCount(c.notice);
    Ftemp_mae_9i->Edit4->SetText(Sj(c.typed));
    forms::AsUser(*Ftemp_mae_9i->Button19).Click();
    EXPECT_EQ(Roll(1).SelText(), c.selected);
    if (!c.notice.empty()) {
      EXPECT_EQ(LogCount(c.notice), notices + 1);
    }
    EXPECT_EQ(Ftemp_mae_9i->Edit4->Text(), Sj(c.fieldAfter));
  }
}

TEST_F(RollFind, LineNumbersAreAddedAfterTheQuestionAndDeletedAgain) {
  SetLines(2, {"a", "", "b"});
  // No roll has been chosen for numbering yet, so both buttons only log which choice they need.
  forms::AsUser(*Ftemp_mae_9i->Button97).Click();
  forms::AsUser(*Ftemp_mae_9i->Button104).Click();
  EXPECT_EQ(LogCount(u8"行番を追加する前ロールを指定してください。"), 1);
  EXPECT_EQ(LogCount(u8"行番を削除する前ロールを指定してください。"), 1);

  Ftemp_mae_9i->RadioButton7->SetChecked(true);
  talk2e->CheckBox_9s_23->SetChecked(true);
  // The answers are used in order: the first click is declined and must leave the roll as it was,
  // the second is accepted. Empty lines are numbered too, so "" becomes "[0002]" and turns empty
  // again on deletion.
  dialogs.Answers = {"no", "yes"};
  forms::AsUser(*Ftemp_mae_9i->Button97).Click();
  EXPECT_EQ(LinesOf(2), (std::vector<std::string>{"a", "", "b"}));
  forms::AsUser(*Ftemp_mae_9i->Button97).Click();
  EXPECT_EQ(LinesOf(2), (std::vector<std::string>{"[0001]a", "[0002]", "[0003]b"}));
  EXPECT_EQ(dialogs.Records.back().Kind, "confirm");

  forms::AsUser(*Ftemp_mae_9i->Button104).Click();
  EXPECT_EQ(LinesOf(2), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(LogCount(u8"行番号の削除が正常に終わりました。"), 1);
}

// A prefix is a closed bracket pair holding digits only: "[0007]" leaves an empty line and five
// digits are accepted, while "[12a4]" and the unclosed "[000" stay. With "b" that makes three
// lines that could not be stripped.
TEST_F(RollFind, DeletingCountsTheLinesWithoutAPrefixAndMarksThemWhenAsked) {
  const std::vector<std::string> roll{"[0001]a", "b", "[12a4]t", "[0007]", "[000", "[12345]x"};
  Ftemp_mae_9i->RadioButton6->SetChecked(true);
  SetLines(1, roll);
  forms::AsUser(*Ftemp_mae_9i->Button104).Click();
  EXPECT_EQ(LinesOf(1), (std::vector<std::string>{"a", "b", "[12a4]t", "", "[000", "x"}));
  EXPECT_EQ(LogCount(u8"3行の行番号を削除できませんでした。"), 1);

  forms::AsUser(*Ftemp_mae_9i->CheckBox18).Click();
  SetLines(1, roll);
  forms::AsUser(*Ftemp_mae_9i->Button104).Click();
  const std::string error = Sj(u8"【行番号削除エラー】");
  EXPECT_EQ(LinesOf(1), (std::vector<std::string>{"a", "2" + error + "b", "3" + error + "[12a4]t", "",
                                                   "5" + error + "[000", "x"}));
  EXPECT_EQ(LogCount(u8"エラーがありました。\r\n3行の行番号を正常に削除できませんでした。"), 1);
}

// Four digits are a minimum width, not a limit: index 9998 gives "[9999]" and index 9999 gives
// "[10000]". Deleting must therefore strip prefixes of either length to bring the roll back
// unchanged.
TEST_F(RollFind, LinesFromTenThousandOnKeepTheirWholeNumber) {
  Ftemp_mae_9i->RadioButton8->SetChecked(true);
  const std::vector<std::string> roll(10001, "x");
  SetLines(3, roll);
  forms::AsUser(*Ftemp_mae_9i->Button97).Click();
  EXPECT_EQ(LinesOf(3)[0], "[0001]x");
  EXPECT_EQ(LinesOf(3)[9998], "[9999]x");
  EXPECT_EQ(LinesOf(3)[9999], "[10000]x");
  EXPECT_EQ(LinesOf(3)[10000], "[10001]x");
  forms::AsUser(*Ftemp_mae_9i->Button104).Click();
  EXPECT_EQ(LinesOf(3), roll);
}

}  // namespace
}  // namespace hanaso_test
