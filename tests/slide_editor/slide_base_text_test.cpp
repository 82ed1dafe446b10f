// The base text page "操作の流れ" of the slide editor: find, replace, jump and
// line numbers on the base text frame, and its file load, append, save and clear.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "tests/slide_editor/slide_editor_fixture.h"
#include "tests/support/file_bytes.h"

namespace hanaso_test {
namespace {

using forms::AsUser;

// The options both dialogs have when their buttons open them. A find test that needs others passes
// them to FindNext().
constexpr forms::FindOptions kDownMatchCase = forms::frDown | forms::frMatchCase;

// Drives the base text frame, RichEdit9, in three ways: clicks on the page's buttons, the find and
// replace dialogs filled in and fired directly, and file dialogs that take their answers from
// dialogs.Answers. Results are read from the frame, the label with the file name and the notices
// in the log.
class BaseTextTest : public SlideEditorFixture {
protected:
  forms::RichEdit& Base() const { return *Editor().RichEdit9; }
  void SetLines(const std::vector<std::u8string>& lines) const { Base().Lines().Assign(Lines(lines)); }
  std::vector<std::string> BaseLines() const { return Base().Lines().Lines(); }
  void Select(int start, int length) const {
    Base().SetSelStart(start);
    Base().SetSelLength(length);
  }
  std::pair<int, int> Selection() const { return {Base().SelStart(), Base().SelLength()}; }
  // Text and options are both set on every call, so nothing from an earlier search carries over.
  void FindNext(const std::u8string& what, forms::FindOptions options) const {
    Editor().FindDialog1->FindText = Sj(what);
    Editor().FindDialog1->Options = options;
    Editor().FindDialog1->FindNext();
  }
  // Fills in the texts and hands back the dialog, so the caller chooses between Replace() and
  // ReplaceAll(). The options stay as they are.
  forms::ReplaceDialog& Replacing(const std::u8string& what, const std::u8string& with) const {
    forms::ReplaceDialog& dialog = *Editor().ReplaceDialog1;
    dialog.FindText = Sj(what);
    dialog.ReplaceText = Sj(with);
    return dialog;
  }
  // The next file dialog picks this file of the program folder.
  void Pick(const std::string& name) { dialogs.Answers = {"ok:" + FolderSj() + name}; }
};

// === Find and replace ===

TEST_F(BaseTextTest, TheButtonsShowTheDialogsBesideTheWindowWithDownAndMatchCase) {
  TF_slide_editer& e = Editor();
  AsUser(*e.Button57).Click();
  // The find dialog opens 100 below the window's top and the replace dialog 50 below, both 50 to
  // the right. Opening the second leaves the first showing, and the caret stays in the base text.
  EXPECT_EQ(std::make_pair(e.FindDialog1->Left, e.FindDialog1->Top), std::make_pair(e.Left() + 50, e.Top() + 100));
  EXPECT_TRUE(Base().Focused());
  AsUser(*e.Button61).Click();
  EXPECT_EQ(std::make_pair(e.ReplaceDialog1->Left, e.ReplaceDialog1->Top), std::make_pair(e.Left() + 50, e.Top() + 50));
  EXPECT_TRUE(e.FindDialog1->Showing());
  EXPECT_TRUE(e.ReplaceDialog1->Showing());
  EXPECT_EQ(e.FindDialog1->Options, kDownMatchCase);
  EXPECT_EQ(e.ReplaceDialog1->Options, kDownMatchCase);
  EXPECT_TRUE(Base().Focused());
}

TEST_F(BaseTextTest, FindSearchesFromTheSelectionDownOrUpWithTheDialogsOptions) {
  // Selections are pairs of start and length. Downwards the search starts one past the start of
  // the selection: in "aaa" a hit at 0 leads to the overlapping one at 1. Upwards a hit must end
  // before the selection starts: from 6 in "abc abc" the hit at 4 would end at 7, so the one at 0
  // is taken. In the trail byte case the second byte of the first character has the code of a
  // backslash, which a search by bytes would take for a hit.
  const struct Case {
    const char* what;
    std::u8string text, find;
    std::pair<int, int> before;
    forms::FindOptions options;
    std::pair<int, int> after;  // the selection before it: nothing found
  } cases[] = {
      {"down from the caret", u8"aaa", u8"aa", {0, 0}, kDownMatchCase, {0, 2}},
      {"down from a hit passes it by one", u8"aaa", u8"aa", {0, 2}, kDownMatchCase, {1, 2}},
      {"down past the last hit", u8"aaa", u8"aa", {1, 2}, kDownMatchCase, {1, 2}},
      {"a trail byte is no character", u8"表示", u8"\\", {0, 0}, kDownMatchCase, {0, 0}},
      {"up from the start", u8"abc abc", u8"abc", {0, 0}, 0, {0, 0}},
      {"up: the last hit wholly before", u8"abc abc", u8"abc", {6, 0}, 0, {0, 3}},
      {"up: the nearest hit", u8"abc abc abc", u8"abc", {8, 3}, 0, {4, 3}},
      {"match case", u8"ABC abc", u8"abc", {0, 0}, kDownMatchCase, {4, 3}},
      {"any case", u8"ABC abc", u8"abc", {0, 0}, forms::frDown, {0, 3}},
      {"whole word", u8"cat concat cat", u8"cat", {0, 3}, kDownMatchCase | forms::frWholeWord, {11, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetLines({c.text});
    Select(c.before.first, c.before.second);
    // The log keeps the notices of earlier cases, so only the increase counts.
    const int ends = LogCount(u8"検索が終わりました。");
    FindNext(c.find, c.options);
    EXPECT_EQ(Selection(), c.after);
    // The end notice must come exactly when the selection has not moved; a hit posts none.
    EXPECT_EQ(LogCount(u8"検索が終わりました。") - ends, c.after == c.before ? 1 : 0);
    EXPECT_TRUE(Base().Focused());
  }
}

// Each hit is replaced once and the search goes on behind the replacement. Searching the new text
// again would find "a" inside "aa" without end.
TEST_F(BaseTextTest, ReplaceAllEndsWhenTheReplacementHoldsTheFindTextAndAlwaysSaysSo) {
  SetLines({u8"a-a", u8"xa", u8"b"});
  Replacing(u8"a", u8"aa").ReplaceAll();
  EXPECT_EQ(BaseLines(), Lines({u8"aa-aa", u8"xaa", u8"b"}));
  // No hit at all: the text stays, but the closing notice is posted a second time.
  Replacing(u8"q", u8"z").ReplaceAll();
  EXPECT_EQ(BaseLines(), Lines({u8"aa-aa", u8"xaa", u8"b"}));
  EXPECT_EQ(LogCount(u8"前ロール全体を置き換えました。"), 2);
}

// Replace acts on whatever is selected, without comparing it with the text to find. Without a
// selection it changes nothing and asks for a search first.
TEST_F(BaseTextTest, ReplaceTakesAnySelectionAndFindsTheNextOrExplainsWhatIsMissing) {
  SetLines({u8"one two one"});
  Select(4, 0);
  Replacing(u8"one", u8"1").Replace();
  EXPECT_EQ(BaseLines(), Lines({u8"one two one"}));
  EXPECT_EQ(LogCount(u8"まず「次を検索」ボタンを押してください。"), 1);

  // Selects "two" while the dialog looks for "one": the selection still becomes "2". The search
  // then goes on below it and selects the "one" at 6 in "one 2 one", not the one at 0.
  Select(4, 3);
  Replacing(u8"one", u8"2").Replace();
  EXPECT_EQ(BaseLines(), Lines({u8"one 2 one"}));
  EXPECT_EQ(Selection(), std::make_pair(6, 3)) << "the next hit below the replacement";
}

// === Jump ===

TEST_F(BaseTextTest, JumpSelectsTheLineOrRefusesTheNumber) {
  SetLines({u8"L1", u8"L2", u8"L3"});
  const struct Case {
    std::u8string typed;
    // A selected line includes its line break, except the last line, which has none. A number
    // beyond the last line selects that last line and posts the notice as well, even with more
    // digits than an integer holds.
    std::string selected;  // empty: nothing moves
    std::u8string notice;  // empty: none
    // Letters, full-width digits and an empty field are put back to "1"; a number that is merely
    // out of range stays as typed.
    std::u8string fieldAfter;
  } cases[] = {
      {u8"2", "L2\r\n", u8"", u8"2"},
      {u8"3", "L3", u8"", u8"3"},
      {u8"4", "L3", u8"前ロールの行数より大きい数字を指定しました。", u8"4"},
      {u8"123456789012345678901234567890", "L3", u8"前ロールの行数より大きい数字を指定しました。",
       u8"123456789012345678901234567890"},
      {u8"00", "", u8"１行以降を指定してください。", u8"00"},
      {u8"1a", "", u8"半角英字が入っています。", u8"1"},
      {u8"１", "", u8"全角文字が入っています。", u8"1"},
      {u8"", "", u8"空白です。", u8"1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
    // Without this the selection of the case before would pass for the result of a refused jump.
    Select(0, 0);
    const int notices = c.notice.empty() ? 0 : LogCount(c.notice);
    Editor().Edit48->SetText(Sj(c.typed));
    AsUser(*Editor().Button89).Click();
    EXPECT_EQ(Base().SelText(), c.selected);
    if (!c.notice.empty()) {
      EXPECT_EQ(LogCount(c.notice), notices + 1);
    }
    EXPECT_EQ(Editor().Edit48->Text(), Sj(c.fieldAfter));
  }
}

// === Line numbers ===

TEST_F(BaseTextTest, NumbersAreAddedAfterTheEditorsQuestionAndRemovedToTheTextAsItWas) {
  // The same button is pressed twice: the answer "no" leaves the text alone and "yes" numbers it.
  // Empty lines get a number too.
  TF_slide_editer& e = Editor();
  Base().SetText(Sj(u8"今日は\r\n\r\nb\r\n"));
  dialogs.Answers = {"no", "yes"};
  AsUser(*e.Button97).Click();
  EXPECT_EQ(BaseLines(), Lines({u8"今日は", u8"", u8"b"}));
  ASSERT_FALSE(dialogs.Records.empty());
  EXPECT_EQ(dialogs.Records.back().Kind, "confirm");
  EXPECT_NE(dialogs.Records.back().Text.find(Sj(u8"「キャレット前ロール」としては使えません。")), std::string::npos);

  AsUser(*e.Button97).Click();
  EXPECT_EQ(BaseLines(), Lines({u8"[0001]今日は", u8"[0002]", u8"[0003]b"}));
  AsUser(*e.Button104).Click();
  // Compares the whole text and not the lines, because the list of lines would not show whether
  // the final line break came back.
  EXPECT_EQ(Base().Text(), Sj(u8"今日は\r\n\r\nb\r\n"));
  EXPECT_EQ(LogCount(u8"行番号の削除が正常に終わりました。"), 1);
}

// A prefix is a bracketed number of four digits. "[12]c" has only two, so it stays and counts as a
// failure together with "b", while "[0007]" alone becomes an empty line.
TEST_F(BaseTextTest, RemovingCountsTheLinesWithoutAPrefixAndMarksThemWhenAsked) {
  TF_slide_editer& e = Editor();
  const std::vector<std::u8string> text{u8"[0001]a", u8"b", u8"[12]c", u8"[0007]"};
  SetLines(text);
  AsUser(*e.Button104).Click();
  EXPECT_EQ(BaseLines(), Lines({u8"a", u8"b", u8"[12]c", u8""}));
  EXPECT_EQ(LogCount(u8"2行の行番号を削除できませんでした。"), 1);

  // Ticking the box posts an explanation and turns on marking: from then on a line without a
  // prefix gets its number, counted from 1, and an error mark in front.
  AsUser(*e.CheckBox15).Click();
  EXPECT_EQ(LogCount(u8"「削除」ボタンを押して行番号を消す時、チェックを入れておくと、"), 1);
  SetLines({u8"今日は", u8"x"});
  AsUser(*e.Button104).Click();
  EXPECT_EQ(BaseLines(), Lines({u8"1【行番号削除エラー】今日は", u8"2【行番号削除エラー】x"}));
  EXPECT_EQ(LogCount(u8"エラーがありました。\r\n2行の行番号を正常に削除できませんでした。"), 1);
  AsUser(*e.CheckBox15).Click();
  EXPECT_EQ(LogCount(u8"「削除」ボタンを押して行番号を消す時、チェックを入れておくと、"), 1) << "clearing says nothing";
}

// === The base text file ===

TEST_F(BaseTextTest, LoadReplacesOrAppendsSaveWritesAndClearEmpties) {
  // One text goes through load, append, save and clear, each step building on the one before. The
  // label follows the last file loaded or saved.
  TF_slide_editer& e = Editor();
  WriteFile("a.txt", Sj(u8"/\r\n今日は\r\n"));
  SetLines({u8"前の文"});
  Pick("a.txt");
  AsUser(*e.Button65).Click();
  // The read is not finished when the click returns, so the loop has to run until it is before
  // anything is checked.
  UntilRead();
  EXPECT_EQ(BaseLines(), Lines({u8"/", u8"今日は"}));
  EXPECT_EQ(e.Label104->Caption(), "a.txt");
  EXPECT_EQ(e.OpenDialog1->DefaultExt, "txt");
  EXPECT_EQ(e.OpenDialog1->Filter, Sj(u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*"));

  WriteFile("b.txt", "x\r\ny");
  // With this box ticked, a load adds its lines behind the text already there.
  e.CheckBox1->SetChecked(true);
  Pick("b.txt");
  AsUser(*e.Button65).Click();
  UntilRead();
  EXPECT_EQ(BaseLines(), Lines({u8"/", u8"今日は", u8"x", u8"y"}));
  EXPECT_EQ(e.Label104->Caption(), "b.txt");
  EXPECT_TRUE(e.RichEdit13->Lines().Lines().empty()) << "the buffer holds no second copy";

  // A cancelled save has still offered the default name, but the label keeps the last file.
  dialogs.Answers = {"cancel"};
  AsUser(*e.Button67).Click();
  EXPECT_EQ(e.SaveDialog1->FileName, Sj(u8"キャレット前ロール.txt"));
  EXPECT_EQ(e.Label104->Caption(), "b.txt");
  Pick("c.txt");
  AsUser(*e.Button67).Click();
  // The last line gets a line break in the file although "y" was loaded without one.
  EXPECT_EQ(ReadBytes(FolderPath() / "c.txt"), Sj(u8"/\r\n今日は\r\nx\r\ny\r\n"));
  EXPECT_EQ(e.Label104->Caption(), "c.txt");
  EXPECT_EQ(e.SaveDialog1->Filter, Sj(u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*"));

  AsUser(*e.Button103).Click();
  EXPECT_TRUE(BaseLines().empty());
  EXPECT_EQ(e.Label104->Caption(), Sj(u8"消去"));
  EXPECT_TRUE(Base().Focused());
}

TEST_F(BaseTextTest, ACancelledOrRefusedLoadChangesNothingAndALargeTextIsAdvisedAbout) {
  TF_slide_editer& e = Editor();
  // 4 << 20 is 4194304 bytes, the largest size accepted; one byte more is refused, and the notice
  // names both numbers.
  WriteFile("large.txt", std::string((4u << 20) + 1, 'a'));
  const struct Case {
    const char* what;
    std::string answer;
    std::u8string notice;
  } cases[] = {
      {"cancelled", "cancel", u8""},
      {"missing", "ok:" + FolderSj() + "missing.txt", u8"ファイルを読み込めませんでした："},
      {"too large", "ok:" + FolderSj() + "large.txt", u8"ファイルが大きすぎるので読み込みません（4194305バイト、4194304バイトまで）："},
  };
  // Appending goes through the same refusals: in both modes the old line and the label must
  // remain.
  for (const bool appending : {false, true}) {
    e.CheckBox1->SetChecked(appending);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (appending ? ", appending" : ""));
      SetLines({u8"残る"});
      // A caption no load would set, so that any change to the label shows.
      e.Label104->SetCaption(Sj(u8"読み込みなし"));
      const int notices = c.notice.empty() ? 0 : LogCount(c.notice);
      dialogs.Answers = {c.answer};
      AsUser(*e.Button65).Click();
      UntilRead();
      EXPECT_EQ(BaseLines(), Lines({u8"残る"}));
      EXPECT_EQ(e.Label104->Caption(), Sj(u8"読み込みなし"));
      if (!c.notice.empty()) {
        EXPECT_EQ(LogCount(c.notice) - notices, 1);
      } else {
        EXPECT_EQ(e.OpenDialog1->FileName, Sj(u8"キャレット前ロール.txt")) << "the name offered";
      }
    }
  }

  // A line break counts as two bytes: 20 000 is the first size advised about.
  e.CheckBox1->SetChecked(false);
  // 19997 letters and the break make 19999 bytes and no advice; one letter more makes 20000 and
  // the first notice. The count in the log is therefore equal to extra in both rounds.
  for (const int extra : {0, 1}) {
    WriteFile("big.txt", std::string(19997 + extra, 'a') + "\r\n");
    Pick("big.txt");
    AsUser(*e.Button65).Click();
    UntilRead();
    EXPECT_EQ(LogCount(u8"読み込んだ前ロールは２０Ｋバイトを越えました。"), extra) << 19999 + extra << " bytes";
  }
}

}  // namespace
}  // namespace hanaso_test
