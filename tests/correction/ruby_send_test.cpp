// Ruby send: readings put on the own display and sent to the members, and
// ruby datagrams from peers applied to this PC's display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/udp_port_plan.h"
#include "input/sub_input_9i.h"
#include "tests/correction/correction_ports.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {
namespace {

// Tests start with the markup option (CheckBox46) on and six visible lines. A reading goes out as
// "base,reading" in one datagram, and the same form is fed back in through Ruby() to test the
// receiving side.
class RubySendTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    talk2e->CheckBox46->SetChecked(true);
    talk2e->Scroll.VisibleLines = 6;
    // Comes last, so that the tests count only datagrams sent after the setup.
    lan.ClearSent();
  }

  void Show(const std::vector<std::u8string>& lines) { talk2e->Display->Assign(SjLines(lines)); }
  std::vector<std::string> Shown() const { return talk2e->RichEdit2->Lines().Lines(); }
  void Pair(const std::u8string& base, const std::u8string& reading) {
    Fsub_input_9i->Edit1->SetText(Sj(base));
    Fsub_input_9i->Edit2->SetText(Sj(reading));
  }
  void SendPair1() { Fsub_input_9i->Button1->Click(); }
  void Ruby(const std::string& text, const std::string& from = kMember1) { Deliver(from, kRubyPort, text); }
  // Filters by port alone, so a datagram to whatever address would show up here.
  std::vector<std::string> RubySent() const { return TypistFixture::SentTo(kRubyPort); }
};

TEST_F(RubySendTest, MarkupGoesOnEveryOccurrenceOnceAndToTheTickedSlots) {
  EnableMember(2, kMember2);
  EnableMember(3, kMember3);
  // Eight lines with six visible: the 入力部 in the first line lies above the visible part and stays
  // unmarked, while the last two lines get the reading.
  Show({u8"入力部は古い行", u8"x", u8"x", u8"x", u8"x", u8"x", u8"入力部と入力部", u8"入力部です"});
  Fsub_input_9i->Button2->Click();  // 入力部 / にゅうりょくぶ as the tab comes
  // The second click finds the bases already marked and adds no second reading, but it still sends
  // its datagram. That is why the list below holds the same text twice for each ticked slot.
  Fsub_input_9i->Button2->Click();
  EXPECT_EQ(Shown(), SjLines({u8"入力部は古い行", u8"x", u8"x", u8"x", u8"x", u8"x",
                              u8"`rにゅうりょくぶ`s入力部と`rにゅうりょくぶ`s入力部", u8"`rにゅうりょくぶ`s入力部です"}));
  const std::vector<std::string> once = {Sj(u8"入力部,にゅうりょくぶ"), Sj(u8"入力部,にゅうりょくぶ")};
  EXPECT_EQ(SentTo(kMember2, kRubyPort), once);
  EXPECT_EQ(SentTo(kMember3, kRubyPort), once);
  EXPECT_TRUE(SentTo(kMember1, kRubyPort).empty()) << "slot 1 is not ticked";
}

// Unlike markup, brackets are not checked for an earlier reading, so a repeated send adds one
// more. The bracket option alone is enough to send, as CheckBox46 is off here.
TEST_F(RubySendTest, BracketsFollowTheBaseAndGrowWithEverySend) {
  Fsub_input_9i->CheckBox2->SetChecked(true);
  talk2e->CheckBox46->SetChecked(false);
  Show({u8"入力部です"});
  Pair(u8"入力部", u8"にゅうりょくぶ");
  SendPair1();
  EXPECT_EQ(Shown(), SjLines({u8"入力部（にゅうりょくぶ）です"}));
  SendPair1();
  EXPECT_EQ(Shown(), SjLines({u8"入力部（にゅうりょくぶ）（にゅうりょくぶ）です"}));
}

// A base is not matched between `r and `s. In the third case 部 also ends the old reading 入力部, yet
// only the 部 after 語と is marked. A base that already has a reading gets the new one in its place.
TEST_F(RubySendTest, MatchesAtTheStartAfterAWideTildeAndNotInsideAReadingOrMarkupCode) {
  struct Case {
    const char8_t* base;
    const char8_t* line;
    const char8_t* after;
  };
  const Case cases[] = {
      {u8"入力部", u8"入力部", u8"`rよみ`s入力部"},
      // "～" ends in the backquote's byte: the word after it is no markup letter.
      {u8"入力部", u8"～入力部", u8"～`rよみ`s入力部"},
      {u8"部", u8"`r入力部`s語と部", u8"`r入力部`s語と`rよみ`s部"},
      // The r of "`r" is markup; the plain r after the old reading gets the new one instead.
      {u8"r", u8"`rかな`sr", u8"`rよみ`sr"},
      {u8"無い", u8"入力部", u8"入力部"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.line));
    Show({c.line});
    Pair(c.base, u8"よみ");
    SendPair1();
    EXPECT_EQ(Shown(), SjLines({c.after}));
  }
}

TEST_F(RubySendTest, SenderRefusesEmptyFieldsCommasAndBothOptionsOff) {
  // With a ticked member, an empty send list shows a refusal and not just a lack of receivers.
  EnableMember(2, kMember2);
  struct Case {
    const char8_t* base;
    const char8_t* reading;
    bool optionOn;
    const char8_t* notice;
  };
  // The comma parts base from reading in the datagram, so neither may contain one: "入,力部,よみ" would
  // arrive as base 入 with reading 力部.
  const Case cases[] = {
      {u8"", u8"よみ", true, u8"本文かルビが空白です。"},
      {u8"入力部", u8"", true, u8"本文かルビが空白です。"},
      {u8"入,力部", u8"よみ", true, u8"半角カンマ"},
      {u8"入力部", u8"よ,み", true, u8"半角カンマ"},
      {u8"入力部", u8"よみ", false, u8"「補助Ｗ」ページの「ルビ送信」のチェックが入っていません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.notice));
    talk2e->CheckBox46->SetChecked(c.optionOn);
    Show({u8"入力部"});
    Pair(c.base, c.reading);
    // Cases share notices and the log keeps growing, so each case checks for exactly one more
    // entry than before.
    const int before = LogCount(c.notice);
    SendPair1();
    EXPECT_EQ(LogCount(c.notice), before + 1);
    EXPECT_EQ(Shown(), SjLines({u8"入力部"}));
    EXPECT_TRUE(RubySent().empty());
  }
}

// CheckBox73 replaces the ticked slots with one broadcast to the subnet, and CheckBox86 widens it
// to 255.255.255.255.
TEST_F(RubySendTest, AllTeamsModeBroadcastsAfterApplyingHere) {
  talk2e->CheckBox73->SetChecked(true);
  Show({u8"入力部"});
  Pair(u8"入力部", u8"よみ");
  SendPair1();
  EXPECT_EQ(Shown(), SjLines({u8"`rよみ`s入力部"}));
  EXPECT_EQ(SentTo("192.168.1.255", kRubyPort), std::vector<std::string>{Sj(u8"入力部,よみ")});
  talk2e->CheckBox86->SetChecked(true);
  SendPair1();
  EXPECT_EQ(SentTo("255.255.255.255", kRubyPort), std::vector<std::string>{Sj(u8"入力部,よみ")});
}

TEST_F(RubySendTest, ReceivedRubyIsAppliedOnlyWhenWholeAndWellFormed) {
  struct Case {
    const char* name;
    std::string datagram;
    const char8_t* after;
  };
  const std::string shownLine = Sj(u8"入力部");
  // The base takes 6 bytes and the comma 1, so 1017 letters fill the datagram to exactly 1024
  // bytes, which is already refused. The whole pair is 11 bytes long; cut to 10, it ends in the
  // first half of み.
  const Case cases[] = {
      {"base and reading", Sj(u8"入力部,よみ"), u8"`rよみ`s入力部"},
      {"text after a second comma", Sj(u8"入力部,よみ,余り"), u8"`rよみ`s入力部"},
      {"empty", "", u8"入力部"},
      {"empty base", Sj(u8",よみ"), u8"入力部"},
      {"empty reading", Sj(u8"入力部,"), u8"入力部"},
      {"no comma", shownLine, u8"入力部"},
      {"1024 bytes", Sj(u8"入力部,") + std::string(1024 - shownLine.size() - 1, 'a'), u8"入力部"},
      {"truncated character", Sj(u8"入力部,よみ").substr(0, 10), u8"入力部"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show({u8"入力部"});
    Ruby(c.datagram);
    EXPECT_EQ(Shown(), SjLines({c.after}));
  }
}

TEST_F(RubySendTest, ReceiverIgnoresRubyWhileBothOptionsAreOffAndAnswersProbesOnlyThen) {
  talk2e->CheckBox46->SetChecked(false);
  Show({u8"入力部"});
  Ruby(Sj(u8"入力部,よみ"));
  Ruby("$UPP1$");
  EXPECT_EQ(Shown(), SjLines({u8"入力部"}));
  EXPECT_TRUE(SentTo(kMember1, kRubyPort).empty());
  // Either option opens the port: with only brackets ticked the probe gets its answer.
  Fsub_input_9i->CheckBox2->SetChecked(true);
  Ruby("$UPP1$");
  EXPECT_EQ(SentTo(kMember1, kRubyPort), std::vector<std::string>{"$UPP2$"});
}

TEST_F(RubySendTest, AllTeamsModeDropsRubyFromABroadcastAddress) {
  talk2e->CheckBox73->SetChecked(true);
  Show({u8"入力部"});
  // The two datagrams differ only in their sender, so the address alone decides that the first is
  // dropped.
  Ruby(Sj(u8"入力部,よみ"), "192.168.1.255");
  EXPECT_EQ(Shown(), SjLines({u8"入力部"}));
  Ruby(Sj(u8"入力部,よみ"));
  EXPECT_EQ(Shown(), SjLines({u8"`rよみ`s入力部"}));
}

TEST_F(RubySendTest, CipheredRubyTravelsEncipheredAndAWrongKeyChangesNothing) {
  EnableMember(2, kMember2);
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(true);
  Show({u8"入力部"});
  Pair(u8"入力部", u8"よみ");
  SendPair1();
  // Must hold before the first element is read below.
  ASSERT_EQ(SentTo(kMember2, kRubyPort).size(), 1u);
  const std::string ciphered = SentTo(kMember2, kRubyPort)[0];
  EXPECT_EQ(talk2e->DecipherText(ciphered), Sj(u8"入力部,よみ"));

  // The own send has already marked the display, so it is reset; otherwise the received datagram
  // would have nothing left to prove.
  Show({u8"入力部"});
  Ruby(ciphered);
  EXPECT_EQ(Shown(), SjLines({u8"`rよみ`s入力部"}));
  talk2e->Edit1->SetText("other");
  Show({u8"入力部"});
  Ruby(ciphered);
  Ruby(Sj(u8"入力部,よみ"));  // plain text does not decipher
  EXPECT_EQ(Shown(), SjLines({u8"入力部"}));
}

TEST_F(RubySendTest, OnAnotherChannelRubyAndProbeAnswersUseItsPortAndTheLogKeepsTheFirstOne) {
  talk2e->ComboBox2->SetItemIndex(2);  // "3ch"
  const int port = UdpPortPlan::Port(2, 36);
  // The form has to follow the channel choice at once, as the checks below all look at this port.
  ASSERT_EQ(Fsub_input_9i->RubySendPort, port);
  Fip_list->CheckBox42->SetChecked(true);
  lan.ClearSent();
  Deliver(kMember1, static_cast<uint16_t>(port), "$UPP1$");
  EXPECT_EQ(SentTo(kMember1, static_cast<uint16_t>(port)), std::vector<std::string>{"$UPP2$"});
  // The log entry names 6736 although the probe came in on the port of the third channel.
  EXPECT_TRUE(LogContains(u8"ｎ）ルビ送信（６７３６）■パンチ■192.168.1.21"));
  EnableMember(2, kMember2);
  Show({u8"入力部"});
  Pair(u8"入力部", u8"よみ");
  SendPair1();
  EXPECT_EQ(SentTo(kMember2, static_cast<uint16_t>(port)), std::vector<std::string>{Sj(u8"入力部,よみ")});
}

}  // namespace
}  // namespace hanaso_test
