// The steps before a parser on the main window's ports: gates, size limits,
// probes and their answers, the punch log and marks, and the relay
// companion's copy.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main_window/notice_rate.h"
#include "preroll/genkou_mae.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/relay_tap.h"
#include "tests/support/partner_practice.h"

namespace hanaso_test {
namespace {

// Member 1 is enabled and has a row in the fixed list, while a second host stays outside both.
// Send() delivers one datagram and reports whether it was answered and whether it was parsed, so a
// table row can state the expected result in full.
class ReceivePatternTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    lan.AddHost(kOutsider);
    // A LAN address takes a search row only while local addresses are allowed.
    Fip_list->CheckBox7->SetChecked(false);
    Fip_list->SearchRowAddresses[0]->SetText(kMember1);
    Fip_list->SearchRowEnables[0]->SetChecked(true);
    hanaso_test::MarkPartnerProgramRunning();
  }

  // What one datagram led to, a little after it came.
  struct Outcome {
    bool answered = false;
    bool parsed = false;
    bool operator==(const Outcome&) const = default;
  };
  // Takes the counts before the delivery and compares them after it, so only this datagram's
  // effect shows. The parsed flag has a meaning for the display port 6711 and the undo port 6723
  // alone; tests of the other ports read only the answered flag.
  Outcome Send(const std::string& fromIP, uint16_t port, const std::string& data) {
    lan.ClearSent();
    const int lines = talk2e->RichEdit2->Lines().Count();
    const size_t parses = PartnerPokes.size();
    Deliver(fromIP, port, data);
    // Answers can wait 50 ms before they go out, so 60 ms lets them pass without running on for
    // long.
    loop.Advance(60);
    Outcome outcome;
    // A word the undo port knows, past its gates, tells the partner program.
    outcome.answered = SentTo(fromIP, port) == std::vector<std::string>{"$UPP2$"};
    outcome.parsed = port == 6711 ? talk2e->RichEdit2->Lines().Count() != lines : PartnerPokes.size() != parses;
    return outcome;
  }
};

TEST_F(ReceivePatternTest, EachPortAnswersFiltersAndParsesByItsRow) {
  struct Case {
    const char* kind;
    uint16_t port;
    const char* from;
    std::string data;
    // The first goes to CheckBox44, which limits senders to the listed addresses; the second goes
    // to CheckBox22, without which neither port answers or parses.
    bool fixedList, sendingToLan;
    Outcome outcome;
    // A word the undo port knows, past its gates, tells the partner program.
  };
  // The two ports differ: with the fixed list on, an outsider's probe is still answered on 6711
  // but not on 6723. A probe has to match exactly, so with a trailing blank it becomes an ordinary
  // line on 6711 and an unknown word on 6723. The display port takes 1023 bytes and drops 1024.
  // Undo words match by case, so UNDO leads to nothing.
  const Case cases[] = {
      {"probe", 6711, kMember1, "$UPP1$", false, true, {true, false}},
      {"probe", 6723, kMember1, "$UPP1$", false, true, {true, false}},
      {"answer", 6711, kMember1, "$UPP2$", false, true, {false, false}},
      {"answer", 6723, kMember1, "$UPP2$", false, true, {false, false}},
      {"not quite a probe", 6711, kMember1, "$UPP1$ ", false, true, {false, true}},
      {"not quite a probe", 6723, kMember1, "$UPP1$ ", false, true, {false, false}},
      {"outside the fixed list", 6711, kOutsider, "$UPP1$", true, true, {true, false}},
      {"outside the fixed list", 6723, kOutsider, "$UPP1$", true, true, {false, false}},
      {"outside the fixed list", 6723, kOutsider, "undo", true, true, {false, false}},
      {"in the fixed list", 6723, kMember1, "undo", true, true, {false, true}},
      {"not sending to the LAN", 6711, kMember1, "$UPP1$", false, false, {false, false}},
      {"not sending to the LAN", 6711, kMember1, "line", false, false, {false, false}},
      {"not sending to the LAN", 6723, kMember1, "$UPP1$", false, false, {false, false}},
      {"largest line", 6711, kMember1, std::string(1023, 'x'), false, true, {false, true}},
      {"too long", 6711, kMember1, std::string(1024, 'x'), false, true, {false, false}},
      {"no word", 6723, kMember1, std::string(255, 'x'), false, true, {false, false}},
      {"too long", 6723, kMember1, std::string(256, 'x'), false, true, {false, false}},
      {"capitals", 6723, kMember1, "UNDO", false, true, {false, false}},
      {"word", 6723, kMember1, "cls", false, true, {false, true}},
      {"random bytes", 6711, kMember1, std::string("\x00\xff\x81\x0d\x82", 5), false, true, {false, true}},
  };
  for (const Case& c : cases) {
    Fip_list->CheckBox44->SetChecked(c.fixedList);
    talk2e->CheckBox22->SetChecked(c.sendingToLan);
    EXPECT_EQ(Send(c.from, c.port, c.data), c.outcome) << c.kind << " on " << c.port;
  }
}

TEST_F(ReceivePatternTest, TheStreamPortsAnswerProbesByTheirRows) {
  struct Case {
    uint16_t port;
    const char* from;
    bool fixedList, eightMonitorOn, answered;
  };
  const Case cases[] = {
      {6712, kOutsider, true, false, true},   // the monitor port has no sender filter
      {6713, kOutsider, true, false, false},  // the correction port has
      {6713, kMember1, true, false, true},
      {6713, kOutsider, false, false, true},
      {6721, kOutsider, true, true, true},    // nor has the eight-person monitor port,
      {6721, kMember1, false, false, false},  // which listens only while it is on
  };
  for (const Case& c : cases) {
    Fip_list->CheckBox44->SetChecked(c.fixedList);
    talk2e->CheckBox12->SetChecked(c.eightMonitorOn);
    EXPECT_EQ(Send(c.from, c.port, "$UPP1$").answered, c.answered) << c.port << " from " << c.from;
  }
  // From here the marks are checked. ● stays while nothing was taken from the member, ▲ stands for
  // a probe and the circled number for an answer. The first probe to 6721 leaves ● because the
  // last case switched the eight-person monitor off.
  Fip_list->CheckBox31->SetChecked(true);
  Send(kMember1, 6712, "$UPP2$");
  Send(kMember1, 6721, "$UPP1$");
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 1), Sj(u8"②モニタ"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 2), Sj(u8"●８人"));
  talk2e->CheckBox12->SetChecked(true);
  Send(kMember1, 6721, "$UPP1$");
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 2), Sj(u8"▲８人"));
}

class RelayedReceivePatternTest : public ReceivePatternTest {
protected:
  void SetUp() override {
    ReceivePatternTest::SetUp();
    Tap.emplace();
    // Copies are made only while this box is ticked; unticking it ends them.
    F_DLL_main->CheckBox24->SetChecked(true);
  }
  // The relay companion, open; its copies as "kind,port" and payload.
  std::optional<RelayTap> Tap;
  // The payload stays apart from kind and port, so commas or enciphered bytes in it compare
  // exactly.
  std::vector<std::pair<std::string, std::string>> Relayed() const {
    std::vector<std::pair<std::string, std::string>> copies;
    for (const RelayPacket& packet : Tap->Packets()) copies.push_back({packet.Kind + "," + packet.Port, packet.Payload});
    return copies;
  }
};

TEST_F(RelayedReceivePatternTest, EachPortGatesAnswersLogsAndCopiesByItsRow) {
  // A case sets one switch at most, so a refusal can be traced to a single gate.
  enum Switch { kNone, kFixedList, kPartnerFixed, kMembersFixed, kManuscriptIdle, kNoOwnAddress };
  struct Case {
    const char* kind;
    uint16_t port;
    const char* from;
    std::string data;
    Switch on;
    bool answered;
    const char8_t* logged;  // the punch log's label, nullptr for none
    const char* relayPort;  // nullptr for no copy
  };
  // The fixed list stops outsiders on each port where it is tried. Fixing the partner stops 6719
  // but not 6718, while fixing the members stops 6718, 6722 and 6724 but not 6719. Without an own
  // address 6722 and 6724 stay silent, yet 6712 still answers. Copies are made of text on 6711,
  // 6713, 6723 and 6740, not of probes, nor of what reaches 6712 or 6718.
  const Case cases[] = {
      {"probe", 6719, kMember1, "$UPP1$", kNone, true, u8"ｄ）⑧Ｐ通信（６７１９）■パンチ■", nullptr},
      {"answer", 6719, kMember1, "$UPP2$", kNone, false, u8"ｄ）⑧Ｐ通信（６７１９）■応答■", nullptr},
      {"partner fixed", 6719, kMember1, "$UPP1$", kPartnerFixed, false, nullptr, nullptr},
      {"members fixed", 6719, kMember1, "$UPP1$", kMembersFixed, true, u8"ｄ）⑧Ｐ通信（６７１９）■パンチ■", nullptr},
      {"outside the fixed list", 6719, kOutsider, "$UPP1$", kFixedList, false, nullptr, nullptr},
      {"probe", 6740, kMember1, "$UPP1$", kNone, true, u8"ｅ）原稿前ロール（６７４０）■パンチ■", nullptr},
      {"not driven from outside", 6740, kMember1, "$UPP1$", kManuscriptIdle, false, nullptr, nullptr},
      {"outside the fixed list", 6740, kOutsider, "$UPP1$", kFixedList, false, nullptr, nullptr},
      {"line of 1023 bytes", 6740, kMember1, std::string(1023, 'm'), kNone, false, nullptr, "6740"},
      {"line of 1024 bytes", 6740, kMember1, std::string(1024, 'm'), kNone, false, nullptr, nullptr},
      {"not driven from outside", 6740, kMember1, "line", kManuscriptIdle, false, nullptr, nullptr},
      {"probe", 6718, kMember1, "$UPP1$", kNone, true, u8"★ｆ）⑥Ｍ探索（６７１８）■パンチ■", nullptr},
      {"members fixed", 6718, kMember1, "$UPP1$", kMembersFixed, false, nullptr, nullptr},
      {"partner fixed", 6718, kMember1, "$UPP1$", kPartnerFixed, true, u8"★ｆ）⑥Ｍ探索（６７１８）■パンチ■", nullptr},
      {"outside the fixed list", 6718, kOutsider, "$UPP1$", kFixedList, false, nullptr, nullptr},
      {"probe", 6722, kMember1, "$UPP1$", kNone, true, u8"●ｈ）⑦ＢＣ探索（６７２２）■パンチ■", nullptr},
      {"members fixed", 6722, kMember1, "$UPP1$", kMembersFixed, false, nullptr, nullptr},
      {"no own address", 6722, kMember1, "$UPP1$", kNoOwnAddress, false, nullptr, nullptr},
      {"outside the fixed list", 6722, kOutsider, "$UPP1$", kFixedList, false, nullptr, nullptr},
      {"probe", 6724, kMember1, "$UPP1$", kNone, true, u8"ｊ）⑨離脱（６７２４）■パンチ■", nullptr},
      {"members fixed", 6724, kMember1, "$UPP1$", kMembersFixed, false, nullptr, nullptr},
      {"no own address", 6724, kMember1, "$UPP1$", kNoOwnAddress, false, nullptr, nullptr},
      {"outside the fixed list", 6724, kOutsider, "$UPP1$", kFixedList, false, nullptr, nullptr},
      {"no own address", 6712, kMember1, "$UPP1$", kNoOwnAddress, true,
       u8"ｂ）②モニター部（６７１２）■パンチ■", nullptr},
      {"line", 6711, kMember1, "line", kNone, false, nullptr, "6711"},
      {"probe", 6711, kMember1, "$UPP1$", kNone, true, u8"ａ）①表示部（６７１１）■パンチ■", nullptr},
      {"block", 6713, kMember1, "block", kNone, false, nullptr, "6713"},
      {"outside the fixed list", 6713, kOutsider, "block", kFixedList, false, nullptr, nullptr},
      {"command", 6723, kMember1, "cls", kNone, false, nullptr, "6723"},
      {"monitor text", 6712, kMember1, "text", kNone, false, nullptr, nullptr},
      {"search answer", 6718, kMember1, "answer", kNone, false, nullptr, nullptr},
  };
  Fip_list->CheckBox42->SetChecked(true);
  // The own address edit keeps whatever it is given, as while the start is under way.
  talk2e->Edit35->OnChange = nullptr;
  for (const Case& c : cases) {
    // One sender's repeat of a notice within a second is written as the second ends.
    loop.Advance(NoticeRate::kPeriod);
    Fip_list->CheckBox44->SetChecked(c.on == kFixedList);
    talk2e->CheckBox7->SetChecked(c.on == kPartnerFixed);
    talk2e->CheckBox6->SetChecked(c.on == kMembersFixed);
    Fgenkou_mae->CheckBox10->SetChecked(c.on != kManuscriptIdle);
    talk2e->Edit35->SetText(c.on == kNoOwnAddress ? "127.0.0.1" : kOwnIP);
    Tap->Reset();
    // In the log the sender's address follows the label, so it is added here. The cast only views
    // the plain ASCII address as char8_t.
    const std::u8string label =
        c.logged ? std::u8string(c.logged) + reinterpret_cast<const char8_t*>(c.from) : std::u8string();
    // A label can come up twice: the 6719 probe is logged in the probe row and again in the
    // members fixed row, where the count goes from 1 to 2. Only the difference shows that this
    // datagram was logged.
    const int logged = c.logged ? LogCount(label) : 0;
    EXPECT_EQ(Send(c.from, c.port, c.data).answered, c.answered) << c.kind << " on " << c.port;
    if (c.logged) {
      EXPECT_EQ(LogCount(label), logged + 1) << c.kind << " on " << c.port;
    }
    using Copies = std::vector<std::pair<std::string, std::string>>;
    // A copy is expected as kind 2 with the port, as in 2,6740, and the payload unchanged; a
    // nullptr port means that no copy at all may exist.
    const Copies relayed = c.relayPort ? Copies{{std::string("2,") + c.relayPort, c.data}} : Copies{};
    EXPECT_EQ(Relayed(), relayed) << c.kind << " on " << c.port;
  }
}

TEST_F(RelayedReceivePatternTest, TheSearchPartnerAndLeavePortsMarkTheirColumns) {
  Fip_list->CheckBox31->SetChecked(true);
  Send(kMember1, 6718, "$UPP2$");
  Send(kMember1, 6722, "$UPP2$");
  Send(kMember1, 6719, "$UPP1$");
  // With the members fixed, the leave port takes no answer, so its column keeps ●. The same
  // datagram after the box is cleared raises it to ⑨.
  talk2e->CheckBox6->SetChecked(true);
  Send(kMember1, 6724, "$UPP2$");
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 5), Sj(u8"⑥Ｍ探索"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 6), Sj(u8"⑦BC探索"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 7), Sj(u8"▲Ｐ通信"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 8), Sj(u8"●離脱"));
  talk2e->CheckBox6->SetChecked(false);
  Send(kMember1, 6724, "$UPP2$");
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 8), Sj(u8"⑨離脱"));
}

TEST_F(RelayedReceivePatternTest, AnEncipheredLineIsCopiedAsItCameWithTheFirstChannelsPort) {
  // Channel index 11 moves the display port from 6711 to 7811, but the copy still carries 6711.
  talk2e->ComboBox2->SetItemIndex(11);
  talk2e->RebindAllEndpoints();
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(true);
  const std::string cipher = talk2e->EncipherIfEnabled("0line");
  // If the text came back unchanged, the test could not tell a copy of the cipher from a copy of
  // the deciphered line.
  ASSERT_NE(cipher, "0line");
  Send(kMember1, 7811, cipher);
  EXPECT_EQ(Relayed(), (std::vector<std::pair<std::string, std::string>>{{"2,6711", cipher}}));
  Tap->Reset();
  F_DLL_main->CheckBox24->SetChecked(false);
  Send(kMember1, 7811, cipher);
  EXPECT_TRUE(Relayed().empty());
}

TEST_F(ReceivePatternTest, ThePartnerAndLeaveServersReadThroughTheirOwnHandlers) {
  lan.ClearSent();
  talk2e->IdUDPServer4UDPRead(talk2e->IdUDPServer4, "$UPP1$", kMember1, 6719);
  talk2e->IdUDPServer10UDPRead(talk2e->IdUDPServer10, "$UPP1$", kMember1, 6724);
  EXPECT_EQ(SentTo(kMember1, 6719), std::vector<std::string>{"$UPP2$"});
  EXPECT_EQ(SentTo(kMember1, 6724), std::vector<std::string>{"$UPP2$"});
  // The request names the member's address first. Member 1 is Members[0], while PartnerSlot counts
  // from 1.
  talk2e->IdUDPServer4UDPRead(talk2e->IdUDPServer4, std::string(kMember1) + ",x,pc1,nen_oshi,Req", kMember1, 6719);
  EXPECT_EQ(talk2e->PartnerSlot, 1);
  talk2e->IdUDPServer10UDPRead(talk2e->IdUDPServer10, std::string(kMember1) + ",pc1," + Sj(u8"離脱"), kMember1, 6724);
  EXPECT_FALSE(talk2e->Members[0].Enable->Checked());
}

TEST_F(ReceivePatternTest, TheDisplayPortAnswersFiftyMsLaterOnceHoweverManyProbesCame) {
  lan.ClearSent();
  for (int n = 0; n < 100; ++n) lan.Inject(kMember1, 6711, kOwnIP, 6711, "$UPP1$");
  lan.Inject(kMember1, 6711, kOwnIP, 6711, "behind the probes");
  loop.RunPending();
  // The line behind the flood is shown at once.
  EXPECT_EQ(NewLines(), std::vector<std::string>{"behind the probes"});
  EXPECT_TRUE(SentTo(kMember1, 6711).empty());
  // 49 ms bring nothing and one more brings the answer, which pins the delay to 50 ms. A further
  // second adds none, so the hundred probes share one answer.
  loop.Advance(49);
  EXPECT_TRUE(SentTo(kMember1, 6711).empty());
  loop.Advance(1);
  EXPECT_EQ(SentTo(kMember1, 6711), std::vector<std::string>{"$UPP2$"});
  loop.Advance(1000);
  EXPECT_EQ(SentTo(kMember1, 6711).size(), 1u);
}

TEST_F(ReceivePatternTest, OversizedDisplayDatagramsAreLoggedAsIrregularWhileTheCheckIsOn) {
  const int log = LogLineCount();
  Send(kMember1, 6711, std::string(1024, 'x'));
  EXPECT_EQ(LogLineCount(), log);
  Fip_list->CheckBox47->SetChecked(true);
  const int checkOn = LogLineCount();
  Send(kMember1, 6711, std::string(1024, 'x'));
  EXPECT_EQ(LogLinesFrom(checkOn), (std::vector<std::string>{
                                   Sj(u8"【不整通信-⑤LAN】表示部に1024バイトを越えるデータを受信した"),
                                   Sj(u8"発信者アドレス:192.168.1.21"),
                               }));
}

TEST_F(ReceivePatternTest, AllTeamsModeRefusesLinesFromABroadcastAddress) {
  talk2e->CheckBox73->SetChecked(true);
  Fip_list->CheckBox47->SetChecked(true);
  EXPECT_EQ(Send("192.168.1.255", 6711, "line"), (Outcome{false, false}));
  EXPECT_TRUE(LogContains(u8"【不整通信-⑦LAN】「他の入力班の全員に送信する」の時に表示部にBCのFromIPから受信した。"));
  EXPECT_EQ(Send("192.168.1.255", 6723, "cls"), (Outcome{false, false}));
  EXPECT_EQ(Send(kMember1, 6711, "line"), (Outcome{false, true}));
  // The sender's own address class decides, whatever subnet this PC sends to.
  talk2e->CheckBox86->SetChecked(true);
  EXPECT_EQ(Send("192.168.1.255", 6711, "line"), (Outcome{false, false}));
}

TEST_F(ReceivePatternTest, ProbesAndAnswersAreLoggedAndMarkedForMembers) {
  Fip_list->CheckBox42->SetChecked(true);
  Fip_list->CheckBox31->SetChecked(true);
  Send(kMember1, 6711, "$UPP1$");
  // The outsider's probe is logged like a member's but marks no column of member 1, whose Undo
  // cell keeps ●.
  Send(kOutsider, 6723, "$UPP1$");
  EXPECT_TRUE(LogContains(u8"ａ）①表示部（６７１１）■パンチ■192.168.1.21"));
  EXPECT_TRUE(LogContains(u8"ｉ）④Ｕｎｄｏ（６７２３）■パンチ■192.168.1.99"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 0), Sj(u8"▲表示部"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 3), Sj(u8"●Undo"));
  // A probe does not set the reply flag; the answer further down does. The flags count members
  // from 1, the status rows from 0.
  EXPECT_FALSE(Fip_list->PunchReplyFlags[1]);
  Send(kMember1, 6711, "$UPP2$");
  Send(kMember1, 6723, "$UPP2$");
  Send(kMember1, 6711, "$UPP1$");  // an answer mark is never lowered
  EXPECT_TRUE(LogContains(u8"ａ）①表示部（６７１１）■応答■192.168.1.21"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 0), Sj(u8"①表示部"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 3), Sj(u8"④Undo"));
  EXPECT_TRUE(Fip_list->PunchReplyFlags[1]);
}

TEST_F(ReceivePatternTest, AFailedProbeAnswerIsReportedWithThePortsTag) {
  // The answer to a probe goes back to port 6723, so failing sends there make the answer fail. The
  // tag 87 in the report belongs to the undo port.
  clocked.failingSendPort = 6723;
  Send(kMember1, 6723, "$UPP1$");
  EXPECT_TRUE(LogContains(u8"【通信エラー】【87】LANケーブルが外れたりルータが切れた可能性あり。"));
}

}  // namespace
}  // namespace hanaso_test

namespace hanaso_test {
namespace {

TEST(ReceivedTextTest, LineBreaksBecomeMarksOnlyAsWholePairs) {
  // In \r\r\n\n only the middle pair turns into a mark, and the lone \r and \n around it stay. Two
  // pairs in a row give two marks.
  const std::pair<std::string, std::string> cases[] = {
      {"A\r\nB", "A" + Sj(u8"■") + "B"},
      {"A\nB\rC", "A\nB\rC"},
      {"\r\r\n\n", "\r" + Sj(u8"■") + "\n"},
      {"\r\n\r\n", Sj(u8"■■")},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Ttalk2e::NewlinesToMarks(in), out);
}

TEST(ReceivedTextTest, CleaningKeepsTheLengthAndWholeCharacters) {
  // In Shift_JIS, 0x82 opens a two-byte character: with 0xA0 behind it the pair stays, but at the
  // end of the text, or before a line break or the digit 0, it becomes @. Each replacement is one
  // byte for one, which keeps the length. The literal with 0x82 and 0 is written in two pieces
  // because a hex escape would otherwise take in the 0 as a further digit.
  const std::pair<std::string, std::string> cases[] = {
      {"A\tB", "A B"},
      {std::string("A\0B", 3), "A@B"},
      {Sj(u8"■"), Sj(u8"■")},
      {"A\xA0", "A@"},
      {"\x82\xA0", "\x82\xA0"},
      {"\xFD", "@"},
      // A lead byte that no trail byte follows would take the line break, or
      // whatever is added after the text, into its character.
      {"A\x82\r\nB", "A@\r\nB"},
      {"A\x82", "A@"},
      {"\x82" "0", "@0"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Ttalk2e::SanitizeReceivedText(in), out);
}

}  // namespace
}  // namespace hanaso_test
