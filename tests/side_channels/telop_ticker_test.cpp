// The telop window's ticker on this PC: the passes a tick interval and a
// step make, the end actions, the two looks and their geometry over the main
// window, F1, dragging, the dialogs, and the rules that tie the settings
// controls together. The ticker draws on a recording canvas (8 pixels a
// byte), so that a text of 50 letters is 400 pixels wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <string>
#include <vector>

#include "main_window/field_integer.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/pixel_format.h"
#include "side_channels/oshirase_9i.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {
namespace {

using Bounds = std::array<int, 4>;  // left, top, width, height

// Milliseconds handed to the loop for each tick. A test that writes another interval to Edit2 must
// count in its own time, since this constant does not follow the field.
constexpr int kTick = 50;               // "スクロール間隔" at creation
// The text is drawn at offsets 0, -3, ... -1017 from the right border, which makes 1017 / 3 + 1 =
// 340 ticks. At -1017 its right end is at 600 - 1017 + 400 = -17; the next step would reach -20,
// and that is where the pass ends.
constexpr int kDrawingTicks = 340;      // a 400-pixel text through a 600-pixel window
constexpr int kPassTicks = kDrawingTicks + 1;  // and the tick that ends the pass
const std::string kText(50, 'A');       // 400 pixels

// Sets up a known geometry and a recording canvas. The tests start the ticker through its controls
// or StartTelopDisplay, push time forward with Ticks, and read the result from the recorded calls
// and the window's bounds. The tick counts above hold only for a 600-pixel ticker, a 400-pixel
// text and a step of 3.
class TelopTicker : public AppFixture {
protected:
  TelopTicker() {
    Start();
    // The ticker lies over this window by default and takes its width, so texts enter at x = 600.
    // PassesBegun depends on that number.
    talk2e->SetBounds(0, 100, 600, 400);
    // The place in the settings look that a start saves and the default end actions return to. It
    // differs from the main window's on every side, so a mix-up of the two shows in the bounds.
    Telop().SetBounds(30, 40, 500, 300);
    Telop().Edit1->SetText(kText);
    Telop().SetTickerCanvas(&canvas);
  }
  // The canvas is a member and is destroyed before the base fixture, so the window has to let go
  // of the pointer first.
  ~TelopTicker() override { Telop().SetTickerCanvas(nullptr); }

  static TFoshirase_9i& Telop() { return *Foshirase_9i; }
  static Bounds BoundsOf(const forms::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
  // The look is two properties switched together: the settings pages hidden and the border gone.
  // Both must hold for the ticker look.
  static bool TickerLook() {
    return !Telop().PageControl1->Visible() && Telop().BorderStyle() == forms::BorderStyle::None;
  }

  // Advances by n times 50 ms whatever interval is set: with Edit2 at 100, two of these make one
  // ticker tick.
  void Ticks(int n) { loop.Advance(n * kTick); }

  // Where the texts were drawn since the last call.
  std::vector<int> DrawnAt() {
    std::vector<int> xs;
    for (const gfx::RecordingCanvas::Call& call : canvas.Calls)
      if (call.Op == "TextOut") xs.push_back(call.X);
    // Reading consumes the record, blanking calls included. A test that wants other details of a
    // call must look at canvas.Calls before calling this, or let another tick run.
    canvas.Calls.clear();
    return xs;
  }
  // Passes begun since the last call: each starts at the right border.
  int PassesBegun() {
    // Consumes the record through DrawnAt, so positions and passes cannot both be read for the
    // same stretch of time.
    const std::vector<int> xs = DrawnAt();
    // Only a pass entered from the border draws at exactly 600; one resumed midway is not counted.
    // In a ticker of another width this would find nothing.
    return static_cast<int>(std::count(xs.begin(), xs.end(), 600));
  }

  gfx::RecordingCanvas canvas;
};

// === Passes ===

TEST_F(TelopTicker, ADefaultPassMovesThreePixelsATickAndEndsTwentyPixelsPastTheLeftBorder) {
  Telop().StartTelopDisplay();
  Ticks(kDrawingTicks);
  std::vector<int> expected;
  // The first tick draws at offset 0 before any movement, and the last drawn position is 600 -
  // 1017 = -417.
  for (int offset = 0; offset >= -1017; offset -= 3) expected.push_back(600 + offset);
  ASSERT_EQ(DrawnAt(), expected);
  for (const gfx::RecordingCanvas::Call& call : canvas.Calls)
    if (call.Op == "TextOut") EXPECT_EQ(call.Y, 5);
  EXPECT_TRUE(Telop().TelopShowing()) << "the text's right end is not yet 20 pixels past the border";

  // The offset is now -1020, so the right end stands at 600 - 1020 + 400 = -20 and the end actions
  // run instead of a draw.
  Ticks(1);
  EXPECT_TRUE(DrawnAt().empty()) << "the tick that ends the pass draws nothing";
  EXPECT_FALSE(Telop().TelopShowing());
  // End actions at creation: hidden, back at the saved place in the settings
  // look, 200 pixels high.
  EXPECT_FALSE(Telop().Visible());
  EXPECT_FALSE(TickerLook());
  EXPECT_EQ(BoundsOf(Telop()), (Bounds{30, 40, 500, 200}));
}

// Without the fill before each text, the picture would keep the letters of earlier positions and
// show a smear.
TEST_F(TelopTicker, EveryDrawingTickBlanksThePictureFirst) {
  Telop().StartTelopDisplay();
  Ticks(2);
  std::vector<std::string> ops;
  for (const gfx::RecordingCanvas::Call& call : canvas.Calls) {
    ops.push_back(call.Op);
    if (call.Op == "FillRect") {
      EXPECT_EQ(call.Rect.Right, 600);
      // The fill covers the whole picture, not just the strip the text left behind.
      EXPECT_EQ(call.Rect.Bottom, Telop().Image2->Picture().Height());
      EXPECT_EQ(call.Brush.Color, gfx::kWhite);
    }
  }
  EXPECT_EQ(ops, (std::vector<std::string>{"FillRect", "TextOut", "FillRect", "TextOut"}));
}

TEST_F(TelopTicker, StoppingAtTheLeftEdgeLeavesTheTextStandingAtXZero) {
  // Ticking this box also unticks the end actions for hiding, place, settings look and height,
  // which is why the window is still visible in the ticker look below.
  Telop().CheckBox11->SetChecked(true);
  Telop().Show();
  Telop().StartTelopDisplay();
  // The edge is reached after 600 / 3 = 200 steps, so 300 ticks also show that nothing more is
  // drawn afterwards.
  Ticks(300);
  const std::vector<int> xs = DrawnAt();
  ASSERT_EQ(xs.size(), 201u) << "200 drawing ticks, then the end actions draw the text once more";
  // Tick 200 draws at 600 - 199 * 3 = 3. The next position, 0, is the one drawn by the end
  // actions.
  EXPECT_EQ(xs[199], 3);
  EXPECT_EQ(xs.back(), 0);
  EXPECT_FALSE(Telop().TelopShowing());
  EXPECT_TRUE(Telop().Visible());
  EXPECT_TRUE(TickerLook()) << "with the end actions off the ticker stays";
}

// The count in Edit4 matters only while CheckBox1 is ticked: "3" without it still gives one pass.
// With it, "0" means no limit.
TEST_F(TelopTicker, RepeatModeRunsTheCountedPassesOrWithoutEnd) {
  struct Case {
    bool repeat;
    const char* count;
    int passes;  // 0: without end
  };
  for (const Case& c : {Case{false, "3", 1}, Case{true, "1", 1}, Case{true, "3", 3}, Case{true, "0", 0}}) {
    SCOPED_TRACE(std::string(c.repeat ? "repeat, " : "once, ") + c.count);
    Telop().CheckBox1->SetChecked(c.repeat);
    Telop().Edit4->SetText(c.count);
    Telop().Show();
    Telop().StartTelopDisplay();
    DrawnAt();
    // Time for exactly five passes. The endless case begins them at ticks 1, 342, 683, 1024 and
    // 1365, and a sixth would begin one tick after this ends; the counted cases have stopped well
    // before.
    Ticks(5 * kPassTicks);
    if (c.passes == 0) {
      EXPECT_EQ(PassesBegun(), 5);
      EXPECT_TRUE(Telop().TelopShowing());
      // The endless case does not end by itself.
      Telop().StopTelopDisplay();
    } else {
      EXPECT_EQ(PassesBegun(), c.passes);
      EXPECT_FALSE(Telop().TelopShowing());
    }
    // The end actions left the window 200 pixels high, so the next case gets its starting place
    // back.
    Telop().SetBounds(30, 40, 500, 300);
    DrawnAt();
  }
}

TEST_F(TelopTicker, ASecondStartGoesOnFromWhereTheTextStandsWithTheCountAndIntervalReloaded) {
  Telop().CheckBox1->SetChecked(true);
  Telop().Edit4->SetText("2");
  Telop().StartTelopDisplay();
  // 341 ticks finish the first pass, then ten draws of the second go from 600 down to 573. The
  // next one is due at 570.
  Ticks(kPassTicks + 10);
  ASSERT_EQ(PassesBegun(), 2);  // the second of two passes is under way, 30 pixels in

  // The running ticker takes the new interval with the start that follows. The first 50 ms then
  // draw nothing, and the second 50 ms complete one tick.
  Telop().Edit2->SetText("100");
  Telop().StartTelopDisplay();
  Ticks(1);
  EXPECT_TRUE(DrawnAt().empty()) << "the new interval holds";
  Ticks(1);
  EXPECT_EQ(DrawnAt(), std::vector<int>{570}) << "the text goes on from where it stood";

  // Two passes from the second start: this one and one more.
  loop.Advance(2 * kPassTicks * 100);
  EXPECT_EQ(PassesBegun(), 1);
  EXPECT_FALSE(Telop().TelopShowing());
}

// Zero is within the range of the interval's arrows, so a user can set it. The start must then
// leave no display running and draw nothing.
TEST_F(TelopTicker, ATickIntervalOfZeroLeavesTheTickerStopped) {
  Telop().Edit2->SetText("0");
  Telop().StartTelopDisplay();
  Ticks(10);
  EXPECT_FALSE(Telop().TelopShowing());
  EXPECT_TRUE(DrawnAt().empty());
}

TEST_F(TelopTicker, TheTextAndTheStepAreReadAtEveryTick) {
  Telop().StartTelopDisplay();
  Ticks(1);
  // A tick draws first and moves afterwards. The first tick had already moved the text by the old
  // step to 597, so the new step of 10 first shows in the draw after that, at 587.
  Telop().Edit3->SetText("10");
  Telop().Edit1->SetText("B");
  Ticks(2);
  EXPECT_EQ(DrawnAt(), (std::vector<int>{600, 597, 587}));
  // DrawnAt emptied the record, so one more tick is needed to see which text is drawn.
  Ticks(1);
  EXPECT_EQ(canvas.Calls.back().Text, "B");
}

// === Looks and geometry ===

TEST_F(TelopTicker, TheTickerLiesOverTheMainWindowsTopOrBottomStripAtItsWidth) {
  struct Case {
    const char* name;
    forms::CheckBox* overlay;
    Bounds ticker, afterStop;
  };
  talk2e->SetBounds(100, 50, 800, 600);
  // The bottom strip starts at 50 + 600 - 54 = 596. After the stop the top lies 45 pixels higher,
  // the height of the frame: 50 - 45 = 5 and 596 - 45 = 551.
  for (const Case& c : {Case{"top", Telop().CheckBox4, {100, 50, 800, 54}, {100, 5, 800, 200}},
                        Case{"bottom", Telop().CheckBox14, {100, 596, 800, 54}, {100, 551, 800, 200}}}) {
    SCOPED_TRACE(c.name);
    // Ticking one overlay box unticks the other, so the second case needs no reset of the first.
    c.overlay->SetChecked(true);
    Telop().SetBounds(30, 40, 500, 300);
    // Starts through the button and not by StartTelopDisplay, because the focus checked below
    // belongs to a start made here by the user.
    forms::AsUser(*Telop().Button1).ClickWithMouse(forms::MouseButton::Left, 0, 5, 5);
    EXPECT_EQ(BoundsOf(Telop()), c.ticker) << "54 pixels high with the 48-pixel font";
    EXPECT_TRUE(TickerLook());
    EXPECT_TRUE(Telop().Edit77->Focused()) << "started here, the ticker takes the keyboard for F1";
    EXPECT_EQ(Telop().Image2->Picture().Width(), 800);
    Telop().StartTelopDisplay();
    EXPECT_EQ(BoundsOf(Telop()), c.ticker) << "a start in the ticker look keeps it there";
    // That start saved the ticker's own place, as the settings look would have it.
    Telop().StopTelopDisplay();
    EXPECT_EQ(BoundsOf(Telop()), c.afterStop);
  }
}

TEST_F(TelopTicker, WithoutOverlayAndAutomaticHeightTheTickerKeepsItsPlaceBelowTheFrame) {
  Telop().CheckBox4->SetChecked(false);
  Telop().CheckBox3->SetChecked(false);
  Telop().StartTelopDisplay();
  // The frame takes 45 pixels off the top and the ticker fills the rest: top 40 + 45 = 85, height
  // 300 - 45 = 255.
  EXPECT_EQ(BoundsOf(Telop()), (Bounds{30, 85, 500, 255}));
}

TEST_F(TelopTicker, TheEndActionsReturnToTheSavedPlaceOrToTheSettingsLookAsTicked) {
  struct Case {
    bool toPlace, toSettings, initialHeight;
    Bounds end;
    bool settingsLook;
  };
  talk2e->SetBounds(100, 50, 800, 600);
  Telop().CheckBox5->SetChecked(false);
  // The ticker lies at 100, 50, 800 x 54; the start saved 30, 40, 500 x 99.
  for (const Case& c : {Case{true, true, true, {30, 40, 500, 200}, true},
                        Case{true, true, false, {30, 40, 500, 99}, true},
                        Case{true, false, true, {30, 85, 500, 54}, false},
                        Case{false, true, false, {100, 5, 800, 99}, true},
                        Case{false, true, true, {100, 5, 800, 200}, true},
                        Case{false, false, true, {100, 50, 800, 54}, false}}) {
    SCOPED_TRACE(std::to_string(c.toPlace) + std::to_string(c.toSettings) + std::to_string(c.initialHeight));
    Telop().CheckBox9->SetChecked(c.toPlace);
    Telop().CheckBox8->SetChecked(c.toSettings);
    Telop().CheckBox10->SetChecked(c.initialHeight);
    // The third and last cases end in the ticker look, so the settings look and its bounds are
    // restored before every start.
    Telop().SetBorderStyle(forms::BorderStyle::Sizeable);
    Telop().PageControl1->Show();
    Telop().SetBounds(30, 40, 500, 300);
    Telop().StartTelopDisplay();
    Telop().StopTelopDisplay();
    EXPECT_EQ(BoundsOf(Telop()), c.end);
    EXPECT_EQ(TickerLook(), !c.settingsLook);
  }
}

TEST_F(TelopTicker, AnEndThatWouldLeaveTheTopAboveTheScreenEndsAtTopZero) {
  // With the main window at the top of the screen, adding the frame back would put the top at 0 -
  // 45 = -45.
  talk2e->SetBounds(0, 0, 600, 400);
  Telop().CheckBox9->SetChecked(false);
  Telop().CheckBox10->SetChecked(false);
  Telop().StartTelopDisplay();
  ASSERT_EQ(Telop().Top(), 0);
  Telop().StopTelopDisplay();
  EXPECT_EQ(BoundsOf(Telop()), (Bounds{0, 0, 600, 99})) << "the frame's 45 pixels above the ticker, clamped";
  EXPECT_FALSE(TickerLook());
}

TEST_F(TelopTicker, StoppingWithoutHidingLeavesAVisibleBlankWindow) {
  // Without a recording canvas the ticker draws on the real picture, whose pixels this test reads.
  Telop().SetTickerCanvas(nullptr);
  Telop().CheckBox5->SetChecked(false);
  Telop().Edit1->SetText(Sj(u8"■■■■"));
  Telop().Show();
  Telop().StartTelopDisplay();
  // The hundredth draw is at 600 - 99 * 3 = 303, well inside the window, so the solid squares
  // leave dark pixels.
  Ticks(100);
  const auto blank = [] {
    const std::vector<uint32_t>& pixels = Telop().Image2->Picture().Pixels();
    return std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p == gfx::kWhitePixel; });
  };
  // Guards the check after the stop, which would also pass if nothing had ever been drawn.
  ASSERT_FALSE(blank()) << "the text is on the picture";
  Telop().StopTelopDisplay();
  EXPECT_TRUE(Telop().Visible());
  EXPECT_FALSE(Telop().TelopShowing());
  EXPECT_TRUE(blank());
}

TEST_F(TelopTicker, F1SwitchesTheLookAndStopsTheTickerWithTheTextKeepingItsPlace) {
  talk2e->SetBounds(100, 20, 800, 600);
  forms::AsUser f1(*Telop().Edit77);
  f1.KeyDown(forms::vk::F2);
  EXPECT_FALSE(TickerLook()) << "other keys do nothing";
  f1.KeyDown(forms::vk::F1);
  EXPECT_TRUE(TickerLook());
  // F1 alone changes only the frame: the window stays at its own place, 45 pixels lower at the
  // top, and does not move over the main window as a start would.
  EXPECT_EQ(BoundsOf(Telop()), (Bounds{30, 85, 500, 255}));
  EXPECT_FALSE(Telop().TelopShowing()) << "the ticker look without a start";
  f1.KeyDown(forms::vk::F1);
  EXPECT_FALSE(TickerLook());
  EXPECT_EQ(BoundsOf(Telop()), (Bounds{30, 40, 500, 300}));

  Telop().StartTelopDisplay();
  Ticks(10);
  DrawnAt();
  // Unlike the end actions, F1 keeps the window where the ticker was and does not return to the
  // saved place, hide it or set the height to 200. The top would be 20 - 45 = -25.
  f1.KeyDown(forms::vk::F1);
  EXPECT_FALSE(Telop().TelopShowing());
  EXPECT_FALSE(TickerLook());
  EXPECT_EQ(BoundsOf(Telop()), (Bounds{100, 0, 800, 99})) << "45 pixels above the main window's top 20, clamped";
  EXPECT_EQ(canvas.Calls.back().Op, "FillRect");

  Telop().StartTelopDisplay();
  Ticks(1);
  // Ten ticks had moved the text 30 pixels from the border of the 800-pixel ticker, and neither F1
  // nor the new start resets that.
  EXPECT_EQ(DrawnAt(), std::vector<int>{770}) << "the text goes on from where it stood";
}

TEST_F(TelopTicker, DraggingThePictureWithTheLeftButtonMovesTheWindowTwoPixelsAStep) {
  struct Case {
    forms::ShiftState shift;
    int x, y;
    int left, top;
  };
  // Each axis is judged by itself from the pointer's place in the picture: at 5 the window moves
  // by -2, at 30 by +2, and at 15 it stays. In the fourth case x and y go opposite ways.
  for (const Case& c : {Case{forms::ssLeft, 5, 5, 28, 38}, Case{forms::ssLeft, 30, 30, 32, 42},
                        Case{forms::ssLeft, 15, 15, 30, 40}, Case{forms::ssLeft, 5, 30, 28, 42},
                        Case{0, 5, 5, 30, 40}, Case{forms::ssRight, 30, 30, 30, 40}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " shift " + std::to_string(c.shift));
    Telop().SetBounds(30, 40, 500, 300);
    forms::AsUser(*Telop().Image2).MouseMove(c.shift, c.x, c.y);
    EXPECT_EQ(BoundsOf(Telop()), (Bounds{c.left, c.top, 500, 300}));
  }
}

TEST_F(TelopTicker, TheWindowsSizeCarriesThePictureAndTheSendPage) {
  Telop().SetBounds(0, 0, 900, 400);
  EXPECT_EQ(Telop().Image2->Picture().Width(), 900);
  EXPECT_EQ(Telop().Image2->Picture().Height(), 400);
  // The group box keeps 30 pixels free at its right and the text field 10 pixels inside the group
  // box, so both widths follow the window.
  EXPECT_EQ(Telop().GroupBox1->Width(), 900 - Telop().GroupBox1->Left() - 30);
  EXPECT_EQ(Telop().Edit1->Width(), Telop().GroupBox1->Width() - Telop().Edit1->Left() - 10);

  // With this box of the main window ticked, the telop window does not stay minimized through a
  // change of its size.
  talk2e->CheckBox115->SetChecked(true);
  Telop().SetWindowState(forms::WindowState::Minimized);
  Telop().SetBounds(0, 0, 800, 400);
  EXPECT_EQ(Telop().WindowState(), forms::WindowState::Normal);
}

// === Settings controls ===

TEST_F(TelopTicker, TheSettingsBoxesTieEachOtherAsTheirRulesSay) {
  // The continuous send needs a partner.
  talk2e->PartnerSlot = 1;
  talk2e->PartnerLinkFlag = true;
  using Step = std::pair<forms::CheckBox*, bool>;
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<forms::CheckBox*> ticked, unticked;
  };
  TFoshirase_9i& t = Telop();
  // Steps run in order, and the last one is the rule under test. CheckBox4 and CheckBox3 start
  // ticked, so the cases about ticking them first untick them or tick the opposing box, to make
  // the last step a real change.
  const std::vector<Case> cases = {
      {"top overlay", {{t.CheckBox14, true}, {t.CheckBox4, true}}, {t.CheckBox4, t.CheckBox9}, {t.CheckBox14}},
      {"top overlay, continuous send", {{t.CheckBox4, false}, {t.CheckBox6, true}, {t.CheckBox4, true}},
       {t.CheckBox4}, {t.CheckBox6}},
      {"bottom overlay", {{t.CheckBox14, true}}, {t.CheckBox14, t.CheckBox9}, {t.CheckBox4}},
      {"bottom overlay, continuous send", {{t.CheckBox4, false}, {t.CheckBox6, true}, {t.CheckBox14, true}},
       {t.CheckBox14}, {t.CheckBox6}},
      {"neither overlay", {{t.CheckBox4, false}}, {}, {t.CheckBox4, t.CheckBox14, t.CheckBox9}},
      {"automatic height", {{t.CheckBox3, false}, {t.CheckBox6, true}, {t.CheckBox3, true}}, {t.CheckBox3},
       {t.CheckBox6}},
      {"stop at the left edge", {{t.CheckBox11, true}}, {t.CheckBox11},
       {t.CheckBox5, t.CheckBox9, t.CheckBox10, t.CheckBox8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the same nine states. Otherwise the ticks one case leaves behind,
    // such as the end actions cleared by CheckBox11, would decide the next.
    for (forms::CheckBox* box : {t.CheckBox6, t.CheckBox14, t.CheckBox11}) box->SetChecked(false);
    for (forms::CheckBox* box : {t.CheckBox4, t.CheckBox3, t.CheckBox5, t.CheckBox8, t.CheckBox9, t.CheckBox10})
      box->SetChecked(true);
    for (const auto& [box, on] : c.steps) box->SetChecked(on);
    for (forms::CheckBox* box : c.ticked) EXPECT_TRUE(box->Checked()) << box->Name();
    for (forms::CheckBox* box : c.unticked) EXPECT_FALSE(box->Checked()) << box->Name();
  }
}

TEST_F(TelopTicker, TheArrowsKeepTheirRangesAndTheGeometryArrowsStepByTheIncrement) {
  struct Case {
    forms::Edit* edit;
    forms::UpDown* arrows;
    int min, max, increment;
  };
  TFoshirase_9i& t = Telop();
  // Edit9 holds the increment of the four geometry arrows, 10 at creation. Its row has to stay
  // last, because the values written to it by the loop would change the steps expected in the rows
  // for Edit5 to Edit8.
  const std::vector<Case> cases = {{t.Edit2, t.UpDown1, 0, 1000, 5},     {t.Edit3, t.UpDown2, 0, 9999, 1},
                                   {t.Edit4, t.UpDown3, 0, 9999, 1},     {t.Edit5, t.UpDown4, 1, 9999, 10},
                                   {t.Edit6, t.UpDown5, 1, 9999, 10},    {t.Edit7, t.UpDown6, -999, 9999, 10},
                                   {t.Edit8, t.UpDown7, -999, 9999, 10}, {t.Edit9, t.UpDown8, 1, 999, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit->Name());
    // Two above the minimum shows a full step without touching a limit: for Edit7, -997 goes to
    // -987.
    c.edit->SetText(std::to_string(c.min + 2));
    EXPECT_EQ(c.arrows->Position(), c.min + 2) << "the edit's change moves its arrows";
    forms::AsUser(*c.arrows).PressArrow(1);
    EXPECT_EQ(c.edit->Text(), std::to_string(c.min + 2 + c.increment));
    // At either limit a press leaves the value as it is; it neither wraps round nor passes the
    // end.
    c.edit->SetText(std::to_string(c.min));
    forms::AsUser(*c.arrows).PressArrow(-1);
    EXPECT_EQ(c.edit->Text(), std::to_string(c.min));
    c.edit->SetText(std::to_string(c.max));
    forms::AsUser(*c.arrows).PressArrow(1);
    EXPECT_EQ(c.edit->Text(), std::to_string(c.max));
  }
  // A typed value beyond Edit9's maximum is cut to 999 before it reaches the arrows, so 5000 does
  // not become a step.
  for (const auto& [typed, increment] : {std::pair{"25", 25}, std::pair{"5000", 999}}) {
    t.Edit9->SetText(typed);
    for (forms::UpDown* arrows : {t.UpDown4, t.UpDown5, t.UpDown6, t.UpDown7})
      EXPECT_EQ(arrows->Increment(), increment) << typed << " " << arrows->Name();
  }
}

// An emptied field or a lone "-" is a number still being typed: nothing is
// applied or said. A text that is no integer marks the field and says so
// once in the message log, never in a dialog, until a number clears it.
TEST_F(TelopTicker, AFieldThatHoldsNoIntegerIsRefusedOnceAndTheTickerKeepsItsLastStep) {
  TFoshirase_9i& t = Telop();
  struct Case {
    const char* typed;
    int notices;  // of "'1a' は整数ではありません." so far
    bool marked;
  };
  // The rows build on one another, as the field is not reset between them. The notice count is a
  // running total: it stays at 1 while the mark is on, and also after 120 clears the mark. The
  // arrows hold 100 until a valid number arrives.
  for (const Case& c : {Case{"", 0, false}, Case{"-", 0, false}, Case{"1a", 1, true}, Case{"1ab", 1, true},
                        Case{"1a", 1, true}, Case{"120", 1, false}}) {
    t.Edit5->SetText(c.typed);
    EXPECT_TRUE(dialogs.Records.empty()) << c.typed;
    EXPECT_EQ(LogCount(u8"'1a' は整数ではありません."), c.notices) << c.typed;
    EXPECT_EQ(t.Edit5->Color() == kMarkedFieldGround, c.marked) << c.typed;
    EXPECT_EQ(t.UpDown4->Position(), c.typed == std::string("120") ? 120 : 100) << c.typed;
  }

  t.StartTelopDisplay();
  Ticks(1);
  // An empty step field neither stops the text nor sets the step to 0: the ticks go on by the last
  // valid step, 3.
  t.Edit3->SetText("");
  Ticks(3);
  EXPECT_EQ(DrawnAt(), (std::vector<int>{600, 597, 594, 591}));
  EXPECT_TRUE(dialogs.Records.empty()) << "the ticks show nothing either";
}

TEST_F(TelopTicker, TheFontAndColourDialogsSetTheTickerFontAndBackground) {
  TFoshirase_9i& t = Telop();
  t.PageControl1->SetActivePage(t.TabSheet2);
  const gfx::Font before = t.Image2->Canvas().Font;
  // The dialog's font already differs from the ticker's before the first click, so a cancel that
  // applied it anyway would be noticed.
  t.FontDialog1->Font.Size = 20;
  // One answer for each dialog opened, in order: the first click is cancelled and the second
  // accepted.
  dialogs.Answers = {"cancel", "ok"};
  forms::AsUser(*t.Button3).Click();
  EXPECT_EQ(t.Image2->Canvas().Font, before);
  forms::AsUser(*t.Button3).Click();
  EXPECT_EQ(t.Image2->Canvas().Font.Size, 20);

  dialogs.Answers = {"cancel", "ok:255"};
  forms::AsUser(*t.Button4).Click();
  // Still empty after both font clicks and the cancelled colour: none of them repaints the
  // picture.
  EXPECT_TRUE(canvas.Calls.empty());
  EXPECT_EQ(t.Image2->Canvas().Brush.Color, gfx::kWhite);
  forms::AsUser(*t.Button4).Click();
  EXPECT_EQ(t.Image2->Canvas().Brush.Color, 255);
  EXPECT_EQ(t.Image2->Canvas().Pen.Color, 255);
  // An accepted colour is painted at once over the whole client area, although no ticker is
  // running.
  ASSERT_EQ(canvas.Calls.size(), 1u);
  EXPECT_EQ(canvas.Calls[0].Op, "FillRect");
  EXPECT_EQ(canvas.Calls[0].Brush.Color, 255);
  EXPECT_EQ(canvas.Calls[0].Rect.Right, t.ClientWidth());
  EXPECT_EQ(canvas.Calls[0].Rect.Bottom, t.ClientHeight());
}

// A fixture without TelopTicker's changes to bounds, text and canvas, which would hide the values
// set at creation.
class TelopWindowAtCreation : public AppFixture {
protected:
  TelopWindowAtCreation() { Start(); }
};

// A fresh PC takes no telops (and so keeps its focus) until told otherwise.
TEST_F(TelopWindowAtCreation, RefusesTelopsStaysOnTopAndHasTheDialogsFontAsItsTickerFont) {
  TFoshirase_9i& t = *Foshirase_9i;
  EXPECT_TRUE(t.CheckBox12->Checked());
  EXPECT_TRUE(talk2e->CheckBox16->Checked());
  EXPECT_FALSE(t.TelopShowing());
  EXPECT_EQ((Bounds{t.Left(), t.Top(), t.Width(), t.Height()}), (Bounds{0, 0, talk2e->Width(), 350}));
  EXPECT_EQ(t.FormStyle(), forms::FormStyle::StayOnTop);
  const gfx::Font& font = t.Image2->Canvas().Font;
  EXPECT_EQ(font, t.FontDialog1->Font);
  EXPECT_EQ(font.Name, Sj(u8"ＭＳ Ｐゴシック"));
  // This height is what makes the automatic ticker 54 pixels high, 48 plus 6, in the geometry
  // tests above.
  EXPECT_EQ(font.Height(), 48);
  EXPECT_EQ(font.Color, static_cast<gfx::Color>(0x80000008));
  EXPECT_EQ(t.Image2->Canvas().Brush.Color, gfx::kWhite);
  // The window stays on top only while this box is ticked, and unticking it takes effect at once.
  t.CheckBox2->SetChecked(false);
  EXPECT_EQ(t.FormStyle(), forms::FormStyle::Normal);
}

}  // namespace
}  // namespace hanaso_test
