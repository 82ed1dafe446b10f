// The show of the slide pre-roll window: the contents list's keys load, draw
// and send the page under the cursor and move the cursor on; a second PC on
// the LAN gets the page as its header, lines and draw command.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "platform/graphics/font_engine.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/lan/lan_test_support.h"
#include "tests/platform/net/udp_test_support.h"
#include "tests/slide_player/slide_test_constants.h"

namespace hanaso_test {
namespace {

namespace vk = forms::vk;

class SlideWindowShow : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    // Member 1 is a PC of its own that listens on the slide port.
    talk2e->Members[0].Enable->SetChecked(true);
    secondPc.server.SetActive(true);
    W().RichEdit2->Lines().Assign(Roll());
    W().BuildSlideContents();
    W().RichEdit3->SetSelStart(0);
    Paint(kGreen);
    lan.ClearSent();
  }

  static TF_slide_mae_9s& W() { return *F_slide_mae_9s; }

  // Headers on lines 0 and 3; the first page has an empty line.
  std::vector<std::string> Roll() const {
    return {"-" + Sj(u8"表紙") + ",clWhite", Sj(u8"一行目,20,20,36,clBlack"), "",
            "-" + Sj(u8"次") + ",clBlack", Sj(u8"二頁,20,20,36,clWhite")};
  }

  static void Paint(gfx::Color colour) {
    gfx::Canvas& canvas = talk2e->Image2->Canvas();
    canvas.Brush = {colour, gfx::BrushStyle::Solid};
    canvas.FillRect({0, 0, 20, 20});
  }
  static gfx::Color Drawn() { return talk2e->Image2->Picture().Pixel(1, 1); }

  static void Key(uint16_t key, forms::ShiftState shift = 0) { forms::AsUser(*W().RichEdit3).KeyDown(key, shift); }
  static std::string Cursor() { return W().RichEdit3->SelText(); }
  static std::string Entry(int n) { return W().RichEdit3->Lines()[n]; }

  // What the second PC has received, once the LAN has delivered count datagrams.
  std::vector<std::string> Received(size_t count) {
    loop.RunUntil([&] { return secondPc.got.size() >= count; });
    std::vector<std::string> texts;
    for (const nettest::Got& g : secondPc.got) texts.push_back(g.data);
    return texts;
  }
  size_t SlideDatagramsSent() const { return SentTo(kMember1, kSlidePort).size(); }

  nettest::Receiver secondPc{"SecondPc", kMember1, kSlidePort};
};

TEST_F(SlideWindowShow, F1ShowsThePageUnderTheCursorSendsItWholeAndSelectsTheNextEntry) {
  ASSERT_EQ(W().RichEdit3->Lines().Lines(),
            (std::vector<std::string>{"0,1,-" + Sj(u8"表紙"), "3,2,-" + Sj(u8"次"), "5," + Sj(u8"●前ロール最後●")}));

  Key(vk::F1);
  EXPECT_EQ(W().Edit7->Text(), Roll()[0]);
  EXPECT_EQ(W().RichEdit1->Lines().Lines(), (std::vector<std::string>{Roll()[1], ""}));
  EXPECT_EQ(W().Label2->Caption(), "1");
  EXPECT_EQ(W().PageStartLine, 0);
  EXPECT_EQ(W().PageEndLine, 3);
  EXPECT_EQ(Drawn(), gfx::kWhite) << "drawn on the main window";
  EXPECT_EQ(Received(4), (std::vector<std::string>{Roll()[0], Roll()[1], Sj(u8"　"), "$set$"}));
  EXPECT_EQ(Cursor(), Entry(1) + "\r\n");

  Key(vk::F1);
  EXPECT_EQ(W().Edit7->Text(), Roll()[3]);
  EXPECT_EQ(W().RichEdit1->Lines().Lines(), (std::vector<std::string>{Roll()[4]}));
  EXPECT_EQ(W().Label2->Caption(), "2");
  EXPECT_EQ(Drawn(), gfx::kBlack);
  EXPECT_EQ(Received(7).size(), 7u);
  EXPECT_EQ(Cursor(), Entry(2));

  // The closing entry loads nothing and sends nothing; the cursor stays at
  // the end.
  Paint(kGreen);
  Key(vk::F1);
  EXPECT_EQ(W().Label2->Caption(), "2");
  EXPECT_EQ(Drawn(), kGreen);
  EXPECT_EQ(SlideDatagramsSent(), 7u);
  EXPECT_EQ(W().RichEdit3->SelStart(), W().RichEdit3->TextLength());
}

// Every show key shows; Down and Up move only; every key but Up on the first
// line is consumed unless Alt is held.
TEST_F(SlideWindowShow, KeysOfTheList) {
  struct Case {
    const char* what;
    uint16_t key;
    forms::ShiftState shift;
    int cursorLine;  // where the cursor stands before the key
    bool shows;
    int cursorAfter;  // the line the cursor stands on after the key, at its start
    bool consumed;
  };
  const Case cases[] = {
      {"F1", vk::F1, 0, 0, true, 1, true},
      {"Enter", vk::Return, 0, 0, true, 1, true},
      {"Backspace", vk::Back, 0, 0, true, 1, true},
      {"Delete", vk::Delete, 0, 0, true, 1, true},
      {"Shift alone", vk::Shift, forms::ssShift, 0, true, 1, true},
      {"Ctrl alone", vk::Control, forms::ssCtrl, 0, true, 1, true},
      {"Home", vk::Home, 0, 0, true, 1, true},
      {"End", vk::End, 0, 0, true, 1, true},
      {"Page Up", vk::PageUp, 0, 0, true, 1, true},
      {"Page Down", vk::PageDown, 0, 0, true, 1, true},
      {"F1 with Alt", vk::F1, forms::ssAlt, 0, true, 1, false},
      {"Down", vk::Down, 0, 0, false, 1, true},
      {"Up", vk::Up, 0, 1, false, 0, true},
      {"Up on the first line", vk::Up, 0, 0, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    W().Edit7->SetText("-held");
    W().RichEdit3->SetSelStart(W().RichEdit3->LineIndex(c.cursorLine) + 1);
    lan.ClearSent();
    uint16_t key = c.key;
    W().RichEdit3KeyDown(W().RichEdit3, key, c.shift);
    EXPECT_EQ(W().Edit7->Text() != "-held", c.shows);
    EXPECT_EQ(SlideDatagramsSent(), c.shows ? 4u : 0u);
    EXPECT_EQ(W().RichEdit3->LineFromChar(W().RichEdit3->SelStart()), c.cursorAfter);
    EXPECT_EQ(W().RichEdit3->SelStart(), W().RichEdit3->LineIndex(c.cursorAfter)) << "at the start of the line";
    EXPECT_EQ(key == 0, c.consumed);
  }

  // Any other key does nothing at all, and is consumed.
  W().RichEdit3->SetSelStart(1);
  uint16_t letter = 'A';
  W().RichEdit3KeyDown(W().RichEdit3, letter, 0);
  EXPECT_EQ(W().RichEdit3->SelStart(), 1);
  EXPECT_EQ(letter, 0);
}

TEST_F(SlideWindowShow, DownMovesWithoutShowingAndF1ThenShowsThePageTheCursorIsOn) {
  const std::string pageBefore = W().Edit7->Text();
  Key(vk::Down);
  EXPECT_EQ(Cursor(), Entry(1) + "\r\n");
  EXPECT_EQ(W().Edit7->Text(), pageBefore);
  EXPECT_EQ(SlideDatagramsSent(), 0u);
  Key(vk::F1);
  EXPECT_EQ(W().Edit7->Text(), Roll()[3]);
  EXPECT_EQ(W().Label2->Caption(), "2");
}

TEST_F(SlideWindowShow, WithoutSendingThePageIsDrawnHereOnly) {
  W().CheckBox1->SetChecked(false);
  Key(vk::F1);
  EXPECT_EQ(Drawn(), gfx::kWhite);
  EXPECT_EQ(SlideDatagramsSent(), 0u);
}

// The engine's rule: one line too long for a datagram keeps the whole page home.
TEST_F(SlideWindowShow, APageWithALineTooLongToSendIsNotSentAtAll) {
  W().RichEdit2->Lines().Put(1, std::string(1501, 'x'));
  Key(vk::F1);
  EXPECT_EQ(W().RichEdit1->Lines()[0], std::string(1501, 'x'));
  EXPECT_EQ(SlideDatagramsSent(), 0u);
  EXPECT_TRUE(LogContains(u8"このページは送信しませんでした。"));
}

// Linked scrolling puts the header of the entry now under the cursor at the
// top of the roll view.
TEST_F(SlideWindowShow, LinkedScrollingFollowsTheCursorInTheRoll) {
  W().CheckBox5->SetChecked(true);
  Key(vk::F1);
  EXPECT_EQ(W().RichEdit2->TopLine(), 3);
  Key(vk::Up);
  EXPECT_EQ(W().RichEdit2->TopLine(), 0);

  W().CheckBox5->SetChecked(false);
  Key(vk::Down);
  EXPECT_EQ(W().RichEdit2->TopLine(), 0);
}

// A show key takes the main window from live captions to slides first and,
// while browsers are served, leaves the snapshot of the page for them.
TEST_F(SlideWindowShow, AShowKeyLeavesLiveCaptionsAndServesTheSnapshot) {
  talk2e->LiveCaptionFlag = true;
  talk2e->CheckBox88->SetChecked(true);
  talk2e->PageServed = true;
  const std::filesystem::path snapshot = FolderPath() / "sld_mae.jpg";
  std::filesystem::remove(snapshot);
  Key(vk::Return);
  EXPECT_FALSE(talk2e->LiveCaptionFlag);
  EXPECT_TRUE(std::filesystem::exists(snapshot));
  EXPECT_FALSE(talk2e->PageServed);
}

// On the framed main window the slide surface is hidden: "表示", the show
// keys and timed play give the window over to the slide screen first, and
// draw the page once.
TEST_F(SlideWindowShow, ShowingOnTheFramedMainWindowTurnsItIntoTheSlideScreen) {
  const struct {
    const char* what;
    std::function<void()> show;
    bool drawnHere;
  } cases[] = {
      {"表示", [] { forms::AsUser(*W().Button1).Click(); }, true},
      {"Enter", [] { Key(vk::Return); }, true},
      {"始/次", [] { forms::AsUser(*W().Button32).Click(); }, true},
      {"the play timer", [this] { W().Timer2->SetInterval(30), loop.Advance(30); }, true},
      {"表示 without 自分に表示", [] { W().CheckBox11->SetChecked(false), forms::AsUser(*W().Button1).Click(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    talk2e->ReturnToFramedScreen();
    W().CheckBox11->SetChecked(true);
    W().LoadPageFromContents(0);
    W().RichEdit3->SetSelStart(0);
    Paint(kGreen);
    ASSERT_FALSE(talk2e->Image2->Visible());
    const uint64_t before = gfx::fonts::DrawnGlyphPixels();
    c.show();
    EXPECT_EQ(talk2e->Image2->Visible(), c.drawnHere);
    EXPECT_EQ(talk2e->PageControl1->Visible(), !c.drawnHere);
    EXPECT_EQ(Drawn(), c.drawnHere ? gfx::kWhite : kGreen);
    const uint64_t drawn = gfx::fonts::DrawnGlyphPixels() - before;
    if (!c.drawnHere) continue;
    // The same page drawn on the slide screen it now is: once.
    const uint64_t again = gfx::fonts::DrawnGlyphPixels();
    W().RenderCurrentPage();
    EXPECT_EQ(drawn, gfx::fonts::DrawnGlyphPixels() - again) << "drawn once";
  }
}

// The list belongs to the roll it was built from: once the roll is cut
// short, an entry past its end loads nothing.
TEST_F(SlideWindowShow, AnEntryBeyondTheRollLoadsNothing) {
  const std::string pageBefore = W().Edit7->Text();
  W().RichEdit2->Lines().Assign({Roll()[0]});
  EXPECT_EQ(W().LoadPageFromContents(1), 1);
  EXPECT_EQ(W().LoadPageFromContents(0), 1) << "its page would end past the roll";
  EXPECT_EQ(W().LoadPageFromContents(-1), 1);
  EXPECT_EQ(W().Edit7->Text(), pageBefore);
}

}  // namespace
}  // namespace hanaso_test
