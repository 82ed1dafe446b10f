#include <gtest/gtest.h>

#include <string>

#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "tests/main_window/caption_display_support.h"

namespace {

using hanaso_test::CaptionDisplayFixture;

class DisplayGeometryTest : public CaptionDisplayFixture {};

TEST_F(DisplayGeometryTest, InputPanelRowsFollowTheInputFont) {
  ASSERT_EQ(talk2e->RichEdit1->Font().Height(), 12);  // rows of 20 pixels
  talk2e->Edit6->SetText("2");
  EXPECT_EQ(talk2e->UpDown1->Position(), 2);
  EXPECT_EQ(talk2e->RichEdit27->Height(), 40);
  EXPECT_EQ(talk2e->RichEdit1->Height(), 20);
  EXPECT_EQ(talk2e->Panel1->Height(), 63);
  EXPECT_EQ(talk2e->RichEdit1->Top(), 43);
  EXPECT_EQ(talk2e->Button12->Height(), 43);
}

TEST_F(DisplayGeometryTest, PitchFromTheDisplayHeightAndTheLineCount) {
  talk2e->Edit8->SetText("5");
  talk2e->Button9->Click();
  EXPECT_FALSE(talk2e->CheckBox67->Checked());
  EXPECT_EQ(talk2e->LinePitch, talk2e->Panel6->Height() / 5);
  EXPECT_EQ(talk2e->Edit12->Text(), std::to_string(talk2e->LinePitch));
  EXPECT_EQ(talk2e->TicksPerLine, talk2e->LinePitch / 2);
  EXPECT_EQ(Fsub_input_9i->Edit10->Text(), "5");
  EXPECT_EQ(Fsub_input_9i->Edit12->Text(), talk2e->Edit12->Text());
  // A display too small for the lines keeps the pitch.
  const int pitch = talk2e->LinePitch;
  talk2e->Edit8->SetText("1000");
  talk2e->Button9->Click();
  EXPECT_EQ(talk2e->LinePitch, pitch);
  EXPECT_TRUE(LogContains(u8"表示部が小さすぎて行間を計算できません。"));
}

TEST_F(DisplayGeometryTest, ClicksOnTheDisplayCycleTheCursorOrServeTheNoteView) {
  talk2e->CheckBox68->SetChecked(true);
  const int expected[] = {-21, -1, 0, -21};
  for (int cursor : expected) {
    talk2e->Image1->Click();
    EXPECT_EQ(talk2e->Panel6->Cursor, cursor);
    EXPECT_EQ(talk2e->Cursor, cursor);
  }
  talk2e->CheckBox68->SetChecked(false);
  EXPECT_EQ(talk2e->Panel6->Cursor, 0);

  talk2e->CheckBox81->SetChecked(true);
  Append({u8"一行"});
  EXPECT_EQ(talk2e->Edit26->Text(), std::to_string(talk2e->BottomLine));
  talk2e->CheckBox82->SetChecked(true);  // manual scroll: the field stays
  const std::string shown = talk2e->Edit26->Text();
  Append({u8"二行"});
  EXPECT_EQ(talk2e->Edit26->Text(), shown);
}

}  // namespace
