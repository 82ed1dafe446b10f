// Live routing: committed and received lines filed into the live slots by
// their first byte, and the page of the live slots drawn at once through the
// slide pre-roll window's engine with the designer's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "correction/teisei.h"
#include "input/sub_input_9i.h"
#include "main_window/display_scroll_mute.h"
#include "platform/forms/as_user.h"
#include "platform/graphics/canvas.h"
#include "platform/text/cp932.h"
#include "tests/fixed_slides/fixed_form_show_fixture.h"

namespace hanaso_test {
namespace {

class FixedFormRouting : public FixedFormShowFixture {
protected:
  void SetUp() override {
    FixedFormShowFixture::SetUp();
    Slides().CheckBox4->SetChecked(true);
  }

  static std::string Slot(int n) { return Slides().RichEdit1->Lines()[n]; }
  // Slot n's text at frame n's place, as the engine's page line n holds it.
  static std::string PageLine(int n) { return EngineLines().at(static_cast<size_t>(n - 1)); }
  static std::string Composed(int n, const std::string& text) { return Slides().ComposeFrameLine(n, text); }
};

TEST_F(FixedFormRouting, TickingEmptiesTheSlotsAndMutesTheDisplayUntilUnticked) {
  EXPECT_TRUE(DisplayScrollMuted());
  EXPECT_FALSE(talk2e->DisplayChangeMuted) << "only the scroll is muted";
  EXPECT_EQ(Slides().RichEdit1->Lines().Lines(), std::vector<std::string>(31));

  Slides().RouteInputToFrame("3x");
  Slides().CheckBox4->SetChecked(false);
  EXPECT_FALSE(DisplayScrollMuted());
  EXPECT_EQ(Slot(3), "x") << "unticking keeps the slots";
  Slides().CheckBox4->SetChecked(true);
  EXPECT_EQ(Slot(3), "");
}

// Every routed text rebuilds the whole page: the header from the title and
// the designer, and one line per frame from its slot.
TEST_F(FixedFormRouting, TheFirstByteChoosesTheSlot) {
  struct Case {
    std::u8string routed;
    int slot;            // the keyed slot, or -1 for slots 0 and 30
    std::u8string kept;  // what the slot (or both) then holds
  };
  const Case cases[] = {
      {u8"3山田", 3, u8"山田"},  {u8"aX", 10, u8"X"},      {u8"uX", 30, u8"X"},  {u8"5", 5, u8""},
      {u8"0X", 0, u8"X"},        {u8"9end", 9, u8"end"},   {u8"AX", -1, u8"AX"}, {u8"vX", -1, u8"vX"},
      {u8" X", -1, u8" X"},      {u8"全角", -1, u8"全角"}, {u8"", -1, u8""},
      // A line break inside would split the slot's line and shift the later slots.
      {u8"3a\r\nb\rc", 3, u8"a b c"}, {u8"x\ny", -1, u8"x y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.routed)));
    Slides().CheckBox4->SetChecked(false);
    Slides().CheckBox4->SetChecked(true);
    Slides().RouteInputToFrame("5before");
    Slides().RouteInputToFrame("ubefore");
    Slides().RouteInputToFrame(Sj(c.routed));
    std::vector<std::string> slots(31);
    slots[5] = slots[30] = "before";
    if (c.slot >= 0) {
      slots[static_cast<size_t>(c.slot)] = Sj(c.kept);
    } else {
      slots[0] = slots[30] = Sj(c.kept);
    }
    EXPECT_EQ(Slides().RichEdit1->Lines().Lines(), slots);
    EXPECT_EQ(Engine().Edit7->Text(), Slides().ComposeFixedHeader());
    ASSERT_EQ(EngineLines().size(), 30u);
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(PageLine(n), Composed(n, slots[static_cast<size_t>(n)])) << n;
  }
}

// The page drawn: the routed text at its frame's place and size, and on the
// main window's slide surface.
TEST_F(FixedFormRouting, TheRoutedTextIsDrawnAtItsFramesPlace) {
  const gfx::Rect frame3{24, 173, 120, 200};
  const int before = InkIn(frame3);
  Slides().RouteInputToFrame(Sj(u8"3■■■■"));
  EXPECT_GT(InkIn(frame3), before + 100);

  gfx::RecordingCanvas canvas;
  Engine().DrawPageLines(canvas);
  bool found = false;
  for (const auto& call : canvas.Calls) {
    if (call.Op != "TextOut" || call.Text != Sj(u8"■■■■")) continue;
    found = true;
    EXPECT_EQ(call.X, 24);
    EXPECT_EQ(call.Y, 173);
    EXPECT_EQ(call.Font.Size, 14);
  }
  EXPECT_TRUE(found);
}

TEST_F(FixedFormRouting, ReceivedLinesAreRoutedAndAnEmptyOneEmptiesFrame30) {
  EnableMember(2, kMember2);
  Receive(kMember1, u8"3山田");
  EXPECT_EQ(Slot(3), Sj(u8"山田"));
  Receive(kMember1, u8"u30番");
  EXPECT_EQ(Slot(30), Sj(u8"30番"));
  Receive(kMember2, u8"$改行$");
  EXPECT_EQ(Slot(30), "");
  EXPECT_EQ(PageLine(30), Composed(30, ""));
  Receive(kMember2, u8"$null$");
  EXPECT_EQ(Slot(30), "$null$") << "other control words are texts";
}

// The typist's frame key goes in front of the committed text, here and on
// the LAN; an empty commit fills the frame with a full-width space. The
// first routed line makes the main window the slide screen, which has no
// input box: the typist goes on in the sub-input window.
TEST_F(FixedFormRouting, ACommitCarriesTheChosenFrameKey) {
  talk2e->LiveSlotPrefix = "c";
  Type(u8"佐藤");
  Enter();
  EXPECT_EQ(Slot(12), Sj(u8"佐藤"));
  ASSERT_FALSE(talk2e->PageControl1->Visible());
  Fsub_input_9i->Show();
  Fsub_input_9i->RichEdit1->SetText("");
  Fsub_input_9i->RichEdit1->SetFocus();
  forms::AsUser(*Fsub_input_9i->RichEdit1).Type("\r");
  EXPECT_EQ(Slot(12), Sj(u8"　"));
  EXPECT_EQ(PageLine(12), Composed(12, Sj(u8"　")));
  const std::vector<std::string> sent = DisplayLinesSent();
  ASSERT_EQ(sent.size(), 2u);
  for (const std::string& datagram : sent) EXPECT_TRUE(datagram.starts_with("c")) << datagram;
}

TEST_F(FixedFormRouting, NoScrollStartsWhileRouting) {
  loop.Advance(10000);
  ASSERT_EQ(talk2e->Timer1->Interval(), 0);
  Receive(kMember1, u8"3山田");
  EXPECT_EQ(Slot(3), Sj(u8"山田"));
  EXPECT_EQ(talk2e->Timer1->Interval(), 0);

  Slides().CheckBox4->SetChecked(false);
  Receive(kMember1, u8"3鈴木");
  EXPECT_GT(talk2e->Timer1->Interval(), 0);
  EXPECT_EQ(Slot(3), Sj(u8"山田")) << "not routed once unticked";
}

// Routing mutes the display's scroll only: the browsers still follow the
// captions.
TEST_F(FixedFormRouting, TheBrowsersFollowTheCaptionsWhileRouting) {
  talk2e->CheckBox88->SetChecked(true);
  talk2e->PageServed = true;
  Receive(kMember1, u8"3山田");
  EXPECT_EQ(Slot(3), Sj(u8"山田"));
  EXPECT_FALSE(talk2e->PageServed) << "the caption page was rebuilt";
  EXPECT_EQ(talk2e->Timer1->Interval(), 0);
  talk2e->CheckBox88->SetChecked(false);
}

// A correction that re-wraps the display leaves the mutes as it found them.
TEST_F(FixedFormRouting, ACorrectionRewrapKeepsTheMutesItFound) {
  talk2e->CheckBox66->SetChecked(true);
  talk2e->CheckBox_sub_45->SetChecked(true);
  F_teisei->RadioButton15->SetChecked(true);
  const std::u8string line = u8"入力部" + std::u8string(20, u8'x');
  for (const bool shuttingDown : {false, true}) {
    SCOPED_TRACE(shuttingDown);
    talk2e->Display->Assign({Sj(u8"前"), Sj(line)});
    talk2e->DisplayChangeMuted = shuttingDown;
    F_teisei->Edit1->SetText(Sj(u8"入力部"));
    F_teisei->Edit2->SetText(Sj(u8"入力部xxxx"));
    forms::AsUser(*F_teisei->Button1).Click();
    ASSERT_EQ(talk2e->Display->LineCount(), 3) << "re-wrapped";
    EXPECT_EQ(talk2e->DisplayChangeMuted, shuttingDown);
    EXPECT_TRUE(DisplayScrollMuted());
  }
  talk2e->DisplayChangeMuted = false;
  loop.Advance(10000);
  Receive(kMember1, u8"3鈴木");
  EXPECT_EQ(talk2e->Timer1->Interval(), 0) << "still no scroll while routing";
}

// "全クリアー": the slots emptied and the header drawn; without routing only
// the dialog.
TEST_F(FixedFormRouting, ClearAll) {
  Slides().RouteInputToFrame("3x");
  Engine().Edit7->SetText("-other");
  Slides().Button18->Click();
  EXPECT_EQ(Slides().RichEdit1->Lines().Lines(), std::vector<std::string>(31));
  EXPECT_EQ(Engine().Edit7->Text(), Slides().ComposeFixedHeader());
  EXPECT_EQ(PageLine(3), Composed(3, "x")) << "the page lines wait for the next routed text";

  Slides().RouteInputToFrame("3y");
  Slides().CheckBox4->SetChecked(false);
  dialogs.Records.clear();
  Slides().Button18->Click();
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Kind, "message");
  EXPECT_EQ(dialogs.Records[0].Text, Sj(u8"「入力を枠に振り分け表示」チェックが入っていません"));
  EXPECT_EQ(Slot(3), "y");
}

}  // namespace
}  // namespace hanaso_test
