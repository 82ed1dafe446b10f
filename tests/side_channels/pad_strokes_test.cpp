// Pen strokes: the own pen on the stage and the cut sheet, sent to the
// partner and the relay companion; the partner's strokes drawn on the stage,
// and what the receiver refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/udp_port_plan.h"
#include "internet/ip_list.h"
#include "platform/forms/as_user.h"
#include "tests/side_channels/pad_fixture.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

using Texts = std::vector<std::string>;

// Moves the pointer over the pad and delivers stroke datagrams, then checks the pixels drawn and
// the texts sent. A stroke is one decimal number, x times 10000 plus y, with a minus sign when the
// pen only moves there without drawing. Two strokes therefore make a line: a negative one places
// the pen and a positive one draws from that place. Drawn lines are looked for at a pixel between
// their ends in red, the pen colour chosen in SetUp, and refused strokes are shown by a stage that
// equals its earlier copy.
class HandwritingPadStrokes : public PadFixture {
protected:
  void SetUp() override {
    PadFixture::SetUp();
    // A red pen of width 1 tells drawn pixels from the background.
    Fpad_input->RadioButton3->SetChecked(true);
    Fpad_input->RadioButton6->SetChecked(true);
    lan.ClearSent();
  }
  // With the button up the pen is only placed; with it held a line is drawn from the last place. A
  // drawn line therefore takes two calls, the first with leftHeld false.
  static void MoveOver(forms::Image& picture, int x, int y, bool leftHeld) {
    forms::AsUser(picture).MouseMove(leftHeld ? forms::ssLeft : 0, x, y);
  }
};

TEST_F(HandwritingPadStrokes, TheOwnPenSendsEachEventAndDrawsWhereItWasHeld) {
  struct Case {
    const char* what;
    bool cutSheet;
    int fromX, fromY, toX, toY;
    Texts sent;
    int stageX, stageY;  // the middle of the drawn line on the stage
  };
  // On the stage (2, 34) with the button up gives -(2 * 10000 + 34) = -20034. On the cut sheet the
  // region's corner is added first: (1, 5) becomes (101, 205) and is sent as -1010205. Off the
  // picture a coordinate is held to at least 1, so (-8, 0) becomes (1, 1) and is sent as -10001.
  const Case cases[] = {
      {"stage", false, 2, 34, 12, 34, {"-20034", "120034"}, 7, 34},
      {"cut sheet at the region (100, 200)", true, 1, 5, 5, 5, {"-1010205", "1050205"}, 103, 205},
      {"off the picture the pointer stays on its edge", false, -8, 0, -8, 10, {"-10001", "10010"}, 1, 5},
  };
  Write();
  talk2e->CutSheetRect = {100, 200, 300, 300};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Red left by the row before could satisfy the pixel checks, so the pictures are emptied
    // first.
    Fpad_input->ClearPadImages();
    lan.ClearSent();
    forms::Image& picture = c.cutSheet ? *Fpad_input->Image2 : *Fpad_input->Image1;
    MoveOver(picture, c.fromX, c.fromY, false);
    MoveOver(picture, c.toX, c.toY, true);
    EXPECT_EQ(StrokesTo(kMember1), c.sent);
    EXPECT_EQ(StagePixel(c.stageX, c.stageY), gfx::kRed);
    // The cut sheet shows the line in its own coordinates, the stage the same line moved by (100,
    // 200): (3, 5) here is (103, 205) there.
    if (c.cutSheet) EXPECT_EQ(SheetPixel(3, 5), gfx::kRed);
  }
}

TEST_F(HandwritingPadStrokes, AReceivingPadIgnoresItsOwnPenAndAnUntickedSendBoxKeepsStrokesHome) {
  // A partner is linked although nothing may be sent, so the empty list at the end is due to the
  // send box alone.
  MakePartner();
  Fpad_input->CheckBox1->SetChecked(true);
  const std::vector<uint32_t> blank = StagePixels();
  MoveOver(*Fpad_input->Image1, 2, 34, false);
  MoveOver(*Fpad_input->Image1, 12, 34, true);
  EXPECT_EQ(StagePixels(), blank);

  Fpad_input->CheckBox1->SetChecked(false);
  MoveOver(*Fpad_input->Image1, 2, 34, false);
  MoveOver(*Fpad_input->Image1, 12, 34, true);
  EXPECT_EQ(StagePixel(7, 34), gfx::kRed);
  EXPECT_TRUE(StrokesTo(kMember1).empty());
}

TEST_F(HandwritingPadStrokes, TheReceiverDrawsDecimalStrokesInsideTheStageBoundsOnly) {
  Receive();
  const std::vector<uint32_t> blank = StagePixels();
  // A text 256 bytes or longer is dropped; leading zeros keep it a stroke.
  const std::string longest(255 - 6, '0'), tooLong(256 - 6, '0');
  // These texts fail in different ways: letters, an empty text, a leading space, a point outside
  // the stage such as 99990005 (x 9999, y 5), and -2147483648, whose positive value does not fit a
  // 32-bit int.
  for (const std::string& ignored : {std::string("0"), std::string("100000000"), std::string("abc"),
                                     std::string("12a"), std::string(""), std::string("99990005"),
                                     std::string("-2147483648"), std::string(" 300010"), tooLong + "300010"})
    DeliverStroke(ignored);
  EXPECT_EQ(StagePixels(), blank);

  // Places the pen at (10, 10). The padded stroke after it draws to (30, 10), so the line passes
  // through (20, 10).
  DeliverStroke("-100010");
  DeliverStroke(longest + "300010");
  EXPECT_EQ(StagePixel(20, 10), gfx::kRed) << "a line from the pen position";
  EXPECT_EQ(dialogs.Records.size(), 0u);
}

// Only the partner draws on this PC's stage, directly or through the relay
// companion while it is open; any other PC of the channel is ignored.
TEST_F(HandwritingPadStrokes, OnlyThePartnerAndTheOpenRelayDrawOnTheStage) {
  Receive();
  const std::vector<uint32_t> blank = StagePixels();
  struct Case {
    const char* what;
    std::string from;
    bool partnerLinked;
  };
  // The last case uses the partner's own address with the link off: a known address alone does not
  // allow drawing.
  for (const Case& c : {Case{"another member", kMember2, true}, Case{"an outsider", kOutsider, true},
                        Case{"the stand-in sender with the relay closed", "10.12.1.100", true},
                        Case{"the former partner after the release", kMember1, false}}) {
    SCOPED_TRACE(c.what);
    talk2e->PartnerLinkFlag = c.partnerLinked;
    DeliverStroke("-100010", c.from);
    DeliverStroke("300010", c.from);
    EXPECT_EQ(StagePixels(), blank);
  }

  // The same two strokes as in the refused cases, so what differs is the sender or the link and
  // not the text.
  talk2e->PartnerLinkFlag = true;
  DeliverStroke("-100010");
  DeliverStroke("300010");
  EXPECT_EQ(StagePixel(20, 10), gfx::kRed) << "the partner draws";
  RelayTap tap;
  // A relay packet is the port number followed by the stroke in Base64. This line lies at y 20,
  // clear of the partner's line at y 10, and is drawn once the pending work has run.
  tap.Data("6737" + talk2e->Base64Encode("-100020"));
  tap.Data("6737" + talk2e->Base64Encode("300020"));
  loop.RunPending();
  EXPECT_EQ(StagePixel(20, 20), gfx::kRed) << "the relay companion draws while it is open";
}

TEST_F(HandwritingPadStrokes, StrokesAreIgnoredUnlessBothReceiveBoxesAreTicked) {
  const std::vector<uint32_t> blank = StagePixels();
  for (const bool lan : {false, true}) {
    // Receive ticks both boxes again, so in each round exactly one of them is missing.
    Receive();
    (lan ? Fpad_input->CheckBox1 : talk2e->CheckBox22)->SetChecked(false);
    DeliverStroke("-100010");
    DeliverStroke("300010");
    EXPECT_EQ(StagePixels(), blank) << (lan ? "receive box unticked" : "LAN input unticked");
  }
}

TEST_F(HandwritingPadStrokes, WithTheCipherOnStrokesStillTravelPlain) {
  CipherOn();
  Write();
  // A single held move is enough to send one stroke, and its text must be readable on the wire.
  MoveOver(*Fpad_input->Image1, 12, 34, true);
  EXPECT_EQ(StrokesTo(kMember1), Texts{"120034"});

  Fpad_input->CheckBox3->SetChecked(false);
  Receive();
  DeliverStroke("-100010");
  DeliverStroke("300010");
  EXPECT_EQ(StagePixel(20, 10), gfx::kRed);
}

// A received stroke shows at once on a display at rest, and waits for the
// next scroll tick otherwise.
TEST_F(HandwritingPadStrokes, AReceivedLineRedrawsTheFramelessDisplayOnlyAtRest) {
  Receive();
  Fpad_input->CheckBox4->SetChecked(true);
  talk2e->ToggleFrameless();
  DeliverStroke("-100010");
  DeliverStroke("300010");
  EXPECT_EQ(talk2e->Image1->Picture().Pixel(20, 10), gfx::kRed);

  // An interval other than 0 means that the display is scrolling. The stage takes the line at
  // once, while the frameless picture does not have it yet.
  talk2e->Timer1->SetInterval(1000);
  DeliverStroke("-100020");
  DeliverStroke("300020");
  EXPECT_NE(talk2e->Image1->Picture().Pixel(20, 20), gfx::kRed);
  EXPECT_EQ(StagePixel(20, 20), gfx::kRed);
}

// Cut-sheet strokes land on the text the region was taken from, also after
// that text has scrolled up.
TEST_F(HandwritingPadStrokes, TheCutSheetRegionScrollsUpWithTheStage) {
  Receive();
  Fpad_input->CheckBox4->SetChecked(true);
  talk2e->ToggleFrameless();
  talk2e->CutSheetRect = {100, 200, 300, 260};
  // The two strokes make a short line from (150, 230) to (151, 230), inside the region.
  DeliverStroke("-1500230");
  DeliverStroke("1510230");
  talk2e->RichEdit2->Lines().Add(Sj(u8"スクロールして入る行"));
  while (talk2e->Timer1->Interval() != 0 && talk2e->CutSheetRect.Top == 200) loop.Advance(10);
  const int moved = 200 - talk2e->CutSheetRect.Top;
  // The wait also ends when the timer comes to rest. Without any movement the checks below would
  // compare the region with itself.
  ASSERT_GT(moved, 0);
  EXPECT_EQ(talk2e->CutSheetRect.Bottom, 260 - moved);
  EXPECT_EQ(StagePixel(150, 230 - moved), gfx::kRed);
}

TEST_F(HandwritingPadStrokes, OnChannel3StrokesGoTo6937AndTheRelayNames6737) {
  talk2e->ComboBox2->SetItemIndex(2);
  EnableMember(1, kMember1);
  // The port plan gives channel 3, index 2, a port 200 above that of the first channel. The relay
  // packet below still names 6737, so a receiver must not take the relay's number for the local
  // port.
  const uint16_t port = static_cast<uint16_t>(UdpPortPlan::Port(2, UdpPortPlan::Find("Fpad_input", "IdUDPServer1")->Offset));
  ASSERT_EQ(port, 6937);
  RelayTap tap;
  Write();
  lan.ClearSent();
  MoveOver(*Fpad_input->Image1, 12, 34, true);
  EXPECT_EQ(SentTo(kMember1, port), Texts{"120034"});
  EXPECT_EQ(tap.Joined(), Texts{"3,6737,120034"});
}

TEST_F(HandwritingPadStrokes, TheRelayAloneCarriesStrokesWithoutAPartner) {
  RelayTap tap;
  // The tick is accepted without a partner because the relay is open; the tap has to exist before
  // it.
  Fpad_input->CheckBox3->SetChecked(true);
  ASSERT_TRUE(Fpad_input->CheckBox3->Checked());
  MoveOver(*Fpad_input->Image1, 12, 34, false);
  EXPECT_EQ(tap.Joined(), Texts{"3,6737,-120034"});
  EXPECT_TRUE(StrokesTo(kMember1).empty());
}

TEST_F(HandwritingPadStrokes, ASendErrorIsPostedAndTheProbeIsAnsweredAtThePadPort) {
  Write();
  // Makes the sends to the pad port fail while the pointer moves. The error has to end in the log
  // and must not stop the drawing.
  clocked.failingSendPort = kPadPort;
  MoveOver(*Fpad_input->Image1, 2, 34, false);
  MoveOver(*Fpad_input->Image1, 12, 34, true);
  EXPECT_TRUE(LogContains(u8"【通信エラー】【pad1】LANケーブルが外れたりルータが切れた可能性あり。"));
  EXPECT_EQ(StagePixel(7, 34), gfx::kRed) << "the own stage is drawn all the same";
  EXPECT_FALSE(LogContains(u8"【pad2】"));

  clocked.failingSendPort = 0;
  Fip_list->CheckBox42->SetChecked(true);
  lan.ClearSent();
  // The probe comes from member 2, who is not the partner, while the receive box is unticked:
  // probes are answered apart from the rules for strokes. The answer $UPP2$ is only logged.
  DeliverStroke("$UPP1$", kMember2);
  EXPECT_EQ(StrokesTo(kMember2), Texts{"$UPP2$"});
  EXPECT_TRUE(LogContains(u8"ｐ）手書き（６７３７）■パンチ■192.168.1.22"));
  DeliverStroke("$UPP2$", kMember2);
  EXPECT_TRUE(LogContains(u8"ｐ）手書き（６７３７）■応答■192.168.1.22"));
}

}  // namespace
}  // namespace hanaso_test
