/*
 * Drives the main window through its screen layouts and checks the controls, the state and the log
 * after each step: the frameless screen on F1, the line fit on F3, the word-processor screen with
 * its stage button, and the fixed zoom. ScreenModeSendTest goes on to the send button, which
 * passes the rows on screen to a member as one block of lines, and the last test repeats that over
 * real sockets. WordProcessorStage, the stage button's caption and CheckBox85 together tell which
 * step the window is in. Layout and option boxes come first, because the keys and buttons act
 * according to them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "tests/main_window/typist_input_support.h"
#include "tests/platform/net/udp_test_support.h"

namespace {

using hanaso_test::Sj;

class ScreenModeTest : public hanaso_test::TypistFixture {
protected:
  static constexpr uint16_t kCorrectionPort = 6713;

  // The display-only layout, whose key field takes F1 to F3.
  void DisplayOnly() { talk2e->RadioButton13->SetChecked(true); }
  // A key on the key field; the key as the handler left it (0 when it took it).
  uint16_t Key(uint16_t key) {
    // The handler takes the key by reference and clears it when it has dealt with it, so a local
    // variable carries the answer back.
    uint16_t left = key;
    talk2e->Edit77KeyDown(talk2e->Edit77, left, 0);
    return left;
  }
  void ClickStage() { forms::AsUser(*talk2e->Button12).Click(); }
  std::string Stage() const { return talk2e->Button12->Caption(); }
  bool Framed() const { return talk2e->PageControl1->Visible(); }
  // Lines added to DisplayBuffer as one change, as a received entry adds them.
  void Append(std::initializer_list<std::u8string> lines) {
    text::Strings& buffer = talk2e->RichEdit2->Lines();
    buffer.BeginUpdate();
    for (const auto& line : lines) buffer.Add(Sj(line));
    buffer.EndUpdate();
  }
};

TEST_F(ScreenModeTest, F1TogglesTheFramelessScreenAndKeepsTheAutoFitForTheReturn) {
  DisplayOnly();
  // Ticked first because F1 has to clear this box for the frameless screen and tick it again on
  // the way back.
  talk2e->CheckBox67->SetChecked(true);
  talk2e->CheckBox8->SetChecked(true);
  talk2e->CheckBox50->SetChecked(true);

  EXPECT_EQ(Key(forms::vk::F1), 0);
  EXPECT_FALSE(Framed());
  EXPECT_FALSE(talk2e->Image1->Visible());
  EXPECT_TRUE(talk2e->Image2->Visible());
  EXPECT_TRUE(talk2e->SecondSurfaceActive);
  EXPECT_EQ(talk2e->BorderStyle(), forms::BorderStyle::None);
  EXPECT_FALSE(talk2e->CheckBox67->Checked());
  EXPECT_FALSE(talk2e->CheckBox50->Checked()) << "no input position marks on the frameless screen";
  EXPECT_EQ(talk2e->Timer1->Interval(), 0);
  // Going frameless leaves two resizes to be skipped, so that the window's own change of size is
  // not taken for one by the user.
  EXPECT_EQ(talk2e->ResizeSkipCount, 2);
  EXPECT_TRUE(LogContains(u8"タグを消します。タグを表示させる（戻る）には、Ｆ１キーを押します。"));

  Key(forms::vk::F1);
  EXPECT_TRUE(Framed());
  EXPECT_TRUE(talk2e->Image1->Visible());
  EXPECT_FALSE(talk2e->Image2->Visible());
  EXPECT_FALSE(talk2e->SecondSurfaceActive);
  EXPECT_EQ(talk2e->BorderStyle(), forms::BorderStyle::Sizeable);
  EXPECT_TRUE(talk2e->CheckBox67->Checked());
  // The buffer control is parked 20 pixels below the screen's lower edge: out of sight, yet still
  // holding the lines.
  EXPECT_EQ(talk2e->RichEdit2->Top(), forms::Screen().Height + 20);
  EXPECT_EQ(LogCount(u8"タグを消します。"), 1) << "the notice comes only on leaving the framed screen";
}

// A disabled field cannot take the focus. The failure must end as one log line, with the frame
// gone and the normal result 0, not as an error that leaves the toggle half done.
TEST_F(ScreenModeTest, AKeyFieldThatCannotTakeTheFocusIsReportedAndTheScreenStillToggles) {
  DisplayOnly();
  talk2e->Edit77->SetEnabled(false);
  EXPECT_EQ(talk2e->ToggleFrameless(), 0);
  EXPECT_FALSE(Framed());
  EXPECT_EQ(LogCount(u8"【ToggleFrameless】SetFocusエラー。F1キーが効かなくなった可能性あり。"), 1);
}

TEST_F(ScreenModeTest, F1IsRefusedOnTheWordProcessorScreenWhichF2LeavesAndInNoteTaking) {
  DisplayOnly();
  talk2e->AdvanceWordProcessorScreen();
  ASSERT_EQ(talk2e->WordProcessorStage, 1);
  Key(forms::vk::F1);
  EXPECT_TRUE(Framed());
  EXPECT_TRUE(LogContains(u8"ワープロ画面の時は、「枠なし」にできません。"));

  EXPECT_EQ(Key(forms::vk::F2), 0);
  EXPECT_EQ(talk2e->WordProcessorStage, 0) << "F2 leaves the word-processor screen";
  talk2e->CheckBox81->SetChecked(true);
  // The key counts as handled even though the request is refused: 0 comes back, the frame stays
  // and the log gives the reason.
  EXPECT_EQ(Key(forms::vk::F1), 0);
  EXPECT_TRUE(Framed());
  EXPECT_TRUE(LogContains(u8"PCテイク時は、「枠なし」画面にはなりません。"));
}

// F3 fits the lines to the window only with an automatic fit to keep;
// without one the key goes on unhandled.
struct F3Case {
  const char* name;
  bool autoFit;
  int windowHeight;
  // linesChange tells whether Edit8 must move away from "4"; notice tells whether the missing
  // automatic fit must be logged.
  bool linesChange, notice;
};

TEST_F(ScreenModeTest, F3FitsTheLinesToTheWindowHeight) {
  const std::vector<F3Case> cases = {
      {"no automatic fit", false, 480, false, true},
      {"automatic fit", true, 480, true, false},
      {"a window too low for a line", true, 10, false, false},
  };
  DisplayOnly();
  for (const F3Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->CheckBox67->SetChecked(c.autoFit);
    talk2e->SetHeight(c.windowHeight);
    // Put back to "4" each round, so that a new line count can be told from the one the round
    // before left. In the low window the key is taken but the text stays, and the line count and
    // pitch must not fall below 1.
    talk2e->Edit8->SetText("4");
    // The log goes on growing over the cases, so each case looks at the increase and not at the
    // total.
    const int notices = LogCount(u8"「行間を自動調整する」のチェックが入ってません。");

    const uint16_t left = Key(forms::vk::F3);

    EXPECT_EQ(left, c.autoFit ? 0 : forms::vk::F3);
    EXPECT_EQ(talk2e->Edit8->Text() != "4", c.linesChange);
    EXPECT_GE(talk2e->Scroll.VisibleLines, 1);
    EXPECT_GE(talk2e->Scroll.LinePitch, 1);
    EXPECT_EQ(LogCount(u8"「行間を自動調整する」のチェックが入ってません。"), notices + (c.notice ? 1 : 0));
  }
}

// With the send option on, the first click goes from "ワ" to "止", and further clicks switch between
// "止" and "動". Correction mode, CheckBox85, is on in "動" and off again in "止", and the focus moves
// between RichEdit2 and RichEdit1 with it.
TEST_F(ScreenModeTest, TheStageButtonStepsThroughCorrectionModeWithTheSendButton) {
  talk2e->RadioButton5->SetChecked(true);
  talk2e->CheckBox60->SetChecked(true);
  // Set running by hand, so that the 0 after the first click shows that the stage button stopped
  // it.
  talk2e->Timer1->SetInterval(30);

  ClickStage();
  EXPECT_EQ(Stage(), Sj(u8"止"));
  EXPECT_EQ(talk2e->WordProcessorStage, 1);
  EXPECT_EQ(talk2e->Timer1->Interval(), 0);
  EXPECT_TRUE(talk2e->Button14->Visible());
  EXPECT_EQ(talk2e->RichEdit2->Top(), talk2e->Panel6->Top());
  EXPECT_EQ(talk2e->RichEdit2->Width(), talk2e->Panel6->Width());
  EXPECT_TRUE(talk2e->RichEdit2->TabStop());
  // RichEdit1 gives up 75 pixels at its left and is narrowed by the same 75, so it does not grow
  // past the panel's width.
  EXPECT_EQ(talk2e->RichEdit1->Left(), 75);
  EXPECT_EQ(talk2e->RichEdit1->Width(), talk2e->Panel6->Width() - 75);

  ClickStage();
  EXPECT_EQ(Stage(), Sj(u8"動"));
  EXPECT_TRUE(talk2e->CheckBox85->Checked());
  EXPECT_EQ(talk2e->RichEdit1->Color(), 255);
  EXPECT_FALSE(talk2e->RichEdit1->TabStop());
  EXPECT_TRUE(talk2e->RichEdit2->Focused());

  ClickStage();
  EXPECT_EQ(Stage(), Sj(u8"止"));
  EXPECT_FALSE(talk2e->CheckBox85->Checked());
  EXPECT_EQ(talk2e->RichEdit1->Color(), talk2e->ColorDialog2->SelColor);
  EXPECT_TRUE(talk2e->RichEdit1->Focused());

  // "再" in "動" returns to "ワ" and leaves correction mode on.
  ClickStage();
  talk2e->Button13->Click();
  EXPECT_EQ(Stage(), Sj(u8"ワ"));
  EXPECT_EQ(talk2e->WordProcessorStage, 0);
  EXPECT_TRUE(talk2e->CheckBox85->Checked());
  EXPECT_FALSE(talk2e->Button14->Visible());
  EXPECT_EQ(talk2e->RichEdit2->Top(), forms::Screen().Height + 20);
}

// Without CheckBox60 a second press changes nothing: the stage stays 1, the caption "ワ", and
// correction mode is not reached. Button13 is what leads back to stage 0 and to the newest line.
TEST_F(ScreenModeTest, WithoutTheSendOptionTheStageButtonOnlyReentersTheScreen) {
  for (int press = 0; press < 2; ++press) {
    ClickStage();
    EXPECT_EQ(Stage(), Sj(u8"ワ"));
    EXPECT_EQ(talk2e->WordProcessorStage, 1);
    EXPECT_FALSE(talk2e->CheckBox85->Checked());
    EXPECT_FALSE(talk2e->Button14->Visible());
  }
  talk2e->Button13->Click();
  EXPECT_EQ(talk2e->WordProcessorStage, 0);
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count());
}

// Button13 normally returns to stage 0; with the second monitor's box ticked it must leave stage 1
// alone and log an explanation.
TEST_F(ScreenModeTest, RedrawWhileTheSecondMonitorShowsKeepsTheScreenAndExplains) {
  talk2e->CheckBox_9s_38->SetChecked(true);
  talk2e->AdvanceWordProcessorScreen();
  talk2e->Button13->Click();
  EXPECT_EQ(talk2e->WordProcessorStage, 1);
  EXPECT_TRUE(LogContains(u8"「２ｎｄモニター用表示」に表示している時は、「ワ」ボタンを押すと、"));
}

TEST_F(ScreenModeTest, TheSendOptionExcludesTheParallelDisplay) {
  talk2e->CheckBox9->SetChecked(true);
  talk2e->CheckBox60->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox9->Checked());
  EXPECT_TRUE(talk2e->Button14->Visible());
  EXPECT_TRUE(LogContains(u8"「表示1」ページの「平行表示」のチェックを外しました。"));
  talk2e->CheckBox60->SetChecked(false);
  EXPECT_FALSE(talk2e->Button14->Visible());
}

TEST_F(ScreenModeTest, TheFixedZoomTicksTheBackgroundAndTheDisplayOnlyLayout) {
  // Ticked first to show that the fixed zoom clears the automatic adjustment on resize; unticking
  // the zoom has to bring it back.
  talk2e->CheckBox_9s_44->SetChecked(true);
  talk2e->CheckBox124->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox_9s_15->Checked());
  EXPECT_FALSE(talk2e->CheckBox_9s_44->Checked());
  EXPECT_FALSE(talk2e->RadioButton4->Visible());
  EXPECT_FALSE(talk2e->RadioButton5->Visible());
  EXPECT_TRUE(talk2e->RadioButton13->Checked());
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->TabSheet1);
  EXPECT_TRUE(LogContains(u8"「枠無し画面」にすると拡大表示します。"));
  EXPECT_EQ(talk2e->Label232->Caption(), Sj(u8"消去")) << "no background 1 loaded: it becomes the display colour";

  talk2e->CheckBox124->SetChecked(false);
  EXPECT_TRUE(talk2e->CheckBox_9s_44->Checked());
  EXPECT_TRUE(talk2e->RadioButton4->Visible());
  EXPECT_TRUE(talk2e->RadioButton5->Visible());
  EXPECT_TRUE(LogContains(u8"「行数・桁数固定」チェックを外したので「ウィンドリサイズ時に行数を自動調整する。」チェックをいれました。"));

  // Any caption other than the cleared one stands for a loaded background here, and ticking the
  // zoom again must not replace it.
  talk2e->Label232->SetCaption("back1.bmp");
  talk2e->CheckBox124->SetChecked(true);
  EXPECT_EQ(talk2e->Label232->Caption(), "back1.bmp") << "a loaded background stays";
}

// The buffer's area of Image1, enlarged, fills the frameless window: its
// bottom right corner lands in the window's, not beyond the screen's edge.
TEST_F(ScreenModeTest, TheFixedZoomFillsTheWindowNotThePictureItStartedWith) {
  talk2e->CheckBox124->SetChecked(true);
  ASSERT_EQ(Key(forms::vk::F1), 0);
  ASSERT_FALSE(Framed());
  const int width = talk2e->Width(), height = talk2e->Height();
  EXPECT_EQ(talk2e->Image2->Width(), width);
  EXPECT_EQ(talk2e->Image2->Height(), height);

  constexpr gfx::Color kMark = gfx::RGB(250, 10, 200);
  const int right = talk2e->RichEdit2->Width(), bottom = talk2e->RichEdit2->Height();
  gfx::Canvas& buffer = talk2e->Image1->Canvas();
  buffer.Brush = {kMark, gfx::BrushStyle::Solid};
  // Marks the last 20 by 20 pixels of the buffer's area before the zoom is drawn. The check 60
  // pixels in from the window's corner holds while the enlargement stays below three times, since
  // 20 * 3 = 60.
  buffer.FillRect({right - 20, bottom - 20, right, bottom});
  talk2e->RenderSecondDisplay();
  const gfx::Bitmap& zoom = talk2e->Image2->Picture();
  EXPECT_EQ(zoom.Pixel(width - 1, height - 1), kMark);
  EXPECT_NE(zoom.Pixel(width - 60, height - 60), kMark) << "the corner is as large as the zoom makes it";
  EXPECT_NE(zoom.Pixel(width + 1, height + 1), kMark) << "nothing drawn past the window";
}

class ScreenModeSendTest : public ScreenModeTest {
protected:
  void SetUp() override {
    ScreenModeTest::SetUp();
    EnableMember(1, kMember1);
    talk2e->RadioButton5->SetChecked(true);
    talk2e->CheckBox60->SetChecked(true);
    // Comes last, so that whatever setting up the member and the options sent is not taken for
    // part of a block.
    lan.ClearSent();
  }
  // The lines that reached member 1's correction port, in order.
  std::vector<std::string> Block() const { return SentTo(kCorrectionPort); }
  void Send() { forms::AsUser(*talk2e->Button14).Click(); }
};

TEST_F(ScreenModeSendTest, TheLastScreenTravelsAsOneBlockAndCorrectionModeEnds) {
  Append({u8"一", u8"", u8"三"});
  ClickStage();
  ClickStage();
  ASSERT_EQ(Stage(), Sj(u8"動"));
  const int rows = talk2e->Scroll.VisibleLinesCopy;
  ASSERT_EQ(rows, talk2e->Scroll.VisibleLines) << "the block is the screen";
  // At least one filler row is needed above the three lines; it also keeps rows - 3 from going
  // negative before the cast to size_t.
  ASSERT_GE(rows, 4);
  const int total = talk2e->Scroll.LineTotal;

  Send();

  // The empty lines above the three fill the rest of the screen.
  std::vector<std::string> expected(static_cast<size_t>(rows - 3), "$null$");
  for (const std::string& line : {Sj(u8"一"), std::string("$null$"), Sj(u8"三"), Sj(u8"＜エラー＞行数違い！")})
    expected.push_back(line);
  EXPECT_EQ(Block(), expected);
  EXPECT_EQ(Stage(), Sj(u8"止"));
  EXPECT_FALSE(talk2e->CheckBox85->Checked());
  // Sending from "動" also moves the sender's own display on by a whole screen of rows.
  EXPECT_EQ(talk2e->Scroll.BottomLine, total + rows);
}

TEST_F(ScreenModeSendTest, LinesBeforeTheBufferStartTravelAsNull) {
  talk2e->RichEdit2->Lines().Clear();
  Append({u8"あ"});
  ClickStage();
  Send();
  const std::vector<std::string> block = Block();
  const size_t rows = static_cast<size_t>(talk2e->Scroll.VisibleLines);
  // With a single row there would be no place before the buffer's start to check. The block is one
  // longer than the screen because of the closing line.
  ASSERT_GE(rows, 2u);
  ASSERT_EQ(block.size(), rows + 1);
  for (size_t i = 0; i + 1 < rows; ++i) EXPECT_EQ(block[i], "$null$") << i;
  EXPECT_EQ(block[rows - 1], Sj(u8"あ"));
}

// With input position marks, only a mark that is there comes off for the
// block and goes back after it.
struct MarkCase {
  const char* name;
  std::u8string last;
};

// "あい◆" must travel as "あい", while "あ" must arrive whole: cutting the last character without
// looking at it would send an empty line. The lines must read the same after the send as before
// it, mark included.
TEST_F(ScreenModeSendTest, TheEndMarkStaysOffTheBlockAndOnTheDisplay) {
  const std::vector<MarkCase> cases = {
      {"a line ending in the mark", u8"あい◆"},
      {"a line edited without its mark", u8"あ"},
  };
  talk2e->CheckBox8->SetChecked(true);
  talk2e->CheckBox50->SetChecked(true);
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Append({c.last});
    ClickStage();
    const std::vector<std::string> before = Lines();
    // Drops what the earlier case and the steps above sent, so the block holds this send alone.
    lan.ClearSent();

    Send();

    const std::vector<std::string> block = Block();
    const size_t rows = static_cast<size_t>(talk2e->Scroll.VisibleLines);
    ASSERT_EQ(block.size(), rows + 1);
    EXPECT_EQ(block[rows - 1], c.last == u8"あ" ? Sj(u8"あ") : Sj(u8"あい"));
    EXPECT_EQ(Lines(), before);
    // Back to stage 0, so that the next case's click enters the first stage again.
    talk2e->Button13->Click();
  }
}

// CheckBox9 is ticked after the send option here, so the refusal has to come from Button14 itself.
TEST_F(ScreenModeSendTest, TheParallelDisplaySendsNothing) {
  talk2e->CheckBox9->SetChecked(true);
  talk2e->Button14->Click();
  EXPECT_TRUE(Block().empty());
  EXPECT_TRUE(LogContains(u8"「送」ボタン修正は、「通訳二人入力時は使用できません。"));
}

// Real sockets: this PC and one member at loopback addresses of their own,
// on a channel the other tests leave alone.
class ScreenModeLoopbackTest : public hanaso_test::AppFixture {
protected:
  // Two different loopback addresses let both ends use the same port number on one machine without
  // a clash.
  static constexpr const char* kOwn = "127.0.0.77";
  static constexpr const char* kMember = "127.0.0.78";
  void SetUp() override { Start(kOwn); }
};

TEST_F(ScreenModeLoopbackTest, TheCorrectedScreenReachesAMemberOverLoopbackSockets) {
  // The channel is chosen before the receiver is made, because the receiver opens on the
  // CorrectionPort in effect at that moment.
  forms::AsUser(*talk2e->ComboBox2).ChooseItem(11);
  talk2e->Members[0].Address->SetText(kMember);
  talk2e->Members[0].Enable->SetChecked(true);
  net::SetBackend(nullptr);
  // Switched off and on so that the server opens again on the backend just set.
  talk2e->IdUDPServer2->SetActive(false);
  talk2e->IdUDPServer2->SetActive(true);
  nettest::Receiver member("member", kMember, static_cast<uint16_t>(talk2e->CorrectionPort));
  member.server.SetActive(true);
  talk2e->RadioButton5->SetChecked(true);
  talk2e->CheckBox60->SetChecked(true);
  forms::AsUser(*talk2e->Button12).Click();

  forms::AsUser(*talk2e->Button14).Click();

  // A line for each row of the screen, then the closing line.
  const size_t lines = static_cast<size_t>(talk2e->Scroll.VisibleLines) + 1;
  // The loop has to run for the datagrams to arrive. The wait ends at the expected number, and the
  // exact count is checked after it.
  ASSERT_TRUE(loop.RunUntil([&] { return member.got.size() >= lines; })) << member.got.size();
  EXPECT_EQ(member.got.size(), lines);
  EXPECT_EQ(member.got[0].port, talk2e->MonitorPort) << "from the monitor server";
  EXPECT_EQ(member.got[lines - 2].data, "$null$");
  EXPECT_EQ(member.got[lines - 1].data, Sj(u8"＜エラー＞行数違い！"));
  member.server.SetActive(false);
}

}  // namespace
