// The member search between the PCs of one channel and team: requests,
// answers and placement into the member slots, the paced scans, the input
// teams, the restarts and the punches. This PC is 192.168.1.10 ("pcA"); the
// other PCs are played by datagrams delivered to its ports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/notice_text.h"
#include "base/settings_text.h"
#include "external/dll_main.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/notice_rate.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "side_channels/moni8_9i.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "tests/lan/lan_ports.h"
#include "tests/support/app_fixture.h"
#include "tests/support/heap_in_use.h"
#include "tests/support/notice_count.h"
#include "tests/support/bridge_on.h"

namespace {

using hanaso_test::TurnBridgeOn;

using hanaso_test::kLeavePort;
using hanaso_test::kSearchAnswerPort;
using hanaso_test::kSearchRequestPort;
using hanaso_test::Sj;

// An address that no slot holds at the start of a test, so its appearance in the table shows that
// a datagram placed it.
constexpr const char* kPeer = "192.168.1.5";

// One started window with an own name and an empty record of datagrams and dialogs. Tests play the
// other PCs with Deliver, move time with loop.Advance, and read the outcome from the member table,
// the LAN's record, the message log and the record pane. The aliases further down give this same
// fixture several suite names, so a change to it reaches the sending, receiving, team and flood
// tests alike.
class MembershipSearchTest : public hanaso_test::AppFixture {
protected:
  // The start itself may send datagrams and show dialogs, so both records are cleared after it.
  // Tests that count sends or messages rely on starting from zero.
  void SetUp() override {
    Start();
    talk2e->Edit30->SetText("pcA");
    lan.ClearSent();
    dialogs.Records.clear();
  }

  // The slot is const but its controls are reached through pointers, so Fill and the tests can
  // still change them. k counts from 1 to 8.
  const MemberSlot& Slot(int k) const { return talk2e->Members[static_cast<size_t>(k - 1)]; }

  // The Enable tick comes last, so the slot is not in use before its address, name and bridge mark
  // are set.
  void Fill(int k, const std::string& name, const std::string& address, bool bridged = false) {
    Slot(k).Address->SetText(address);
    Slot(k).Name->SetText(name);
    Slot(k).Bridge->SetChecked(bridged);
    Slot(k).Enable->SetChecked(true);
  }

  // The slots 1 to 8 as "name@address" for the ticked ones, "-" for the others.
  std::vector<std::string> Table() const {
    // A slot counts by its tick and not by its text: an address left in an unticked slot still
    // shows as "-". Tests about such leftovers read the slot's fields directly.
    std::vector<std::string> rows;
    for (const MemberSlot& slot : talk2e->Members)
      rows.push_back(slot.Enable->Checked() ? slot.Name->Text() + "@" + slot.Address->Text() : "-");
    return rows;
  }

  std::vector<std::string> SentTo(const std::string& ip, uint16_t port) const {
    std::vector<std::string> texts;
    for (const auto& d : lan.Sent())
      if (d.ToIP == ip && d.ToPort == port) texts.push_back(d.Data);
    return texts;
  }

  // What this PC sent, leaving out what the other PCs sent it.
  std::vector<net::SimLan::Datagram> SentByThisPc() const {
    // The source must be kOwnIP, so a datagram sent from another address, such as the
    // internet-side one, is left out. The test of the bridged answer reads lan.Sent() itself for
    // that reason.
    std::vector<net::SimLan::Datagram> sent;
    for (const auto& d : lan.Sent())
      if (d.FromIP == kOwnIP) sent.push_back(d);
    return sent;
  }

  std::vector<std::string> SentToPort(uint16_t port) const {
    std::vector<std::string> texts;
    for (const auto& d : SentByThisPc())
      if (d.ToPort == port) texts.push_back(d.ToIP + " " + d.Data);
    return texts;
  }

  // A datagram from a PC at fromIP on a port of this PC.
  void Deliver(const std::string& fromIP, uint16_t port, const std::string& data) {
    // The same number serves as source and destination port, as the PCs send from the port they
    // listen on. RunPending lets the receiver finish before the helper returns, so a test can
    // check the result on the next line.
    lan.Inject(fromIP, port, kOwnIP, port, data);
    loop.RunPending();
  }

  void ClickSearch() { forms::AsUser(*talk2e->Button47).Click(); }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& record : dialogs.Records) texts.push_back(record.Text);
    return texts;
  }

  // The last line of the record pane on page "説明".
  std::string LastRecord() const {
    // The pane may be empty, and back() on an empty vector is undefined, so that case gives an
    // empty text.
    const auto& lines = talk2e->RichEdit3->Lines().Lines();
    return lines.empty() ? std::string() : lines.back();
  }
  // The stamp is built from the loop's clock, which moves when a test advances it. It has to be
  // taken before the next Advance, or it no longer matches the line the receiver wrote.
  std::string RecordStamp() const {
    const text::DateTime now = loop.LocalTime();
    return text::FormatShortDate(now) + "-" + text::FormatLongTime(now) + ":";
  }

  std::string Request(int team) const { return std::string(kOwnIP) + ",pcA,Req," + std::to_string(team); }
  // Answers carry the own team, team 1 unless a test changes it.
  std::string Answer(const std::string& to) const { return std::string(kOwnIP) + "," + to + ",pcA,Ans,1"; }
};

// --- Sending ---------------------------------------------------------------

using MembershipSearchSending = MembershipSearchTest;

TEST_F(MembershipSearchSending, TheSearchButtonProbesTheClassBroadcastThenSendsTheRequest) {
  ClickSearch();
  ASSERT_EQ(lan.Sent().size(), 2u);
  EXPECT_EQ(lan.Sent()[0].ToIP, "192.168.1.255");
  EXPECT_EQ(lan.Sent()[0].ToPort, kSearchAnswerPort);
  EXPECT_EQ(lan.Sent()[0].FromPort, kSearchAnswerPort);
  EXPECT_EQ(lan.Sent()[0].Data, "$UPP1$");
  EXPECT_EQ(lan.Sent()[1].ToIP, "192.168.1.255");
  EXPECT_EQ(lan.Sent()[1].FromPort, kSearchRequestPort);
  EXPECT_EQ(lan.Sent()[1].Data, Request(1));
  EXPECT_TRUE(LogContains(u8"◆「メンバーを探す」ボタンを押した。"));
  // The own request comes back and is ignored without a record.
  loop.RunPending();
  EXPECT_EQ(Table()[0], "-");
  EXPECT_EQ(talk2e->RichEdit3->Lines().Count(), 0);
}

TEST_F(MembershipSearchSending, RemoteNetworksGetBroadcastsOrSingleRequests) {
  struct Case {
    const char* name;
    bool limited, onlyGiven;
    const char *first, *second, *third;
    std::vector<std::string> requests;  // "to data"
  };
  const std::string req = Request(1);
  const std::vector<Case> cases = {
      {"class broadcasts", false, false, "10.1.2.3", "", "172.16.5.6",
       {"192.168.1.255 " + req, "10.255.255.255 " + req, "172.16.255.255 " + req}},
      {"limited broadcast for each", true, false, "10.1.2.3", "172.16.5.6", "",
       {"255.255.255.255 " + req, "255.255.255.255 " + req, "255.255.255.255 " + req}},
      {"given addresses only", false, true, "10.1.2.3", "", "", {"192.168.1.255 " + req, "10.1.2.3 " + req}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->Edit98->SetText(c.first);
    talk2e->Edit99->SetText(c.second);
    talk2e->Edit100->SetText(c.third);
    // The boxes and the three fields are set again for each case, to false and empty as well,
    // because the window is shared and a setting of the previous case would otherwise change the
    // next.
    talk2e->CheckBox86->SetChecked(c.limited);
    talk2e->CheckBox71->SetChecked(true);
    talk2e->CheckBox72->SetChecked(c.onlyGiven);
    lan.ClearSent();
    ClickSearch();
    EXPECT_EQ(SentToPort(kSearchRequestPort), c.requests);
    // The probe goes only with the broadcasts.
    EXPECT_EQ(SentToPort(kSearchAnswerPort).size(), c.onlyGiven ? 1u : c.requests.size());
  }
}

// A PC whose addresses could not be read keeps "読込み失敗" as its address.
class MembershipSearchWithoutAddress : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(""); }
};

TEST_F(MembershipSearchWithoutAddress, TheSearchSendsNothing) {
  ASSERT_EQ(talk2e->Edit35->Text(), Sj(u8"読込み失敗"));
  lan.ClearSent();
  forms::AsUser(*talk2e->Button47).Click();
  talk2e->SearchMembers();
  EXPECT_TRUE(lan.Sent().empty());
  // The search is started twice, by the button and by the direct call, and the log holds the error
  // line once.
  EXPECT_EQ(LogCount(u8"自分のＩＰアドレスが間違っています。"), 1);
}

TEST_F(MembershipSearchSending, TheOneByOneScanSendsOneRequestEvery50MsWithItsProgressOnTheButton) {
  talk2e->CheckBox117->SetChecked(true);
  EXPECT_EQ(Messages().size(), 1u);  // the scan's help
  ClickSearch();
  EXPECT_EQ(Messages().back(), Sj(u8"「個別探索」を行います。\n「メンバーを探す」ボタンに経過を表示します。"));
  EXPECT_TRUE(LogContains(u8"◆「ファイアウォール・ブロック・モードでメンバ探索をした。2～250★(192.168.1.10)"));
  EXPECT_TRUE(SentByThisPc().empty());
  // The first request waits one interval: nothing is sent after 49 ms and host 2 is asked at 50
  // ms. In this mode no broadcast goes out before it either.
  loop.Advance(49);
  EXPECT_TRUE(SentByThisPc().empty());
  loop.Advance(1);
  EXPECT_EQ(SentTo("192.168.1.2", kSearchRequestPort), std::vector<std::string>{Request(1)});
  EXPECT_EQ(talk2e->Button47->Caption(), Sj(u8"探索中→2"));

  // Busy: the search button does nothing and the all-punch is refused.
  const int pressed = LogCount(u8"◆「メンバーを探す」ボタンを押した。");
  // A second press must not start the scan again or log a press, so the count of the log line is
  // compared before and after.
  ClickSearch();
  EXPECT_EQ(LogCount(u8"◆「メンバーを探す」ボタンを押した。"), pressed);
  forms::AsUser(*talk2e->Button63).Click();
  EXPECT_EQ(Messages().back(), Sj(u8"「メンバーを探す」ボタンを押している時は、「全パンチ」はできません。"));

  // An answer is placed between two requests.
  Deliver(kPeer, kSearchAnswerPort, std::string(kPeer) + ",192.168.1.10,pcB,Ans");
  EXPECT_EQ(Table()[0], "pcB@192.168.1.5");

  // One request is already out, and 245 further intervals bring the total to 246, one for each
  // host from 2 to 247. The caption returns to its normal text with the last request, and the
  // extra second shows that the timer has stopped.
  loop.Advance(245 * 50);
  const std::vector<std::string> requests = SentToPort(kSearchRequestPort);
  ASSERT_EQ(requests.size(), 246u);
  EXPECT_EQ(requests.back(), "192.168.1.247 " + Request(1));
  EXPECT_EQ(talk2e->Button47->Caption(), Sj(u8"メンバーを探す"));
  loop.Advance(1000);
  EXPECT_EQ(SentToPort(kSearchRequestPort).size(), 246u);
}

TEST_F(MembershipSearchSending, ATeamChangeMidScanStopsTheOldTeamsRequests) {
  talk2e->CheckBox117->SetChecked(true);
  ClickSearch();
  loop.Advance(10 * 50);
  // The LAN's record isn't cleared, so its length marks the point of the change and the loop below
  // starts there.
  const size_t beforeChange = lan.Sent().size();
  forms::AsUser(*talk2e->RadioButton7).Click();
  loop.Advance(300 * 50);
  std::vector<std::string> afterChange;
  for (size_t i = beforeChange; i < lan.Sent().size(); ++i)
    if (lan.Sent()[i].ToPort == kSearchRequestPort) afterChange.push_back(lan.Sent()[i].Data);
  // 246 is one complete scan for the new team. Had the old scan gone on beside it, or the new one
  // resumed at the host the old one had reached, the count would differ; the check of the text
  // then rules out requests that still carry team 1.
  EXPECT_EQ(afterChange.size(), 246u);
  for (const std::string& request : afterChange) EXPECT_EQ(request, Request(2));
  EXPECT_EQ(talk2e->Button47->Caption(), Sj(u8"メンバーを探す"));

  ClickSearch();
  loop.Advance(5 * 50);
  // Cancelling takes effect at once: the caption is restored without waiting for the next
  // interval, and the second of extra time must add no datagram.
  talk2e->CancelMemberScan();
  const size_t sent = lan.Sent().size();
  EXPECT_EQ(talk2e->Button47->Caption(), Sj(u8"メンバーを探す"));
  loop.Advance(1000);
  EXPECT_EQ(lan.Sent().size(), sent);
}

TEST_F(MembershipSearchSending, TheVpnScanRunsInRemoteModeOnTheVpnSegmentOnly) {
  Fip_list->CheckBox48->SetChecked(true);
  ClickSearch();
  EXPECT_TRUE(LogContains(u8"◆リモート接続で192.168以外は探索できません。"));
  loop.Advance(2000);
  // No host scan follows here, so two seconds later the request port has still had one datagram,
  // the broadcast that the search sends in any case.
  EXPECT_EQ(SentToPort(kSearchRequestPort).size(), 1u);  // the broadcast only

  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide);
    // Changing Edit35 changes the address written into the requests. The simulated LAN still sends
    // them from kOwnIP, which is why SentToPort goes on finding them.
    talk2e->Edit35->SetText("192.168.100.7");
    Fip_list->CheckBox95->SetChecked(wide);
    lan.ClearSent();
    ClickSearch();
    EXPECT_TRUE(LogContains(wide ? u8"◆リモート接続の探索をした。2～50★(192.168.100.7)"
                                 : u8"◆リモート接続の探索をした。2～20(192.168.100.7)"));
    loop.Advance(50);
    EXPECT_EQ(SentTo("192.168.100.2", kSearchRequestPort), std::vector<std::string>{"192.168.100.7,pcA,Req,1"});
    // The longer range is hosts 2 to 50, 49 requests at 50 ms or 2450 ms, so three more seconds
    // are enough for both rounds. With the broadcast this makes 50 datagrams, and 20 for hosts 2
    // to 20.
    loop.Advance(3000);
    const std::vector<std::string> requests = SentToPort(kSearchRequestPort);
    ASSERT_EQ(requests.size(), wide ? 50u : 20u);  // the broadcast and hosts 2 to 20 (or 50)
    EXPECT_EQ(requests.back(), std::string(wide ? "192.168.100.50" : "192.168.100.20") + " 192.168.100.7,pcA,Req,1");
    EXPECT_EQ(talk2e->Button47->Caption(), Sj(u8"メンバーを探す"));
  }
}

TEST_F(MembershipSearchSending, TheReverseCKeeperAndAHiddenSearchButtonUseTheInternetWindowsRequests) {
  Fip_list->CheckBox89->SetChecked(true);
  ClickSearch();
  ASSERT_EQ(SentTo("255.255.255.255", kSearchRequestPort), std::vector<std::string>{"192.168.1.100,pcA,Req,1"});

  Fip_list->CheckBox89->SetChecked(false);
  Fip_list->SearchRowAddresses[0]->SetText("203.0.113.8");
  Fip_list->SearchRowEnables[0]->SetChecked(true);
  // A row ticked with a good address whose field changed since.
  Fip_list->SearchRowAddresses[2]->SetText("203.0.113.9");
  Fip_list->SearchRowEnables[2]->SetChecked(true);
  Fip_list->SearchRowAddresses[2]->SetText("10.0.0.");
  // With the search button hidden the search takes its addresses from the rows of the internet
  // window. Row 1 is asked directly, without a broadcast or a probe. Row 3 is still ticked, so its
  // address is checked again at the time of sending and reported, and the search goes on.
  talk2e->Button47->SetVisible(false);
  lan.ClearSent();
  talk2e->SearchMembers();
  EXPECT_EQ(SentToPort(kSearchRequestPort), std::vector<std::string>{"203.0.113.8 " + Request(1)});
  EXPECT_TRUE(SentToPort(kSearchAnswerPort).empty());
  EXPECT_TRUE(LogContains(u8"探索するＩＰアドレスの３番目が正しくありません。"));
}

// Sends to one port fail as a broken network would fail them.
class MembershipSearchSocketErrors : public MembershipSearchTest {
protected:
  // The windows' sockets were opened through the faulty LAN, which must outlive them.
  ~MembershipSearchSocketErrors() override { app.reset(); }
  // The backend is replaced before the base set-up because that is where the windows open their
  // sockets. Sockets opened earlier would go past the faulty LAN, and no send would fail.
  void SetUp() override {
    net::SetBackend(&faulty);
    MembershipSearchTest::SetUp();
  }
  int Notices(const char* tag) const {
    // The tag is plain ASCII digits, so reading its bytes as UTF-8 is valid. The text must match
    // the whole log line, which keeps tag 2 from being counted together with a tag such as 12.
    return LogCount(u8"【通信エラー】【" + std::u8string(reinterpret_cast<const char8_t*>(tag)) +
                    u8"】LANケーブルが外れたりルータが切れた可能性あり。");
  }
  // A member of the derived class is destroyed before the members of its base, so this object
  // would go before the inherited app. The destructor therefore resets app in its body, while this
  // is still alive.
  hanaso_test::FaultyLan faulty{lan};
};

TEST_F(MembershipSearchSocketErrors, EachFailedSendIsReportedWithItsTagAndTheRestGoesOn) {
  faulty.failingSendPort = kSearchRequestPort;
  ClickSearch();
  EXPECT_EQ(Notices("2"), 1);
  EXPECT_EQ(SentToPort(kSearchAnswerPort).size(), 1u);  // the probe went out
  talk2e->SearchMemberAt("10.0.0.8");
  EXPECT_EQ(Notices("3"), 1);

  talk2e->CheckBox117->SetChecked(true);
  ClickSearch();
  // The 246 intervals run the scan to its end, and the two notice periods after it let the lines
  // that were held back be written. Counting earlier would miss failures that have happened but
  // are not yet in the log.
  loop.Advance(246 * 50 + 2 * NoticeRate::kPeriod);
  // The failures of the scan come faster than the log takes one kind: the
  // lines that stand for the held and the folded ones count them.
  EXPECT_EQ(hanaso_test::NoticesPosted(SocketErrorNotice("1")), 246);
  EXPECT_EQ(talk2e->Button47->Caption(), Sj(u8"メンバーを探す"));

  // A failed probe stops the broadcast before its request.
  talk2e->CheckBox117->SetChecked(false);
  // One port fails at a time, so this lets the request port work again. The request is missing
  // because the probe before it failed, not because its own send did.
  faulty.failingSendPort = kSearchAnswerPort;
  ClickSearch();
  EXPECT_TRUE(LogContains(u8"【通信エラー】通常Broadcast。"));
  EXPECT_EQ(Notices("2"), 1);

  // A bridging restart punches the search ports of every LAN member.
  Fill(1, "pc1", "192.168.1.21");
  Fill(2, "pc2", "192.168.1.22");
  TurnBridgeOn();
  talk2e->RestartMemberSearch();
  EXPECT_EQ(Notices("89"), 1);
  EXPECT_EQ(Notices("90"), 1);
}

// --- Receiving ---------------------------------------------------------------

using MembershipSearchReceiving = MembershipSearchTest;

TEST_F(MembershipSearchReceiving, ARequestOfTheTeamIsPlacedAndAnsweredAndAnsweredAgainOnlyByName) {
  Fill(1, "pc1", "192.168.1.21");
  Fill(2, "pc2", "192.168.1.22");
  lan.ClearSent();
  // Slots 1 and 2 are taken, so the sender lands in slot 3, the first free one, and receives one
  // answer from the answer port.
  Deliver(kPeer, kSearchRequestPort, std::string(kPeer) + ",pcB,Req,1");
  EXPECT_EQ(Table()[2], "pcB@192.168.1.5");
  EXPECT_EQ(SentTo(kPeer, kSearchAnswerPort), std::vector<std::string>{Answer(kPeer)});
  EXPECT_EQ(lan.Sent().back().FromPort, kSearchAnswerPort);
  EXPECT_TRUE(LogContains(u8"【ﾒﾝﾊﾞ#3】pcB:192.168.1.5"));

  Deliver(kPeer, kSearchRequestPort, std::string(kPeer) + ",pcB2,Req,1");
  // The address is already in the table, so the new name replaces the old one in slot 3 and no
  // second slot is used. The request is answered again, which brings the total to two.
  EXPECT_EQ(Table()[2], "pcB2@192.168.1.5");
  EXPECT_EQ(Table()[3], "-");
  EXPECT_EQ(SentTo(kPeer, kSearchAnswerPort).size(), 2u);
}

TEST_F(MembershipSearchReceiving, TheHandshakeEndsWithBothInEachOthersTableAndNothingMoreSent) {
  // An answer from a PC not yet in the table is answered in turn, so that the other side can place
  // this PC as well.
  Deliver(kPeer, kSearchAnswerPort, std::string(kPeer) + ",192.168.1.10,pcB,Ans");
  EXPECT_EQ(Table()[0], "pcB@192.168.1.5");
  EXPECT_EQ(SentTo(kPeer, kSearchAnswerPort), std::vector<std::string>{Answer(kPeer)});
  // The answer of a PC that already holds this one only renames it.
  lan.ClearSent();
  Deliver(kPeer, kSearchAnswerPort, std::string(kPeer) + ",192.168.1.10,pcB-new,Ans");
  EXPECT_EQ(Table()[0], "pcB-new@192.168.1.5");
  EXPECT_EQ(Fmoni8_9i->Edit36->Text(), "pcB-new");
  // An answer from a known PC must end the exchange. If it were answered too, two PCs that hold
  // each other would go on answering without end. The rename still reaches the monitor's name
  // field.
  EXPECT_TRUE(SentByThisPc().empty());
  // Field 3 "Req" asks for the answer again.
  Deliver(kPeer, kSearchAnswerPort, std::string(kPeer) + ",192.168.1.10,pcB,Req");
  EXPECT_EQ(SentTo(kPeer, kSearchAnswerPort), std::vector<std::string>{Answer(kPeer)});
}

TEST_F(MembershipSearchReceiving, OnlyValidRequestsOfTheOwnTeamArePlaced) {
  struct Case {
    const char* datagram;
    bool placed;
    const char8_t* record;  // the record pane's new line after the stamp, or nullptr
  };
  // The team field is compared as text, so "01" is not team 1. A missing field and an empty one
  // differ as well: "Req" with nothing after it is accepted, "Req," is refused. A foreign team or
  // the own address is dropped silently, while a malformed address or the loopback address leaves
  // a line in the record pane.
  const Case cases[] = {
      {"192.168.1.5,pcB,Req,1", true, nullptr},
      {"192.168.1.5,pcB,Req", true, nullptr},  // no team field: every team
      {"192.168.1.5,pcB,Req,01", false, nullptr},
      {"192.168.1.5,pcB,Req,", false, nullptr},
      {"192.168.1.5,pcB,Req,2", false, nullptr},
      {"192.168.1.10,pcX,Req,1", false, nullptr},  // its own request come back
      {"1.2.3,n,Req,1", false, u8"不正ＩＰ受信：1.2.3"},
      {"127.0.0.1,n,Req,1", false, u8"不正ＩＰ受信：127.0.0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.datagram);
    // The table, the pane and the LAN's record are emptied for each case, since a PC placed by the
    // previous one would only be renamed and a leftover record line would spoil the count.
    talk2e->ClearMemberSlots();
    talk2e->RichEdit3->Lines().Clear();
    lan.ClearSent();
    // The delivery comes from kPeer in each case, so it is the address in the first field that
    // decides, not the real source.
    Deliver(kPeer, kSearchRequestPort, c.datagram);
    EXPECT_EQ(Table()[0] != "-", c.placed);
    EXPECT_EQ(SentToPort(kSearchAnswerPort).size(), c.placed ? 1u : 0u);
    if (c.record) {
      EXPECT_EQ(LastRecord(), RecordStamp() + Sj(c.record));
    } else {
      EXPECT_EQ(talk2e->RichEdit3->Lines().Count(), 0);
    }
  }
}

TEST_F(MembershipSearchReceiving, AnswersWithABadAddressAreRecordedAndAForeignTeamFieldIsIgnored) {
  // In an answer both addresses are checked. Here the second is empty, so the record line ends at
  // its colon. The next datagram fails on the first address, because 500 is beyond the 255 an
  // octet can hold. An answer for team 2 is well formed and is ignored without being placed.
  Deliver(kPeer, kSearchAnswerPort, "192.168.1.5,,pcB,Ans");
  EXPECT_EQ(LastRecord(), RecordStamp() + Sj(u8"不正ＩＰ受信："));
  Deliver(kPeer, kSearchAnswerPort, "192.168.1.500,192.168.1.10,pcB,Ans");
  EXPECT_EQ(LastRecord(), RecordStamp() + Sj(u8"不正ＩＰ受信：192.168.1.500"));
  Deliver(kPeer, kSearchAnswerPort, "192.168.1.5,192.168.1.10,pcB,Ans,2");
  EXPECT_EQ(Table()[0], "-");
  Deliver(kPeer, kSearchAnswerPort, "192.168.1.5,192.168.1.10,pcB,Ans,1");
  EXPECT_EQ(Table()[0], "pcB@192.168.1.5");
}

// A start-up file that picks the channel and then another team: the
// channel's search still carried the old team, whose PCs answer it.
TEST_F(MembershipSearchReceiving, AnAnswerOfATeamThisPcLeftIsRefusedAndToldThatThisPcLeft) {
  talk2e->Memo5->Lines().Assign({SettingsHeader(), "00801:0:c", "00802:2:c"});
  talk2e->ApplySettingsLines();
  ASSERT_EQ(talk2e->TeamNumber, 2);
  lan.ClearSent();
  // The answer is for team 1, but this PC is in team 2 by now. The sender has placed this PC in
  // its table on the strength of the old request, so a leave notice goes back in place of an
  // answer, and the sender isn't placed here.
  Deliver(kPeer, kSearchAnswerPort, "192.168.1.5,192.168.1.10,pcB,Ans,1");
  EXPECT_EQ(Table()[0], "-");
  EXPECT_EQ(SentToPort(kLeavePort), std::vector<std::string>{"192.168.1.5 192.168.1.10,pcA," + Sj(u8"離脱")});
  EXPECT_TRUE(SentTo(kPeer, kSearchAnswerPort).empty());
  // The old team being full is no news to this one.
  Deliver(kPeer, kSearchAnswerPort, "192.168.1.5,192.168.1.10,pcB,Ful,1");
  EXPECT_FALSE(talk2e->TeamFullFlag);
  EXPECT_EQ(SentToPort(kLeavePort).size(), 1u);
  // The own team's answers name the team they answer for.
  Deliver("192.168.1.6", kSearchRequestPort, "192.168.1.6,pcC,Req,2");
  EXPECT_EQ(SentTo("192.168.1.6", kSearchAnswerPort), std::vector<std::string>{"192.168.1.10,192.168.1.6,pcA,Ans,2"});
}

TEST_F(MembershipSearchReceiving, ANinthPcGetsFulAndAFullTableIgnoresAnswers) {
  for (int k = 1; k <= 8; ++k) Fill(k, "pc" + std::to_string(k), "192.168.1." + std::to_string(20 + k));
  lan.ClearSent();
  Deliver(kPeer, kSearchRequestPort, std::string(kPeer) + ",pcI,Req,1");
  EXPECT_EQ(SentTo(kPeer, kSearchAnswerPort), std::vector<std::string>{std::string(kOwnIP) + ",192.168.1.5,pcA,Ful,1"});
  Deliver("192.168.1.6", kSearchAnswerPort, "192.168.1.6,192.168.1.10,pcJ,Ans");
  EXPECT_EQ(SentToPort(kSearchAnswerPort).size(), 1u);
  for (const std::string& row : Table()) EXPECT_EQ(row.find("192.168.1.5"), std::string::npos);
}

TEST_F(MembershipSearchReceiving, AFulAnswerShowsTheFullTeamNoticeRecordsItAndRaisesTheFlag) {
  EXPECT_FALSE(talk2e->TeamFullFlag);
  // This text has no team field and is still taken as meant for this PC. The record line keeps the
  // whole datagram after its label, and the sender isn't placed in the table.
  const std::string ful = "192.168.1.5,192.168.1.10,pcB,Ful";
  Deliver(kPeer, kSearchAnswerPort, ful);
  EXPECT_TRUE(talk2e->TeamFullFlag);
  for (const char8_t* line : {u8"pcB(192.168.1.5)です。", u8"今この入力班は満員です。",
                              u8"どうしてもこの班に入りたい時は、連絡してください。"})
    EXPECT_TRUE(LogContains(line)) << text::ToUtf8(Sj(line));
  EXPECT_EQ(LastRecord(), RecordStamp() + Sj(u8"満員通知受信：") + ful);
  EXPECT_EQ(Table()[0], "-");
}

TEST_F(MembershipSearchReceiving, OversizedDatagramsAreDroppedAndFieldsAreBounded) {
  // The frame around the name is 18 bytes, so the padding is 238 and the request comes to exactly
  // 256, the smallest size that is dropped. The answer built from the same padding is longer
  // still.
  const std::string padding(256 - std::string("192.168.1.5,,Req,1").size(), 'n');
  const std::string oversized = "192.168.1.5," + padding + ",Req,1";
  ASSERT_EQ(oversized.size(), 256u);
  Deliver(kPeer, kSearchRequestPort, oversized);
  Deliver(kPeer, kSearchAnswerPort, "192.168.1.5,192.168.1.10," + padding + ",Ans");
  EXPECT_EQ(Table()[0], "-");
  EXPECT_TRUE(SentByThisPc().empty());

  // 100 double-byte characters: the name keeps the first 49, never half of one.
  std::string kanji;
  for (int i = 0; i < 100; ++i) kanji += Sj(u8"漢");
  Deliver(kPeer, kSearchRequestPort, "192.168.1.5," + kanji + ",Req,1");
  // A field holds 99 bytes at most, and these characters take two each, so 49 of them, 98 bytes,
  // are kept. The request itself is short enough to pass and the PC is placed under the cut name.
  EXPECT_EQ(Slot(1).Name->Text(), kanji.substr(0, 98));

  // Forty fields: the first ten count, the rest is dropped unread.
  std::string many = "192.168.1.6,pcM,Req,1";
  for (int i = 4; i < 40; ++i) many += ",x";
  Deliver("192.168.1.6", kSearchRequestPort, many);
  EXPECT_EQ(Table()[1], "pcM@192.168.1.6");
}

TEST_F(MembershipSearchReceiving, AFixedMemberListIgnoresEverythingOnBothSearchPortsProbesIncluded) {
  Deliver(kPeer, kSearchRequestPort, "$UPP1$");
  // The probe is answered on the port it came to, which shows that the port is open. The silence
  // after CheckBox6 is ticked is then due to that box alone.
  EXPECT_EQ(SentTo(kPeer, kSearchRequestPort), std::vector<std::string>{"$UPP2$"});
  talk2e->CheckBox6->SetChecked(true);
  lan.ClearSent();
  for (const uint16_t port : {kSearchAnswerPort, kSearchRequestPort}) Deliver(kPeer, port, "$UPP1$");
  Deliver(kPeer, kSearchRequestPort, std::string(kPeer) + ",pcB,Req,1");
  EXPECT_TRUE(SentByThisPc().empty());
  EXPECT_EQ(Table()[0], "-");
}

TEST_F(MembershipSearchReceiving, AnAddressLeftInAnUntickedSlotArrivesInTheFirstFreeSlotAndIsRenamedThere) {
  // Slot 2 holds the peer's address without its tick. The first request ignores it and fills slot
  // 1; the second must find slot 1 by address and not the leftover, or the new name would go into
  // a slot that isn't in use.
  Slot(2).Address->SetText(kPeer);
  Deliver(kPeer, kSearchRequestPort, std::string(kPeer) + ",pcB,Req,1");
  EXPECT_EQ(Table()[0], "pcB@192.168.1.5");
  Deliver(kPeer, kSearchRequestPort, std::string(kPeer) + ",pcB2,Req,1");
  EXPECT_EQ(Slot(1).Name->Text(), "pcB2");
  EXPECT_EQ(Slot(2).Name->Text(), "");
}

TEST_F(MembershipSearchReceiving, ABridgedRequestIsPlacedAsBridgedAndAnsweredOverTheBridge) {
  Fip_list->Edit1->SetText("203.0.113.9");
  TurnBridgeOn();
  // The last argument says that the request came over the bridge. It sets the slot's Bridge tick
  // and makes the answer carry the internet-side address. The second call names the same PC as a
  // direct sender, and the count stays at one.
  talk2e->AnswerMemberSearch("198.51.100.4", "pcR", "Req", "1", true);
  EXPECT_EQ(Table()[0], "pcR@198.51.100.4");
  EXPECT_TRUE(Slot(1).Bridge->Checked());
  ASSERT_EQ(lan.Sent().size(), 1u);
  EXPECT_EQ(lan.Sent()[0].ToPort, kSearchAnswerPort);
  EXPECT_EQ(lan.Sent()[0].Data, "203.0.113.9,198.51.100.4,pcA,Ans,1");
  // A direct request from a bridged member is not answered.
  talk2e->AnswerMemberSearch("198.51.100.4", "pcR", "Req", "1", false);
  EXPECT_EQ(lan.Sent().size(), 1u);
}

// --- Teams, restarts and punching --------------------------------------------

using MembershipSearchTeams = MembershipSearchTest;

TEST_F(MembershipSearchTeams, EachTeamControlSetsTheTeamNumber) {
  struct Case {
    forms::RadioButton* radio;
    int team;
  };
  // The list starts with team 3 because team 1 is selected at the start; by the time RadioButton6
  // is clicked, the click is a real change. Each change must also search at once with the new
  // number.
  const Case cases[] = {{talk2e->RadioButton8, 3}, {talk2e->RadioButton11, 6}, {talk2e->RadioButton6, 1},
                        {talk2e->RadioButton7, 2}, {talk2e->RadioButton9, 4},  {talk2e->RadioButton10, 5},
                        {talk2e->RadioButton12, 7}};
  for (const Case& c : cases) {
    forms::AsUser(*c.radio).Click();
    EXPECT_EQ(talk2e->TeamNumber, c.team);
    EXPECT_EQ(SentToPort(kSearchRequestPort).back(), "192.168.1.255 " + Request(c.team));
  }
  // The list covers the teams from 7 on, so its index is the team less 7: index 19 gives 26, and
  // index 2 gives 9, shown as "Ｉ", the ninth letter. A text that isn't in the list falls back to
  // 7. The list counts while RadioButton12 is selected; with RadioButton6 selected, a change of
  // the index leaves team 1.
  talk2e->ComboBox1->SetItemIndex(19);
  EXPECT_EQ(talk2e->TeamNumber, 26);
  talk2e->ComboBox1->SetText("?");
  EXPECT_EQ(talk2e->TeamNumber, 7);
  forms::AsUser(*talk2e->RadioButton6).Click();
  talk2e->ComboBox1->SetItemIndex(2);
  EXPECT_EQ(talk2e->TeamNumber, 1);
  EXPECT_EQ(talk2e->ComboBox1->Items()[2], Sj(u8"Ｉ 班"));
}

TEST_F(MembershipSearchTeams, ASavedTeamIsAppliedThroughItsControlAndSearchedAt) {
  struct Case {
    int team;
    forms::RadioButton* selected;
    int listIndex;
  };
  // The cases depend on their order. Teams up to 6 have their own radio button and leave the list
  // alone, so team 3 shows index 0 and team 1 still shows the 2 that team 9 set. Teams 26 and 9
  // select RadioButton12 with index 19 and 2.
  const Case cases[] = {{3, talk2e->RadioButton8, 0}, {26, talk2e->RadioButton12, 19}, {9, talk2e->RadioButton12, 2},
                        {1, talk2e->RadioButton6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.team);
    lan.ClearSent();
    talk2e->Memo5->Lines().Assign({SettingsHeader(), "00802:" + std::to_string(c.team) + ":c"});
    talk2e->ApplySettingsLines();
    EXPECT_EQ(talk2e->TeamNumber, c.team);
    EXPECT_TRUE(c.selected->Checked());
    EXPECT_EQ(talk2e->ComboBox1->ItemIndex(), c.listIndex);
    // One request in total shows that setting the button and the list together starts a single
    // search, and that it already carries the final team.
    EXPECT_EQ(SentToPort(kSearchRequestPort), std::vector<std::string>{"192.168.1.255 " + Request(c.team)});
  }
}

TEST_F(MembershipSearchTeams, ATeamChangeSendsTheLeaveNoticeToTheOldMembersBeforeEmptyingTheTable) {
  Fill(1, "pc1", "192.168.1.21");
  Fill(3, "pc3", "192.168.1.23");
  talk2e->CheckBox7->SetChecked(true);
  talk2e->CheckBox6->SetChecked(true);
  // The pairing is set directly, without a datagram, and the call below writes the partner's name
  // into the captions. The ASSERT makes sure that the name is there, since its removal is what the
  // end of the test checks.
  talk2e->PartnerSlot = 3;
  talk2e->PartnerLinkFlag = true;
  talk2e->ShowPlainCaptions();
  ASSERT_NE(Fsub_input_9i->Caption().find(Sj(u8"＜pc3＞")), std::string::npos);
  lan.ClearSent();
  forms::AsUser(*talk2e->RadioButton8).Click();
  EXPECT_EQ(talk2e->TeamNumber, 3);
  std::vector<std::string> order;
  for (const auto& d : lan.Sent())
    if (d.ToPort == kLeavePort || d.ToPort == kSearchRequestPort) order.push_back(d.ToIP + " " + d.Data);
  const std::string leave = std::string(kOwnIP) + ",pcA," + Sj(u8"離脱");
  // The members must be told while the table still holds their addresses, so the two leave notices
  // come first and the search for team 3 after them. The probe isn't in the list because the loop
  // keeps just the leave and request ports.
  EXPECT_EQ(order, (std::vector<std::string>{"192.168.1.21 " + leave, "192.168.1.23 " + leave,
                                             "192.168.1.255 " + Request(3)}));
  for (const std::string& row : Table()) EXPECT_EQ(row, "-");
  EXPECT_FALSE(talk2e->CheckBox7->Checked());
  EXPECT_FALSE(talk2e->CheckBox6->Checked());
  EXPECT_FALSE(talk2e->PartnerLinkFlag);
  EXPECT_EQ(talk2e->PartnerSlot, 0);
  EXPECT_EQ(talk2e->Caption(), talk2e->CaptionBases[Ttalk2e::kPlainMainCaption]);
  EXPECT_EQ(Fsub_input_9i->Caption(), talk2e->CaptionBases[Ttalk2e::kPlainSubInputCaption]);
}

TEST_F(MembershipSearchTeams, TheSearchRestartEmptiesTheTableWithoutLeaveNotice) {
  Fill(1, "pc1", "192.168.1.21");
  talk2e->CheckBox22->SetChecked(false);
  talk2e->CheckBox6->SetChecked(true);
  // The button empties the table as a team change does, but this PC stays in its team, so no leave
  // notice goes out. The fixed list is unticked as well; left on, it would make the search ports
  // ignore the answers.
  ClickSearch();
  EXPECT_TRUE(SentToPort(kLeavePort).empty());
  EXPECT_EQ(Table()[0], "-");
  EXPECT_TRUE(talk2e->CheckBox22->Checked());
  EXPECT_FALSE(talk2e->CheckBox6->Checked());
  EXPECT_EQ(SentToPort(kSearchRequestPort).size(), 1u);
}

TEST_F(MembershipSearchTeams, ABridgingRestartPunchesTheSearchPortsOfTheLanMembersOnTheFirstChannelsPorts) {
  talk2e->ComboBox2->SetItemIndex(2);
  talk2e->RebindAllEndpoints();
  ASSERT_EQ(talk2e->SearchAnswerPort, 6918);
  // The members are filled in after the channel change, because that change empties the table.
  // Slot 1 is a LAN member and slot 2 a bridged one, so the two can be told apart in what is sent.
  Fill(1, "pc1", "192.168.1.21");
  Fill(2, "pcR", "198.51.100.4", true);
  TurnBridgeOn();
  lan.ClearSent();
  talk2e->RestartMemberSearch();
  // The restart punches the first channel's two search ports although this PC now listens on 6918
  // and searches on 6922. Just the LAN member is punched, and the bridged one keeps its slot.
  EXPECT_EQ(SentTo("192.168.1.21", kSearchAnswerPort), std::vector<std::string>{"$UPP1$"});
  EXPECT_EQ(SentTo("192.168.1.21", kSearchRequestPort), std::vector<std::string>{"$UPP1$"});
  EXPECT_TRUE(SentTo("198.51.100.4", kSearchAnswerPort).empty());
  // The bridged member stays; the request goes to the channel's own port.
  EXPECT_EQ(Table()[1], "pcR@198.51.100.4");
  EXPECT_EQ(SentTo("192.168.1.255", 6922), std::vector<std::string>{Request(1)});
}

TEST_F(MembershipSearchTeams, ThePunchButtonProbesEachMemberDirectlyOrThroughTheBridgeServers) {
  Fill(1, "pc1", "192.168.1.21");
  Fill(2, "pcR", "198.51.100.4", true);
  lan.ClearSent();
  forms::AsUser(*talk2e->Button50).Click();
  loop.Advance(100);
  std::vector<uint16_t> direct, bridged;
  for (const auto& d : lan.Sent()) {
    if (d.ToIP != "192.168.1.21" && d.ToIP != "198.51.100.4") continue;  // answers to its own probes
    EXPECT_EQ(d.Data, "$UPP1$");
    (d.ToIP == "192.168.1.21" ? direct : bridged).push_back(d.ToPort);
  }
  // Both lists are in sending order. The direct member gets five probes, three of them on 6711;
  // the bridged member gets twelve, one for each of the ports listed. A new port or a changed
  // order has to be entered here.
  EXPECT_EQ(direct, (std::vector<uint16_t>{6711, 6715, 6752, 6711, 6711}));
  EXPECT_EQ(bridged,
            (std::vector<uint16_t>{6711, 6715, 6714, 6752, 6712, 6721, 6723, 6727, 6718, 6722, 6719, 6724}));
  EXPECT_TRUE(LogContains(u8"◆パートナーページの「パンチ」ボタンを押した。"));
}

TEST_F(MembershipSearchTeams, TheAllPunchProbesFromEveryEndpointAndLeavesTheInternetWindowsBoxAsItWas) {
  Fill(1, "pc1", "192.168.1.21");
  lan.ClearSent();
  forms::AsUser(*talk2e->Button63).Click();
  // The all-punch must leave this box unticked, since a tick that stayed behind would change the
  // internet window's setting after a single press.
  EXPECT_FALSE(Fip_list->CheckBox45->Checked());
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind(Sj(u8"「全パンチ」ボタンは「通信できない」不具合に有効です。\n"), 0), 0u);
  loop.Advance(100);
  EXPECT_EQ(SentTo("192.168.1.21", 6711).size(), 3u);
  for (const uint16_t port : {6713, 6718, 6719, 6722, 6724, 6727, 6731})
    EXPECT_EQ(SentTo("192.168.1.21", port), std::vector<std::string>{"$UPP1$"}) << port;
  EXPECT_EQ(talk2e->Button47->Caption(), Sj(u8"メンバーを探す"));
}

TEST_F(MembershipSearchTeams, TheAutomaticPunchTicksItsCoupledBoxesAndPunchesEveryMinuteUntilUnticked) {
  Fill(1, "pc1", "192.168.1.21");
  // The colour is set to red so that the reset on unticking can be seen; without it the field
  // might already have the expected colour.
  Fmoni8_9i->Edit36->SetColor(gfx::kRed);
  lan.ClearSent();
  talk2e->CheckBox118->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox130->Checked());
  EXPECT_TRUE(Fip_list->CheckBox41->Checked());
  EXPECT_TRUE(Fip_list->CheckBox45->Checked());
  EXPECT_TRUE(LogContains(u8"「定期的なパンチ」を60秒おきに設定した。"));
  // The internet window is hidden: the help of each box it ticked.
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].rfind(Sj(u8"「ネットワーク遅延表示」チェックを入れると"), 0), 0u);
  EXPECT_EQ(Messages()[1].rfind(Sj(u8"「自動パンチ」チェックは「通信できない」不具合に有効です。\n"), 0), 0u);
  // At once, then every minute, three display probes each time.
  loop.Advance(100);
  EXPECT_EQ(SentTo("192.168.1.21", 6711).size(), 3u);
  // The first round came at once, so the next is due a minute after the tick. The advance of 100
  // ms before this one keeps the check clear of the exact moment, and the total goes from three to
  // six.
  loop.Advance(60000);
  EXPECT_EQ(SentTo("192.168.1.21", 6711).size(), 6u);

  talk2e->CheckBox118->SetChecked(false);
  EXPECT_FALSE(Fip_list->CheckBox41->Checked());
  EXPECT_FALSE(talk2e->CheckBox130->Checked());
  EXPECT_TRUE(Fip_list->CheckBox45->Checked());
  EXPECT_EQ(Fmoni8_9i->Edit36->Color(), static_cast<gfx::Color>(0x80000005u));
  // Two whole periods pass after the untick, and the total must stay at six. CheckBox45 stays
  // ticked, unlike the two boxes that are released with CheckBox118.
  loop.Advance(120000);

  EXPECT_EQ(SentTo("192.168.1.21", 6711).size(), 6u);

  // From the internet window's side the coupling is the same.
  Fip_list->CheckBox41->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox118->Checked());
  Fip_list->CheckBox41->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox118->Checked());
}

TEST_F(MembershipSearchTeams, TheAntiDropTwinShowsItsHelpOnceAndFollowsItsMirror) {
  talk2e->CheckBox119->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox99->Checked());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind(Sj(u8"「表示落ち防止」チェックはWiFiなどで通信が不安定な時に有効です。\n"), 0), 0u);
  talk2e->CheckBox119->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox99->Checked());
  // Ticking the mirror ticks the twin without showing the help again, so the text belongs to the
  // first tick by the user and not to each change. The two must follow each other without setting
  // off an endless exchange.
  talk2e->CheckBox99->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox119->Checked());
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(MembershipSearchTeams, TheSearchButtonInNoLogVpnModeTellsTheContactWindowThreeSecondsLater) {
  std::vector<std::string> contacts;
  talk2e->OnPostContact = [&](int sendFlag, const std::string& text) {
    contacts.push_back(std::to_string(sendFlag) + " " + text);
  };
  Fip_list->Edit1->SetText("203.0.113.9");
  talk2e->CheckBox132->SetChecked(true);
  contacts.clear();  // the mode's own notice
  ClickSearch();
  // The notice is due at exactly 3000 ms, so it is absent at 2999 and present one later. It gives
  // the PC's name, its LAN address and its internet-side address, separated by slashes. The long
  // advance at the end shows that the timer fires once.
  loop.Advance(2999);
  EXPECT_TRUE(contacts.empty());
  loop.Advance(1);
  EXPECT_EQ(contacts, std::vector<std::string>{"1 " + Sj(u8"【VPN接続①】pcA/192.168.1.10/203.0.113.9")});
  loop.Advance(10000);
  EXPECT_EQ(contacts.size(), 1u);
}

TEST_F(MembershipSearchTeams, ThePcNameRefusesACommaAndMoreThan99Bytes) {
  // 99 bytes is also the most a datagram field keeps, so the longest name arrives whole at the
  // other PCs. A comma would split the name and shift the fields after it. Both refusals restore
  // the previous name and post the same notice.
  const std::string longest(99, 'n');
  talk2e->Edit30->SetText(longest);
  EXPECT_EQ(talk2e->Edit30->Text(), longest);
  for (const std::string& refused : {std::string("pc,B"), std::string(100, 'n')}) {
    const int notices = LogCount(u8"「自分のパソコン」の「名前」には「,」を使えません。");
    talk2e->Edit30->SetText(refused);
    EXPECT_EQ(talk2e->Edit30->Text(), longest);
    EXPECT_EQ(LogCount(u8"「自分のパソコン」の「名前」には「,」を使えません。"), notices + 1);
  }
}

// --- Floods ----------------------------------------------------------------

using MembershipSearchFlood = MembershipSearchTest;

// The numbers that follow prefix in the lines of a saved file, in file order.
std::vector<int> NumbersAfter(const text::Strings& saved, const std::string& prefix) {
  // A line may contain the prefix more than once, so the inner loop searches on from the position
  // after each hit. stoi stops at the first character that isn't a digit, so ",n12,Ful" gives 12;
  // it throws if no number follows the prefix.
  std::vector<int> numbers;
  for (const std::string& line : saved.Lines())
    for (size_t at = line.find(prefix); at != std::string::npos; at = line.find(prefix, at + 1))
      numbers.push_back(std::stoi(line.substr(at + prefix.size())));
  return numbers;
}

// The expected list is 0 to count - 1 in order, so comparing with it finds a lost line, a repeated
// one and a changed order alike.
std::vector<int> Sequence(int count) {
  std::vector<int> numbers(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) numbers[static_cast<size_t>(i)] = i;
  return numbers;
}

// Team-full answers (a notice and a record line each), requests with a bad
// address (a record line each) and oversized display datagrams (an
// irregular-traffic entry each, added straight to the message log): what
// the windows hold stays bounded however many come, and the exit save of the
// explanation page still holds every line, in order.
TEST_F(MembershipSearchFlood, MemoryStaysBoundedAndTheExitSaveHoldsEveryRecordLine) {
  ApplySettings({"00075:on:x", "00574:true:x", "00598:true:x", "00803:false:x"});
  Fip_list->CheckBox47->SetChecked(true);
  const std::string oversized(1100, 'x');
  auto flood = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      Deliver(kPeer, kSearchAnswerPort, std::string(kPeer) + "," + kOwnIP + ",n" + std::to_string(i) + ",Ful,1");
      Deliver(kPeer, kSearchRequestPort, "bad" + std::to_string(i) + ",pcB,Req,1");
      Deliver(kPeer, 6711, oversized);
      // The LAN's record lives on the same heap that the test measures, so it has to be emptied
      // each round, or its growth would be taken for the windows' own.
      lan.ClearSent();  // the simulated LAN's own record of datagrams
    }
  };
  // Past the bounds of every window first, so that what follows only adds
  // what a bounded window gives up.
  constexpr int kFirst = 12000, kTotal = 32000;
  flood(0, kFirst);
  const int64_t heapBefore = hanaso_test::HeapBytesInUse();
  flood(kFirst, kTotal);
  // Keeping the 20,000 later datagrams would take about 12 MB.
  EXPECT_LT(hanaso_test::HeapBytesInUse() - heapBefore, 3 << 20);
  EXPECT_LE(F_msg_box->RichEdit1->Lines().Count(), kMaxMessageLogLines);

  talk2e->Close();
  text::Strings saved;
  ASSERT_TRUE(saved.LoadFromFile(talk2e->DatedFileName(Sj(u8"入力記録.txt"))));
  // Closing the window writes the file. Each round left its number once in a team-full line and
  // once in a bad-address line, so both lists must run from 0 to 31,999, although the pane can't
  // still have held the early lines.
  EXPECT_EQ(NumbersAfter(saved, std::string(kOwnIP) + ",n"), Sequence(kTotal));
  EXPECT_EQ(NumbersAfter(saved, Sj(u8"不正ＩＰ受信：bad")), Sequence(kTotal));
}

}  // namespace
