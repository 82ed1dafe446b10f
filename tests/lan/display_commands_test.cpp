// "undo", "del" and "cls" between the PCs of a team: what is sent in each
// mode, and what a received one does here.
#include <gtest/gtest.h>

#include <functional>

#include "external/dll_main.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/bridge_on.h"
#include "tests/support/relay_tap.h"
#include "tests/support/test_plugin.h"
#include "tests/support/partner_practice.h"

namespace hanaso_test {
namespace {

// Both tests and helpers count slots from 1, while talk2e->Members counts from 0, so the bridge
// tick on Members[0] further down belongs to kMember1. With two members enabled, a test can make
// one of them bridged and keep the other as the plain LAN case.
class DisplayCommandsTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
  }
};

TEST_F(DisplayCommandsTest, MembersGetTheWordOnTheUndoPortOrInsideADisplayLineInRemoteMode) {
  // In the ordinary mode the bare word goes to each member's undo port, 6723, once per member.
  talk2e->SendCommandToMembers("del", true, true);
  EXPECT_EQ(SentTo(kMember1, 6723), std::vector<std::string>{"del"});
  EXPECT_EQ(SentTo(kMember2, 6723), std::vector<std::string>{"del"});
  lan.ClearSent();
  Fip_list->CheckBox48->SetChecked(true);
  talk2e->SendCommandToMembers("undo", true, true);
  // Only known words have a form for use inside a display line. "undo" becomes "$undx$" on port
  // 6711, while "other" produces nothing, so the list expected below holds a single entry. Nothing
  // may go to 6723 in this mode either.
  talk2e->SendCommandToMembers("other", true, true);
  EXPECT_TRUE(SentTo(kMember1, 6723).empty());
  EXPECT_EQ(SentTo(kMember1, 6711), std::vector<std::string>{"$undx$"});
}

TEST_F(DisplayCommandsTest, TheReverseCKeeperReachesBridgedMembersThroughTheDisplayRelay) {
  Fip_list->CheckBox48->SetChecked(true);
  TurnBridgeOn();
  Fip_list->CheckBox89->SetChecked(true);
  talk2e->Members[0].Bridge->SetChecked(true);
  // With the first flag alone the line reaches both members, although only slot 1 has its bridge
  // box ticked.
  talk2e->SendCommandToMembers("cls", true, false);
  EXPECT_EQ(SentTo(kMember1, 6711), std::vector<std::string>{"$clsx$"});
  EXPECT_EQ(SentTo(kMember2, 6711), std::vector<std::string>{"$clsx$"});
  lan.ClearSent();
  // With the second flag alone only the bridged member gets the line. The two calls together show
  // that the flags do not simply mean "bridged" and "not bridged" for a keeper in remote mode.
  talk2e->SendCommandToMembers("del", false, true);
  EXPECT_EQ(SentTo(kMember1, 6711), std::vector<std::string>{"$delx$"});
  EXPECT_TRUE(SentTo(kMember2, 6711).empty());
  // In anti-drop mode the relay numbers its lines itself and sends each twice.
  talk2e->CheckBox99->SetChecked(true);
  lan.ClearSent();
  // Cleared together with the sent list, so that entries 0 and 1 below are the two copies of the
  // one "undo".
  clocked.SendTimes.clear();
  talk2e->SendCommandToMembers("undo", false, true);
  EXPECT_EQ(SentTo(kMember1, 6711), std::vector<std::string>{"1$undx$"});
  // The first copy left during the call itself. The second waits for the loop's clock, and carries
  // the same digit 1 so that a receiver can recognise it as a repeat.
  loop.Advance(50);
  EXPECT_EQ(SentTo(kMember1, 6711), (std::vector<std::string>{"1$undx$", "1$undx$"}));
  ASSERT_EQ(clocked.SendTimes.size(), 2u);
  EXPECT_EQ(clocked.SendTimes[1] - clocked.SendTimes[0], 50);
}

TEST_F(DisplayCommandsTest, BroadcastsGoToTheOwnNetworkOrNowhereWithoutAValidOwnAddress) {
  talk2e->BroadcastDisplayCommand("cls");
  talk2e->BroadcastUndo();
  EXPECT_EQ(SentTo("192.168.1.255", 6723), (std::vector<std::string>{"cls", "undo"}));
  lan.ClearSent();
  // After start-up an invalid own address is rewritten; a failed read keeps it.
  talk2e->StartupComplete = false;
  // The text is not an IP address, so no broadcast address can be derived from it. The start-up
  // flag is off just for this assignment, otherwise the text would be replaced before
  // BroadcastUndo reads it.
  talk2e->Edit35->SetText(Sj(u8"読込み失敗"));
  talk2e->StartupComplete = true;
  talk2e->BroadcastUndo();
  EXPECT_TRUE(lan.Sent().empty());
  EXPECT_TRUE(LogContains(u8"自分のＩＰアドレスが間違っています。"));
}

TEST_F(DisplayCommandsTest, ReceivedWordsAreRecordedAndActOnTheDisplay) {
  // A fixed clock makes the stamps predictable. The record writes its numbers without padding, so
  // this moment appears as 10:0:0:5, the last figure being the milliseconds.
  loop.SetLocalTime(text::DateTime{2026, 1, 1, 10, 0, 0, 5});
  talk2e->CheckBox32->SetChecked(true);
  talk2e->RichEdit3->Lines().Clear();
  Receive(kMember1, u8"first");
  Receive(kMember1, u8"second");
  ReceiveCommand(kMember1, "undo");
  // The received "undo" takes away the last line, "second", and leaves "first" standing.
  EXPECT_EQ(NewLines(), std::vector<std::string>{"first"});
  // The sender of a word need not be a member: this one is recorded under the outsider's address
  // like any other.
  ReceiveCommand(kOutsider, "cls");
  ReceiveCommand(kMember1, "UNDO");
  // Five datagrams went in, and a sixth for the capital "UNDO", but the record lists only the two
  // lines and the two lower-case words after its clearing: words are matched by case. The undo
  // removed "second" from the display, not from this record.
  EXPECT_EQ(talk2e->RichEdit3->Lines().Lines(), (std::vector<std::string>{
                                                    "10:0:0:5,[192.168.1.21],first",
                                                    "10:0:0:5,[192.168.1.21],second",
                                                    "10:0:0:5,[192.168.1.21]," + Sj(u8"（Ｕｎｄｏ）"),
                                                    "10:0:0:5,[192.168.1.99]," + Sj(u8"（ｃｌｓ）"),
                                                }));
}

TEST_F(DisplayCommandsTest, TheVoiceCallPluginHearsOfAppliedWordsOnlyWhileActive) {
  const TestPlugin quosk("quosk");
  ASSERT_TRUE(quosk.Loaded());
  talk2e->ProgramFolder = HANASO_TEST_PLUGINS;
  // Sent before the plugin is opened, so it must not appear in the plugin's list at the end.
  ReceiveCommand(kMember1, "cls");
  F_DLL_main->Button1Click(nullptr);
  ASSERT_TRUE(F_DLL_main->PluginOpen(Plugin::kQuosk));
  ReceiveCommand(kMember1, "undo");
  ReceiveCommand(kMember1, "del");
  ReceiveCommand(kMember1, "UNDO");
  // In correction mode the word is queued instead of applied, so this "cls" is not passed to the
  // plugin. The one from kMember2 below, after the mode is off again, is.
  talk2e->CheckBox85->SetChecked(true);
  ReceiveCommand(kMember1, "cls");
  talk2e->CheckBox85->SetChecked(false);
  ReceiveCommand(kMember2, "cls");
  // Of the six words received since the start, three remain: the first "cls" came too early,
  // "UNDO" is no known word and the second "cls" was held by correction mode.
  EXPECT_EQ(quosk.TextsOf("sub_skype_undo"), (std::vector<std::string>{"$undo$", "$del$", "$cls$"}));
}

TEST_F(DisplayCommandsTest, CorrectionModeQueuesTheWordAndForwardsNothing) {
  TurnBridgeOn();
  talk2e->CheckBox85->SetChecked(true);
  ReceiveCommand(kMember1, "del");
  // The queue holds the word between dollar signs, unlike the bare "del" that came in on the port.
  EXPECT_EQ(Fwa_stop_moni->Memo2->Lines().Lines(), std::vector<std::string>{"$del$"});
  EXPECT_TRUE(SentTo(kMember2, 6723).empty());
}

TEST_F(DisplayCommandsTest, ABridgePcPassesWordsToTheOtherSide) {
  struct Case {
    bool keeper, cameThroughBridge, toLanMembers;
  };
  TurnBridgeOn();
  // The four rows cover every combination. LAN members get the word exactly when one of the two
  // conditions holds but not both: a keeper hands on what came from its own side, and a PC that is
  // no keeper hands on what came through the bridge.
  for (const Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true},
                       Case{true, true, false}}) {
    Fip_list->CheckBox89->SetChecked(c.keeper);
    lan.ClearSent();
    // Called directly, because the third argument, whether the word came through the bridge, is
    // what the table varies.
    talk2e->ApplyRemoteUndo("cls", kOutsider, c.cameThroughBridge);
    EXPECT_EQ(SentTo(kMember2, 6723), c.toLanMembers ? std::vector<std::string>{"cls"} : std::vector<std::string>{})
        << "keeper " << c.keeper << ", through the bridge " << c.cameThroughBridge;
  }
}

TEST_F(DisplayCommandsTest, ABridgedMemberGetsTheWordOverTheBridgeOrFromTheUndoServerByTheFlags) {
  // On the second channel the undo port is 6823; the bridge stays at 6723.
  // The move empties the member list.
  talk2e->ComboBox2->SetItemIndex(1);
  // The channel choice takes effect on the ports here. The members must be enabled after this
  // call, since it leaves the slots empty.
  talk2e->RebindAllEndpoints();
  EnableMember(1, kMember1);
  EnableMember(2, kMember2);
  TurnBridgeOn();
  talk2e->Members[0].Bridge->SetChecked(true);
  struct Case {
    bool toBridged, toLan;
    std::vector<std::string> overBridge, fromUndoServer;
  };
  // The last row is the one to keep in mind: with both flags set the bridged member still gets the
  // word once, over the bridge on 6723, and not a second time on 6823. The unbridged member
  // follows the second flag alone.
  const Case cases[] = {
      {true, false, {"del"}, {}},
      {false, true, {}, {"del"}},
      {true, true, {"del"}, {}},
  };
  for (const Case& c : cases) {
    lan.ClearSent();
    talk2e->SendCommandToMembers("del", c.toBridged, c.toLan);
    EXPECT_EQ(SentTo(kMember1, 6723), c.overBridge) << c.toBridged << c.toLan;
    EXPECT_EQ(SentTo(kMember1, 6823), c.fromUndoServer) << c.toBridged << c.toLan;
    EXPECT_EQ(SentTo(kMember2, 6823), c.toLan ? std::vector<std::string>{"del"} : std::vector<std::string>{});
  }
}

TEST_F(DisplayCommandsTest, AWordPassedOnOverTheBridgeIsCopiedToTheRelayCompanion) {
  const RelayTap relay;
  talk2e->ApplyRemoteUndo("cls", kOutsider, false);
  // With the bridge off the word is not passed on, so the companion gets no copy.
  EXPECT_TRUE(relay.Packets().empty());
  TurnBridgeOn();
  talk2e->ApplyRemoteUndo("cls", kOutsider, false);
  // The copy names the port and the word after a leading 2, so the companion can tell an undo-port
  // word from a display line.
  EXPECT_EQ(relay.Joined(), std::vector<std::string>{"2,6723,cls"});
}

// The limited broadcast reports its own tag, the class broadcast another.
TEST_F(DisplayCommandsTest, AFailedBroadcastIsReportedWithTheTagOfItsKind) {
  struct Case {
    const char* what;
    uint16_t port;
    std::function<void()> send;
    const char *classTag, *limitedTag;
  };
  const Case cases[] = {
      {"display line", 6711, [] { talk2e->BroadcastDisplayToTeams("x"); }, "31", "BC4"},
      {"display command", 6723, [] { talk2e->BroadcastDisplayCommand("cls"); }, "17", "BC2"},
      {"own undo", 6723, [] { talk2e->BroadcastUndo(); }, "20", "BC3"},
  };
  for (const Case& c : cases) {
    // Only sends to the port under test fail, so a notice can come from no other traffic.
    clocked.failingSendPort = c.port;
    for (const bool limited : {false, true}) {
      // The box picks the kind of broadcast and with it the tag: a failing BroadcastUndo reports
      // "20" for the class broadcast and "BC3" for the limited one.
      talk2e->CheckBox86->SetChecked(limited);
      const int before = LogLineCount();
      c.send();
      std::vector<std::string> notices;
      for (const std::string& line : LogLinesFrom(before))
        if (line.rfind(Sj(u8"【通信エラー】"), 0) == 0) notices.push_back(line);
      // Comparing the whole list also proves that one failed send gives one notice, not several.
      EXPECT_EQ(notices, std::vector<std::string>{SocketErrorNotice(limited ? c.limitedTag : c.classTag)})
          << c.what << (limited ? ", limited" : ", class");
    }
  }
}

// Any other text would be recorded by the partner program as a line of its own.
TEST_F(DisplayCommandsTest, ThePartnerProgramHearsOnlyOfTheWordsTheUndoPortKnows) {
  // Received before the partner program is marked as running, so it must leave no poke.
  ReceiveCommand(kMember1, "undo");
  hanaso_test::MarkPartnerProgramRunning();
  for (const char* word : {"UNDO", "undo", "hello", "del", "", "cls", "undox"}) ReceiveCommand(kMember1, word);
  // Seven words arrive and three count: "undo", "del" and "cls". All three reach the partner as
  // the same "$undo$" text. The capitals, the empty word, "hello" and "undox" give nothing.
  EXPECT_EQ(PartnerPokes, (std::vector<std::string>(3, "00$undo$false$")));
}

}  // namespace
}  // namespace hanaso_test
