// The telop channel: blocks sent to the members and the relay, blocks
// received and applied, the geometry send to the partner, the telop lines
// of the template pre-roll, and hostile datagrams on the telop port.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "main_window/notice_rate.h"
#include "base/udp_port_plan.h"
#include "preroll/temp_mae_9i.h"
#include "tests/side_channels/telop_channel_fixture.h"
#include "tests/support/heap_in_use.h"

namespace hanaso_test {
namespace {

// Sends telops and feeds telop blocks back in, checking the wire, the ticker window, the record
// and the log. A block is a header line, lines of the form key:value:comment and an end marker;
// the receiver collects the lines and applies them in order when the end marker comes. A telop
// line of the template pre-roll carries the same keys, separated by commas after the text. A new
// program refuses blocks, so tests that receive call TakeTelops first. Several tests replay what
// the program sent itself, so both directions must agree on the format.
std::vector<std::string> Keys(const std::vector<std::string>& lines) {
  std::vector<std::string> keys;
  for (const std::string& line : lines) keys.push_back(line.substr(0, line.find(':')));
  return keys;
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class TelopChannel : public TelopChannelFixture {};

// === Sending ===

TEST_F(TelopChannel, SendGivesEveryEnabledMemberTheHeaderKeyLinesShowCommandAndEnd) {
  // These 14 keys, the 12 of the basic list, and the command with the end marker make the 28 lines
  // counted in later tests. With CheckBox7 unticked the basic list is left out and 16 remain.
  const std::vector<std::string> first{"999", "500", "501", "502", "503", "504", "505", "518", "519", "520", "521",
                                       "522", "523", "524"};
  const std::vector<std::string> basic{"506", "507", "508", "509", "510", "511",
                                       "512", "513", "514", "515", "516", "517"};
  for (const bool withBasic : {true, false}) {
    SCOPED_TRACE(withBasic);
    lan.ClearSent();
    Foshirase_9i->CheckBox7->SetChecked(withBasic);
    Foshirase_9i->Edit1->SetText(Sj(u8"お知らせ"));
    Foshirase_9i->Button5->Click();
    std::vector<std::string> keys = first;
    if (withBasic) keys.insert(keys.end(), basic.begin(), basic.end());
    keys.insert(keys.end(), {"900", "$end$"});
    const std::vector<std::string> sent = TelopLinesTo(kMember1);
    EXPECT_EQ(Keys(sent), keys);
    EXPECT_EQ(TelopLinesTo(kMember2), sent);
    ASSERT_GE(sent.size(), 6u);
    EXPECT_EQ(sent[0], Header());
    // Index 5 is the text: the header is at 0 and the keys 500 to 503 take 1 to 4. Later tests use
    // the same index.
    EXPECT_EQ(sent[5], Sj(u8"504:お知らせ:表示文字列"));
    EXPECT_EQ(sent[sent.size() - 2], Sj(u8"900:true:表示"));
  }
}

// The box's "type here" is a hint, never text, so no send or display has it;
// an older settings file's default written back into the box leaves it empty.
TEST_F(TelopChannel, TheTelopBoxsHintIsNeverSentNorShown) {
  const std::string hint = Sj(u8"ここにお知らせを入力します。（最大５００文字）");
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "");
  EXPECT_EQ(Foshirase_9i->Edit1->TextHint(), hint);
  Foshirase_9i->Button5->Click();
  const std::vector<std::string> sent = TelopLinesTo(kMember1);
  ASSERT_GE(sent.size(), 6u);
  // An empty text still gives its line, with nothing between the two colons, so a receiver's old
  // text is emptied.
  EXPECT_EQ(sent[5], Sj(u8"504::表示文字列"));
  // Only the exact hint is turned into an empty text; one more character, as below, makes it a
  // text of its own.
  Foshirase_9i->Edit1->SetText(hint);
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "");
  Foshirase_9i->Edit1->SetText(hint + "!");
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), hint + "!") << "a text of one's own stays";
}

TEST_F(TelopChannel, WithTheCipherOnEachLineIsEncipheredOnItsOwn) {
  CipherOn();
  Foshirase_9i->Edit1->SetText(Sj(u8"暗号"));
  Foshirase_9i->Button5->Click();
  // Read raw from the wire. Each of the 28 datagrams has to equal the cipher of its own line, so a
  // lost one does not spoil the rest.
  const std::vector<std::string> wire = SentTo(kMember1, kTelopPort);
  ASSERT_EQ(wire.size(), 28u);
  EXPECT_EQ(wire.front(), talk2e->EncipherText(Header()));
  EXPECT_EQ(wire.back(), talk2e->EncipherText("$end$"));
  EXPECT_EQ(TelopLinesTo(kMember1)[5], Sj(u8"504:暗号:表示文字列"));
}

TEST_F(TelopChannel, TheRelayCopiesNamePort6731AlsoOnChannel3) {
  talk2e->ComboBox2->SetItemIndex(2);
  EnableMember(1, kMember1);
  const int port = UdpPortPlan::Port(2, UdpPortPlan::Find("Foshirase_9i", "IdUDPServer1")->Offset);
  // The check of the relay's port number tells something only if the channel's own port is a
  // different one.
  ASSERT_NE(port, kTelopPort);
  RelayTap tap;
  lan.ClearSent();
  // The stop button sends a whole block too, 28 lines, so it serves here as well as the show
  // button.
  Foshirase_9i->Button6->Click();
  const std::vector<RelayPacket> packets = tap.Packets();
  ASSERT_EQ(packets.size(), 28u);
  for (const RelayPacket& packet : packets) EXPECT_EQ(packet.Port, "6731");
  EXPECT_EQ(packets.back().Payload, "$end$");
  EXPECT_EQ(SentTo(kMember1, static_cast<uint16_t>(port)).size(), 28u) << "the members get it on the channel's port";
}

TEST_F(TelopChannel, StopEmptiesTheTextAndSendsTheStopBlock) {
  Foshirase_9i->Edit1->SetText("abc");
  Foshirase_9i->Button6->Click();
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "");
  const std::vector<std::string> sent = TelopLinesTo(kMember1);
  // The stop block carries all the settings and differs in its command: index 26, just before the
  // end marker, is 901 instead of 900.
  ASSERT_EQ(sent.size(), 28u);
  EXPECT_EQ(sent[5], Sj(u8"504::表示文字列"));
  EXPECT_EQ(sent[26], Sj(u8"901:true:停止"));
}

TEST_F(TelopChannel, ALineWithMoreThanTenColonsIsLeftOutWithANoticeUnlessThePreRollCarriesSettings) {
  struct Case {
    int colons;
    bool preRollSettings, textSent;
  };
  // The line adds two colons of its own around the text. Eight in the text make 10 and pass, nine
  // make 11 and are left out. With the pre-roll's settings box ticked the same nine go through.
  for (const Case c : {Case{8, false, true}, Case{9, false, false}, Case{9, true, true}}) {
    SCOPED_TRACE(c.colons);
    lan.ClearSent();
    Ftemp_mae_9i->CheckBox23->SetChecked(c.preRollSettings);
    Foshirase_9i->Edit1->SetText(std::string(static_cast<size_t>(c.colons), ':'));
    // The log keeps the notices of earlier rows, so the count is taken before the click and
    // compared with the one after it.
    const int notices = LogCount(u8"テロップ文の半角カンマの数が多すぎます。");
    Foshirase_9i->Button5->Click();
    const std::vector<std::string> keys = Keys(TelopLinesTo(kMember1));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "504"), c.textSent ? 1 : 0);
    // Only the text line is dropped; the rest of the block goes out and is closed as usual.
    EXPECT_EQ(keys.back(), "$end$");
    EXPECT_EQ(LogCount(u8"テロップ文の半角カンマの数が多すぎます。"), notices + (c.textSent ? 0 : 1));
  }
}

TEST_F(TelopChannel, ATextWhoseLineWouldNotFitADatagramEncipheredIsNotSentAtAll) {
  const std::string longest(1000, 'a');
  Foshirase_9i->Edit1->SetText(longest);
  Foshirase_9i->Button5->Click();
  ASSERT_EQ(TelopLinesTo(kMember1).size(), 28u) << "plain it fits";
  // "504:" has 4 bytes, the text 1000, and the colon with its comment 11, together 1015. That fits
  // a datagram as plain text, but not once the cipher has made it longer.
  EXPECT_EQ(TelopLinesTo(kMember1)[5], "504:" + longest + Sj(u8":表示文字列"));

  lan.ClearSent();
  // The record is switched on before its lines are counted; otherwise the unchanged count below
  // would prove nothing.
  talk2e->CheckBox32->SetChecked(true);
  const size_t records = RecordLines().size();
  CipherOn();
  Foshirase_9i->Button5->Click();
  // Not even the header goes out: a block without its text would set the receivers' windows and
  // show a wrong telop.
  EXPECT_TRUE(SentTo(kMember1, kTelopPort).empty());
  EXPECT_TRUE(LogContains(u8"送信しませんでした"));
  EXPECT_EQ(RecordLines().size(), records);
  EXPECT_TRUE(Foshirase_9i->Memo5->Lines().Lines().empty());
}

TEST_F(TelopChannel, OwnSendsWriteTheirRecordLines) {
  talk2e->CheckBox32->SetChecked(true);
  Foshirase_9i->Edit1->SetText("abc");
  Foshirase_9i->Button5->Click();
  Foshirase_9i->Button6->Click();
  const std::vector<std::string> records = RecordLines();
  ASSERT_GE(records.size(), 2u);
  // Only the end of each record line is compared, in the order of the two clicks.
  EXPECT_TRUE(records[records.size() - 2].ends_with(Sj(u8",[自分],（テロップ）abc")));
  EXPECT_TRUE(records.back().ends_with(Sj(u8",[自分],（テロップ停止）")));
}

// === Receiving ===

TEST_F(TelopChannel, AFreshProgramIgnoresBlocksButAnswersProbes) {
  // Both boxes refuse telops while they are ticked, which is how the program starts. TakeTelops
  // therefore unticks one.
  EXPECT_TRUE(Foshirase_9i->CheckBox12->Checked());
  EXPECT_TRUE(talk2e->CheckBox16->Checked());
  Foshirase_9i->Edit1->SetText("old");
  DeliverBlock({Sj(u8"504:new:表示文字列"), Sj(u8"900:true:表示")});
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "old");
  EXPECT_FALSE(Foshirase_9i->TelopShowing());
  // The probe is answered on the telop port although blocks are refused, and the answer goes to
  // the sender only.
  Deliver(kMember2, kTelopPort, "$UPP1$");
  EXPECT_EQ(SentTo(kMember2, kTelopPort), std::vector<std::string>{"$UPP2$"});
}

TEST_F(TelopChannel, TheReceiveBoxAndTheMainWindowsTwinFollowEachOther) {
  Foshirase_9i->CheckBox12->SetChecked(false);
  // Each box is changed once while the other is checked, so a link that works in one direction
  // only would fail.
  EXPECT_FALSE(talk2e->CheckBox16->Checked());
  talk2e->CheckBox16->SetChecked(true);
  EXPECT_TRUE(Foshirase_9i->CheckBox12->Checked());
}

TEST_F(TelopChannel, ASentBlockAppliedByAReceiverKeepsATextWithColonsWholeAndStartsTheTicker) {
  const std::string text = Sj(u8"10:30開始: 会場A");
  Foshirase_9i->Edit1->SetText(text);
  Foshirase_9i->Edit6->SetText("800");
  // Lying over the main window would take its width instead.
  Foshirase_9i->CheckBox4->SetChecked(false);
  CipherOn();
  Foshirase_9i->Button5->Click();
  const std::vector<std::string> wire = SentTo(kMember1, kTelopPort);
  // The own text is emptied before the replay, so the text found afterwards can only come from the
  // block.
  Foshirase_9i->Edit1->SetText("");
  TakeTelops();
  // The datagrams are already enciphered as they were sent. DeliverLines would encipher them a
  // second time, so Deliver is used.
  for (const std::string& datagram : wire) Deliver(kMember1, kTelopPort, datagram);
  // The value runs from the first colon of the line to the last one, so "10:30" and the colon
  // after it stay part of the text.
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), text);
  EXPECT_EQ(Foshirase_9i->Width(), 800);
  EXPECT_TRUE(Foshirase_9i->TelopShowing());
  EXPECT_TRUE(Foshirase_9i->Visible());
}

// The boxes' own rules run in block order: "521:true" unticks 505, 519, 520
// and 523 after they were set, and 523 sets its box again (the ticker's
// interlocks).
TEST_F(TelopChannel, SettingsApplyInBlockOrderThroughTheBoxesOwnRules) {
  TakeTelops();
  // The letter after the second colon stands where a sender puts its comment; it has no effect on
  // the value.
  DeliverBlock({"505:true:c", "519:true:c", "520:true:c", "521:true:c", "522:false:c", "523:true:c"});
  EXPECT_TRUE(Foshirase_9i->CheckBox11->Checked());
  EXPECT_FALSE(Foshirase_9i->CheckBox5->Checked());
  EXPECT_FALSE(Foshirase_9i->CheckBox9->Checked());
  EXPECT_FALSE(Foshirase_9i->CheckBox8->Checked());
  EXPECT_TRUE(Foshirase_9i->CheckBox10->Checked());
}

TEST_F(TelopChannel, ReceivedSettingsReachTheTickerFontTheFontDialogAndTheBackground) {
  TakeTelops();
  Foshirase_9i->Show();
  // A style word switches the style on, and the same word after "!" switches it off. Colours are
  // decimal numbers: 255 is red and 65280 green.
  DeliverBlock({Sj(u8"511:ＭＳ 明朝:c"), "512:255:c", "513:48:c", "514:65280:c", "515:fsbold:c",
                "516:!fsItalic:c", "517:fsUnderline:c", "506:true:c", "508:3:c", "509:20:c", "510:7:c"});
  // The ticker and the font dialog each keep a font. Both must follow, or the dialog would open
  // with another font than the one shown.
  for (const gfx::Font* font : {&Foshirase_9i->Image2->Canvas().Font, &Foshirase_9i->FontDialog1->Font}) {
    EXPECT_EQ(font->Name, Sj(u8"ＭＳ 明朝"));
    EXPECT_EQ(font->Color, 255);
    EXPECT_EQ(font->Size, 48);
    EXPECT_EQ(font->Style & (gfx::fsBold | gfx::fsItalic | gfx::fsUnderline), gfx::fsBold | gfx::fsUnderline);
  }
  EXPECT_EQ(Foshirase_9i->ColorDialog1->SelColor, 65280);
  EXPECT_EQ(Foshirase_9i->Image2->Canvas().Brush.Color, 65280);
  EXPECT_TRUE(Foshirase_9i->CheckBox1->Checked());
  EXPECT_EQ(Foshirase_9i->Edit4->Text(), "3");
  EXPECT_EQ(Foshirase_9i->Edit2->Text(), "20");
  EXPECT_EQ(Foshirase_9i->Edit3->Text(), "7");
}

TEST_F(TelopChannel, ABlockThatLostItsEndDoesNotMixIntoTheNext) {
  TakeTelops();
  const bool stopAtLeft = Foshirase_9i->CheckBox11->Checked();
  // The value is the opposite of the box's present state, so the box would change if the
  // unfinished block were applied with the next one.
  DeliverLines({Header(), stopAtLeft ? "521:false:c" : "521:true:c"});
  // The new header throws away what was collected before it, and only the lines of this block take
  // effect.
  DeliverBlock({Sj(u8"504:next:表示文字列"), Sj(u8"900:true:表示")});
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "next");
  EXPECT_EQ(Foshirase_9i->CheckBox11->Checked(), stopAtLeft);
  // A block without its header is dropped at its end.
  DeliverLines({Sj(u8"504:headless:表示文字列"), "$end$"});
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "next");
}

// Each end marker is recorded as received, whatever the block then does.
TEST_F(TelopChannel, WithSettingsRefusedOnlyTheTextAndTheStartOrStopActAndOnlyTheReceiptIsRecorded) {
  TakeTelops();
  talk2e->CheckBox32->SetChecked(true);
  Foshirase_9i->CheckBox13->SetChecked(true);
  const size_t records = RecordLines().size();
  const int width = Foshirase_9i->Width();
  const bool stopAtLeft = Foshirase_9i->CheckBox11->Checked();
  const gfx::Font font = Foshirase_9i->Image2->Canvas().Font;
  // Width, stop box and font size all differ from the present state, so any setting that slipped
  // through would show in the checks below.
  DeliverBlock({"501:999:c", Sj(u8"504:only:表示文字列"), stopAtLeft ? "521:false:c" : "521:true:c", "513:77:c",
                Sj(u8"900:true:表示")});
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "only");
  EXPECT_TRUE(Foshirase_9i->TelopShowing());
  EXPECT_EQ(Foshirase_9i->Width(), width);
  EXPECT_EQ(Foshirase_9i->CheckBox11->Checked(), stopAtLeft);
  EXPECT_EQ(Foshirase_9i->Image2->Canvas().Font, font);
  const std::string receipt = ",[" + std::string(kMember1) + Sj(u8"],（テロップ操作受信）");
  // Exactly one line more: neither the refused settings nor the telop that started writes one of
  // its own here.
  ASSERT_EQ(RecordLines().size(), records + 1);
  EXPECT_TRUE(RecordLines().back().ends_with(receipt));
  DeliverBlock({Sj(u8"901:true:停止")});
  EXPECT_FALSE(Foshirase_9i->TelopShowing());
  // A lone end marker has no block to close, but it still counts as a receipt. With the stop block
  // before it that makes the two repeats of the folded line.
  DeliverLines({"$end$"});
  // The record folds a peer's repeated receipts into one line with their count.
  ASSERT_EQ(RecordLines().size(), records + 2);
  EXPECT_TRUE(RecordLines().back().ends_with(",[" + std::string(kMember1) + Sj(u8"],（上と同じ受信の繰り返し 2 回）")))
      << RecordLines().back();
}

// The typist goes on typing while a received telop scrolls.
TEST_F(TelopChannel, AReceivedTelopShowsTheTickerWithoutTakingTheKeyboard) {
  TakeTelops();
  // The focus is put on the input field first, so the checks below can see whether the ticker
  // takes it away.
  talk2e->RichEdit1->SetFocus();
  ASSERT_TRUE(talk2e->RichEdit1->Focused());
  DeliverBlock({Sj(u8"504:abc:表示文字列"), Sj(u8"900:true:表示")});
  EXPECT_TRUE(Foshirase_9i->TelopShowing());
  EXPECT_TRUE(talk2e->RichEdit1->Focused());
  EXPECT_FALSE(Foshirase_9i->Edit77->Focused());
}

TEST_F(TelopChannel, ReceivedBlocksWriteTheRecordLinesOfTheSenderAndOfTheCommands) {
  TakeTelops();
  talk2e->CheckBox32->SetChecked(true);
  DeliverBlock({Sj(u8"504:abc:表示文字列"), Sj(u8"900:true:表示")}, kMember2);
  std::vector<std::string> records = RecordLines();
  // The receipt with the sender's address is written first and the command after it; the command's
  // line points to the one above instead of naming the sender.
  ASSERT_GE(records.size(), 2u);
  EXPECT_TRUE(records[records.size() - 2].ends_with(",[" + std::string(kMember2) + Sj(u8"],（テロップ操作受信）")));
  EXPECT_TRUE(records.back().ends_with(Sj(u8",[受信（上参照）],（テロップ表示）abc")));
  // The stop is applied first. The 900 after it would start the ticker again if its value were not
  // looked at.
  DeliverBlock({"901:true:c", "900:false:c"});
  EXPECT_TRUE(RecordLines().back().ends_with(Sj(u8",[受信（上参照）],（テロップ停止）")));
  EXPECT_FALSE(Foshirase_9i->TelopShowing()) << "900 with another value than true is ignored";
}

TEST_F(TelopChannel, AKeyThatIsNoNumberSkipsItsLineWithALogLineAndTheRestApplies) {
  TakeTelops();
  // The line without a number and the empty line stand before and between good ones, so the text
  // and the start command show that collecting and applying go on after them.
  DeliverBlock({"abc:x:c", Sj(u8"504:after:表示文字列"), "", Sj(u8"900:true:表示")});
  EXPECT_TRUE(LogContains(u8"番号の無い行"));
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "after");
  EXPECT_TRUE(Foshirase_9i->TelopShowing());
}

// A window of no size, or one far off every screen, is a damaged block.
TEST_F(TelopChannel, AWindowSizeBelowOnePixelOrAPlaceBeyondAnyScreenLeavesTheWindowAsItIs) {
  TakeTelops();
  Foshirase_9i->SetBounds(10, 20, 300, 80);
  // Each of the four values is out of range by itself: a negative height, a width of 0, and two
  // places beyond any screen. The next block shows that a small negative left is accepted.
  DeliverBlock({"500:-40:c", "501:0:c", "502:40000:c", "503:-40000:c"});
  EXPECT_EQ(Foshirase_9i->Height(), 80);
  EXPECT_EQ(Foshirase_9i->Width(), 300);
  EXPECT_EQ(Foshirase_9i->Top(), 20);
  EXPECT_EQ(Foshirase_9i->Left(), 10);
  DeliverBlock({"500:60:c", "503:-30:c"});
  EXPECT_EQ(Foshirase_9i->Height(), 60);
  EXPECT_EQ(Foshirase_9i->Left(), -30);
}

// A received size or place beyond the screen is held to it, and so is the
// ticker picture the window sizes from it, shown or not.
TEST_F(TelopChannel, ReceivedGeometryBeyondTheScreenIsHeldToItAndSoIsTheTickerPicture) {
  TakeTelops();
  const forms::ScreenInfo& screen = forms::Screen();
  const int64_t before = HeapBytesInUse();
  // The automatic height (522) and the place over the main window (518) are switched off, since
  // either could replace the received numbers and hide what the limit does.
  DeliverBlock({"500:5000:c", "501:6000:c", "502:9000:c", "503:-9000:c", "522:false:c", "518:false:c",
                Sj(u8"900:true:表示")});
  loop.Advance(200);
  TFoshirase_9i& telop = *Foshirase_9i;
  EXPECT_LE(telop.Height(), screen.Height);
  EXPECT_LE(telop.Width(), screen.Width);
  EXPECT_LT(telop.Top(), screen.Height) << "some of the window stays on the screen";
  EXPECT_GT(telop.Left() + telop.Width(), 0);
  const gfx::Bitmap& picture = telop.Image2->Picture();
  // The picture may be 20 pixels larger than the screen each way. At the size received it would
  // take 6000 * 5000 * 4 bytes, about 120 MB, which the memory check below would catch.
  EXPECT_LE(picture.Width(), screen.Width + 20);
  EXPECT_LE(picture.Height(), screen.Height + 20);
  EXPECT_LT(HeapBytesInUse() - before, 16 * 1024 * 1024);
}

// A place on a second screen is kept: the window is held to the union of
// the screens, not pulled onto the first.
TEST_F(TelopChannel, AReceivedPlaceOnASecondScreenIsKept) {
  TakeTelops();
  forms::ScreenInfo& screen = forms::Screen();
  // The screen information is shared by the whole program, so the desktop is kept here and put
  // back at the end for the tests that follow.
  const std::optional<gfx::Rect> kept = screen.Desktop;
  screen.Desktop = gfx::Rect{-1920, 0, screen.Width, screen.Height};
  Foshirase_9i->SetBounds(10, 20, 300, 80);
  DeliverBlock({"503:-1500:c", "502:100:c"});
  EXPECT_EQ(Foshirase_9i->Left(), -1500);
  EXPECT_EQ(Foshirase_9i->Top(), 100);
  DeliverBlock({"503:-9000:c"});
  // The 300 pixels of the window end one pixel inside the desktop's left edge at -1920, so its
  // left is -1920 + 1 - 300 = -2219.
  EXPECT_EQ(Foshirase_9i->Left(), -1920 + 1 - 300) << "some of the window stays on a screen";
  screen.Desktop = kept;
}

// A font name no send could carry is not taken, so this PC's own next telop
// still goes out; the notice names the font, not the telop text.
TEST_F(TelopChannel, AFontNameTooLongToSendIsRefusedWithItsOwnNoticeAndTheNextSendGoesOut) {
  TakeTelops();
  // A name of 64 bytes is the longest one taken; 65 and 1000 are refused. The order matters,
  // because the later rounds expect the name of the first to be still there.
  for (const size_t length : {size_t{64}, size_t{65}, size_t{1000}}) {
    SCOPED_TRACE(length);
    // The text line follows the font line in the same block and has to be applied although the
    // name was refused.
    DeliverBlock({"511:" + std::string(length, 'F') + ":c", Sj(u8"504:after:表示文字列")});
    EXPECT_EQ(Foshirase_9i->Edit1->Text(), "after");
    EXPECT_EQ(Foshirase_9i->Image2->Canvas().Font.Name, std::string(64, 'F')) << "the last name taken stays";
    EXPECT_EQ(Foshirase_9i->FontDialog1->Font.Name, std::string(64, 'F'));
  }
  // One sender's repeat of a notice within a second is written as the second ends.
  loop.Advance(NoticeRate::kPeriod);
  // One notice for each of the two refused names; the second was held back until the period had
  // passed.
  EXPECT_EQ(LogCount(u8"フォント名が長すぎる"), 2);

  lan.ClearSent();
  Foshirase_9i->Button5->Click();
  EXPECT_EQ(TelopLinesTo(kMember1).size(), 28u);
  EXPECT_FALSE(LogContains(u8"１回の通信に収まらない"));
}

// A number field's own rule answers a word with a dialog: a received word
// never reaches it, from a block or from a telop line.
TEST_F(TelopChannel, AWordForANumberIsSkippedWithALogLineAndNoDialog) {
  TakeTelops();
  DeliverBlock({"509:fast:c", "501:wide:c", Sj(u8"504:after:表示文字列")});
  Foshirase_9i->ApplyTelopSpec("x,500:tall,508:many");
  // Four words were given but only three are logged: 509 from the block, 500 and 508 from the
  // telop line. The block's 501 goes to the window itself and not to a field.
  EXPECT_EQ(LogCount(u8"の値が数ではないので"), 3) << "the window's own width is no field: a word leaves it";
  EXPECT_EQ(Foshirase_9i->Edit2->Text(), "50");
  EXPECT_EQ(Foshirase_9i->Edit5->Text(), "100");
  EXPECT_EQ(Foshirase_9i->Edit4->Text(), "0");
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "x");
  EXPECT_TRUE(dialogs.Records.empty());
}

// === Hostile datagrams ===

TEST_F(TelopChannel, DatagramsFrom1024BytesAreDroppedAndValuesHoldAtMostTheTextLimit) {
  TakeTelops();
  struct Case {
    size_t size;
    bool taken;
  };
  for (const Case c : {Case{1023, true}, Case{1024, false}}) {
    SCOPED_TRACE(c.size);
    Foshirase_9i->Edit1->SetText("old");
    // The key and its colon take 4 bytes and the ending 2, so the filling brings the datagram to
    // exactly c.size. At 1023 the value has 1017 bytes and is cut to 1000; at 1024 the datagram is
    // dropped and "old" with its 3 bytes stays.
    const std::string line = "504:" + std::string(c.size - 6, Sj(u8"あ")[0]) + ":c";
    DeliverBlock({line});
    EXPECT_EQ(Foshirase_9i->Edit1->Text().size(), c.taken ? 1000u : 3u);
  }
}

TEST_F(TelopChannel, ATextOfDoubleByteCharactersIsCutWhole) {
  TakeTelops();
  std::string text;
  for (int k = 0; k < 501; ++k) text += Sj(u8"あ");
  DeliverBlock({"504:x" + text + ":c"});
  // The text has 1 + 501 * 2 = 1003 bytes. A cut at 1000 would fall inside a character, so the
  // result is "x" and 499 whole characters, 999 bytes in all.
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "x" + text.substr(0, 998));
}

TEST_F(TelopChannel, ManyColonsAFloodWithoutEndAndAnEmptyBlockNeitherCrashNorGrowNorShowADialog) {
  TakeTelops();
  DeliverBlock({"504:" + std::string(50, ':') + "c"});
  // Of the 50 colons after the key's own, the last one ends the value, so 49 remain.
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), std::string(49, ':'));

  DeliverLines({Header()});
  // The simulated LAN keeps what it carried; it is emptied as the flood goes.
  const auto flood = [this](int from, int to) {
    for (int k = from; k < to; ++k) {
      DeliverLines({"508:" + std::to_string(k) + ":c"});
      if (k % 100 == 0) lan.ClearSent();
    }
  };
  // The first thousand lines let the collected block and the buffers reach their full size before
  // memory is measured; the next 9000 must then add almost nothing.
  flood(0, 1000);
  const int64_t before = HeapBytesInUse();
  flood(1000, 10000);
  EXPECT_LT(HeapBytesInUse() - before, 64 * 1024);
  EXPECT_EQ(LogCount(u8"ブロックが長すぎるので捨てました"), 1);
  // A number that the flood did not end with. If the given-up block were applied at the end
  // marker, the field would change.
  Foshirase_9i->Edit4->SetText("77");
  // The first end marker closes the block that was given up, the second one an empty block.
  DeliverLines({"$end$", "$end$"});
  EXPECT_EQ(Foshirase_9i->Edit4->Text(), "77");
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(TelopChannel, ALineThatFailsToDecipherIsDropped) {
  TakeTelops();
  CipherOn();
  DeliverLines({Header(), Sj(u8"504:good:表示文字列")});
  // Sent raw between enciphered lines. It has to vanish alone: the block goes on being collected,
  // and the text before it is applied at the end marker.
  Deliver(kMember1, kTelopPort, "not base64!");
  DeliverLines({"$end$"});
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "good");
}

// === Relay lines ===

TEST_F(TelopChannel, ATelopLineFromTheRelayIsCollectedWhileTelopsAreTaken) {
  RelayTap tap;
  TakeTelops();
  talk2e->CheckBox22->SetChecked(true);
  // Over the relay each line is a packet of its own, made of the port number and the line in
  // Base64, and the block is put together from them as from the LAN.
  for (const std::string& line : {Header(), Sj(u8"504:relayed:表示文字列"), std::string("$end$")})
    tap.Data("6731" + talk2e->Base64Encode(line));
  loop.RunPending();
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), "relayed");
}

TEST_F(TelopChannel, AReceivedLineGoesOnToTheRelayAsItCameWhileBridgeSendIsTicked) {
  RelayTap tap;
  F_DLL_main->CheckBox24->SetChecked(true);
  // Telops are still refused in this test, since TakeTelops is not called: handing lines on to the
  // relay does not depend on taking them.
  Deliver(kMember1, kTelopPort, "line");
  Deliver(kMember1, kTelopPort, "$UPP1$");
  // Only the line is passed on. The probe is answered on the LAN and must not reach the relay.
  EXPECT_EQ(tap.Joined(), std::vector<std::string>{"2,6731,line"});
}

// === Geometry send to the partner ===

TEST_F(TelopChannel, ContinuousSendWithoutAPartnerIsRefused) {
  // The box unticks itself again, so the check after it sees the refused state and not the tick.
  Foshirase_9i->CheckBox6->SetChecked(true);
  EXPECT_FALSE(Foshirase_9i->CheckBox6->Checked());
  EXPECT_TRUE(LogContains(u8"パートナーが指名されていません。"));
}

TEST_F(TelopChannel, WithAPartnerTheGeometryBlockGoesToThePartnerOnly) {
  // The slot number counts from 1: slot 2 is member 2, whose entry is Members[1] further down.
  talk2e->PartnerSlot = 2;
  talk2e->PartnerLinkFlag = true;
  // These boxes are ticked beforehand so that the start of the continuous send has something to
  // untick; it has to take the window out of its ties to the main window.
  Foshirase_9i->CheckBox4->SetChecked(true);
  Foshirase_9i->CheckBox3->SetChecked(true);
  Foshirase_9i->CheckBox6->SetChecked(true);
  EXPECT_TRUE(Foshirase_9i->CheckBox6->Checked());
  EXPECT_FALSE(Foshirase_9i->CheckBox4->Checked());
  EXPECT_FALSE(Foshirase_9i->CheckBox14->Checked());
  EXPECT_FALSE(Foshirase_9i->CheckBox3->Checked());
  lan.ClearSent();
  Foshirase_9i->Edit6->SetText("1234");
  lan.ClearSent();
  Foshirase_9i->SendTelopGeometry();
  EXPECT_TRUE(SentTo(kMember1, kTelopPort).empty());
  const std::vector<std::string> sent = TelopLinesTo(kMember2);
  // The three boxes go before the numbers. The receiver applies the lines in this order, so its
  // window is released from automatic placing before the size and place arrive.
  EXPECT_EQ(sent, (std::vector<std::string>{Header(), Sj(u8"518:false:メインウィンドの上ではない"),
                                            Sj(u8"522:false:表示高さの自動設定しない"),
                                            Sj(u8"524:false:メインウィンドの下ではない"),
                                            Sj(u8"500:100:ウィンドウの高さ"), Sj(u8"501:1234:ウィンドの幅"),
                                            Sj(u8"502:0:ウィンドの縦位置"), Sj(u8"503:0:ウィンドの横位置"),
                                            Sj(u8"900:true:表示"), "$end$"}));
  EXPECT_TRUE(Foshirase_9i->Memo5->Lines().Lines().empty());
  talk2e->Members[1].Enable->SetChecked(false);
  lan.ClearSent();
  Foshirase_9i->SendTelopGeometry();
  EXPECT_TRUE(lan.Sent().empty()) << "a disabled partner slot gets nothing";
}

// === Telop lines of the template pre-roll ===

TEST_F(TelopChannel, TheTelopLineOfTheDefaultsBeginsWithTheTextAndTheFirstGroup) {
  Foshirase_9i->Edit1->SetText(Sj(u8"お知らせ"));
  Foshirase_9i->Button7->Click();
  const std::string line = Ftemp_mae_9i->RichEdit1->Lines().Lines().back();
  // The line has neither header nor end marker, and its values carry no comments; apart from that
  // the keys stand in the same order as in a sent block.
  EXPECT_TRUE(line.starts_with(Sj(u8"お知らせ,500:100,501:640,502:0,503:0,505:true,518:true,519:true,520:true,"
                                  u8"521:false,522:true,523:true,524:false,506:false,507:true,508:0,509:50,510:3,")))
      << line;
  EXPECT_TRUE(line.ends_with(",515:!fsbold,516:!fsItalic,517:!fsUnderline")) << line;
}

// A comma of the text would end the text field when the line is applied.
TEST_F(TelopChannel, ACommaOfTheTextGoesIntoTheTelopLineAsAFullWidthCommaAndComesBackWhole) {
  // The half-width comma separates the fields of a telop line. It is replaced for good: the text
  // comes back with the full-width comma and not with the one typed.
  Foshirase_9i->Edit1->SetText(Sj(u8"参加者は1,000人です"));
  Foshirase_9i->Button7->Click();
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit1;
  const int line = roll.Lines().Count() - 1;
  EXPECT_TRUE(roll.Lines()[line].starts_with(Sj(u8"参加者は1，000人です,500:100,"))) << roll.Lines()[line];
  // Emptied so that the text checked after F1 can only come from the line.
  Foshirase_9i->Edit1->SetText("");
  // F1 on the line, shown here with its settings.
  Ftemp_mae_9i->CheckBox6->SetChecked(true);
  Ftemp_mae_9i->CheckBox23->SetChecked(true);
  Ftemp_mae_9i->CheckBox4->SetChecked(false);
  Ftemp_mae_9i->CheckBox5->SetChecked(true);
  // F1 works on the line with the caret, so the caret is put at the start of the line just added.
  roll.SetSelStart(roll.LineIndex(line));
  forms::AsUser(roll).Press(forms::vk::F1);
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), Sj(u8"参加者は1，000人です"));
  // Had the comma split the text, its second half would be a field without a number and would
  // leave this notice in the log.
  EXPECT_FALSE(LogContains(u8"番号の無い行"));
}

TEST_F(TelopChannel, ATelopLineSetsTheTextAndTheGeometryFieldsWithoutMovingTheWindow) {
  const int width = Foshirase_9i->Width();
  // The first field is the text as a whole, colons included. After it each field is a key and a
  // value; "bad" has no number, so it is logged and skipped.
  Foshirase_9i->ApplyTelopSpec(Sj(u8"10:30開始: 会場A,501:1500,513:48,bad"));
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), Sj(u8"10:30開始: 会場A"));
  // Here 501 fills the width field only, whereas the same key in a received block sizes the window
  // at once.
  EXPECT_EQ(Foshirase_9i->Edit6->Text(), "1500");
  EXPECT_EQ(Foshirase_9i->Width(), width);
  EXPECT_EQ(Foshirase_9i->Image2->Canvas().Font.Size, 48);
  EXPECT_EQ(Foshirase_9i->FontDialog1->Font.Size, 48);
  EXPECT_TRUE(LogContains(u8"番号の無い行"));
  EXPECT_FALSE(Foshirase_9i->TelopShowing());
  // Applying a line only prepares the telop. Showing it and sending it to the members need a step
  // of their own.
  EXPECT_TRUE(lan.Sent().empty());
}

}  // namespace
}  // namespace hanaso_test
