// The steps before a parser on the main window's display and undo ports:
// gates, size limits, probes and their answers, the punch log and marks.
#include <gtest/gtest.h>

#include "tests/lan/lan_test_support.h"

namespace hanaso_test {
namespace {

class ReceivePatternTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    lan.AddHost(kOutsider);
    Fip_list->SearchRowAddresses[0]->SetText(kMember1);
    Fip_list->SearchRowEnables[0]->SetChecked(true);
    F_DLL_main->CheckBox13->SetChecked(true);
  }

  // What one datagram led to, a little after it came.
  struct Outcome {
    bool answered = false;
    bool parsed = false;
    bool operator==(const Outcome&) const = default;
  };
  Outcome Send(const std::string& fromIP, uint16_t port, const std::string& data) {
    lan.ClearSent();
    const int lines = talk2e->RichEdit2->Lines().Count();
    const size_t parses = PartnerPokes.size();
    Deliver(fromIP, port, data);
    loop.Advance(60);
    Outcome outcome;
    // Every text past the undo port's gates tells the partner program.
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
    bool fixedList, sendingToLan;
    Outcome outcome;
    // Every text past the undo port's gates tells the partner program.
  };
  const Case cases[] = {
      {"probe", 6711, kMember1, "$UPP1$", false, true, {true, false}},
      {"probe", 6723, kMember1, "$UPP1$", false, true, {true, false}},
      {"answer", 6711, kMember1, "$UPP2$", false, true, {false, false}},
      {"answer", 6723, kMember1, "$UPP2$", false, true, {false, false}},
      {"not quite a probe", 6711, kMember1, "$UPP1$ ", false, true, {false, true}},
      {"not quite a probe", 6723, kMember1, "$UPP1$ ", false, true, {false, true}},
      {"outside the fixed list", 6711, kOutsider, "$UPP1$", true, true, {true, false}},
      {"outside the fixed list", 6723, kOutsider, "$UPP1$", true, true, {false, false}},
      {"outside the fixed list", 6723, kOutsider, "undo", true, true, {false, false}},
      {"in the fixed list", 6723, kMember1, "undo", true, true, {false, true}},
      {"not sending to the LAN", 6711, kMember1, "$UPP1$", false, false, {false, false}},
      {"not sending to the LAN", 6711, kMember1, "line", false, false, {false, false}},
      {"not sending to the LAN", 6723, kMember1, "$UPP1$", false, false, {false, false}},
      {"largest line", 6711, kMember1, std::string(1023, 'x'), false, true, {false, true}},
      {"too long", 6711, kMember1, std::string(1024, 'x'), false, true, {false, false}},
      {"largest command", 6723, kMember1, std::string(255, 'x'), false, true, {false, true}},
      {"too long", 6723, kMember1, std::string(256, 'x'), false, true, {false, false}},
      {"capitals", 6723, kMember1, "UNDO", false, true, {false, true}},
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
  Fip_list->CheckBox31->SetChecked(true);
  Send(kMember1, 6712, "$UPP2$");
  Send(kMember1, 6721, "$UPP1$");
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 1), Sj(u8"②モニタ"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 2), Sj(u8"●８人"));
  talk2e->CheckBox12->SetChecked(true);
  Send(kMember1, 6721, "$UPP1$");
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 2), Sj(u8"▲８人"));
}

TEST_F(ReceivePatternTest, TheDisplayPortAnswersFiftyMsLaterOnceHoweverManyProbesCame) {
  lan.ClearSent();
  for (int n = 0; n < 100; ++n) lan.Inject(kMember1, 6711, kOwnIP, 6711, "$UPP1$");
  lan.Inject(kMember1, 6711, kOwnIP, 6711, "behind the probes");
  loop.RunPending();
  // The line behind the flood is shown at once.
  EXPECT_EQ(NewLines(), std::vector<std::string>{"behind the probes"});
  EXPECT_TRUE(SentTo(kMember1, 6711).empty());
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
  Send(kMember1, 6711, std::string(1024, 'x'));
  EXPECT_EQ(LogLinesFrom(log), (std::vector<std::string>{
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
}

TEST_F(ReceivePatternTest, ProbesAndAnswersAreLoggedAndMarkedForMembers) {
  Fip_list->CheckBox42->SetChecked(true);
  Fip_list->CheckBox31->SetChecked(true);
  Send(kMember1, 6711, "$UPP1$");
  Send(kOutsider, 6723, "$UPP1$");
  EXPECT_TRUE(LogContains(u8"ａ）①表示部（６７１１）■パンチ■192.168.1.21"));
  EXPECT_TRUE(LogContains(u8"ｉ）④Ｕｎｄｏ（６７２３）■パンチ■192.168.1.99"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 0), Sj(u8"▲表示部"));
  EXPECT_EQ(Fip_list->PunchStatus.Cell(0, 3), Sj(u8"●Undo"));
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
  clocked.failingSendPort = 6723;
  Send(kMember1, 6723, "$UPP1$");
  EXPECT_TRUE(LogContains(u8"【通信エラー】【87】LANケーブルが外れたりルータが切れた可能性あり。"));
}

}  // namespace
}  // namespace hanaso_test

namespace hanaso_test {
namespace {

TEST(ReceivedTextTest, LineBreaksBecomeMarksOnlyAsWholePairs) {
  const std::pair<std::string, std::string> cases[] = {
      {"A\r\nB", "A" + Sj(u8"■") + "B"},
      {"A\nB\rC", "A\nB\rC"},
      {"\r\r\n\n", "\r" + Sj(u8"■") + "\n"},
      {"\r\n\r\n", Sj(u8"■■")},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Ttalk2e::NewlinesToMarks(in), out);
}

TEST(ReceivedTextTest, CleaningKeepsTheLengthAndWholeCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"A\tB", "A B"},
      {std::string("A\0B", 3), "A@B"},
      {Sj(u8"■"), Sj(u8"■")},
      {"A\xA0", "A@"},
      {"\x82\xA0", "\x82\xA0"},
      {"\xFD", "@"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Ttalk2e::SanitizeReceivedText(in), out);
}

}  // namespace
}  // namespace hanaso_test
