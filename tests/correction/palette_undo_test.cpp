/*
 * Checks taking the newest display line back into a correction pane with F9. A line reaches the
 * display by typing and Enter or by a member's datagram; F9 in a pane then moves its text there,
 * and the tests compare pane, display and sent datagrams. Tick boxes on the main window decide how
 * the texts join, whether a received line may be taken and whether the line is deleted here at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "correction/kakunin.h"
#include "main_window/talk2e.h"
#include "tests/main_window/typist_input_support.h"

namespace {

using hanaso_test::Sj;
namespace vk = forms::vk;

class PaletteUndoTest : public hanaso_test::TeamTypistFixture {
protected:
  void Commit(const std::u8string& text) {
    Type(text);
    Enter();
  }
  forms::RichEdit& Pane(int k) { return Fkakunin->Pane(k); }
  // Plain F9 puts the undone line before the pane's text, Shift+F9 after it.
  void F9In(int k, bool append = false) {
    forms::AsUser(Pane(k)).Press(vk::F9, append ? forms::ShiftState{forms::ssShift} : forms::ShiftState{0});
  }
};

TEST_F(PaletteUndoTest, TheNewestLineJoinsThePaneTextByTheOptions) {
  struct Case {
    bool ownLine;  // "入力部内で改行する。"
    bool append;
    const char8_t* result;
  };
  const Case cases[] = {
      {false, false, u8"AB"},
      {false, true, u8"BA"},
      {true, false, u8"A\r\nB"},
      {true, true, u8"B\r\nA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ownLine) + std::to_string(c.append));
    talk2e->CheckBox35->SetChecked(c.ownLine);
    Commit(u8"A");
    const size_t lines = Lines().size();
    Pane(2).SetText("B");
    F9In(2, c.append);
    EXPECT_EQ(Pane(2).Text(), Sj(c.result));
    EXPECT_EQ(Lines().size(), lines - 1);
    EXPECT_EQ(SentTo(6723).back(), "undo");
  }
}

// The first F9 brings y into the pane, the second puts x in front of it, which gives xy. The
// half-typed input stays as it is.
TEST_F(PaletteUndoTest, TwoUndosReturnTheTwoNewestLinesOlderFirst) {
  talk2e->CheckBox32->SetChecked(true);
  Commit(u8"x");
  Commit(u8"y");
  Type(u8"typing");
  F9In(1);
  F9In(1);
  EXPECT_EQ(Pane(1).Text(), "xy");
  EXPECT_TRUE(NewLines().empty());
  EXPECT_EQ(Input(), "typing");
  const std::string record = talk2e->RichEdit3->Lines().Lines().back();
  EXPECT_TRUE(record.ends_with(Sj(u8",[自分],（Ｕｎｄｏ：確認修正パレット１）"))) << record;
}

TEST_F(PaletteUndoTest, AReceivedNewestLineIsUndoneOnlyWhileOthersMayBe) {
  Commit(u8"own");
  Receive(kMember1, u8"theirs");
  talk2e->CheckBox11->SetChecked(false);
  // The refused undo does not reach past the received line to the own one: both stay.
  F9In(1);
  EXPECT_EQ(NewLines(), SjLines({u8"own", u8"theirs"}));
  EXPECT_EQ(Pane(1).Text(), "");
  talk2e->CheckBox11->SetChecked(true);
  F9In(1);
  EXPECT_EQ(NewLines(), SjLines({u8"own"}));
  EXPECT_EQ(Pane(1).Text(), "theirs");
}

TEST_F(PaletteUndoTest, TheChannelWideUndoLeavesTheLocalDisplayToTheBroadcast) {
  Commit(u8"abc");
  talk2e->CheckBox73->SetChecked(true);
  const std::vector<std::string> before = Lines();
  F9In(3);
  EXPECT_EQ(Lines(), before);
  EXPECT_EQ(Pane(3).Text(), "abc");
}

TEST_F(PaletteUndoTest, NothingIsDeletedWhenTheDisplayNoLongerEndsWithTheLine) {
  Commit(u8"abc");
  talk2e->RichEdit2->Lines().Add("zz");  // written by another window
  const std::vector<std::string> before = Lines();
  // The display now ends in zz, not abc, so F9 neither deletes a line nor fills the pane.
  F9In(1);
  EXPECT_EQ(Lines(), before);
  EXPECT_EQ(Pane(1).Text(), "");
}

TEST_F(PaletteUndoTest, ABlankLineLeavesThePaneButLeavesTheDisplay) {
  Commit(u8"abc");
  Commit(u8"");
  Pane(1).SetText("B");
  // The blank line goes, but adds no text or line break to B.
  F9In(1);
  EXPECT_EQ(NewLines(), SjLines({u8"abc"}));
  EXPECT_EQ(Pane(1).Text(), "B");
}

}  // namespace
