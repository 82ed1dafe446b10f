// The eight-person monitor stream: live input to every member, paced in
// remote set-ups, spared to display PCs on request, and placed in the pane
// of the member whose address the datagram names.
#include <gtest/gtest.h>

#include "side_channels/moni8_9i.h"
#include "tests/external/tcp_relay_stand_in.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/partner_practice.h"

namespace hanaso_test {
namespace {

constexpr uint16_t kEightMonitorPort = 6721;
constexpr const char* kMember5 = "192.168.1.25";
constexpr const char* kMember6 = "192.168.1.26";

class PartnerStreamsEightMonitor : public LanFixture {
protected:
  forms::RichEdit* Pane(int k) const {
    forms::RichEdit* const panes[8] = {Fmoni8_9i->RichEdit1, Fmoni8_9i->RichEdit2, Fmoni8_9i->RichEdit3,
                                       Fmoni8_9i->RichEdit4, Fmoni8_9i->RichEdit5, Fmoni8_9i->RichEdit6,
                                       Fmoni8_9i->RichEdit7, Fmoni8_9i->RichEdit8};
    return panes[k - 1];
  }
  void Live(const std::string& datagram, const std::string& from = kMember1) {
    Deliver(from, kEightMonitorPort, datagram);
  }
  // Offsets of the eight-person monitor sends from the first, in milliseconds.
  std::vector<evloop::Millis> SendOffsets(const std::function<void()>& send) {
    clocked.SendTimes.clear();
    send();
    loop.Advance(100);
    std::vector<evloop::Millis> offsets;
    for (const evloop::Millis t : clocked.SendTimes) offsets.push_back(t - clocked.SendTimes.front());
    return offsets;
  }
};

TEST_F(PartnerStreamsEightMonitor, PausesComeBeforeMembersTwoToEightWhenTheTeamIsPaced) {
  EnableMember(1, kMember1);
  EnableMember(3, kMember3);
  EnableMember(5, kMember5);
  struct Case {
    bool paced, slow1, slow2;
    std::vector<evloop::Millis> offsets;
  };
  const Case cases[] = {
      {false, true, true, {0, 0, 0}},
      {true, false, false, {0, 2, 4}},
      {true, true, false, {0, 4, 8}},
      {true, false, true, {0, 6, 12}},
      {true, true, true, {0, 6, 12}},
  };
  for (const Case& c : cases) {
    Fip_list->CheckBox82->SetChecked(c.paced);
    Fip_list->CheckBox83->SetChecked(c.slow1);
    Fip_list->CheckBox84->SetChecked(c.slow2);
    lan.ClearSent();
    EXPECT_EQ(SendOffsets([] { talk2e->SendLiveInput("abc"); }), c.offsets)
        << c.paced << c.slow1 << c.slow2;
    for (const char* member : {kMember1, kMember3, kMember5})
      EXPECT_EQ(SentTo(member, kEightMonitorPort), std::vector<std::string>{"192.168.1.10,abc"});
  }
}

// The paced sends leave from the loop; a newer text sent meanwhile, paced or
// not, reaches no member before the older one.
TEST_F(PartnerStreamsEightMonitor, PacedSendsLeaveFromTheLoopAndNoNewerTextOvertakesThem) {
  EnableMember(1, kMember1);
  EnableMember(3, kMember3);
  EnableMember(5, kMember5);
  Fip_list->CheckBox82->SetChecked(true);
  Fip_list->CheckBox84->SetChecked(true);
  ClearTimedSends();
  const evloop::Millis start = loop.Now();
  talk2e->SendLiveInput("a");
  EXPECT_EQ(loop.Now(), start);
  EXPECT_EQ(lan.Sent().size(), 1u);
  talk2e->SendLiveInputExceptDisplays("ab");
  talk2e->SendLiveInput("abc");
  loop.Advance(100);
  const std::vector<TimedSend> expected{
      {kMember1, "192.168.1.10,a", 0},    {kMember3, "192.168.1.10,a", 6},    {kMember5, "192.168.1.10,a", 12},
      {kMember1, "192.168.1.10,ab", 12},  {kMember3, "192.168.1.10,ab", 12},  {kMember5, "192.168.1.10,ab", 12},
      {kMember1, "192.168.1.10,abc", 12}, {kMember3, "192.168.1.10,abc", 18}, {kMember5, "192.168.1.10,abc", 24},
  };
  EXPECT_EQ(TimedSends(start), expected);
}

TEST_F(PartnerStreamsEightMonitor, BridgedMembersGetTheGlobalAddressAndRemoteModeSparesSuppressedOnes) {
  EnableMember(1, kMember1);
  EnableMember(2, kMember2);
  EnableMember(3, kMember3);
  Fip_list->Edit1->SetText("203.0.113.5");
  Fip_list->CheckBox40->SetChecked(true);
  talk2e->Members[1].Bridge->SetChecked(true);
  talk2e->SendSuppression.NoEightMonitor[2] = true;
  talk2e->SendLiveInput("x");
  EXPECT_EQ(SentTo(kMember1, kEightMonitorPort), std::vector<std::string>{"192.168.1.10,x"});
  EXPECT_EQ(SentTo(kMember2, kEightMonitorPort), std::vector<std::string>{"203.0.113.5,x"});
  // Outside remote mode the suppression is not consulted here.
  EXPECT_EQ(SentTo(kMember3, kEightMonitorPort), std::vector<std::string>{"192.168.1.10,x"});
  lan.ClearSent();
  Fip_list->CheckBox48->SetChecked(true);
  // Remote mode ends the bridge, whose channel change empties the member
  // rows; the reverse-C keeper bridges again and the members come back.
  Fip_list->CheckBox40->SetChecked(true);
  EnableMember(1, kMember1);
  EnableMember(2, kMember2);
  EnableMember(3, kMember3);
  talk2e->Members[1].Bridge->SetChecked(true);
  talk2e->SendLiveInput("y");
  EXPECT_TRUE(SentTo(kMember3, kEightMonitorPort).empty());
  // In TCP relay mode the LAN members' copy is one frame; bridged members
  // still get theirs over UDP, unless the stream is told to stay on UDP.
  lan.ClearSent();
  const TcpRelayStandIn relay(FolderPath());
  ASSERT_TRUE(relay.Linked());
  F_DLL_main->CheckBox8->SetChecked(true);
  talk2e->SendLiveInput("z");
  EXPECT_TRUE(SentTo(kMember1, kEightMonitorPort).empty());
  EXPECT_EQ(SentTo(kMember2, kEightMonitorPort), std::vector<std::string>{"203.0.113.5,z"});
  EXPECT_NE(F_DLL_main->Memo101->Lines().Text().find("192.168.1.10,z"), std::string::npos);
  F_DLL_main->CheckBox12->SetChecked(true);
  talk2e->SendLiveInput("w");
  EXPECT_EQ(SentTo(kMember1, kEightMonitorPort), std::vector<std::string>{"192.168.1.10,w"});
}

TEST_F(PartnerStreamsEightMonitor, OnlyCommittedTextGoesToMembersNamedAsDisplaysWhenTheBoxWasTicked) {
  EnableMember(1, kMember1);
  EnableMember(2, kMember2);
  EnableMember(3, kMember3);
  talk2e->Members[0].Name->SetText(Sj(u8"表示1"));
  talk2e->Members[1].Name->SetText(Sj(u8"入力"));
  talk2e->Members[2].Name->SetText(Sj(u8"表示機"));
  talk2e->CheckBox114->SetChecked(true);
  EXPECT_TRUE(LogContains(u8"「表示1」の8人モニターは確定時のみ表示。"));
  EXPECT_TRUE(LogContains(u8"「表示機」の8人モニターは確定時のみ表示。"));
  EXPECT_TRUE(LogContains(u8"チェックを入れなおしてください。"));
  ASSERT_FALSE(dialogs.Records.empty());
  EXPECT_EQ(dialogs.Records.back().Text.find(Sj(u8"このチェックを入れる前に")), 0u);
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->partner);
  // A rename afterwards changes nothing until the box is ticked again.
  talk2e->Members[1].Name->SetText(Sj(u8"表示2"));
  talk2e->SendLiveInputExceptDisplays("a");
  EXPECT_TRUE(SentTo(kMember1, kEightMonitorPort).empty());
  EXPECT_EQ(SentTo(kMember2, kEightMonitorPort), std::vector<std::string>{"192.168.1.10,a"});
  EXPECT_TRUE(SentTo(kMember3, kEightMonitorPort).empty());
  // Display PCs still get the text when the input box's text itself changes.
  talk2e->SendLiveInput("b");
  EXPECT_EQ(SentTo(kMember1, kEightMonitorPort), std::vector<std::string>{"192.168.1.10,b"});
  lan.ClearSent();
  talk2e->CheckBox114->SetChecked(false);
  talk2e->SendLiveInputExceptDisplays("c");
  EXPECT_EQ(SentTo(kMember1, kEightMonitorPort), std::vector<std::string>{"192.168.1.10,c"});
}

TEST_F(PartnerStreamsEightMonitor, DisplayPcsSeeWhatTheInputMethodCommitsAndNoKeysBetween) {
  EnableMember(1, kMember1);
  EnableMember(2, kMember2);
  talk2e->Members[0].Name->SetText(Sj(u8"表示1"));
  talk2e->CheckBox114->SetChecked(true);
  forms::AsUser user(*talk2e->RichEdit1);
  user.StartComposition();
  user.UpdateComposition(Sj(u8"かんじ"), 6);
  user.CommitComposition(Sj(u8"漢字"), Sj(u8"ｶﾝｼﾞ"));
  user.EndComposition();
  const std::string committed = "192.168.1.10," + Sj(u8"漢字");
  EXPECT_EQ(SentTo(kMember1, kEightMonitorPort), std::vector<std::string>{committed});
  Press(forms::vk::Right);
  EXPECT_EQ(SentTo(kMember1, kEightMonitorPort), std::vector<std::string>{committed});
  EXPECT_EQ(SentTo(kMember2, kEightMonitorPort), (std::vector<std::string>{committed, committed}));
}

TEST_F(PartnerStreamsEightMonitor, OnlyCommittedTextIsRefusedInRemoteMode) {
  EnableMember(1, kMember1);
  talk2e->Members[0].Name->SetText(Sj(u8"表示1"));
  Fip_list->CheckBox48->SetChecked(true);
  talk2e->CheckBox114->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox114->Checked());
  EXPECT_TRUE(LogContains(u8"この機能は、C方式の遠隔の時は使えません。"));
  EXPECT_FALSE(talk2e->SendSuppression.NoEightMonitor[0]);
}

TEST_F(PartnerStreamsEightMonitor, TheNamedAddressChoosesThePaneWhoeverSentIt) {
  talk2e->Members[5].Address->SetText(kMember6);
  hanaso_test::MarkPartnerLanRecording();
  Fip_list->CheckBox47->SetChecked(true);
  Live(std::string(kMember6) + ",abc", kOutsider);
  EXPECT_EQ(Pane(6)->Text(), "abc");
  // The recording copy needs the slot enabled.
  EXPECT_TRUE(PartnerPokes.empty());
  EXPECT_TRUE(LogContains(u8"【不整通信-①y】8人モニタにパスワードミスかメンバーでは無いIPから受信"));
  EnableMember(6, kMember6);
  Live(std::string(kMember6) + ",de,f", kOutsider);
  EXPECT_EQ(Pane(6)->Text(), "de,f");
  EXPECT_EQ(PartnerPokes, std::vector<std::string>{"45de,f"});
  // An address of no slot fills no pane.
  const int before = LogLineCount();
  Live("192.168.1.77,x", kOutsider);
  EXPECT_EQ(LogLinesFrom(before)[0], Sj(u8"【不整通信-①】8人モニタにパスワードミスかメンバーでは無いIPから受信"));
  EXPECT_EQ(LogLinesFrom(before)[1],
            "FromIP:" + std::string(kOutsider) + Sj(u8"　データに埋め込まれていたIP：") + "192.168.1.77");
}

TEST_F(PartnerStreamsEightMonitor, PaneTextsAreMarkedClearedOrDroppedAsTheOptionsSay) {
  talk2e->CheckBox56->SetChecked(true);
  talk2e->CheckBox49->SetChecked(true);
  Live(std::string(kMember1) + ",a\r\nb");
  EXPECT_EQ(Pane(1)->Text(), "a" + Sj(u8"■") + "b");
  EXPECT_EQ(Pane(1)->SelStart(), static_cast<int>(Pane(1)->Text().size()));
  talk2e->CheckBox49->SetChecked(false);
  Live(std::string(kMember1) + ",a\r\nb");
  EXPECT_EQ(Pane(1)->Text(), "a\r\nb");
  Fmoni8_9i->CheckBox1->SetChecked(true);
  Live(std::string(kMember1) + "," + Sj(u8"○消去○"));
  EXPECT_EQ(Pane(1)->Text(), " ");
  Live(kMember1);  // no comma: all address, an empty pane text
  EXPECT_EQ(Pane(1)->Text(), "");
  // 1023 bytes are placed, 1024 dropped with the irregular-traffic lines.
  Fip_list->CheckBox47->SetChecked(true);
  const std::string head = std::string(kMember1) + ",";
  Live(head + std::string(1023 - head.size(), 'x'));
  EXPECT_EQ(Pane(1)->Text().size(), 1023 - head.size());
  Live(head + std::string(1024 - head.size(), 'y'));
  EXPECT_EQ(Pane(1)->Text()[0], 'x');
  EXPECT_TRUE(LogContains(u8"【不整通信-⑥LAN】8人モニタに1024バイトを越えるデータを受信した"));
  // Nothing is placed while the stream is off, nor in TCP mode without UDP.
  talk2e->CheckBox12->SetChecked(false);
  Live(head + "off");
  F_DLL_main->CheckBox8->SetChecked(true);
  talk2e->CheckBox12->SetChecked(true);
  Live(head + "tcp");
  EXPECT_EQ(Pane(1)->Text()[0], 'x');
  F_DLL_main->CheckBox12->SetChecked(true);
  Live(head + "udp");
  EXPECT_EQ(Pane(1)->Text(), "udp");
}

// A text that does not decipher is empty: its empty address is no unused slot's.
TEST_F(PartnerStreamsEightMonitor, EncipheredLiveInputIsPlacedAndOneThatDoesNotDecipherNowhere) {
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(true);
  Live(talk2e->EncipherText(std::string(kMember1) + "," + Sj(u8"漢字")));
  EXPECT_EQ(Pane(1)->Text(), Sj(u8"漢字"));
  Pane(3)->SetText("kept");
  Fip_list->CheckBox47->SetChecked(true);
  Live("!!not base64!!");
  EXPECT_EQ(Pane(1)->Text(), Sj(u8"漢字"));
  EXPECT_EQ(Pane(3)->Text(), "kept");
  EXPECT_TRUE(LogContains(u8"【不整通信-①】8人モニタにパスワードミスかメンバーでは無いIPから受信"));
}

TEST_F(PartnerStreamsEightMonitor, ATypistsInputReachesTheMembersPanes) {
  EnableMember(1, kMember1);
  Type(u8"かな");
  Press(forms::vk::Right);
  const std::vector<std::string> sent = SentTo(kMember1, kEightMonitorPort);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "192.168.1.10," + Sj(u8"かな"));
  // The same datagram on a member whose slot 1 is this PC.
  talk2e->Members[0].Address->SetText(kOwnIP);
  Live(sent.back());
  EXPECT_EQ(Pane(1)->Text(), Sj(u8"かな"));
}

}  // namespace
}  // namespace hanaso_test
