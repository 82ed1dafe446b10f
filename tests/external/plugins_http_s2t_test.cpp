// The web server plug-in's requests and caption page, the speech-to-text
// library's roll-1 option and texts, and the bridges' test sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "tests/support/app_fixture.h"
#include "tests/support/test_plugin.h"

namespace hanaso_test {
namespace {

// Plays both sides of the plug-in interface: the fixture points the program at the folder of test
// plug-ins, the window's buttons open them, and a TestPlugin reads back what the program sent and
// calls the program as the library would. The HTTP tests start with the library open and its
// record emptied. The speech-to-text and bridge tests open theirs themselves, because they also
// check the dialog shown while it is closed.
class PluginFolderFixture : public AppFixture {
protected:
  PluginFolderFixture() {
    Start();
    talk2e->ProgramFolder = HANASO_TEST_PLUGINS;
  }
  std::vector<std::string> DialogTexts() const {
    std::vector<std::string> texts;
    for (const auto& record : dialogs.Records) texts.push_back(record.Text);
    return texts;
  }
};

// Splits a recorded text at its recorded line breaks.
std::vector<std::string> RecordedLines(const std::string& recorded) {
  std::vector<std::string> lines;
  // The record holds a line break as four visible characters, backslash r backslash n, hence the
  // step of 4 below. For a, break, b the break is found at 1, the next piece starts at 5, and b
  // ends the loop. A break at the very end adds no empty piece, and an empty text gives no lines.
  for (size_t start = 0; start < recorded.size();) {
    const size_t end = recorded.find("\\r\\n", start);
    lines.push_back(recorded.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 4;
  }
  return lines;
}

class ExternalToolsHttpTest : public PluginFolderFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(http.Loaded());
    F_DLL_main->Button4Click(nullptr);
    ASSERT_TRUE(F_DLL_main->PluginOpen(Plugin::kHttp));
    http.Reset();
  }
  const TestPlugin http{"dll_http"};
};

TEST_F(ExternalToolsHttpTest, RequestsBeforeStartUpOnlyRecordTheirText) {
  talk2e->StartupComplete = false;
  for (const char8_t* request : {u8"表示設定要求", u8"IPアドレス要求"}) {
    http.CallBack(0, Sj(request));
    // The text reaches Edit2 although no answer goes out, so the start-up check may hold back only
    // the answer, not the recording.
    EXPECT_EQ(F_DLL_main->Edit2->Text(), Sj(request));
  }
  EXPECT_TRUE(http.Calls().empty());
  talk2e->StartupComplete = true;
}

TEST_F(ExternalToolsHttpTest, TheSettingsRequestGetsTheSettingsEndingWithChannelTeamAndPcName) {
  talk2e->Edit30->SetText("PC-A");
  http.CallBack(0, Sj(u8"表示設定要求"));
  const std::vector<std::string> sent = http.TextsOf("dll_http_sndmsg_setting");
  ASSERT_EQ(sent.size(), 1u);
  std::vector<std::string> lines = RecordedLines(sent[0]);
  // Four pieces leave at least three after an empty last one is dropped, which keeps end() - 3
  // inside the list.
  ASSERT_GE(lines.size(), 4u);
  if (lines.back().empty()) lines.pop_back();
  const std::vector<std::string> last(lines.end() - 3, lines.end());
  EXPECT_EQ(last, (std::vector<std::string>{Sj(u8"00801:0:チャンネル(「保存」ボタンの時のみ保存)"),
                                            Sj(u8"00802:1:班(「保存」ボタンの時のみ保存)"),
                                            Sj(u8"00166:PC-A:自分のパソコンのホスト名（最後に書く）")}));
  EXPECT_EQ(lines.front(), talk2e->Memo5->Lines()[0]) << "the settings text comes first";
}

TEST_F(ExternalToolsHttpTest, TheAddressRequestGetsTheOwnAddress) {
  http.CallBack(0, Sj(u8"IPアドレス要求"));
  EXPECT_EQ(F_DLL_main->Edit2->Text(), Sj(u8"IPアドレス要求"));
  EXPECT_EQ(http.TextsOf("dll_http_sndmsg_ip"), std::vector<std::string>{kOwnIP});
}

TEST_F(ExternalToolsHttpTest, TheCaptionPageFollowsTheDisplayWhileThePlugInIsOpen) {
  talk2e->CheckBox116->SetChecked(true);
  http.Reset();
  talk2e->CommitText("line");
  const std::vector<std::string> pages = http.TextsOf("dll_http_sndmsg");
  ASSERT_FALSE(pages.empty());
  EXPECT_NE(pages.back().find("line"), std::string::npos);

  // The library's own close notice marks it closed, unticks the box and is recorded in Edit2; the
  // next commit then sends no page.
  http.CallBack(0, Sj(u8"httpクローズ"));
  EXPECT_FALSE(F_DLL_main->PluginOpen(Plugin::kHttp));
  EXPECT_FALSE(talk2e->CheckBox116->Checked());
  EXPECT_EQ(F_DLL_main->Edit2->Text(), Sj(u8"httpクローズ"));
  http.Reset();
  talk2e->CommitText("after");
  EXPECT_TRUE(http.Calls().empty());
}

TEST_F(ExternalToolsHttpTest, AnotherTextChangesNothing) {
  const std::string before = F_DLL_main->Edit2->Text();
  // One character beyond the close notice: the text is compared whole, and an unknown one is not
  // even recorded in Edit2.
  http.CallBack(0, Sj(u8"httpクローズ2"));
  EXPECT_EQ(F_DLL_main->Edit2->Text(), before);
  EXPECT_TRUE(F_DLL_main->PluginOpen(Plugin::kHttp));
}

class ExternalToolsS2tTest : public PluginFolderFixture {
protected:
  void SetUp() override { ASSERT_TRUE(s2t.Loaded()); }
  void OpenS2t() {
    F_DLL_main->Button10Click(nullptr);
    ASSERT_TRUE(F_DLL_main->PluginOpen(Plugin::kS2t));
    s2t.Reset();
  }
  const TestPlugin s2t{"dll_s2t"};
};

TEST_F(ExternalToolsS2tTest, WhileClosedTheRollOptionAndTheTestSendAskForTheLibrary) {
  const std::string askForIt = Sj(u8"s2t dllを表示してください。");
  F_DLL_main->CheckBox2->SetChecked(true);
  EXPECT_FALSE(F_DLL_main->CheckBox2->Checked());
  // One dialog only, although the refused tick changes the box a second time when it is taken
  // back.
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{askForIt});
  F_DLL_main->Button11Click(nullptr);
  EXPECT_EQ(DialogTexts(), (std::vector<std::string>{askForIt, askForIt}));
  EXPECT_TRUE(s2t.Calls().empty());
}

TEST_F(ExternalToolsS2tTest, TheRollOptionFollowsTheLibraryBothWays) {
  OpenS2t();
  F_DLL_main->CheckBox2->SetChecked(true);
  s2t.CallBack(0, Sj(u8"ロール1off"));
  EXPECT_FALSE(F_DLL_main->CheckBox2->Checked());
  s2t.CallBack(0, Sj(u8"ロール1on"));
  EXPECT_TRUE(F_DLL_main->CheckBox2->Checked());
  s2t.CallBack(0, Sj(u8"ロール1on"));
  // Ticking sends on, the off notice unticks and sends off, the on notice ticks and sends on. The
  // repeated on leaves the box as it was, so four steps give three sends. The leading 0 marks an
  // option, the 1 further down a text.
  EXPECT_EQ(s2t.TextsOf("dll_s2t_sndmsg"),
            (std::vector<std::string>{Sj(u8"0ロール1on"), Sj(u8"0ロール1off"), Sj(u8"0ロール1on")}));
  F_DLL_main->Edit5->SetText("test");
  F_DLL_main->Button11Click(nullptr);
  EXPECT_EQ(s2t.TextsOf("dll_s2t_sndmsg").back(), "1test");
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(ExternalToolsS2tTest, ARecognisedTextIsCommittedOrQueuedForRollOne) {
  OpenS2t();
  Ftemp_mae_9i->CheckBox30->SetChecked(false);
  const int roll1Before = Ftemp_mae_9i->Memo4->Lines().Count();
  s2t.CallBack(1, Sj(u8"認識した文"));
  EXPECT_EQ(talk2e->LastCommittedText, Sj(u8"認識した文"));
  EXPECT_EQ(Ftemp_mae_9i->Memo4->Lines().Count(), roll1Before);

  F_DLL_main->CheckBox2->SetChecked(true);
  s2t.CallBack(1, Sj(u8"前ロールへ"));
  // With the option ticked the text goes to the roll-1 intake instead, so the last committed text
  // is still the first one.
  EXPECT_EQ(talk2e->LastCommittedText, Sj(u8"認識した文"));
  const text::Strings& intake = Ftemp_mae_9i->Memo4->Lines();
  ASSERT_EQ(intake.Count(), roll1Before + 1);
  EXPECT_EQ(intake[intake.Count() - 1], Sj(u8"前ロールへ"));
  const text::Strings& memo = F_DLL_main->Memo1->Lines();
  // Memo1 lists both texts, whichever way they went.
  EXPECT_EQ(memo[memo.Count() - 2], Sj(u8"認識した文"));
  EXPECT_EQ(memo[memo.Count() - 1], Sj(u8"前ロールへ"));
}

class ExternalToolsBridgeTest : public PluginFolderFixture {};

TEST_F(ExternalToolsBridgeTest, TestSendsNeedAnOpenBridgeAndCarryTheirFrameDigit) {
  const TestPlugin ttc("dll_ttc"), col("dll_col");
  F_DLL_main->Button8Click(nullptr);
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{Sj(u8"Brg dllを表示してください。")});
  F_DLL_main->Button5Click(nullptr);
  F_DLL_main->Button8Click(nullptr);
  F_DLL_main->Edit4->SetText("");
  F_DLL_main->Button9Click(nullptr);
  // Button8 sends frame A and Button9 frame B; an emptied Edit4 still goes out, as the bare 2.
  EXPECT_EQ(ttc.TextsOf("dll_ttc_sndmsg"),
            (std::vector<std::string>{"1" + Sj(u8"これをDLLのAの枠に送信します"), "2"}));
  EXPECT_TRUE(col.Calls().empty());
  EXPECT_EQ(dialogs.Records.size(), 1u);
}

}  // namespace
}  // namespace hanaso_test
