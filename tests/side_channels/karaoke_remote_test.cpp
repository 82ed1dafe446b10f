// The karaoke remote: the line steps, the sliders and their keys, the two
// channels to and from the partner, the option rules, the partner's
// switches and the picture karaoke's colour wipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/side_channels/karaoke_remote_fixture.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

using Step = KaraokeStep;

// With these numbers the line may lie from 5 to 11. A step that would leave this range turns back
// by one instead: 11 goes to 10 on the next line, 5 to 6 on the previous one.
TEST(KaraokeLineSteps, StayBetweenOneAboveTheTopRowAndOneBelowTheNewestLine) {
  // n = 10 newest, v = 4 visible: the top row shows line 6.
  struct Case {
    Step step;
    int k, expected;
  };
  const std::vector<Case> cases = {
      {Step::NextLine, 8, 9},        {Step::NextLine, 10, 11},      {Step::NextLine, 11, 10},
      {Step::NextLine, 3, 4},        {Step::PreviousLine, 8, 7},    {Step::PreviousLine, 6, 5},
      {Step::PreviousLine, 5, 6},    {Step::SliderAtEnd, 9, 10},    {Step::SliderAtEnd, 10, 10},
      {Step::SliderAtEnd, 11, 10},   {Step::SliderAtStart, 6, 5},   {Step::SliderAtStart, 5, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.step) << " from " << c.k);
    // The slider's end is stricter than the next-line step: from 10, the newest line, it stays on
    // 10, where the step would go on to 11.
    EXPECT_EQ(KaraokeLineAfter(c.step, c.k, 10, 4), c.expected);
  }
}

// A class of its own gives these tests their suite name and serves as the base of the colour wipe
// fixture below.
class KaraokeRemote : public KaraokeRemoteFixture {};

// === Keys on the sliders ===

TEST_F(KaraokeRemote, BothSlidersRunFrom0To100InPagesOf10WithoutTickMarks) {
  // Positions are percentages, and they travel to the partner as plain numbers in this range; a
  // receiving page ignores 150 and -1.
  for (const forms::TrackBar* slider : {Fkaraoke->TrackBar1, Fkaraoke->TrackBar2}) {
    SCOPED_TRACE(slider->Name());
    EXPECT_EQ(slider->Min(), 0);
    EXPECT_EQ(slider->Max(), 100);
    EXPECT_EQ(slider->PageSize(), 10);
    EXPECT_EQ(slider->TickStyle(), forms::TickStyle::None);
  }
}

// A key that would carry the slider past an end steps the line instead. From 98, right goes on to
// the next line and puts the slider at 1; from 2, left goes back a line and puts it at 99. Up and
// down step at once from any position, set the slider to 1 and do not beep.
TEST_F(KaraokeRemote, PictureSliderKeysMoveTheSliderAndStepLinesWithABeepAtEitherEnd) {
  struct Case {
    const char* what;
    int start;
    uint16_t key;
    forms::ShiftState shift;
    // The change of the karaoke line, the slider's position afterwards and the number of beeps
    // added by the key.
    int lineStep, position, beeps;
  };
  const std::vector<Case> cases = {
      {"right reaches 100", 98, kRight, 0, 1, 1, 1},   {"left reaches 0", 2, kLeft, 0, -1, 99, 1},
      {"right", 50, kRight, 0, 0, 54, 0},              {"shift right", 50, kRight, forms::ssShift, 0, 60, 0},
      {"shift left", 50, kLeft, forms::ssShift, 0, 40, 0}, {"down", 50, kDown, 0, 1, 1, 0},
      {"up", 50, kUp, 0, -1, 1, 0},
  };
  DisplayLines(12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two lines above the newest, so that a step either way has room and no case meets the turning
    // point at the end of the range.
    talk2e->KaraokeLine = Newest() - 2;
    Fkaraoke->TrackBar1->SetPosition(c.start);
    // The recorder keeps a running total over the cases, so the difference is compared.
    const int beeps = Beeps();
    PressOn(Fkaraoke->TrackBar1, c.key, c.shift);
    EXPECT_EQ(talk2e->KaraokeLine, Newest() - 2 + c.lineStep);
    EXPECT_EQ(Fkaraoke->TrackBar1->Position(), c.position);
    EXPECT_EQ(Beeps() - beeps, c.beeps);
  }
}

// The slider holds a percentage, while Edit6 shows columns and Edit7 their maximum. With a maximum
// of 20, position 50 is 10 columns, and the right key adds one column, which is 5 %.
TEST_F(KaraokeRemote, CharacterSliderColoursTheMaximumsShareAndAMaximumOfZeroCountsAsOneColumn) {
  DisplayLines(12);
  talk2e->KaraokeLine = Newest() - 2;
  Fkaraoke->TrackBar2->SetPosition(50);
  EXPECT_EQ(Fkaraoke->Edit6->Text(), "10");
  PressOn(Fkaraoke->TrackBar2, kRight);
  EXPECT_EQ(Fkaraoke->TrackBar2->Position(), 55) << "one column of 20 is 5 %";

  // Taken as one column, so one key is worth 100 %: from 55 it passes the end, steps the line and
  // leaves the slider at 1. One percent of a single column then shows as 0.
  Fkaraoke->Edit7->SetText("0");
  const int beeps = Beeps();
  PressOn(Fkaraoke->TrackBar2, kRight);
  EXPECT_EQ(talk2e->KaraokeLine, Newest() - 1) << "the whole slider in one key reaches the end";
  EXPECT_EQ(Fkaraoke->TrackBar2->Position(), 1);
  EXPECT_EQ(Beeps() - beeps, 1);
  EXPECT_EQ(Fkaraoke->Edit6->Text(), "0");
}

// === The two channels ===

TEST_F(KaraokeRemote, PositionsAndLineStepsReachThePartnerAndApplyThereAsTheyDidHere) {
  CipherOn();
  ChoosePartner();
  DisplayLines(12);
  // Low enough for the two steps below, one from each slider, to end at start + 2 without reaching
  // the newest line.
  const int start = Newest() - 3;
  talk2e->KaraokeLine = start;
  Fkaraoke->CheckBox59->SetChecked(true);
  Fkaraoke->CheckBox3->SetChecked(true);
  Fkaraoke->TrackBar1->SetPosition(30);
  // A step goes out as two datagrams, the slider's new position 1 and then $next$. The partner
  // therefore gets "30", "1", "$next$" on the picture port, and the character slider sends its own
  // three on the other port.
  PressOn(Fkaraoke->TrackBar1, kDown);
  Fkaraoke->TrackBar2->SetPosition(40);
  PressOn(Fkaraoke->TrackBar2, kDown);
  const std::vector<std::string> picture = PartnerGot(kPicturePort), character = PartnerGot(kCharPort);
  EXPECT_EQ(picture, (std::vector<std::string>{"30", "1", "$next$"}));
  EXPECT_EQ(character, (std::vector<std::string>{"40", "1", "$next$"}));
  const int sentLine = talk2e->KaraokeLine;
  ASSERT_EQ(sentLine, start + 2);

  // This PC as the partner: the same datagrams bring it to the same state.
  Fkaraoke->CheckBox60->SetChecked(true);
  Fkaraoke->CheckBox4->SetChecked(true);
  ASSERT_FALSE(Fkaraoke->CheckBox59->Checked());
  ASSERT_FALSE(Fkaraoke->CheckBox3->Checked());
  // Line and slider are moved away from the state that was sent, so that the equal values at the
  // end have to come from the datagrams.
  talk2e->KaraokeLine = start;
  Fkaraoke->TrackBar1->SetPosition(70);
  // Empties the record of what was sent, so that anything found on the picture port at the end is
  // a reply to the datagrams.
  lan.ClearSent();
  for (const std::string& text : picture) FromPartner(kPicturePort, text);
  for (const std::string& text : character) FromPartner(kCharPort, text);
  EXPECT_EQ(talk2e->KaraokeLine, sentLine);
  EXPECT_EQ(Fkaraoke->TrackBar1->Position(), 1);
  EXPECT_EQ(Fkaraoke->TrackBar2->Position(), 1);
  EXPECT_TRUE(PartnerGot(kPicturePort).empty()) << "a receiving page sends nothing back";
}

// Whole numbers from 0 to 100 set the slider, and $next$ and $befor$ step the line and set the
// slider to 1. Letters, an empty text, numbers out of range and 256 digits change nothing and open
// no dialog.
TEST_F(KaraokeRemote, AReceivingPageTakesPositionsAndStepsAndIgnoresWhatIsNoneOfThem) {
  CipherOn();
  DisplayLines(12);
  Fkaraoke->CheckBox60->SetChecked(true);
  Fkaraoke->CheckBox4->SetChecked(true);
  struct Case {
    std::string text;
    // The positions expected on the two sliders and the change of the line. 20 is the value set
    // before each datagram, so it means that the text was ignored.
    int picture, character, lineStep;
  };
  const std::vector<Case> cases = {
      {"57", 57, 57, 0},          {"abc", 20, 20, 0},           {"150", 20, 20, 0},
      {"-1", 20, 20, 0},          {"", 20, 20, 0},              {"$next$", 1, 1, 1},
      {"$befor$", 1, 1, -1},      {std::string(256, '5'), 20, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 10));
    for (forms::TrackBar* slider : {Fkaraoke->TrackBar1, Fkaraoke->TrackBar2}) slider->SetPosition(20);
    talk2e->KaraokeLine = Newest() - 2;
    FromPartner(kPicturePort, c.text);
    EXPECT_EQ(Fkaraoke->TrackBar1->Position(), c.picture);
    // Set back because the picture datagram may already have stepped the line; without this,
    // $next$ on both ports would count as two steps.
    talk2e->KaraokeLine = Newest() - 2;
    FromPartner(kCharPort, c.text);
    EXPECT_EQ(Fkaraoke->TrackBar2->Position(), c.character);
    EXPECT_EQ(talk2e->KaraokeLine, Newest() - 2 + c.lineStep);
  }
  EXPECT_TRUE(dialogs.Records.empty());

  Fkaraoke->CheckBox60->SetChecked(false);
  Fkaraoke->CheckBox4->SetChecked(false);
  FromPartner(kPicturePort, "57");
  FromPartner(kCharPort, "57");
  // The last case above was an ignored text, which left both sliders at 20. Still 20 after two
  // valid positions shows that pages with receiving off take nothing.
  EXPECT_EQ(Fkaraoke->TrackBar1->Position(), 20);
  EXPECT_EQ(Fkaraoke->TrackBar2->Position(), 20);
}

// An answer goes back on the port the probe came to, so the picture and the character page report
// themselves separately.
TEST_F(KaraokeRemote, ProbesAreAnsweredOnlyWhileThePageReceives) {
  for (const bool receiving : {true, false}) {
    SCOPED_TRACE(receiving);
    Fkaraoke->CheckBox60->SetChecked(receiving);
    Fkaraoke->CheckBox4->SetChecked(receiving);
    // The answers of the receiving round would otherwise still be on record when the second round
    // expects none.
    lan.ClearSent();
    FromPartner(kPicturePort, "$UPP1$");
    FromPartner(kCharPort, "$UPP1$");
    const std::vector<std::string> answer = receiving ? std::vector<std::string>{"$UPP2$"} : std::vector<std::string>{};
    EXPECT_EQ(SentTo(kPartner, kPicturePort), answer);
    EXPECT_EQ(SentTo(kPartner, kCharPort), answer);
  }
}

// No partner is chosen here. With the relay selected the send boxes stay ticked all the same,
// where the option rules below would clear them for want of a partner.
TEST_F(KaraokeRemote, WithTheRelayOpenTheTextsGoAsKind3OnTheFirstChannelsPorts) {
  talk2e->ComboBox2->SetItemIndex(2);
  RelayTap tap;
  Fkaraoke->CheckBox59->SetChecked(true);
  Fkaraoke->CheckBox3->SetChecked(true);
  ASSERT_TRUE(Fkaraoke->CheckBox59->Checked()) << "the relay stands for the partner";
  ASSERT_TRUE(Fkaraoke->CheckBox3->Checked());
  EXPECT_TRUE(LogContains(u8"telecomで、カラオケ送信します。"));
  Fkaraoke->TrackBar1->SetPosition(30);
  Fkaraoke->TrackBar2->SetPosition(40);
  // Both sliders use the same kind, so the port field alone tells picture from character. The
  // exact list also shows that ticking the boxes put no packet on the relay.
  EXPECT_EQ(tap.Packets(), (std::vector<RelayPacket>{{"3", "6728", "30"}, {"3", "6716", "40"}}));
}

TEST_F(KaraokeRemote, ASendErrorIsReportedWithItsTag) {
  ChoosePartner();
  Fkaraoke->CheckBox59->SetChecked(true);
  // Set after the box was ticked, so the first failing send is the slider's position. The tag in
  // the notice names the channel: karaoke1 for the picture, karaoke2 for the characters.
  clocked.failingSendHost = kPartner;
  Fkaraoke->TrackBar1->SetPosition(30);
  EXPECT_TRUE(LogContains(u8"【通信エラー】【karaoke1】"));
  Fkaraoke->CheckBox3->SetChecked(true);
  Fkaraoke->TrackBar2->SetPosition(30);
  EXPECT_TRUE(LogContains(u8"【通信エラー】【karaoke2】"));
}

// === Options and buttons ===

TEST_F(KaraokeRemote, OptionRulesNeverLeaveSendAndReceiveTickedTogether) {
  struct Case {
    const char* what;
    // Functions, because the loop has to run them after it has cleared the boxes and the partner
    // of the case before.
    std::function<void()> setUp, act;
    // CheckBox58, 59, 60, 2, 3, 4
    std::vector<bool> boxes;
    // Empty where the case checks no notice.
    std::u8string notice;
  };
  auto& k = *Fkaraoke;
  const std::vector<Case> cases = {
      {"receive picture", [&] { ChoosePartner(); k.CheckBox59->SetChecked(true); },
       [&] { k.CheckBox60->SetChecked(true); }, {true, false, true, false, false, false}, u8""},
      {"send picture", [&] { ChoosePartner(); k.CheckBox60->SetChecked(true); },
       [&] { k.CheckBox59->SetChecked(true); }, {true, true, false, false, false, false}, u8""},
      {"send picture without a partner", [] {}, [&] { k.CheckBox59->SetChecked(true); },
       {false, false, false, false, false, false}, u8"色変わり表示は、パートナーに送信します。"},
      {"receive characters", [&] { ChoosePartner(); k.CheckBox3->SetChecked(true); },
       [&] { k.CheckBox4->SetChecked(true); }, {false, false, false, true, false, true}, u8""},
      {"send characters without a partner", [] {}, [&] { k.CheckBox3->SetChecked(true); },
       {false, false, false, false, false, false}, u8"「カラオケリモコン」は、パートナーに送信します。"},
      {"characters after picture", [&] { k.CheckBox58->SetChecked(true); },
       [&] { k.CheckBox2->SetChecked(true); }, {false, false, false, true, false, false},
       u8"「カラオケ」のチェックを外します。"},
      {"picture after characters", [&] { k.CheckBox2->SetChecked(true); },
       [&] { k.CheckBox58->SetChecked(true); }, {true, false, false, false, false, false},
       u8"「文字カラオケ」のチェックを外します。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (forms::CheckBox* box : {k.CheckBox59, k.CheckBox60, k.CheckBox3, k.CheckBox4, k.CheckBox58, k.CheckBox2})
      box->SetChecked(false);
    talk2e->PartnerLinkFlag = false;
    c.setUp();
    // Counted after the set-up and before the act: the log runs on through all the cases, so just
    // the one notice added by the act is expected.
    const int notices = c.notice.empty() ? 0 : LogCount(c.notice);
    c.act();
    EXPECT_EQ((std::vector<bool>{k.CheckBox58->Checked(), k.CheckBox59->Checked(), k.CheckBox60->Checked(),
                                 k.CheckBox2->Checked(), k.CheckBox3->Checked(), k.CheckBox4->Checked()}),
              c.boxes);
    if (!c.notice.empty()) {
      EXPECT_EQ(LogCount(c.notice), notices + 1);
    }
  }
}

TEST_F(KaraokeRemote, PictureKaraokeTakesRubyOffAndMakesTheDisplayWhiteWithBlackText) {
  // Ruby on and white text on black are the opposite of what the tick has to bring about, so the
  // checks cannot pass on the defaults. The wipe colours black pixels and leaves white ones, hence
  // the black text on white.
  talk2e->CheckBox_9s_34->SetChecked(true);
  talk2e->RichEdit2->SetColor(gfx::kBlack);
  Ttalk2e::SetFontColour(*talk2e->RichEdit2, gfx::kWhite);
  Fkaraoke->CheckBox58->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox_9s_34->Checked());
  EXPECT_TRUE(LogContains(u8"「ルビを表示する」チェックを外しました。"));
  EXPECT_EQ(talk2e->RichEdit2->Color(), gfx::kWhite);
  EXPECT_EQ(talk2e->RichEdit2->Font().Color, gfx::kBlack);
  // The button and the label take turns: the label stands in while picture karaoke is on, and the
  // button returns once it is off.
  EXPECT_FALSE(talk2e->Button2->Visible());
  EXPECT_TRUE(talk2e->Label_9s_281->Visible());
  Fkaraoke->CheckBox58->SetChecked(false);
  EXPECT_TRUE(talk2e->Button2->Visible());
  EXPECT_FALSE(talk2e->Label_9s_281->Visible());
}

// The partner is told to display and receive, while this PC ticks display and send, so that the
// two ends fit together. The off buttons send the opposite pair and leave all six own boxes clear.
TEST_F(KaraokeRemote, OnAndOffSwitchThePartnersKaraokeAndSetTheOwnBoxes) {
  ChoosePartner();
  struct Case {
    forms::Button* button;
    std::vector<std::u8string> lines;
    std::vector<bool> boxes;  // CheckBox58, 59, 60, 2, 3, 4
  };
  auto& k = *Fkaraoke;
  const std::vector<Case> cases = {
      {k.Button6,
       {u8"$set$174:on:「色変わり」表示する", u8"$set$176:on:「色変わり」受信する"},
       {true, true, false, false, false, false}},
      {k.Button5,
       {u8"$set$174:off:「色変わり」表示しない", u8"$set$176:off:「色変わり」受信しない"},
       {false, false, false, false, false, false}},
      {k.Button10,
       {u8"$set$441:true:「文字カラオケ」ウインドの「自分の色を変える」のチェック",
        u8"$set$443:true:「文字カラオケ」ウインドの「受信する」のチェック"},
       {false, false, false, true, true, false}},
      {k.Button11,
       {u8"$set$441:false:「文字カラオケ」ウインドの「自分の色を変える」のチェック",
        u8"$set$443:false:「文字カラオケ」ウインドの「受信する」のチェック"},
       {false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->Name());
    for (forms::CheckBox* box : {k.CheckBox59, k.CheckBox3}) box->SetChecked(false);
    // Starts from the receiving side, so that an on button has to turn this PC round to sending
    // and also clear the boxes of the other kind of karaoke.
    for (forms::CheckBox* box : {k.CheckBox60, k.CheckBox4}) box->SetChecked(true);
    lan.ClearSent();
    c.button->Click();
    // The two settings travel as one block between a header line and $end$, and the comparison
    // covers their order as well.
    std::vector<std::string> block{Sj(u8"$set$999:＜番号付き表示設定ファイル２＞")};
    for (const std::u8string& line : c.lines) block.push_back(Sj(line));
    block.push_back("$end$");
    EXPECT_EQ(SettingsToPartner(), block);
    EXPECT_EQ((std::vector<bool>{k.CheckBox58->Checked(), k.CheckBox59->Checked(), k.CheckBox60->Checked(),
                                 k.CheckBox2->Checked(), k.CheckBox3->Checked(), k.CheckBox4->Checked()}),
              c.boxes);
  }
}

TEST_F(KaraokeRemote, ColourSendsCarryTheColourAsASignedNumberAlsoWithoutAPartner) {
  ChoosePartner();
  // The top bit is set, so the number goes out negative: 0x80000008 less 2^32 is -2147483640. The
  // second colour has red in its low byte: 128 * 256 + 255 * 65536 = 16744448.
  Fkaraoke->ColorDialog1->SelColor = static_cast<gfx::Color>(0x80000008);
  Fkaraoke->ColorDialog2->SelColor = gfx::RGB(0, 128, 255);
  Fkaraoke->Button12->Click();
  Fkaraoke->Button9->Click();
  const std::string header = Sj(u8"$set$999:＜番号付き表示設定ファイル２＞");
  EXPECT_EQ(SettingsToPartner(),
            (std::vector<std::string>{header, Sj(u8"$set$184:-2147483640:「カラオケ」ウインドの変化色"),
                                      Sj(u8"$set$619:true:再描画"), "$end$", header,
                                      Sj(u8"$set$450:16744448:「文字カラオケ」ウインドの変化色"),
                                      Sj(u8"$set$619:true:再描画"), "$end$"}));
  // With the link flag off, the click has to add one notice that no partner is named; it is
  // counted against the number already in the log.
  talk2e->PartnerLinkFlag = false;
  const int notices = LogCount(u8"パートナーが指名されていません。");
  Fkaraoke->Button12->Click();
  EXPECT_EQ(LogCount(u8"パートナーが指名されていません。"), notices + 1);
}

TEST_F(KaraokeRemote, StepFieldsBelowOneBecomeOneAndTheArrowsFollowTheFields) {
  // Corrected as soon as the text is set; a step of 0 would leave the key without effect.
  Fkaraoke->Edit2->SetText("0");
  EXPECT_EQ(Fkaraoke->Edit2->Text(), "1");
  Fkaraoke->Edit3->SetText("25");
  EXPECT_EQ(Fkaraoke->UpDown2->Position(), 25);
  Fkaraoke->Edit7->SetText("40");
  EXPECT_EQ(Fkaraoke->UpDown6->Position(), 40);
  Fkaraoke->TrackBar1->SetPosition(50);
  // Shift with an arrow key moves by the number in Edit3, so 50 + 25 = 75.
  PressOn(Fkaraoke->TrackBar1, kRight, forms::ssShift);
  EXPECT_EQ(Fkaraoke->TrackBar1->Position(), 75);
}

// === The colour wipe ===

class KaraokeWipe : public KaraokeRemote {
protected:
  // Ticking the box comes first because it turns the display to black text on white, the colours
  // that the pixel counts rely on.
  void SetUp() override {
    KaraokeRemote::SetUp();
    Fkaraoke->CheckBox58->SetChecked(true);
    // Full-width squares fill their cells with black, on every row of the display.
    DisplayLines(std::max(12, Visible() + 2), Sj(u8"■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■"));
    // Puts the karaoke line in row 2, counted from 0: rows 0 and 1 lie above it, row 3 below. The
    // tests address the rows by these numbers.
    talk2e->KaraokeLine = Newest() - Visible() + 2;
  }
  // Pixels of exactly these three colours; shades in between, as on smoothed edges, fall into none
  // of them.
  struct Counts {
    int karaoke = 0, black = 0, white = 0;
  };
  // The pixels of one row from x0 to x1 by their colour.
  static Counts CountRow(int row, int x0, int x1) {
    const gfx::Bitmap& picture = talk2e->Image1->Picture();
    const int pitch = talk2e->Scroll.LinePitchNow;
    Counts counts;
    // A row is one line pitch high. The bounds of the picture cut off a last row or a width that
    // reaches beyond it.
    for (int y = row * pitch; y < (row + 1) * pitch && y < picture.Height(); ++y)
      for (int x = x0; x < x1 && x < picture.Width(); ++x) {
        const gfx::Color pixel = picture.Pixel(x, y);
        // A comparison adds 1 when it holds. Red is the colour the wipe paints with in these
        // tests.
        counts.karaoke += pixel == gfx::kRed;
        counts.black += pixel == gfx::kBlack;
        counts.white += pixel == gfx::kWhite;
      }
    return counts;
  }
};

// Rows above the karaoke line count as sung and are coloured whole, the line itself up to the
// slider's share, and rows below not at all. No black may remain in a coloured part, and white has
// to remain between the characters.
TEST_F(KaraokeWipe, BlackTextTakesTheColourWhiteStaysAndTheKaraokeRowIsColouredToTheSlidersShare) {
  Fkaraoke->TrackBar1->SetPosition(50);
  const int half = talk2e->ClientWidth() / 2;
  for (const int row : {0, 1}) {
    SCOPED_TRACE(row);
    const Counts above = CountRow(row, 0, talk2e->ClientWidth());
    EXPECT_GT(above.karaoke, 0);
    EXPECT_EQ(above.black, 0);
    EXPECT_GT(above.white, 0);
  }
  // At position 50 the border falls on half the client width, so the left half holds no black and
  // the right half no karaoke colour.
  const Counts left = CountRow(2, 0, half), right = CountRow(2, half, talk2e->ClientWidth());
  EXPECT_GT(left.karaoke, 0);
  EXPECT_EQ(left.black, 0);
  EXPECT_GT(right.black, 0);
  EXPECT_EQ(right.karaoke, 0);
  const Counts below = CountRow(3, 0, talk2e->ClientWidth());
  EXPECT_GT(below.black, 0);
  EXPECT_EQ(below.karaoke, 0);
}

TEST_F(KaraokeWipe, AStepBackTakesTheColourOffTheLineItLeaves) {
  // At position 1 already, the step's own drawing is all there is.
  Fkaraoke->TrackBar1->SetPosition(1);
  // Row 1 must be coloured before the step, or finding no colour there afterwards would prove
  // nothing.
  ASSERT_GT(CountRow(1, 0, talk2e->ClientWidth()).karaoke, 0);
  PressOn(Fkaraoke->TrackBar1, kUp);
  const int w = talk2e->ClientWidth();
  // Counting starts at a tenth of the width to leave out the strip at the left that position 1
  // still colours. Row 0 stays above the karaoke line and keeps its colour whole.
  EXPECT_EQ(CountRow(1, w / 10, w).karaoke, 0) << "row 1 is the karaoke line, at 1 %";
  EXPECT_GT(CountRow(1, w / 10, w).black, 0);
  EXPECT_GT(CountRow(0, 0, w).karaoke, 0);
  EXPECT_EQ(CountRow(0, 0, w).black, 0);
}

TEST_F(KaraokeWipe, WhileTheDisplayScrollsTheSliderDoesNotDraw) {
  // An interval above zero on this timer is what marks the display as scrolling; it is set back to
  // 0 at the end.
  talk2e->Timer1->SetInterval(20);
  // A copy of all the pixels, so that a change anywhere in the picture would be noticed and not
  // just one in the karaoke row.
  const std::vector<uint32_t> before = talk2e->Image1->Picture().Pixels();
  Fkaraoke->TrackBar1->SetPosition(80);
  EXPECT_EQ(talk2e->Image1->Picture().Pixels(), before);
  talk2e->Timer1->SetInterval(0);
}

}  // namespace
}  // namespace hanaso_test
