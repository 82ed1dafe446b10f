/*
 * Drives the main window through scripted typing under a simulated clock and checks the
 * typing-skill report, its captions and the counters in talk2e->Skill. A typical test calls
 * StartAt, types or receives lines while moving the clock on, then calls Evaluate and reads what
 * was added to RichEdit2 since the start. The order matters: the clock must be set before the
 * start button is clicked, and time counts as input only after a key press that finds text in the
 * box. Counter tests skip the evaluation and read Skill after each action. Text is compared in the
 * program's Shift_JIS form, hence the Sj and SjLines wrappers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "external/renshu.h"
#include "main_window/talk2e.h"
#include "tests/main_window/typist_input_support.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::TeamTypistFixture;
namespace vk = forms::vk;

// The virtual-key code Windows gives the Convert key of Japanese keyboards.
constexpr uint16_t kConvert = 0x1C;
// The code Windows reports in place of the real key when the input method has handled the key
// press itself.
constexpr uint16_t kProcessKey = 229;

class SkillMeasureTest : public TeamTypistFixture {
protected:
  void SetUp() override {
    TeamTypistFixture::SetUp();
    // The counters move only while this box is on; the Undo test below switches it off and sees
    // them stand still.
    talk2e->CheckBox74->SetChecked(true);
  }

  void StartAt(const text::DateTime& time) {
    loop.SetLocalTime(time);
    forms::AsUser(*talk2e->Button40).Click();
    // Taken after the click, so that a test starting several measurements in one window reads just
    // the lines of the latest one.
    mark_ = talk2e->RichEdit2->Lines().Count();
  }
  // A line typed with `keys` key strokes (two of them Spaces that convert),
  // the box holding text for inputMs, then Enter.
  void TypeLine(const std::u8string& line, int keys, evloop::Millis inputMs) {
    Type(line);
    // The two Spaces and the Return make up the other three strokes: 30 keys are 27 letters, 2
    // Spaces and 1 Return. A count below 3 still presses those three. The letters leave the box as
    // Type filled it; they add strokes and start the input clock.
    for (int k = 0; k < keys - 3; ++k) Press('A');
    Press(vk::Space);
    // A second Space straight after the first asks for the next candidate: one more conversion
    // key, but no new conversion. That gives the 120 keys and 60 conversions of the example, an
    // efficiency of 50%.
    Press(vk::Space);
    loop.Advance(inputMs);
    Press(vk::Return);
  }
  // The typed argument is the text the key itself produces. It is empty when the input method
  // takes the key, which is how a converting Space is told from one that types a space.
  void PressTyping(uint16_t key, const std::string& typed) { forms::AsUser(*talk2e->RichEdit1).Press(key, 0, typed); }
  void Evaluate() { forms::AsUser(*talk2e->Button41).Click(); }
  std::vector<std::string> Report() const { return NewLines(); }
  bool Reports(const std::u8string& line) const {
    // Kept in a local because Report returns a new vector at each call; begin and end must come
    // from the same one.
    const auto lines = Report();
    return std::find(lines.begin(), lines.end(), Sj(line)) != lines.end();
  }
  // The line after the one that starts with `head`, or "" when there is none.
  std::string LineAfter(const std::u8string& head) const {
    const auto lines = Report();
    // Written as k + 1 < size so that an empty report does not wrap around and a match on the last
    // line gives "". The first match wins. Explanation lines open with ■, so a head such as 入力速度:
    // finds the figure and not its formula.
    for (size_t k = 0; k + 1 < lines.size(); ++k)
      if (lines[k].starts_with(Sj(head))) return lines[k + 1];
    return {};
  }
  // 60 lines of 19 characters in 10 minutes, 7 seconds of input each, 30 keys a line.
  void TypeTheExample() {
    for (int line = 0; line < 60; ++line) {
      TypeLine(u8"あいうえおかきくけこさしすせそたちつて", 30, 7000);
      // The pause follows the Enter, so it counts as test time but not as input: 60 × (7 + 3) s
      // are 600 s, of which 420 s are input.
      loop.Advance(3000);
    }
  }
};

// The worked example: 1200 characters in 600 s, 420 s of input, 60 Enters, one typist.
TEST_F(SkillMeasureTest, TheWorkedExampleGivesTheGoldenReport) {
  StartAt({2026, 12, 12, 10, 0, 0, 0});
  TypeTheExample();
  Evaluate();
  // Each line counts 20 characters, 19 typed and one for the line end, hence 1200. Figures are
  // cut, not rounded: 1200 / ((420 + 60 × 0.6) / 60) is 157.9 and shows as 157. Points follow the
  // straight lines given in the text: 157 gives 117; the gap of 37 to the input speed of 120 costs
  // 32; 66% efficiency adds 1; 24% idle time costs 4. The other items give 0, so the total is 117
  // − 32 + 1 − 4 = 82.
  const std::vector<std::u8string> golden = {
      u8"",
      u8"------------------",
      u8"月日:2026/12/12",
      u8"開始:10:00:00",
      u8"終了:10:10:00",
      u8"時間:0:10:00",
      u8"----計測されたデータ--------------",
      u8"試験時間(秒):600",
      u8"実入力秒数:420",
      u8"表示文字数（全角）:1200",
      u8"キーストローク数:1800",
      u8"表示（Enter）の回数:60",
      u8"入力（Enter）した文字数:1200",
      u8"自動Enterの回数:0",
      u8"自動Enterの文字数:0",
      u8"Undoの回数:0",
      u8"Undoで入力部に戻した文字数:0",
      u8"ESCの回数:0",
      u8"ESCした文字数:0",
      u8"BackSpaceの回数:0",
      u8"変換の回数:60",
      u8"変換キーを押した回数:120",
      u8"受信したUndoの回数:0",
      u8"受信したUndoで消した文字数:0",
      u8"----　判定　--------------",
      u8"得点は、判定基準に示す点を通る直線として計算しています。",
      u8"＜1人入力＞",
      u8"■実入力速度=(自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏで入力部に戻した文字数)/((入力秒数＋(Enter回数+自動Enterの数)×0.6秒）/60秒)",
      u8"入力部でキーを押し始めてからEnterするまでの時間で計算した、1分間当たりの入力文字数です。",
      u8"Enterから次の入力まで約0.6秒かかるので、その時間を加算しています。",
      u8"判定基準：100字/分→60点。120字/分→80点。140字/分→100点",
      u8"実入力速度:157字／分",
      u8"実入力速度点:117点",
      u8"■表示速度（字／分）=表示文字数/時間",
      u8"表示部に表示された1分間当たりの文字数です。受信した文字数も含みます。",
      u8"表示速度(受信含む):120字／分",
      u8"■入力速度=(自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏで入力部に戻した文字数)/試験時間",
      u8"自分が入力した1分間当たりの文字数です。",
      u8"判定基準：実入力速度と入力速度の差が5字以下→減点0。15字→減点10",
      u8"入力速度も実入力速度にできるだけ近い値が望まれます。",
      u8"入力速度:120字／分",
      u8"入力速度点(減点):-32点",
      u8"■打鍵効率=100*（自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏ文字数）/キーストローク数",
      u8"1文字をキーを1回押して表示するのを効率100%として計算します。単語登録を活用すると効率が100%以上になる場合もあります。全角で計算しています。",
      u8"判定基準：50%以下→0点加点、60%→1点加算",
      u8"打鍵効率(字/打％):66%",
      u8"打鍵効率点(加点):1点",
      u8"■入力分担率=（自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏ文字数）／全表示文字数",
      u8"表示文字数のパートナーとの分担率です。全角で計算しています。",
      u8"入力分担率:100%",
      u8"■入力休止時間率 =(1- (入力秒数 + (Enterの回数+自動Enterの数)×0.6秒)/試験時間　)*100",
      u8"入力を休止していた時間の割合です。",
      u8"入力を開始する前に聞きだめしている時間とも解釈できます。",
      u8"判定基準：入力休止時間率が20%以下→減点0。30%→減点10点",
      u8"入力休止時間率:24%",
      u8"入力休止時間率点(減点):-4点",
      u8"■Undo訂正率(%)=Ｕｎｄｏ文字数/(自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏ文字数)*100",
      u8"最終的に表示した文字数に対するUndoで戻した文字数の割合です。全角で計算しています。",
      u8"判定基準：5%→減点5。10%→減点10",
      u8"Undo訂正率:0%",
      u8"undo訂正率点(減点):0点",
      u8"■入力部内訂正率(%)=(backspase文字数+ESC文字数)/(自分の入力文字数＋自動Enterの文字数 －Ｕｎｄｏ文字数) *100",
      u8"最終的に表示した文字数に対する入力部内で消した文字数の割合です。全角で計算しています。",
      u8"判定基準：8%以下→減点0。18%→減点10",
      u8"入力部内訂正率:0%",
      u8"入力部内訂正率点(減点):0点",
      u8"■ 表示（Enter）間隔(秒)=入力時間(秒)/(表示（Enter）の数＋ 自動Enterの数-Ｕｎｄｏの回数)",
      u8"表示（Enter）した間隔の平均時間です。受信した表示は含みません。",
      u8"判定基準：5秒→加点10。10秒→0。15秒→減点10",
      u8"表示間隔:10秒",
      u8"表示間隔点(加点/減点):0点",
      u8"■一表示文字数=（自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏ文字数）/(表示（Enter）の数＋ 自動Enterの数-Ｕｎｄｏの回数）",
      u8"Enterで表示した時の文の平均字数です。受信した表示は含みません。",
      u8"判定基準：10文字→加点5。15～20文字→加点なし。25文字→減点5",
      u8"一表示文字数:20字",
      u8"一表示文字数点(加点):0点",
      u8"■変換効率=100*変換の回数/変換キーを押した全回数",
      u8"仮名漢字変換の効率です。変換キーを1回押して変換が完了することを100%とします。",
      u8"変換キーにはスペースキーを含みます。",
      u8"判定基準：20%→1点減点、30%～50%→0点加点、60%→1点加算",
      u8"変換効率:50%",
      u8"変換効率点(加点):0点",
      u8"------------------",
      u8"入力技能判定結果",
      u8"判定基準：60点が最低レベル。80点が基準レベル。100点が目標レベル。",
      u8"入力技能点:82点",
      u8"入力時間が10分に満たないため、長時間入力した時の入力技能については別途判定する必要があります。",
      u8"",
      u8"＜注意＞入力した内容については、別途審査する必要があります。",
      u8"------------------",
  };
  std::vector<std::string> report = Report();
  // The 60 typed lines come first.
  ASSERT_GE(report.size(), 60u);
  // The size check above must be fatal: with fewer than 60 lines this erase would run past the
  // end.
  report.erase(report.begin(), report.begin() + 60);
  EXPECT_EQ(report, SjLines(golden));
  EXPECT_EQ(talk2e->Label252->Caption(), Sj(u8"実入力速度（字／分）:157"));
  EXPECT_EQ(talk2e->Label181->Caption(), Sj(u8"入力速度（字／分）:120"));
  EXPECT_EQ(talk2e->Label251->Caption(), Sj(u8"入力秒数:420"));
  EXPECT_EQ(talk2e->Label192->Caption(), Sj(u8"82点"));
  // Evaluating swaps the two buttons back, so a new measurement can be started, and returns the
  // focus to the input box.
  EXPECT_TRUE(talk2e->Button40->Visible());
  EXPECT_FALSE(talk2e->Button41->Visible());
  EXPECT_TRUE(talk2e->RichEdit1->Focused());
}

TEST_F(SkillMeasureTest, WithoutExplanationsOnlyTheFiguresRemain) {
  talk2e->CheckBox75->SetChecked(false);
  StartAt({2026, 12, 12, 10, 0, 0, 0});
  TypeTheExample();
  Evaluate();
  const std::string after = LineAfter(u8"＜1人入力＞");
  EXPECT_EQ(after, Sj(u8"実入力速度:157字／分"));
  // With explanations on, the line of criteria stands between this heading and the points, as the
  // next test shows.
  EXPECT_EQ(LineAfter(u8"入力技能判定結果"), Sj(u8"入力技能点:82点"));
  EXPECT_FALSE(Reports(u8"変換キーにはスペースキーを含みます。"));
}

// A member's line lowers the input share: one typist gets a warning, not a lost verdict.
TEST_F(SkillMeasureTest, AReceivedLineWarnsAboutTheShareOfOneTypist) {
  StartAt({2026, 12, 12, 10, 0, 0, 0});
  // 46 full-width characters take 92 bytes and the line end 2, which makes the 94 bytes added to
  // the 2400 typed.
  Receive(kMember1, u8"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん");
  TypeTheExample();
  Evaluate();
  EXPECT_TRUE(Reports(u8"入力分担率:96%"));  // 2400 of 2494 bytes
  EXPECT_EQ(LineAfter(u8"入力分担率:"), Sj(u8"【警告】一人入力が指定されていますが、分担率が100%ではありません。"));
  EXPECT_EQ(LineAfter(u8"入力技能判定結果"), Sj(u8"判定基準：60点が最低レベル。80点が基準レベル。100点が目標レベル。"));
  // The same 82 as in the worked example: the share is reported without points, so it cannot
  // change the total.
  EXPECT_TRUE(Reports(u8"入力技能点:82点"));
}

// Times of day pass midnight; durations come from the monotonic clock.
TEST_F(SkillMeasureTest, AMeasurementOverMidnight) {
  StartAt({2026, 12, 12, 23, 58, 0, 0});
  EXPECT_EQ(talk2e->Panel4->Color(), gfx::RGB(255, 255, 0));
  EXPECT_FALSE(talk2e->Button40->Visible());
  loop.Advance(90000);  // 23:59:30
  TypeLine(u8"あいう", 5, 60000);
  // The Enter closes the input interval and updates the caption at once, before any evaluation.
  EXPECT_EQ(talk2e->Label251->Caption(), Sj(u8"入力秒数:60"));
  loop.Advance(90000);  // 00:02:00
  Evaluate();
  EXPECT_EQ(talk2e->Label159->Caption(), Sj(u8"終了:0:02:00"));
  // 90 + 60 + 90 s make 240 s. Subtracting the times of day, 0:02 less 23:58, would give a
  // negative duration.
  EXPECT_EQ(talk2e->Label160->Caption(), Sj(u8"時間:0:04:00"));
  EXPECT_TRUE(Reports(u8"試験時間(秒):240"));
  EXPECT_TRUE(Reports(u8"実入力秒数:60"));
}

TEST_F(SkillMeasureTest, TenMinutesGetTheNoticeAndLongerTheComment) {
  struct Case {
    evloop::Millis pause;
    const char8_t* afterPoints;
  };
  // 60 lines of 7 s input with 3 s pauses take 600 s; one more second passes ten minutes.
  const Case cases[] = {
      {0, u8"入力時間が10分に満たないため、長時間入力した時の入力技能については別途判定する必要があります。"},
      {1000, u8"基準レベルです。目標レベルを目指してください。"},
  };
  // Both cases use one window, so each start has to clear the counts of the run before.
  for (const Case& c : cases) {
    StartAt({2026, 12, 12, 10, 0, 0, 0});
    TypeTheExample();
    loop.Advance(c.pause);
    Evaluate();
    // Exactly 600 s still gets the notice; the comment on the level needs more than ten minutes.
    EXPECT_EQ(LineAfter(u8"入力技能点:"), Sj(c.afterPoints)) << c.pause;
  }
}

TEST_F(SkillMeasureTest, NoInputTimeGivesNoVerdictAndNoInputSpeedPoints) {
  // The second pass expects 6 characters a minute again and not 12, which also shows that a start
  // resets the counts.
  for (const bool onePerson : {true, false}) {
    talk2e->CheckBox76->SetChecked(onePerson);
    StartAt({2026, 12, 12, 10, 0, 0, 0});
    // Committed without a key-up that left text in the box: the clock never ran.
    Type(u8"あいうえお");
    Enter();
    loop.Advance(60000);
    Evaluate();
    EXPECT_TRUE(Reports(u8"【警告】実入力秒数が0秒以下です。"));
    // Five characters and the line end in 60 s. This speed divides by the test time, so it exists
    // without input time, while the real input speed would divide by the input seconds.
    EXPECT_TRUE(Reports(u8"入力速度:6字／分"));
    EXPECT_EQ(LineAfter(u8"入力速度:"), Sj(onePerson ? u8"入力速度点:減点0" : u8"入力速度点:0点"));
    EXPECT_EQ(LineAfter(u8"入力技能判定結果"), Sj(u8"入力技能点:判定不能"));
    EXPECT_EQ(talk2e->Label252->Caption(), Sj(u8"実入力速度(字/分)"));
  }
}

TEST_F(SkillMeasureTest, NothingToEvaluateStopsEarly) {
  StartAt({2026, 12, 12, 10, 0, 0, 0});
  loop.Advance(60000);
  Evaluate();
  EXPECT_TRUE(Report().empty());
  // With an empty display the evaluation ends without a word; the message is kept for a display
  // that holds lines, none of them typed here.
  EXPECT_EQ(LogCount(u8"入力しないと計算できません。"), 0);
  EXPECT_TRUE(talk2e->Button40->Visible());

  // Only a member's line reached the display.
  StartAt({2026, 12, 12, 10, 0, 0, 0});
  Receive(kMember1, u8"こんにちは");
  Evaluate();
  EXPECT_EQ(LogCount(u8"入力しないと計算できません。"), 1);
  EXPECT_EQ(Report(), SjLines({u8"こんにちは"}));
  // The display count is brought up to date even though no report follows: five received
  // characters and one for the line end.
  EXPECT_EQ(talk2e->Label162->Caption(), Sj(u8"表示文字数（全角）:6"));
}

TEST_F(SkillMeasureTest, ConversionKeysAndConversions) {
  struct Step {
    const char8_t* box;  // the input before the key, caret at its end
    uint16_t key;
    const char* typed;
    int keys, conversions;  // totals after the key
  };
  // The rows form one chain: totals run on and each result depends on the key before, so rows
  // cannot be moved or dropped alone. A conversion is added when a converting key differs from the
  // previous key, as with Convert after Space in row 7; repeating the key only adds a key press.
  // The last row adds a key press but no conversion.
  const Step steps[] = {
      {u8"あいう", vk::Space, "", 1, 1},  // converts
      {u8"愛う", vk::Space, "", 2, 1},    // the next candidate: a key, no new conversion
      {u8"愛う", 'A', "", 2, 1},
      {u8"ab", vk::Space, " ", 2, 1},  // types a space
      {u8"あい", 'A', "", 2, 1},
      {u8"あい", vk::Space, "", 3, 2},
      {u8"あい", kConvert, "", 4, 3},
      {u8"あい", kConvert, "", 5, 3},
      {u8"", vk::Space, " ", 6, 4},  // a space at the start of the box is no typed space
      {u8"あ", kProcessKey, "", 7, 4},
  };
  StartAt({2026, 12, 12, 10, 0, 0, 0});
  for (const Step& s : steps) {
    Type(s.box);
    PressTyping(s.key, s.typed);
    // The cast is needed for the message, since C++20 deletes stream output of char8_t strings.
    EXPECT_EQ(talk2e->Skill.ConversionKeyCount, s.keys) << reinterpret_cast<const char*>(s.box) << " " << s.key;
    EXPECT_EQ(talk2e->Skill.ConversionCount, s.conversions) << reinterpret_cast<const char*>(s.box) << " " << s.key;
  }
  // A typed full-width space is no conversion either.
  Type(u8"あい");
  PressTyping(vk::Space, Sj(u8"　"));
  EXPECT_EQ(talk2e->Skill.ConversionKeyCount, 7);
}

TEST_F(SkillMeasureTest, UndosOfTheDisplayCountWhoeverCausedThem) {
  StartAt({2026, 12, 12, 10, 0, 0, 0});
  Type(u8"あいう");
  Enter();
  Press(vk::F9);
  EXPECT_EQ(talk2e->Skill.UndoCount, 1);
  EXPECT_EQ(talk2e->Skill.UndoBytes, 8);  // the line and its line end
  Receive(kMember1, u8"ab");
  ReceiveCommand(kMember1, "undo");
  EXPECT_EQ(talk2e->Skill.UndoCount, 2);
  // The member's "ab" is 2 bytes and its line end 2, added to the 8 before. An undo sent by a
  // member counts like one made here.
  EXPECT_EQ(talk2e->Skill.UndoBytes, 12);
  talk2e->CheckBox74->SetChecked(false);
  Type(u8"x");
  Enter();
  Press(vk::F9);
  EXPECT_EQ(talk2e->Skill.UndoCount, 2);
}

TEST_F(SkillMeasureTest, InputProcessRowsAreNoUndo) {
  Set(talk2e->CheckBox9);
  talk2e->CheckBox83->SetChecked(true);
  StartAt({2026, 12, 12, 10, 0, 0, 0});
  Type(u8"あいう");
  Press('A');
  Type(u8"あいうえ");
  Press('A');
  Enter();
  // Two key presses with different text leave a single line, so the interim row does not stay.
  // Taking it away must not pass as an Undo, or the correction rate would rise though the typist
  // withdrew nothing.
  EXPECT_EQ(NewLines(), SjLines({u8"あいうえ◆"}));
  EXPECT_EQ(talk2e->Skill.UndoCount, 0);
  EXPECT_EQ(talk2e->Skill.UndoBytes, 0);
}

TEST_F(SkillMeasureTest, AutomaticCommitsCountAndCloseTheInputInterval) {
  talk2e->CheckBox61->SetChecked(true);
  StartAt({2026, 12, 12, 10, 0, 0, 0});
  Type(u8"あい");
  Press('A');
  loop.Advance(4000);
  forms::AsUser(*talk2e->RichEdit1).Paste(Sj(u8"。"));
  EXPECT_EQ(Input(), "");
  EXPECT_EQ(talk2e->Skill.AutoEnterCount, 1);
  EXPECT_EQ(talk2e->Skill.AutoEnterBytes, 8);  // "あい。" and a line end
  // Automatic commits have a counter of their own; the report's formulas add the two, so counting
  // one commit in both would double it.
  EXPECT_EQ(talk2e->Skill.EnterCount, 0);
  EXPECT_DOUBLE_EQ(talk2e->Skill.InputSeconds, 4.0);
  // If the clock kept running, the 9 s wait below would be added to the input time.
  EXPECT_FALSE(talk2e->Skill.InputClockRunning);
  // Pasted without a key: counted, but no time passes as input.
  loop.Advance(9000);
  forms::AsUser(*talk2e->RichEdit1).Paste(Sj(u8"う。"));
  EXPECT_EQ(talk2e->Skill.AutoEnterCount, 2);
  EXPECT_DOUBLE_EQ(talk2e->Skill.InputSeconds, 4.0);
}

TEST_F(SkillMeasureTest, ThePaletteAndTheAutomaticEntersExcludeEachOther) {
  for (forms::CheckBox* autoEnter : {talk2e->CheckBox23, talk2e->CheckBox54}) {
    // SetUp left this box on. Clearing it first lets the automatic Enter be switched on alone, so
    // that the next two steps test one direction and the last three the other. CheckBox61 of the
    // previous test is not in the list: it works while measuring is on.
    talk2e->CheckBox74->SetChecked(false);
    autoEnter->SetChecked(true);
    talk2e->CheckBox74->SetChecked(true);
    EXPECT_FALSE(autoEnter->Checked()) << autoEnter->Name();
    EXPECT_TRUE(talk2e->CheckBox74->Checked()) << autoEnter->Name();
    EXPECT_TRUE(talk2e->Panel4->Visible());
    autoEnter->SetChecked(true);
    EXPECT_FALSE(talk2e->CheckBox74->Checked()) << autoEnter->Name();
    EXPECT_FALSE(talk2e->Panel4->Visible());
  }
}

TEST_F(SkillMeasureTest, ThePracticeRunGetsTheShortReportAndTheLiveSpeed) {
  F_renshu->Show();
  F_renshu->CheckBox4->SetChecked(true);
  StartAt({2026, 12, 12, 10, 0, 0, 0});
  TypeLine(u8"あいうえおかきくけこさしすせそたちつて", 30, 7000);
  // 19 characters in 7 s and one Enter: 157 a minute, taken down a tenth from 150 on.
  EXPECT_EQ(F_renshu->Edit2->Text(), "141");
  // Fills the 7 s of input up to one minute, so the input speed is 20 and the idle share 1 − 7.6 /
  // 60, cut to 87%. By the criteria of the full report the deductions then far exceed the points,
  // and the total is shown as 0 instead of a negative number.
  loop.Advance(53000);
  talk2e->EvaluateVerbatimSpeed();
  const std::vector<std::u8string> report = {
      u8"----　結果　--------------", u8"【逐字入力速度計測】", u8"実入力速度:157字／分", u8"入力速度:20字／分",
      u8"打鍵効率(字/打％):66%",       u8"入力休止時間率:87%",   u8"Undo訂正率:0%",        u8"入力部内訂正率:0%",
      u8"表示間隔:60秒",               u8"一表示文字数:20字",    u8"変換効率:50%",         u8"------------------",
      u8"入力技能点:0点",              u8"------------------",
  };
  std::vector<std::string> lines = Report();
  ASSERT_FALSE(lines.empty());
  lines.erase(lines.begin());  // the typed line
  EXPECT_EQ(lines, SjLines(report));
  // The practice window gets a text of its own with hints, not a copy of the 14 report lines in
  // the display.
  EXPECT_EQ(F_renshu->RichEdit1->Lines().Count(), 15);
  EXPECT_EQ(F_renshu->RichEdit1->Lines()[1], Sj(u8"【注意・ヒント】"));
}

}  // namespace
