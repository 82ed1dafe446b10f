// Probes of the internet window on the simulated LAN: from which server each
// leaves, to which port, at which virtual time; the error of each series;
// and the marks the receivers keep of probes and answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "tests/internet/bridge_test_support.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {
namespace {

struct Probe {
  evloop::Millis At;
  uint16_t FromPort, ToPort;
  bool operator==(const Probe&) const = default;
};

void PrintTo(const Probe& p, std::ostream* os) { *os << p.At << "ms " << p.FromPort << "->" << p.ToPort; }

class InternetWindowPunch : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    lan.AddHost(kFar);
    talk2e->CheckBox22->SetChecked(true);
    // The lists' groups, as a room reply shows them.
    for (forms::Control* group : {Fip_list->GroupBox5, Fip_list->GroupBox21, Fip_list->GroupBox15}) group->Show();
  }

  void ChooseSecondChannel() {
    talk2e->ComboBox2->SetItemIndex(1);
    loop.Advance(1000);
  }
  void Restart() {
    lan.ClearSent();
    clocked.SendTimes.clear();
  }
  // The probes sent to address since the last restart, with their times.
  std::vector<Probe> ProbesTo(const std::string& address) const {
    std::vector<Probe> probes;
    EXPECT_EQ(lan.Sent().size(), clocked.SendTimes.size()) << "only sends belong between restarts";
    for (size_t i = 0; i < lan.Sent().size() && i < clocked.SendTimes.size(); ++i) {
      const auto& d = lan.Sent()[i];
      if (d.ToIP == address && d.Data == "$UPP1$") probes.push_back({clocked.SendTimes[i], d.FromPort, d.ToPort});
    }
    return probes;
  }
  void TickSearchRow(size_t row, const std::string& address) {
    Fip_list->SearchRowAddresses[row]->SetText(address);
    Fip_list->SearchRowEnables[row]->SetChecked(true);
  }
  void TickBridgeRow(size_t row, const std::string& address) {
    forms::Edit* const addresses[] = {Fip_list->Edit30, Fip_list->Edit31, Fip_list->Edit32, Fip_list->Edit33,
                                      Fip_list->Edit34, Fip_list->Edit35, Fip_list->Edit36, Fip_list->Edit37};
    addresses[row]->SetText(address);
    Fip_list->BridgeRowEnables[row]->SetChecked(true);
  }
  // The bridge servers listen as the bridge would have them.
  void ActivateBridgeServers() {
    for (net::UdpServer* server : {Fip_list->IdUDPServer12, Fip_list->IdUDPServer14})
      if (!server->Active()) server->SetActive(true);
  }
};

// Each server probes its own port: the probe leaves from the port it goes to.
std::vector<Probe> OwnPortProbes(evloop::Millis at, std::initializer_list<uint16_t> ports) {
  std::vector<Probe> probes;
  for (const uint16_t port : ports) probes.push_back({at, port, port});
  return probes;
}

TEST_F(InternetWindowPunch, AllPortsOnTheSecondChannelArePacedOnTheLoopInTheirOrder) {
  ChooseSecondChannel();
  TickSearchRow(2, kFar);
  for (const bool allPorts : {false, true}) {
    SCOPED_TRACE(allPorts);
    Fip_list->CheckBox45->SetChecked(allPorts);
    Restart();
    const evloop::Millis start = loop.Now();
    forms::AsUser(*Fip_list->Button26).Click();
    EXPECT_TRUE(LogContains(u8"◆探索するIPアドレスの「パンチ」ボタンを押した。"));
    // Nothing holds the thread: only the first three have left.
    EXPECT_EQ(ProbesTo(kFar), OwnPortProbes(start, {6811, 6815, 6852}));
    loop.Advance(49);
    EXPECT_EQ(ProbesTo(kFar).size(), 3u);
    loop.Advance(1000);
    std::vector<Probe> expected = OwnPortProbes(start, {6811, 6815, 6852});
    expected.push_back({start + 50, 6811, 6811});
    expected.push_back({start + 100, 6811, 6811});
    if (allPorts) {
      const auto rest = OwnPortProbes(start + 100, {6812, 6821, 6823, 6827, 6818, 6822, 6819, 6824, 6813, 6840, 6828,
                                                    6816, 6830, 6832, 6817, 6831, 6833, 6836, 6837, 6839, 6834, 6835,
                                                    6820});
      expected.insert(expected.end(), rest.begin(), rest.end());
    }
    EXPECT_EQ(ProbesTo(kFar), expected);
  }
}

// Before any channel change the echo server waits unbound: the punch binds
// it, so that its probe opens the hole the member's echoes come back through.
TEST_F(InternetWindowPunch, ThePunchBindsTheEchoServerAndProbesFromIt) {
  ASSERT_FALSE(Fip_list->IdUDPServer14->Active());
  TickSearchRow(2, kFar);
  Restart();
  const evloop::Millis start = loop.Now();
  forms::AsUser(*Fip_list->Button26).Click();
  EXPECT_TRUE(Fip_list->IdUDPServer14->Active());
  EXPECT_EQ(ProbesTo(kFar), OwnPortProbes(start, {6711, 6715, 6752}));
  Restart();
  lan.Inject(kFar, 6752, kOwnIP, 6752, "$UPP1$");
  loop.RunPending();
  EXPECT_EQ(SentTo(kFar, 6752), std::vector<std::string>{"$UPP2$"}) << "the echo port answers";
}

// Members punched one after another keep their spacing: the second member's
// first probes wait for the first member's last.
TEST_F(InternetWindowPunch, TwoRowsArePunchedOneAfterTheOther) {
  TickSearchRow(0, "203.0.113.8");
  TickSearchRow(5, kFar);
  lan.AddHost("203.0.113.8");
  Restart();
  const evloop::Millis start = loop.Now();
  forms::AsUser(*Fip_list->Button26).Click();
  loop.Advance(1000);
  EXPECT_EQ(ProbesTo("203.0.113.8").back().At, start + 100);
  EXPECT_EQ(ProbesTo(kFar).front().At, start + 100);
  EXPECT_EQ(ProbesTo(kFar).back().At, start + 200);
}

TEST_F(InternetWindowPunch, TheBridgeServersProbeTheFirstChannelsLanPorts) {
  ActivateBridgeServers();
  TickBridgeRow(4, kFar);
  const std::vector<std::pair<net::UdpServer*, uint16_t>> order = {
      {Fip_list->IdUDPServer4, 6711},  {Fip_list->IdUDPServer1, 6715},  {Fip_list->IdUDPServer13, 6714},
      {Fip_list->IdUDPServer14, 6752}, {Fip_list->IdUDPServer5, 6712},  {Fip_list->IdUDPServer6, 6721},
      {Fip_list->IdUDPServer7, 6723},  {Fip_list->IdUDPServer8, 6727},  {Fip_list->IdUDPServer9, 6718},
      {Fip_list->IdUDPServer10, 6722}, {Fip_list->IdUDPServer11, 6719}, {Fip_list->IdUDPServer12, 6724}};
  std::vector<Probe> expected;
  for (const auto& [server, port] : order) expected.push_back({0, PortOf(server), port});
  Restart();
  forms::AsUser(*Fip_list->Button27).Click();
  for (Probe& probe : expected) probe.At = loop.Now();
  EXPECT_EQ(ProbesTo(kFar), expected);
  EXPECT_TRUE(LogContains(u8"◆ブリッジ先のIPアドレスの「パンチ」ボタンを押した。"));
}

// The list probes use the literal search ports whatever the channel.
TEST_F(InternetWindowPunch, TheListProbesUseTheFirstChannelsSearchPortsOnEveryChannel) {
  ChooseSecondChannel();
  TickSearchRow(1, kFar);
  TickBridgeRow(1, kFar);
  const std::vector<uint16_t> toPorts = {6718, 6722};
  const auto toPortsOf = [](const std::vector<Probe>& probes) {
    std::vector<uint16_t> ports;
    for (const Probe& probe : probes) ports.push_back(probe.ToPort);
    return ports;
  };
  Restart();
  Fip_list->PunchSearchList();
  EXPECT_EQ(toPortsOf(ProbesTo(kFar)), toPorts);
  EXPECT_EQ(ProbesTo(kFar)[0].FromPort, PortOf(talk2e->IdUDPServer6));
  EXPECT_EQ(ProbesTo(kFar)[1].FromPort, PortOf(talk2e->IdUDPServer8));
  Restart();
  Fip_list->PunchBridgeList();
  EXPECT_EQ(toPortsOf(ProbesTo(kFar)), toPorts);
  Restart();
  Fip_list->PunchBridgePorts(kFar);
  EXPECT_EQ(toPortsOf(ProbesTo(kFar)),
            (std::vector<uint16_t>{6711, 6715, 6714, 6752, 6712, 6721, 6723, 6727, 6718, 6722, 6719, 6724}));
}

// A failed send ends its own series with that series' notice; the series
// after it still go.
TEST_F(InternetWindowPunch, AFailedProbeEndsItsSeriesWithItsOwnNotice) {
  ChooseSecondChannel();
  Fip_list->CheckBox45->SetChecked(true);
  struct Case {
    uint16_t failing;
    std::vector<std::u8string> notices;
    size_t probesLeft;  // of the 28
  };
  const Case cases[] = {
      {6815, {u8"【ip27】"}, 26},             // the echo probe after it is dropped
      {6811, {u8"【ip27】", u8"【ip27②】"}, 23},  // both display series end at once
      {6812, {u8"【ip28】"}, 5},              // the first of the other channels ends them all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    clocked.failingSendPort = c.failing;
    const int first = LogLineCount();
    Restart();
    Fip_list->PunchAllPorts(kFar);
    loop.Advance(1000);
    EXPECT_EQ(ProbesTo(kFar).size(), c.probesLeft);
    std::vector<std::string> errors;
    for (const std::string& line : LogLinesFrom(first))
      if (line.find(Sj(u8"【通信エラー】")) != std::string::npos) errors.push_back(line);
    ASSERT_EQ(errors.size(), c.notices.size());
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_NE(errors[i].find(Sj(c.notices[i])), std::string::npos) << i;
  }
}

TEST_F(InternetWindowPunch, EachListSenderReportsWithItsOwnTag) {
  TickSearchRow(0, kFar);
  TickBridgeRow(0, kFar);
  ActivateBridgeServers();
  struct Case {
    const char* name;
    std::function<void()> send;
    uint16_t failing;
    const char* tag;
    size_t sentBefore;
  };
  const Case cases[] = {
      {"search list", [] { Fip_list->PunchSearchList(); }, 6722, "ip26", 1},
      {"bridge ports", [] { Fip_list->PunchBridgePorts(kFar); }, 6714, "ip29", 2},
      {"bridge list", [] { Fip_list->PunchBridgeList(); }, 6722, "ip30", 1},
      {"search request", [] { Fip_list->SendBroadcastSearchRequest(kFar); }, 6722, "ip25", 0},
  };
  for (const Case& c : cases) {
    clocked.failingSendPort = c.failing;
    const int first = LogLineCount();
    Restart();
    c.send();
    EXPECT_EQ(LogLinesFrom(first).back(), SocketErrorNotice(c.tag)) << c.name;
    // Nothing after the failed send left.
    EXPECT_EQ(lan.Sent().size(), c.sentBefore) << c.name;
  }
}

TEST_F(InternetWindowPunch, NoTickedRowPostsTheLineAndSendsNothing) {
  Restart();
  forms::AsUser(*Fip_list->Button26).Click();
  forms::AsUser(*Fip_list->Button27).Click();
  loop.Advance(1000);
  EXPECT_TRUE(lan.Sent().empty());
  EXPECT_TRUE(LogContains(u8"◆探索するIPアドレスの「パンチ」ボタンを押した。"));
  EXPECT_TRUE(LogContains(u8"◆ブリッジ先のIPアドレスの「パンチ」ボタンを押した。"));
}

// A request names this PC by its global address; only rows that pass the
// internet address check get one.
TEST_F(InternetWindowPunch, TheBridgeListIsCheckedRowByRowBeforeItsRequests) {
  Fip_list->Edit1->SetText("198.51.100.2");
  TickBridgeRow(0, kFar);
  TickBridgeRow(2, "203.0.113.10");
  Fip_list->BridgeRowAddresses[2]->SetText("300.1.1.1");  // edited once ticked
  TickBridgeRow(3, "203.0.113.9");
  Restart();
  Fip_list->ProbeBridgeList();
  const std::string request = "198.51.100.2," + talk2e->Edit30->Text() + ",Req,1";
  EXPECT_EQ(SentTo(kFar, 6722), std::vector<std::string>{request});
  EXPECT_EQ(SentTo("203.0.113.9", 6722), std::vector<std::string>{request});
  EXPECT_TRUE(SentTo("300.1.1.1", 6722).empty());
  EXPECT_TRUE(LogContains(u8"探索するＩＰアドレスの３番目"));
  for (const auto& d : lan.Sent()) EXPECT_EQ(d.FromPort, PortOf(Fip_list->IdUDPServer10));
}

// A private global address passes while local addresses are allowed; the
// search buttons check it again once they are not.
TEST_F(InternetWindowPunch, ClearAndSearchChecksTheOwnGlobalAddressFirst) {
  Fip_list->CheckBox7->SetChecked(false);
  Fip_list->Edit1->SetText("192.168.1.50");
  Fip_list->CheckBox6->SetChecked(true);
  TickSearchRow(0, kFar);
  Fip_list->CheckBox7->SetChecked(true);
  Restart();
  forms::AsUser(*Fip_list->Button8).Click();
  loop.Advance(1000);
  EXPECT_FALSE(Fip_list->CheckBox6->Checked());
  EXPECT_TRUE(ProbesTo(kFar).empty());
  EXPECT_TRUE(LogContains(u8"在宅入力の「クリアして探索」ボタンを押した。"));
  Fip_list->CheckBox7->SetChecked(false);
  Fip_list->CheckBox40->SetChecked(true);
  TickBridgeRow(0, kFar);
  Fip_list->CheckBox7->SetChecked(true);
  Restart();
  forms::AsUser(*Fip_list->Button25).Click();
  loop.Advance(1000);
  EXPECT_FALSE(Fip_list->CheckBox40->Checked());
  EXPECT_TRUE(ProbesTo(kFar).empty());
}

// The bridged members go, the others stay, and so does the partner only
// when it was not one of them.
TEST_F(InternetWindowPunch, TheBridgeClearAndSearchEmptiesOnlyTheBridgedMembers) {
  Fip_list->Edit1->SetText("198.51.100.2");
  auto& members = talk2e->Members;
  members[0].Address->SetText("192.168.1.21");
  members[0].Enable->SetChecked(true);
  members[3].Address->SetText("198.51.100.4");
  members[3].Name->SetText("far");
  members[3].Bridge->SetChecked(true);
  members[3].Enable->SetChecked(true);
  talk2e->CheckBox6->SetChecked(true);
  Fip_list->Button25->Show();  // as the bridge shows it
  forms::AsUser(*Fip_list->Button25).Click();
  EXPECT_TRUE(members[0].Enable->Checked());
  EXPECT_EQ(members[0].Address->Text(), "192.168.1.21");
  EXPECT_FALSE(members[3].Enable->Checked());
  EXPECT_FALSE(members[3].Bridge->Checked());
  EXPECT_EQ(members[3].Address->Text(), "");
  EXPECT_EQ(members[3].Name->Text(), "");
  EXPECT_FALSE(talk2e->CheckBox6->Checked());
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->partner);
}

// The marks of one member's display column after each sequence of datagrams
// on the display port, with the punch record on.
TEST_F(InternetWindowPunch, ReceiversMarkTheFirstRowOfTheSenderAndNeverLowerAnAnswer) {
  Fip_list->CheckBox31->SetChecked(true);
  struct Case {
    const char* name;
    std::vector<std::string> datagrams;
    const char8_t* row1;
    const char8_t* row3;
    bool replied;
  };
  const Case cases[] = {
      {"nothing yet", {}, u8"●表示部", u8"●表示部", false},
      {"probe", {"$UPP1$"}, u8"▲表示部", u8"●表示部", false},
      {"answer before any probe", {"$UPP2$"}, u8"①表示部", u8"●表示部", true},
      {"answer, then probe", {"$UPP2$", "$UPP1$"}, u8"①表示部", u8"●表示部", true},
  };
  EnableMember(1, "192.168.1.21");
  EnableMember(3, "192.168.1.21");  // listed twice: always the first row
  for (const Case& c : cases) {
    Fip_list->InitPunchStatus();
    Fip_list->PunchReplyFlags.fill(false);
    for (const std::string& datagram : c.datagrams) Deliver("192.168.1.21", 6711, datagram);
    EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 0), Sj(c.row1)) << c.name;
    EXPECT_EQ(Fip_list->PunchStatus.Cell(2, 0), Sj(c.row3)) << c.name;
    EXPECT_EQ(Fip_list->PunchReplyFlags[1], c.replied) << c.name;
    EXPECT_FALSE(Fip_list->PunchReplyFlags[3]) << c.name;
  }
  // An unknown sender marks nothing at all.
  Fip_list->InitPunchStatus();
  Fip_list->PunchReplyFlags.fill(false);
  Deliver("192.168.1.99", 6711, "$UPP1$");
  Deliver("192.168.1.99", 6711, "$UPP2$");
  for (int row = 0; row < 8; ++row) EXPECT_EQ(Fip_list->PunchStatus.Cell(row, 0), Sj(u8"●表示部")) << row;
  for (const bool flag : Fip_list->PunchReplyFlags) EXPECT_FALSE(flag);
  // Without the record the reply flag is still raised.
  Fip_list->CheckBox31->SetChecked(false);
  Deliver("192.168.1.21", 6711, "$UPP2$");
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 0), Sj(u8"●表示部"));
  EXPECT_TRUE(Fip_list->PunchReplyFlags[1]);
}

}  // namespace
}  // namespace hanaso_test
