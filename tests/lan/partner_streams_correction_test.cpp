// Correction blocks between the PCs of a team: a corrected screen or a
// prepared group replaces what the members show; and palette texts to the
// members' confirmation palettes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "preroll/temp_mae_9i.h"
#include "side_channels/karaoke.h"
#include "tests/external/tcp_relay_stand_in.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

// Checks how correction lines are collected into a block and shown, and how lines go out to the
// team. Received lines wait in Memo3 until a closing line comes: the text of ScreenEnd closes a
// screen, "`@" closes a group and "`*" drops what is held. NewLines gives what the display in
// RichEdit2 has gained since mark_, and Relayed gives the copies that went to the relay companion.
// The last test makes one port fail at a time and counts the error notices.
constexpr uint16_t kCorrectionPort = 6713;

// SetUp enables no member, because receiving does not need it here; a test that sends enables the
// members that are to be reached.
class PartnerStreamsCorrectionBlocks : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    // The relay companion, open, noting each copy as "kind,port,payload".
    Tap.emplace();
  }

  void Correction(const std::string& line, const std::string& from = kMember1) {
    Deliver(from, kCorrectionPort, line);
  }
  void Correction(const std::u8string& line) { Correction(Sj(line)); }
  // The program closes a screen with this error text. It ends the block and is itself neither
  // shown nor recorded.
  static std::string ScreenEnd() { return Sj(u8"＜エラー＞行数違い！"); }
  std::vector<std::string> Held() const { return talk2e->Memo3->Lines().Lines(); }
  std::vector<std::string> Record() const { return talk2e->RichEdit3->Lines().Lines(); }

  // The relay companion, open, its copies as "kind,port,payload".
  std::optional<RelayTap> Tap;
  std::vector<std::string> Relayed() const { return Tap->Joined(); }
};

TEST_F(PartnerStreamsCorrectionBlocks, AScreenBlockFollowsAScreenfulOfEmptyLinesAndIsShownAtRest) {
  const int visible = talk2e->Scroll.VisibleLines;
  const std::vector<std::u8string> block = {u8"一行目", u8"$null$", u8"三行目", u8"4", u8"5", u8"六"};
  for (const auto& line : block) Correction(line);
  EXPECT_TRUE(NewLines().empty());
  // $null$ is held as a line of its own, so six lines wait and none is shown yet.
  EXPECT_EQ(Held().size(), 6u);
  Correction(ScreenEnd());
  // The empty lines fill the visible height, so the corrected screen starts on a fresh page below
  // the older text.
  std::vector<std::string> expected(static_cast<size_t>(visible), "");
  for (const auto& line : SjLines({u8"一行目", u8"", u8"三行目", u8"4", u8"5", u8"六"})) expected.push_back(line);
  EXPECT_EQ(NewLines(), expected);
  EXPECT_TRUE(Held().empty());
  EXPECT_EQ(talk2e->Scroll.VisibleLines, visible);
  const int count = talk2e->RichEdit2->Lines().Count();
  // At rest the total and the bottom line both equal the display's line count, so no scrolling is
  // left to do.
  EXPECT_EQ(talk2e->Scroll.LineTotal, count);
  EXPECT_EQ(talk2e->Scroll.BottomLine, count);
}

TEST_F(PartnerStreamsCorrectionBlocks, ClosingLinesShowDropOrPageTheHeldLines) {
  const int visible = talk2e->Scroll.VisibleLines;
  const std::vector<std::string> screenful(static_cast<size_t>(visible), "");
  struct Case {
    const char* name;
    std::vector<std::u8string> lines;
    std::vector<std::string> shown;  // after the screenful of empty lines; empty: nothing at all
  };
  const std::vector<Case> cases = {
      {"abort drops three lines", {u8"a", u8"b", u8"c", u8"`*"}, {}},
      {"the next block starts clean", {u8"a", u8"`*", u8"x", u8"`@"}, {"x"}},
      {"a group is one page", {u8"a", u8"$null$", u8"b", u8"`@"}, {"a", "", "b"}},
      {"a closing line alone", {u8"＜エラー＞行数違い！"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Moves the mark to the display's present end, so NewLines gives only what this case adds.
    mark_ = talk2e->RichEdit2->Lines().Count();
    for (const auto& line : c.lines) Correction(line);
    // An aborted block and a lone screen ending both have an empty "shown", but the second still
    // adds the screenful of empty lines. The flag tells them apart.
    const bool screenBlock = c.lines.back() == u8"＜エラー＞行数違い！";
    std::vector<std::string> expected;
    if (!c.shown.empty() || screenBlock) expected = screenful;
    expected.insert(expected.end(), c.shown.begin(), c.shown.end());
    EXPECT_EQ(NewLines(), expected);
    EXPECT_TRUE(Held().empty());
    EXPECT_EQ(talk2e->Scroll.VisibleLines, visible);
  }
}

TEST_F(PartnerStreamsCorrectionBlocks, EncipheredLinesOfTwoSendersInterleaveInOneBlock) {
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(true);
  Correction(talk2e->EncipherText("a"), kMember1);
  Correction(talk2e->EncipherText("b"), kMember2);
  // Member 1 closes the block, and member 2's line is shown with it: the held lines form one list
  // in order of arrival, whoever sent them.
  Correction(talk2e->EncipherText("`@"), kMember1);
  const std::vector<std::string> shown = NewLines();
  ASSERT_GE(shown.size(), 2u);
  // Only the last two lines are compared, since the screenful of empty lines comes before them.
  EXPECT_EQ(std::vector<std::string>(shown.end() - 2, shown.end()), (std::vector<std::string>{"a", "b"}));
}

TEST_F(PartnerStreamsCorrectionBlocks, RecordsLeaveOutTheClosingLineOnBothSides) {
  // Single digits show that the record pads nothing: 9:05:07 and 30 ms is written as 9:5:7:30.
  loop.SetLocalTime(text::DateTime{2026, 1, 1, 9, 5, 7, 30});
  talk2e->CheckBox32->SetChecked(true);
  talk2e->RichEdit3->Lines().Clear();
  Fkaraoke->CheckBox1->SetChecked(true);
  Correction(u8"a");
  // Ticked between two lines of one block. The label is chosen as each line arrives, so "a" and
  // "b" are recorded under different ones.
  Ftemp_mae_9i->CheckBox17->SetChecked(true);
  Correction(u8"b");
  Correction(ScreenEnd());
  EnableMember(1, kMember1);
  talk2e->SendCorrectionLine("c");
  talk2e->SendCorrectionLine(ScreenEnd());
  EXPECT_EQ(Record(), (std::vector<std::string>{
                          "9:5:7:30,[192.168.1.21]," + Sj(u8"（送修正）a"),
                          "9:5:7:30,[192.168.1.21]," + Sj(u8"（ﾛｰﾙ1ｽﾗｲﾄﾞ風）b"),
                          "9:5:7:30,[" + Sj(u8"自分") + "]," + Sj(u8"（送修正）c"),
                      }));
  // The karaoke record has the two received lines only; the "c" sent from this PC is not in it,
  // and the label change does not touch it.
  EXPECT_EQ(Fkaraoke->RichEdit1->Lines().Lines(),
            (std::vector<std::string>{"9:5:7:30,[192.168.1.21]," + Sj(u8"（送修正）カラオケ前ロールでは修正不可！a"),
                                      "9:5:7:30,[192.168.1.21]," + Sj(u8"（送修正）カラオケ前ロールでは修正不可！b")}));
}

TEST_F(PartnerStreamsCorrectionBlocks, InTcpModeTheServerAnswersAndCopiesButAppliesNothing) {
  F_DLL_main->CheckBox8->SetChecked(true);
  F_DLL_main->CheckBox24->SetChecked(true);
  Correction("$UPP1$");
  Correction("a");
  // The question is answered to its sender alone and is not copied to the companion; only the line
  // "a" is.
  EXPECT_EQ(SentTo(kMember1, kCorrectionPort), std::vector<std::string>{"$UPP2$"});
  EXPECT_EQ(Relayed(), std::vector<std::string>{"2,6713,a"});
  EXPECT_TRUE(Held().empty());
}

TEST_F(PartnerStreamsCorrectionBlocks, ABlockThatNeverClosesIsDroppedBeyondAThousandLines) {
  // Lines "0" to "999" are exactly the thousand that may be held, so this block still closes and
  // is shown.
  for (int i = 0; i < 1000; ++i) Correction(std::to_string(i));
  EXPECT_EQ(Held().size(), 1000u);
  Correction(ScreenEnd());
  EXPECT_EQ(NewLines().back(), "999");
  for (int i = 0; i < 1001; ++i) Correction(std::to_string(i));
  EXPECT_TRUE(LogContains(u8"受信中の修正ブロックを捨てました。"));
  // The 1001st line finds a thousand held. Those are dropped and it becomes the first line of a
  // new block.
  EXPECT_EQ(Held(), std::vector<std::string>{"1000"});
}

TEST_F(PartnerStreamsCorrectionBlocks, SendingGoesToEveryEnabledMemberFromTheMonitorServer) {
  EnableMember(1, kMember1);
  EnableMember(3, "192.168.1.23");
  talk2e->SendCorrectionLine("a");
  std::vector<std::pair<std::string, uint16_t>> sent;
  // The source port is kept as well: lines go to 6713 but must leave from 6712.
  for (const auto& d : lan.Sent())
    if (d.ToPort == kCorrectionPort) sent.push_back({d.ToIP + "<" + d.Data, d.FromPort});
  // Slot 2 is not enabled, so two datagrams leave, in slot order.
  EXPECT_EQ(sent, (std::vector<std::pair<std::string, uint16_t>>{{"192.168.1.21<a", 6712}, {"192.168.1.23<a", 6712}}));
  EXPECT_EQ(Relayed(), std::vector<std::string>{"2,6713,a"});
  // In TCP mode one frame carries the line to all members.
  lan.ClearSent();
  const TcpRelayStandIn relay(FolderPath());
  // The link must stand before TCP mode is switched on, or the frame would have no connection to
  // go through.
  ASSERT_TRUE(relay.Linked());
  F_DLL_main->CheckBox8->SetChecked(true);
  talk2e->SendCorrectionLine("b");
  EXPECT_TRUE(SentTo(kCorrectionPort).empty());
  EXPECT_NE(F_DLL_main->Memo101->Lines().Text().find("$all_member$"), std::string::npos);
}

TEST_F(PartnerStreamsCorrectionBlocks, PaletteTextsGoEncipheredToEveryMembersPalette) {
  EnableMember(1, kMember1);
  EnableMember(2, kMember2);
  talk2e->Edit1->SetText("key");
  talk2e->CheckBox42->SetChecked(true);
  talk2e->SendToPalettes("x");
  // Enciphering the same text with the same phrase gives the same bytes, so the expected value can
  // be made after the send.
  const std::string cipher = talk2e->EncipherText("x");
  EXPECT_EQ(SentTo(kMember1, 6730), std::vector<std::string>{cipher});
  EXPECT_EQ(SentTo(kMember2, 6730), std::vector<std::string>{cipher});
  // The companion gets the enciphered text too, not the plain one.
  EXPECT_EQ(Relayed(), std::vector<std::string>{"2,6730," + cipher});
}

// Each stream's fan-out names its call site when a send fails, and the
// members after a failing one still get theirs.
using PartnerStreamsFanOuts = LanFixture;

TEST_F(PartnerStreamsFanOuts, ASendErrorIsReportedPerMemberUnderTheStreamsTag) {
  EnableMember(1, kMember1);
  EnableMember(2, kMember2);
  struct Case {
    const char* tag;
    uint16_t port;
    std::function<void()> send;
  };
  // Each tag belongs to one sending method. Two of them share port 6721, so only the tag tells
  // their errors apart.
  const Case cases[] = {
      {"4", 6713, [] { talk2e->SendCorrectionLine("a"); }},
      {"34", 6730, [] { talk2e->SendToPalettes("a"); }},
      {"6", 6721, [] { talk2e->SendLiveInput("a"); }},
      {"6_disp", 6721, [] { talk2e->SendLiveInputExceptDisplays("a"); }},
      {"36", 6740, [] { talk2e->SendToAllOnManuscriptChannel("a"); }},
  };
  for (const Case& c : cases) {
    clocked.failingSendPort = c.port;
    const std::string notice = SocketErrorNotice(c.tag);
    const int before = LogCount(text::ToUtf8(notice));
    c.send();
    // Two more notices, one for each enabled member. A loop that stopped at the first failed send
    // would add only one.
    EXPECT_EQ(LogCount(text::ToUtf8(notice)), before + 2) << c.tag;
  }
}

}  // namespace
}  // namespace hanaso_test
