// The voice-call plug-in and the caption bridges as the display and the
// typist's input feed them, and what the voice-call plug-in's callbacks do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "tests/main_window/typist_input_support.h"
#include "tests/support/test_plugin.h"

namespace hanaso_test {
namespace {

// Opens the voice-call plug-in and both caption bridges and checks the traffic between them, the
// display and the team members. Received and typed lines flow out to the libraries, while the
// plug-in's callbacks are told apart by their number: 0 logs, 1 sends to the members, 2 displays,
// 3 runs a display command and 4 fills the monitor line. OpenAll empties the three records after
// opening, so a test counts only what its own steps cause. The start tests open the voice-call
// plug-in alone.
class ExternalToolsQuoskTest : public TeamTypistFixture {
protected:
  void SetUp() override {
    TeamTypistFixture::SetUp();
    talk2e->ProgramFolder = HANASO_TEST_PLUGINS;
    ASSERT_TRUE(quosk.Loaded() && ttc.Loaded() && col.Loaded());
  }
  void OpenAll() {
    F_DLL_main->Button1Click(nullptr);
    F_DLL_main->Button5Click(nullptr);
    F_DLL_main->Button7Click(nullptr);
    ASSERT_TRUE(F_DLL_main->PluginOpen(Plugin::kQuosk));
    for (const TestPlugin* plugin : {&quosk, &ttc, &col}) plugin->Reset();
  }
  // The internet window in home input without its bridge group.
  static void HomeInput() {
    Fip_list->GroupBox5->SetVisible(true);
    Fip_list->GroupBox21->SetVisible(false);
  }

  const TestPlugin quosk{"quosk"}, ttc{"dll_ttc"}, col{"dll_col"};
};

TEST_F(ExternalToolsQuoskTest, ReceivedAndOwnLinesReachThePlugInAndFrameAWithTheAddressWhenAsked) {
  struct Case {
    bool addAddress;
    std::string receivedFrame, ownFrame;
  };
  const Case cases[] = {
      {false, "1heard", "1typed"},
      {true, "1192.168.1.21   heard", "1192.168.1.10   typed"},
  };
  OpenAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.addAddress);
    F_DLL_main->CheckBox1->SetChecked(c.addAddress);
    for (const TestPlugin* plugin : {&quosk, &ttc, &col}) plugin->Reset();
    Receive(kMember1, std::string("heard"));
    talk2e->CommitText("typed");
    EXPECT_EQ(quosk.TextsOf("sub_skype_sendmessage"), (std::vector<std::string>{"heard", "typed"}));
    EXPECT_EQ(ttc.TextsOf("dll_ttc_sndmsg"), (std::vector<std::string>{c.receivedFrame, c.ownFrame}));
    EXPECT_EQ(col.TextsOf("dll_col_sndmsg"), (std::vector<std::string>{c.receivedFrame, c.ownFrame}));
  }
}

TEST_F(ExternalToolsQuoskTest, ThePlugInsShownLineIsDisplayedButNotHandedBackAndItsCommittedLineOnlySent) {
  OpenAll();
  quosk.CallBack(2, "shown");
  EXPECT_EQ(NewLines(), std::vector<std::string>{"shown"});
  EXPECT_TRUE(quosk.TextsOf("sub_skype_sendmessage").empty());
  EXPECT_EQ(ttc.TextsOf("dll_ttc_sndmsg"), std::vector<std::string>{"1shown"}) << "the bridges still get it";
  EXPECT_TRUE(DisplayLinesSent().empty());

  quosk.CallBack(1, "committed");
  EXPECT_EQ(DisplayLinesSent(), std::vector<std::string>{"committed"});
  // Number 1 adds nothing to the display: NewLines still gives just the line shown before.
  EXPECT_EQ(NewLines(), std::vector<std::string>{"shown"});
  EXPECT_TRUE(quosk.TextsOf("sub_skype_sendmessage").empty());
}

TEST_F(ExternalToolsQuoskTest, ThePlugInsLogAndHintGoToTheMessageLogAndTheMonitorLine) {
  OpenAll();
  quosk.CallBack(0, Sj(u8"接続しました"));
  quosk.CallBack(4, Sj(u8"相手の入力"));
  EXPECT_TRUE(LogContains(u8"【PelnoDLL】接続しました"));
  EXPECT_EQ(talk2e->RichEdit27->Text(), Sj(u8"相手の入力"));
}

TEST_F(ExternalToolsQuoskTest, ThePlugInsDisplayCommandsActHereAndGoToTheMembers) {
  struct Case {
    std::string command, sent;
    std::vector<std::string> left;
    bool scrolledAway;  // the lines stay in the buffer, out of sight
  };
  // Two lines are on display: undo takes the whole last one, del only its last character (two
  // becomes tw), an unknown command nothing. cls keeps both in the buffer and scrolls past them.
  // An empty sent means that nothing goes to the members.
  const Case cases[] = {
      {"$undo$", "undo", {"one"}, false},
      {"$del$", "del", {"one", "tw"}, false},
      {"$other$", "", {"one", "two"}, false},
      {"$cls$", "cls", {"one", "two"}, true},
  };
  OpenAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Set(talk2e->CheckBox22);
    talk2e->RichEdit2->Lines().Clear();
    // mark_ returns to the start together with the cleared display, so NewLines covers both lines
    // of this round.
    mark_ = 0;
    talk2e->CommitText("one");
    talk2e->CommitText("two");
    // Drops whatever the two commits sent, leaving only the command to count.
    lan.ClearSent();
    quosk.CallBack(3, c.command);
    std::vector<std::string> shown;
    for (const std::string& line : NewLines())
      if (!line.empty()) shown.push_back(line);
    EXPECT_EQ(shown, c.left);
    // Scrolled away means that the bottom line lies a full view below the last line: with a
    // LineCount of 2 and 10 visible lines, BottomLine has to be 12 or more.
    EXPECT_EQ(talk2e->Scroll.BottomLine >= talk2e->Display->LineCount() + talk2e->Scroll.VisibleLines,
              c.scrolledAway);
    EXPECT_EQ(SentTo(6723), c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
  }
}

TEST_F(ExternalToolsQuoskTest, InHomeInputOnlyTheWholeAccessCodeLetsThePlugInStart) {
  struct Case {
    const char8_t* typed;
    bool starts;
  };
  // Empty, one character too long, one too short and exact: the code is compared whole.
  const Case cases[] = {{u8"", false}, {u8"雪月虎x", false}, {u8"雪月", false}, {u8"雪月虎", true}};
  const std::u8string refusal = u8"QuoskはIPアドレスリストと同時には使えません。離脱してIPアドレスリストを消してください。";
  HomeInput();
  for (const Case& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.typed));
    F_DLL_main->FreePlugin(Plugin::kQuosk);
    quosk.Reset();
    // The log is not cleared between rounds, so the count before the click is the base: a refusal
    // adds one, a start none.
    const int refusals = LogCount(refusal);
    F_DLL_main->Edit1->SetText(Sj(c.typed));
    F_DLL_main->Button1Click(nullptr);
    EXPECT_EQ(F_DLL_main->PluginOpen(Plugin::kQuosk), c.starts);
    EXPECT_EQ(quosk.TextsOf("Modeless").size(), c.starts ? 1u : 0u);
    EXPECT_EQ(LogCount(refusal), refusals + (c.starts ? 0 : 1));
  }
  // Beside the bridge group the plug-in starts without the code.
  F_DLL_main->FreePlugin(Plugin::kQuosk);
  F_DLL_main->Edit1->SetText("");
  Fip_list->GroupBox21->SetVisible(true);
  F_DLL_main->Button1Click(nullptr);
  EXPECT_TRUE(F_DLL_main->PluginOpen(Plugin::kQuosk));
}

// A second "Quosk起動" opens no second window and hands over no second set
// of callbacks: the open plug-in is named in the message log.
TEST_F(ExternalToolsQuoskTest, ASecondStartKeepsTheOpenPlugIn) {
  F_DLL_main->Button1->Click();
  ASSERT_TRUE(F_DLL_main->PluginOpen(Plugin::kQuosk));
  F_DLL_main->Button1->Click();
  EXPECT_EQ(quosk.TextsOf("Modeless").size(), 1u);
  EXPECT_EQ(LogCount(u8"【PelnoDLL】Quoskは起動しています。"), 1);
  EXPECT_TRUE(F_DLL_main->PluginOpen(Plugin::kQuosk));
}

TEST_F(ExternalToolsQuoskTest, AMissingPlugInIsLoggedNotShown) {
  // A folder without the library makes the load fail; this loader reports it in the message log,
  // where the ttc loader shows a dialog.
  talk2e->ProgramFolder = FolderSj();
  F_DLL_main->Button1Click(nullptr);
  EXPECT_TRUE(LogContains(u8"【PelnoDLL】quosk.dllがありません"));
  EXPECT_TRUE(dialogs.Records.empty());
  EXPECT_FALSE(F_DLL_main->PluginOpen(Plugin::kQuosk));
}

TEST_F(ExternalToolsQuoskTest, TheTypistsLiveInputAndDisplayCommandKeysReachThePlugIn) {
  OpenAll();
  Type(u8"あい");
  Press(forms::vk::Left);
  EXPECT_EQ(quosk.TextsOf("sub_skype_monitor"), std::vector<std::string>{Sj(u8"あい")});
  talk2e->CheckBox47->SetChecked(true);
  Press(forms::vk::F9);
  Press(forms::vk::F11);
  Press(forms::vk::F11, forms::ssShift);
  // F9 gives undo, F11 del and Shift+F11 cls, in the same words the plug-in itself uses for its
  // display commands.
  EXPECT_EQ(quosk.TextsOf("sub_skype_undo"), (std::vector<std::string>{"$undo$", "$del$", "$cls$"}));
}

}  // namespace
}  // namespace hanaso_test
