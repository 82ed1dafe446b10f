// The manuscript pre-roll window: numbered views, loading, jump, find, the
// numbered save and the layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/preroll/manuscript_test_support.h"

namespace hanaso_test {
namespace {

using R = TFgenkou_mae;

// Adds nothing to the fixture but a suite name; the upper views start at five rows of 16 pixels.
class ManuscriptWindow : public ManuscriptFixture {};

TEST_F(ManuscriptWindow, AFreshStartOpensRollAOnTheInstructionsLineThatAsksForEnter) {
  ASSERT_EQ(g->RichEdit7->Lines().Count(), 65);
  EXPECT_EQ(g->RichEdit7->Lines()[64], "roll end");
  EXPECT_EQ(Line(R::kRollA), 9);
  EXPECT_EQ(g->Edit46->Text(), "9");
  EXPECT_EQ(Editor(R::kRollA), g->RichEdit7->Lines()[8]);
  EXPECT_EQ(UpperLast(R::kRollA), "9: " + g->RichEdit7->Lines()[8]);
  EXPECT_EQ(LowerFirst(R::kRollA), "10: ");
  for (const int roll : {R::kRollB, R::kRollC}) {
    EXPECT_EQ(Line(roll), 0);
    EXPECT_EQ(g->Rolls[static_cast<size_t>(roll)].LineNumber->Text(), "0");
    EXPECT_EQ(g->Rolls[static_cast<size_t>(roll)].Source->Lines().Count(), 0);
  }
  EXPECT_TRUE(g->RadioButton1->Checked());
  EXPECT_TRUE(g->Panel10->Visible());
  EXPECT_FALSE(g->Panel12->Visible());
  // Roll A's editor converts in the input box's colours, the clause being converted blue on white.
  forms::CompositionColorSet expected = talk2e->RichEdit1->CompositionColors();
  expected[forms::kClauseTargetConverted] = {gfx::RGB(0, 0, 255), gfx::RGB(255, 255, 255)};
  EXPECT_EQ(g->RichEdit9->CompositionColors(), expected);
}

TEST_F(ManuscriptWindow, TheFocusedEditorsRollLabelTurnsRed) {
  // The side-by-side layout comes first, so that both editors are on show when the focus moves
  // between them.
  g->RadioButton4->SetChecked(true);
  forms::AsUser(*g->RichEdit12).Focus();
  EXPECT_EQ(g->Label153->Font().Color, gfx::RGB(255, 0, 0));
  forms::AsUser(*g->RichEdit9).Focus();
  EXPECT_EQ(g->Label153->Font().Color, gfx::RGB(0, 128, 0));
  EXPECT_EQ(g->Label152->Font().Color, gfx::RGB(255, 0, 0));
}

// The handlers are called directly and no focus moves, so the label colours come from the handlers
// themselves.
TEST_F(ManuscriptWindow, DesignedHandlersServeTheirRolls) {
  g->RadioButton4->SetChecked(true);
  g->RichEdit12Enter(g->RichEdit12);
  EXPECT_EQ(g->Label153->Font().Color, gfx::RGB(255, 0, 0));
  g->RichEdit12Exit(g->RichEdit12);
  EXPECT_EQ(g->Label153->Font().Color, gfx::RGB(0, 128, 0));
  uint16_t key = forms::vk::Escape;
  g->RichEdit9KeyDown(g->RichEdit9, key, 0);
  EXPECT_EQ(Editor(R::kRollA), "");
}

TEST_F(ManuscriptWindow, AnEmptyFileGivesOnlyTheBlankRows) {
  LoadA({});
  EXPECT_EQ(g->Memo6->Lines().Lines(), std::vector<std::string>(8, " "));
  EXPECT_EQ(g->Memo5->Lines().Count(), 58);
  EXPECT_EQ(Line(R::kRollA), 1);
  EXPECT_EQ(g->Edit46->Text(), "1");
  EXPECT_EQ(Editor(R::kRollA), "");
}

TEST_F(ManuscriptWindow, LoadingReplacesOrAppendsAndAFileThatCannotBeReadChangesNothing) {
  LoadA(Numbered(3));
  EXPECT_EQ(g->Memo6->Lines()[8], "1: L1");
  EXPECT_EQ(g->Memo5->Lines().Count(), 8 + 3 + 50);
  g->Edit48->SetText("3");
  g->Button38->Click();
  g->CheckBox1->SetChecked(true);
  Load(g->Button36, Numbered(2, "M"), "more.txt");
  EXPECT_EQ(g->RichEdit7->Lines().Lines(), (std::vector<std::string>{"L1", "L2", "L3", "M1", "M2"}));
  EXPECT_EQ(Line(R::kRollA), 1);
  EXPECT_EQ(g->Memo6->Lines()[12], "5: M2");
  dialogs.Answers.push_back("ok:" + FolderSj() + "missing.txt");
  ClickAndRead(g->Button36);
  EXPECT_EQ(g->RichEdit7->Lines().Count(), 5);
  EXPECT_EQ(LogCount(u8"前ロールのファイルを読み込めませんでした。"), 1);
  // One line past what a roll takes: refused by its size, with the size.
  WriteFile("one line.txt", "");
  // Growing an empty file gives the size without writing the content: 16 * 1048576 + 1 = 16777217
  // bytes, one over the limit. The size has its own notice, so the count of the general one stays
  // at 1.
  std::filesystem::resize_file(FolderPath() / "one line.txt", (16u << 20) + 1);
  dialogs.Answers.push_back("ok:" + FolderSj() + "one line.txt");
  ClickAndRead(g->Button36);
  EXPECT_EQ(g->RichEdit7->Lines().Count(), 5);
  EXPECT_EQ(LogCount(u8"ファイルが大きすぎるので読み込みません（16777217バイト、16777216バイトまで）："), 1);
  EXPECT_EQ(LogCount(u8"前ロールのファイルを読み込めませんでした。"), 1);
  // A cancelled dialog loads nothing either.
  dialogs.Answers.push_back("cancel");
  ClickAndRead(g->Button48);
  EXPECT_EQ(g->RichEdit10->Lines().Count(), 0);
  // Roll B's load button has brought roll B to the front even though the dialog was cancelled.
  EXPECT_TRUE(g->RadioButton2->Checked());
  EXPECT_TRUE(g->Panel12->Visible());
  EXPECT_FALSE(g->Panel10->Visible());
}

// A roll file is read off the loop, so that the loop goes on serving (a
// close request among it) however long the file: the click returns with the
// roll as it was, which the file's lines replace once read.
TEST_F(ManuscriptWindow, ARollIsReadOffTheLoop) {
  LoadA(Numbered(3));
  WriteFile("next.txt", "N1\r\nN2\r\n");
  dialogs.Answers.push_back("ok:" + FolderSj() + "next.txt");
  // A bare click is used here because ClickAndRead would run the loop until the file was in, and
  // the state in between could not be seen.
  g->Button36->Click();
  EXPECT_EQ(g->RichEdit7->Lines().Lines(), Numbered(3));
  ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(*g); }));
  EXPECT_EQ(g->RichEdit7->Lines().Lines(), Numbered(2, "N"));
  EXPECT_EQ(g->Memo6->Lines()[9], "2: N2");
  EXPECT_EQ(g->Memo5->Lines().Count(), 8 + 2 + 50);
}

// The views' rows are numbered where the file is read; blank rows changed
// meanwhile are the ones the views get.
TEST_F(ManuscriptWindow, RowsNumberedOffTheLoopFollowBlankRowsChangedMeanwhile) {
  WriteFile("next.txt", "N1\r\nN2\r\n");
  dialogs.Answers.push_back("ok:" + FolderSj() + "next.txt");
  g->Button36->Click();
  // The change falls between the click and the end of the read, so rows built with the earlier 8
  // and 50 would be wrong. The upper view must have 3 + 2 rows and the lower one 3 + 2 + 4.
  g->BlankRowsAbove = 3;
  g->BlankRowsBelow = 4;
  ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(*g); }));
  EXPECT_EQ(g->Memo6->Lines().Lines(), (std::vector<std::string>{" ", " ", " ", "1: N1", "2: N2"}));
  EXPECT_EQ(g->Memo5->Lines().Count(), 3 + 2 + 4);
}

// Each lone line feed ends a line, so the file has about 300000 lines in about 300000 bytes. That
// is far below the size limit, so it is the line limit that cuts the roll to 100000, with one
// notice naming the file.
TEST_F(ManuscriptWindow, AFileOfLineBreaksKeepsTheFirstLinesARollMayHave) {
  WriteFile("breaks.txt", "L1\r\n" + std::string(300000, '\n'));
  dialogs.Answers.push_back("ok:" + FolderSj() + "breaks.txt");
  ClickAndRead(g->Button36);
  EXPECT_EQ(g->RichEdit7->Lines().Count(), 100000);
  EXPECT_EQ(LogCount(u8"「breaks.txt」は長すぎるので、初めの100000行"), 1);
}

TEST_F(ManuscriptWindow, ARollNearItsTopShrinksTheUpperViewToItsRows) {
  LoadA(Numbered(30));
  SetRows(*g->Memo6, 40);
  g->Edit48->SetText("2");
  g->Button38->Click();
  EXPECT_EQ(g->Memo6->VisibleLines(), 10);
  EXPECT_EQ(g->Memo6->TopLine(), 0);
  EXPECT_EQ(UpperLast(R::kRollA), "2: L2");
  EXPECT_EQ(LowerFirst(R::kRollA), "3: L3");
  // Further down a short view shows the rows just up to the current line.
  SetRows(*g->Memo6, 5);
  g->Edit48->SetText("20");
  g->Button38->Click();
  EXPECT_EQ(UpperLast(R::kRollA), "20: L20");
  EXPECT_EQ(LowerFirst(R::kRollA), "21: L21");
  EXPECT_EQ(Editor(R::kRollA), "L20");
}

// The cases run in order and build on each other: "0" and "-3" leave the line at 4, "99" goes to
// the last line, 10, and "abc" stays there with a notice.
TEST_F(ManuscriptWindow, JumpGoesToTheLineOrTheLastAndIgnoresWhatIsNoLine) {
  LoadA(Numbered(10));
  struct Case {
    const char* field;
    int line;
  } const cases[] = {{"4", 4}, {"0", 4}, {"-3", 4}, {"99", 10}, {"abc", 10}, {"1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    g->Edit48->SetText(c.field);
    g->Button38->Click();
    EXPECT_EQ(Line(R::kRollA), c.line);
    EXPECT_EQ(g->Edit46->Text(), std::to_string(c.line));
  }
  EXPECT_TRUE(LogContains(u8"行ジャンプの行番号は数字で指定してください。"));
  // No tool roll: nothing moves.
  g->CheckBox14->SetChecked(false);
  g->Edit48->SetText("5");
  g->Button38->Click();
  EXPECT_EQ(Line(R::kRollA), 1);
}

TEST_F(ManuscriptWindow, FindContinuesAfterThePreviousHitAndStopsAfterTheLast) {
  LoadA({"a", Sj(u8"犬と猫"), "b", Sj(u8"猫"), "c"});
  g->Button39->Click();
  EXPECT_TRUE(g->FindDialog1->Showing());
  g->FindDialog1->FindText = Sj(u8"猫");
  g->FindDialog1->FindNext();
  EXPECT_EQ(Line(R::kRollA), 2);
  g->FindDialog1->FindNext();
  EXPECT_EQ(Line(R::kRollA), 4);
  g->FindDialog1->FindNext();
  EXPECT_EQ(Line(R::kRollA), 4);
  // A new find dialog starts at the top again.
  g->Button39->Click();
  // The search text is not set again, so the dialog has kept it, while the place to search from
  // has gone back to the top.
  g->FindDialog1->FindNext();
  EXPECT_EQ(Line(R::kRollA), 2);
}

// The saved rows are those of the upper view, the 8 blank ones with their single space included.
// The file is read in binary so that the Shift-JIS bytes and the CRLF after each row, the last one
// too, are compared as they stand.
TEST_F(ManuscriptWindow, TheNumberedSaveWritesTheUpperViewRows) {
  LoadA({"one", Sj(u8"二"), "three"});
  const std::string file = FolderSj() + "numbered.txt";
  dialogs.Answers.push_back("ok:" + file);
  g->Button37->Click();
  std::ifstream in(FolderPath() / "numbered.txt", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::string expected;
  for (int k = 0; k < 8; ++k) expected += " \r\n";
  expected += "1: one\r\n2: " + Sj(u8"二") + "\r\n3: three\r\n";
  EXPECT_EQ(bytes.str(), expected);
}

// The shares are whole-number divisions of the width left beside Panel5, so a remainder is
// dropped. The assertion makes sure that three panels get over 100 pixels each before the layouts
// are compared.
TEST_F(ManuscriptWindow, SideBySideLayoutsShareTheWidthBesideTheLeftPanel) {
  g->SetBounds(g->Left(), g->Top(), 825, g->Height());
  const int beside = 825 - g->Panel5->Width();
  ASSERT_GT(beside, 3 * 100);
  g->RadioButton4->SetChecked(true);
  EXPECT_TRUE(g->Panel10->Visible() && g->Panel12->Visible());
  EXPECT_FALSE(g->Panel18->Visible());
  EXPECT_EQ(g->Panel12->Width(), beside / 2);
  g->RadioButton5->SetChecked(true);
  EXPECT_TRUE(g->Panel18->Visible());
  EXPECT_EQ(g->Panel12->Width(), beside / 3);
  EXPECT_EQ(g->Panel18->Width(), beside / 3);
}

TEST_F(ManuscriptWindow, ClearAllEmptiesTheRollsButKeepsTheLinkBuffers) {
  LoadA(Numbered(3));
  g->Edit55->SetText("7");
  g->Button5->Click();
  for (const TFgenkou_mae::Roll& r : g->Rolls) {
    EXPECT_EQ(r.Source->Lines().Count(), 0);
    EXPECT_EQ(r.Above->Lines().Count(), 0);
    EXPECT_EQ(r.LineNumber->Text(), "0");
  }
  EXPECT_EQ(Line(R::kRollA), 0);
  EXPECT_EQ(g->Edit55->Text(), "7");
}

}  // namespace
}  // namespace hanaso_test
