#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/settings_text.h"
#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/renraku_9i.h"
#include "tests/support/app_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/machine_lacks.h"
#include "web_and_logs/display_log_saving.h"
#include "web_and_logs/log_viewer1.h"

namespace {

using hanaso_test::FileSizeLimit;

// Closing happens 5 s after the start time of 9:05:07.
constexpr const char* kStem = "2026_12_12-9_05_12";

// While it stands, the calling thread (and the threads it starts) see the
// folder read-only, as a file system that turned read-only is; files opened
// before stay open. Needs root; Made() is false elsewhere.
class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
    if (geteuid() != 0) return;
    original_ = open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    if (original_ < 0 || unshare(CLONE_NEWNS) != 0) return;
    entered_ = true;
    made_ = mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
            mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  // The folder is writable again even where the thread cannot go back.
  ~ReadOnlyFolder() {
    if (entered_) {
      umount2(folder_.c_str(), MNT_DETACH);
      setns(original_, CLONE_NEWNS);
    }
    if (original_ >= 0) close(original_);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool Made() const { return made_; }

private:
  std::filesystem::path folder_;
  int original_ = -1;
  bool entered_ = false, made_ = false;
};

// While it stands, the work files' folder (TMPDIR) is folder, made for it
// and removed after.
class WorkFilesFolder {
public:
  explicit WorkFilesFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    setenv("TMPDIR", folder_.c_str(), 1);
  }
  ~WorkFilesFolder() {
    unsetenv("TMPDIR");
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  WorkFilesFolder(const WorkFilesFolder&) = delete;
  WorkFilesFolder& operator=(const WorkFilesFolder&) = delete;

private:
  std::filesystem::path folder_;
};

std::vector<std::string> LinesOf(const std::string& fileName) {
  text::Strings lines;
  EXPECT_TRUE(lines.LoadFromFile(fileName)) << text::ToUtf8(fileName);
  return lines.Lines();
}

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
  // Caption lines of about 1000 bytes from a member, through the display
  // port: 900 of them pass the display's capacity, and the oldest move to disk.
  std::vector<std::string> ReceiveLongCaptions(int count) {
    std::vector<std::string> received;
    for (int i = 0; i < count; ++i) {
      received.push_back(std::to_string(i) + std::string(990, 'x'));
      lan.Inject("192.168.1.20", 50000, kOwnIP, 6711, received.back());
      loop.RunPending();
    }
    return received;
  }
};

TEST_F(ShutdownTest, ClosingTheMainWindowEndsTheApplication) {
  CloseMainWindow();
  EXPECT_TRUE(app->Terminated());
}

TEST_F(ShutdownTest, TwoCaptionLinesAreSavedWithTheTrailer) {
  talk2e->CheckBox39->SetChecked(true);
  talk2e->CommitText(sj(u8"最初の字幕"));
  talk2e->CommitText(sj(u8"次の字幕"));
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
    talk2e->CommitText(line);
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

// No folder takes the whole display log (the disk is full): the lines held
// in memory are saved where they fit, named with the work file that keeps
// the rest for the next start; together they hold every line shown.
TEST_F(ShutdownTest, AFullDiskAtExitKeepsTheLinesHeldInMemoryWhereTheyFit) {
  const WorkFilesFolder temporary(FolderPath() / "tmp");
  talk2e->CheckBox39->SetChecked(true);
  std::vector<std::string> everyLine = talk2e->RichEdit2->Lines().Lines();
  for (const std::string& line : ReceiveLongCaptions(900)) everyLine.push_back(line);
  everyLine.push_back(sj(u8"---Ｈａｎａｓｏ終了時自動保存---"));
  // Every line handed over is on disk before the disk is full.
  talk2e->Display->TrimmedLines().Wait();
  talk2e->ShownCaptions.File().Wait();
  const std::string workFile = talk2e->Display->TrimmedLines().Path();
  ASSERT_GT(talk2e->Display->TrimmedLines().LineCount(), 100);
  {
    // The held part (under 660 KB) fits; the whole log (about 900 KB) does not.
    const FileSizeLimit full(700 << 10);
    CloseMainWindow();
  }
  ASSERT_TRUE(app->Terminated());

  const std::string heldFile = Ttalk2e::HeldPartName(talk2e->DatedFileName(".txt"));
  std::vector<std::string> kept = LinesOf(workFile);
  const std::vector<std::string> held = LinesOf(heldFile);
  kept.insert(kept.end(), held.begin(), held.end());
  EXPECT_EQ(kept, everyLine);
  EXPECT_EQ(LogCount(text::ToUtf8(heldFile)), 1) << LogUtf8();
  EXPECT_EQ(LogCount(text::ToUtf8(workFile)), 1) << LogUtf8();
}

// The program folder turns read-only while the program runs: the exit saves
// go to the work files' folder, and the work files that they hold, which the
// folder no longer lets go, are emptied, so that the next start offers none
// of their lines as unsaved.
TEST_F(ShutdownTest, AFolderTurnedReadOnlyLeavesNoSavedLinesForTheNextStartToOffer) {
  // Beside the program folder, which turns read-only.
  const std::filesystem::path temporary = FolderPath().string() + "-tmp";
  const WorkFilesFolder workFiles(temporary);
  talk2e->CheckBox39->SetChecked(true);
  talk2e->CheckBox32->SetChecked(true);
  ReceiveLongCaptions(900);
  for (int i = 0; i < Ttalk2e::kMaxInputRecordLines + 10; ++i) talk2e->AddInputRecord("typed " + std::to_string(i));
  ASSERT_GT(talk2e->Display->TrimmedLines().LineCount(), 0);
  ASSERT_GT(talk2e->TrimmedInputRecord.LineCount(), 0);
  {
    const ReadOnlyFolder readOnly(FolderPath());
    if (!readOnly.Made()) HANASO_SKIP_FOR_LACK() << "no mount namespace to make the folder read-only in";
    CloseMainWindow();
  }
  ASSERT_TRUE(app->Terminated());
  EXPECT_TRUE(std::filesystem::exists(temporary / (std::string(kStem) + ".txt")));
  EXPECT_TRUE(std::filesystem::exists(temporary / (std::string(kStem) + "入力記録.txt")));

  app.reset();
  ForgetAllWindows();
  Create();
  AdvanceToDeferredStart();
  EXPECT_EQ(LogCount(u8"前回の終了時に保存されなかった"), 0) << LogUtf8();
}

// "読込" replaces the display by a saved log: the captions shown before it,
// which no save holds, stay in the journal, and the close keeps it for the
// next start with a notice; the exit log holds the display as it is.
TEST_F(ShutdownTest, CaptionsThatLeftTheDisplayUnsavedOutliveTheClose) {
  talk2e->CheckBox39->SetChecked(true);
  talk2e->CommitText(sj(u8"読込で消える字幕"));
  WriteFile("saved.txt", "old line\r\n");
  dialogs.Answers = {"ok:" + FolderSj() + "saved.txt"};
  forms::AsUser(*talk2e->Button17).Click();
  ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(*talk2e); }));
  ASSERT_EQ(talk2e->RichEdit2->Lines().Lines(), std::vector<std::string>{"old line"});
  talk2e->CommitText(sj(u8"読込の後の字幕"));
  CloseMainWindow();
  // The file is made by its first write: the close writes what waits.
  const std::string journal = talk2e->ShownCaptions.File().Path();

  EXPECT_EQ(Read(std::string(kStem) + ".txt"),
            "old line\r\n" + sj(u8"読込の後の字幕") + "\r\n" + sj(u8"---Ｈａｎａｓｏ終了時自動保存---") + "\r\n");
  EXPECT_EQ(LinesOf(journal), (std::vector<std::string>{sj(u8"読込で消える字幕"), sj(u8"読込の後の字幕")}));
  EXPECT_EQ(LogCount(u8"保存せずに表示から消した字幕があるので、表示した字幕 2 行は作業ファイル"), 1) << LogUtf8();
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

class EarlyCloseTest : public hanaso_test::AppFixture {};

// A close in the first seconds, before the start-up file is applied, cannot
// know whether the user keeps logs (key 75 there says yes): the captions
// received so far outlive it, and the next start keeps them in a file of
// their own, every line in order.
TEST_F(EarlyCloseTest, CaptionsReceivedBeforeTheSettingsAreAppliedOutliveTheClose) {
  WriteFile("自動読込表示設定.dp9", SettingsHeader() + "\r\n00075:on:x\r\n");
  Create();
  std::vector<std::string> received;
  for (int i = 0; i < 3000; ++i) {
    received.push_back("caption " + std::to_string(i));
    lan.Inject("192.168.1.20", 50000, kOwnIP, 6711, received.back());
  }
  loop.Advance(1500);
  ASSERT_FALSE(talk2e->StartupComplete);
  ASSERT_EQ(talk2e->ShownCaptions.File().LineCount(), 3000);
  CloseMainWindow();
  ASSERT_TRUE(app->Terminated());
  EXPECT_EQ(LogCount(u8"起動時の設定を読み込む前に終了したので、表示した字幕 3000 行は作業ファイル"), 1) << LogUtf8();

  app.reset();
  ForgetAllWindows();
  Create();
  AdvanceToDeferredStart();
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(FolderPath()))
    if (entry.path().filename().string().find("表示した字幕（前回終了時の未保存分）") != std::string::npos) {
      text::Strings lines;
      ASSERT_TRUE(lines.LoadFromFile(text::FromUtf8(entry.path().string())));
      kept = lines.Lines();
    }
  EXPECT_EQ(kept, received);
}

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
  const text::WorkFile& (*workFile)();
};

class BoundedRecordTest : public hanaso_test::AppFixture, public ::testing::WithParamInterface<BoundedRecordCase> {
protected:
  void SetUp() override { Start(); }

  // Lines written past the bound, each numbered, those that left the window
  // on disk once the writer had its turn; returns them.
  std::vector<std::string> Fill() const {
    std::vector<std::string> added;
    const int count = GetParam().maxLines * 2 + 7;
    for (int i = 0; i < count; ++i) {
      added.push_back("line " + std::to_string(i));
      GetParam().record()->Lines().Add(added.back());
    }
    GetParam().workFile().Wait();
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

// A full disk at exit: the lines the record holds in memory are saved
// where they fit, and those on disk stay in the work file for the next start.
TEST_P(BoundedRecordTest, AFullDiskKeepsTheHeldLinesWhereTheyFitAndTheRestOnDisk) {
  GetParam().wantSave();
  GetParam().record()->Lines().Clear();
  const std::vector<std::string> added = Fill();
  const std::vector<std::string> before = WorkFiles();
  ASSERT_EQ(before.size(), 1u);
  const std::string suffix = text::FromUtf8(GetParam().suffix);
  {
    const FileSizeLimit full(static_cast<rlim_t>(GetParam().record()->Lines().Bytes()) * 3 / 2);
    CloseMainWindow();
  }
  EXPECT_EQ(WorkFiles(), before);
  std::vector<std::string> kept = LinesOf(FolderSj() + text::FromUtf8(before[0]));
  const std::vector<std::string> held = LinesOf(Ttalk2e::HeldPartName(talk2e->DatedFileName(suffix)));
  kept.insert(kept.end(), held.begin(), held.end());
  EXPECT_EQ(kept, added);
}

const BoundedRecordCase kBoundedRecords[] = {
    {"ExplanationPage", "入力記録.txt", [] { return talk2e->RichEdit3; }, Ttalk2e::kMaxInputRecordLines,
     [] {
       talk2e->CheckBox39->SetChecked(true);
       talk2e->CheckBox32->SetChecked(true);
     },
     []() -> const text::WorkFile& { return talk2e->TrimmedInputRecord; }},
    {"DoubleDisplayCheck", "二重表示チェック用受信記録.txt", [] { return Fip_list->RichEdit1; },
     TFip_list::kMaxDoubleDisplayLines, [] { TickDoubleDisplayCheck(); },
     []() -> const text::WorkFile& { return Fip_list->TrimmedDoubleDisplayRecord; }},
};

INSTANTIATE_TEST_SUITE_P(Records, BoundedRecordTest, ::testing::ValuesIn(kBoundedRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// A close before the start-up settings are applied cannot know whether the
// user keeps the record: the lines on disk wait for the next start, whatever
// the boxes say meanwhile.
class EarlyCloseRecordTest : public BoundedRecordTest {
protected:
  void SetUp() override { Create(); }
};

TEST_P(EarlyCloseRecordTest, LeavesTheLinesOnDiskForTheNextStart) {
  Fill();
  ASSERT_FALSE(talk2e->StartupSettingsApplied);
  const std::vector<std::string> before = WorkFiles();
  ASSERT_EQ(before.size(), 1u);
  const int onDisk = static_cast<int>(LinesOf(FolderSj() + text::FromUtf8(before[0])).size());
  CloseMainWindow();
  ASSERT_TRUE(app->Terminated());
  ASSERT_EQ(WorkFiles(), before);
  EXPECT_EQ(static_cast<int>(LinesOf(FolderSj() + text::FromUtf8(before[0])).size()), onDisk);
}

const BoundedRecordCase kMessageLog = {"MessageLog", "メッセージ.txt", [] { return F_msg_box->RichEdit1; },
                                       kMaxMessageLogLines, [] { F_msg_box->CheckBox2->SetChecked(true); },
                                       []() -> const text::WorkFile& { return F_msg_box->TrimmedEntries; }};

INSTANTIATE_TEST_SUITE_P(Records, EarlyCloseRecordTest,
                         ::testing::Values(kBoundedRecords[0], kBoundedRecords[1], kMessageLog),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
