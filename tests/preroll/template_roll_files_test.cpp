/*
 * Exercises loading and saving the rolls' files through the window's own button handlers, and then
 * its layouts, advance step and mutually exclusive options. A file test writes bytes into the
 * program folder, queues the file dialog's answer and clicks; the answer has to be queued before
 * the click that uses it. A load goes on after the click and is complete only once the loop has
 * run until no picked file is in flight, whereas a save is checked as soon as its click returns.
 * Notices are checked through the log, which keeps growing during a test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "preroll/roll_file_caps.h"
#include "preroll/temp_mae_9i.h"
#include "tests/support/app_fixture.h"

namespace {

using hanaso_test::Sj;

class TemplateRollFilesTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }
  TFtemp_mae_9i& w() { return *Ftemp_mae_9i; }
  // A load button's click and the read it starts off the loop.
  void Load(void (TFtemp_mae_9i::*click)(forms::Component*)) {
    (w().*click)(nullptr);
    // Without this wait a test would look at the roll before the file's lines reach it. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(w()); }));
  }
  // The user picks the file in the program folder (UTF-8 name), or cancels with "".
  void Pick(const std::u8string& name) {
    dialogs.Answers.push_back(name.empty() ? "cancel" : "ok:" + FolderSj() + Sj(name));
  }
  void WriteLines(const std::u8string& name, const std::string& bytes) {
    WriteFile(std::string(name.begin(), name.end()), bytes);
  }
  std::string ReadFile(const std::u8string& name) const {
    // Opened in binary so that the line ends are compared as stored. A file that cannot be opened
    // gives an empty string.
    std::ifstream in(FolderPath() / std::filesystem::path(name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

TEST_F(TemplateRollFilesTest, AppendingLoadKeepsOrderAndTheHiddenMemosAndSaveWritesEveryLineWithCrLf) {
  WriteLines(u8"表題.txt", Sj(u8"一\r\n二\r\n三\r\n"));
  WriteLines(u8"追加分.txt", Sj(u8"四\r\n五\r\n"));
  w().Memo1->SetText("history");
  w().Memo2->SetText("back side");
  Pick(u8"表題.txt");
  Load(&TFtemp_mae_9i::Button36Click);
  EXPECT_EQ(w().Roll1FileName, Sj(u8"表題.txt"));
  // From here on a load appends to the roll instead of replacing its lines.
  w().CheckBox1->SetChecked(true);
  Pick(u8"追加分.txt");
  Load(&TFtemp_mae_9i::Button36Click);
  EXPECT_EQ(w().RichEdit1->Lines().Lines(),
            (std::vector<std::string>{Sj(u8"一"), Sj(u8"二"), Sj(u8"三"), Sj(u8"四"), Sj(u8"五")}));
  EXPECT_EQ(w().Memo1->Text(), "history");
  EXPECT_EQ(w().Memo2->Text(), "back side");

  Pick(u8"保存.txt");
  w().Button1Click(nullptr);
  // The last line gets its CR LF as well, so a later append starts on a line of its own.
  EXPECT_EQ(ReadFile(u8"保存.txt"), Sj(u8"一\r\n二\r\n三\r\n四\r\n五\r\n"));
  // The dialog is cancelled on purpose: opening it is enough to see which name it proposes, and
  // nothing is loaded.
  Pick(u8"");
  Load(&TFtemp_mae_9i::Button36Click);
  EXPECT_EQ(talk2e->OpenDialog1->FileName, Sj(u8"保存.txt")) << "the bare name is proposed next";
}

// A roll file is read off the loop, so that the loop goes on serving (a
// close request among it) however long the file: the click returns with the
// roll as it was, which the file's lines replace once read.
TEST_F(TemplateRollFilesTest, ARollIsReadOffTheLoop) {
  w().RichEdit1->SetText("before");
  WriteLines(u8"次.txt", "N1\r\nN2\r\n");
  Pick(u8"次.txt");
  w().Button36Click(nullptr);
  // The loop has not run since the click, so the old text must still be there; a read done inside
  // the click would fail here.
  EXPECT_EQ(w().RichEdit1->Text(), "before");
  ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(w()); }));
  EXPECT_EQ(w().RichEdit1->Lines().Lines(), (std::vector<std::string>{"N1", "N2"}));
  EXPECT_EQ(w().Roll1FileName, Sj(u8"次.txt"));
}

// A file that cannot be read is told from one whose first line alone passes
// what a roll takes: that one is refused by its size.
TEST_F(TemplateRollFilesTest, AFailedLoadKeepsTheRollAndItsNameAndSaysWhy) {
  WriteLines(u8"一行.txt", "");
  // Extends the empty file to one byte over the limit without building that much data in the test.
  // The added bytes are zeros, so it holds no line break and its first line alone is too long.
  std::filesystem::resize_file(FolderPath() / u8"一行.txt", kMaxRollFileBytes + 1);
  const std::u8string unreadable = u8"」を読み込めませんでした。";
  const std::u8string tooLarge = u8"ファイルが大きすぎるので読み込みません（16777217バイト、16777216バイトまで）：";
  const struct {
    std::u8string file;
    // Totals since the start of the test, not per row: the 1 for unreadable in the second row is
    // still the notice from the first, so the oversized file must not add another.
    int unreadable, tooLarge;  // the notices after the load
  } cases[] = {{u8"無い.txt", 1, 0}, {u8"一行.txt", 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file.begin(), c.file.end()));
    w().RichEdit3->SetText("kept");
    const std::string name = w().Roll3FileName;
    Pick(c.file);
    Load(&TFtemp_mae_9i::Button49Click);
    EXPECT_EQ(w().RichEdit3->Text(), "kept");
    EXPECT_EQ(w().Roll3FileName, name);
    EXPECT_EQ(LogCount(unreadable), c.unreadable);
    EXPECT_EQ(LogCount(tooLarge), c.tooLarge);
  }
}

// Every line of a roll is a line object: a file of line breaks keeps only
// the lines a roll may have, and says so.
TEST_F(TemplateRollFilesTest, AFileOfLineBreaksKeepsTheFirstLinesARollMayHave) {
  WriteLines(u8"改行.txt", "first\r\n" + std::string(300000, '\n'));
  Pick(u8"改行.txt");
  Load(&TFtemp_mae_9i::Button36Click);
  EXPECT_EQ(w().RichEdit1->Lines().Count(), 100000);
  EXPECT_EQ(w().RichEdit1->Lines()[0], "first");
  // The first line takes 7 bytes with its break and the other 99999 kept lines take one byte each,
  // which makes the 100006 bytes reported.
  EXPECT_EQ(LogCount(u8"「改行.txt」は長すぎるので、初めの100000行（100006バイト）だけ読み込み"), 1);
}

TEST_F(TemplateRollFilesTest, ALoadOfTwentyThousandBytesOrMorePostsItsSize) {
  struct Case {
    size_t bytes;
    bool notice;
  };
  // Both sizes come to 19 when divided by 1024 and rounded down, so the notice text would be the
  // same; only the threshold of 20000 bytes separates the rows.
  for (const Case c : {Case{19999, false}, Case{20000, true}}) {
    SCOPED_TRACE(c.bytes);
    // The two bytes of the line end are part of the size, so the file is exactly as long as the
    // case says.
    WriteLines(u8"大.txt", std::string(c.bytes - 2, 'a') + "\r\n");
    const int before = LogCount(u8"読み込んだ前ロールは、　19Ｋバイトです。");
    Pick(u8"大.txt");
    Load(&TFtemp_mae_9i::Button36Click);
    EXPECT_EQ(w().RichEdit1->Text().size(), c.bytes);
    EXPECT_EQ(LogCount(u8"読み込んだ前ロールは、　19Ｋバイトです。") - before, c.notice ? 1 : 0);
  }
}

TEST_F(TemplateRollFilesTest, RollTwoProposesTheRuleFileButRemembersItsOwnNameWhenOnlyReceivedTextIsCorrected) {
  w().CheckBox43->SetChecked(true);
  Pick(u8"");
  Load(&TFtemp_mae_9i::Button48Click);
  EXPECT_EQ(talk2e->OpenDialog1->FileName, Sj(u8"訂正前ロール.txt"));
  WriteLines(u8"規則.txt", "a,b\r\n");
  Pick(u8"規則.txt");
  Load(&TFtemp_mae_9i::Button48Click);
  EXPECT_EQ(w().Roll2FileName, Sj(u8"規則.txt"));
  EXPECT_EQ(w().RuleRollFileName, Sj(u8"訂正前ロール.txt"));
  // Loading roll 2 also switches to the layout that shows roll 2 alone.
  EXPECT_TRUE(w().RadioButton2->Checked());
  EXPECT_FALSE(w().Roll2Changed);
  Pick(u8"");
  w().Button4Click(nullptr);
  // The load dialog proposed the rule file, but saving proposes the name loaded last.
  EXPECT_EQ(talk2e->SaveDialog1->FileName, Sj(u8"規則.txt"));
}

TEST_F(TemplateRollFilesTest, RuleFileLabelShowsTheLoadedOrSavedNameAndItsAbsence) {
  // Has to come before the box is set, because setting it asks the question that uses up this
  // answer. The picks queued later then reach the file dialogs.
  dialogs.Answers = {"no"};  // keep roll 2 when the target asks
  w().CheckBox43->SetChecked(true);
  WriteLines(u8"規則.txt", "a,b\r\n");
  Pick(u8"規則.txt");
  Load(&TFtemp_mae_9i::Button48Click);
  EXPECT_EQ(w().Label25->Caption(), Sj(u8"規則.txt"));
  Pick(u8"保存した規則.txt");
  w().Button4Click(nullptr);
  EXPECT_EQ(w().Label25->Caption(), Sj(u8"保存した規則.txt"));
  // A save that failed names no file.
  Pick(u8"無いフォルダ/規則.txt");
  w().Button4Click(nullptr);
  EXPECT_EQ(w().Label25->Caption(), Sj(u8"保存した規則.txt"));
  EXPECT_EQ(w().Roll2FileName, Sj(u8"保存した規則.txt"));
  EXPECT_TRUE(LogContains(u8"」を保存できませんでした。"));
  w().Button7Click(nullptr);
  EXPECT_EQ(w().Label25->Caption(), Sj(u8"読み込み無し"));
}

TEST_F(TemplateRollFilesTest, LayoutsShowTheirPanels) {
  struct Case {
    forms::RadioButton* choice;
    bool roll1, roll2, roll3;
    int share;  // of the window's width each shown panel takes, 0 when it fills the rest
  };
  const Case cases[] = {
      {w().RadioButton2, false, true, false, 0}, {w().RadioButton5, true, true, true, 3},
      {w().RadioButton3, false, false, true, 0}, {w().RadioButton4, true, true, false, 2},
      {w().RadioButton1, true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice->Name());
    c.choice->SetChecked(true);
    EXPECT_EQ(w().Panel10->Visible(), c.roll1);
    EXPECT_EQ(w().Panel12->Visible(), c.roll2);
    EXPECT_EQ(w().Panel18->Visible(), c.roll3);
    // A splitter is shown only when the panels on both of its sides are, so in the three-panel
    // layout both appear.
    EXPECT_EQ(w().Splitter3->Visible(), c.roll1 && c.roll2);
    EXPECT_EQ(w().Splitter4->Visible(), c.roll3 && c.roll2);
    if (c.share > 0) {
      // Integer division, so a width that does not divide evenly is rounded down. Both layouts
      // with a share show roll 1, so its panel is the one measured.
      EXPECT_EQ(w().Panel10->Width(), w().Width() / c.share);
    }
  }
}

TEST_F(TemplateRollFilesTest, AdvanceStepRepairsEmptyAndNegativeAndRefusesText) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The order matters, because refused text falls back to the value before it: "x" keeps the 0
  // left by "-2", and "2a" keeps the 5 typed just before.
  const Case cases[] = {{"3", "3"}, {"", "0"}, {"-2", "0"}, {"x", "0"}, {"5", "5"}, {"2a", "5"}};
  for (const Case& c : cases) {
    w().Edit1->SetText(c.typed);
    EXPECT_EQ(w().Edit1->Text(), c.kept) << "typed " << c.typed;
  }
  // Only "x" and "2a" are reported; the empty and the negative entry are repaired without a
  // notice.
  EXPECT_EQ(LogCount(u8"」は数字ではありません。"), 2);
}

TEST_F(TemplateRollFilesTest, CaretSendOptionsLockEachOtherOut) {
  TFtemp_mae_9i& t = w();
  t.CheckBox17->SetChecked(true);
  t.CheckBox24->SetChecked(true);
  t.CheckBox3->SetChecked(true);
  EXPECT_FALSE(t.CheckBox17->Checked());
  EXPECT_FALSE(t.CheckBox24->Checked());
  t.CheckBox3->SetChecked(false);
  // This option brings CheckBox2 and CheckBox3 on with it, although CheckBox3 was switched off
  // just before.
  t.CheckBox22->SetChecked(true);
  EXPECT_TRUE(t.CheckBox2->Checked());
  EXPECT_TRUE(t.CheckBox3->Checked());
  // The lock works in both directions: CheckBox3 switched this box off earlier, and now this box
  // switches CheckBox3 off.
  t.CheckBox24->SetChecked(true);
  EXPECT_FALSE(t.CheckBox3->Checked());
  t.CheckBox6->SetChecked(true);
  t.CheckBox3->SetChecked(true);
  t.CheckBox17->SetChecked(true);
  for (forms::CheckBox* box : {t.CheckBox6, t.CheckBox3, t.CheckBox2, t.CheckBox22}) EXPECT_FALSE(box->Checked());
}

TEST_F(TemplateRollFilesTest, MonitorTargetsExcludeEachOtherAndExplainOnlyAfterStartUp) {
  TFtemp_mae_9i& t = w();
  // Puts the window back into its start-up state, in which the boxes must still exclude each other
  // but without the explanation in the log.
  talk2e->StartupComplete = false;
  t.CheckBox11->SetChecked(true);
  t.CheckBox9->SetChecked(true);
  EXPECT_FALSE(t.CheckBox11->Checked());
  EXPECT_FALSE(LogContains(u8"前ロールのカーソル位置の前２行と後５行"));
  talk2e->StartupComplete = true;
  // Now the opposite direction is tried, with start-up complete: CheckBox11 switches CheckBox9 off
  // and the explanation is logged.
  t.CheckBox11->SetChecked(true);
  EXPECT_FALSE(t.CheckBox9->Checked());
  EXPECT_TRUE(LogContains(u8"前ロールのカーソル位置の前２行と後５行をパートナーに送信します。"));
}

}  // namespace
