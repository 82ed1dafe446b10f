/*
 * Runs the application's handling of this PC's own address and name, and of the remote networks to
 * search, through the real forms. The first tests call the address functions directly with tables
 * of text and expected codes. The later ones set edits and check boxes, whose change handlers run
 * at once, and then read back the controls, the log, the sent datagrams or the server bindings.
 * Several of those handlers act only on a change or only once StartupComplete is set, so the order
 * of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/system/system.h"
#include "tests/support/app_fixture.h"
#include "tests/support/machine_lacks.h"

namespace {

using hanaso_test::Sj;

class OwnAddressTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

};

// The result is 0 for an accepted address, 1 for a refused one and 2 for empty text. Leading zeros
// pass, as do 126 and 128 on either side of the refused 127; a first field of 0, a space or a
// trailing letter does not.
TEST_F(OwnAddressTest, CheckIpAddress) {
  const std::pair<std::string, int> cases[] = {
      {"", 2},           {"192.168.1.10", 0}, {"127.0.0.1", 1},       {"0.1.2.3", 1},
      {"255.255.255.255", 0}, {"1.2.3", 1},   {"1.2.3.4.5", 1},       {"1..2.3", 1},
      {"1.2.3.256", 1},  {" 1.2.3.4", 1},     {"001.002.003.004", 0}, {".1.2.3", 1},
      {"1.2.3.", 1},     {"126.0.0.1", 0},    {"128.0.0.1", 0},       {"99999999999.1.1.1", 1},
      {"1.2.3.4a", 1},   {"1.2.3.-4", 1},
  };
  for (const auto& [address, result] : cases) EXPECT_EQ(talk2e->CheckIpAddress(address), result) << address;
}

TEST_F(OwnAddressTest, RemoteAndVpnClassesFollowTheSelectedVpnSegment) {
  struct Case {
    const char* address;
    bool segment123;
    int remote, vpn;
  };
  const Case cases[] = {
      {"192.168.100.7", false, 0, 0}, {"192.168.100.7", true, 3, 3}, {"192.168.123.7", true, 0, 5},
      {"192.168.123.7", false, 3, 3}, {"172.16.0.1", false, 3, 3},   {"172.31.9.9", false, 3, 3},
      {"172.32.0.1", false, 4, 4},    {"127.0.0.1", false, 1, 1},    {"8.8.8.8", false, 4, 4},
      {"", false, 2, 2},              {"1.2.3", true, 1, 1},         {"0.1.2.3", false, 1, 1},
      {"10.300.0.1", false, 3, 3},    {"11.300.0.1", false, 1, 1},   {"192.168.100.999", false, 0, 0},
  };
  for (const Case& c : cases) {
    // Set for each case, because the box keeps its state from the case before.
    Fip_list->CheckBox94->SetChecked(c.segment123);
    EXPECT_EQ(talk2e->ClassifyRemoteAddress(c.address), c.remote) << c.address << " " << c.segment123;
    EXPECT_EQ(talk2e->ClassifyVpnAddress(c.address), c.vpn) << c.address << " " << c.segment123;
  }
}

TEST_F(OwnAddressTest, IsUnicastAddressComparesTheFieldsAsWritten) {
  const std::pair<const char*, int> cases[] = {
      {"192.168.1.255", 0}, {"192.168.255.1", 1}, {"172.16.255.255", 0}, {"172.16.1.255", 1},
      {"10.255.255.255", 0}, {"10.1.255.255", 1}, {"192.168.1.0255", 1}, {"192.168.1.10", 1},
      {"1.2", 1},           {"", 1},
  };
  for (const auto& [address, result] : cases) EXPECT_EQ(talk2e->IsUnicastAddress(address), result) << address;
}

// The first field decides how many fields are kept: three for 192, two for 128 and 172, one for 10
// and 127. Kept fields are copied as written, so 001 stays 001.
TEST_F(OwnAddressTest, ClassfulBroadcastByTheFirstFieldOrTheLimitedBroadcast) {
  const std::pair<const char*, const char*> cases[] = {
      {"192.168.1.20", "192.168.1.255"}, {"172.20.5.6", "172.20.255.255"}, {"10.3.4.5", "10.255.255.255"},
      {"127.0.0.1", "127.255.255.255"},  {"128.1.2.3", "128.1.255.255"},   {"192.168.001.20", "192.168.001.255"},
  };
  for (const auto& [own, broadcast] : cases) EXPECT_EQ(talk2e->ClassfulBroadcastAddress(own), broadcast) << own;
  talk2e->CheckBox86->SetChecked(true);
  for (const auto& [own, broadcast] : cases) EXPECT_EQ(talk2e->ClassfulBroadcastAddress(own), "255.255.255.255");
}

TEST_F(OwnAddressTest, SearchGoesToTheLimitedBroadcastWithTheSubnetOption) {
  talk2e->CheckBox86->SetChecked(true);
  lan.ClearSent();
  talk2e->SearchMembers();
  // Without this the loop below would pass when nothing was sent.
  ASSERT_FALSE(lan.Sent().empty());
  for (const auto& datagram : lan.Sent()) EXPECT_EQ(datagram.ToIP, "255.255.255.255");
}

TEST_F(OwnAddressTest, AnInvalidOwnAddressIsRewrittenOnlyAfterStartUp) {
  talk2e->Edit35->SetText("192.168.1");
  EXPECT_EQ(talk2e->Edit35->Text(), "10.14.1.1");
  EXPECT_EQ(LogCount(u8"入力したＩＰアドレスが間違っていたので"), 1);
  EXPECT_TRUE(LogContains(u8"１０．１４．１．１に書き換えました。"));
  talk2e->Edit35->SetText("192.168.1.30");
  EXPECT_EQ(talk2e->Edit35->Text(), "192.168.1.30");
  EXPECT_EQ(LogCount(u8"入力したＩＰアドレスが間違っていたので"), 1);
  // With start-up marked incomplete, even empty text stays as it was entered.
  talk2e->StartupComplete = false;
  talk2e->Edit35->SetText("");
  EXPECT_EQ(talk2e->Edit35->Text(), "");
}

TEST_F(OwnAddressTest, InRemoteModeTheVpnSegmentFollowsTheOwnAddress) {
  Fip_list->CheckBox94->SetChecked(true);
  talk2e->Edit35->SetText("192.168.100.5");
  EXPECT_TRUE(Fip_list->CheckBox94->Checked()) << "outside remote mode the segment is left alone";
  // The address is moved into the ticked segment before remote mode goes on, so that switching the
  // mode leaves the box ticked.
  talk2e->Edit35->SetText("192.168.123.5");
  Fip_list->CheckBox48->SetChecked(true);
  EXPECT_TRUE(Fip_list->CheckBox94->Checked());
  talk2e->Edit35->SetText("192.168.100.6");
  EXPECT_FALSE(Fip_list->CheckBox94->Checked());
  // The link works one way: leaving the segment unticks the box, but coming back does not tick it
  // again.
  talk2e->Edit35->SetText("192.168.123.6");
  EXPECT_FALSE(Fip_list->CheckBox94->Checked()) << "unticked, 192.168.123 is no VPN segment";
}

TEST_F(OwnAddressTest, LeavingTheNameEditAfterAChangeShowsTheNoticeOnce) {
  talk2e->Edit30->SetText("pc-new");
  talk2e->Edit30->OnExit(talk2e->Edit30);
  // The first exit posts the notice and clears OwnNameChanged, so the second finds nothing to
  // report.
  talk2e->Edit30->OnExit(talk2e->Edit30);
  EXPECT_EQ(LogCount(u8"「自分のパソコン」の「名前」を変えた時は、"), 1);
  EXPECT_FALSE(talk2e->OwnNameChanged);
}

TEST_F(OwnAddressTest, NameChangesBeforeStartUpCompletesAreSilent) {
  talk2e->StartupComplete = false;
  talk2e->Edit30->SetText("pc-loaded");
  talk2e->Edit30->OnExit(talk2e->Edit30);
  EXPECT_EQ(LogCount(u8"「自分のパソコン」の「名前」を変えた時は、"), 0);
}

TEST_F(OwnAddressTest, AWrongRemoteNetworkIsNamedEmptiedAndUnticksBothBoxes) {
  const char8_t* const notices[] = {u8"１番目のＩＰアドレスが間違っています。",
                                    u8"２番目のＩＰアドレスが間違っています。", u8"３番目のＩＰアドレスが間違っています。"};
  forms::Edit* const edits[] = {talk2e->Edit98, talk2e->Edit99, talk2e->Edit100};
  for (int wrong = 0; wrong < 3; ++wrong) {
    // All three edits are refilled on each pass, since the pass before emptied one. This comes
    // before the tick because changing an edit unticks the boxes.
    for (int i = 0; i < 3; ++i) edits[i]->SetText(i == wrong ? "192.168.1" : "192.168.5.0");
    talk2e->CheckBox72->SetChecked(true);
    EXPECT_EQ(LogCount(notices[wrong]), 1) << wrong;
    // The log is kept between passes, so this shared hint adds up to 1, 2 and 3, while each
    // numbered notice appears once.
    EXPECT_EQ(LogCount(u8"アドレスは、半角で「192.168.100.123」の様に入力します。"), wrong + 1);
    EXPECT_EQ(edits[wrong]->Text(), "") << wrong;
    EXPECT_FALSE(talk2e->CheckBox71->Checked()) << wrong;
    EXPECT_FALSE(talk2e->CheckBox72->Checked()) << wrong;
  }
}

TEST_F(OwnAddressTest, ValidRemoteNetworksKeepTheBoxesAndAnEditChangeUnticksThem) {
  talk2e->Edit98->SetText("192.168.5.0");
  talk2e->Edit100->SetText("10.1.0.0");
  talk2e->CheckBox72->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox71->Checked());
  EXPECT_TRUE(talk2e->CheckBox72->Checked());
  EXPECT_TRUE(LogContains(u8"チェックを入れると下の枠のＩＰアドレスそのものを探しに行きます。"));
  EXPECT_TRUE(LogContains(u8"チェックを入れるとＶＰＮルーターなどを使って遠隔地から入力ができます。"));
  talk2e->Edit99->SetText("1");
  EXPECT_FALSE(talk2e->CheckBox71->Checked());
  EXPECT_FALSE(talk2e->CheckBox72->Checked());
}

TEST_F(OwnAddressTest, UntickingTheSubnetOptionRebindsTheSearchPortsOnTheOwnAddress) {
  // Only the selector's index: the endpoints stay where they were made.
  talk2e->ComboBox2->OnChange = nullptr;
  // Index 11 puts the ports at 7822 and 7818, which is 1100 above the 6722 and 6718 seen in the
  // next test.
  talk2e->ComboBox2->SetItemIndex(11);
  talk2e->CheckBox86->SetChecked(true);
  EXPECT_TRUE(LogContains(u8"「クラス標準のサブネットマスクではない時(ＣＩＤＲ、可変長サブネットマスク）」のチェックを入れました。"));
  EXPECT_TRUE(talk2e->IdUDPServer8->Bindings.empty());
  talk2e->CheckBox86->SetChecked(false);
  EXPECT_EQ(talk2e->BroadcastSearchPort, 7822);
  EXPECT_EQ(talk2e->SearchAnswerPort, 7818);
  for (net::UdpServer* server : {talk2e->IdUDPServer8, talk2e->IdUDPServer6}) {
    EXPECT_TRUE(server->Active());
    // Stops the test here if there is no binding, as front() on an empty vector is undefined.
    ASSERT_EQ(server->Bindings.size(), 1u);
    EXPECT_EQ(server->Bindings.front().IP, kOwnIP);
  }
  EXPECT_EQ(talk2e->IdUDPServer8->Bindings.front().Port, 7822);
  EXPECT_EQ(talk2e->IdUDPServer6->Bindings.front().Port, 7818);
}

TEST_F(OwnAddressTest, ASearchPortThatCannotBeBoundIsNamedAndTheOtherStillMoves) {
  net::UdpServer blocker(nullptr, "blocker");
  blocker.Bindings.push_back({kOwnIP, 6722});
  // The blocker must hold the port before the box is unticked, since that is when the search
  // servers bind again.
  blocker.SetActive(true);
  talk2e->CheckBox86->SetChecked(true);
  talk2e->CheckBox86->SetChecked(false);
  EXPECT_TRUE(LogContains(u8"【通信エラー】【Bindings3x】6722ポートリセット"));
  EXPECT_FALSE(LogContains(u8"6718ポートリセット"));
  EXPECT_TRUE(talk2e->IdUDPServer6->Active());
  EXPECT_EQ(talk2e->IdUDPServer6->Bindings.front().IP, kOwnIP);
}

TEST_F(OwnAddressTest, TheAddressToolsPostTheirNoticeAndTheAddressesOfThisPc) {
  if (!sys::ProgramOutput("ip", {"-4", "address"})) HANASO_SKIP_FOR_LACK() << "no ip command on this machine";
  forms::AsUser(*talk2e->Button36).Click();
  EXPECT_TRUE(LogContains(u8"winipcfg.exeは、Windows95,98,MeでＩＰアドレスを表示します。"));
  forms::AsUser(*talk2e->Button38).Click();
  EXPECT_TRUE(LogContains(u8"ipconfig.exeは、Windows2000,XPでＩＰアドレスを表示します。"));
  // Each of the two buttons logs the loopback line once, which makes two.
  EXPECT_EQ(LogCount(u8"inet 127.0.0.1"), 2);
}

}  // namespace
