// The pre-roll monitor link: key releases in the rolls refresh the monitor
// windows of the members, of the partner or of this PC; the monitor ports
// apply what arrives.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main_window/msg_box.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "preroll/temp_moni_9i.h"
#include "tests/preroll/template_roll_support.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

// Ports of the first channel. The lower one carries the caret line and the lines after it, the
// upper one the lines before it; the second channel uses both numbers plus 100.
constexpr uint16_t kLowerPort = 6734;
constexpr uint16_t kUpperPort = 6735;

using Texts = std::vector<std::string>;

// Tests here act from both ends of the link. For sending, they release a key in a roll and compare
// the datagrams recorded per address and port, and the copies caught by the relay tap; for
// receiving, they deliver datagrams to the monitor ports and read the two panes. A refresh is a
// clear mark followed by lines, sent first to the lower port and then to the upper one. The window
// remembers its last refresh, so a test that releases a key twice must expect silence unless
// something changed.
class RollMonitor : public TemplateRollFixture {
protected:
  void SetUp() override {
    TemplateRollFixture::SetUp();
    EnableMember(2, kMember2);
    Tap.emplace();
    // Comes last so that nothing sent during set-up counts in a test.
    lan.ClearSent();
  }

  static Texts Numbered(int count) {
    Texts lines;
    for (int k = 0; k < count; ++k) lines.push_back("L" + std::to_string(k));
    return lines;
  }
  // A key released in the roll with the caret at the start of a line.
  void ReleaseAt(int roll, int line, uint16_t key = forms::vk::Down) {
    // The caret is placed directly, without a key press, so the release alone triggers the
    // refresh.
    Roll(roll).SetSelStart(Roll(roll).LineIndex(line));
    forms::AsUser(Roll(roll)).KeyUp(key);
  }
  Texts Lower(const std::string& ip = kMember1) const { return SentTo(ip, kLowerPort); }
  Texts Upper(const std::string& ip = kMember1) const { return SentTo(ip, kUpperPort); }
  static Texts LowerPane() { return Ftemp_moni_9i->RichEdit1->Lines().Lines(); }
  static Texts UpperPane() { return Ftemp_moni_9i->RichEdit2->Lines().Lines(); }
  // Tells the receiver to empty the pane belonging to the port it arrives on.
  static const std::string& Clear() { return sj(u8"$消去$"); }
  // Stands for an empty line; the receiver shows it as one rather than as text.
  static const std::string& Empty() { return sj(u8"$改行$"); }
  void CipherOn() {
    talk2e->Edit1->SetText("key");
    talk2e->CheckBox42->SetChecked(true);
  }

  // Optional because the tap is created only in SetUp, after the base fixture has done its own.
  std::optional<RelayTap> Tap;
  Texts Relayed() const { return Tap->Joined(); }
};

// === Sending ===

TEST_F(RollMonitor, AKeyReleaseSendsTheCaretLineAndTheLinesBelowThenTheLinesAboveToEveryMember) {
  Pre().CheckBox9->SetChecked(true);
  Roll(2).Lines().Assign(Numbered(20));
  ReleaseAt(2, 6);
  const Texts lower{Clear(), "L6", "L7", "L8", "L9", "L10"}, upper{Clear(), "L4", "L5"};
  EXPECT_EQ(Lower(kMember1), lower);
  EXPECT_EQ(Lower(kMember2), lower);
  EXPECT_EQ(Upper(kMember1), upper);
  EXPECT_EQ(Upper(kMember2), upper);
  // Each datagram reaches every member before the next one leaves.
  ASSERT_GE(lan.Sent().size(), 4u);
  // Entry 0 is the clear mark for the first member and entry 1 the same mark for the second; only
  // then does "L6" leave.
  EXPECT_EQ(lan.Sent()[1].ToIP, kMember2);
  EXPECT_EQ(lan.Sent()[1].Data, Clear());
  EXPECT_EQ(lan.Sent()[2].Data, "L6");
  // The relay gets one copy per datagram, however many members there are: six for the lower port,
  // then three for the upper, whose clear mark is at index 6.
  ASSERT_EQ(Relayed().size(), 9u);
  EXPECT_EQ(Relayed()[0], "2,6734," + Clear());
  EXPECT_EQ(Relayed()[6], "2,6735," + Clear());

  talk2e->CheckBox48->SetChecked(true);  // twice the lines
  lan.ClearSent();
  // The caret has not moved, but doubling the window changes what is to be sent, so the same line
  // is sent again: ten lines from the caret down and four above.
  ReleaseAt(2, 6);
  EXPECT_EQ(Lower(), (Texts{Clear(), "L6", "L7", "L8", "L9", "L10", "L11", "L12", "L13", "L14", "L15"}));
  EXPECT_EQ(Upper(), (Texts{Clear(), "L2", "L3", "L4", "L5"}));
}

TEST_F(RollMonitor, AReleaseThatChangesNothingSendsNothingAndAChangeOfLinesOrRouteSendsOnce) {
  Pre().CheckBox9->SetChecked(true);
  Roll(2).Lines().Assign(Numbered(8));
  ReleaseAt(2, 3);
  const Texts upper{Clear(), "L1", "L2"};
  ASSERT_EQ(Upper(kMember2), upper);
  // Releases on the line of the refresh before.
  const auto releasesSendNothing = [&](int line, const char* after) {
    lan.ClearSent();
    Tap->Reset();
    for (int k = 0; k < 3; ++k) ReleaseAt(2, line);
    EXPECT_TRUE(lan.Sent().empty()) << after;
    EXPECT_TRUE(Relayed().empty()) << after;
  };
  releasesSendNothing(3, "the first refresh");

  Roll(2).Lines().Put(4, "L4x");
  lan.ClearSent();
  ReleaseAt(2, 3);
  ReleaseAt(2, 3);
  EXPECT_EQ(Lower(kMember2), (Texts{Clear(), "L3", "L4x", "L5", "L6", "L7"}));
  EXPECT_EQ(Upper(kMember2), upper);
  releasesSendNothing(3, "a changed line");
  ReleaseAt(2, 2);
  EXPECT_EQ(Upper(kMember2), (Texts{Clear(), "L0", "L1"})) << "a moved caret is a change too";
  releasesSendNothing(2, "a moved caret");

  // Each new route gets the lines as they are, once.
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string to;
    uint16_t port;
  };
  const std::string partner = kMember2;
  // The cases run in order and build on each other: the third gives a new address to the member
  // enabled in the second, and from the channel change on the ports stay 100 higher. Moving or
  // removing one changes what the later ones start from.
  const std::vector<Case> cases = {
      {"sending off and on", [&] { Pre().CheckBox9->SetChecked(false); Pre().CheckBox9->SetChecked(true); },
       kMember1, kLowerPort},
      {"a member enabled", [&] { EnableMember(3, "192.168.1.23"); }, "192.168.1.23", kLowerPort},
      {"a member's address", [&] { EnableMember(3, "192.168.1.24"); }, "192.168.1.24", kLowerPort},
      {"another channel",
       [&] {
         talk2e->ComboBox2->SetItemIndex(1);  // which empties the member slots
         talk2e->RebindAllEndpoints();
         EnableMember(1, kMember1);
       },
       kMember1, kLowerPort + 100},
      {"the partner only",
       [&] {
         talk2e->PartnerLinkFlag = true;
         talk2e->PartnerAddress = partner;
         Pre().CheckBox11->SetChecked(true);
       },
       partner, kLowerPort + 100},
      {"another partner", [&] { talk2e->PartnerAddress = kMember1; }, kMember1, kLowerPort + 100},
  };
  for (const Case& c : cases) {
    lan.ClearSent();
    c.change();
    ReleaseAt(2, 2);
    EXPECT_EQ(SentTo(c.to, c.port), (Texts{Clear(), "L2", "L3", "L4x", "L5", "L6"})) << c.what;
    releasesSendNothing(2, c.what);
  }

  lan.ClearSent();
  // The plain lines are the same, but their enciphered form is not, so turning the cipher on
  // counts as a change. The partner route of the last case still applies, hence the first member's
  // address and the raised port.
  CipherOn();
  ReleaseAt(2, 2);
  EXPECT_EQ(SentTo(kMember1, kUpperPort + 100),
            (Texts{talk2e->EncipherText(Clear()), talk2e->EncipherText("L0"), talk2e->EncipherText("L1")}));
  releasesSendNothing(2, "the cipher on");
}

// Above the roll's start each absent line is sent as a single space, so the upper pane keeps its
// number of rows. Below the end a single empty-line mark stands for however many are absent: one
// line with the doubled window lacks nine below and still sends one mark, but four spaces above.
TEST_F(RollMonitor, TheEdgesOfARollGivePlaceholdersAboveAndOneEmptyLineBelow) {
  struct Case {
    const char* name;
    std::vector<const char8_t*> lines;
    int caretLine;
    bool twice;
    Texts lower, upper;
  };
  const std::string blank = " ";
  const std::vector<Case> cases = {
      {"first line", {u8"a", u8"b", u8"c"}, 0, false, {Clear(), "a", "b", "c", Empty()}, {Clear(), blank, blank}},
      {"first line, twice", {u8"a"}, 0, true, {Clear(), "a", Empty()}, {Clear(), blank, blank, blank, blank}},
      {"last line, no final break", {u8"a", u8"b"}, 1, false, {Clear(), "b", Empty()}, {Clear(), blank, "a"}},
      {"after a final break", {u8"a", u8"b", u8""}, 2, false, {Clear(), Empty()}, {Clear(), "a", "b"}},
      {"empty roll", {}, 0, false, {Clear(), Empty()}, {Clear(), blank, blank}},
  };
  Pre().CheckBox9->SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->CheckBox48->SetChecked(c.twice);
    Roll(1).Lines().Clear();
    for (const char8_t* line : c.lines) Roll(1).Lines().Add(Sj(line));
    lan.ClearSent();
    ReleaseAt(1, c.caretLine);
    EXPECT_EQ(Lower(), c.lower);
    EXPECT_EQ(Upper(), c.upper);
  }
}

TEST_F(RollMonitor, ARoll1LineTooLongForADatagramTravelsAsTheWarningAndOtherRollsSendItForTheReceiverToDrop) {
  Pre().CheckBox9->SetChecked(true);
  // The limit lies between these two: 1023 bytes are sent and shown, 1024 are too many.
  const std::string fits(1023, 'x'), tooLong(1024, 'y');
  Roll(1).Lines().Assign({fits, tooLong});
  Roll(2).Lines().Assign({tooLong});
  ReleaseAt(1, 0);
  EXPECT_EQ(Lower(), (Texts{Clear(), fits, Sj(u8"［警告］前ロールの１行の文字数が１０２４バイト以上です。"), Empty()}));
  lan.ClearSent();
  // Only roll 1 swaps such a line for the warning. Roll 2 sends it whole, which is why the
  // receiving side has to check the length as well.
  ReleaseAt(2, 0);
  EXPECT_EQ(Lower(), (Texts{Clear(), tooLong, Empty()}));

  Ftemp_moni_9i->RichEdit1->Lines().Assign({"kept"});
  // The line is offered as a LAN datagram and by direct calls for both panes, and each time it is
  // dropped without touching what is shown. The 1023-byte line afterwards shows that the lower
  // pane still accepts text.
  Deliver(kMember1, kLowerPort, tooLong);
  Pre().ProcessLowerMonitorDatagram("10.12.1.100", tooLong);
  Pre().ProcessUpperMonitorDatagram("10.12.1.100", tooLong);
  Deliver(kMember1, kLowerPort, fits);
  EXPECT_EQ(LowerPane(), (Texts{"kept", fits}));
  EXPECT_TRUE(UpperPane().empty());
}

TEST_F(RollMonitor, PartnerOnlySendsNothingWithoutAPartnerButTheRelayCopiesStillGo) {
  Pre().CheckBox11->SetChecked(true);
  Roll(3).Lines().Assign(Numbered(3));
  ReleaseAt(3, 1);
  EXPECT_TRUE(lan.Sent().empty());
  // Four lower datagrams (clear mark, L1, L2, empty line) and three upper ones (clear mark, a
  // space, L0) make seven, although no LAN datagram left.
  ASSERT_EQ(Relayed().size(), 7u);
  EXPECT_EQ(Relayed()[1], "3,6734,L1");

  talk2e->PartnerLinkFlag = true;
  talk2e->PartnerAddress = kMember2;
  // The same line is released again, but it now goes out because the partner has become a new
  // route.
  ReleaseAt(3, 1);
  EXPECT_TRUE(Lower(kMember1).empty());
  EXPECT_EQ(Lower(kMember2), (Texts{Clear(), "L1", "L2", Empty()}));
  EXPECT_EQ(Upper(kMember2), (Texts{Clear(), std::string(" "), "L0"}));
}

TEST_F(RollMonitor, OwnMonitorAloneFillsOnlyTheOwnPanesAndStaysAsItIsOnceUnticked) {
  Pre().CheckBox10->SetChecked(true);
  EXPECT_TRUE(LogContains(u8"自分の「テンプレート前ロールモニター」に表示します。"));
  Roll(1).Lines().Assign(Numbered(10));
  ReleaseAt(1, 1);
  EXPECT_TRUE(lan.Sent().empty());
  EXPECT_TRUE(Relayed().empty());
  // The panes are filled by the same rules as a remote monitor: the clear mark does its work and
  // is not shown as text.
  EXPECT_EQ(LowerPane(), (Texts{"L1", "L2", "L3", "L4", "L5"}));
  EXPECT_EQ(UpperPane(), (Texts{" ", "L0"}));

  Pre().CheckBox10->SetChecked(false);
  ReleaseAt(1, 7);
  EXPECT_EQ(LowerPane(), (Texts{"L1", "L2", "L3", "L4", "L5"}));
  EXPECT_EQ(UpperPane(), (Texts{" ", "L0"}));
}

TEST_F(RollMonitor, AfterAChannelChangeTheMonitorsSendAndListenAtTheNewChannelsPorts) {
  talk2e->ComboBox2->SetItemIndex(1);
  talk2e->RebindAllEndpoints();
  // Changing the channel empties the member slots, so the member must be enabled again before a
  // refresh has anyone to reach.
  EnableMember(1, kMember1);
  Pre().CheckBox9->SetChecked(true);
  Roll(2).Lines().Assign({"a"});
  lan.ClearSent();
  ReleaseAt(2, 0);
  EXPECT_EQ(SentTo(kMember1, kLowerPort + 100), (Texts{Clear(), "a", Empty()}));
  EXPECT_TRUE(Lower().empty());
  Deliver(kMember1, kUpperPort + 100, "up");
  EXPECT_EQ(UpperPane(), Texts{"up"});
}

// === Receiving ===

TEST_F(RollMonitor, TheReceiverTurnsTheMarksIntoLinesAndAClearEmptiesOnlyItsOwnPane) {
  // The clear mark empties the pane, the empty-line mark becomes "", and a single space stays a
  // space, so a placeholder and an empty line remain distinct.
  for (const std::string& text : {Clear(), std::string("x"), Empty(), std::string(" ")})
    Deliver(kMember1, kLowerPort, text);
  Deliver(kMember1, kUpperPort, "u");
  EXPECT_EQ(LowerPane(), (Texts{"x", "", " "}));
  Deliver(kMember1, kUpperPort, Clear());
  EXPECT_TRUE(UpperPane().empty());
  EXPECT_EQ(LowerPane(), (Texts{"x", "", " "}));

  // A probe is answered to its sender on the port it came in on and must not appear as a line in
  // the pane.
  Deliver(kMember1, kLowerPort, "$UPP1$");
  EXPECT_EQ(Lower(kMember1), Texts{"$UPP2$"});
  EXPECT_EQ(LowerPane(), (Texts{"x", "", " "}));
}

TEST_F(RollMonitor, WithTheCipherTextsTravelEncipheredThoseThatFailToDecipherAreDroppedAndTheRelayGetsThemAsTheyCame) {
  CipherOn();
  Pre().CheckBox9->SetChecked(true);
  Roll(2).Lines().Assign({"a"});
  ReleaseAt(2, 0);
  // The marks are enciphered like ordinary lines, so a receiver has to decipher a text before it
  // can recognise a mark.
  EXPECT_EQ(Lower(), (Texts{talk2e->EncipherText(Clear()), talk2e->EncipherText("a"), talk2e->EncipherText(Empty())}));

  F_DLL_main->CheckBox24->SetChecked(true);
  Tap->Reset();
  const std::string enciphered = talk2e->EncipherText(Sj(u8"行"));
  Deliver(kMember1, kLowerPort, enciphered);
  // This text cannot be deciphered, so it is dropped and the pane shows only the line before it.
  Deliver(kMember1, kLowerPort, "not base64!");
  EXPECT_EQ(LowerPane(), Texts{Sj(u8"行")});
  // The copy for the relay is the datagram as received, not the deciphered line.
  EXPECT_EQ(Relayed().front(), "2,6734," + enciphered);

  Pre().CheckBox9->SetChecked(false);
  Tap->Reset();
  Deliver(kMember1, kLowerPort, enciphered);
  EXPECT_TRUE(Relayed().empty()) << "only a PC that sends to the whole team passes them on";
}

// Capacity is counted in characters, not bytes: each line here is ten full-width characters and a
// digit, eleven characters in 21 bytes.
TEST_F(RollMonitor, APaneThatWouldPassItsCapacityDropsItsOldestLines) {
  struct Case {
    uint16_t port;
    size_t capacity;
    Texts (*pane)();
  };
  const std::string line = Sj(u8"０１２３４５６７８９");  // ten characters, twenty bytes
  for (const Case& c : {Case{kLowerPort, TFtemp_moni_9i::kLowerPaneCapacity, &LowerPane},
                        Case{kUpperPort, TFtemp_moni_9i::kUpperPaneCapacity, &UpperPane}}) {
    SCOPED_TRACE(c.port);
    for (int k = 0; k < 600; ++k) Deliver(kMember1, c.port, line + std::to_string(k % 10));
    const Texts shown = c.pane();
    // Eleven characters a line and one for each break between lines.
    const size_t fitting = (c.capacity + 1) / 12;
    ASSERT_EQ(shown.size(), fitting);
    EXPECT_EQ(shown.back(), line + "9");
    // Deliveries are numbered from 0, so with n lines left the oldest is number 600 - n; if eight
    // fitted, that would be 592, ending in "2".
    EXPECT_EQ(shown.front(), line + std::to_string((600 - fitting) % 10));
  }
}

// === Key-release follow-ups ===

TEST_F(RollMonitor, AKeyMaskInConfirmModeOnlyNotesTheKeyAndRoll3IsQuietWhileTheEchoAppends) {
  Pre().CheckBox9->SetChecked(true);
  Pre().CheckBox30->SetChecked(true);
  Roll(1).Lines().Assign({"a"});
  // With the mask set in confirm mode, a release in roll 1 sends no refresh and only adds a note
  // to the message window.
  Pre().RollKeyMask = true;
  ReleaseAt(1, 0);
  EXPECT_TRUE(lan.Sent().empty());
  EXPECT_EQ(F_msg_box->RichEdit1->Lines().Lines().back(), Sj(u8"③Upでキーマスクした。"));

  Pre().CheckBox25->SetChecked(true);
  Pre().Roll3KeyMask = true;
  ReleaseAt(3, 0);
  EXPECT_TRUE(lan.Sent().empty());
  Pre().Roll3KeyMask = false;
  ReleaseAt(3, 0);
  // Once the mask is lifted the same release sends again. Roll 3 is empty, so the refresh is just
  // the clear mark and one empty-line mark.
  EXPECT_EQ(Lower(), (Texts{Clear(), Empty()}));
}

TEST_F(RollMonitor, EnterInConfirmModeAddsAnEmptyLineWhenTheCaretStayedAndHandsOnAComposedText) {
  Pre().CheckBox30->SetChecked(true);
  int intakeRuns = 0;
  // Replaces the field's change handler with a counter, so the test sees how often the intake is
  // handed on without running it.
  Pre().Memo4->OnChange = [&](forms::Component*) { ++intakeRuns; };
  Roll(1).Lines().Assign({"a", "b"});
  // The noted line equals the caret's line at the release, meaning that Enter did not move the
  // caret, so the empty line is added for it.
  Pre().ConfirmEnterLine = {true, 1};
  ReleaseAt(1, 1, forms::vk::Return);
  EXPECT_EQ(Lines(Roll(1)), (Texts{"a", "b", ""}));

  // The caret moved on: no line is added, and the composition Enter ended hands on the intake.
  Pre().ConfirmEnterLine = {true, 0};
  Pre().ImeComposing = true;
  ReleaseAt(1, 1, forms::vk::Return);
  EXPECT_EQ(Lines(Roll(1)), (Texts{"a", "b", ""}));
  EXPECT_EQ(intakeRuns, 1);
  EXPECT_FALSE(Pre().ImeComposing);
  // The composition flag was cleared by the Enter before, so a later key must not hand the text on
  // a second time.
  ReleaseAt(1, 1, forms::vk::Down);
  EXPECT_EQ(intakeRuns, 1);

  Pre().ImeComposing = true;
  Roll(1).Lines().Add("c");
  EXPECT_FALSE(Pre().ImeComposing) << "a change of roll 1 ends the composition";
}

TEST_F(RollMonitor, EnterWithCaretBackGoesBackOverTheLineBreakOnly) {
  Pre().CheckBox34->SetChecked(true);
  Roll(1).Lines().Assign({Sj(u8"あい"), "cd"});
  ReleaseAt(1, 1, forms::vk::Return);
  EXPECT_EQ(Roll(1).SelStart(), 4);
  Roll(1).SetSelStart(7);
  forms::AsUser(Roll(1)).KeyUp(forms::vk::Return);
  EXPECT_EQ(Roll(1).SelStart(), 7);
  EXPECT_EQ(Roll(1).SelLength(), 0);
}

TEST_F(RollMonitor, EveryKeyReleaseInRoll1TakesTheSnapshotOfANewCaretLine) {
  Pre().CheckBox56->SetChecked(true);
  Roll(1).Lines().Assign({"a", "b"});
  ReleaseAt(1, 1);
  EXPECT_EQ(Pre().LineBeforeEdit.Line, 1);
  EXPECT_EQ(Pre().LineBeforeEdit.Text, "b");
  Roll(1).Lines().Put(1, "bx");
  ReleaseAt(1, 1);
  // The release is on the line already held, so the snapshot keeps the text from before the edit;
  // taking "bx" would lose what the line was.
  EXPECT_EQ(Pre().LineBeforeEdit.Text, "b");
  // Past the last line the next release takes it afresh.
  Roll(1).Lines().Add("");
  Roll(1).SetSelStart(static_cast<int>(Roll(1).Text().size()));
  forms::AsUser(Roll(1)).KeyUp(forms::vk::Down);
  EXPECT_EQ(Pre().LineBeforeEdit.Line, 0);
}

// === The monitor window ===

TEST_F(RollMonitor, TheWindowOpensAtTheTopLeftWithEmptyPanesAndItsOptionsReachAllThreePanes) {
  EXPECT_EQ(Ftemp_moni_9i->Left(), 0);
  EXPECT_EQ(Ftemp_moni_9i->Top(), 0);
  // At least its designed size, and as large as its content needs.
  EXPECT_GE(Ftemp_moni_9i->Width(), 450);
  EXPECT_GE(Ftemp_moni_9i->Height(), 230);
  EXPECT_TRUE(LowerPane().empty());
  EXPECT_TRUE(UpperPane().empty());
  EXPECT_EQ(Ftemp_moni_9i->RichEdit3->Lines()[0], Sj(u8"表示エコーバック"));

  Ftemp_moni_9i->FontDialog1->Font.Size = 21;
  // The answers follow the clicks: the first accepts the font dialog with the size set just
  // before, the second accepts the colour dialog with 255.
  dialogs.Answers = {"ok", "ok:255"};
  Ftemp_moni_9i->Button1->Click();
  Ftemp_moni_9i->Button2->Click();
  Ftemp_moni_9i->CheckBox1->SetChecked(true);
  for (const forms::RichEdit* pane : {Ftemp_moni_9i->RichEdit1, Ftemp_moni_9i->RichEdit2, Ftemp_moni_9i->RichEdit3}) {
    EXPECT_EQ(pane->Font().Size, 21);
    EXPECT_EQ(pane->Color(), 255);
    EXPECT_TRUE(pane->WordWrap());
  }

  // A drag never closes a pane, and the bars around the echo pane keep their height.
  forms::AsUser(*Ftemp_moni_9i->Splitter2).DragSplitter(-50);
  EXPECT_EQ(Ftemp_moni_9i->Panel4->Height(), 4);
  forms::AsUser(*Ftemp_moni_9i->Splitter1).DragSplitter(-500);
  EXPECT_EQ(Ftemp_moni_9i->Panel1->Height(), 4);
}

}  // namespace
}  // namespace hanaso_test
