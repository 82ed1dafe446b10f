// The bridge on the simulated LAN: where its servers listen, what each does
// with the datagrams of bridged members, and the display lines it passes on
// to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "side_channels/renraku_9i.h"
#include "tests/internet/bridge_test_support.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {
namespace {

// The bridge PC's internet-side address and a second member on the internet.
constexpr const char* kBridgeIP = "203.0.113.1";
constexpr const char* kFar2 = "203.0.113.8";
constexpr const char* kSecondAdapter = "10.0.0.5";

struct Bound {
  std::string IP;
  uint16_t Port;
  bool Active;
  bool operator==(const Bound&) const = default;
};

void PrintTo(const Bound& b, std::ostream* os) { *os << b.IP << ":" << b.Port << (b.Active ? " active" : " stopped"); }

Bound BindingOf(const net::UdpServer* server) {
  if (server->Bindings.empty()) return {"", 0, server->Active()};
  return {server->Bindings.front().IP, server->Bindings.front().Port, server->Active()};
}

class BridgeRelayServersTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    lan.AddHost(kFar);
    lan.AddHost(kFar2);
    talk2e->CheckBox22->SetChecked(true);
    Fip_list->Edit1->SetText(kBridgeIP);
    // The LAN servers on the own address, as the channel puts them.
    talk2e->RebindAllEndpoints();
  }

  // The reverse-C keeper, whose second adapter the connection try finds
  // and takes for the bridge's own side.
  void BecomeReverseCKeeper() {
    talk2e->ListBox2->Items().Add(kSecondAdapter);
    Fip_list->CheckBox89->SetChecked(true);
  }
  // On the simulated LAN the keeper's venue probe comes back to this PC's
  // own servers, which take its own addresses in as members: those rows go.
  void TurnBridgeOnAsKeeper() {
    BecomeReverseCKeeper();
    TurnBridgeOn();
    loop.RunPending();
    talk2e->ClearMemberSlots();
  }

  void TurnBridgeOn() {
    Fip_list->CheckBox40->SetChecked(true);
    ASSERT_TRUE(Fip_list->CheckBox40->Checked());
  }
  // Member row k (1-8), enabled and reached through the bridge.
  void AddBridgedMember(int k, const std::string& address) {
    const MemberSlot& member = talk2e->Members[static_cast<size_t>(k - 1)];
    member.Address->SetText(address);
    member.Enable->SetChecked(true);
    member.Bridge->SetChecked(true);
  }
  // A datagram from a member on the internet to the bridge at port.
  void DeliverOnBridge(const std::string& from, uint16_t port, const std::string& data) {
    lan.Inject(from, port, Fip_list->Edit1->Text(), port, data);
    loop.RunPending();
  }
  // What left the bridge's address for address:port.
  std::vector<std::string> FromBridgeTo(const std::string& address, uint16_t port, uint16_t fromPort) const {
    std::vector<std::string> texts;
    for (const auto& d : lan.Sent())
      if (d.FromIP == Fip_list->Edit1->Text() && d.FromPort == fromPort && d.ToIP == address && d.ToPort == port)
        texts.push_back(d.Data);
    return texts;
  }
  // A notice of several lines, as the log holds it.
  bool LogHasLines(std::u8string text) const {
    for (size_t at = text.find(u8'\n'); at != std::u8string::npos; at = text.find(u8'\n', at + 2)) text.insert(at, 1, u8'\r');
    return LogContains(text);
  }
  bool IrregularLogged(const std::u8string& headline, const std::string& sender) const {
    const auto& lines = F_msg_box->RichEdit1->Lines().Lines();
    const auto at = std::find(lines.begin(), lines.end(), Sj(headline));
    return at != lines.end() && at + 1 != lines.end() && *(at + 1) == Sj(u8"発信者アドレス:") + sender;
  }
};

using net::UdpServer;

struct BindColumn {
  const char* name;
  bool keeper, venueHub;
  std::string inquiryIP;
  uint16_t inquiryPort;
  std::string echoIP;
  std::string othersIP;
};

TEST_F(BridgeRelayServersTest, BridgeOnBindsEveryServerToItsLanPort) {
  const std::vector<BindColumn> columns = {
      {"normal", false, false, kBridgeIP, 6715, kBridgeIP, kBridgeIP},
      {"venue hub", false, true, "192.168.1.100", 6715, "192.168.1.100", "192.168.1.100"},
      {"reverse-C keeper", true, false, kOwnIP, 6750, kOwnIP, kSecondAdapter},
      {"venue hub before the keeper", true, true, kSecondAdapter, 6715, kSecondAdapter, kSecondAdapter},
  };
  talk2e->ListBox2->Items().Add(kSecondAdapter);
  for (const BindColumn& c : columns) {
    SCOPED_TRACE(c.name);
    Fip_list->CheckBox89->SetChecked(c.keeper);
    Fip_list->CheckBox30->SetChecked(c.venueHub);
    TurnBridgeOn();
    const std::vector<std::pair<UdpServer*, Bound>> expected = {
        {Fip_list->IdUDPServer1, {c.inquiryIP, c.inquiryPort, true}},
        {Fip_list->IdUDPServer4, {c.othersIP, 6711, true}},
        {Fip_list->IdUDPServer5, {c.othersIP, 6712, true}},
        {Fip_list->IdUDPServer6, {c.othersIP, 6721, true}},
        {Fip_list->IdUDPServer7, {c.othersIP, 6723, true}},
        {Fip_list->IdUDPServer8, {c.othersIP, 6727, true}},
        {Fip_list->IdUDPServer9, {c.othersIP, 6718, true}},
        {Fip_list->IdUDPServer10, {c.othersIP, 6722, true}},
        {Fip_list->IdUDPServer11, {c.othersIP, 6719, true}},
        {Fip_list->IdUDPServer12, {c.othersIP, 6724, true}},
        {Fip_list->IdUDPServer13, {c.othersIP, 6714, true}},
        {Fip_list->IdUDPServer14, {c.echoIP, 6752, true}},
    };
    for (const auto& [server, bound] : expected) EXPECT_EQ(BindingOf(server), bound) << server->Name();
    Fip_list->CheckBox40->SetChecked(false);
    for (const auto& [server, bound] : expected)
      if (server != Fip_list->IdUDPServer14) EXPECT_FALSE(server->Active()) << server->Name();
  }
}

void ChangeChannel() {
  talk2e->ComboBox2->SetItemIndex(talk2e->ComboBox2->ItemIndex() == 0 ? 1 : 0);
}

// Only the reverse-C keeper keeps the bridge on through a channel change.
TEST_F(BridgeRelayServersTest, AChannelChangeBindsTheBridgeServersAgainWhileTheBridgeStaysOn) {
  TurnBridgeOnAsKeeper();
  ChangeChannel();
  ASSERT_TRUE(Fip_list->CheckBox40->Checked());
  EXPECT_EQ(BindingOf(Fip_list->IdUDPServer4), (Bound{kSecondAdapter, 6711, true}));
  EXPECT_EQ(BindingOf(Fip_list->IdUDPServer12), (Bound{kSecondAdapter, 6724, true}));
  EXPECT_EQ(BindingOf(Fip_list->IdUDPServer13), (Bound{kSecondAdapter, 6714, true}));
  // The main window's servers moved to the second channel beside them.
  EXPECT_EQ(BindingOf(talk2e->IdUDPServer1), (Bound{kOwnIP, 6811, true}));
  DeliverOnBridge(kFar, 6712, "$UPP1$");
  EXPECT_EQ(FromBridgeTo(kFar, 6712, 6712), std::vector<std::string>{"$UPP2$"});
}

// A port of the bridge's address already taken stands for an address this
// PC cannot bind: the bridge goes off, rows and all.
TEST_F(BridgeRelayServersTest, ABindFailureTurnsTheBridgeOffWithTheNotice) {
  const std::u8string notice =
      u8" 指定したグローバルＩＰアドレスをパソコンに設定できません。\n"
      u8"１台のパソコンが２つのネットワークに直接接続している必要があります。\n"
      u8"例)イーモバイルでインターネットとＨＵＢでＬＡＮ（ローカルＩＰ）";
  UdpServer taken(nullptr, "taken");
  const auto take = [&taken](const char* address) {
    taken.SetActive(false);
    taken.Bindings = {{address, 6719}};
    taken.SetActive(true);
  };
  for (const bool onChannelChange : {false, true}) {
    SCOPED_TRACE(onChannelChange);
    AddBridgedMember(3, kFar);
    const int before = LogCount(u8"指定したグローバルＩＰアドレスをパソコンに設定できません。");
    if (onChannelChange) {
      TurnBridgeOnAsKeeper();
      AddBridgedMember(3, kFar);
      // The keeper's box stays ticked when its address is edited.
      take("10.0.0.6");
      Fip_list->Edit1->SetText("10.0.0.6");
      ASSERT_TRUE(Fip_list->CheckBox40->Checked());
      ChangeChannel();
    } else {
      take(kBridgeIP);
      Fip_list->CheckBox40->SetChecked(true);
    }
    EXPECT_EQ(LogCount(u8"指定したグローバルＩＰアドレスをパソコンに設定できません。"), before + 1);
    EXPECT_TRUE(LogHasLines(notice));
    EXPECT_FALSE(Fip_list->CheckBox40->Checked());
    EXPECT_FALSE(Fip_list->IdUDPServer4->Active());
    EXPECT_FALSE(talk2e->Members[2].Enable->Checked());
    EXPECT_FALSE(talk2e->Members[2].Bridge->Checked());
  }
}

TEST_F(BridgeRelayServersTest, RefusedAddressesLeaveTheBoxUnticked) {
  struct Case {
    const char* name;
    std::string internetAddress;
    std::u8string notice;
  };
  const std::vector<Case> cases = {
      {"the LAN address", kOwnIP,
       u8"グローバルIPアドレスと同じIPアドレスがパートナーページにセットされています。"
       u8"ブリッジするのチェクを入れることはできません。"},
      {"no address", "", u8"自分のグローバルＩＰアドレス"},
      {"malformed", "203.0.113", u8"自分のグローバルＩＰアドレス"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fip_list->Edit1->SetText(c.internetAddress);
    const int before = LogCount(c.notice);
    Fip_list->CheckBox40->SetChecked(true);
    EXPECT_FALSE(Fip_list->CheckBox40->Checked());
    EXPECT_EQ(LogCount(c.notice), before + 1);
    EXPECT_FALSE(Fip_list->IdUDPServer4->Active());
    EXPECT_FALSE(Fip_list->Button25->Visible());
    EXPECT_TRUE(Fip_list->Label3->Visible());
  }
}

TEST_F(BridgeRelayServersTest, TurningTheBridgeOffEmptiesTheBridgedRowsAndShowsThePartnerPage) {
  Fip_list->CheckBox6->SetChecked(true);
  TurnBridgeOn();
  EXPECT_TRUE(LogContains(u8"インターネットで通信するのチェックを外しました。"));
  EXPECT_FALSE(Fip_list->CheckBox6->Checked());
  EXPECT_TRUE(Fip_list->Button25->Visible());
  EXPECT_TRUE(Fip_list->Button2->Visible());
  EXPECT_FALSE(Fip_list->Label3->Visible());
  EnableMember(1, kMember1);
  AddBridgedMember(4, kFar);
  talk2e->PageControl1->SetActivePage(talk2e->TabSheet1);
  Fip_list->CheckBox40->SetChecked(false);
  EXPECT_FALSE(talk2e->Members[3].Enable->Checked());
  EXPECT_FALSE(talk2e->Members[3].Bridge->Checked());
  EXPECT_FALSE(Fip_list->Button25->Visible());
  EXPECT_TRUE(Fip_list->Label3->Visible());
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->partner);
}

// Anti-drop lines of a bridged member: a copy is dropped, the line before
// last is an ABAB double and is warned of, anything else is shown.
TEST_F(BridgeRelayServersTest, AntiDropLinesFromABridgedMemberAreShownOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> datagrams;
    std::vector<std::string> shown;
    bool warned;
  };
  const std::vector<Case> cases = {
      {"ABA", {"1A", "2B", "1A"}, {"A", "B"}, true},
      {"AB then A anew", {"1A", "2B", "3A"}, {"A", "B", "A"}, false},
      {"repeated copy", {"1A", "1A"}, {"A"}, false},
  };
  talk2e->CheckBox99->SetChecked(true);
  Fip_list->CheckBox47->SetChecked(true);
  TurnBridgeOn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->AntiDrop = {};
    AddBridgedMember(2, kFar);
    Set(talk2e->CheckBox99);
    const int warnings = LogCount(u8"【不整通信-⑧】");
    for (const std::string& datagram : c.datagrams) DeliverOnBridge(kFar, 6711, datagram);
    EXPECT_EQ(NewLines(), c.shown);
    EXPECT_EQ(LogCount(u8"【不整通信-⑧】") - warnings, c.warned ? 1 : 0);
  }
}

TEST_F(BridgeRelayServersTest, TheDisplayServerLogsWhatItRefuses) {
  struct Case {
    const char* name;
    std::string datagram;
    std::u8string headline;
    bool antiDrop = false;
  };
  const std::vector<Case> cases = {
      {"1024 bytes", std::string(1024, 'x'), u8"【不整通信-⑤WAN】表示部に1024バイトを越えるデータを受信した"},
      {"no member", "1A", u8"【不整通信-④WAN】表示部にメンバーページに無いIPから受信", true},
  };
  Fip_list->CheckBox47->SetChecked(true);
  TurnBridgeOn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(talk2e->CheckBox99, c.antiDrop);
    DeliverOnBridge(kFar2, 6711, c.datagram);
    EXPECT_TRUE(IrregularLogged(c.headline, kFar2));
  }
  // The bridge list fixed: a sender outside it is blocked and logged.
  Fip_list->CheckBox43->SetChecked(true);
  Set(talk2e->CheckBox99, false);
  DeliverOnBridge(kFar2, 6711, "C");
  EXPECT_TRUE(IrregularLogged(u8"【不整通信-③】ブリッジ固定チェックで通信をブロックした", kFar2));
  EXPECT_TRUE(NewLines().empty());
}

TEST_F(BridgeRelayServersTest, ALineWithoutItsDigitIsWarnedOfAndNotShown) {
  talk2e->CheckBox99->SetChecked(true);
  TurnBridgeOn();
  AddBridgedMember(1, kFar);
  Set(talk2e->CheckBox99);
  DeliverOnBridge(kFar, 6711, "A");
  EXPECT_TRUE(LogContains(u8"【-警告-⑫】"));
  EXPECT_TRUE(NewLines().empty());
}

// A bridged member's line is shown and sent on to the venue's members, but
// never back over the bridge; a venue member's line goes over the bridge.
TEST_F(BridgeRelayServersTest, LinesCrossTheBridgeOnceInEachDirection) {
  TurnBridgeOn();
  EnableMember(1, kMember1);
  AddBridgedMember(2, kFar);
  DeliverOnBridge(kFar, 6711, "A");
  EXPECT_EQ(NewLines(), std::vector<std::string>{"A"});
  EXPECT_EQ(SentTo(kMember1, 6711), std::vector<std::string>{"A"});
  // Neither the bridge nor the LAN side sends the line back to where it came from.
  EXPECT_TRUE(SentTo(kFar, 6711).empty());
  Receive(kMember1, "B");
  EXPECT_EQ(FromBridgeTo(kFar, 6711, 6711), std::vector<std::string>{"B"});
}

// A member row that holds the bridge's own internet-side address sends the
// line back to the bridge from this PC: it stops there.
TEST_F(BridgeRelayServersTest, ALineFromThisPcOnTheBridgeGoesNoFurther) {
  TurnBridgeOn();
  AddBridgedMember(1, kFar);
  talk2e->Members[1].Address->SetText(kBridgeIP);
  talk2e->Members[1].Enable->SetChecked(true);
  DeliverOnBridge(kFar, 6711, "A");
  EXPECT_EQ(NewLines(), std::vector<std::string>{"A"});
  const auto sentOn = std::count_if(lan.Sent().begin(), lan.Sent().end(), [](const net::SimLan::Datagram& d) {
    return d.FromIP == kOwnIP && d.ToIP == kBridgeIP && d.ToPort == 6711;
  });
  EXPECT_EQ(sentOn, 1);
}

// The own line of an all-teams broadcast comes back to this PC's display
// port; it went over the bridge at its commit already.
TEST_F(BridgeRelayServersTest, AnOwnLineGoesOverTheBridgeOnceInAllTeamsMode) {
  TurnBridgeOn();
  AddBridgedMember(2, kFar);
  talk2e->CheckBox73->SetChecked(true);
  Type(u8"あ");
  Enter();
  loop.RunPending();
  ASSERT_TRUE(std::find(NewLines().begin(), NewLines().end(), Sj(u8"あ")) != NewLines().end());
  EXPECT_EQ(FromBridgeTo(kFar, 6711, 6711), std::vector<std::string>{Sj(u8"あ")});
}

TEST_F(BridgeRelayServersTest, TheReverseCKeeperTakesDisplayCommandsFromTheBridge) {
  TurnBridgeOnAsKeeper();
  AddBridgedMember(1, kFar);
  DeliverOnBridge(kFar, 6711, "A");
  DeliverOnBridge(kFar, 6711, "B");
  ASSERT_EQ(NewLines(), (std::vector<std::string>{"A", "B"}));
  DeliverOnBridge(kFar, 6711, "$undx$");
  EXPECT_EQ(NewLines(), std::vector<std::string>{"A"});
}

// The bridge display server hears nothing while the bridge is off, and
// nothing while this PC does not send to the LAN; the family still answers.
TEST_F(BridgeRelayServersTest, TheDisplayServersGatesHoldProbesToo) {
  struct Case {
    const char* name;
    bool bridgeBox, sendingToLan;
  };
  for (const Case& c : {Case{"bridge off", false, true}, Case{"not sending to the LAN", true, false}}) {
    SCOPED_TRACE(c.name);
    lan.ClearSent();
    if (c.bridgeBox) TurnBridgeOn();
    ASSERT_TRUE(Fip_list->BindBridgeServers());
    talk2e->CheckBox22->SetChecked(c.sendingToLan);
    DeliverOnBridge(kFar, 6711, "$UPP1$");
    DeliverOnBridge(kFar, 6711, "A");
    DeliverOnBridge(kFar, 6712, "$UPP1$");
    EXPECT_TRUE(FromBridgeTo(kFar, 6711, 6711).empty());
    EXPECT_TRUE(NewLines().empty());
    EXPECT_EQ(FromBridgeTo(kFar, 6712, 6712), std::vector<std::string>{"$UPP2$"});
  }
}

struct FamilyRow {
  UdpServer* TFip_list::*Server;
  uint16_t Port;
  std::u8string Label;
  int Column;
};

TEST_F(BridgeRelayServersTest, EveryBridgeServerAnswersAndMarksProbes) {
  const std::vector<FamilyRow> rows = {
      {&TFip_list::IdUDPServer4, 6711, u8"①表示部6711", 0},
      {&TFip_list::IdUDPServer5, 6712, u8"②モニター部6712", 1},
      {&TFip_list::IdUDPServer6, 6721, u8"③８人モニター6721", 2},
      {&TFip_list::IdUDPServer7, 6723, u8"④Ｕｎｄｏ6723", 3},
      {&TFip_list::IdUDPServer8, 6727, u8"⑤連絡窓6727", 4},
      {&TFip_list::IdUDPServer9, 6718, u8"★★⑥Ｍ探索6718", 5},
      {&TFip_list::IdUDPServer10, 6722, u8"●●⑦ＢＣ探索6722", 6},
      {&TFip_list::IdUDPServer11, 6719, u8"⑧Ｐ通信6719", 7},
      {&TFip_list::IdUDPServer12, 6724, u8"⑨離脱6724", 8},
      {&TFip_list::IdUDPServer1, 6715, u8"⑩教えて6715", 9},
  };
  Fip_list->CheckBox42->SetChecked(true);
  Fip_list->CheckBox31->SetChecked(true);
  talk2e->CheckBox12->SetChecked(true);
  TurnBridgeOn();
  AddBridgedMember(3, kFar);
  for (const FamilyRow& row : rows) {
    SCOPED_TRACE(reinterpret_cast<const char*>(row.Label.c_str()));
    loop.Advance(1000);  // the log admits a burst of notices a second from one place
    const std::string before = Fip_list->PunchStatus.Cell(2, row.Column);
    DeliverOnBridge(kFar, row.Port, "$UPP1$");
    EXPECT_EQ(FromBridgeTo(kFar, row.Port, row.Port), std::vector<std::string>{"$UPP2$"});
    EXPECT_TRUE(LogContains(row.Label + u8"■BRGパンチ■" + std::u8string(kFar, kFar + 11)));
    const std::string probed = Fip_list->PunchStatus.Cell(2, row.Column);
    EXPECT_NE(probed, before);
    loop.Advance(1000);
    DeliverOnBridge(kFar, row.Port, "$UPP2$");
    EXPECT_TRUE(LogContains(row.Label + u8"■BRG応答■" + std::u8string(kFar, kFar + 11)));
    EXPECT_NE(Fip_list->PunchStatus.Cell(2, row.Column), probed);
    EXPECT_EQ(Fip_list->PunchStatus.Cell(1, row.Column), Fip_list->PunchStatus.Cell(0, row.Column));
  }
}

// Senders outside the ticked bridge-list rows are dropped silently by the
// family while "ブリッジ固定" is ticked; the monitor server lets them through.
TEST_F(BridgeRelayServersTest, TheBridgeListFixesWhoTheFamilyHears) {
  TurnBridgeOn();
  Fip_list->CheckBox43->SetChecked(true);
  DeliverOnBridge(kFar, 6723, "$UPP1$");
  DeliverOnBridge(kFar, 6712, "$UPP1$");
  EXPECT_TRUE(FromBridgeTo(kFar, 6723, 6723).empty());
  EXPECT_EQ(FromBridgeTo(kFar, 6712, 6712), std::vector<std::string>{"$UPP2$"});
  Fip_list->Edit30->SetText(kFar);
  Fip_list->BridgeRowEnables[0]->SetChecked(true);
  DeliverOnBridge(kFar, 6723, "$UPP1$");
  EXPECT_EQ(FromBridgeTo(kFar, 6723, 6723), std::vector<std::string>{"$UPP2$"});
}

std::string SearchRequestFrom(const std::string& address, const std::string& team = "") {
  return address + ",far,Req" + (team.empty() ? "" : "," + team);
}

TEST_F(BridgeRelayServersTest, ASearchRequestOverTheBridgeTakesTheSenderIn) {
  struct Case {
    const char* name;
    std::string datagram;
    bool taken;
  };
  const std::string team = std::to_string(talk2e->TeamNumber);
  const std::string otherTeam = std::to_string(talk2e->TeamNumber + 1);
  const std::vector<Case> cases = {
      {"no team", SearchRequestFrom(kFar), true},
      {"own team", SearchRequestFrom(kFar, team), true},
      {"other team", SearchRequestFrom(kFar, otherTeam), false},
      {"from this PC", SearchRequestFrom(kBridgeIP), false},
  };
  TurnBridgeOn();
  EnableMember(1, kMember1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->EmptyMemberSlot(2);
    lan.ClearSent();
    DeliverOnBridge(kFar, 6722, c.datagram);
    const MemberSlot& row = talk2e->Members[1];
    EXPECT_EQ(row.Enable->Checked(), c.taken);
    if (!c.taken) continue;
    EXPECT_EQ(row.Address->Text(), kFar);
    EXPECT_TRUE(row.Bridge->Checked());
    EXPECT_EQ(FromBridgeTo(kFar, 6718, 6718),
              std::vector<std::string>{std::string(kBridgeIP) + "," + kFar + "," + talk2e->Edit30->Text() + ",Ans," +
                                       team});
  }
}

TEST_F(BridgeRelayServersTest, ASearchAnswerOverTheBridgeTakesTheAnsweringPcIn) {
  TurnBridgeOn();
  DeliverOnBridge(kFar, 6718, std::string(kFar) + "," + kBridgeIP + ",far,Ans");
  EXPECT_EQ(talk2e->Members[0].Address->Text(), kFar);
  EXPECT_TRUE(talk2e->Members[0].Bridge->Checked());
  EXPECT_FALSE(talk2e->TeamFullFlag);
}

TEST_F(BridgeRelayServersTest, AFullTeamsAnswerTakesNoRow) {
  TurnBridgeOn();
  DeliverOnBridge(kFar, 6718, std::string(kFar) + "," + kBridgeIP + ",far,Ful");
  EXPECT_TRUE(talk2e->TeamFullFlag);
  EXPECT_TRUE(LogHasLines(u8"far(203.0.113.7)です。\n今この入力班は満員です。\n"
                          u8"どうしてもこの班に入りたい時は、連絡してください。"));
  for (const MemberSlot& member : talk2e->Members) EXPECT_FALSE(member.Enable->Checked());
}

// Searches are short lists of short fields naming an address: a longer one
// is not cut to size but dropped and logged, as is one naming no address.
TEST_F(BridgeRelayServersTest, MalformedSearchesOverTheBridgeAreDroppedAndLogged) {
  struct Case {
    const char* name;
    uint16_t port;
    std::string datagram;
    bool taken;
  };
  const std::string far(kFar);
  const std::string tenth = ",x,x,x,x,x";
  const std::vector<Case> cases = {
      {"request of ten fields", 6722, SearchRequestFrom(far, std::to_string(talk2e->TeamNumber)) + tenth + ",x", true},
      {"request of eleven fields", 6722, SearchRequestFrom(far, std::to_string(talk2e->TeamNumber)) + tenth + ",x,x",
       false},
      {"request name of 99 bytes", 6722, far + "," + std::string(99, 'n') + ",Req", true},
      {"request name of 100 bytes", 6722, far + "," + std::string(100, 'n') + ",Req", false},
      {"answer of eleven fields", 6718, far + "," + kBridgeIP + ",far,Ans," + std::to_string(talk2e->TeamNumber) +
                                            tenth + ",x", false},
      {"answer address of 100 bytes", 6718, far + std::string(100 - far.size(), ' ') + "," + kBridgeIP + ",far,Ans",
       false},
      // Whatever a search names as its address would go into a member row.
      {"request naming no address", 6722, "forms7,far,Req", false},
      {"answer naming no address", 6718, std::string("1.2.3,") + kBridgeIP + ",far,Ans", false},
  };
  Fip_list->CheckBox47->SetChecked(true);
  TurnBridgeOn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->EmptyMemberSlot(1);
    const int before = LogCount(u8"【不整通信-⑨WAN】");
    DeliverOnBridge(kFar, c.port, c.datagram);
    EXPECT_EQ(talk2e->Members[0].Enable->Checked(), c.taken);
    EXPECT_EQ(LogCount(u8"【不整通信-⑨WAN】") - before, c.taken ? 0 : 1);
  }
}

// Every server of the family hands its text to its parser.
TEST_F(BridgeRelayServersTest, TheFamilyHandsItsTextsOn) {
  TurnBridgeOn();
  AddBridgedMember(1, kFar);
  DeliverOnBridge(kFar, 6727, Sj(u8"連絡です"));
  EXPECT_EQ(Frenraku_9i->RichEdit2->Lines().Lines().back(), Sj(u8"連絡です"));
  DeliverOnBridge(kFar, 6724, kFar);
  EXPECT_FALSE(talk2e->Members[0].Enable->Checked());
}

// The anti-drop copy of a relayed line leaves 50 ms after the line, with
// the same digit; the loop goes on meanwhile.
TEST_F(BridgeRelayServersTest, TheAntiDropCopyOfARelayedLineLeavesFromTheLoop) {
  talk2e->CheckBox99->SetChecked(true);
  TurnBridgeOn();
  AddBridgedMember(1, kFar);
  lan.ClearSent();
  clocked.SendTimes.clear();
  const evloop::Millis start = loop.Now();
  Fip_list->RelayDisplayText("A");
  EXPECT_EQ(FromBridgeTo(kFar, 6711, 6711), std::vector<std::string>{"1A"});
  loop.Advance(49);
  EXPECT_EQ(FromBridgeTo(kFar, 6711, 6711).size(), 1u);
  loop.Advance(1);
  EXPECT_EQ(FromBridgeTo(kFar, 6711, 6711), (std::vector<std::string>{"1A", "1A"}));
  ASSERT_EQ(clocked.SendTimes.size(), 2u);
  EXPECT_EQ(clocked.SendTimes[1] - clocked.SendTimes[0], 50);
  EXPECT_EQ(clocked.SendTimes[0], start);
  std::string digits;
  for (int line = 0; line < 10; ++line) Fip_list->RelayDisplayText("B");
  loop.Advance(2000);
  for (const std::string& sent : FromBridgeTo(kFar, 6711, 6711)) digits += sent.front();
  EXPECT_EQ(digits, "11223344556677889900" "11");
}

// A bridged member that cannot be sent to is reported; the members after it
// still get the line.
TEST_F(BridgeRelayServersTest, ARelayGoesOnPastAMemberThatCannotBeSentTo) {
  TurnBridgeOn();
  AddBridgedMember(1, kFar);
  AddBridgedMember(2, kFar2);
  clocked.failingSendHost = kFar;
  Fip_list->RelayDisplayText("A");
  EXPECT_EQ(FromBridgeTo(kFar2, 6711, 6711), std::vector<std::string>{"A"});
  EXPECT_EQ(LogCount(u8"【通信エラー】【ip19】"), 1);
}

}  // namespace
}  // namespace hanaso_test
