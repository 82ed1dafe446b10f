#include <gtest/gtest.h>

#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "preroll/temp_mae_9i.h"
#include "tests/main_window/display_test_support.h"
#include "tests/main_window/typist_input_support.h"

namespace {

using hanaso_test::Sj;

std::string RollText(std::initializer_list<const char8_t*> lines) {
  std::string text;
  for (const char8_t* line : lines) text += Sj(line) + "\r\n";
  return text;
}

class CorrectionEngineTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }
  std::string Apply(const std::u8string& text) { return Ftemp_mae_9i->ApplyCorrectionRules(Sj(text)); }
  void Rules(std::initializer_list<const char8_t*> lines) { Ftemp_mae_9i->RichEdit2->SetText(RollText(lines)); }
  std::string RuleLine(int n) const { return Ftemp_mae_9i->RichEdit2->Lines()[n]; }
};

TEST_F(CorrectionEngineTest, RollTwoRulesReplaceInOrder) {
  struct Case {
    std::initializer_list<const char8_t*> rules;
    const char8_t* text;
    const char8_t* corrected;
  };
  const Case cases[] = {
      {{u8"雨天,晴天"}, u8"今日は雨天です", u8"今日は晴天です"},
      {{u8"■あの,"}, u8"あのあの人", u8"あの人"},
      {{u8"ね◆,"}, u8"ねえそうですね", u8"ねえそうです"},
      {{u8"■あの,", u8"■え,"}, u8"あのええ", u8"ええ"},
      {{u8"AB,X", u8"X,Y"}, u8"AB", u8"Y"},
      {{u8"X,Y", u8"AB,X"}, u8"AB", u8"X"},
      {{u8"ab,AB"}, u8"Ab", u8"Ab"},
      {{u8"雨天,晴天"}, u8"■雨天", u8"■雨天"},
      {{u8"雨天,晴天"}, u8"雨天◆", u8"雨天◆"},
      {{u8"えー"}, u8"えーと、えー", u8"と、"},
      // "表" ends in 0x5C and "～" in 0x60: neither may match from its second byte.
      {{u8"\\,X"}, u8"表示", u8"表示"},
      {{u8"`,Q"}, u8"～", u8"～"},
      // "ａ｡" holds the bytes of "■" across its two characters: no mark.
      {{u8"ａ,ｂ"}, u8"ａ｡", u8"ｂ｡"},
      {{}, u8"そのまま", u8"そのまま"},
      {{u8"a,b,c,d,e,f"}, u8"a", u8"b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.text)));
    Rules(c.rules);
    EXPECT_EQ(Apply(c.text), Sj(c.corrected));
  }
}

TEST_F(CorrectionEngineTest, ColourMarksWrapEveryReplacement) {
  Ftemp_mae_9i->CheckBox59->SetChecked(true);
  Rules({u8"雨天,晴天"});
  EXPECT_EQ(Apply(u8"今日は雨天です"), Sj(u8"今日は`1晴天`0です"));
}

// A lead byte without its trail byte (a text cut at a byte limit) must not take
// the end mark's first byte as its trail.
TEST_F(CorrectionEngineTest, LoneLeadByteLeavesNoMarkBehind) {
  struct Case {
    std::initializer_list<const char8_t*> rules;
    std::string text;
    std::string corrected;
  };
  const Case cases[] = {
      {{}, "abc\x95", "abc\x95"},
      {{u8"abc,xyz"}, "abc\x95", "xyz\x95"},
      {{u8"c◆,d"}, "abc\x95", "abd\x95"},
  };
  for (const Case& c : cases) {
    Rules(c.rules);
    EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules(c.text), c.corrected);
  }
  // A replacement ending in a lone lead byte brings in its whole characters only.
  Ftemp_mae_9i->RichEdit2->SetText("b,B\x95\r\n");
  EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules("abc"), "aBc");
}

TEST_F(CorrectionEngineTest, MatchesNeverSplitAMarkupCode) {
  struct Case {
    bool colourMarks;
    std::initializer_list<const char8_t*> rules;
    const char8_t* text;
    const char8_t* corrected;
  };
  const Case cases[] = {
      {true, {u8"雨天,晴天", u8"1,一"}, u8"雨天1", u8"`1晴天`0`1一`0"},
      {false, {u8"1,一"}, u8"`1赤`0 1", u8"`1赤`0 一"},
      {false, {u8"`1,"}, u8"`1赤`0", u8"赤`0"},
      {false, {u8"`,X"}, u8"`1赤", u8"`1赤"},
      {false, {u8"0晴,X"}, u8"`0晴", u8"`0晴"},
      {false, {u8"``,X"}, u8"```1赤", u8"X`1赤"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.text)));
    Ftemp_mae_9i->CheckBox59->SetChecked(c.colourMarks);
    Rules(c.rules);
    EXPECT_EQ(Apply(c.text), Sj(c.corrected));
  }
}

TEST_F(CorrectionEngineTest, CountingRewritesTheRuleOncePerTextAndKeepsTheExtra) {
  Ftemp_mae_9i->CheckBox37->SetChecked(true);
  Rules({u8"abc,xyz", u8"q,r,4,note,with,commas"});
  Ftemp_mae_9i->Roll2Changed = false;
  EXPECT_EQ(Apply(u8"abc-abc"), "xyz-xyz");
  EXPECT_EQ(RuleLine(0), "abc,xyz,1,");
  EXPECT_TRUE(Ftemp_mae_9i->Roll2Changed);
  EXPECT_EQ(Apply(u8"q"), "r");
  EXPECT_EQ(RuleLine(1), "q,r,5,note,with,commas");
  EXPECT_EQ(RuleLine(0), "abc,xyz,1,");
}

TEST_F(CorrectionEngineTest, CountThatIsNoNumberStillCorrectsAndIsPostedOnce) {
  Ftemp_mae_9i->CheckBox37->SetChecked(true);
  Rules({u8"雨天,晴天,x,", u8"晴天,快晴"});
  EXPECT_EQ(Apply(u8"雨天"), Sj(u8"快晴"));
  EXPECT_EQ(Apply(u8"雨天"), Sj(u8"快晴"));
  EXPECT_EQ(RuleLine(0), Sj(u8"雨天,晴天,x,"));
  EXPECT_EQ(RuleLine(1), Sj(u8"晴天,快晴,2,"));
  EXPECT_EQ(LogCount(u8"訂正回数が数字ではない"), 1);
}

TEST_F(CorrectionEngineTest, BackSideRunsFirstAndLogsWithItsLabel) {
  Ftemp_mae_9i->Memo2->SetText(RollText({u8"雨天,曇天", u8"無関係,x"}));
  Ftemp_mae_9i->LoadBackSideRules();
  Rules({u8"曇天,晴天"});
  EXPECT_EQ(Apply(u8"雨天"), Sj(u8"雨天")) << "back side off";
  // The back side needs a target; roll 2 and the back side stay as they are.
  dialogs.Answers = {"no", "no"};
  Ftemp_mae_9i->CheckBox42->SetChecked(true);
  Ftemp_mae_9i->CheckBox38->SetChecked(true);
  Ftemp_mae_9i->CheckBox39->SetChecked(true);
  EXPECT_EQ(Apply(u8"今日は雨天"), Sj(u8"今日は晴天"));
  EXPECT_EQ(Ftemp_mae_9i->FiredRuleTrail, Sj(u8"【裏面1行】【ﾛｰﾙ2の1行】"));
  EXPECT_TRUE(LogContains(u8"【裏面1行】雨天,曇天,0,"));
  EXPECT_TRUE(LogContains(u8"【訂正前】今日は雨天"));
  EXPECT_TRUE(LogContains(u8"【ﾛｰﾙ2の1行】曇天,晴天"));
  EXPECT_TRUE(LogContains(u8"【訂正後】今日は晴天"));
}

class CorrectionEngineCommitTest : public hanaso_test::TeamTypistFixture {};

TEST_F(CorrectionEngineCommitTest, TickedInputTargetCorrectsTheCommitAndEmptiesTheTrail) {
  Ftemp_mae_9i->RichEdit2->SetText(RollText({u8"雨天,晴天"}));
  Ftemp_mae_9i->CheckBox39->SetChecked(true);
  Type(u8"雨天です");
  Enter();
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"雨天です"})) << "target unticked";
  dialogs.Answers = {"no"};  // keep roll 2 when the target asks
  Ftemp_mae_9i->CheckBox42->SetChecked(true);
  lan.ClearSent();
  Type(u8"雨天です");
  Enter();
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"晴天です"}));
  EXPECT_EQ(NewLines().back(), Sj(u8"晴天です"));
  EXPECT_TRUE(Ftemp_mae_9i->FiredRuleTrail.empty());
}

// The whole input is corrected once, then split: a rule may span a sentence end.
TEST_F(CorrectionEngineCommitTest, SentenceModeCorrectsTheWholeInputOnceBeforeTheSplit) {
  Ftemp_mae_9i->RichEdit2->SetText(RollText({u8"。えー,。", u8"い,いい"}));
  dialogs.Answers = {"no"};  // keep roll 2 when the target asks
  Ftemp_mae_9i->CheckBox42->SetChecked(true);
  talk2e->CheckBox8->SetChecked(true);
  talk2e->CheckBox64->SetChecked(true);
  lan.ClearSent();
  Type(u8"はい。えーそうです。おい");
  Enter();
  EXPECT_EQ(DisplayLinesSent(), SjLines({u8"はいい。", u8"$改行$", u8"そうです。", u8"$改行$", u8"おいい"}));
}

class CorrectionEngineDisplayTest : public hanaso_test::DisplayFixture {};

TEST_F(CorrectionEngineDisplayTest, TickedDisplayTargetCorrectsReceivedLines) {
  Ftemp_mae_9i->RichEdit2->SetText(RollText({u8"雨天,晴天"}));
  dialogs.Answers = {"no"};  // keep roll 2 when the target asks
  Ftemp_mae_9i->CheckBox43->SetChecked(true);
  Receive(kMember1, u8"雨天です");
  EXPECT_EQ(NewLines(), SjLines({u8"晴天です"}));
}

}  // namespace
