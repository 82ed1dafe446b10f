// The bridge eight-person monitor on the simulated LAN: what a received
// datagram writes into the boxes, the forwarding of the boxes to the own LAN,
// their copy into the own eight-person monitor, the probes of port 6714 and
// the sends to the members on both sides of the bridge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/notice_rate.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "side_channels/moni8_9i.h"
#include "tests/internet/bridge_test_support.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {
namespace {

// Drives the bridge form through simulated datagrams and checks three outputs: box contents,
// datagrams recorded as sent, and log lines. A monitor datagram is a two-digit code and its
// payload: 01 to 08 set the text of that box, 11 to 18 its name. Tests deliver such data to the
// LAN-side or the internet-side server, then compare whole snapshots, so a stray write fails as
// well as a missing one. Since both servers answer or send to the same monitor port, the port a
// datagram left from tells which of them sent it. Sent datagrams and log lines accumulate within a
// test, so checks clear them or count from a starting point.
constexpr uint16_t kMonitorPort = 6714;
constexpr const char* kLanMember = "192.168.1.21";
constexpr const char* kSecondLanMember = "192.168.1.22";
constexpr const char* kBridgedMember = "203.0.113.7";

// The helpers turn form and network state into plain vectors that one EXPECT_EQ can compare in
// full, order included.
class BridgeRelayMonitor8Test : public LanFixture {
protected:
  // Every box's text, then every box's name, row 1 first.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> all;
    for (const auto& box : Fip_list->BridgeMonitorBoxes) all.push_back(box.Text->Text());
    for (const auto& box : Fip_list->BridgeMonitorBoxes) all.push_back(box.Name->Text());
    return all;
  }
  static std::vector<std::string> MonitorPanes() {
    return {Fmoni8_9i->RichEdit1->Text(), Fmoni8_9i->RichEdit2->Text(), Fmoni8_9i->RichEdit3->Text(),
            Fmoni8_9i->RichEdit4->Text(), Fmoni8_9i->RichEdit5->Text(), Fmoni8_9i->RichEdit6->Text(),
            Fmoni8_9i->RichEdit7->Text(), Fmoni8_9i->RichEdit8->Text()};
  }
  // Rows count from 1 while Members counts from 0, so k = 2 marks Members[1] as reached over the
  // bridge.
  void AddBridgedMember(int k, const std::string& address) {
    EnableMember(k, address);
    talk2e->Members[static_cast<size_t>(k - 1)].Bridge->SetChecked(true);
  }
  // The groups as the management code shows them, so that a user reaches their controls.
  static void ShowGroups() { Fip_list->Edit29->SetText(Sj(u8"雪月虎")); }
  // Bridging on, as the bridge PC has it: its internet-side address first.
  void StartBridging() {
    // The address must be in place before the box is ticked: with an empty or malformed one the
    // box does not stay ticked.
    Fip_list->Edit1->SetText("203.0.113.1");
    Fip_list->CheckBox40->SetChecked(true);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Fip_list->CheckBox40->Checked());
  }
  // What left for address at the monitor port, with the port it left from.
  std::vector<std::pair<uint16_t, std::string>> MonitorSends(const std::string& address) const {
    // Sends to other ports are filtered out, so unrelated traffic to the same address does not
    // disturb the comparison. The list reaches back to the last ClearSent.
    std::vector<std::pair<uint16_t, std::string>> sends;
    for (const auto& d : lan.Sent())
      if (d.ToIP == address && d.ToPort == kMonitorPort) sends.emplace_back(d.FromPort, d.Data);
    return sends;
  }
  // Searches the whole log and counts a line once however often it holds the notice. A test that
  // expects repeats therefore takes the count beforehand and compares the difference.
  int NoticeCount(const std::string& notice) const {
    int count = 0;
    for (const std::string& line : LogLinesFrom(0)) count += line.find(notice) != std::string::npos;
    return count;
  }
};

TEST_F(BridgeRelayMonitor8Test, AReceivedDatagramChangesOnlyTheBoxItsCodeNames) {
  struct Case {
    const char* what;
    std::string data;
    int changedIndex;  // into Boxes(): texts 0-7, names 8-15; -1 for none
    std::string changedTo;
  };
  // The cases sit on both sides of each limit: codes 08 and 09, 18 and 20, and 1023 bytes accepted
  // against 1024 dropped whole. The two code digits count towards the length, so 1021 payload
  // bytes is the longest text that gets in.
  const Case cases[] = {
      {"text of box 3", "03abc", 2, "abc"},
      {"text of box 8, the last", "08z", 7, "z"},
      {"name of box 3, emptied", "13", 10, ""},
      {"name of box 8", "18nm", 15, "nm"},
      {"code 09", "09x", -1, ""},
      {"code 20", "20x", -1, ""},
      {"code 00", "00x", -1, ""},
      {"code 10", "10x", -1, ""},
      {"no number", "ab", -1, ""},
      {"a sign", "-3x", -1, ""},
      {"one digit", "3", -1, ""},
      {"empty", "", -1, ""},
      {"1023 bytes", "03" + std::string(1021, 'x'), 2, std::string(1021, 'x')},
      {"1024 bytes", "03" + std::string(1022, 'y'), -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every box starts from a non-empty text, so that "13", which empties the name of box 3, can
    // be told from a datagram that was ignored.
    for (auto& box : Fip_list->BridgeMonitorBoxes) {
      box.Text->SetText("old");
      box.Name->SetText("old");
    }
    std::vector<std::string> expected = Boxes();
    // Only one of the sixteen entries may differ. Code 13, for example, changes index 10, which is
    // 8 for the names plus 2 for the third box.
    if (c.changedIndex >= 0) expected[static_cast<size_t>(c.changedIndex)] = c.changedTo;
    Deliver(kLanMember, kMonitorPort, c.data);
    EXPECT_EQ(Boxes(), expected);
  }
}

// The internet-side server reads the same datagrams, and the LAN-side one
// still reads them after the channel went away from "1ch" and back.
TEST_F(BridgeRelayMonitor8Test, BothServersFillTheBoxesAndTheLanSideStillDoesAfterAChannelChange) {
  Deliver(kBridgedMember, PortOf(Fip_list->IdUDPServer13), "02from the internet");
  EXPECT_EQ(Fip_list->RichEdit4->Text(), "from the internet");
  // Item 1 leaves the first channel and item 0 returns to it; the clock advances after each step
  // so that timed work of the change can run.
  for (const int channel : {1, 0}) {
    talk2e->ComboBox2->SetItemIndex(channel);
    loop.Advance(1000);
  }
  // Without this check a server left on another port would make the delivery below fail for an
  // unclear reason.
  ASSERT_EQ(PortOf(Fip_list->IdUDPServer3), kMonitorPort);
  Deliver(kLanMember, kMonitorPort, "12after the change");
  EXPECT_EQ(Fip_list->Edit22->Text(), "after the change");
}

TEST_F(BridgeRelayMonitor8Test, ForwardedBoxesShiftToTheStartLineAndReachOnlyTheLan) {
  EnableMember(1, kLanMember);
  AddBridgedMember(2, kBridgedMember);
  // Bridging has to be on before the forwarding box is ticked, since that box does not stay ticked
  // otherwise.
  StartBridging();
  Fip_list->Edit9->SetText("5");
  Fip_list->CheckBox13->SetChecked(true);
  ASSERT_TRUE(Fip_list->CheckBox13->Checked());
  lan.ClearSent();
  for (const char* data : {"01a", "02b", "03c", "04d", "05e", "15name only"}) Deliver(kSecondLanMember, kMonitorPort, data);
  const uint16_t lanSide = PortOf(Fip_list->IdUDPServer3);
  using Sends = std::vector<std::pair<uint16_t, std::string>>;
  // Box n goes out as row 5 + n - 1, so box 1 becomes 05 and box 4 becomes 08, while box 5 would
  // need row 9. The name sent with code 15 is not forwarded, and the exact list would show it if
  // it were.
  EXPECT_EQ(MonitorSends(kLanMember), (Sends{{lanSide, "05a"}, {lanSide, "06b"}, {lanSide, "07c"}, {lanSide, "08d"}}))
      << "box 5 would land on row 9: it is not passed on, nor does it overwrite row 8";
  EXPECT_TRUE(MonitorSends(kBridgedMember).empty());

  // From the last start line only box 1 fits; from the first every box does.
  const std::vector<std::pair<int, std::vector<int>>> starts = {{8, {1}}, {1, {1, 2, 3, 4, 5, 6, 7, 8}}};
  for (const auto& [startLine, passed] : starts) {
    // A copy: a lambda cannot capture a structured binding.
    const int start = startLine;
    SCOPED_TRACE(start);
    Fip_list->Edit9->SetText(std::to_string(start));
    lan.ClearSent();
    // The start line is part of the text, so a text left over from the previous round cannot pass
    // for a new one.
    const auto boxText = [start](int box) { return "box " + std::to_string(box) + " from " + std::to_string(start); };
    for (int box = 1; box <= 8; ++box) Deliver(kSecondLanMember, kMonitorPort, "0" + std::to_string(box) + boxText(box));
    Sends expected;
    // With start 8, box 1 gives 08; with start 1, box 8 gives 08 too. The row stays a single
    // digit, which is why one leading zero is enough.
    for (int box : passed) expected.emplace_back(lanSide, "0" + std::to_string(start + box - 1) + boxText(box));
    EXPECT_EQ(MonitorSends(kLanMember), expected);
  }
  Fip_list->Edit9->SetText("5");

  // A start line that names no row forwards nothing; unticked, nothing either.
  lan.ClearSent();
  Fip_list->Edit9->SetText("0");
  Deliver(kSecondLanMember, kMonitorPort, "01f");
  // The start line is valid again here, so the unticked box is the only reason left for the second
  // datagram to stay back.
  Fip_list->Edit9->SetText("5");
  Fip_list->CheckBox13->SetChecked(false);
  Deliver(kSecondLanMember, kMonitorPort, "01g");
  EXPECT_TRUE(MonitorSends(kLanMember).empty());
}

TEST_F(BridgeRelayMonitor8Test, ACopiedBoxWritesItsTextThenItsNameIntoTheChosenRowUntilTheRowChanges) {
  std::vector<std::string> writes;
  // Wraps a control's change handler: the previous handler runs first, then the control's new text
  // is noted. All four controls write into one list, which is what makes the order of pane and
  // name visible.
  auto record = [&writes](auto* control, const std::string& what) {
    auto previous = control->OnChange;
    control->OnChange = [&writes, what, previous, control](forms::Component* sender) {
      if (previous) previous(sender);
      writes.push_back(what + ":" + control->Text());
    };
  };
  record(Fmoni8_9i->RichEdit3, "pane 3");
  record(Fmoni8_9i->Edit38, "name 3");
  record(Fmoni8_9i->RichEdit4, "pane 4");
  record(Fmoni8_9i->Edit39, "name 4");

  // The name arrives before the copy is ticked and causes no write of its own. It reaches the
  // monitor later, together with the text.
  Deliver(kLanMember, kMonitorPort, "12nm");
  // The target is set before the tick because changing it unticks the copy.
  Fip_list->Edit11->SetText("3");
  Fip_list->CheckBox18->SetChecked(true);
  Deliver(kLanMember, kMonitorPort, "02hello");
  EXPECT_EQ(writes, (std::vector<std::string>{"pane 3:hello", "name 3:nm"}));

  // A new target unticks the copy: nothing goes anywhere until it is ticked again.
  writes.clear();
  Fip_list->Edit11->SetText("4");
  EXPECT_FALSE(Fip_list->CheckBox18->Checked());
  Deliver(kLanMember, kMonitorPort, "02again");
  EXPECT_TRUE(writes.empty());
  Fip_list->CheckBox18->SetChecked(true);
  Deliver(kLanMember, kMonitorPort, "02third");
  EXPECT_EQ(writes, (std::vector<std::string>{"pane 4:third", "name 4:nm"}));
  EXPECT_EQ(Fmoni8_9i->RichEdit3->Text(), "hello");

  // A target that names no row copies nothing.
  for (const char* target : {"9", "0", "x", ""}) {
    SCOPED_TRACE(target);
    Fip_list->Edit11->SetText(target);
    Fip_list->CheckBox18->SetChecked(true);
    // Taken after the target and tick are set, so the comparison covers only what the delivery
    // itself writes.
    const std::vector<std::string> panes = MonitorPanes();
    Deliver(kLanMember, kMonitorPort, std::string("02to ") + target);
    EXPECT_EQ(MonitorPanes(), panes);
  }
}

TEST_F(BridgeRelayMonitor8Test, EitherForwardingBoxIsTickedOnlyWhileBridging) {
  const std::string notice = Sj(u8"ブリッジするのチェックが入っていません。");
  ShowGroups();
  for (forms::CheckBox* box : {Fip_list->CheckBox13, Fip_list->CheckBox14}) {
    SCOPED_TRACE(box->Name());
    // The second round would otherwise start with bridging still on from the first.
    Fip_list->CheckBox40->SetChecked(false);
    const int before = NoticeCount(notice);
    // The click goes through the user's path, which needs the group to be visible; hence
    // ShowGroups at the start.
    forms::AsUser(*box).Click();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(NoticeCount(notice), before + 1);
    StartBridging();
    forms::AsUser(*box).Click();
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(NoticeCount(notice), before + 1);
    box->SetChecked(false);
  }
}

// Each server gets a probe, an answer and a probe whose reply cannot be sent. The reply goes to
// port 6714 whichever port the probe came in on.
TEST_F(BridgeRelayMonitor8Test, AProbeIsAnsweredFromTheServerItCameToAtTheMonitorPort) {
  struct Case {
    net::UdpServer* server;
    const char* tag;
  };
  Fip_list->CheckBox42->SetChecked(true);
  lan.AddHost(kBridgedMember);
  for (const Case& c : {Case{Fip_list->IdUDPServer3, "ip37"}, Case{Fip_list->IdUDPServer13, "ip38"}}) {
    SCOPED_TRACE(c.tag);
    // One sender's repeat of a notice within a second is written as the second ends.
    loop.Advance(NoticeRate::kPeriod);
    const uint16_t port = PortOf(c.server);
    lan.ClearSent();
    const int logged = LogLineCount();
    Deliver(kBridgedMember, port, "$UPP1$");
    EXPECT_EQ(MonitorSends(kBridgedMember), (std::vector<std::pair<uint16_t, std::string>>{{port, "$UPP2$"}}));
    Deliver(kBridgedMember, port, "$UPP2$");
    const std::vector<std::string> lines = LogLinesFrom(logged);
    auto logs = [&lines](const std::string& text) {
      for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
      return false;
    };
    EXPECT_TRUE(logs(Sj(u8"⑪ブリッジ8人モニタ6714■BRGパンチ■") + kBridgedMember));
    EXPECT_TRUE(logs(Sj(u8"⑪ブリッジ8人モニタ6714■BRG応答■") + kBridgedMember));
    EXPECT_EQ(Boxes(), std::vector<std::string>(16, "")) << "probes are no box text";

    // Makes the reply fail, not the delivery. The tag in the error notice differs for each server,
    // so a count of one also shows which of them tried to send.
    clocked.failingSendHost = kBridgedMember;
    Deliver(kBridgedMember, port, "$UPP1$");
    clocked.failingSendHost.clear();
    EXPECT_EQ(NoticeCount(SocketErrorNotice(c.tag)), 1);
  }
}

TEST_F(BridgeRelayMonitor8Test, MembersBeyondTheBridgeGetTheMonitorFromTheInternetSideOnlyWhenAsked) {
  EnableMember(1, kLanMember);
  AddBridgedMember(3, kBridgedMember);
  talk2e->Members[4].Address->SetText(kSecondLanMember);  // not enabled
  lan.AddHost(kSecondLanMember);
  using Sends = std::vector<std::pair<uint16_t, std::string>>;
  const uint16_t lanSide = PortOf(Fip_list->IdUDPServer3), internetSide = PortOf(Fip_list->IdUDPServer13);
  // With equal ports the checks below could not tell the two servers apart.
  ASSERT_NE(lanSide, internetSide);
  for (const bool toBridged : {false, true}) {
    SCOPED_TRACE(toBridged);
    lan.ClearSent();
    // The flag only adds the bridged member; the LAN member gets the text in both rounds.
    Fip_list->SendMonitor8ToMembers("03text", toBridged);
    EXPECT_EQ(MonitorSends(kLanMember), (Sends{{lanSide, "03text"}}));
    EXPECT_EQ(MonitorSends(kBridgedMember), (toBridged ? Sends{{internetSide, "03text"}} : Sends{}));
    EXPECT_TRUE(MonitorSends(kSecondLanMember).empty());
  }
}

TEST_F(BridgeRelayMonitor8Test, AMemberWhoseSendFailsIsReportedAndTheNextStillGetsTheText) {
  EnableMember(1, kLanMember);
  EnableMember(2, kSecondLanMember);
  // The failing member holds the first row, so the send to the second shows that the loop went on
  // after the error.
  clocked.failingSendHost = kLanMember;
  Fip_list->SendMonitor8ToMembers("11name", false);
  EXPECT_EQ(MonitorSends(kSecondLanMember),
            (std::vector<std::pair<uint16_t, std::string>>{{PortOf(Fip_list->IdUDPServer3), "11name"}}));
  EXPECT_EQ(NoticeCount(SocketErrorNotice("ip39")), 1);
}

TEST_F(BridgeRelayMonitor8Test, TheStartLineAndItsUpDownFollowEachOtherWithinTheRows) {
  ShowGroups();
  EXPECT_EQ(Fip_list->Edit9->Text(), "5");
  EXPECT_EQ(Fip_list->UpDown1->Position(), 5);
  forms::AsUser(*Fip_list->UpDown1).ClickArrow(1);
  EXPECT_EQ(Fip_list->Edit9->Text(), "6");
  // Four more clicks from 6 would reach 10; the value stops at 8, the last row.
  for (int click = 0; click < 4; ++click) forms::AsUser(*Fip_list->UpDown1).ClickArrow(1);
  EXPECT_EQ(Fip_list->Edit9->Text(), "8");
  Fip_list->Edit9->SetText("2");
  EXPECT_EQ(Fip_list->UpDown1->Position(), 2);
  // A text that is no number leaves the position at its last valid value, 2.
  Fip_list->Edit9->SetText("x");
  EXPECT_EQ(Fip_list->UpDown1->Position(), 2);
}

TEST_F(BridgeRelayMonitor8Test, TheGroupsStartHiddenAndTheManagementCodeShowsThem) {
  for (forms::GroupBox* group : {Fip_list->BridgeMonitorSenderGroup, Fip_list->BridgeMonitorReceiverGroup})
    EXPECT_FALSE(group->Visible()) << group->Name();
  ShowGroups();
  for (forms::GroupBox* group : {Fip_list->BridgeMonitorSenderGroup, Fip_list->BridgeMonitorReceiverGroup})
    EXPECT_TRUE(group->Visible()) << group->Name();
  // Each box starts with row 8 as its copy target.
  for (const auto& box : Fip_list->BridgeMonitorBoxes) EXPECT_EQ(box.Target->Text(), "8");
}

}  // namespace
}  // namespace hanaso_test
