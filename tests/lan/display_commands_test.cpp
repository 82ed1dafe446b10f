// "undo", "del" and "cls" between the PCs of a team: what is sent in each
// mode, and what a received one does here.
#include <gtest/gtest.h>

#include "tests/lan/lan_test_support.h"

namespace hanaso_test {
namespace {

class DisplayCommandsTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
  }
};

TEST_F(DisplayCommandsTest, MembersGetTheWordOnTheUndoPortOrInsideADisplayLineInRemoteMode) {
  talk2e->SendCommandToMembers("del", true, true);
  EXPECT_EQ(SentTo(kMember1, 6723), std::vector<std::string>{"del"});
  EXPECT_EQ(SentTo(kMember2, 6723), std::vector<std::string>{"del"});
  lan.ClearSent();
  Fip_list->CheckBox48->SetChecked(true);
  talk2e->SendCommandToMembers("undo", true, true);
  talk2e->SendCommandToMembers("other", true, true);
  EXPECT_TRUE(SentTo(kMember1, 6723).empty());
  EXPECT_EQ(SentTo(kMember1, 6711), std::vector<std::string>{"$undx$"});
}

TEST_F(DisplayCommandsTest, TheReverseCKeeperReachesBridgedMembersThroughTheDisplayRelay) {
  Fip_list->CheckBox48->SetChecked(true);
  Fip_list->CheckBox40->SetChecked(true);
  Fip_list->CheckBox89->SetChecked(true);
  talk2e->Members[0].Bridge->SetChecked(true);
  talk2e->SendCommandToMembers("cls", true, false);
  EXPECT_EQ(SentTo(kMember1, 6711), std::vector<std::string>{"$clsx$"});
  EXPECT_EQ(SentTo(kMember2, 6711), std::vector<std::string>{"$clsx$"});
  lan.ClearSent();
  talk2e->SendCommandToMembers("del", false, true);
  EXPECT_EQ(SentTo(kMember1, 6711), std::vector<std::string>{"$delx$"});
  EXPECT_TRUE(SentTo(kMember2, 6711).empty());
  // In anti-drop mode the relay numbers its lines itself and sends each twice.
  talk2e->CheckBox99->SetChecked(true);
  lan.ClearSent();
  clocked.SendTimes.clear();
  talk2e->SendCommandToMembers("undo", false, true);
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
  talk2e->Edit35->SetText(Sj(u8"読込み失敗"));
  talk2e->StartupComplete = true;
  talk2e->BroadcastUndo();
  EXPECT_TRUE(lan.Sent().empty());
  EXPECT_TRUE(LogContains(u8"自分のＩＰアドレスが間違っています。"));
}

TEST_F(DisplayCommandsTest, ReceivedWordsAreRecordedAndActOnTheDisplay) {
  loop.SetLocalTime(text::DateTime{2026, 1, 1, 10, 0, 0, 5});
  talk2e->CheckBox32->SetChecked(true);
  talk2e->RichEdit3->Lines().Clear();
  Receive(kMember1, u8"first");
  Receive(kMember1, u8"second");
  ReceiveCommand(kMember1, "undo");
  EXPECT_EQ(NewLines(), std::vector<std::string>{"first"});
  ReceiveCommand(kOutsider, "cls");
  ReceiveCommand(kMember1, "UNDO");
  EXPECT_EQ(talk2e->RichEdit3->Lines().Lines(), (std::vector<std::string>{
                                                    "10:0:0:5,[192.168.1.21],first",
                                                    "10:0:0:5,[192.168.1.21],second",
                                                    "10:0:0:5,[192.168.1.21]," + Sj(u8"（Ｕｎｄｏ）"),
                                                    "10:0:0:5,[192.168.1.99]," + Sj(u8"（ｃｌｓ）"),
                                                }));
}

TEST_F(DisplayCommandsTest, TheVoiceCallPluginHearsOfAppliedWordsOnlyWhileActive) {
  std::vector<std::string> heard;
  ReceiveCommand(kMember1, "cls");
  F_DLL_main->QuoskReceiveUndo = [&](const std::string& text) { heard.push_back(text); };
  ReceiveCommand(kMember1, "undo");
  ReceiveCommand(kMember1, "del");
  ReceiveCommand(kMember1, "UNDO");
  talk2e->CheckBox85->SetChecked(true);
  ReceiveCommand(kMember1, "cls");
  talk2e->CheckBox85->SetChecked(false);
  ReceiveCommand(kMember2, "cls");
  EXPECT_EQ(heard, (std::vector<std::string>{"$undo$", "$del$", "$cls$"}));
}

TEST_F(DisplayCommandsTest, CorrectionModeQueuesTheWordAndForwardsNothing) {
  Fip_list->CheckBox40->SetChecked(true);
  talk2e->CheckBox85->SetChecked(true);
  ReceiveCommand(kMember1, "del");
  EXPECT_EQ(Fwa_stop_moni->Memo2->Lines().Lines(), std::vector<std::string>{"$del$"});
  EXPECT_TRUE(SentTo(kMember2, 6723).empty());
}

TEST_F(DisplayCommandsTest, ABridgePcPassesWordsToTheOtherSide) {
  struct Case {
    bool keeper, cameThroughBridge, toLanMembers;
  };
  Fip_list->CheckBox40->SetChecked(true);
  for (const Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true},
                       Case{true, true, false}}) {
    Fip_list->CheckBox89->SetChecked(c.keeper);
    lan.ClearSent();
    talk2e->ApplyRemoteUndo("cls", kOutsider, c.cameThroughBridge);
    EXPECT_EQ(SentTo(kMember2, 6723), c.toLanMembers ? std::vector<std::string>{"cls"} : std::vector<std::string>{})
        << "keeper " << c.keeper << ", through the bridge " << c.cameThroughBridge;
  }
}

TEST_F(DisplayCommandsTest, ThePartnerProgramHearsOfEveryDatagramOnTheUndoPort) {
  ReceiveCommand(kMember1, "UNDO");
  F_DLL_main->CheckBox13->SetChecked(true);
  ReceiveCommand(kMember1, "UNDO");
  ReceiveCommand(kMember1, "cls");
  EXPECT_EQ(PartnerPokes, (std::vector<std::string>{"00$undo$false$", "00$undo$false$"}));
}

}  // namespace
}  // namespace hanaso_test
