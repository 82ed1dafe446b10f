// The channel change, the own-address list and the remote-input options of
// page "補W2", with the team's members as peers on the simulated LAN.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/settings_text.h"
#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "external/dll_main.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/wa_stop_moni.h"
#include "preroll/temp_mae_9i.h"
#include "preroll/temp_moni_9i.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/renraku_9i.h"
#include "slide_player/slide_mae.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/relay_tap.h"

namespace {

using hanaso_test::RelayTap;
using hanaso_test::Sj;

// The members sit in slots 1 and 3, leaving slot 2 empty between them.
constexpr const char* kMemberA = "192.168.1.21";
constexpr const char* kMemberB = "192.168.1.23";

// Starts each test with a named PC and two enabled members. Tests act through ChooseChannel or a
// control and then read the datagrams, the log and the slots.
class MembershipChannelTest : public hanaso_test::LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    talk2e->Edit30->SetText("PC-X");
    EnableMember(1, kMemberA);
    EnableMember(3, kMemberB);
    // Datagrams caused by the setup must not count in the tests. This empties only the LAN's list,
    // not clocked.SendTimes; a test that wants TimedSends has to call ClearTimedSends first, or
    // times and datagrams are paired wrongly.
    lan.ClearSent();
  }

  const MemberSlot& Slot(int k) const { return talk2e->Members[static_cast<size_t>(k - 1)]; }
  // The index counts from 0, so index 2 is channel 3. Its ports lie 200 above those of the first
  // channel: 6711 becomes 6911 and 6724 becomes 6924.
  void ChooseChannel(int index) { talk2e->ComboBox2->SetItemIndex(index); }
  // Index in lan.Sent() of the first datagram to port, -1 for none.
  int FirstSentTo(uint16_t port) const {
    const auto& sent = lan.Sent();
    for (size_t i = 0; i < sent.size(); ++i)
      if (sent[i].ToPort == port) return static_cast<int>(i);
    return -1;
  }
  std::string Leave() const { return std::string(kOwnIP) + ",PC-X," + Sj(u8"離脱"); }
};

TEST_F(MembershipChannelTest, AnotherChannelTellsTheMembersThenEmptiesTheSlotsMovesAndSearchesThere) {
  ChooseChannel(2);

  // The notices go to the old channel's port, where the members still listen, and to the addresses
  // in the slots, so they have to leave before the slots are emptied.
  EXPECT_EQ(SentTo(kMemberA, 6724), std::vector<std::string>{Leave()});
  EXPECT_EQ(SentTo(kMemberB, 6724), std::vector<std::string>{Leave()});
  for (int k : {1, 3}) {
    EXPECT_FALSE(Slot(k).Enable->Checked()) << k;
    EXPECT_EQ(Slot(k).Address->Text(), "") << k;
  }
  EXPECT_EQ(talk2e->DisplayPort, 6911);
  EXPECT_EQ(talk2e->LeavePort, 6924);
  // The display socket must be open once on the new port and no longer on the old one.
  EXPECT_EQ(lan.OpenCount(6911), 1);
  EXPECT_EQ(lan.OpenCount(6711), 0);
  const std::string request = std::string(kOwnIP) + ",PC-X,Req,1";
  EXPECT_EQ(SentTo("192.168.1.255", 6922), std::vector<std::string>{request});
  EXPECT_TRUE(SentTo("192.168.1.255", 6722).empty());
  // FirstSentTo gives -1 for a port that was never used, and -1 for 6724 would pass this
  // comparison. The checks above that both kinds of datagram were sent are what give it meaning.
  EXPECT_LT(FirstSentTo(6724), FirstSentTo(6922));
}

TEST_F(MembershipChannelTest, TheNewChannelNumberStandsInFrontOfEveryCaption) {
  // Read before the change: the caption is the channel number, a full-width colon and this base
  // text.
  const std::string mainBase = talk2e->CaptionBases[Ttalk2e::kChannelBaseMainCaption];
  ChooseChannel(2);
  EXPECT_EQ(talk2e->Caption(), "3" + Sj(u8"：") + mainBase);
  EXPECT_EQ(Fsub_input_9i->Caption(), Sj(u8"3 : サブ入力ウィンド(ctrl+i)"));
  // The separators differ between windows: some captions have a space after the colon, Fip_list,
  // Fkakunin and Fshusei_moni have none. They are therefore compared in full and not built from
  // one pattern.
  const std::vector<std::pair<forms::Form*, std::u8string>> windows{
      {Fmoni8_9i, u8"3 : ８人モニター(ctrl+8)"},
      {Ftemp_moni_9i, u8"3 : テンプレート前ロールモニタ"},
      {Ffkey_memo_9i, u8"3 : Ｆキー・メモ(ctrl+f)"},
      {Frenraku_9i, u8"3 : 連絡(ctrl+r)"},
      {Fwa_stop_moni, u8"3 : ワ停止モニター"},
      {Ftemp_mae_9i, u8"3 : テンプレート・前ロール(ctrl+n)"},
      {Foshirase_9i, u8"3 : お知らせ(ctrl+o)"},
      {F_slide_mae, u8"3 : スライド前ロール送信(ctrl+L)"},
      {Fip_list, u8"3 :インターネット"},
      {Fkakunin, u8"3 :確認修正パレット(ctrl+p)"},
      {Fshusei_moni, u8"3 :確認修正モニター"},
  };
  for (const auto& [window, caption] : windows) EXPECT_EQ(window->Caption(), Sj(caption)) << window->Name();

  // A text that names no channel: number 0, and the ports of "1ch".
  talk2e->ComboBox2->SetText("abc");
  EXPECT_EQ(talk2e->Caption(), "0" + Sj(u8"：") + mainBase);
  EXPECT_EQ(Fmoni8_9i->Caption(), Sj(u8"0 : ８人モニター(ctrl+8)"));
  // Channel 3 was in force until now, so 6711 shows that the ports moved back and are not left
  // over from the start.
  EXPECT_EQ(talk2e->DisplayPort, 6711);
}

TEST_F(MembershipChannelTest, TheChangeReleasesThePartnerAndShowsThePlainCaptions) {
  // The partnership is set up by hand. PartnerSlot 1 is the slot of kMemberA, which is where the
  // release must arrive.
  talk2e->PartnerSlot = 1;
  talk2e->PartnerLinkFlag = true;
  talk2e->CheckBox7->SetChecked(true);
  talk2e->ShowPlainCaptions();
  // The partner mark has to be in the caption beforehand, or its absence at the end would prove
  // nothing.
  ASSERT_NE(talk2e->Caption().find(Sj(u8"＜")), std::string::npos);

  ChooseChannel(1);
  // The release is addressed to the partner itself, so it has to go out while slot 1 still holds
  // the address.
  EXPECT_EQ(SentTo(kMemberA, 6719),
            std::vector<std::string>{std::string(kOwnIP) + "," + kMemberA + ",PC-X,Can-Partner,Ans"});
  EXPECT_EQ(talk2e->PartnerSlot, 0);
  EXPECT_FALSE(talk2e->PartnerLinkFlag);
  EXPECT_FALSE(talk2e->CheckBox7->Checked());
  EXPECT_EQ(talk2e->Caption().find(Sj(u8"＜")), std::string::npos);
  EXPECT_EQ(Fsub_input_9i->Caption(), Sj(u8"2 : サブ入力ウィンド(ctrl+i)"));
}

TEST_F(MembershipChannelTest, WhileTheSpeechBridgeRunsTheSelectorGoesBackAndNothingMoves) {
  // The flag alone stands for a started speech bridge; none is launched.
  F_DLL_main->JuliusBridgeStarted = true;
  const std::string caption = talk2e->Caption();
  ChooseChannel(4);
  EXPECT_EQ(talk2e->ComboBox2->ItemIndex(), 0);
  // The direct call is refused with 1 and logs the refusal again, which makes two lines with the
  // one from the selector. Setting the selector back to 0 must not log a third.
  EXPECT_EQ(talk2e->ChangeChannel(), 1);
  EXPECT_EQ(LogCount(u8"Julius2Hanasoを起動した後はチャンネルを変えられません。"), 2);
  EXPECT_EQ(talk2e->DisplayPort, 6711);
  EXPECT_TRUE(Slot(1).Enable->Checked());
  EXPECT_EQ(talk2e->Caption(), caption);
  EXPECT_TRUE(lan.Sent().empty());
}

TEST_F(MembershipChannelTest, TheReverseBridgeKeeperKeepsBridgingWithAnUnseparatedLogLine) {
  // The passes choose index 2 and then index 1, so each is a real change of channel. The bridging
  // box is ticked anew in each, because the first pass clears it.
  for (bool keeper : {false, true}) {
    Fip_list->CheckBox89->SetChecked(keeper);
    Fip_list->CheckBox40->SetChecked(true);
    // Counted after the boxes are ticked, so that lines logged by the ticking stay out of the
    // comparison.
    const int first = LogLineCount();
    ChooseChannel(keeper ? 1 : 2);
    EXPECT_EQ(Fip_list->CheckBox40->Checked(), keeper);
    const std::vector<std::string> lines = LogLinesFrom(first);
    const std::string line = Sj(u8"【chanel_change】逆Cブリッジ係なので「ブリッジする」チェックを外さなかった。");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), keeper ? 1 : 0);
  }
}

// Each starts the team anew once: one leave notice, one search.
TEST_F(MembershipChannelTest, SettingsKey801MovesToItsChannelOrStartsAnewOnTheSameOne) {
  // The value is the selector's index, not the channel number: 2 gives port 6911. The first pass
  // moves there from index 0; the second finds the selector already at 2 and must still start
  // anew.
  for (const char* key : {"00801:2", "00801:2"}) {
    EnableMember(1, kMemberA);
    lan.ClearSent();
    // Read before the settings are applied, since the notice leaves on the old port: 6724 in the
    // first pass, 6924 in the second.
    const auto leavePort = static_cast<uint16_t>(talk2e->LeavePort);
    talk2e->Memo5->Lines().Assign({SettingsHeader(), key});
    talk2e->ApplySettingsLines();
    EXPECT_EQ(talk2e->ComboBox2->ItemIndex(), 2);
    EXPECT_EQ(talk2e->DisplayPort, 6911);
    EXPECT_FALSE(Slot(1).Enable->Checked());
    EXPECT_EQ(SentTo(kMemberA, leavePort).size(), 1u);
    EXPECT_EQ(SentTo("192.168.1.255", 6922).size(), 1u);
  }
}

TEST_F(MembershipChannelTest, ReReadingTheAddressesLogsThemWithoutSeparator) {
  const int first = LogLineCount();
  forms::AsUser(*talk2e->Button39).Click();
  const std::vector<std::string> lines = LogLinesFrom(first);
  // Two entries make four lines. The button's entry opens with the separator and ends at lines[2];
  // the address entry follows directly as lines[3].
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "-------------------");
  EXPECT_EQ(lines[2], Sj(u8"◆「IＰアドレスの読み込み」ボタンを押した。"));
  EXPECT_EQ(lines[3], Sj(u8"□単独ﾈｯﾄﾜｰｸ接続：") + kOwnIP);
}

class MembershipChannelAddressTest : public hanaso_test::LanFixture {
protected:
  // Left empty so that each test can choose the PC's addresses before the program starts. A test
  // must call StartWith before it touches a window. The base setup is skipped too, so the partner
  // link's handler is not installed and PartnerPokes stays empty.
  void SetUp() override {}
  void StartWith(const std::string& addresses) {
    // Has to come before Start, because the windows open their sockets through the backend set
    // here.
    net::SetBackend(&clocked);
    Start(addresses);
    lan.ClearSent();
  }
  void Pick(int line) { forms::AsUser(*talk2e->ListBox2).ChooseItem(line); }
};

TEST_F(MembershipChannelAddressTest, PickingTheSecondAdapterMovesEveryEndpointToIt) {
  StartWith("192.168.1.10,10.0.0.5");
  ASSERT_TRUE(talk2e->ListBox2->Visible());
  EXPECT_EQ(talk2e->ListBox2->Color(), gfx::kRed);
  // The list's lines count from 0, so this picks 10.0.0.5. The address not picked then goes to
  // Edit72.
  Pick(1);
  EXPECT_EQ(talk2e->Edit35->Text(), "10.0.0.5");
  EXPECT_FALSE(talk2e->ListBox2->Visible());
  EXPECT_TRUE(talk2e->Button39->Visible());
  EXPECT_EQ(Fip_list->Edit72->Text(), "192.168.1.10");
  // The request goes to the broadcast address of the adapter's /24, not of its class.
  const std::vector<std::string> requests = SentTo("10.0.0.255", 6722);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].substr(0, 9), "10.0.0.5,");
  for (const auto& d : lan.Sent())
    if (d.ToPort == 6722) {
      EXPECT_EQ(d.FromIP, "10.0.0.5");
    }

  // Read again, the list comes back, in another colour while the display is keyed.
  talk2e->CheckBox_9s_10->SetChecked(true);
  const int first = LogLineCount();
  forms::AsUser(*talk2e->Button39).Click();
  EXPECT_EQ(LogLinesFrom(first).back(), Sj(u8"■複数ﾈｯﾄﾜｰｸ接続：192.168.1.10：10.0.0.5"));
  EXPECT_TRUE(talk2e->ListBox2->Visible());
  EXPECT_EQ(talk2e->ListBox2->Color(), gfx::RGB(253, 65, 2));
}

// The reverse-C bridge keeper's other address is its own to keep.
TEST_F(MembershipChannelAddressTest, TheReverseBridgeKeeperTriesToConnectInsteadOfNotingTheOtherAddress) {
  StartWith("192.168.1.10,10.0.0.5");
  // Ticked before the pick, because it decides what the pick does: Edit72 receives the picked
  // address here, not the other one as in the test above.
  Fip_list->CheckBox89->SetChecked(true);
  Pick(1);
  // The connection try sets the venue up on each private address in turn,
  // with a request on the venue LAN for each.
  EXPECT_EQ(Fip_list->Edit72->Text(), "10.0.0.5");
  EXPECT_EQ(Fip_list->Edit1->Text(), "10.0.0.5");
  EXPECT_EQ(SentTo("10.0.0.255", 6722).size(), 1u);
  const std::vector<std::string> requests = SentTo("255.255.255.255", 6722);
  const std::string name = talk2e->Edit30->Text();
  // Earlier requests may stand in front, so only the last two are compared. With fewer than two,
  // end() - 2 would point outside the list, hence the ASSERT.
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(requests.end() - 2, requests.end()),
            (std::vector<std::string>{"192.168.1.10," + name + ",Req,1", "10.0.0.5," + name + ",Req,1"}));

  for (forms::CheckBox* box : {Fip_list->CheckBox93, Fip_list->CheckBox40, Fip_list->CheckBox91, Fip_list->CheckBox92})
    box->SetChecked(true);
  // Reading the addresses again must clear the four boxes just ticked.
  forms::AsUser(*talk2e->Button39).Click();
  for (forms::CheckBox* box : {Fip_list->CheckBox93, Fip_list->CheckBox40, Fip_list->CheckBox91, Fip_list->CheckBox92})
    EXPECT_FALSE(box->Checked()) << box->Name();
}

TEST_F(MembershipChannelAddressTest, ThePlaceholderOfAPcWithoutAddressChangesNothing) {
  StartWith("");
  ASSERT_EQ(talk2e->ListBox2->Items()[0], Sj(u8"0 またはDHCPサーバ"));
  const std::string own = talk2e->Edit35->Text();
  Pick(0);
  EXPECT_EQ(talk2e->Edit35->Text(), own);
  EXPECT_TRUE(talk2e->ListBox2->Visible());
  EXPECT_TRUE(lan.Sent().empty());
  // Without a valid own address a change does nothing at all.
  const std::string caption = talk2e->Caption();
  talk2e->ComboBox2->SetItemIndex(3);
  EXPECT_EQ(talk2e->Caption(), caption);
  EXPECT_EQ(talk2e->DisplayPort, 6711);
}

TEST_F(MembershipChannelAddressTest, AReReadWithoutAddressShowsThePlaceholderOnce) {
  StartWith("");
  // A read has to replace the list. If it added to it, two reads would leave the placeholder there
  // more than once.
  for (int read = 0; read < 2; ++read) talk2e->Button39Click(talk2e->Button39);
  EXPECT_EQ(talk2e->ListBox2->Items().Lines(), std::vector<std::string>{Sj(u8"0 またはDHCPサーバ")});
  EXPECT_TRUE(talk2e->ListBox2->Visible());
}

// Page "補W2".
class MembershipChannelRemoteInputTest : public MembershipChannelTest {
protected:
  void SetUp() override {
    MembershipChannelTest::SetUp();
    // Takes the place of the contact window: posts are recorded in order and go no further, unless
    // a test sets another handler.
    talk2e->OnPostContact = [this](int send, const std::string& text) { contacts.push_back({send, text}); };
  }
  struct Contact {
    int Send;
    std::string Text;
    bool operator==(const Contact&) const = default;
  };
  std::vector<Contact> contacts;
  // The expected post for a text: send flag 1, and the PC's name and own address after the text.
  Contact Sent(const std::u8string& text) const { return {1, Sj(text) + "PC-X:" + kOwnIP}; }
};

TEST_F(MembershipChannelRemoteInputTest, TheVpnNoLogModeRestsLocksAndClosesTheRelay) {
  // In place before either box is touched, so that Shown() covers both steps; together they must
  // come to a single close.
  const RelayTap relay;
  // Ticked beforehand so that the mode has something to turn off; the box must end up both clear
  // and disabled.
  F_DLL_main->CheckBox23->SetChecked(true);
  talk2e->CheckBox132->SetChecked(true);

  EXPECT_EQ(contacts, std::vector<Contact>{Sent(u8"【VPN接続②】「VPN接続」枠の「ログを残さない」チェックを入れた。")});
  EXPECT_EQ(SentTo(kMemberA, 6724), std::vector<std::string>{Leave()});
  EXPECT_FALSE(Slot(1).Enable->Checked());
  EXPECT_TRUE(talk2e->CheckBox6->Checked());
  EXPECT_FALSE(F_DLL_main->RelayOpen());
  EXPECT_EQ(relay.Shown(), "close\n");
  EXPECT_FALSE(F_DLL_main->Button49->Enabled());
  // Slot 5 was never filled: the lock takes in empty slots as well as those of members.
  for (forms::Control* locked : std::vector<forms::Control*>{talk2e->Button53, talk2e->CheckBox22, talk2e->CheckBox6,
                                                             talk2e->Button20, talk2e->Button67, Slot(5).Enable,
                                                             Slot(5).Name, Slot(5).Address, talk2e->RichEdit2,
                                                             talk2e->CheckBox132, talk2e->CheckBox133})
    EXPECT_FALSE(locked->Enabled()) << locked->Name();
  for (forms::CheckBox* off : {F_DLL_main->CheckBox23, talk2e->CheckBox39, talk2e->CheckBox88, talk2e->CheckBox126})
    EXPECT_FALSE(off->Checked() || off->Enabled()) << off->Name();
  EXPECT_TRUE(talk2e->CheckBox42->Checked());
  EXPECT_FALSE(talk2e->CheckBox42->Enabled());
  // The VPN mode leaves all-teams mode and the search button alone.
  EXPECT_TRUE(talk2e->CheckBox73->Enabled());
  EXPECT_TRUE(talk2e->Button47->Enabled());
  EXPECT_EQ(Fip_list->Edit1->Text(), "10.12.1.100");
  EXPECT_EQ(F_DLL_main->Edit20->Text(), "10.12.1.100");
  EXPECT_TRUE(LogContains(u8"「VPN接続」枠の「ログを残さない」チェックを入れたので"));
}

TEST_F(MembershipChannelRemoteInputTest, TheTarvikModeUnticksTheVpnModeFirstAndUnlocksWithTheCipherOn) {
  talk2e->CheckBox132->SetChecked(true);
  // Drops the post made by ticking the VPN mode, leaving only what the switch to the other mode
  // causes.
  contacts.clear();
  talk2e->CheckBox133->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox132->Checked());
  // The order matters: the VPN mode's end is reported before the start of the Tarvik mode.
  EXPECT_EQ(contacts, (std::vector<Contact>{
                          Sent(u8"【VPN接続③】「VPN接続」枠の「ログを残さない」チェックを外した。"),
                          Sent(u8"【Tarvik入力者②】「Tarvik接続」枠の「ログを残さない」チェックを入れた。")}));
  // Unlike the VPN mode, this one locks the search button and turns all-teams mode off.
  EXPECT_FALSE(talk2e->Button47->Enabled());
  EXPECT_FALSE(talk2e->CheckBox6->Enabled());
  EXPECT_TRUE(talk2e->CheckBox134->Checked());
  EXPECT_FALSE(talk2e->CheckBox73->Checked() || talk2e->CheckBox73->Enabled());
  EXPECT_TRUE(F_DLL_main->Button49->Enabled());

  talk2e->CheckBox133->SetChecked(false);
  for (forms::Control* unlocked : std::vector<forms::Control*>{talk2e->Button47, talk2e->CheckBox6, talk2e->Button53,
                                                               Slot(2).Enable, talk2e->CheckBox42, talk2e->CheckBox73,
                                                               F_DLL_main->CheckBox23, talk2e->CheckBox39})
    EXPECT_TRUE(unlocked->Enabled()) << unlocked->Name();
  // Unlocking makes the boxes usable again but does not take back the tick the mode had set in
  // CheckBox42.
  EXPECT_TRUE(talk2e->CheckBox42->Checked());
  EXPECT_FALSE(talk2e->CheckBox39->Checked());
  // Both mode boxes stay disabled after the mode has ended, so a user cannot tick either again
  // from this state.
  for (forms::Control* stays : std::vector<forms::Control*>{talk2e->CheckBox132, talk2e->CheckBox133,
                                                            talk2e->CheckBox134, talk2e->CheckBox126, Fip_list->Edit1})
    EXPECT_FALSE(stays->Enabled()) << stays->Name();
  EXPECT_EQ(contacts.back(), Sent(u8"【Tarvik入力者③】「Tarvik接続」枠の「ログを残さない」チェックを外した。"));
}

TEST_F(MembershipChannelRemoteInputTest, TheTarvikModeArrivingAsASettingUnticksTheVpnModeFirst) {
  talk2e->CheckBox132->SetChecked(true);
  // The setting arrives as on and then off, and the state is checked after both. The VPN mode has
  // to be gone although its box was locked by then, and the controls the Tarvik mode locked must
  // be usable again.
  for (const char* value : {"true", "false"}) {
    talk2e->Memo5->Lines().Assign({SettingsHeader(), std::string("01000:") + value});
    talk2e->ApplySettingsLines();
  }
  EXPECT_FALSE(talk2e->CheckBox132->Checked());
  EXPECT_FALSE(talk2e->CheckBox133->Checked());
  EXPECT_TRUE(talk2e->Button47->Enabled());
  EXPECT_TRUE(talk2e->CheckBox42->Checked());
  EXPECT_TRUE(talk2e->CheckBox42->Enabled());
  // Ending the Tarvik mode does not unlock the VPN box, even though its tick is gone.
  EXPECT_FALSE(talk2e->CheckBox132->Enabled());
}

TEST_F(MembershipChannelRemoteInputTest, NetworkDelayDisplayTicksTheAutomaticPunchAndItsInternetBox) {
  Fip_list->Hide();
  talk2e->CheckBox130->SetChecked(true);
  EXPECT_TRUE(Fip_list->CheckBox67->Checked());
  EXPECT_TRUE(talk2e->CheckBox118->Checked());
  ASSERT_FALSE(dialogs.Records.empty());
  // rfind with position 0 tests only the start of the text, so the dialog may say more after it.
  // The ASSERT above keeps front() from being called on an empty list.
  EXPECT_EQ(dialogs.Records.front().Text.rfind(Sj(u8"「ネットワーク遅延表示」チェックを入れると"), 0), 0u);
  talk2e->CheckBox130->SetChecked(false);
  EXPECT_FALSE(Fip_list->CheckBox67->Checked());
  EXPECT_FALSE(talk2e->CheckBox118->Checked());
}

TEST_F(MembershipChannelRemoteInputTest, TheSettingsCheckGoesToTheContactWindowAndTheMembers) {
  // Replaces the fixture's recorder with the real contact window, so that the post runs through to
  // its list and to the members.
  talk2e->OnPostContact = [](int send, const std::string& text) { Frenraku_9i->PostContact(send, text); };
  forms::AsUser(*talk2e->Button68).Click();
  const std::string text = Sj(u8"【遠隔接続⑩】入力班の設定確認通信:PC-X:") + kOwnIP;
  // The last line of the window's list must be the same text that each member receives on 6727.
  EXPECT_EQ(Frenraku_9i->RichEdit2->Lines()[Frenraku_9i->RichEdit2->Lines().Count() - 1], text);
  EXPECT_EQ(SentTo(kMemberA, 6727), std::vector<std::string>{text});
  EXPECT_EQ(SentTo(kMemberB, 6727), std::vector<std::string>{text});
}

TEST_F(MembershipChannelRemoteInputTest, StayOnTopAndTheOperationReportBox) {
  talk2e->CheckBox98->SetChecked(true);
  EXPECT_EQ(Fip_list->FormStyle(), forms::FormStyle::StayOnTop);
  talk2e->CheckBox98->SetChecked(false);
  EXPECT_EQ(Fip_list->FormStyle(), forms::FormStyle::Normal);

  talk2e->CheckBox134->SetChecked(true);
  // Ticking the box disables it, so a user cannot take the tick back by clicking.
  EXPECT_FALSE(talk2e->CheckBox134->Enabled());
  EXPECT_TRUE(LogContains(u8"「Tarvik接続」の「操作を連絡窓に送信信」チェックを入れた。"));
  // The tick is only logged; unlike the two mode boxes, it posts nothing to the contact window.
  EXPECT_TRUE(contacts.empty());
}

}  // namespace
