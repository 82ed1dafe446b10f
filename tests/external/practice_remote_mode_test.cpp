// Practice mode of the main window and the practice remote's window: its
// opening, closing, built-in problems and saved captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/external/practice_remote_support.h"
#include "tests/support/partner_practice.h"

namespace {

using hanaso_test::Sj;

class SpeechPracticeRemoteModeTest : public hanaso_test::PracticeRemoteFixture {};

// "練習リモコン" leaves the team unless the partner program records the LAN.
TEST_F(SpeechPracticeRemoteModeTest, TheButtonStartsPracticeModeOnAnEmptyDisplay) {
  for (const bool recordingLan : {false, true}) {
    SCOPED_TRACE(recordingLan);
    hanaso_test::SetWithoutHandler(*F_DLL_main->CheckBox15, recordingLan);
    talk2e->CheckBox22->SetChecked(true);
    talk2e->RestartDisplayWith({"before"});
    talk2e->RichEdit1->SetText("typed");
    talk2e->Edit16->SetText("15");
    r().Button2->SetVisible(false);
    Fgenkou_mae->RichEdit7->Lines().Assign({"other"});
    r().Hide();

    talk2e->Button48->Click();
    FinishDisplayLogSave();
    EXPECT_EQ(talk2e->RichEdit1->Text(), "");
    EXPECT_TRUE(talk2e->RichEdit2->Lines().Lines().empty());
    EXPECT_EQ(talk2e->Scroll.LineTotal, 0);
    EXPECT_EQ(talk2e->CheckBox22->Checked(), recordingLan);
    EXPECT_TRUE(r().Visible());
    EXPECT_TRUE(r().Button2->Visible());
    EXPECT_EQ(Fgenkou_mae->RichEdit7->Lines().Lines(), r().Problems[0]->Lines().Lines());
    EXPECT_EQ(Fgenkou_mae->RichEdit9->Text(), r().Problems[0]->Lines()[0]);
    EXPECT_TRUE(talk2e->CheckBox74->Checked());
    EXPECT_FALSE(talk2e->CheckBox75->Checked());
    EXPECT_TRUE(talk2e->CheckBox76->Checked());
    EXPECT_FALSE(talk2e->Panel4->Visible());
    EXPECT_TRUE(talk2e->CheckBox15->Checked());
    EXPECT_EQ(talk2e->Edit16->Text(), "5");
  }
}

// While logs are kept the session's captions are saved before practice mode
// empties the display, and the file is named; when that save fails, nothing
// changes (without logs: EmptyingStep).
TEST_F(SpeechPracticeRemoteModeTest, TheSessionsCaptionsAreSavedBeforeTheDisplayIsEmptied) {
  talk2e->CheckBox39->SetChecked(true);
  talk2e->RestartDisplayWith({"kept", Sj(u8"字幕")});
  talk2e->Button48->Click();
  FinishDisplayLogSave();
  std::vector<std::string> saved;
  for (const auto& entry : std::filesystem::directory_iterator(FolderPath())) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (bytes.str() == "kept\r\n" + Sj(u8"字幕") + "\r\n") saved.push_back(entry.path().filename().string());
  }
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(LogCount(u8"表示を消す前に表示の記録を保存しました：" +
                     std::u8string(reinterpret_cast<const char8_t*>((FolderSj() + saved[0]).c_str()))),
            1);
  EXPECT_TRUE(talk2e->RichEdit2->Lines().Lines().empty());

  r().Hide();
  talk2e->ProgramFolder = FolderSj() + "missing/";
  talk2e->RestartDisplayWith({"again"});
  talk2e->RichEdit1->SetText("typed");
  talk2e->Button48->Click();
  FinishDisplayLogSave();
  EXPECT_EQ(talk2e->RichEdit2->Lines().Lines(), std::vector<std::string>{"again"});
  EXPECT_EQ(talk2e->RichEdit1->Text(), "typed");
  EXPECT_FALSE(r().Visible());
  EXPECT_EQ(LogCount(u8"表示の記録を保存できませんでした"), 1);
}

// Closing the remote ends the practice and searches for the team again.
TEST_F(SpeechPracticeRemoteModeTest, ClosingRejoinsTheTeam) {
  talk2e->Button48->Click();
  ASSERT_FALSE(talk2e->CheckBox22->Checked());
  StartWith(Numbered(3));
  lan.ClearSent();
  r().Close();
  EXPECT_TRUE(talk2e->CheckBox22->Checked());
  EXPECT_TRUE(LogContains(u8"◆「メンバーを探す」ボタンを押した。"));
  EXPECT_FALSE(lan.Sent().empty()) << "the member search asks the LAN";
  EXPECT_EQ(r().Timer1->Interval(), 0);
  EXPECT_EQ(r().Timer2->Interval(), 0);
  EXPECT_FALSE(talk2e->CheckBox74->Checked());
}

// Seven built-in problems of the listed lengths, one phrase a line; a double
// click loads one as roll A.
TEST_F(SpeechPracticeRemoteModeTest, TheBuiltInProblemsLoadAsRollA) {
  ASSERT_EQ(r().ListBox1->Items().Count(), 7);
  for (size_t k = 0; k < r().Problems.size(); ++k) {
    SCOPED_TRACE(k);
    const std::vector<std::string>& lines = r().Problems[k]->Lines().Lines();
    EXPECT_GT(lines.size(), 20u);
    for (const std::string& line : lines) EXPECT_LT(line.size(), 80u) << line;
  }
  r().ListBox1->SetItemIndex(2);
  r().ListBox1->OnDblClick(r().ListBox1);
  EXPECT_EQ(Fgenkou_mae->RichEdit7->Lines().Lines(), r().Problems[2]->Lines().Lines());
  EXPECT_EQ(Fgenkou_mae->Edit46->Text(), "1");
  EXPECT_TRUE(LogContains(u8"練習問題を読み込みました"));
}

TEST_F(SpeechPracticeRemoteModeTest, SaveWritesTheDisplayedCaptionsAndNamesTheFile) {
  talk2e->RestartDisplayWith({"one", Sj(u8"二")});
  const std::string file = (FolderPath() / "saved.txt").string();
  dialogs.Answers = {"ok:" + file};
  r().Button21->Click();
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), "one\r\n" + Sj(u8"二") + "\r\n");
  EXPECT_EQ(r().Label29->Caption(), "saved.txt");
  EXPECT_EQ(talk2e->Label5->Caption(), "saved.txt");

  dialogs.Answers = {"ok:" + (FolderPath() / "missing" / "x.txt").string()};
  r().Button21->Click();
  EXPECT_EQ(r().Label29->Caption(), "saved.txt");
  EXPECT_TRUE(LogContains(u8"」に保存できませんでした。"));
}

// "問題読込" loads a text file as roll A; a file it cannot read keeps roll A.
TEST_F(SpeechPracticeRemoteModeTest, AProblemFileBecomesRollA) {
  WriteFile("problem.txt", "one\r\n" + Sj(u8"二行目") + "\r\n");
  dialogs.Answers = {"ok:" + (FolderPath() / "problem.txt").string()};
  r().Button7->Click();
  EXPECT_EQ(Fgenkou_mae->RichEdit7->Lines().Lines(), (std::vector<std::string>{"one", Sj(u8"二行目")}));
  EXPECT_EQ(Fgenkou_mae->RichEdit9->Text(), "one");

  dialogs.Answers = {"ok:" + (FolderPath() / "absent.txt").string()};
  r().Button7->Click();
  EXPECT_EQ(Fgenkou_mae->RichEdit7->Lines().Count(), 2);
  EXPECT_TRUE(LogContains(u8"練習問題「absent.txt」を読み込めませんでした"));
}

// The model page keeps its own height; the other pages take the display's.
TEST_F(SpeechPracticeRemoteModeTest, TheModelPageKeepsItsHeight) {
  r().Show();
  const int modelHeight = r().Height();
  EXPECT_EQ(modelHeight, std::max(talk2e->RichEdit2->Height() / 2, 184));
  forms::AsUser(*r().PageControl1).ChoosePage(*r().TabSheet2);
  EXPECT_FALSE(r().ModelPageShown);
  EXPECT_EQ(r().Height(), talk2e->RichEdit2->Height());
  forms::AsUser(*r().PageControl1).ChoosePage(*r().TabSheet1);
  EXPECT_TRUE(r().ModelPageShown);
  EXPECT_EQ(r().Height(), modelHeight);
}

}  // namespace
