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

// A rule that would grow the text past 1023 bytes, the most a receiver takes,
// ends the pass: the text stays as it was before that rule, and one notice names it.
TEST_F(CorrectionEngineTest, ARuleThatGrowsTheTextPastTheLimitEndsThePassWithOneNotice) {
  struct Case {
    const char* name;
    std::vector<std::string> rules;
    bool backSide;
    std::string text;
    std::string corrected;
    const char8_t* named;  // the rule the notice names; nullptr: no notice
  };
  const std::vector<std::string> sixteenDoublings(16, "a,aa");
  std::vector<std::string> doublingThenShrinking(9, "a,aa");
  doublingThenShrinking.push_back("aa,a");
  const Case cases[] = {
      // 4, 8, ... 512 bytes; the 8th rule would make 1024.
      {"doubling rules", sixteenDoublings, false, "aaaa", std::string(512, 'a'), u8"【ﾛｰﾙ2の8行】a,aa"},
      {"the rules after the one that overran are not applied", doublingThenShrinking, false, "aaaa",
       std::string(512, 'a'), u8"【ﾛｰﾙ2の8行】a,aa"},
      {"growing to the limit itself", {"b," + std::string(1021, 'b')}, false, "abc", "a" + std::string(1021, 'b') + "c",
       nullptr},
      {"one byte past the limit", {"b," + std::string(1022, 'b')}, false, "abc", "abc", u8"【ﾛｰﾙ2の1行】b,"},
      // A text that came longer may still shrink or keep its length.
      {"a long text shrinks", {"aa,a"}, false, std::string(2000, 'a'), std::string(1000, 'a'), nullptr},
      {"a long text keeps its length", {"a,b"}, false, std::string(2000, 'a'), std::string(2000, 'b'), nullptr},
      {"a long text grows", {"a,b", "b,bb"}, false, std::string(2000, 'a'), std::string(2000, 'b'),
       u8"【ﾛｰﾙ2の2行】b,bb"},
      {"a back-side rule", {"a,aa"}, true, std::string(600, 'a'), std::string(600, 'a'), u8"【裏面1行】a,aa"},
  };
  // The back side needs a target; roll 2 and the back side stay as they are.
  dialogs.Answers = {"no", "no"};
  Ftemp_mae_9i->CheckBox42->SetChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ftemp_mae_9i->RichEdit2->Lines().Assign(c.backSide ? std::vector<std::string>{} : c.rules);
    Ftemp_mae_9i->Memo2->Lines().Assign(c.backSide ? c.rules : std::vector<std::string>{});
    Ftemp_mae_9i->LoadBackSideRules();
    Ftemp_mae_9i->CheckBox38->SetChecked(c.backSide);
    const int notices = LogCount(u8"1023バイト");
    EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules(c.text), c.corrected);
    EXPECT_EQ(LogCount(u8"1023バイト"), notices + (c.named ? 1 : 0));
    if (c.named) {
      EXPECT_TRUE(LogContains(c.named));
    }
  }
}

// The rule that overran is neither counted nor logged as a change.
TEST_F(CorrectionEngineTest, TheRuleThatOverranIsNotCounted) {
  Ftemp_mae_9i->CheckBox37->SetChecked(true);
  Ftemp_mae_9i->CheckBox39->SetChecked(true);
  Ftemp_mae_9i->RichEdit2->Lines().Assign({"a,aa", "a,aa"});
  EXPECT_EQ(Ftemp_mae_9i->ApplyCorrectionRules(std::string(400, 'a')), std::string(800, 'a'));
  EXPECT_EQ(RuleLine(0), "a,aa,1,");
  EXPECT_EQ(RuleLine(1), "a,aa");
  EXPECT_EQ(Ftemp_mae_9i->FiredRuleTrail, Sj(u8"【ﾛｰﾙ2の1行】"));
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

// Forty rules that each double a letter: the received caption is shown at once,
// grown as far as the limit lets it, with one notice.
TEST_F(CorrectionEngineDisplayTest, FortyDoublingRulesShowTheCaptionWithOneNotice) {
  Ftemp_mae_9i->RichEdit2->Lines().Assign(std::vector<std::string>(40, "a,aa"));
  dialogs.Answers = {"no"};  // keep roll 2 when the target asks
  Ftemp_mae_9i->CheckBox43->SetChecked(true);
  Receive(kMember1, u8"aaaa");
  EXPECT_EQ(NewLines(), std::vector<std::string>{std::string(512, 'a')});
  EXPECT_EQ(LogCount(u8"1023バイト"), 1);
}

}  // namespace
