// The two routes of a remote-operation command and the reverse-C keeper's
// relay: which addresses get the command, from which socket, with which
// answer address, and what is reported instead of a send.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/peer_command/peer_constants.h"
#include "tests/peer_command/remote_op_test_support.h"
#include "tests/support/bridge_on.h"

namespace hanaso_test {
namespace {


using PeerCommandRemoteOpRoutes = RemoteOpFixture;

// One row passes through three states: chosen but unticked with remote mode off (no send), the
// same row with remote mode on (sent with the LAN address), then ticked with remote mode off (sent
// with the global address). The tick therefore matters to the internet route alone, and the answer
// address changes with the route.
TEST_F(PeerCommandRemoteOpRoutes, TheInternetRouteTakesOnlyARowThatIsTickedAndChosenTheRemoteRouteAnyChosenRow) {
  ChooseBridgeRow(2, kRowAddress, false);
  forms::AsUser(*Fip_list->Button11).Click();
  EXPECT_TRUE(Commands().empty());

  Fip_list->CheckBox48->SetChecked(true);
  forms::AsUser(*Fip_list->Button11).Click();
  EXPECT_EQ(CommandsTo(kRowAddress), std::vector<std::string>{"1,,," + Lan()});
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].FromPort, 6750) << "the bridge inquiry server sends";

  Fip_list->CheckBox48->SetChecked(false);
  Fip_list->BridgeRowEnables[2]->SetChecked(true);
  lan.ClearSent();
  forms::AsUser(*Fip_list->Button11).Click();
  EXPECT_EQ(CommandsTo(kRowAddress), std::vector<std::string>{"1,,," + Global()});
}

// The remote route appends the rejected text after the arrow, so an empty row's report ends there,
// and its first row has a prefix of its own. The internet route's report does not quote the
// address.
TEST_F(PeerCommandRemoteOpRoutes, AnUnusableRowAddressIsReportedByTheRouteAndNothingIsSent) {
  struct Case {
    const char* name;
    size_t row;
    const char* address;
    bool remote;
    std::u8string report;
  };
  const std::vector<Case> cases = {
      {"remote route, first row empty", 0, "", true, u8"【遠隔操作IPエラー】送信するＩＰアドレスが不正⇒"},
      {"remote route, second row empty", 1, "", true, u8"送信するＩＰアドレスが不正⇒"},
      {"remote route, malformed", 4, "10.0.0", true, u8"送信するＩＰアドレスが不正⇒10.0.0"},
      {"internet route, malformed", 3, "10.0.0", false, u8"送信するＩＰアドレスが正しくありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A row ticked while its address was good, then edited.
    ChooseBridgeRow(c.row, kRowAddress, !c.remote);
    Fip_list->BridgeRowAddresses[c.row]->SetText(c.address);
    Fip_list->CheckBox48->SetChecked(c.remote);
    lan.ClearSent();
    const int first = LogLineCount();
    forms::AsUser(*Fip_list->Button14).Click();
    // The whole line is compared. A substring search would also accept the second row's report
    // with the first row's prefix in front of it.
    EXPECT_TRUE(HasLine(LogLinesFrom(first), Sj(c.report)));
    EXPECT_TRUE(Commands().empty());
  }
}

// The target in Edit71 is served in addition to the chosen row, not instead of it. An address with
// three parts, "1.2.3", costs a log line and that one send; the row still gets its command.
TEST_F(PeerCommandRemoteOpRoutes, TheWebLanTargetGetsTheCommandFirstAndAnInvalidTargetDoesNotStopTheRow) {
  ChooseBridgeRow(0, kRowAddress, true);
  lan.AddHost(kDisplayPc);
  forms::AsUser(*Fip_list->CheckBox28).Click();
  ASSERT_TRUE(Fip_list->CheckBox28->Checked());
  Fip_list->Edit71->SetText(kDisplayPc);
  forms::AsUser(*Fip_list->Button12).Click();
  ASSERT_EQ(Commands().size(), 2u);
  EXPECT_EQ(Commands()[0].ToIP, kDisplayPc);
  EXPECT_EQ(Commands()[1].ToIP, kRowAddress);

  Fip_list->Edit71->SetText("1.2.3");
  lan.ClearSent();
  forms::AsUser(*Fip_list->Button12).Click();
  EXPECT_TRUE(LogContains(u8"送信するＩＰアドレスが不正⇒1.2.3"));
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].ToIP, kRowAddress);
}

// Unlike a malformed target, which is skipped, a send that fails here gives up the rest of the
// route. The target comes before the row, so the row gets no command either.
TEST_F(PeerCommandRemoteOpRoutes, ASocketErrorAtTheWebLanTargetEndsTheRoute) {
  ChooseBridgeRow(0, kRowAddress, true);
  forms::AsUser(*Fip_list->CheckBox28).Click();
  Fip_list->Edit71->SetText(kDisplayPc);
  clocked.failingSendHost = kDisplayPc;
  forms::AsUser(*Fip_list->Button12).Click();
  EXPECT_TRUE(LogContains(u8"【通信エラー】【ip44】"));
  // Commands covers all destinations, so this also shows that the row was not tried.
  EXPECT_TRUE(Commands().empty());
}

class PeerCommandRemoteOpReverseC : public RemoteOpFixture {
protected:
  void SetUp() override {
    RemoteOpFixture::SetUp();
    // The keeper bridges once remote mode is on, which ends the bridge. Its
    // connection try finds no second adapter, so the global address stays.
    for (forms::CheckBox* box : {Fip_list->CheckBox48, Fip_list->CheckBox89}) box->SetChecked(true);
    talk2e->ListBox2->Items().Clear();
    TurnBridgeOn();
    lan.ClearSent();
  }
  // Code 57 from the first option row, to the bridge-list row at address.
  void SendRemoteConnectTo(const std::string& address) {
    // Left unticked: the remote route needs just the choice, and a ticked row would have to pass
    // the internet address check.
    ChooseBridgeRow(0, address, false);
    Fip_list->CheckBox58->SetChecked(true);
    Fip_list->RadioButton8->SetChecked(true);
    lan.ClearSent();
    forms::AsUser(*Fip_list->Button78).Click();
    // The option rows are paced on the virtual clock, so the loop must run before the result is
    // read.
    loop.Advance(1000);
  }
};

TEST_F(PeerCommandRemoteOpReverseC, TheKeeperRebindsItsBridgeSocketByTheDestinationsClass) {
  struct Case {
    const char* destination;
    std::optional<net::SimLan::Datagram> sent;
  };
  const std::string ownLan = Lan();
  const std::vector<Case> cases = {
      {"10.0.5.20", net::SimLan::Datagram{kGlobalIP, 6715, "10.0.5.20", 6715, std::string("57,,,") + kGlobalIP}},
      {"192.168.100.20", net::SimLan::Datagram{ownLan, 6750, "192.168.100.20", 6715, "57,,," + ownLan}},
      {"203.0.113.9", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    F_msg_box->RichEdit1->Lines().Clear();
    SendRemoteConnectTo(c.destination);
    const auto commands = Commands();
    if (!c.sent) {
      EXPECT_TRUE(commands.empty());
      EXPECT_TRUE(LogContains(u8"【遠隔操作IPエラー】1段目のIPが192.168.100.*、または、正常なローカルIPではない。"));
      continue;
    }
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].FromIP, c.sent->FromIP);
    EXPECT_EQ(commands[0].FromPort, c.sent->FromPort);
    EXPECT_EQ(commands[0].ToIP, c.sent->ToIP);
    EXPECT_EQ(commands[0].Data, c.sent->Data);
    // Exactly one binding: the new one replaces the old instead of joining it.
    ASSERT_EQ(Fip_list->IdUDPServer1->Bindings.size(), 1u);
    EXPECT_EQ(Fip_list->IdUDPServer1->Bindings[0].IP, c.sent->FromIP) << "the binding stays";
  }
}

// The own LAN address is replaced in the fourth field when the command has four to six fields.
// Seven fields, a foreign answer address or too few fields are reported but still relayed
// unchanged. A text with nine commas, or with a field of 100 bytes, is not sent at all. A "Req"
// gets both its name and its address replaced by the keeper's.
TEST_F(PeerCommandRemoteOpReverseC, TheKeeperPutsItsGlobalAddressWhereTheCommandNamedItsLanAddress) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> relayed;  // nullopt: nothing sent
    std::u8string report;
  };
  const std::string own = Lan(), global = kGlobalIP;
  const std::vector<Case> cases = {
      {"four fields", "42,1,3," + own, "42,1,3," + global, u8""},
      {"five fields", "9,a,b," + own + ",e", "9,a,b," + global + ",e", u8""},
      {"six fields", "47,1,2," + own + ",3,4", "47,1,2," + global + ",3,4", u8""},
      {"seven fields", "47,1,2," + own + ",3,4,5", "47,1,2," + own + ",3,4,5", u8"データの数が想定より多かった。47,1,2,"},
      {"another answer address", "1,,,10.9.9.9", "1,,,10.9.9.9", u8"想定外の位置に自IPが埋め込まれていた。1,,,10.9.9.9"},
      {"too few fields", "1,,", "1,,", u8"想定外の位置に自IPが埋め込まれていた。1,,"},
      {"an inquiry names the keeper", "Req,someone,10.1.1.1", "Req," + talk2e->Edit30->Text() + "," + global, u8""},
      {"nine commas", "1,,," + own + ",,,,,,", std::nullopt, u8"コマンドの形式が正しくないので送信しなかった。1,,,"},
      {"a field of 100 bytes", "1," + std::string(100, 'x') + ",," + own, std::nullopt,
       u8"コマンドの形式が正しくないので送信しなかった。1,xxx"},
  };
  // A destination of the class that is served from the global address; a 192.168.100.* row would
  // keep the LAN address in the command.
  ChooseBridgeRow(0, "10.0.5.20", false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    F_msg_box->RichEdit1->Lines().Clear();
    lan.ClearSent();
    // Called directly, because the buttons could not produce these texts. No option rows are
    // involved, so the result is read without advancing the clock.
    Fip_list->SendRemoteOpRemoteMode(c.text);
    if (c.relayed) {
      EXPECT_EQ(CommandsTo("10.0.5.20"), std::vector<std::string>{*c.relayed});
    } else {
      EXPECT_TRUE(Commands().empty());
    }
    // An empty report means that the case leaves the log unchecked, not that the log must stay
    // empty.
    if (!c.report.empty()) {
      EXPECT_TRUE(LogContains(c.report)) << LogUtf8();
    }
  }
}

TEST_F(PeerCommandRemoteOpReverseC, ARebindingThatFailsIsReportedAndSendsNothing) {
  // Another server already holds the keeper's global address at 6715, which
  // the bridge's inquiry server has let go of.
  Fip_list->IdUDPServer1->SetActive(false);
  // The holder lives to the end of the test, so the address is still taken when the relay tries to
  // bind it.
  net::UdpServer holder(nullptr, "holder");
  holder.Bindings.push_back({kGlobalIP, 6715});
  holder.SetActive(true);
  // This destination makes the relay bind the global address at 6715, the very pair that the
  // holder occupies.
  ChooseBridgeRow(0, "10.0.5.20", false);
  Fip_list->SendRemoteOpRemoteMode("1,,," + Lan());
  EXPECT_TRUE(LogContains(u8"【通信エラー】【ip45】"));
  EXPECT_TRUE(Commands().empty());
}

}  // namespace
}  // namespace hanaso_test
