// The inquiry port and the bridge inquiry server: the framing's limits, what
// each kind of datagram leads to, the probes and their marks, and where
// answers may go.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "main_window/notice_rate.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "peer_command/peer_command_datagram.h"
#include "tests/lan/lan_test_support.h"
#include "tests/peer_command/peer_constants.h"

namespace hanaso_test {
namespace {

constexpr const char* kAsker = "192.168.1.50";

struct FramingCase {
  std::string Text;
  bool Kept;
  std::vector<std::string> Fields;  // 0 to 5 when kept
};

TEST(PeerCommandFraming, FieldsCommasAndLengths) {
  const std::string field99(99, 'x'), field100(100, 'x');
  const std::vector<FramingCase> cases = {
      {"Ans,A,B,C", true, {"Ans", "A", "B", "C", "", ""}},
      {"", true, {"", "", "", "", "", ""}},
      {"0,,,10.0.0.9", true, {"0", "", "", "10.0.0.9", "", ""}},
      {"a,b,c,d,e,f,g,h,i", true, {"a", "b", "c", "d", "e", "f"}},  // eight commas: fields 6 to 8 ignored
      {"a,b,c,d,e,f,g,h,i,", false, {}},                           // a ninth comma drops it
      {"a,b,c,d,e,f,g,h,i,j", false, {}},
      {"Ans," + field99 + ",B", true, {"Ans", field99, "B", "", "", ""}},
      {"Ans," + field100 + ",B", false, {}},
      {"a,b,c,d,e,f,g,h," + field100, false, {}},  // also a field that is only accepted
      {std::string("Ans,A,B\0,,,,,,,,,,", 18), true, {"Ans", "A", "B", "", "", ""}},  // the text ends at NUL
  };
  for (const FramingCase& c : cases) {
    const auto framed = FramePeerCommand(c.Text);
    ASSERT_EQ(framed.has_value(), c.Kept) << c.Text;
    if (!framed) continue;
    EXPECT_EQ(std::vector<std::string>(framed->Field.begin(), framed->Field.end()), c.Fields) << c.Text;
  }
}

TEST(PeerCommandFraming, CodesAreDecimalDigitsWithAnOptionalMinus) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"0", 0},          {"78", 78},          {"079", 79},           {"-1", -1},     {"", std::nullopt},
      {"-", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt}, {"1a", std::nullopt},
      {"req", std::nullopt}, {"0x10", std::nullopt}, {"1234567890", std::nullopt}, {"999999999", 999999999},
  };
  for (const auto& [field, code] : cases) EXPECT_EQ(PeerCommandCode(field), code) << field;
}

TEST(PeerCommandFraming, AnswersGoOnlyToDottedUnicastAddresses) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"192.168.1.50", true},     {"10.0.5.20", true},       {"203.0.113.9", true},   {"127.0.0.2", true},
      {"10.0.5.255", true},       {"", false},               {"example.com", false},  {"255.255.255.255", false},
      {"10.255.255.255", false},  {"172.16.255.255", false}, {"192.168.1.255", false}, {"224.0.0.1", false},
      {"239.1.2.3", false},       {"240.0.0.1", false},      {"0.1.2.3", false},      {"1.2.3", false},
      {"1.2.3.4.5", false},       {"256.1.1.1", false},      {"1.2.3.4 ", false},     {"1..3.4", false},
  };
  for (const auto& [address, allowed] : cases) EXPECT_EQ(IsPeerReplyAddress(address), allowed) << address;
}

class PeerCommandInquiryPort : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    lan.AddHost(kAsker);
    lan.AddHost("10.0.0.9");
    talk2e->Edit30->SetText("PC-X");
    Fip_list->Edit1->SetText("203.0.113.5");
    ListAsMember(7, kListed);
    lan.ClearSent();
  }
  // The operator that the commands name as their reply address, a member of this PC.
  static constexpr const char* kListed = "10.0.0.9";
  static void ListAsMember(size_t slot, const std::string& address) {
    talk2e->Members[slot].Address->SetText(address);
    talk2e->Members[slot].Enable->SetChecked(true);
  }
  void Inquire(const std::string& text, const std::string& from = kAsker) {
    lan.Inject(from, 40000, kOwnIP, static_cast<uint16_t>(Fip_list->InquiryPort), text);
    loop.RunPending();
  }
  void InquireThroughBridge(const std::string& text, const std::string& from = kAsker) {
    lan.Inject(from, 40000, kOwnIP, kBridgeInquiryPort, text);
    loop.RunPending();
  }
  // What this PC sent, the injected datagrams left out.
  std::vector<net::SimLan::Datagram> SentHere() const {
    std::vector<net::SimLan::Datagram> sent;
    for (const auto& d : lan.Sent())
      if (d.FromIP == kOwnIP) sent.push_back(d);
    return sent;
  }
  std::string LastLogLine() const { return F_msg_box->RichEdit1->Lines().Lines().back(); }
  std::string Answer(const std::u8string& text) const {
    return "Ans," + Sj(text) + "PC-X(L)" + kOwnIP + "(I)203.0.113.5" + Sj(u8"：,");
  }
};

TEST_F(PeerCommandInquiryPort, AnAnswerShowsItsFirstTwoFieldsWithoutRaisingTheWindow) {
  F_msg_box->Hide();
  Inquire("Ans,A,B,C");
  EXPECT_EQ(LastLogLine(), Sj(u8"A：B"));
  EXPECT_FALSE(F_msg_box->Visible());
  Inquire("Ans,a,b,c,d,e,f,g,h");
  EXPECT_EQ(LastLogLine(), Sj(u8"a：b"));
}

TEST_F(PeerCommandInquiryPort, NineCommasALongFieldAndADatagramOf1024BytesAreDropped) {
  const int before = LogLineCount();
  Inquire("Ans,a,b,c,d,e,f,g,h,i");
  Inquire("Ans," + std::string(100, 'x') + ",B");
  std::string padded = "Ans,Big,One";
  padded.resize(kPeerDatagramLimit, '\0');
  Inquire(padded);
  InquireThroughBridge(padded);
  EXPECT_EQ(LogLineCount(), before);
  padded.resize(kPeerDatagramLimit - 1);
  Inquire(padded);
  EXPECT_EQ(LastLogLine(), Sj(u8"Big：One"));
}

TEST_F(PeerCommandInquiryPort, AGarbledCodeGetsOneAnswerAtField3AndCodesOutOfRangeNothing) {
  Inquire("req,x,y,10.0.0.9");
  EXPECT_EQ(SentTo("10.0.0.9", kPeerCommandPort),
            std::vector<std::string>{Answer(u8"■■遠隔操作のコマンドが文字バケした■■")});
  EXPECT_TRUE(SentTo(kAsker, kPeerCommandPort).empty()) << "never to the source";
  lan.ClearSent();
  const int before = LogLineCount();
  for (const char* text : {"79,,,10.0.0.9", "-1,,,10.0.0.9", "$UPP1$x,,,10.0.0.9"}) Inquire(text);
  ASSERT_EQ(SentHere().size(), 1u) << "only the probe look-alike, as a garbled command";
  EXPECT_EQ(LogLineCount(), before);
}

// Such an address gets no answer, whether or not a member slot took it.
TEST_F(PeerCommandInquiryPort, AnswersToAnAddressThatIsNoUnicastAddressAreRefusedAndLogged) {
  for (const char* address : {"255.255.255.255", "192.168.1.255", "example.com", "224.0.0.5"}) {
    ListAsMember(6, address);
    loop.Advance(NoticeRate::kPeriod);
    lan.ClearSent();
    const int refusals = LogCount(u8"【送信先エラー】") + LogCount(u8"【遠隔操作エラー】");
    Inquire(std::string("abc,,,") + address);
    EXPECT_TRUE(SentHere().empty()) << address;
    EXPECT_EQ(LogCount(u8"【送信先エラー】") + LogCount(u8"【遠隔操作エラー】"), refusals + 1) << address;
  }
}

struct ReplyCase {
  const char* name;
  std::string command;  // its reply address is kThird
  std::string answerStart;
};

// A PC in no list must not aim answers, reports or a camera's pictures at a
// third PC: the reply address is the sender's own or a PC of the member
// slots, the bridge list or the search list (ticked rows).
TEST_F(PeerCommandInquiryPort, AnswersGoOnlyToTheSenderOrToAPcOfTheLists) {
  constexpr const char* kThird = "203.0.113.77";
  lan.AddHost(kThird);
  Fip_list->BridgeRowAddresses[0]->SetText("203.0.113.70");  // a row for the report through the bridge
  Fip_list->BridgeRowEnables[0]->SetChecked(true);
  const std::vector<ReplyCase> commands = {
      {"settings request", std::string("Req,asker,") + kThird, "Ans,PC-X"},
      {"list add", std::string("Add,home,203.0.113.40,") + kThird, "Ans,"},
      {"list delete", std::string("Del,home,203.0.113.40,") + kThird, "Ans,"},
      {"numbered command", std::string("1,,,") + kThird, "Ans,"},
      {"garbled command", std::string("abc,,,") + kThird, "Ans,"},
  };
  // Whether kThird got answers (each beginning as the command's do) when from sent the command.
  const auto answered = [&](const ReplyCase& c, bool throughBridge, const std::string& from) {
    lan.ClearSent();
    if (throughBridge)
      InquireThroughBridge(c.command, from);
    else
      Inquire(c.command, from);
    loop.Advance(2000);  // a report's paced stretches
    const std::vector<std::string> sent = SentTo(kThird, kPeerCommandPort);
    for (const std::string& line : sent) EXPECT_EQ(line.rfind(c.answerStart, 0), 0u) << line;
    return !sent.empty();
  };
  for (const ReplyCase& c : commands) {
    SCOPED_TRACE(c.name);
    for (const bool throughBridge : {false, true}) {
      SCOPED_TRACE(throughBridge ? "through the bridge" : "direct");
      const int refusals = LogCount(u8"【遠隔操作エラー】");
      EXPECT_FALSE(answered(c, throughBridge, kAsker)) << "a third PC in no list";
      EXPECT_TRUE(SentHere().empty()) << "nothing goes anywhere else either";
      EXPECT_EQ(LogCount(u8"【遠隔操作エラー】"), refusals + 1);
      loop.Advance(NoticeRate::kPeriod);
      EXPECT_TRUE(answered(c, throughBridge, kThird)) << "the sender itself";
      loop.Advance(NoticeRate::kPeriod);
    }
  }
}

TEST_F(PeerCommandInquiryPort, ATickedRowOfEachListMakesAnAddressOneAnswersMayGoTo) {
  constexpr const char* kThird = "203.0.113.77";
  lan.AddHost(kThird);
  const std::vector<std::pair<const char*, std::function<void(bool)>>> lists = {
      {"member slot", [&](bool ticked) {
         talk2e->Members[4].Address->SetText(kThird);
         talk2e->Members[4].Enable->SetChecked(ticked);
       }},
      {"bridge list", [&](bool ticked) {
         Fip_list->BridgeRowAddresses[2]->SetText(kThird);
         Fip_list->BridgeRowEnables[2]->SetChecked(ticked);
       }},
      {"search list", [&](bool ticked) {
         Fip_list->SearchRowAddresses[5]->SetText(kThird);
         Fip_list->SearchRowEnables[5]->SetChecked(ticked);
       }},
  };
  for (const auto& [name, list] : lists) {
    SCOPED_TRACE(name);
    for (const bool ticked : {false, true}) {
      list(ticked);
      lan.ClearSent();
      Inquire(std::string("1,,,") + kThird);
      EXPECT_EQ(SentTo(kThird, kPeerCommandPort).size(), ticked ? 1u : 0u) << (ticked ? "ticked" : "unticked");
      loop.Advance(NoticeRate::kPeriod);
    }
    list(false);
  }
}

// A flood of commands without a reply address costs the log one notice a
// sender, its repeats folded into one count.
TEST_F(PeerCommandInquiryPort, ACommandWithoutAReplyAddressIsRefusedAndSaidOnce) {
  const std::vector<std::string> commands = {"Req,asker,", "Add,home,203.0.113.40", "Del,home,203.0.113.40,",
                                             "1", "57,,,", "abc"};
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    loop.Advance(NoticeRate::kPeriod);
    const int before = LogLineCount();
    lan.ClearSent();
    for (int k = 0; k < 5; ++k) Inquire(command);
    loop.Advance(NoticeRate::kPeriod);
    EXPECT_TRUE(SentHere().empty());
    std::vector<std::string> notices;
    for (const std::string& line : LogLinesFrom(before))
      if (line.find(Sj(u8"【遠隔操作エラー】返信先のない命令")) != std::string::npos) notices.push_back(line);
    ASSERT_EQ(notices.size(), 2u) << "the first, then one line counting the repeats";
    EXPECT_NE(notices[1].find(Sj(u8"ほか 3 件")), std::string::npos) << text::ToUtf8(notices[1]);
  }
  EXPECT_FALSE(Fip_list->CheckBox48->Checked()) << "code 57 did not act";
}

TEST_F(PeerCommandInquiryPort, AnAnswersTextIsCleanedBeforeItIsShown) {
  Inquire("Ans,A\x01\x07,B\x1b\x7f");
  EXPECT_EQ(LastLogLine(), Sj(u8"A@@：B@\x7f"));
}

TEST_F(PeerCommandInquiryPort, ProbesAreAnsweredAndMarkTheMembersCell) {
  talk2e->Members[2].Address->SetText(kAsker);
  Fip_list->CheckBox31->SetChecked(true);
  Fip_list->PunchStatus.Init();
  Inquire("$UPP1$");
  EXPECT_EQ(SentTo(kAsker, static_cast<uint16_t>(Fip_list->InquiryPort)), std::vector<std::string>{"$UPP2$"});
  EXPECT_EQ(Fip_list->PunchStatus.Cell(2, PunchStatusTable::kInquiryColumn), Sj(u8"▲IP遠隔"));
  Inquire("$UPP2$");
  EXPECT_EQ(Fip_list->PunchStatus.Cell(2, PunchStatusTable::kInquiryColumn), Sj(u8"⑩IP遠隔"));
  Inquire("$UPP1$");
  EXPECT_EQ(Fip_list->PunchStatus.Cell(2, PunchStatusTable::kInquiryColumn), Sj(u8"⑩IP遠隔")) << "never lowered";
}

TEST_F(PeerCommandInquiryPort, UntickedAnsweringIgnoresTheInquiryPortButNotTheBridgeServer) {
  Fip_list->CheckBox5->SetChecked(false);
  const int before = LogLineCount();
  Inquire("$UPP1$");
  Inquire("Ans,A,B");
  Inquire("req,,,10.0.0.9");
  EXPECT_TRUE(SentHere().empty());
  EXPECT_EQ(LogLineCount(), before);
  InquireThroughBridge("Ans,Via,Bridge");
  EXPECT_EQ(LastLogLine(), Sj(u8"Via：Bridge"));
  InquireThroughBridge("req,,,10.0.0.9");
  const auto answers = SentHere();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].FromPort, kBridgeInquiryPort) << "an answer to the bridge leaves from the bridge server";
  EXPECT_EQ(answers[0].ToPort, kPeerCommandPort);
}

TEST_F(PeerCommandInquiryPort, TheBridgeServerCleansItsTextsAndKeepsToTheBridgeListWhenFixed) {
  InquireThroughBridge("Ans,A\x01,B");
  EXPECT_EQ(LastLogLine(), Sj(u8"A@：B"));
  Fip_list->CheckBox43->SetChecked(true);
  const int before = LogLineCount();
  InquireThroughBridge("Ans,Not,Listed");
  EXPECT_EQ(LogLineCount(), before);
}

// A datagram full of unshowable bytes costs the log one short notice, not a
// copy of itself per replaced byte: a long one adds no more than a short one
// but for the notice's cut text.
TEST_F(PeerCommandInquiryPort, AnUnshowableDatagramOnTheBridgeServerAddsOneShortNotice) {
  const std::string marker = Sj(u8"■表示できない文字があった⇒");
  std::vector<size_t> added;
  for (size_t size : {size_t{1}, size_t{1022}}) {
    SCOPED_TRACE(size);
    loop.Advance(1000);  // the log admits a burst of notices a second from one place
    const int before = LogLineCount();
    InquireThroughBridge(std::string(size, '\x01'));
    size_t bytes = 0, notices = 0;
    for (const std::string& line : LogLinesFrom(before)) {
      bytes += line.size();
      if (!line.starts_with(marker)) continue;
      ++notices;
      EXPECT_LE(line.size(), marker.size() + TFip_list::kSanitizeNoticeTextBytes);
    }
    EXPECT_EQ(notices, 1u);
    added.push_back(bytes);
  }
  EXPECT_LE(added[1], added[0] + TFip_list::kSanitizeNoticeTextBytes);
}

TEST_F(PeerCommandInquiryPort, OnTheThirdChannelTheServerMovesButAnswersStillGoTo6715) {
  talk2e->ComboBox2->SetItemIndex(2);
  loop.Advance(1000);
  ASSERT_EQ(Fip_list->InquiryPort, 6915);
  lan.ClearSent();
  Inquire("$UPP1$");
  EXPECT_EQ(SentTo(kAsker, 6915), std::vector<std::string>{"$UPP2$"});
  Inquire(std::string("req,,,") + kAsker);
  EXPECT_EQ(SentTo(kAsker, kPeerCommandPort).size(), 1u);
}

// On a class A network the check cannot know the subnet: the broadcast
// address of a /24, even one that a member slot holds, fails on the socket,
// which refuses broadcasts.
class PeerCommandInquiryPortOnClassA : public AppFixture {
protected:
  static constexpr const char* kOwn = "10.0.5.10";
  void SetUp() override { Start(kOwn); }
};

TEST_F(PeerCommandInquiryPortOnClassA, AnAnswerToTheSubnetsBroadcastAddressIsNotBroadcast) {
  talk2e->Members[7].Address->SetText("10.0.5.255");
  talk2e->Members[7].Enable->SetChecked(true);
  ASSERT_TRUE(talk2e->Members[7].Enable->Checked());
  lan.ClearSent();
  for (uint16_t port : {static_cast<uint16_t>(Fip_list->InquiryPort), uint16_t{6750}}) {
    lan.Inject("10.0.5.50", 40000, kOwn, port, "abc,,,10.0.5.255");
    loop.RunPending();
  }
  for (const auto& d : lan.Sent()) EXPECT_NE(d.ToIP, "10.0.5.255") << d.Data;
  // One sender's repeat of a notice within a second is written as the second ends.
  loop.Advance(NoticeRate::kPeriod);
  EXPECT_EQ(LogCount(u8"【通信エラー】【ip47】"), 2);
}

}  // namespace
}  // namespace hanaso_test
