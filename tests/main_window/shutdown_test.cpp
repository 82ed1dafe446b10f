#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/settings_text.h"
#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/renraku_9i.h"
#include "tests/support/app_fixture.h"
#include "web_and_logs/display_log_saving.h"
#include "web_and_logs/log_viewer1.h"

namespace {

// Closing happens 5 s after the start time of 9:05:07.
constexpr const char* kStem = "2026_12_12-9_05_12";

class ShutdownTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

  std::string Read(const std::string& utf8Name) const {
    std::ifstream in(FolderPath() / utf8Name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& utf8Name) const { return std::filesystem::exists(FolderPath() / utf8Name); }
};

TEST_F(ShutdownTest, ClosingTheMainWindowEndsTheApplication) {
  CloseMainWindow();
  EXPECT_TRUE(app->Terminated());
}

TEST_F(ShutdownTest, TwoCaptionLinesAreSavedWithTheTrailer) {
  talk2e->CheckBox39->SetChecked(true);
  talk2e->RichEdit2->Lines().Add(sj(u8"最初の字幕"));
  talk2e->RichEdit2->Lines().Add(sj(u8"次の字幕"));
  CloseMainWindow();
  const std::string saved = Read(std::string(kStem) + ".txt");
  ASSERT_FALSE(saved.empty());
  EXPECT_NE(saved.find(sj(u8"次の字幕") + "\r\n" + sj(u8"---Ｈａｎａｓｏ終了時自動保存---") + "\r\n"),
            std::string::npos);
  EXPECT_EQ(saved.rfind(sj(u8"文先頭　") + "\r\n", 0), 0u);
}

// The exit save is written off the loop: until the log holds every line the
// window stays and the loop serves what comes, a second close included; the
// save's end ends the program.
TEST_F(ShutdownTest, TheLoopServesWhileTheExitSaveIsWrittenAndItsEndEndsTheProgram) {
  talk2e->CheckBox39->SetChecked(true);
  std::string captions;
  for (int i = 0; i < 5000; ++i) {
    const std::string line = "caption " + std::to_string(i);
    talk2e->RichEdit2->Lines().Add(line);
    captions += line + "\r\n";
  }
  bool servedWhileWritten = false;
  loop.Post([&] {
    servedWhileWritten = DisplayLogExitSaveState() == DisplayLogExitSave::Writing && !app->Terminated();
  });
  talk2e->Close();
  talk2e->Close();
  EXPECT_FALSE(app->Terminated());
  ASSERT_TRUE(loop.RunUntil([this] { return app->Terminated(); }, 60000));
  EXPECT_TRUE(servedWhileWritten);
  const std::string saved = Read(std::string(kStem) + ".txt");
  EXPECT_NE(saved.find(captions + sj(u8"---Ｈａｎａｓｏ終了時自動保存---") + "\r\n"), std::string::npos);
}

// The display starts with lines of its own: a session that added nothing
// has nothing to keep, and one caption line is a session worth keeping.
TEST_F(ShutdownTest, TheStartLinesAloneAreNotSaved) {
  talk2e->CheckBox39->SetChecked(true);
  CloseMainWindow();
  EXPECT_FALSE(Exists(std::string(kStem) + ".txt"));
}

TEST_F(ShutdownTest, OneCaptionBeyondTheStartLinesIsSaved) {
  talk2e->CheckBox39->SetChecked(true);
  talk2e->CommitText(sj(u8"ただ一つの字幕"));
  CloseMainWindow();
  EXPECT_NE(Read(std::string(kStem) + ".txt").find(sj(u8"ただ一つの字幕") + "\r\n"), std::string::npos);
}

// A program folder that takes no file: the exit saves go to the work files'
// folder, and the log and standard error name where each went.
TEST_F(ShutdownTest, ExitSavesThatTheProgramFolderRefusesGoToTheWorkFilesFolderNamed) {
  const std::filesystem::path temporary = FolderPath() / "tmp";
  std::filesystem::create_directories(temporary);
  setenv("TMPDIR", temporary.c_str(), 1);
  talk2e->ProgramFolder = FolderSj() + "missing/";
  talk2e->CheckBox39->SetChecked(true);
  F_msg_box->CheckBox2->SetChecked(true);
  talk2e->CommitText(sj(u8"残すべき字幕"));
  testing::internal::CaptureStderr();
  CloseMainWindow();
  const std::string stderrText = testing::internal::GetCapturedStderr();
  unsetenv("TMPDIR");

  const std::filesystem::path displayLog = temporary / (std::string(kStem) + ".txt");
  std::ifstream in(displayLog, std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find(sj(u8"残すべき字幕")), std::string::npos);
  const std::string named = text::FromUtf8(displayLog.string());
  EXPECT_NE(F_msg_box->RichEdit1->Text().find(named), std::string::npos) << LogUtf8();
  EXPECT_NE(stderrText.find(displayLog.string()), std::string::npos) << stderrText;
  EXPECT_TRUE(std::filesystem::exists(temporary / (std::string(kStem) + "メッセージ.txt")));
}

TEST_F(ShutdownTest, AnExitSaveThatNoFolderTakesIsReportedAsNotSaved) {
  setenv("TMPDIR", (FolderPath() / "missing-too").c_str(), 1);
  talk2e->ProgramFolder = FolderSj() + "missing/";
  talk2e->CheckBox39->SetChecked(true);
  talk2e->CommitText(sj(u8"字幕"));
  testing::internal::CaptureStderr();
  CloseMainWindow();
  const std::string stderrText = testing::internal::GetCapturedStderr();
  unsetenv("TMPDIR");
  EXPECT_EQ(LogCount(u8"保存していません。"), 1);
  EXPECT_NE(stderrText.find("保存していません。"), std::string::npos) << stderrText;
}

TEST_F(ShutdownTest, AutoSaveOffWritesNoDisplayLog) {
  talk2e->RichEdit2->Lines().Add("caption");
  CloseMainWindow();
  EXPECT_FALSE(Exists(std::string(kStem) + ".txt"));
}

TEST_F(ShutdownTest, SideLogsAreSavedWhenAsked) {
  F_msg_box->CheckBox2->SetChecked(true);
  Frenraku_9i->CheckBox7->SetChecked(true);
  Frenraku_9i->RichEdit2->Lines().Add(sj(u8"連絡です"));
  talk2e->PostMessageLog("bye");
  CloseMainWindow();
  EXPECT_EQ(Read(std::string(kStem) + "連絡文.txt"), sj(u8"連絡です") + "\r\n");
  EXPECT_NE(Read(std::string(kStem) + "メッセージ.txt").find("bye\r\n"), std::string::npos);
  EXPECT_FALSE(Exists(std::string(kStem) + "入力記録.txt"));
}

TEST_F(ShutdownTest, LeaveNoticeGoesToEveryEnabledMemberThenServersStop) {
  talk2e->Members[0].Address->SetText("192.168.1.20");
  talk2e->Members[0].Enable->SetChecked(true);
  talk2e->Members[2].Address->SetText("192.168.1.30");
  talk2e->Members[2].Enable->SetChecked(true);
  talk2e->Members[1].Address->SetText("192.168.1.40");  // not enabled
  lan.ClearSent();
  CloseMainWindow();
  std::vector<std::string> leaveTargets;
  for (const auto& d : lan.Sent())
    if (d.ToPort == 6724) {
      leaveTargets.push_back(d.ToIP);
      EXPECT_EQ(d.Data, "192.168.1.10," + talk2e->Edit30->Text() + "," + sj(u8"離脱"));
    }
  EXPECT_EQ(leaveTargets, (std::vector<std::string>{"192.168.1.20", "192.168.1.30"}));
  for (int port : {6711, 6712, 6713, 6715, 6716, 6717, 6718, 6719, 6721, 6722, 6723, 6724, 6727, 6728, 6730, 6731,
                   6732, 6733, 6734, 6735, 6736, 6737, 6739, 6740, 6741, 6749, 6751})
    EXPECT_EQ(lan.OpenCount(static_cast<uint16_t>(port)), 0) << port;
}

TEST_F(ShutdownTest, PartnerIsReleasedBeforeLeaving) {
  talk2e->Members[1].Address->SetText("192.168.1.21");
  talk2e->PartnerSlot = 2;
  talk2e->PartnerLinkFlag = true;
  lan.ClearSent();
  CloseMainWindow();
  ASSERT_FALSE(lan.Sent().empty());
  EXPECT_EQ(lan.Sent().front().Data, "192.168.1.10,192.168.1.21," + talk2e->Edit30->Text() + ",Can-Partner,Ans");
  EXPECT_EQ(lan.Sent().front().ToPort, 6719);
  EXPECT_EQ(talk2e->PartnerSlot, 0);
  EXPECT_FALSE(talk2e->PartnerLinkFlag);
}

// The close waits for no fixed time: the caption server's stop has let its
// last answers go before the locks go.
TEST_F(ShutdownTest, LocksAreGoneOnceClosedWithoutAPauseOfTheLoop) {
  ASSERT_TRUE(talk2e->PageLock.has_value());
  const auto before = loop.Now();
  CloseMainWindow();
  EXPECT_FALSE(talk2e->PageLock.has_value());
  EXPECT_FALSE(talk2e->SnapshotLock.has_value());
  EXPECT_EQ(loop.Now(), before);
}

struct EditionCase {
  int channel, team;
  bool channelLines;
};

class DisplayOnlyExitTest : public hanaso_test::AppFixture, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(DisplayOnlyExitTest, WritesItsStartupFileWithThePcNameLast) {
  Start();
  talk2e->CheckBox127->SetChecked(true);
  talk2e->ComboBox2->SetItemIndex(GetParam().channel);
  talk2e->TeamNumber = GetParam().team;
  talk2e->Edit30->SetText("viewer");
  CloseMainWindow();
  std::ifstream in(FolderPath() / "自動読込表示設定.dpk", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), sj(u8"999:＜番号付き表示設定ファイル２＞"));
  EXPECT_EQ(lines.back(), "166:viewer:" + sj(u8"自分のパソコンのホスト名（最後に書く）"));
  const bool has801 = std::find(lines.begin(), lines.end(),
                                "801:" + std::to_string(GetParam().channel) + ":" + sj(u8"チャンネル")) != lines.end();
  const bool has802 = std::find(lines.begin(), lines.end(),
                                "802:" + std::to_string(GetParam().team) + ":" + sj(u8"班")) != lines.end();
  EXPECT_EQ(has801, GetParam().channelLines);
  EXPECT_EQ(has802, GetParam().channelLines);
}

INSTANTIATE_TEST_SUITE_P(Channels, DisplayOnlyExitTest,
                         ::testing::Values(EditionCase{0, 1, false}, EditionCase{3, 1, true},
                                           EditionCase{0, 2, true}),
                         [](const auto& info) {
                           return "Channel" + std::to_string(info.param.channel) + "Team" +
                                  std::to_string(info.param.team);
                         });

// One exit file: what the test arranges before the close, and whether the
// file is then saved.
struct ExitFileCase {
  const char* name;
  const char* suffix;
  void (*arrange)();
  bool saved;
};

class ExitFileTest : public hanaso_test::AppFixture, public ::testing::WithParamInterface<ExitFileCase> {};

TEST_P(ExitFileTest, IsSavedExactlyWhenItsConditionHolds) {
  Start();
  GetParam().arrange();
  CloseMainWindow();
  EXPECT_EQ(std::filesystem::exists(FolderPath() / (std::string(kStem) + GetParam().suffix)), GetParam().saved);
}

// Only the bridge keeper keeps the double-display record.
void TickDoubleDisplayCheck() {
  Fip_list->GroupBox21->Show();
  Fip_list->CheckBox46->SetChecked(true);
}

void TickRoll2Target(bool changed) {
  Ftemp_mae_9i->CheckBox43->SetChecked(true);
  Ftemp_mae_9i->RichEdit2->Lines().Add(sj(u8"誤→正"));
  Ftemp_mae_9i->Roll2Changed = changed;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, ExitFileTest,
    ::testing::Values(
        ExitFileCase{"InputRecord", "入力記録.txt",
                     [] {
                       talk2e->CheckBox39->SetChecked(true);
                       talk2e->CheckBox32->SetChecked(true);
                     },
                     true},
        ExitFileCase{"InputRecordWithoutAutoSave", "入力記録.txt", [] { talk2e->CheckBox32->SetChecked(true); },
                     false},
        ExitFileCase{"ChangedNote", "pcﾃｲｸﾉｰﾄ.doc",
                     [] {
                       talk2e->CheckBox39->SetChecked(true);
                       talk2e->CheckBox81->SetChecked(true);
                       Flog_viewer1->RichEdit8->Lines().Add("note");
                     },
                     true},
        ExitFileCase{"UnchangedNote", "pcﾃｲｸﾉｰﾄ.doc",
                     [] {
                       talk2e->CheckBox39->SetChecked(true);
                       talk2e->CheckBox81->SetChecked(true);
                       Flog_viewer1->RichEdit8->Lines().Add("note");
                       talk2e->NoteLengthAtStart = static_cast<int>(Flog_viewer1->RichEdit8->Text().size());
                     },
                     false},
        ExitFileCase{"DoubleDisplayRecord", "二重表示チェック用受信記録.txt",
                     [] { TickDoubleDisplayCheck(); }, true},
        ExitFileCase{"ChangedRoll2", "訂正前ロール.txt", [] { TickRoll2Target(true); }, true},
        ExitFileCase{"UnchangedRoll2", "訂正前ロール.txt", [] { TickRoll2Target(false); }, false},
        ExitFileCase{"Roll2WithoutTarget", "訂正前ロール.txt",
                     [] {
                       Ftemp_mae_9i->RichEdit2->Lines().Add(sj(u8"誤→正"));
                       Ftemp_mae_9i->Roll2Changed = true;
                     },
                     false},
        ExitFileCase{"Roll1", "ロール1読み原稿.txt",
                     [] {
                       Ftemp_mae_9i->CheckBox40->SetChecked(true);
                       Ftemp_mae_9i->RichEdit1->Lines().Add(sj(u8"原稿"));
                     },
                     true},
        ExitFileCase{"EmptyRoll1", "ロール1読み原稿.txt",
                     [] {
                       Ftemp_mae_9i->CheckBox40->SetChecked(true);
                       Ftemp_mae_9i->RichEdit1->SetText("");
                     },
                     false},
        ExitFileCase{"TwoHistoryLines", "ロール1読み原稿訂正履歴.txt",
                     [] {
                       Ftemp_mae_9i->CheckBox41->SetChecked(true);
                       Ftemp_mae_9i->Memo1->Lines().Assign({"a", "b"});
                     },
                     true},
        ExitFileCase{"OneHistoryLine", "ロール1読み原稿訂正履歴.txt",
                     [] {
                       Ftemp_mae_9i->CheckBox41->SetChecked(true);
                       Ftemp_mae_9i->Memo1->Lines().Assign({"a"});
                     },
                     false},
        ExitFileCase{"Roll3", "Julius「単語・読み」リスト.txt",
                     [] {
                       Ftemp_mae_9i->CheckBox48->SetChecked(true);
                       Ftemp_mae_9i->RichEdit3->Lines().Add(sj(u8"単語,たんご"));
                     },
                     true},
        ExitFileCase{"EmptyContactHistory", "連絡文.txt",
                     [] {
                       Frenraku_9i->CheckBox7->SetChecked(true);
                       Frenraku_9i->RichEdit2->Lines().Clear();
                     },
                     false},
        ExitFileCase{"EmptyMessageLog", "メッセージ.txt",
                     [] {
                       F_msg_box->CheckBox2->SetChecked(true);
                       F_msg_box->Button3->Click();
                     },
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

class ShutdownFailureTest : public hanaso_test::AppFixture {};

TEST_F(ShutdownFailureTest, AServerThatFailsToStopIsReportedAndTheRestStillStop) {
  hanaso_test::FaultyLan failing(lan);
  failing.failingClosePort = 6713;
  net::SetBackend(&failing);
  Start();
  CloseMainWindow();
  EXPECT_TRUE(LogContains(u8"【通信エラー】【Binding1】LANケーブルが外れたりルータが切れた可能性あり。"));
  for (int port : {6718, 6719, 6724, 6730, 6740, 6751}) EXPECT_EQ(lan.OpenCount(static_cast<uint16_t>(port)), 0) << port;
  EXPECT_TRUE(app->Terminated());
  app.reset();  // the failing port's server closes for good with the window
  net::SetBackend(&lan);
}

}  // namespace

class DisplayOnlyEarlyExitTest : public hanaso_test::AppFixture, public ::testing::WithParamInterface<int> {};

// The edition's own start-up file is applied at the last set-up step: an exit
// before it leaves the file as the user saved it.
TEST_P(DisplayOnlyEarlyExitTest, SavesItsStartupFileOnlyOnceItWasApplied) {
  const int steps = GetParam();
  const std::string saved = SettingsHeader() + "\r\n00004:9:c\r\n";
  WriteFile("自動読込表示設定.dpk", saved);
  Create();
  talk2e->CheckBox127->SetChecked(true);
  dialogs.Answers = {"no"};
  AdvanceToDeferredStart();
  loop.Advance(steps * 500);
  ASSERT_EQ(talk2e->SetupStep, steps);
  CloseMainWindow();
  std::ifstream in(FolderPath() / "自動読込表示設定.dpk", std::ios::binary);
  const std::string after{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (steps < 21) {
    EXPECT_EQ(after, saved);
  } else {
    EXPECT_EQ(talk2e->Edit8->Text(), "9");
    EXPECT_NE(after, saved);
    EXPECT_NE(after.find("\r\n00004:9:"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(SetupSteps, DisplayOnlyEarlyExitTest, ::testing::Values(0, 3, 21));

namespace {

// A record that received datagrams fill, kept within its bound: the older
// lines wait on disk, and the exit save holds every line in order.
struct BoundedRecordCase {
  const char* name;
  const char* suffix;
  forms::RichEdit* (*record)();
  int maxLines;
  void (*wantSave)();
};

class BoundedRecordTest : public hanaso_test::AppFixture, public ::testing::WithParamInterface<BoundedRecordCase> {
protected:
  void SetUp() override { Start(); }

  // Lines written past the bound, each numbered; returns them.
  std::vector<std::string> Fill() const {
    std::vector<std::string> added;
    const int count = GetParam().maxLines * 2 + 7;
    for (int i = 0; i < count; ++i) {
      added.push_back("line " + std::to_string(i));
      GetParam().record()->Lines().Add(added.back());
    }
    return added;
  }
  std::vector<std::string> WorkFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FolderPath()))
      if (entry.path().extension() == ".work") names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_P(BoundedRecordTest, HoldsItsBoundAndTheExitSaveHoldsEveryLine) {
  GetParam().wantSave();
  GetParam().record()->Lines().Clear();
  const std::vector<std::string> added = Fill();
  EXPECT_LE(GetParam().record()->Lines().Count(), GetParam().maxLines);
  EXPECT_EQ(GetParam().record()->Lines()[GetParam().record()->Lines().Count() - 1], added.back());
  ASSERT_FALSE(WorkFiles().empty());
  CloseMainWindow();
  text::Strings saved;
  ASSERT_TRUE(saved.LoadFromFile(talk2e->DatedFileName(text::FromUtf8(GetParam().suffix))));
  EXPECT_EQ(saved.Lines(), added);
  EXPECT_TRUE(WorkFiles().empty());  // saved for good
}

TEST_P(BoundedRecordTest, WithoutAnExitSaveTheLinesOnDiskGoAtTheClose) {
  Fill();
  ASSERT_FALSE(WorkFiles().empty());
  CloseMainWindow();
  EXPECT_TRUE(WorkFiles().empty());
}

// The next start finds the lines of a save that no folder took (WorkFilesLeftBy...).
TEST_P(BoundedRecordTest, AFailedExitSaveKeepsTheLinesOnDisk) {
  GetParam().wantSave();
  Fill();
  const std::vector<std::string> before = WorkFiles();
  ASSERT_EQ(before.size(), 1u);
  talk2e->ProgramFolder = FolderSj() + "missing/";
  setenv("TMPDIR", (FolderPath() / "missing-too").c_str(), 1);  // nor takes the work files' folder
  CloseMainWindow();
  unsetenv("TMPDIR");
  EXPECT_EQ(WorkFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Records, BoundedRecordTest,
    ::testing::Values(BoundedRecordCase{"ExplanationPage", "入力記録.txt", [] { return talk2e->RichEdit3; },
                                        Ttalk2e::kMaxInputRecordLines,
                                        [] {
                                          talk2e->CheckBox39->SetChecked(true);
                                          talk2e->CheckBox32->SetChecked(true);
                                        }},
                      BoundedRecordCase{"DoubleDisplayCheck", "二重表示チェック用受信記録.txt",
                                        [] { return Fip_list->RichEdit1; }, TFip_list::kMaxDoubleDisplayLines,
                                        [] { TickDoubleDisplayCheck(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
