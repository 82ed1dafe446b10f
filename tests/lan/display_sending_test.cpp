// A committed line on its way to the members' displays: anti-drop digits and
// repeats, their spacing, the member fan-out and the all-teams broadcast.
#include <gtest/gtest.h>

#include <optional>

#include "tests/lan/lan_test_support.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

class DisplaySendingTest : public LanFixture {
protected:
  // The repeats and team pauses leave from the loop.
  void LetPacedSendsLeave() { loop.Advance(1000); }
};

TEST_F(DisplaySendingTest, AntiDropSendsTwoIdenticalDatagramsFiftyMsApartWithDigitsRunningThroughZero) {
  EnableMember(1, kMember1);
  talk2e->CheckBox99->SetChecked(true);
  std::string digits;
  for (int line = 1; line <= 11; ++line) {
    // Both records are cleared for each line, so that the times and datagrams found belong to it
    // alone.
    clocked.SendTimes.clear();
    lan.ClearSent();
    talk2e->CommitText("line" + std::to_string(line));
    LetPacedSendsLeave();
    const std::vector<std::string> sent = SentTo(kMember1, 6711);
    ASSERT_EQ(sent.size(), 2u) << "line " << line;
    // The copies must match to the byte, digit included, because a receiver drops the second only
    // when it equals the first.
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_EQ(sent[0].substr(1), "line" + std::to_string(line));
    ASSERT_EQ(clocked.SendTimes.size(), 2u);
    EXPECT_EQ(clocked.SendTimes[1] - clocked.SendTimes[0], 50);
    digits += sent[0].front();
  }
  EXPECT_EQ(digits, "12345678901");
}

TEST_F(DisplaySendingTest, CollisionOptionsSetTheNumberOfSendsAndTheirSpacing) {
  struct Case {
    bool third, half, fast;
    size_t sends;
    evloop::Millis spacing;
  };
  // CheckBox72 alone raises two sends to four. CheckBox81 lowers that to three, but does nothing
  // without CheckBox72. CheckBox74 shortens the spacing from 50 ms to 10 and leaves the number as
  // it is.
  const Case cases[] = {
      {false, false, false, 2, 50}, {false, true, false, 2, 50}, {true, true, false, 3, 50},
      {true, false, false, 4, 50},  {true, false, true, 4, 10},
  };
  EnableMember(1, kMember1);
  talk2e->CheckBox99->SetChecked(true);
  for (const Case& c : cases) {
    Fip_list->CheckBox72->SetChecked(c.third);
    Fip_list->CheckBox81->SetChecked(c.half);
    Fip_list->CheckBox74->SetChecked(c.fast);
    clocked.SendTimes.clear();
    lan.ClearSent();
    talk2e->SendDisplayLine("x");
    LetPacedSendsLeave();
    const std::vector<std::string> sent = SentTo(kMember1, 6711);
    ASSERT_EQ(sent.size(), c.sends) << c.third << c.half << c.fast;
    for (size_t n = 1; n < sent.size(); ++n) {
      // All copies share the digit of the first; a fresh digit would make the receiver show the
      // line again.
      EXPECT_EQ(sent[n], sent[0]);
      EXPECT_EQ(clocked.SendTimes[n] - clocked.SendTimes[n - 1], c.spacing);
    }
  }
}

TEST_F(DisplaySendingTest, MembersGetTheLineInSlotOrderWithTheTeamPauseOnlyWhenAsked) {
  EnableMember(1, kMember1);
  EnableMember(3, kMember3);
  struct Case {
    bool pause, fast;
    evloop::Millis gap;
  };
  // CheckBox77 turns the pause between members on and CheckBox78 halves it, from 10 ms to 5.
  // Without the pause both datagrams leave at the same moment.
  for (const Case c : {Case{false, false, 0}, Case{true, false, 10}, Case{true, true, 5}}) {
    Fip_list->CheckBox77->SetChecked(c.pause);
    Fip_list->CheckBox78->SetChecked(c.fast);
    clocked.SendTimes.clear();
    lan.ClearSent();
    talk2e->SendDisplayLine("x");
    LetPacedSendsLeave();
    // Anti-drop is off here, so each member gets one datagram and the only gap to measure is the
    // one between the members. Slot 2 is empty and costs neither a send nor a pause.
    ASSERT_EQ(lan.Sent().size(), 2u);
    EXPECT_EQ(lan.Sent()[0].ToIP, kMember1);
    EXPECT_EQ(lan.Sent()[1].ToIP, kMember3);
    EXPECT_EQ(clocked.SendTimes[1] - clocked.SendTimes[0], c.gap);
  }
}

// Four copies, 50 ms apart, each fanned out with the team pause: none of it
// holds the loop, and a line committed meanwhile follows the copies before it.
TEST_F(DisplaySendingTest, RepeatsAndTeamPausesLeaveFromTheLoopInOrderWithoutHoldingIt) {
  EnableMember(1, kMember1);
  EnableMember(3, kMember3);
  talk2e->CheckBox99->SetChecked(true);
  Fip_list->CheckBox72->SetChecked(true);
  Fip_list->CheckBox77->SetChecked(true);
  ClearTimedSends();
  const evloop::Millis start = loop.Now();
  talk2e->CommitText("A");
  talk2e->CommitText("B");
  EXPECT_EQ(loop.Now(), start);
  // Of sixteen datagrams only the very first leaves during the calls. Even the second member's
  // copy waits for its pause, and "B" waits behind all copies of "A".
  EXPECT_EQ(TimedSends(), (std::vector<TimedSend>{{kMember1, "1A", start}}));
  // One millisecond before the pause of 10 ends, nothing more may have left.
  loop.Advance(9);
  EXPECT_EQ(lan.Sent().size(), 1u);
  LetPacedSendsLeave();
  std::vector<TimedSend> expected;
  evloop::Millis at = start;
  for (const char* datagram : {"1A", "2B"}) {
    for (int copy = 0; copy < 4; ++copy) {
      // The spacing runs from the last member of one copy to the first of the next: "1A" leaves at
      // 0 and 10, then 60 and 70, 120 and 130, 180 and 190. The next line adds no spacing of its
      // own, so "2B" begins at 190 as well.
      if (copy > 0) at += 50;
      expected.push_back({kMember1, datagram, at});
      expected.push_back({kMember3, datagram, at += 10});
    }
  }
  EXPECT_EQ(TimedSends(), expected);
}

// A line that finds no room behind the ones still waiting is refused whole,
// and says so; the lines before it all go out.
TEST_F(DisplaySendingTest, ALineBeyondTheQueuesRoomIsRefusedWholeWithItsNotice) {
  for (int slot = 1; slot <= 8; ++slot) EnableMember(slot, "192.168.1." + std::to_string(20 + slot));
  talk2e->CheckBox99->SetChecked(true);
  Fip_list->CheckBox72->SetChecked(true);
  // Four copies to eight members make 32 sends for a line. The division rounds down, so roomFor
  // counts whole lines only.
  const size_t sendsPerLine = 4 * 8, roomFor = Ttalk2e::kMaxQueuedDisplaySends / sendsPerLine;
  lan.ClearSent();
  // The condition uses <=, which commits one line more than there is room for. The loop does not
  // advance meanwhile, so nothing but the first sends can leave the queue.
  for (size_t line = 0; line <= roomFor; ++line) talk2e->CommitText("x");
  EXPECT_TRUE(LogContains(u8"前の送信がまだ終わっていないので、送信しませんでした。"));
  loop.Advance(60 * 1000);
  // An exact multiple shows that the last line was refused before any of its copies went into the
  // queue.
  EXPECT_EQ(lan.Sent().size(), roomFor * sendsPerLine);
  // The refused line took no digit: the next one follows the last sent.
  lan.ClearSent();
  talk2e->CommitText("y");
  ASSERT_FALSE(lan.Sent().empty());
  // If there were room for 12 lines, they would use the digits 1 to 9, 0, 1 and 2, and this line
  // would get 13 % 10 = 3. A digit spent on the refused line would look like a lost line to the
  // receivers.
  EXPECT_EQ(lan.Sent().front().Data, std::to_string((roomFor + 1) % 10) + "y");
}

// What still waits at the close goes out before the leave notice.
TEST_F(DisplaySendingTest, CopiesStillWaitingAtTheCloseLeaveBeforeTheLeaveNotice) {
  EnableMember(1, kMember1);
  talk2e->CheckBox99->SetChecked(true);
  lan.ClearSent();
  talk2e->CommitText("A");
  // The loop has not advanced since the commit, so the second copy of "A" is still waiting when
  // the window closes and must be sent by the close itself.
  talk2e->Close();
  std::vector<uint16_t> ports;
  for (const auto& d : lan.Sent())
    if (d.ToIP == kMember1 && (d.ToPort == 6711 || d.ToPort == 6724)) ports.push_back(d.ToPort);
  // Other ports are filtered out above. The two display datagrams must stand before the one on
  // 6724, the leave notice, or members would hear the PC leave before its last line was complete.
  EXPECT_EQ(ports, (std::vector<uint16_t>{6711, 6711, 6724}));
}

TEST_F(DisplaySendingTest, StartTimeGoesAfterTheDigitAndEmptyLinesTravelAsTheNewlineWord) {
  EnableMember(1, kMember1);
  talk2e->CheckBox99->SetChecked(true);
  talk2e->CheckBox20->SetChecked(true);
  // The time sent is when typing began, as kept here, not the moment of sending. It is padded to a
  // fixed width, which the receiver needs to recognise and cut it.
  talk2e->InputStartTime = text::DateTime{2026, 1, 1, 9, 5, 3, 7};
  talk2e->SendDisplayLine("abc");
  talk2e->InputStartTime = text::DateTime{2026, 1, 1, 9, 5, 4, 0};
  talk2e->CommitText("");
  LetPacedSendsLeave();
  const std::vector<std::string> sent = SentTo(kMember1, 6711);
  ASSERT_EQ(sent.size(), 4u);
  // Digit 1, then 09:05:03:007, a comma and the text. Each line is sent twice, so entries 0 and 2
  // are the first copies of the two lines.
  EXPECT_EQ(sent[0], "109:05:03:007,abc");
  // An empty line has no text to show, so it travels as a word of its own. It still takes a digit
  // and a start time like any other line.
  EXPECT_EQ(sent[2], "209:05:04:000," + Sj(u8"$改行$"));
}

TEST_F(DisplaySendingTest, AllTeamsModeBroadcastsOnTheOwnNetworkInsteadOfTheMembers) {
  EnableMember(1, kMember1);
  talk2e->CheckBox73->SetChecked(true);
  talk2e->CheckBox99->SetChecked(true);
  talk2e->SendDisplayLine("x");
  LetPacedSendsLeave();
  EXPECT_TRUE(SentTo(kMember1, 6711).empty());
  // The broadcast replaces the fan-out but keeps the anti-drop rules: the same digit on both
  // copies. A member must not get the line directly as well.
  EXPECT_EQ(SentTo("192.168.1.255", 6711), (std::vector<std::string>{"1x", "1x"}));
}

TEST_F(DisplaySendingTest, RemoteModeLeavesOutMembersThatMustGetNoDisplayText) {
  EnableMember(1, kMember1);
  EnableMember(3, kMember3);
  // Index 0 is slot 1. The mark has an effect only in remote mode: "a" still reaches kMember1, and
  // "b", sent after CheckBox48 is ticked, does not.
  talk2e->SendSuppression.NoDisplay[0] = true;
  talk2e->SendDisplayLine("a");
  Fip_list->CheckBox48->SetChecked(true);
  talk2e->SendDisplayLine("b");
  EXPECT_EQ(SentTo(kMember1, 6711), std::vector<std::string>{"a"});
  EXPECT_EQ(SentTo(kMember3, 6711), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DisplaySendingTest, EverySlotWhoseSendFailsIsReportedAndTheRestStillGetTheLine) {
  // Slots 1 and 4 hold texts that are no IP address, each placed before a good slot, so a fan-out
  // that stopped at the first failure would miss a member.
  talk2e->Members[0].Address->SetText("no address");
  talk2e->Members[0].Enable->SetChecked(true);
  EnableMember(2, kMember2);
  talk2e->Members[3].Address->SetText("999.1.1.1");
  talk2e->Members[3].Enable->SetChecked(true);
  EnableMember(5, kMember3);
  const int before = LogLineCount();
  talk2e->SendDisplayLine("x");
  EXPECT_EQ(SentTo(kMember2, 6711), std::vector<std::string>{"x"});
  EXPECT_EQ(SentTo(kMember3, 6711), std::vector<std::string>{"x"});
  int notices = 0;
  for (const std::string& line : LogLinesFrom(before))
    if (line == SocketErrorNotice("30")) ++notices;
  // One notice for each failing slot, both with the tag "30".
  EXPECT_EQ(notices, 2);
}

TEST_F(DisplaySendingTest, TheLanSwitchShowsItsStateInTheCaptionColour) {
  talk2e->CheckBox22->SetChecked(false);
  // Switched off, the caption turns red, so the user can see that lines do not go to the LAN.
  EXPECT_EQ(talk2e->CheckBox22->Font().Color, gfx::kRed);
  talk2e->CheckBox22->SetChecked(true);
  EXPECT_NE(talk2e->CheckBox22->Font().Color, gfx::kRed);
}

}  // namespace
}  // namespace hanaso_test

namespace hanaso_test {
namespace {

class AllTeamsSwitchTest : public LanFixture {};

TEST_F(AllTeamsSwitchTest, TickingEndsTheParallelDisplayAndIsRefusedWhileTheBridgePassesWebLines) {
  talk2e->CheckBox9->SetChecked(true);
  // The two modes exclude each other, and the newer choice wins: the parallel display is unticked
  // and the log says so.
  talk2e->CheckBox73->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox9->Checked());
  EXPECT_TRUE(LogContains(u8"「表示１」ページの「平行表示方式（通訳入力）」のチェックを外しました。"));
  talk2e->CheckBox73->SetChecked(false);
  F_DLL_main->CheckBox23->SetChecked(true);
  talk2e->CheckBox73->SetChecked(true);
  // Here it is the other way round. The bridge box stays as it is, the new tick is taken back and
  // the log asks the user to untick the bridge first.
  EXPECT_FALSE(talk2e->CheckBox73->Checked());
  EXPECT_TRUE(LogContains(u8"「（同じチャンネルの）他の入力班の全員に送信する。」は、ブリッジ送信チェックを外してください。"));
}

TEST_F(DisplaySendingTest, EveryRepeatAlsoGoesToTheChannelsContactWindowsWhileAsked) {
  EnableMember(1, kMember1);
  std::vector<std::string> contacts;
  talk2e->OnBroadcastContact = [&](const std::string& datagram) { contacts.push_back(datagram); };
  talk2e->CommitText("a");
  EXPECT_TRUE(contacts.empty());
  talk2e->CheckBox18->SetChecked(true);
  talk2e->CheckBox99->SetChecked(true);
  talk2e->CommitText("b");
  LetPacedSendsLeave();
  // Each copy goes to the contact windows with its digit. The digit is 1 although "b" is the
  // second line, because "a" was sent without anti-drop and took none.
  EXPECT_EQ(contacts, (std::vector<std::string>{"1b", "1b"}));
}

class AntiDropSwitchTest : public LanFixture {};

TEST_F(AntiDropSwitchTest, TheTwinBoxesFollowEachOtherBothWays) {
  // Four changes follow, two from each box, and after each the other box must agree. A handler
  // that answers its twin's change must not start an endless exchange.
  talk2e->CheckBox119->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox99->Checked());
  talk2e->CheckBox99->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox119->Checked());
  talk2e->CheckBox99->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox119->Checked());
  talk2e->CheckBox119->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox99->Checked());
  // Only the first tick of the partner page's twin, with the other unticked, explains the mode.
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Text, talk2e->AntiDropHelp());
}

TEST_F(AntiDropSwitchTest, RefusedWhileTheRelayCompanionIsOpenWithTheBoxShownOnlyAfterStartUp) {
  // Held in an optional so that the companion can be closed in the middle of the test.
  std::optional<RelayTap> relay;
  relay.emplace();
  for (const bool started : {false, true}) {
    talk2e->StartupComplete = started;
    // The records would otherwise add up over the two rounds and spoil the counts below.
    dialogs.Records.clear();
    // Both boxes must end unticked, during start-up as well as after it. Only the dialogs differ:
    // none during start-up, two afterwards.
    talk2e->CheckBox119->SetChecked(true);
    EXPECT_FALSE(talk2e->CheckBox99->Checked()) << started;
    EXPECT_FALSE(talk2e->CheckBox119->Checked()) << started;
    // After start-up the mode is explained, then refused.
    ASSERT_EQ(dialogs.Records.size(), started ? 2u : 0u);
    if (started) {
      EXPECT_EQ(dialogs.Records[0].Text, talk2e->AntiDropHelp());
      EXPECT_EQ(dialogs.Records[1].Text, sj(u8"Tarvik使用時は「表示落ち防止」チェックは使用できません"));
    }
  }
  // With the companion gone the same mode is accepted, so the refusal depends on its being open
  // and leaves no lasting lock.
  relay.reset();
  talk2e->CheckBox99->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox119->Checked());
}

}  // namespace
}  // namespace hanaso_test
