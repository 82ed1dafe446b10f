/*
 * Drives the template pre-roll window through its controls and an event loop that the test
 * advances, then checks the rolls, the message log and what was sent. One timer serves two jobs:
 * the flow, which commits roll 1 piece by piece from the part before the caret, and the feed,
 * which appends queued lines to roll 1. The last tests reuse the fixture for the restart, clear,
 * colour and font buttons and call their handlers directly.
 */
#include <gtest/gtest.h>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "tests/main_window/typist_input_support.h"

namespace {

using hanaso_test::Sj;

class TemplateRollFlowTest : public hanaso_test::TeamTypistFixture {
protected:
  TFtemp_mae_9i& w() { return *Ftemp_mae_9i; }
  void ShowRolls() {
    w().Show();
    loop.RunPending();
  }
  std::vector<std::string> RollLines() const { return Ftemp_mae_9i->RichEdit1->Lines().Lines(); }
  // n counts from 1 while the label array counts from 0. The caption holds the colour as a decimal
  // number, and stoi throws on other text.
  gfx::Color DisplayColour(int n) const {
    return std::stoi(talk2e->Label_9s_c[static_cast<size_t>(n - 1)]->Caption());
  }
};

TEST_F(TemplateRollFlowTest, TheRateGivesTheTickAndABadRateKeepsTheRunningOne) {
  ShowRolls();
  w().CheckBox12->SetChecked(true);
  struct Case {
    const char* rate;
    int interval;
    const char* field;
  };
  // The tick is 60000 ms divided by the rate: 100 gives 600 and 30 gives 2000. The bad rates come
  // after 30, so both the interval and the field must keep the values of 30.
  const Case cases[] = {{"100", 600, "100"}, {"1000", 60, "1000"}, {"30", 2000, "30"}, {"0", 2000, "30"}, {"x", 2000, "30"}};
  for (const Case& c : cases) {
    w().Edit2->SetText(c.rate);
    EXPECT_EQ(w().Timer1->Interval(), c.interval) << "rate " << c.rate;
    EXPECT_EQ(w().Edit2->Text(), c.field);
  }
  EXPECT_EQ(LogCount(u8"」は使えません。"), 2);
}

TEST_F(TemplateRollFlowTest, FlowCommitsOneCharacterPerTickAndCollectsTheSentTextAbove) {
  ShowRolls();
  w().RichEdit1->SetText(Sj(u8"あい\r\nう"));
  w().RichEdit1->SetSelStart(0);
  w().Edit2->SetText("100");
  w().CheckBox12->SetChecked(true);
  struct Tick {
    std::vector<std::u8string> roll;
    int caret;
  };
  const Tick ticks[] = {
      {{u8"", u8"あい", u8"う"}, 4},    {{u8"あ", u8"い", u8"う"}, 6},   {{u8"あい", u8"", u8"う"}, 8},
      {{u8"あい", u8"", u8"う"}, 10},  {{u8"あい", u8"う", u8""}, 10},
  };
  for (const Tick& t : ticks) {
    SCOPED_TRACE(&t - ticks);
    loop.Advance(600);
    std::vector<std::string> expected;
    for (const auto& line : t.roll) expected.push_back(Sj(line));
    EXPECT_EQ(RollLines(), expected);
    EXPECT_EQ(w().RichEdit1->SelStart(), t.caret);
  }
  EXPECT_TRUE(w().CheckBox12->Checked());
  loop.Advance(600);
  EXPECT_FALSE(w().CheckBox12->Checked());
  EXPECT_TRUE(LogContains(u8"前ロールの最後まで流したので停止しました。"));
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"$改行$", u8"あ", u8"い", u8"$改行$", u8"う", u8"$改行$"}));
}

// A part the commit refuses (over 512 bytes) was moved up as if it had gone.
TEST_F(TemplateRollFlowTest, APartTheCommitRefusesStaysInTheRollAndStopsTheFlow) {
  ShowRolls();
  const std::string line(600, 'a');
  w().RichEdit1->SetText(line + "\r\nb");
  w().RichEdit1->SetSelStart(600);
  w().Edit2->SetText("100");
  w().CheckBox12->SetChecked(true);
  lan.ClearSent();
  loop.Advance(600);
  EXPECT_EQ(RollLines(), (std::vector<std::string>{line, "b"}));
  EXPECT_FALSE(w().CheckBox12->Checked());
  EXPECT_TRUE(DisplayLinesSent().empty());
  EXPECT_EQ(LogCount(u8"全角256字以上の文字を送ろうとした。"), 1);
}

// Each piece passes the input's rules, but a sentence end splits nothing.
TEST_F(TemplateRollFlowTest, FlowPiecesAreCorrectedButNeverSplit) {
  ShowRolls();
  w().RichEdit2->SetText(Sj(u8"あ,亜"));
  dialogs.Answers = {"no"};  // keep roll 2 when the target asks
  w().CheckBox42->SetChecked(true);
  talk2e->CheckBox64->SetChecked(true);
  w().RichEdit1->SetText(Sj(u8"あ。"));
  w().RichEdit1->SetSelStart(0);
  w().Edit2->SetText("100");
  w().CheckBox12->SetChecked(true);
  lan.ClearSent();
  for (int tick = 0; tick < 3; ++tick) loop.Advance(600);
  // The empty part at the start gives the line break, the rule of roll 2 turns あ into 亜, and 。
  // goes out with no $改行$ behind it.
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"$改行$", u8"亜", u8"。"}));
}

TEST_F(TemplateRollFlowTest, StoppingPutsBackTheOptionsTheFlowReplaced) {
  ShowRolls();
  // Each option starts with a value unlike the one the flow sets, so both the change and the
  // return show: Edit1 goes from 4 to 1 and back.
  w().RadioButton3->SetChecked(true);
  w().Edit1->SetText("4");
  w().CheckBox3->SetChecked(false);
  talk2e->CheckBox8->SetChecked(false);
  w().CheckBox30->SetChecked(true);
  w().CheckBox12->SetChecked(true);
  EXPECT_TRUE(w().RadioButton1->Checked());
  EXPECT_FALSE(w().CheckBox30->Checked());
  EXPECT_EQ(w().Edit1->Text(), "1");
  EXPECT_TRUE(w().CheckBox3->Checked());
  EXPECT_TRUE(talk2e->CheckBox8->Checked());
  w().CheckBox3->SetChecked(false);
  w().Close();
  EXPECT_FALSE(w().CheckBox12->Checked());
  EXPECT_EQ(w().Timer1->Interval(), 0);
  EXPECT_EQ(w().Edit1->Text(), "4");
  EXPECT_FALSE(w().CheckBox3->Checked());
  EXPECT_FALSE(talk2e->CheckBox8->Checked());
}

TEST_F(TemplateRollFlowTest, FeedColoursTheCorrectedPartsAndDropsTheMarks) {
  talk2e->Label_9s_c[0]->SetCaption("255");
  talk2e->Label_9s_c[1]->SetCaption("16711680");
  for (bool emptyRoll : {false, true}) {
    SCOPED_TRACE(emptyRoll);
    w().CheckBox30->SetChecked(true);
    w().RichEdit1->SetText(emptyRoll ? "" : Sj(u8"前の行"));
    // A line added to a filled roll starts behind the old text and its line break: 6 bytes of 前の行
    // and 2 more give 8.
    const int start = emptyRoll ? 0 : static_cast<int>(w().RichEdit1->Text().size()) + 2;
    w().CheckBox59->SetChecked(true);
    w().Memo7->Lines().Add(Sj(u8"`2今日は`1晴れ`0です"));
    w().Timer1->SetInterval(500);
    loop.Advance(500);
    EXPECT_EQ(w().RichEdit1->Lines().Lines().back(), Sj(u8"今日は晴れです"));
    EXPECT_EQ(w().Memo7->Lines().Count(), 0);
    // One digit for each byte: 今日は takes 6 in colour 2, 晴れ takes 4 in colour 1, and です takes 4 in
    // colour 2 again after the `0 mark.
    const std::u8string paint = u8"22222211112222";
    for (size_t k = 0; k < paint.size(); ++k)
      EXPECT_EQ(w().RichEdit1->ColorAt(start + static_cast<int>(k)), DisplayColour(paint[k] - u8'0')) << "byte " << k;
    EXPECT_EQ(w().Timer1->Interval(), 1000);
  }
}

TEST_F(TemplateRollFlowTest, FeedWaitsWhileTheOperatorHoldsASelection) {
  ShowRolls();
  w().CheckBox30->SetChecked(true);
  w().RichEdit1->SetText("abc");
  w().RichEdit1->SetFocus();
  w().RichEdit1->SetSelStart(0);
  w().RichEdit1->SetSelLength(2);
  w().Memo7->Lines().Add("queued");
  w().Timer1->SetInterval(1000);
  loop.Advance(1000);
  EXPECT_EQ(w().RichEdit1->Text(), "abc");
  w().RichEdit1->SetSelLength(0);
  loop.Advance(1000);
  EXPECT_EQ(w().RichEdit1->Text(), "abc\r\nqueued");
  // Adding the line must not pull the operator's caret down to the new text.
  EXPECT_EQ(w().RichEdit1->SelStart(), 0);
}

}  // namespace

namespace {

using TemplateRollToolsTest = TemplateRollFlowTest;

TEST_F(TemplateRollToolsTest, RestartDropsTheHeldGroupAndTellsTheOthersOnlyInGroupMode) {
  for (bool groupMode : {false, true}) {
    SCOPED_TRACE(groupMode);
    lan.ClearSent();
    w().CheckBox17->SetChecked(groupMode);
    talk2e->Memo3->Lines().Add("held");
    w().Button16Click(nullptr);
    EXPECT_EQ(talk2e->Memo3->Lines().Count(), 0);
    int aborts = 0;
    for (const auto& d : lan.Sent()) aborts += d.Data == "`*";
    EXPECT_EQ(aborts, groupMode ? 1 : 0);
  }
}

TEST_F(TemplateRollToolsTest, ClearButtonsEmptyTheirRollAndColourAndFontReachTheRolls) {
  w().Button7Click(nullptr);
  EXPECT_EQ(w().RichEdit2->Text(), "");
  EXPECT_FALSE(w().Roll2Changed);
  w().CheckBox48->SetChecked(true);
  w().Label29->SetCaption("list.txt");
  w().Button8Click(nullptr);
  EXPECT_EQ(w().RichEdit3->Text(), "");
  EXPECT_EQ(w().Label29->Caption(), Sj(u8"読み込み無し"));
  w().Button6Click(nullptr);
  EXPECT_EQ(w().RichEdit1->Text(), "");

  dialogs.Answers = {"ok:255"};
  w().Button3Click(nullptr);
  for (forms::RichEdit* roll : {w().RichEdit1, w().RichEdit2, w().RichEdit3}) EXPECT_EQ(roll->Color(), 255);
  w().RichEdit1->SetText("abc");
  // The caret is off the start, so recolouring the text already there has to put it back and leave
  // nothing selected.
  w().RichEdit1->SetSelStart(1);
  w().FontDialog1->Font.Color = 65280;
  dialogs.Answers = {"ok"};
  w().Button2Click(nullptr);
  for (forms::RichEdit* roll : {w().RichEdit1, w().RichEdit2, w().RichEdit3}) EXPECT_EQ(roll->Font().Color, 65280);
  EXPECT_EQ(w().RichEdit1->ColorAt(0), 65280);
  EXPECT_EQ(w().RichEdit1->SelStart(), 1);
  EXPECT_EQ(w().RichEdit1->SelLength(), 0);
}

}  // namespace
