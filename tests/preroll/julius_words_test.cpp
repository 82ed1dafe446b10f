/*
 * Tests the word registration for speech recognition: which batch file a chosen kit starts, what
 * the operator is told when a tool or batch file is missing, and how the word-list box treats roll
 * 3. StandIns writes scripts in place of the batch files and the browser; a click starts them, and
 * Recorded() then yields what they noted, so the clicks must come before it. JuliusTest starts the
 * program and points its browser into the test folder. The word-list tests need no scripts: they
 * set controls or apply settings, then check captions, roll text and dialogs.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "preroll/temp_mae_9i.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {
namespace {

constexpr const char* kSpontaneousBatch = "Julius_ssr-kit-v4.4.2.1a_dictool.bat";
constexpr const char* kLectureBatch = "Julius_lsr-kit-v4.4.2.1a_dictool.bat";
constexpr const char* kManualBatch = "Julius_ssr-kit-v4.4.2.1a_dictool_manu.bat";

// Stand-ins for outside programs. Each records "name|argument count|first
// argument|working folder" into one pipe, then waits for a line on a gate
// pipe: a caller that waited for it would never come back. Recorded() opens
// the gate and reads until every stand-in has ended, so nothing waits on a clock.
// They are bash scripts: the pipes may have descriptors above 9, which a
// plain sh cannot redirect to.
class StandIns {
public:
  StandIns() {
    // Plain pipe() leaves the descriptors open across exec, which the scripts need: the program
    // starts them, and they reach the pipes by number alone.
    EXPECT_EQ(pipe(record_), 0);
    EXPECT_EQ(pipe(gate_), 0);
  }
  ~StandIns() {
    // Recorded() leaves -1 in place of the end it closed, so that end is not closed a second time
    // here.
    for (int fd : {record_[0], record_[1], gate_[0], gate_[1]})
      if (fd >= 0) close(fd);
  }

  void Write(const std::filesystem::path& path) const {
    {
      // The inner block closes the stream first, so the script is complete and no longer open for
      // writing when it becomes executable.
      std::ofstream out(path);
      // The descriptor numbers become part of the script, so it works only with the object that
      // wrote it. Started without arguments in /tmp/t, a script "a.bat" notes "a.bat|0||/tmp/t".
      out << "#!/bin/bash\nprintf '%s|%s|%s|%s\\n' \"$(basename \"$0\")\" \"$#\" \"$1\" \"$(pwd -P)\" >&" << record_[1]
          << "\nread line <&" << gate_[0] << "\n";
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }

  std::vector<std::string> Recorded() {
    // Each script reads one line, so eight newlines let up to eight scripts go. This has to come
    // before the reading below, which would otherwise wait for scripts that cannot end.
    const std::string release(8, '\n');
    EXPECT_EQ(write(gate_[1], release.data(), release.size()), static_cast<ssize_t>(release.size()));
    // The reading ends only when no write end is open any more, this process's own included.
    // Scripts started later could not record through this object, so it serves one round.
    close(record_[1]);
    record_[1] = -1;
    std::string all;
    char buffer[512];
    for (ssize_t n; (n = read(record_[0], buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<size_t>(n));
    std::vector<std::string> lines;
    // Cuts at each newline and leaves it out; text after the last newline would be dropped.
    for (size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(all.substr(start, end - start));
    return lines;
  }

private:
  int record_[2] = {-1, -1};
  int gate_[2] = {-1, -1};
};

class JuliusTest : public AppFixture {
protected:
  void SetUp() override {
    Start();
    F_DLL_main->BrowserProgram = (FolderPath() / "browser").string();
    // The kit test is on by default; the tests of the batch files go without it.
    F_DLL_main->CheckBox7->SetChecked(false);
  }
  TFtemp_mae_9i& w() const { return *Ftemp_mae_9i; }
  // Links are resolved as in the scripts' "pwd -P", so the two paths compare equal even when the
  // test folder is reached through a link.
  std::string Folder() const { return std::filesystem::canonical(FolderPath()).string(); }
  std::string LastDialogText() const { return dialogs.Records.empty() ? "" : dialogs.Records.back().Text; }
  int DialogsSaying(const std::u8string& text) const {
    int count = 0;
    for (const auto& record : dialogs.Records) count += record.Text == Sj(text);
    return count;
  }
  void PutTool(const char* kitFolder) const {
    std::filesystem::create_directories(FolderPath() / kitFolder);
    WriteFile(std::string(kitFolder) + "/dictool.exe", "tool");
  }
};

TEST_F(JuliusTest, WithoutAKitChosenTheRegistrationAsksForOneAndStartsNothing) {
  StandIns programs;
  // All three batch files are in place, so an empty record comes from the missing choice and not
  // from a missing file.
  for (const char* batch : {kSpontaneousBatch, kLectureBatch, kManualBatch}) programs.Write(FolderPath() / batch);
  w().Button25->Click();
  EXPECT_EQ(LastDialogText(), Sj(u8"下のラジオボタンを入れてください。"));
  EXPECT_TRUE(programs.Recorded().empty());
}

TEST_F(JuliusTest, EachKitStartsItsBatchFileInTheProgramFolderWithoutWaitingForIt) {
  struct Case {
    forms::RadioButton* TFtemp_mae_9i::*Choice;
    const char* Batch;
  };
  for (const Case& c : {Case{&TFtemp_mae_9i::RadioButton15, kSpontaneousBatch},
                        Case{&TFtemp_mae_9i::RadioButton16, kLectureBatch},
                        Case{&TFtemp_mae_9i::RadioButton17, kManualBatch}}) {
    // New pipes for each kit, because Recorded() uses up the old ones. All three scripts are
    // written again, so a wrong choice would show by its name.
    StandIns programs;
    for (const char* batch : {kSpontaneousBatch, kLectureBatch, kManualBatch}) programs.Write(FolderPath() / batch);
    (w().*c.Choice)->SetChecked(true);
    EXPECT_FALSE((w().*c.Choice)->TabStop()) << c.Batch;
    w().Button25->Click();
    EXPECT_EQ(programs.Recorded(), std::vector<std::string>{std::string(c.Batch) + "|0||" + Folder()});
  }
}

TEST_F(JuliusTest, WithTheKitTestAMissingToolIsExplainedAndOnlyTheKitPageOpens) {
  StandIns programs;
  for (const char* batch : {kLectureBatch, kManualBatch}) programs.Write(FolderPath() / batch);
  programs.Write(FolderPath() / "browser");
  F_DLL_main->CheckBox7->SetChecked(true);
  w().RadioButton16->SetChecked(true);
  w().Button25->Click();
  EXPECT_EQ(LastDialogText(),
            Sj(u8"dictool.exeが「lsr-kit-v4.4.2.1a」フォルダー内に見つかりません。\n\n「講演音声認識キット」のHPを開くので\n "
               u8"「lsr-kit-v4.4.2.1a.zip」をダウンロードして\nzipファイル内の「lsr-kit-v4.4.2.1a」フォルダーを  \n"
               u8"Hanasoのフォルダーに、そのままコピーしてください。"));
  // The manual registration is tested against the spontaneous-speech kit's tool.
  PutTool("lsr-kit-v4.4.2.1a");
  w().RadioButton17->SetChecked(true);
  w().Button25->Click();
  // The lecture kit's tool is there now and the first message named only that kit, so the other
  // kit's name shows that a second dialog came.
  EXPECT_NE(LastDialogText().find("ssr-kit-v4.4.2.1a"), std::string::npos);
  const std::vector<std::string> recorded = programs.Recorded();
  // Two clicks, two page openings with one argument each; a batch file started in spite of the
  // missing tool would add a line.
  ASSERT_EQ(recorded.size(), 2u);
  for (const std::string& line : recorded) EXPECT_EQ(line.rfind("browser|1|https://", 0), 0u) << line;

  StandIns next;
  next.Write(FolderPath() / kManualBatch);
  PutTool("ssr-kit-v4.4.2.1a");
  w().Button25->Click();
  EXPECT_EQ(next.Recorded(), std::vector<std::string>{std::string(kManualBatch) + "|0||" + Folder()});
}

TEST_F(JuliusTest, AMissingBatchFileIsShownByNameAndOneThatCannotStartIsPosted) {
  w().RadioButton15->SetChecked(true);
  w().Button25->Click();
  EXPECT_EQ(LastDialogText(), Sj(u8"「Julius_ssr-kit-v4.4.2.1a_dictool.bat」が見つかりません。\n\n"
                                 u8"Hanasoのフォルダーの中に　「Julius_ssr-kit-v4.4.2.1a_dictool.bat」　をコピーしてください。\n\n"
                                 u8"ファイルは、Hanasoに同梱されています。"));
  WriteFile(kSpontaneousBatch, "#!/bin/sh\n");
  // The file can be found but not executed, which leads to the log entry instead of the dialog
  // above.
  std::filesystem::permissions(FolderPath() / kSpontaneousBatch, std::filesystem::perms::owner_read);
  w().Button25->Click();
  EXPECT_TRUE(LogContains(u8"「Julius_ssr-kit-v4.4.2.1a_dictool.bat」を起動できませんでした。"));
}

TEST_F(JuliusTest, TheWordListCannotBeTickedWhileAModeOfRoll1Or3IsOn) {
  struct Case {
    forms::CheckBox* TFtemp_mae_9i::*Mode;
    const char8_t* Refusal;
  };
  for (const Case& c : {Case{&TFtemp_mae_9i::CheckBox30, u8"「ﾛｰﾙ1確認修正」チェックを外してください。"},
                        Case{&TFtemp_mae_9i::CheckBox25, u8"「ロール3に表示を残す(F6訂正送信)」チェックを外してください。"},
                        // The reading-script correction keeps the display echo ticked, which is named first.
                        Case{&TFtemp_mae_9i::CheckBox40, u8"「ロール3に表示を残す(F6訂正送信)」チェックを外してください。"}}) {
    (w().*c.Mode)->SetChecked(true);
    ASSERT_TRUE((w().*c.Mode)->Checked());
    // A caption other than the "nothing loaded" one, so that the check below sees the refusal
    // reset it.
    w().Label29->SetCaption("list.txt");
    // The last two cases share one text, so the count before the tick is compared, not the mere
    // presence of the dialog.
    const int shownBefore = DialogsSaying(c.Refusal);
    w().CheckBox48->SetChecked(true);
    EXPECT_FALSE(w().CheckBox48->Checked());
    EXPECT_EQ(DialogsSaying(c.Refusal), shownBefore + 1);
    EXPECT_EQ(w().Label29->Caption(), Sj(u8"読み込み無し"));
    // While settings are applied the refusal is silent.
    talk2e->StartupComplete = false;
    w().CheckBox48->SetChecked(true);
    talk2e->StartupComplete = true;
    EXPECT_FALSE(w().CheckBox48->Checked());
    EXPECT_EQ(DialogsSaying(c.Refusal), shownBefore + 1);
    (w().*c.Mode)->SetChecked(false);
  }
}

TEST_F(JuliusTest, TickingTheWordListShowsRoll3AndEmptiesItOnlyWhenTheOperatorAgrees) {
  w().RadioButton1->SetChecked(true);
  w().RichEdit3->SetText("kept");
  w().Label29->SetCaption("list.txt");
  // Queued before the tick, because the question is asked and answered within SetChecked.
  dialogs.Answers.push_back("no");
  w().CheckBox48->SetChecked(true);
  EXPECT_TRUE(w().CheckBox48->Checked());
  EXPECT_TRUE(w().RadioButton5->Checked());
  EXPECT_EQ(dialogs.Records.back().Kind, "confirm");
  EXPECT_EQ(w().RichEdit3->Text(), "kept");
  EXPECT_EQ(w().Label29->Caption(), "list.txt");

  w().CheckBox48->SetChecked(false);
  EXPECT_EQ(w().Label29->Caption(), Sj(u8"読み込み無し"));
  // The tick above moved the choice from RadioButton1 to RadioButton5; with RadioButton3 on, it is
  // expected to stay where it is.
  w().RadioButton3->SetChecked(true);
  w().Label29->SetCaption("list.txt");
  dialogs.Answers.push_back("yes");
  w().CheckBox48->SetChecked(true);
  EXPECT_TRUE(w().RadioButton3->Checked());
  EXPECT_EQ(w().RichEdit3->Text(), "");
  EXPECT_EQ(w().Label29->Caption(), Sj(u8"読み込み無し"));
}

TEST_F(JuliusTest, TickingTheWordListWhileSettingsApplyEmptiesRoll3WithoutAsking) {
  w().RichEdit3->SetText("old");
  w().Label29->SetCaption("list.txt");
  const size_t dialogsBefore = dialogs.Records.size();
  talk2e->StartupComplete = false;
  w().CheckBox48->SetChecked(true);
  talk2e->StartupComplete = true;
  EXPECT_EQ(w().RichEdit3->Text(), "");
  // Unlike after a "yes" from the operator, the caption keeps the file name although the roll is
  // emptied.
  EXPECT_EQ(w().Label29->Caption(), "list.txt");
  EXPECT_EQ(dialogs.Records.size(), dialogsBefore);
}

// The list is read off the loop: the key returns before roll 3 takes it.
TEST_F(JuliusTest, TheWordListKeyLoadsTheKeptListIntoRoll3WhenItIsThere) {
  WriteFile("Julius「単語・読み」リスト.txt", Sj(u8"晴天　せいてん") + "\r\n" + Sj(u8"雨天　うてん") + "\r\n");
  ApplySettings({"00971:true:c"});
  EXPECT_TRUE(w().CheckBox48->Checked());
  // Checked before the loop runs: the box is already ticked, but neither the text nor the file
  // name has arrived.
  EXPECT_EQ(w().RichEdit3->Text(), "");
  EXPECT_EQ(w().Label29->Caption(), Sj(u8"読み込み無し"));
  ASSERT_TRUE(loop.RunUntil([this] { return !PickedFileInFlight(*w().RichEdit3); }));
  EXPECT_EQ(w().RichEdit3->Lines().Lines(), (std::vector<std::string>{Sj(u8"晴天　せいてん"), Sj(u8"雨天　うてん")}));
  EXPECT_EQ(w().Label29->Caption(), Sj(u8"Julius「単語・読み」リスト.txt"));

  std::filesystem::remove(FolderPath() / "Julius「単語・読み」リスト.txt");
  // The box is still ticked from the first load, so it is cleared first to make the next key a new
  // tick.
  ApplySettings({"00971:false:c"});
  ApplySettings({"00971:true:c"});
  EXPECT_TRUE(w().CheckBox48->Checked());
  EXPECT_EQ(w().RichEdit3->Text(), "");
  EXPECT_EQ(w().Label29->Caption(), Sj(u8"読み込み無し"));
}

}  // namespace
}  // namespace hanaso_test
