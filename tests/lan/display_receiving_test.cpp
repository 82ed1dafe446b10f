// A display datagram from a peer on its way to the display: the anti-drop
// check, the display commands inside display lines, the records and the
// start-time prefix.
#include <gtest/gtest.h>

#include "tests/lan/lan_ports.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/partner_practice.h"

namespace hanaso_test {
namespace {

// Every test starts with members in slots 1 and 2 and the anti-drop mode on, so datagrams carry a
// leading digit unless a test switches the mode off.
class DisplayReceivingTest : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
    talk2e->CheckBox99->SetChecked(true);
    // Besides setting the box, Set makes NewLines start counting again from here. Reading NewLines
    // does not reset it, which is why tests that work in rounds call Set at the start of each.
    Set(talk2e->CheckBox99);
  }
  void ReceiveAll(const std::string& fromIP, std::initializer_list<const char*> datagrams) {
    for (const char* datagram : datagrams) Receive(fromIP, std::string(datagram));
  }
};

TEST_F(DisplayReceivingTest, RepeatsAreDroppedAndALateCopyOfTheLineBeforeIsReported) {
  Fip_list->CheckBox47->SetChecked(true);
  const int log = LogLineCount();
  // The first "3A" is shown as "A". The second equals the last text and is dropped silently. "4B"
  // is shown, and the third "3A" equals the text before the last: it is dropped too, but reported,
  // since it arrived behind its successor.
  ReceiveAll(kMember2, {"3A", "3A", "4B", "3A"});
  EXPECT_EQ(NewLines(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(LogLinesFrom(log), (std::vector<std::string>{
                                   Sj(u8"【不整通信-⑧】表示部で二重表示のABABを受信した。"),
                                   Sj(u8"発信者アドレス:192.168.1.22／3A／4B／3A"),
                               }));
}

TEST_F(DisplayReceivingTest, TheLateCopyIsReportedToTheTeamOnlyWhileTheContactBoxIsTicked) {
  std::vector<std::string> contacts;
  talk2e->OnSendContactNumbered = [&](const std::string& text) { contacts.push_back(text); };
  talk2e->Edit30->SetText("pc-a");
  ReceiveAll(kMember2, {"3A", "4B", "3A"});
  // The same late copy as above, but without the tick it stays a local matter.
  EXPECT_TRUE(contacts.empty());
  // Ticking the box after start-up would also switch the display echo back on, so the tick is made
  // as if the program were still starting.
  talk2e->StartupComplete = false;
  talk2e->CheckBox100->SetChecked(true);
  const size_t shown = Lines().size();
  // This counts as a late copy again, not as a plain repeat, because the "3A" dropped before did
  // not take the place of "4B" as the last text.
  ReceiveAll(kMember2, {"3A"});
  EXPECT_EQ(contacts, std::vector<std::string>{Sj(u8"'【-注意-■二重表示回避■】pc-aで192.168.1.22からABAB通信を受けた。")});
  EXPECT_EQ(Lines().size(), shown);
}

TEST_F(DisplayReceivingTest, TheContactBoxTurnsTheDisplayEchoBackOnAndOffAfterStartUp) {
  // While the program starts, the tick leaves the echo boxes alone, so that settings being loaded
  // do not change one another.
  talk2e->StartupComplete = false;
  talk2e->CheckBox100->SetChecked(true);
  EXPECT_FALSE(Fip_list->CheckBox16->Checked());
  talk2e->CheckBox100->SetChecked(false);
  talk2e->StartupComplete = true;
  // From here on the tick carries along both echo boxes, CheckBox16 on the other form and
  // CheckBox126 on the main one, and the log tells the user of the change in either direction.
  talk2e->CheckBox100->SetChecked(true);
  EXPECT_TRUE(Fip_list->CheckBox16->Checked());
  EXPECT_TRUE(talk2e->CheckBox126->Checked());
  EXPECT_TRUE(LogContains(u8"「表示落ち連絡」チェックが入ったので「表示エコーバックする」チェックを入れた。"));
  talk2e->CheckBox100->SetChecked(false);
  EXPECT_FALSE(Fip_list->CheckBox16->Checked());
  EXPECT_FALSE(talk2e->CheckBox126->Checked());
  EXPECT_TRUE(LogContains(u8"「表示落ち連絡」チェックが外れたので「表示エコーバックする」チェックを外した。"));
}

TEST_F(DisplayReceivingTest, AnswerCasesOfTheCheck) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> datagrams;  // sender, text
    std::vector<std::string> shown;
  };
  // A jump from 3 to 5 is accepted, since only equal texts are dropped, not missing digits. The
  // remembered text belongs to the sender: in the third row the outsider's last "1A" is still
  // dropped although another PC spoke in between. In the last row the tab is turned into a space
  // before the comparison, which makes the two texts equal.
  const Case cases[] = {
      {"a gap in the digits", {{kMember2, "3A"}, {kMember2, "5B"}}, {"A", "B"}},
      {"each member has its own texts", {{kMember1, "3A"}, {kMember2, "3A"}}, {"A", "A"}},
      {"each outsider has its own last text",
       {{kOutsider, "1A"}, {kOutsider, "1A"}, {"192.168.1.98", "1A"}, {kOutsider, "1A"}},
       {"A", "A"}},
      {"a disabled slot is an outsider", {{"192.168.1.23", "1A"}, {"192.168.1.23", "1A"}, {kOutsider, "1A"}}, {"A", "A"}},
      {"the cleaned text is compared", {{kMember1, "7a\tb"}, {kMember1, "7a b"}}, {"a b"}},
  };
  for (const Case& c : cases) {
    // Without a fresh state the texts remembered in one row would cause drops in the next, as the
    // rows reuse senders and digits.
    talk2e->AntiDrop = AntiDropState{};
    Set(talk2e->CheckBox99);
    for (const auto& [sender, text] : c.datagrams) Receive(sender, std::string(text));
    EXPECT_EQ(NewLines(), c.shown) << c.name;
  }
}

// Every sender outside the slots keeps its own last text, for a bounded
// number of senders.
TEST_F(DisplayReceivingTest, OutsidersAreRememberedOnlyUpToTheirBound) {
  Set(talk2e->CheckBox99);
  // A hundred different senders send the same text. Each is shown, because a text is compared only
  // with what the same sender sent before.
  for (int host = 100; host < 200; ++host) Receive("192.168.1." + std::to_string(host), std::string("1A"));
  EXPECT_EQ(NewLines().size(), 100u);
  // The store is full but not beyond its bound, so older senders have been forgotten to make room
  // whenever the bound is below 100.
  EXPECT_EQ(talk2e->AntiDrop.NonMemberLastText.size(), AntiDropState::kMaxNonMembers);
  // The most recent sender is still known: its copy is dropped.
  Receive("192.168.1.199", std::string("1A"));
  EXPECT_EQ(NewLines().size(), 100u);
}

TEST_F(DisplayReceivingTest, ALineWithoutDigitIsRefusedWithItsWarning) {
  // The mode expects a digit in front of the text. Without one the line is not shown at all, and
  // the log names the sender and quotes the text so that the user can find the PC whose mode
  // differs.
  Receive(kMember1, u8"こんにちは");
  EXPECT_TRUE(NewLines().empty());
  EXPECT_TRUE(LogContains(u8"【-警告-⑪】192.168.1.21からの入力は「表示落ち防止」ではない。"));
  EXPECT_TRUE(LogContains(u8"【受信文】こんにちは"));
}

TEST_F(DisplayReceivingTest, OutsidersAreLoggedAsIrregularWhileTheCheckIsOn) {
  Fip_list->CheckBox47->SetChecked(true);
  const int log = LogLineCount();
  Receive(kOutsider, std::string("1A"));
  // The line is shown all the same: for a sender outside the slots the log entry is a notice, not
  // a refusal.
  EXPECT_EQ(NewLines(), std::vector<std::string>{"A"});
  EXPECT_EQ(LogLinesFrom(log), (std::vector<std::string>{Sj(u8"【不整通信-④LAN】表示部にメンバーページに無いIPから受信"),
                                                          Sj(u8"発信者アドレス:192.168.1.99")}));
}

TEST_F(DisplayReceivingTest, WithoutAntiDropEveryCopyIsShownDigitIncluded) {
  Set(talk2e->CheckBox99, false);
  ReceiveAll(kMember2, {"3A", "3A"});
  // With the mode off the leading digit is ordinary text, so it is neither cut nor used to find
  // repeats.
  EXPECT_EQ(NewLines(), (std::vector<std::string>{"3A", "3A"}));
}

TEST_F(DisplayReceivingTest, AnotherPcInASlotStartsWithNothingToCompare) {
  Receive(kMember2, std::string("3A"));
  // The address changes and then changes back. The slot ends as it began, yet its memory is gone,
  // so the second "3A" is shown as a new line instead of being dropped as a copy.
  talk2e->Members[1].Address->SetText("192.168.1.30");
  talk2e->Members[1].Address->SetText(kMember2);
  Receive(kMember2, std::string("3A"));
  EXPECT_EQ(NewLines(), (std::vector<std::string>{"A", "A"}));
}

// A member's first line in anti-drop mode, its copies sent as a member
// sends them, while its search request comes in between them: the PC takes
// a member slot after the first copy. The line shows once, and so does the
// next, the cipher on or off.
TEST_F(DisplayReceivingTest, TheCopiesOfAFirstLineShowOnceWhenTheSenderTakesItsSlotBetweenThem) {
  constexpr const char* kNewcomer = "192.168.1.23";
  lan.AddHost(kNewcomer);
  talk2e->Edit1->SetText("key");
  for (const bool cipher : {false, true}) {
    SCOPED_TRACE(cipher ? "cipher on" : "cipher off");
    // Slot 3 is emptied in each round so that the newcomer must take it anew. Otherwise the second
    // round would start with the PC already a member.
    talk2e->EmptyMemberSlot(3);
    talk2e->AntiDrop = AntiDropState{};
    talk2e->CheckBox42->SetChecked(cipher);
    Set(talk2e->CheckBox99);
    // Enciphered once and delivered twice, as both copies of a line are the same bytes.
    const std::string first = talk2e->EncipherIfEnabled("1" + Sj(u8"最初の行"));
    const std::string next = talk2e->EncipherIfEnabled("2" + Sj(u8"次の行"));
    Receive(kNewcomer, first);
    // The search request turns the sender from an outsider into the member of slot 3. The next
    // line makes sure it did, since without that the test would prove nothing.
    Deliver(kNewcomer, kSearchRequestPort, std::string(kNewcomer) + ",newcomer,Req");
    ASSERT_TRUE(talk2e->Members[2].Enable->Checked() && talk2e->Members[2].Address->Text() == kNewcomer);
    // The second copy is now checked against a member slot, although the first was remembered for
    // an outsider. What was remembered has to move with the PC, or the line would show twice.
    Receive(kNewcomer, first);
    Receive(kNewcomer, next);
    Receive(kNewcomer, next);
    EXPECT_EQ(NewLines(), SjLines({u8"最初の行", u8"次の行"}));
  }
}

TEST_F(DisplayReceivingTest, DisplayCommandsInsideLinesActOnlyOnRemoteAndDisplayPcs) {
  Receive(kMember1, std::string("1first"));
  Receive(kMember1, std::string("2$undx$"));
  // On an ordinary PC the word in a display line is just text and is shown as it came.
  EXPECT_EQ(NewLines(), (std::vector<std::string>{"first", "$undx$"}));
  for (forms::CheckBox* mode : {Fip_list->CheckBox48, Fip_list->CheckBox75}) {
    mode->SetChecked(true);
    Set(talk2e->CheckBox99);
    Receive(kMember1, std::string("3second"));
    // In either mode the command removes "second", the only line of this round, so nothing is left
    // to count.
    Receive(kMember1, std::string("4$undx$"));
    EXPECT_TRUE(NewLines().empty()) << mode->Name();
    mode->SetChecked(false);
    // The second mode sends the same "3second" again. With the old state kept, it would be dropped
    // as a late copy and the round would pass without testing anything.
    talk2e->AntiDrop = AntiDropState{};
  }
  Set(talk2e->CheckBox99, false);
  Fip_list->CheckBox48->SetChecked(true);
  // Remote mode alone is not enough: without anti-drop the command is not acted on and shows as
  // text.
  Receive(kMember1, std::string("$undx$"));
  EXPECT_EQ(NewLines(), std::vector<std::string>{"$undx$"});
}

TEST_F(DisplayReceivingTest, TheStartTimeIsCutOnlyWhereTheLineBeginsWithOne) {
  Set(talk2e->CheckBox99, false);
  talk2e->CheckBox20->SetChecked(true);
  Receive(kMember1, std::string("09:05:03:007,abc"));
  Receive(kMember1, std::string("no time in front"));
  Receive(kMember1, std::string("9:05:03:007,x"));
  // The prefix must have its full width, two digits for each of hour, minute and second and three
  // for the milliseconds. "09:05:03:007," is cut, while "9:05:03:007," with its one-digit hour
  // stays in the line.
  EXPECT_EQ(NewLines(), (std::vector<std::string>{"abc", "no time in front", "9:05:03:007,x"}));
}

// The palette follows the members' lines as they passed the anti-drop
// check, time prefix included, and nothing outside anti-drop mode.
TEST_F(DisplayReceivingTest, ThePaletteFollowsLinesOnlyInAntiDropModeBeforeTheStartTimeIsCut) {
  std::vector<std::string> followed;
  talk2e->OnDisplayLineFollowed = [&](const std::string& line) { followed.push_back(line); };
  talk2e->CheckBox101->SetChecked(true);
  talk2e->CheckBox20->SetChecked(true);
  // The leading 1 is the anti-drop digit and the time begins after it. The palette therefore gets
  // "09:05:03:007,abc", while the display shows the line without the time.
  Receive(kMember1, std::string("109:05:03:007,abc"));
  // The newline word passes the check as well, but is not handed to the palette.
  Receive(kMember1, "2" + Sj(u8"$改行$"));
  Set(talk2e->CheckBox99, false);
  Receive(kMember1, std::string("09:05:03:007,plain"));
  EXPECT_EQ(followed, std::vector<std::string>{"09:05:03:007,abc"});
  EXPECT_EQ(NewLines(), std::vector<std::string>{"plain"});
}

TEST_F(DisplayReceivingTest, RecordsNoteTheArrivalTimeTheSenderAndTheText) {
  loop.SetLocalTime(text::DateTime{2026, 1, 1, 9, 5, 3, 7});
  // Only the bridge keeper keeps the double-display record.
  Fip_list->GroupBox21->Show();
  Fip_list->CheckBox46->SetChecked(true);
  talk2e->CheckBox32->SetChecked(true);
  talk2e->RichEdit3->Lines().Clear();
  Fip_list->RichEdit1->Lines().Clear();
  Receive(kMember1, std::string("5abc"));
  Receive(kMember1, std::string("5abc"));
  // The double-display record sees every copy, the explanation page only the line shown.
  EXPECT_EQ(Fip_list->RichEdit1->Lines().Lines(),
            (std::vector<std::string>{"9:5:3:7,[192.168.1.21],5abc", "9:5:3:7,[192.168.1.21],5abc"}));
  // One entry for two copies, and without the digit, because this page is written after the check
  // has cut it off.
  EXPECT_EQ(talk2e->RichEdit3->Lines().Lines(), std::vector<std::string>{"9:5:3:7,[192.168.1.21],abc"});
}

TEST_F(DisplayReceivingTest, CorrectionModeHoldsAcceptedLinesAfterRepeatsAreDropped) {
  talk2e->CheckBox85->SetChecked(true);
  Set(talk2e->CheckBox85);
  ReceiveAll(kMember1, {"1A", "1A", "2B"});
  EXPECT_TRUE(NewLines().empty());
  // The check runs before the queue: the repeated "1A" is gone and the digits are cut, so the
  // person correcting sees each line once.
  EXPECT_EQ(Fwa_stop_moni->Memo2->Lines().Lines(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(DisplayReceivingTest, ThePartnerProgramRecordsMembersLinesUnderTheirSlotCodes) {
  // Until this call the tests run without a partner that records, so only lines received after it
  // can give a poke.
  hanaso_test::MarkPartnerLanRecording();
  Receive(kMember2, std::string("1A"));
  EXPECT_EQ(PartnerPokes, std::vector<std::string>{"31A"});
}

TEST_F(DisplayReceivingTest, TheFirstLineAfterASlideShowBringsTheLiveSettingsBackUnderAScreenOfEmptyLines) {
  Set(talk2e->CheckBox99, false);
  const int rows = talk2e->Scroll.VisibleLines;
  ASSERT_GT(rows, 0);
  // The display is first filled with as many empty lines as it has rows, which pushes the old
  // content out of view, and then "first" follows.
  std::vector<std::string> expected(static_cast<size_t>(rows), "");
  expected.push_back("first");
  // The round without the file has to come first, since the file stays in place once written.
  for (const bool saved : {false, true}) {
    // The content is deliberately no settings text. The switch must still happen, with the version
    // message in the log as the only difference between the rounds.
    if (saved) WriteFile(reinterpret_cast<const char*>(u8"リアル・スライド切替.dp9"), "not a settings text\r\n");
    // The cleared flag stands for the state a slide show leaves behind. The first line received
    // sets it again.
    talk2e->LiveCaptionFlag = false;
    Set(talk2e->CheckBox99, false);
    Receive(kMember1, std::string("first"));
    Receive(kMember1, std::string("second"));
    std::vector<std::string> lines = NewLines();
    // The one line more is "second": it comes without empty lines of its own, so the switch
    // happens once.
    ASSERT_EQ(lines.size(), expected.size() + 1) << saved;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end() - 1), expected) << saved;
    EXPECT_TRUE(talk2e->LiveCaptionFlag);
    EXPECT_EQ(LogContains(u8"表示設定ファイルのバージョンが違います"), saved);
  }
}

}  // namespace
}  // namespace hanaso_test
