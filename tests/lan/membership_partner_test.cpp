// Pairing two PCs as partners, the partner datagrams a PC receives, the
// leave notice and "お休み": one PC on the simulated LAN, its members played
// by the test.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "main_window/notice_rate.h"
#include "external/dll_main.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "lan/datagram_fields.h"
#include "main_window/talk2e.h"
#include "side_channels/moni8_9i.h"
#include "tests/external/tcp_relay_stand_in.h"
#include "tests/lan/lan_ports.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/bridge_on.h"

namespace {

using hanaso_test::TurnBridgeOn;

using hanaso_test::kLeavePort;
using hanaso_test::Sj;

// The partner port of the channel the fixture starts on. On channel 3 direct requests go to 6919
// instead, while requests through the bridge still go to this number, so a test that changes the
// channel has to say which port it means.
constexpr uint16_t kPartnerPort = 6719;
constexpr const char* kOwnName = "OWN";

// The members of this PC's team: slot k holds kAddresses[k - 1].
const char* const kAddresses[8] = {"192.168.1.21", "192.168.1.22", "192.168.1.23", "192.168.1.24",
                                   "192.168.1.25", "192.168.1.26", "192.168.1.27", "192.168.1.28"};
// The name follows from the slot number alone, so the caption checks can rebuild it without
// reading the slot: NameOf(2) is "PC-2". A test that renames a slot by hand can't use
// ExpectCaptionsFor for it.
std::string NameOf(int k) { return "PC-" + std::to_string(k); }

class MembershipPartnerTest : public hanaso_test::LanFixture {
protected:
  // Slots 1, 2, 3 and 5 are joined and slot 4 stays a gap, which the tests need as the slot that
  // is not enabled; slot 6 is free for the duplicate address. The own name is set before anything
  // is sent because it goes into the outgoing datagrams, and the final clear drops whatever the
  // set-up itself put on the LAN.
  void SetUp() override {
    LanFixture::SetUp();
    talk2e->Edit30->SetText(kOwnName);
    for (int k : {1, 2, 3, 5}) Join(k);
    lan.ClearSent();
  }

  // Slots count from 1 to 8 here and from 0 in Members and kAddresses, hence the k - 1. A k
  // outside 1 to 8 would index past kAddresses.
  void Join(int k) {
    talk2e->Members[static_cast<size_t>(k - 1)].Name->SetText(NameOf(k));
    EnableMember(k, kAddresses[k - 1]);
  }

  // A partner datagram as member k (or any address) writes it.
  static std::string PartnerText(const std::string& from, const std::string& command) {
    // The command brings its own comma and so fills two fields. With "Req-Partner,Ans" the text
    // has five: sender, this PC's address, "name", "Req-Partner" and "Ans". The sender is written
    // into the text separately from the address the datagram is delivered from, so a test can make
    // the two differ.
    return from + "," + kOwnIP + ",name," + command;
  }
  void FromMember(int k, const std::string& command) {
    Deliver(kAddresses[k - 1], kPartnerPort, PartnerText(kAddresses[k - 1], command));
  }
  // The pairing as the acceptance of member k leaves it, nothing recorded.
  void PairedWith(int k) {
    // An acceptance is used rather than a request because it makes the pairing without an answer
    // going out. If another partner was held, its release is sent here and dropped by the clear
    // below. The ASSERT leaves just this helper on failure; the calling test runs on.
    FromMember(k, "Req-Partner,Ans");
    ASSERT_EQ(talk2e->PartnerSlot, k);
    lan.ClearSent();
  }

  // What this PC sent, without what the test delivered to it: from the own
  // LAN address, or through the bridge from its internet-side address.
  std::vector<net::SimLan::Datagram> OwnSends() const {
    std::vector<net::SimLan::Datagram> own;
    // The LAN's record also holds what the test injected, so the source address has to tell the
    // two apart. The address in Edit1 counts just while CheckBox40 is ticked; a test that bridges
    // without the tick would find its bridged sends missing from the result.
    for (const auto& d : lan.Sent())
      if (d.FromIP == kOwnIP || (Fip_list->CheckBox40->Checked() && d.FromIP == Fip_list->Edit1->Text()))
        own.push_back(d);
    return own;
  }

  // "<slot>:<command>,<kind>" for every partner datagram sent to a member's
  // partner port, in order.
  std::vector<std::string> PartnerDatagramsSent(uint16_t port = kPartnerPort) const {
    std::vector<std::string> sent;
    for (const auto& d : OwnSends()) {
      if (d.ToPort != port) continue;
      // The slot is looked up in the member table as it stands at this call, not as it stood when
      // the datagram was sent. Call this before a test empties or reuses slots; the rest test
      // reads SentTo by address for that reason.
      const int k = talk2e->Members.Find(d.ToIP);
      sent.push_back(std::to_string(k) + ":" + d.Data.substr(d.Data.rfind(',', d.Data.rfind(',') - 1) + 1));
    }
    return sent;
  }

  // The slots whose "パートナー" shows; the monitor's "パ" and "な" must agree.
  std::vector<int> MarkedSlots() const {
    // The monitor's buttons alternate: slot k has its request on Button(2k + 1) and its release on
    // Button(2k + 2), so slot 3 uses Button7 and Button8. The two arrays must keep this pairing,
    // or the cross-checks below compare different slots.
    const forms::Button* const monitorReleases[8] = {Fmoni8_9i->Button4,  Fmoni8_9i->Button6,  Fmoni8_9i->Button8,
                                                     Fmoni8_9i->Button10, Fmoni8_9i->Button12, Fmoni8_9i->Button14,
                                                     Fmoni8_9i->Button16, Fmoni8_9i->Button18};
    const forms::Button* const monitorRequests[8] = {Fmoni8_9i->Button3,  Fmoni8_9i->Button5,  Fmoni8_9i->Button7,
                                                     Fmoni8_9i->Button9,  Fmoni8_9i->Button11, Fmoni8_9i->Button13,
                                                     Fmoni8_9i->Button15, Fmoni8_9i->Button17};
    std::vector<int> marked;
    // The loop visits the eight slots whatever it finds, so a call that expects an empty result
    // still checks that both windows agree on each slot. Exactly one of a slot's two buttons may
    // show: release for the partner, request otherwise.
    for (size_t k = 0; k < 8; ++k) {
      const bool release = talk2e->PartnerReleaseButtons[k]->Visible();
      EXPECT_NE(release, talk2e->PartnerRequestButtons[k]->Visible()) << "slot " << k + 1;
      EXPECT_EQ(release, monitorReleases[k]->Visible()) << "slot " << k + 1;
      EXPECT_NE(release, monitorRequests[k]->Visible()) << "slot " << k + 1;
      if (release) marked.push_back(static_cast<int>(k) + 1);
    }
    return marked;
  }

  // The plain captions are read from talk2e at each call instead of being written out here, so the
  // checks hold whatever base text the window has at that moment.
  static std::string PlainCaption() { return talk2e->CaptionBases[Ttalk2e::kPlainMainCaption]; }
  static std::string PlainSubCaption() { return talk2e->CaptionBases[Ttalk2e::kPlainSubInputCaption]; }
  static std::string Marked(const std::string& caption, int k) { return caption + Sj(u8"＜") + NameOf(k) + Sj(u8"＞"); }

  // Both captions name member k, or neither names anyone (k = 0).
  void ExpectCaptionsFor(int k) const {
    // Both windows are checked together because a pairing must change both captions. For k = 2
    // each is its plain base followed by ＜PC-2＞; for 0 the base must stand alone, so a name left
    // over from an earlier partner fails the check.
    EXPECT_EQ(talk2e->Caption(), k ? Marked(PlainCaption(), k) : PlainCaption());
    EXPECT_EQ(Fsub_input_9i->Caption(), k ? Marked(PlainSubCaption(), k) : PlainSubCaption());
  }

  // Clicks go through the user's side of the button. In the tests below Button26, Button29,
  // Button31 and Button55 ask slots 1, 2, 4 and 5, while Button24 and Button25 release slots 2 and
  // 3.
  static void Click(forms::Button* button) { forms::AsUser(*button).Click(); }
};

// Every datagram of the receiving table, sender in an enabled slot unless
// the case says otherwise: the pairing before, the pairing after and what
// the receiver sent.
TEST_F(MembershipPartnerTest, ReceivedDatagramsMoveThePairingAsTheTableSays) {
  const std::u8string doubled = u8"【エラー】■パートナの数が2個以上■になっていたの強制的に戻した。";
  const std::u8string reasserted = u8"★パートナーから念押し通信を受信した。";
  struct Case {
    const char* name;
    int before;               // partner slot before, 0 for none
    std::string from;         // sender address, field 0
    std::string command;      // fields 3 and 4, or the whole tail
    int after;                // PartnerSlot after
    bool link;                // PartnerLinkFlag after
    std::vector<int> marked;  // slots showing "パートナー" after
    std::vector<std::string> sent;
    int captionFor;           // the partner the captions name
    bool reasserts, repairs;  // whether "★…念押し…" and the repair's error line are posted
  };
  const std::string m2 = kAddresses[1], m3 = kAddresses[2];
  // The rows differ mostly in who is told. With slot 3 as partner, a request from slot 2 sends
  // slot 3 its release first and then accepts slot 2; an acceptance from slot 2 sends the release
  // alone. A re-assertion from slot 2 moves the pairing with no datagram at all and posts the
  // repair's error line. A release counts when it comes from the current partner.
  const Case cases[] = {
      {"request, no partner", 0, m2, "Req-Partner,Req", 2, true, {2}, {"2:Req-Partner,Ans"}, 2, false, false},
      {"request, partner 3", 3, m2, "Req-Partner,Req", 2, true, {2},
       {"3:Can-Partner,Ans", "2:Req-Partner,Ans"}, 2, false, false},
      {"request from the partner itself", 2, m2, "Req-Partner,Req", 2, true, {2}, {"2:Req-Partner,Ans"}, 2, false,
       false},
      {"acceptance, no partner", 0, m2, "Req-Partner,Ans", 2, true, {2}, {}, 2, false, false},
      {"acceptance from the partner itself", 2, m2, "Req-Partner,Ans", 2, true, {2}, {}, 2, false, false},
      {"acceptance, partner 3", 3, m2, "Req-Partner,Ans", 2, true, {2}, {"3:Can-Partner,Ans"}, 2, false, false},
      {"release by the partner", 2, m2, "Can-Partner,Ans", 0, false, {}, {}, 0, false, false},
      {"release by another member", 3, m2, "Can-Partner,Ans", 3, true, {3}, {}, 3, false, false},
      {"re-assertion by the partner", 2, m2, "nen_oshi,Req", 2, true, {2}, {}, 2, true, false},
      {"re-assertion by another member", 3, m2, "nen_oshi,Req", 2, true, {2}, {}, 2, true, true},
      {"unknown command", 3, m2, "Req-Partnerx,Req", 3, true, {3}, {}, 3, false, false},
      {"three fields only", 3, m2, "", 3, true, {3}, {}, 3, false, false},
      {"request from a stranger", 3, kOutsider, "Req-Partner,Req", 3, true, {3}, {}, 3, false, false},
      {"request from a disabled slot", 3, kAddresses[3], "Req-Partner,Req", 3, true, {3}, {}, 3, false, false},
  };
  talk2e->Members[3].Address->SetText(kAddresses[3]);  // slot 4 holds an address but is not enabled
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One sender's repeat of a notice within a second is written as the second ends.
    loop.Advance(NoticeRate::kPeriod);
    // The cases share one window, so the pairing the previous case left has to go first. Its
    // release may put a datagram on the LAN, and a case with no partner before it never enters
    // PairedWith, so the clear below is what removes it.
    talk2e->ReleasePartner();
    if (c.before) PairedWith(c.before);
    lan.ClearSent();
    // The log keeps the lines of earlier cases, so the counts are taken before the delivery and
    // the checks compare differences.
    const int doubledBefore = LogCount(doubled), reassertedBefore = LogCount(reasserted);
    const std::string text = c.command.empty() ? c.from + ",x,y" : PartnerText(c.from, c.command);
    Deliver(c.from, kPartnerPort, text);
    EXPECT_EQ(talk2e->PartnerSlot, c.after);
    EXPECT_EQ(talk2e->PartnerLinkFlag, c.link);
    EXPECT_EQ(MarkedSlots(), c.marked);
    EXPECT_EQ(PartnerDatagramsSent(), c.sent);
    ExpectCaptionsFor(c.captionFor);
    EXPECT_EQ(LogCount(reasserted) - reassertedBefore, c.reasserts ? 1 : 0);
    EXPECT_EQ(LogCount(doubled) - doubledBefore, c.repairs ? 1 : 0);
  }
}

// The answer turns the addresses round: this PC comes first, the asking member second, and the
// third field is the own name from Edit30, not the "name" the request carried. The pairing also
// stores the member's address in PartnerAddress.
TEST_F(MembershipPartnerTest, TheAcceptanceNamesBothAddressesAndTheOwnName) {
  FromMember(2, "Req-Partner,Req");
  const auto sent = SentTo(kAddresses[1], kPartnerPort);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string(kOwnIP) + "," + kAddresses[1] + ",OWN,Req-Partner,Ans");
  EXPECT_EQ(talk2e->PartnerAddress, kAddresses[1]);
}

TEST_F(MembershipPartnerTest, TheSameAddressInTwoSlotsEndsPairedWithTheLaterOne) {
  Join(6);
  talk2e->Members[5].Address->SetText(kAddresses[1]);
  talk2e->Members[5].Enable->SetChecked(true);
  lan.ClearSent();
  FromMember(2, "Req-Partner,Req");
  // Three datagrams go to the one address, which fits the request being handled for both slots in
  // turn: the acceptance for slot 2, then the release of slot 2 as the old partner and the
  // acceptance for slot 6. The later slot therefore holds the pairing.
  EXPECT_EQ(SentTo(kAddresses[1], kPartnerPort).size(), 3u);
  EXPECT_EQ(talk2e->PartnerSlot, 6);
  EXPECT_EQ(MarkedSlots(), std::vector<int>{6});

  talk2e->ReleasePartner();
  // The re-assertion meets the same two slots with no partner set. Slot 2 takes the pairing first
  // and slot 6 then finds another partner in place, which is why the repair's error line appears
  // although nobody was paired before.
  FromMember(2, "nen_oshi,Req");
  EXPECT_EQ(talk2e->PartnerSlot, 6);
  EXPECT_EQ(MarkedSlots(), std::vector<int>{6});
  EXPECT_TRUE(LogContains(u8"【エラー】■パートナの数が2個以上■になっていたの強制的に戻した。"));
}

TEST_F(MembershipPartnerTest, AskingAMemberPairsWhenItsAcceptanceArrives) {
  Click(talk2e->Button29);
  EXPECT_EQ(SentTo(kAddresses[1], kPartnerPort),
            std::vector<std::string>{std::string(kOwnIP) + "," + kAddresses[1] + ",OWN,Req-Partner,Req"});
  EXPECT_EQ(OwnSends().back().FromPort, kPartnerPort);
  // Asking changes nothing on this side. The mark, the slot and the captions wait for the
  // acceptance, so a member that doesn't answer leaves this PC unpaired.
  EXPECT_TRUE(MarkedSlots().empty());
  EXPECT_EQ(talk2e->PartnerSlot, 0);

  FromMember(2, "Req-Partner,Ans");
  EXPECT_EQ(MarkedSlots(), std::vector<int>{2});
  EXPECT_TRUE(talk2e->PartnerLinkFlag);
  ExpectCaptionsFor(2);

  lan.ClearSent();
  Click(talk2e->Button24);
  EXPECT_EQ(PartnerDatagramsSent(), std::vector<std::string>{"2:Can-Partner,Ans"});
  EXPECT_TRUE(MarkedSlots().empty());
  EXPECT_FALSE(talk2e->PartnerLinkFlag);
  ExpectCaptionsFor(0);
}

TEST_F(MembershipPartnerTest, AskingAnotherMemberReleasesThePartnerAtOnce) {
  PairedWith(2);
  // The old partner is given up before the new one has answered, so between the click and the
  // acceptance from slot 5 this PC has no partner. Nothing brings slot 2 back if slot 5 stays
  // silent.
  Click(talk2e->Button55);
  EXPECT_EQ(PartnerDatagramsSent(), (std::vector<std::string>{"2:Can-Partner,Ans", "5:Req-Partner,Req"}));
  // The release goes out on the monitor stream, the request on the partner stream.
  EXPECT_EQ(OwnSends().front().FromPort, 6712);
  EXPECT_EQ(OwnSends().back().FromPort, kPartnerPort);
  EXPECT_TRUE(MarkedSlots().empty());
  EXPECT_EQ(talk2e->PartnerSlot, 0);
  ExpectCaptionsFor(0);
  FromMember(5, "Req-Partner,Ans");
  EXPECT_EQ(MarkedSlots(), std::vector<int>{5});
  ExpectCaptionsFor(5);
}

TEST_F(MembershipPartnerTest, TheMonitorButtonsPairAndReleaseAsTheMainWindowsDo) {
  PairedWith(2);
  // The monitor's request button must follow the same path as the main window's: release slot 2
  // first, then ask slot 3, in that order on the LAN.
  Click(Fmoni8_9i->Button7);  // "な3"
  EXPECT_EQ(PartnerDatagramsSent(), (std::vector<std::string>{"2:Can-Partner,Ans", "3:Req-Partner,Req"}));
  FromMember(3, "Req-Partner,Ans");
  lan.ClearSent();
  Click(Fmoni8_9i->Button8);  // "パ" of slot 3
  EXPECT_EQ(PartnerDatagramsSent(), std::vector<std::string>{"3:Can-Partner,Ans"});
  EXPECT_TRUE(MarkedSlots().empty());
}

TEST_F(MembershipPartnerTest, NothingIsAskedOfASlotThatIsNotEnabled) {
  PairedWith(2);
  Click(talk2e->Button31);  // slot 4, empty
  // The click still releases the current partner, although the slot it names can't be asked. The
  // release comes before the check of the slot, so the user ends with no partner.
  EXPECT_EQ(PartnerDatagramsSent(), std::vector<std::string>{"2:Can-Partner,Ans"});
  EXPECT_EQ(talk2e->PartnerSlot, 0);
}

TEST_F(MembershipPartnerTest, AFixedPartnerIsKeptAgainstButtonsAndDatagrams) {
  PairedWith(2);
  talk2e->CheckBox7->SetChecked(true);
  // With CheckBox7 ticked three ways of ending or moving the pairing are tried in a row: the
  // partner's own release button, a request from slot 3 and a release from the partner itself.
  // None may change the slot or send a datagram, so slot 3 isn't told that it was refused.
  Click(talk2e->Button24);
  FromMember(3, "Req-Partner,Req");
  FromMember(2, "Can-Partner,Ans");
  EXPECT_EQ(talk2e->PartnerSlot, 2);
  EXPECT_EQ(MarkedSlots(), std::vector<int>{2});
  EXPECT_TRUE(OwnSends().empty());
  // A probe gets no answer either.
  Deliver(kAddresses[2], kPartnerPort, "$UPP1$");
  EXPECT_TRUE(OwnSends().empty());

  // Another member's "なってよ！" still ends the fixed pairing, and asks nothing.
  Click(talk2e->Button30);
  EXPECT_EQ(PartnerDatagramsSent(), std::vector<std::string>{"2:Can-Partner,Ans"});
  EXPECT_TRUE(MarkedSlots().empty());
  EXPECT_EQ(talk2e->PartnerSlot, 0);
  ExpectCaptionsFor(0);
}

TEST_F(MembershipPartnerTest, ReleasingAMemberThatLeftTellsNobody) {
  PairedWith(3);
  talk2e->Members[2].Enable->SetChecked(false);
  Click(talk2e->Button25);
  // The slot is no longer enabled, so the release has nobody to tell, but the local state must
  // still be cleared. PartnerAddress is the exception: it keeps the last partner's address, so it
  // can't be used to tell whether a partner exists; PartnerSlot can.
  EXPECT_TRUE(OwnSends().empty());
  EXPECT_TRUE(MarkedSlots().empty());
  EXPECT_EQ(talk2e->PartnerSlot, 0);
  EXPECT_FALSE(talk2e->PartnerLinkFlag);
  EXPECT_EQ(talk2e->PartnerAddress, kAddresses[2]);

  // Without a partner, or with one whose address is gone, the release sends nothing.
  talk2e->ReleasePartner();
  PairedWith(2);
  talk2e->Members[1].Address->SetText("");
  talk2e->ReleasePartner();
  EXPECT_TRUE(OwnSends().empty());
  EXPECT_TRUE(MarkedSlots().empty());
  ExpectCaptionsFor(0);
}

TEST_F(MembershipPartnerTest, BridgedMembersArePairedThroughTheBridgeFromTheGlobalAddress) {
  Fip_list->Edit1->SetText("203.0.113.7");
  TurnBridgeOn();
  talk2e->Members[1].Bridge->SetChecked(true);
  lan.ClearSent();
  Click(talk2e->Button29);
  // The datagram is copied because OwnSends returns a temporary vector; a reference into it would
  // dangle after this statement.
  const net::SimLan::Datagram request = OwnSends().back();
  EXPECT_EQ(request.ToPort, kPartnerPort);
  EXPECT_EQ(request.Data, "203.0.113.7," + std::string(kAddresses[1]) + ",OWN,Req-Partner,Req");

  // The acceptance of a bridged member's request takes the bridge too.
  lan.ClearSent();
  FromMember(2, "Req-Partner,Req");
  EXPECT_EQ(PartnerDatagramsSent(), (std::vector<std::string>{"2:Req-Partner,Ans"}));
  EXPECT_EQ(OwnSends().back().Data.substr(0, 12), "203.0.113.7,");
}

TEST_F(MembershipPartnerTest, OnChannel3DirectRequestsGoTo6919AndBridgedOnesTo6719) {
  talk2e->ComboBox2->SetItemIndex(2);  // the channel change empties the member list
  ASSERT_EQ(talk2e->PartnerPort, 6919);
  for (int k : {1, 2}) Join(k);
  lan.ClearSent();
  // Slot 1 is asked before the bridge is on, so its request goes direct to the channel's port. The
  // second click isn't preceded by a clear; the port filter keeps the two requests apart.
  Click(talk2e->Button26);
  EXPECT_EQ(PartnerDatagramsSent(6919), std::vector<std::string>{"1:Req-Partner,Req"});
  TurnBridgeOn();
  talk2e->Members[1].Bridge->SetChecked(true);
  Click(talk2e->Button29);
  EXPECT_EQ(PartnerDatagramsSent(kPartnerPort), std::vector<std::string>{"2:Req-Partner,Req"});
}

TEST_F(MembershipPartnerTest, ABridgeSendFailurePostsTheSlotsTag) {
  TurnBridgeOn();
  talk2e->Members[1].Bridge->SetChecked(true);
  talk2e->Members[0].Bridge->SetChecked(true);
  clocked.failingSendPort = kPartnerPort;
  Click(talk2e->Button29);
  EXPECT_TRUE(LogContains(u8"【通信エラー】【12】LANケーブルが外れたりルータが切れた可能性あり。"));
  // The acceptance can't be sent, yet slot 1 becomes the partner all the same: a failed send is
  // reported and doesn't undo the pairing. The tags differ by what failed, 12 for the request to
  // slot 2, 41 for the acceptance to slot 1 and 29 for its release.
  FromMember(1, "Req-Partner,Req");
  EXPECT_EQ(talk2e->PartnerSlot, 1);
  EXPECT_TRUE(LogContains(u8"【通信エラー】【41】LANケーブルが外れたりルータが切れた可能性あり。"));
  talk2e->ReleasePartner();
  EXPECT_TRUE(LogContains(u8"【通信エラー】【29】LANケーブルが外れたりルータが切れた可能性あり。"));
}

TEST_F(MembershipPartnerTest, InTcpRelayModeTheRelayProgramCarriesThePairing) {
  const hanaso_test::TcpRelayStandIn relay(FolderPath());
  ASSERT_TRUE(relay.Linked());
  F_DLL_main->CheckBox8->SetChecked(true);
  // With CheckBox8 ticked the partner port takes nothing from the LAN, so the same request has to
  // be handed to ProcessPartnerMessage to pair.
  FromMember(2, "Req-Partner,Req");
  EXPECT_EQ(talk2e->PartnerSlot, 0);

  const std::string request = PartnerText(kAddresses[1], "Req-Partner,Req");
  talk2e->ProcessPartnerMessage(request);
  EXPECT_EQ(talk2e->PartnerSlot, 2);
  // This is a reference to the memo's lines and is read again after the release, when back() must
  // be the newly added line. A copy taken here would still end with the acceptance.
  const auto& memo = F_DLL_main->Memo100->Lines().Lines();
  EXPECT_EQ(memo.back(), Sj(u8"【パートナ】") + "24" + kOwnIP + kAddresses[1] + "6719" + kOwnIP + "," + kAddresses[1] +
                             ",OWN,Req-Partner,Ans");
  talk2e->ReleasePartner();
  EXPECT_EQ(memo.back().substr(0, Sj(u8"【モニタ部】").size() + 2), Sj(u8"【モニタ部】") + "22");
  EXPECT_NE(memo.back().find(std::string(kAddresses[1]) + "6719"), std::string::npos);
  EXPECT_TRUE(OwnSends().empty());
}

TEST_F(MembershipPartnerTest, OversizedAndOverlongDatagramsAreHandledSafely) {
  // 256 bytes are dropped.
  std::string padded = PartnerText(kAddresses[1], "Req-Partner,Req,");
  // The text starts as a complete request from an enabled member and is then padded in its last
  // field, so its length is the one thing that can make it fail.
  padded.resize(256, 'x');
  Deliver(kAddresses[1], kPartnerPort, padded);
  EXPECT_EQ(talk2e->PartnerSlot, 0);
  // 255 bytes, forty fields, and a name far over a field's size.
  std::string many = PartnerText(kAddresses[1], "Req-Partner,Req");
  // The five fields of the request and 35 more make forty. The pairing is decided by the first
  // five, so the surplus must neither stop it nor be written anywhere.
  for (int i = 0; i < 35; ++i) many += ",f";
  Deliver(kAddresses[1], kPartnerPort, many);
  EXPECT_EQ(talk2e->PartnerSlot, 2);
  const std::string longName(120, 'n');
  // The second field is "x" instead of this PC's address and the pairing still moves from slot 2
  // to slot 3, so the receiver doesn't rely on that field to accept a datagram.
  talk2e->ProcessPartnerMessage(std::string(kAddresses[2]) + ",x," + longName + ",Req-Partner,Ans");
  EXPECT_EQ(talk2e->PartnerSlot, 3);
}

TEST(MembershipDatagramFieldsTest, TenFieldsAreKeptEachCutOnACharacterBoundary) {
  const std::string kanji = Sj(u8"漢");
  std::string hundredKanji;
  // A hundred characters of two bytes each, 200 bytes. A field keeps at most 99 bytes, and 99
  // would split the fiftieth character, so the expected field is 98 bytes, 49 whole characters.
  // The "z" after it shows that a cut field doesn't shift the next one.
  for (int i = 0; i < 100; ++i) hundredKanji += kanji;
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> expected;  // the leading fields; the rest must be empty
  };
  const Case cases[] = {
      {"fields the text does not reach are empty", "a,b", {"a", "b"}},
      {"empty fields stay empty", ",,c", {"", "", "c"}},
      {"fields after the tenth are dropped", "0,1,2,3,4,5,6,7,8,9,10,11", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"99 bytes are kept", std::string(99, 'x') + ",y", {std::string(99, 'x'), "y"}},
      {"the 100th byte is cut", std::string(100, 'x') + ",y", {std::string(99, 'x'), "y"}},
      {"a double-byte character is never split", "a," + hundredKanji + ",z", {"a", hundredKanji.substr(0, 98), "z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DatagramFields fields(c.text);
    for (size_t i = 0; i < DatagramFields::kMaxFields; ++i) {
      EXPECT_EQ(fields[i], i < c.expected.size() ? c.expected[i] : "") << "field " << i;
      // Has tells a field that is there but empty from one the text never reached. ",,c" has
      // fields 0, 1 and 2, the first two empty, and no field 3, although reading field 3 also
      // gives an empty text.
      EXPECT_EQ(fields.Has(i), i < c.expected.size()) << "field " << i;
    }
  }
}

// === Leave notice and rest ===================================================

TEST_F(MembershipPartnerTest, ALeaveNoticeEmptiesTheFirstSlotThatHoldsTheSender) {
  Join(6);
  talk2e->Members[5].Address->SetText(kAddresses[1]);
  talk2e->Members[5].Enable->SetChecked(true);
  // The tick is set so that its removal can be seen: a slot that kept it would treat the next PC
  // placed there as a bridged one. Slot 6 holds the same address and must stay untouched, since
  // one notice empties one slot.
  talk2e->Members[1].Bridge->SetChecked(true);
  const std::string notice = std::string(kAddresses[1]) + ",PC-2," + Sj(u8"離脱");
  Deliver(kAddresses[1], kLeavePort, notice);
  const MemberSlot& left = talk2e->Members[1];
  EXPECT_FALSE(left.Enable->Checked());
  EXPECT_EQ(left.Name->Text(), "");
  EXPECT_EQ(left.Address->Text(), "");
  EXPECT_FALSE(left.Bridge->Checked());
  EXPECT_TRUE(talk2e->Members[5].Enable->Checked());
  EXPECT_EQ(talk2e->Members[5].Address->Text(), kAddresses[1]);
  EXPECT_TRUE(LogContains(u8"【ﾒﾝﾊﾞ#2】離脱"));
}

TEST_F(MembershipPartnerTest, LeaveNoticesAreIgnoredWhereTheGatesSaySo) {
  const std::string notice = std::string(kAddresses[2]) + ",PC-3," + Sj(u8"離脱");
  std::string oversized = notice + ",";
  oversized.resize(256, 'x');
  Deliver(kAddresses[2], kLeavePort, oversized);
  EXPECT_TRUE(talk2e->Members[2].Enable->Checked());
  talk2e->CheckBox6->SetChecked(true);
  Deliver(kAddresses[2], kLeavePort, notice);
  EXPECT_TRUE(talk2e->Members[2].Enable->Checked());
  talk2e->CheckBox6->SetChecked(false);
  // From an address in no enabled slot.
  Deliver(kAddresses[2], kLeavePort, std::string(kOutsider) + ",x," + Sj(u8"離脱"));
  EXPECT_TRUE(talk2e->Members[2].Enable->Checked());
  // The relay program's mode does not stop this port.
  F_DLL_main->CheckBox8->SetChecked(true);
  Deliver(kAddresses[2], kLeavePort, notice);
  EXPECT_FALSE(talk2e->Members[2].Enable->Checked());
}

TEST_F(MembershipPartnerTest, APartnerThatLeftIsReleasedHereWithoutANotice) {
  PairedWith(2);
  Deliver(kAddresses[2], kLeavePort, std::string(kAddresses[2]) + ",PC-3," + Sj(u8"離脱"));
  EXPECT_EQ(talk2e->PartnerSlot, 2) << "another member leaving keeps the pairing";
  Deliver(kAddresses[1], kLeavePort, std::string(kAddresses[1]) + ",PC-2," + Sj(u8"離脱"));
  EXPECT_EQ(talk2e->PartnerSlot, 0);
  EXPECT_FALSE(talk2e->PartnerLinkFlag);
  EXPECT_TRUE(MarkedSlots().empty());
  EXPECT_TRUE(OwnSends().empty());
  // After the partner has left, text meant for it must go nowhere. PartnerAddress may still hold
  // an address, so the send has to depend on the pairing and not on that field.
  talk2e->SendToPartner("$set$999:x", false);
  EXPECT_TRUE(OwnSends().empty());
}

TEST_F(MembershipPartnerTest, TheLeaveNoticeGoesDirectOrThroughTheBridgePerMember) {
  Fip_list->Edit1->SetText("203.0.113.7");
  TurnBridgeOn();
  talk2e->Members[2].Bridge->SetChecked(true);
  lan.ClearSent();
  talk2e->SendLeaveNotice();
  const std::string leave = "," + std::string(kOwnName) + "," + Sj(u8"離脱");
  EXPECT_EQ(SentTo(kAddresses[0], kLeavePort), std::vector<std::string>{kOwnIP + leave});
  EXPECT_EQ(SentTo(kAddresses[2], kLeavePort), std::vector<std::string>{"203.0.113.7" + leave});
  EXPECT_EQ(SentTo(kAddresses[4], kLeavePort), std::vector<std::string>{kOwnIP + leave});
  // Four sends for slots 1, 2, 3 and 5: each enabled member is told once, and the empty slots get
  // nothing. Slot 3 is told from the internet-side address because its Bridge box is ticked.
  EXPECT_EQ(OwnSends().size(), 4u);
}

TEST_F(MembershipPartnerTest, AFailedSendIsReportedAndTheLeaveNoticeGoesOnToTheOtherMembers) {
  Fip_list->Edit1->SetText("203.0.113.7");
  TurnBridgeOn();
  talk2e->Members[4].Bridge->SetChecked(true);
  clocked.failingSendHost = kAddresses[1];
  talk2e->SendLeaveNotice();
  std::vector<std::string> reached;
  for (const auto& d : OwnSends()) reached.push_back(d.ToIP);
  // The order is that of the slots, with the failing slot 2 left out. Slot 5 is bridged, so the
  // list also shows that a direct send that failed doesn't stop a later bridged one.
  EXPECT_EQ(reached, (std::vector<std::string>{kAddresses[0], kAddresses[2], kAddresses[4]}));
  EXPECT_EQ(LogCount(u8"【通信エラー】【33】LANケーブルが外れたりルータが切れた可能性あり。"), 1);
}

TEST_F(MembershipPartnerTest, RestingReleasesTellsTheTeamAndStopsAnsweringIt) {
  PairedWith(2);
  talk2e->CheckBox7->SetChecked(true);
  TurnBridgeOn();
  talk2e->Members[4].Bridge->SetChecked(true);
  Click(talk2e->Button53);

  EXPECT_FALSE(talk2e->CheckBox7->Checked());
  EXPECT_TRUE(talk2e->CheckBox6->Checked());
  // The pairing is fixed, which would stop the ordinary release button, yet resting still releases
  // the partner. SentTo is used here because the slots are already empty and a lookup of the slot
  // by address would fail.
  EXPECT_EQ(SentTo(kAddresses[1], kPartnerPort),
            std::vector<std::string>{std::string(kOwnIP) + "," + kAddresses[1] + ",OWN,Can-Partner,Ans"});
  for (int k : {1, 2, 3}) EXPECT_EQ(SentTo(kAddresses[k - 1], kLeavePort).size(), 1u) << "member " << k;
  EXPECT_EQ(SentTo(kAddresses[4], kLeavePort).size(), 1u);
  for (const MemberSlot& slot : talk2e->Members) {
    EXPECT_FALSE(slot.Enable->Checked());
    EXPECT_EQ(slot.Address->Text(), "");
  }
  EXPECT_EQ(talk2e->PartnerSlot, 0);
  EXPECT_FALSE(talk2e->PartnerLinkFlag);
  EXPECT_TRUE(MarkedSlots().empty());
  ExpectCaptionsFor(0);
  EXPECT_TRUE(LogContains(u8"◆「お休み」ボタンを押した。"));

  // The search and leave ports take nothing now, probes included.
  lan.ClearSent();
  for (uint16_t port : {6718, 6722, 6724}) Deliver(kAddresses[0], port, "$UPP1$");
  EXPECT_TRUE(OwnSends().empty());
}

}  // namespace
