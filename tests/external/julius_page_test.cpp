// The Julius page: the bridge's start locks the channel on "1ch", the kits'
// programs start through their scripts, and Julius results reach the palette.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "correction/kakunin.h"
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "preroll/temp_mae_9i.h"
#include "tests/main_window/typist_input_support.h"

namespace hanaso_test {
namespace {

// Presses the page's buttons and checks what gets started, reported or sent on. Recorder() puts a
// small shell script under the name of a program, and Recorded() waits until that script's log has
// enough lines, since the started process runs beside the test. A program or script without its
// file counts as not installed, so a test creates the file before the click that needs it.
constexpr uint16_t kPaletteTextPort = 6730;

class SpeechPracticeJuliusTest : public TypistFixture {
protected:
  // Pages the kits open go to a recorder, so each opening leaves a line to count. The base set-up
  // comes first because the recorder is written into the program folder.
  void SetUp() override {
    TypistFixture::SetUp();
    F_DLL_main->BrowserProgram = Recorder("browser");
  }

  // An executable in the program folder that appends its name and its
  // arguments to "<name>.args" there and returns at once; its path.
  std::string Recorder(const std::string& name) const {
    // The #! line picks the shell whatever the name ends in, so .exe and .bat names work too. echo
    // writes a line even for a start without arguments, which reads back as one empty string.
    const std::filesystem::path program = FolderPath() / name;
    WriteFile(name, "#!/bin/sh\necho \"$*\" >> \"" + (FolderPath() / name).string() + ".args\"\n");
    chmod(program.c_str(), 0755);
    return program.string();
  }
  // What the recorder of that name was started with, a line per start,
  // once count starts have been recorded.
  std::vector<std::string> Recorded(const std::string& name, size_t count) {
    // Each poll reads the log afresh, so no line is counted twice, and a log that does not exist
    // yet gives no lines. When the time runs out the expectation fails, but the lines found so far
    // are still returned.
    std::vector<std::string> lines;
    const auto read = [&] {
      lines.clear();
      std::ifstream in(FolderPath() / (name + ".args"));
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      return lines.size() >= count;
    };
    EXPECT_TRUE(loop.RunUntil(read, 5000)) << name;
    return lines;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& r : dialogs.Records)
      if (r.Kind == "message") texts.push_back(r.Text);
    return texts;
  }
};

// No recorder is written for the bridge here, so the start ends at the message, with the started
// flag unset and the channel box unlocked.
TEST_F(SpeechPracticeJuliusTest, AMissingBridgeProgramIsReportedAndLeavesTheChannelFree) {
  dialogs.Answers.push_back("ok");
  F_DLL_main->Button14->Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{Sj(
                            u8"「Julius2Hanaso.exe」　が見つかりません。\n\nHanasoのフォルダーの中に「Julius2Hanaso.exe」を"
                            u8"コピーしてください。\n\n「Julius2Hanaso.exe」は、Hanasoに同梱されています。")});
  EXPECT_FALSE(F_DLL_main->JuliusBridgeStarted);
  EXPECT_TRUE(talk2e->ComboBox2->Enabled());
}

// The start moves to "1ch" from any channel; a second start runs the change
// again, which the lock refuses.
TEST_F(SpeechPracticeJuliusTest, TheBridgeStartsOnTheFirstChannelAndLocksIt) {
  Recorder("Julius2Hanaso.exe");
  talk2e->ComboBox2->SetItemIndex(2);
  F_DLL_main->Button14->Click();
  EXPECT_EQ(talk2e->ComboBox2->ItemIndex(), 0);
  EXPECT_TRUE(F_DLL_main->JuliusBridgeStarted);
  EXPECT_FALSE(talk2e->ComboBox2->Enabled());
  EXPECT_EQ(Recorded("Julius2Hanaso.exe", 1), std::vector<std::string>{""});
  // The move from index 2 to 0 has to come before the lock, or this first start would already have
  // logged the refusal.
  EXPECT_FALSE(LogContains(u8"Julius2Hanasoを起動した後はチャンネルを変えられません。"));

  talk2e->ComboBox2->SetItemIndex(4);
  EXPECT_EQ(LogCount(u8"Julius2Hanasoを起動した後はチャンネルを変えられません。"), 1);
  EXPECT_EQ(talk2e->ComboBox2->ItemIndex(), 0);
  F_DLL_main->Button14->Click();
  // The refusals add up: one for the change to index 4, one for the second start, which still
  // launches the program again.
  EXPECT_EQ(LogCount(u8"Julius2Hanasoを起動した後はチャンネルを変えられません。"), 2);
  EXPECT_EQ(Recorded("Julius2Hanaso.exe", 2).size(), 2u);
}

// What the bridge sends from this PC reaches a hidden palette on the
// channel-"1ch" port and, with the palette box, the other PCs' palettes.
TEST_F(SpeechPracticeJuliusTest, JuliusResultsFromThisPcReachThePalettes) {
  Recorder("Julius2Hanaso.exe");
  F_DLL_main->Button14->Click();
  EnableMember(1, kMember1);
  F_DLL_main->CheckBox5->SetChecked(true);
  talk2e->CheckBox22->SetChecked(true);
  // Drops whatever the set-up above may have sent, so that only the forwarded result can match
  // below.
  lan.ClearSent();
  lan.Inject("127.0.0.1", kPaletteTextPort, kOwnIP, kPaletteTextPort, Sj(u8"認識結果"));
  loop.RunPending();
  EXPECT_FALSE(Fkakunin->Visible());
  EXPECT_EQ(Fkakunin->RichEdit1->Text(), Sj(u8"認識結果"));
  std::vector<std::string> forwarded;
  for (const auto& d : lan.Sent())
    if (d.ToIP == kMember1 && d.ToPort == kPaletteTextPort) forwarded.push_back(d.Data);
  EXPECT_EQ(forwarded, std::vector<std::string>{Sj(u8"認識結果")});
  EXPECT_EQ(Recorded("Julius2Hanaso.exe", 1).size(), 1u);
}

// Each case takes one button through three stages: the kit's program missing, then its script
// missing, then both there. The last two cases reuse the folders left by the first two but look
// for a different program file, so they begin at the first stage again.
TEST_F(SpeechPracticeJuliusTest, AKitWithoutItsProgramOpensItsPageAndOneWithoutItsScriptSaysSo) {
  struct Case {
    const char* name;
    forms::RadioButton* TF_DLL_main::*kit;
    forms::Button* TF_DLL_main::*button;
    const char* folder;
    const char* program;
    const char* script;
    std::u8string missing;
  } const cases[] = {
      {"recogniser, speech kit", &TF_DLL_main::RadioButton4_julius, &TF_DLL_main::Button15, "ssr-kit-v4.4.2.1a",
       "julius.exe", "Julius_ssr-kit-v4.4.2.1a_run.bat",
       u8"Julius本体が見つかりません。\n\n「話し言葉音声認識キット」のHPを開くので\n 「ssr-kit-v4.4.2.1a.zip」をダウンロードして\n"
       u8"zipファイル内の「ssr-kit-v4.4.2.1a」フォルダーを\nHanasoのフォルダーに、そのままコピーしてください。"},
      {"recogniser, lecture kit", &TF_DLL_main::RadioButton5_julius, &TF_DLL_main::Button15, "lsr-kit-v4.4.2.1a",
       "julius.exe", "Julius_lsr-kit-v4.4.2.1a_run.bat",
       u8"Julius本体が見つかりません。\n\n「講演音声認識キット」のHPを開くので\n 「lsr-kit-v4.4.2.1a.zip」をダウンロードして\n"
       u8"zipファイル内の「lsr-kit-v4.4.2.1a」フォルダーを  \nHanasoのフォルダーに、そのままコピーしてください。"},
      {"audio tool, speech kit", &TF_DLL_main::RadioButton4_julius, &TF_DLL_main::Button16, "ssr-kit-v4.4.2.1a",
       "adintool-gui.exe", "Julius_ssr-kit-v4.4.2.1a_adintool-gui.bat",
       u8"adintool-gui.exeが「ssr-kit-v4.4.2.1a」フォルダー内に見つかりません。\n\n「話し言葉音声認識キット」のHPを開くので\n"
       u8" 「ssr-kit-v4.4.2.1a.zip」をダウンロードして\nzipファイル内の「ssr-kit-v4.4.2.1a」フォルダーを\n"
       u8"Hanasoのフォルダーに、そのままコピーしてください。"},
      {"audio tool, lecture kit", &TF_DLL_main::RadioButton5_julius, &TF_DLL_main::Button16, "lsr-kit-v4.4.2.1a",
       "adintool-gui.exe", "Julius_lsr-kit-v4.4.2.1a_adintool-gui.bat",
       u8"adintool-gui.exeが「lsr-kit-v4.4.2.1a」フォルダー内に見つかりません。\n\n「講演音声認識キット」のHPを開くので\n"
       u8" 「lsr-kit-v4.4.2.1a.zip」をダウンロードして\nzipファイル内の「lsr-kit-v4.4.2.1a」フォルダーを  \n"
       u8"Hanasoのフォルダーに、そのままコピーしてください。"},
  };
  // Holds the whole browser log after each case, so its size plus one waits for the next line: the
  // third case waits for 3. The indexes then follow the order of the cases.
  std::vector<std::string> pages;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (F_DLL_main->*c.kit)->SetChecked(true);
    forms::Button* button = F_DLL_main->*c.button;
    dialogs.Records.clear();
    button->Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{Sj(c.missing)});
    pages = Recorded("browser", pages.size() + 1);

    std::filesystem::create_directories(FolderPath() / c.folder);
    // An empty file is enough, as the click only needs the program to be there and goes on to the
    // script.
    WriteFile(std::string(c.folder) + "/" + c.program, "");
    dialogs.Records.clear();
    button->Click();
    const std::string script = c.script;
    EXPECT_EQ(Messages(), std::vector<std::string>{Sj(u8"「") + script + Sj(u8"」が見つかりません。\n\nHanasoのフォルダーの中に　「") +
                                                   script + Sj(u8"」　をコピーしてください。\n\nファイルは、Hanasoに同梱されています。")});

    Recorder(script);
    dialogs.Records.clear();
    button->Click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Recorded(script, 1), std::vector<std::string>{""});
  }
  // One page per kit.
  EXPECT_EQ(pages[0], pages[2]);
  EXPECT_EQ(pages[1], pages[3]);
  EXPECT_NE(pages[0], pages[1]);
}

// The kit's folder is absent here, yet no message appears once CheckBox7 is off. The test picks no
// kit; the speech kit's script is the one that starts.
TEST_F(SpeechPracticeJuliusTest, WithoutTheKitCheckOnlyTheScriptIsNeeded) {
  F_DLL_main->CheckBox7->SetChecked(false);
  Recorder("Julius_ssr-kit-v4.4.2.1a_run.bat");
  F_DLL_main->Button15->Click();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Recorded("Julius_ssr-kit-v4.4.2.1a_run.bat", 1).size(), 1u);
}

TEST_F(SpeechPracticeJuliusTest, TheHiddenKitChoiceStartsNothing) {
  F_DLL_main->RadioButton3_julius->SetChecked(true);
  F_DLL_main->Button15->Click();
  F_DLL_main->Button16->Click();
  EXPECT_TRUE(dialogs.Records.empty());
  // The browser recorder creates this file on its first start, so its absence means no page was
  // opened.
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / "browser.args"));
}

TEST_F(SpeechPracticeJuliusTest, ThePaletteBoxTakesRollOnesColouringAway) {
  Ftemp_mae_9i->CheckBox59->SetChecked(true);
  F_DLL_main->CheckBox5->SetChecked(true);
  EXPECT_FALSE(Ftemp_mae_9i->CheckBox59->Checked());
  // The notice's two lines.
  EXPECT_EQ(LogCount(u8"「Zedra」ウィンドウの「Julius」ページの「他のHanasoの確認修正パレットへも送信(自分のパレットにも入れる)」"
                     u8"チェックを入れたので"),
            1);
  EXPECT_EQ(LogCount(u8"「テンプレート前ロール」ウィンドウの「自訂」ページの「「ロール1」の自動訂正行を青、訂正文字を赤字表示」"
                     u8"チェックを外しました。"),
            1);
  // Unticked roll-1 colouring stays so, without a notice.
  F_DLL_main->CheckBox5->SetChecked(false);
  F_DLL_main->CheckBox5->SetChecked(true);
  // This text is the end of the notice's second line, so a total still at 1 means the second tick
  // logged nothing new.
  EXPECT_EQ(LogCount(u8"チェックを外しました。"), 1);
}

}  // namespace
}  // namespace hanaso_test
