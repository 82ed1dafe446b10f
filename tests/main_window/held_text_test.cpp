#include <gtest/gtest.h>

#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "tests/main_window/display_test_support.h"

namespace {

using hanaso_test::DisplayFixture;
using hanaso_test::Sj;

class HeldTextTest : public DisplayFixture {
protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    Set(talk2e->CheckBox9);  // parallel: each sender has its own block
  }
};

TEST_F(HeldTextTest, CorrectionModeHoldsInArrivalOrderAndReplaysOnTheSendersSlots) {
  Receive(kMember1, u8"a1");
  const std::string before = DisplayText();
  talk2e->CheckBox85->SetChecked(true);
  Receive(kMember2, u8"b1");
  Receive(kMember1, u8"a2");
  ReceiveCommand(kMember1, "undo");
  Receive(kMember2, u8"$undo$");  // a caption that reads like a command stays a caption
  EXPECT_EQ(DisplayText(), before);
  EXPECT_EQ(Fwa_stop_moni->Memo2->Lines().Lines(), SjLines({u8"b1", u8"a2", u8"$undo$", u8"$undo$"}));

  talk2e->CheckBox85->SetChecked(false);
  // Member 1's undo took back its own "a2", not member 2's newer text.
  EXPECT_EQ(NewLines(), SjLines({u8"a1◇", u8"b1$undo$◇"}));
  EXPECT_EQ(Fwa_stop_moni->Memo2->Lines().Count(), 0);
  EXPECT_TRUE(Fwa_stop_moni->HeldTextQueue.empty());
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count());
  EXPECT_EQ(talk2e->Scroll.LineTotal, talk2e->RichEdit2->Lines().Count());
}

class HeldQueueTest : public DisplayFixture {};

TEST_F(HeldQueueTest, LongQueueIsReplayedWhole) {
  talk2e->CheckBox85->SetChecked(true);
  for (int i = 0; i < 80; ++i) Receive(kMember1, std::string(995, 'q') + std::to_string(1000 + i));
  // 80,000 bytes: past the memo's 65,536 characters.
  talk2e->CheckBox85->SetChecked(false);
  const std::vector<std::string> shown = NewLines();
  ASSERT_EQ(shown.size(), 80u);
  EXPECT_EQ(shown.front().substr(995), "1000");
  EXPECT_EQ(shown.back().substr(995), "1079");
}

// A flood while correction mode is on holds no more than the bound: the rest
// is dropped with one notice, and the next correction holds again.
TEST_F(HeldQueueTest, AFloodIsHeldUpToTheBoundWithOneNotice) {
  const int bound = static_cast<int>(TFwa_stop_moni::kMaxHeldItems);
  talk2e->CheckBox85->SetChecked(true);
  for (int i = 0; i < bound + 3; ++i) {
    Receive(kMember1, "held" + std::to_string(i));
    lan.ClearSent();
  }
  ReceiveCommand(kMember1, "undo");
  EXPECT_EQ(Fwa_stop_moni->HeldTextQueue.size(), TFwa_stop_moni::kMaxHeldItems);
  EXPECT_EQ(Fwa_stop_moni->Memo2->Lines().Count(), bound);
  EXPECT_EQ(LogCount(u8"件に達したので、以降の受信は表示しません。"), 1);
  talk2e->CheckBox85->SetChecked(false);
  const std::vector<std::string> shown = NewLines();
  ASSERT_EQ(shown.size(), static_cast<size_t>(bound));
  EXPECT_EQ(shown.back(), "held" + std::to_string(bound - 1));

  talk2e->CheckBox85->SetChecked(true);
  Receive(kMember1, u8"again");
  EXPECT_EQ(Fwa_stop_moni->Memo2->Lines().Lines(), SjLines({u8"again"}));
}

TEST_F(HeldTextTest, HeldWindowButtonsUseTheDialogs) {
  dialogs.Answers = {"ok:255"};
  Fwa_stop_moni->Button2->Click();
  EXPECT_EQ(Fwa_stop_moni->Memo2->Color(), 255);
  forms::AsUser(*Fwa_stop_moni->Splitter1).DragSplitter(-40);
  EXPECT_EQ(Fwa_stop_moni->Panel1->Height(), 2);
}

}  // namespace
