// The practice remote's run on the virtual clock: model lines at the flow
// speed, the countdown and its beeps, the end of roll A and the verbatim test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/system.h"
#include "tests/external/practice_remote_support.h"

namespace {

using hanaso_test::Sj;

class SpeechPracticeRemoteRunTest : public hanaso_test::PracticeRemoteFixture {};

// 240 bytes are 120 characters: at 120 a minute the line stays 60 000 ms,
// counted down from 60 with a beep at 3 seconds and below.
TEST_F(SpeechPracticeRemoteRunTest, ALineOf240BytesAt120StaysAMinuteCountedDownWithBeepsFromThree) {
  const std::string line(240, 'a');
  StartWith({line, "next", "last"});
  EXPECT_EQ(r().Timer1->Interval(), 120);
  EXPECT_EQ(r().Timer2->Interval(), 1000);
  loop.Advance(120);
  EXPECT_EQ(ModelLines(), std::vector<std::string>{line});
  EXPECT_EQ(r().ModelText, line);
  EXPECT_EQ(r().Timer1->Interval(), 60000);
  EXPECT_EQ(r().SecondsLeft, 60);
  EXPECT_EQ(Fgenkou_mae->Edit46->Text(), "2");

  const int beepsBefore = sys::RecordedBeeps();
  loop.Advance(880);
  EXPECT_EQ(Shown(), "60");
  EXPECT_EQ(r().ProgressBar1->Position(), 600);
  loop.Advance(56000);
  EXPECT_EQ(Shown(), "4");
  EXPECT_EQ(sys::RecordedBeeps(), beepsBefore);
  loop.Advance(1000);
  EXPECT_EQ(Shown(), "3");
  EXPECT_EQ(sys::RecordedBeeps(), beepsBefore + 1);
  loop.Advance(2000);
  EXPECT_EQ(Shown(), "1");
  EXPECT_EQ(sys::RecordedBeeps(), beepsBefore + 3);
  loop.Advance(120);
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{line, "next"}));
}

// An empty line: half a second, "空行", no beeps, an empty model line, and a
// line break for the partner program while problems are made.
TEST_F(SpeechPracticeRemoteRunTest, AnEmptyLineWaitsHalfASecondWithoutBeepsAndGoesToThePartnerAsALineBreak) {
  MakeProblems();
  dialogs.Answers.push_back("ok");
  const size_t pokesBefore = partner.pokes.size();
  StartWith({"", "L2", "L3"});
  const int beepsBefore = sys::RecordedBeeps();
  loop.Advance(r().Timer1->Interval());
  EXPECT_EQ(r().Timer1->Interval(), 500);
  EXPECT_EQ(r().SecondsLeft, 0);
  EXPECT_TRUE(r().EmptyModelLine);
  EXPECT_EQ(Shown(), Sj(u8"空行"));
  EXPECT_EQ(ModelLines(), std::vector<std::string>{""});
  loop.Advance(499);
  EXPECT_EQ(sys::RecordedBeeps(), beepsBefore);
  loop.Advance(1);
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"", "L2"}));
  // The start sent the settings command and "28"; the lines follow them.
  const std::vector<std::string> pokes = PokesOf(partner, pokesBefore + 4);
  ASSERT_EQ(pokes.size(), pokesBefore + 4);
  EXPECT_EQ(pokes[pokesBefore + 1], Sj(u8"28$練習リモンコンの開始ボタン"));
  EXPECT_EQ(pokes[pokesBefore + 2], Sj(u8"01$改行$"));
  EXPECT_EQ(pokes[pokesBefore + 3], "01L2");
}

// A line of 1024 bytes or more is shown and timed cut to its first 1023
// bytes on a whole character, with one warning in the message log; the
// input is still compared with the line itself.
TEST_F(SpeechPracticeRemoteRunTest, AnOverlongLineIsCutOnAWholeCharacterWithAWarning) {
  std::string line = "ww";
  for (int k = 0; k < 512; ++k) line += Sj(u8"あ");
  const std::string shown = line.substr(0, 1022);
  StartWith({line, "next"});
  loop.Advance(120);
  EXPECT_EQ(r().ModelText, line);
  EXPECT_EQ(ModelLines(), std::vector<std::string>{shown});
  EXPECT_EQ(r().Timer1->Interval(), static_cast<int>(shown.size() / 2) * 60000 / 120);
  EXPECT_EQ(LogCount(u8"［警告］前ロールの１行の文字数が１０２４文字以上です。"), 1);
}

// At the end of roll A the evaluation runs and the check page is filled;
// the last line is shown after that, in the same tick, and nothing follows.
TEST_F(SpeechPracticeRemoteRunTest, TheEndOfRollAEvaluatesFillsTheCheckPageAndStillShowsTheLastLine) {
  talk2e->Button48->Click();
  talk2e->RestartDisplayWith({"before"});
  StartWith(Numbered(3));
  EXPECT_TRUE(talk2e->RichEdit2->Lines().Lines().empty()) << "the start empties the display";
  loop.Advance(120);
  Type("typed L1");
  Enter();
  loop.Advance(r().Timer1->Interval());
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"L1", "L2"}));
  loop.Advance(r().Timer1->Interval());
  EXPECT_EQ(r().Timer1->Interval(), 0);
  EXPECT_EQ(r().Timer2->Interval(), 0);
  // The evaluation's hints follow the model lines; the last line comes after them.
  const std::vector<std::string> model = ModelLines();
  const auto hints = std::find(model.begin(), model.end(), Sj(u8"【注意・ヒント】"));
  ASSERT_NE(hints, model.end());
  EXPECT_EQ(model.back(), "L3");
  const std::vector<std::string> check = r().RichEdit2->Lines().Lines();
  EXPECT_EQ(check, std::vector<std::string>(model.begin(), model.end() - 1));
  const std::vector<std::string> captions = r().RichEdit3->Lines().Lines();
  EXPECT_EQ(captions, talk2e->RichEdit2->Lines().Lines());
  EXPECT_NE(std::find(captions.begin(), captions.end(), "typed L1"), captions.end());
  loop.Advance(120000);
  EXPECT_EQ(ModelLines().back(), "L3");
}

// In the verbatim test a line waits a minute unless the input box equals it;
// then the next one follows at once.
TEST_F(SpeechPracticeRemoteRunTest, AVerbatimMatchMovesOnAtOnceAndAMissAfterAMinute) {
  r().CheckBox4->SetChecked(true);
  EXPECT_TRUE(talk2e->VerbatimSpeedMode);
  EXPECT_TRUE(talk2e->CheckBox61->Checked());
  EXPECT_TRUE(talk2e->CheckBox65->Checked());
  EXPECT_EQ(Fgenkou_mae->RichEdit7->Lines().Lines(), r().Memo1->Lines().Lines());
  EXPECT_TRUE(LogContains(u8"表示されたお手本を逐字入力した時の速度を計測します。"));

  // Before the start no line is shown, whatever the input box holds.
  Type("x");
  Type("");
  loop.Advance(1000);
  EXPECT_TRUE(ModelLines().empty());

  StartWith({"abc", "def", "ghi", "jkl"});
  loop.Advance(120);
  EXPECT_EQ(r().Timer1->Interval(), 60000);
  Type("abd");
  loop.Advance(59999);
  EXPECT_EQ(ModelLines(), std::vector<std::string>{"abc"});
  loop.Advance(1);
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"abc", "def"}));
  Type("def");
  loop.Advance(10);
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"abc", "def", "ghi"}));

  r().CheckBox4->SetChecked(false);
  EXPECT_FALSE(talk2e->VerbatimSpeedMode);
  EXPECT_FALSE(talk2e->CheckBox61->Checked());
  EXPECT_EQ(Fgenkou_mae->RichEdit7->Lines().Lines(), r().Problems[0]->Lines().Lines());
}

// A flow speed that is no number keeps the last valid one: one notice, no
// dialog, however many lines are timed with it.
TEST_F(SpeechPracticeRemoteRunTest, AFlowSpeedThatIsNoNumberKeepsTheLastWithOneNotice) {
  r().Edit2->SetText("240");
  StartWith(Numbered(6));
  loop.Advance(240);
  r().Edit2->SetText("abc");
  for (int k = 0; k < 3; ++k) loop.Advance(r().Timer1->Interval());
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"L1", "L2", "L3", "L4"}));
  // "L4" is one character: 60 000 ÷ 240.
  EXPECT_EQ(r().Timer1->Interval(), 250);
  EXPECT_EQ(LogCount(u8"」は数字ではありません。240文字/分のまま流します。"), 1);
  EXPECT_TRUE(dialogs.Records.empty());
  r().Edit2->SetText("60");
  loop.Advance(r().Timer1->Interval());
  EXPECT_EQ(r().Timer1->Interval(), 1000);
  r().Edit2->SetText("x");
  loop.Advance(r().Timer1->Interval());
  EXPECT_EQ(LogCount(u8"」は数字ではありません。60文字/分のまま流します。"), 1);
}

TEST_F(SpeechPracticeRemoteRunTest, TheSpeedBoxNeverHoldsLessThanTen) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"", "100"}, {"9", "10"}, {"0", "10"}, {"-30", "10"}, {"10", "10"}, {"abc", "abc"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    r().Edit2->SetText("55");
    r().Edit2->SetText(c.typed);
    EXPECT_EQ(r().Edit2->Text(), c.kept);
  }
}

// A start line outside roll A stops the timers and starts nothing.
TEST_F(SpeechPracticeRemoteRunTest, AStartLineOutsideRollAEndsTheStart) {
  r().LoadRollA(Numbered(3));
  for (const char* start : {"0", "4", "x"}) {
    SCOPED_TRACE(start);
    r().Timer1->SetInterval(500);
    Fgenkou_mae->Edit48->SetText(start);
    r().Button3->Click();
    EXPECT_EQ(r().Timer1->Interval(), 0);
    EXPECT_EQ(r().Timer2->Interval(), 0);
  }
  Fgenkou_mae->Edit48->SetText("2");
  r().Button3->Click();
  loop.Advance(120);
  EXPECT_EQ(ModelLines(), std::vector<std::string>{"L2"});
}

// The partner program's code "34" sets the countdown while "残時間表示" is ticked.
TEST_F(SpeechPracticeRemoteRunTest, PartnerCode34SetsTheCountdown) {
  hanaso_test::MarkPartnerProgramRunning();
  F_DLL_main->CheckBox14->SetChecked(false);
  Poke("3445");
  EXPECT_EQ(r().Timer2->Interval(), 0);
  F_DLL_main->CheckBox14->SetChecked(true);
  Poke("3445");
  EXPECT_EQ(r().SecondsLeft, 45);
  EXPECT_EQ(r().Timer2->Interval(), 1000);
  loop.Advance(1000);
  EXPECT_EQ(Shown(), "45");
}

// While problems are made, "開始" and "終了" tell the partner program.
TEST_F(SpeechPracticeRemoteRunTest, MakingProblemsTheStartAndTheEndGoToThePartner) {
  MakeProblems();
  const size_t pokesBefore = partner.pokes.size();
  dialogs.Answers = {"ok", "ok"};
  StartWith(Numbered(3));
  // The settings command first, and "28" behind its pause.
  EXPECT_EQ(PokesOf(partner, pokesBefore + 1).back().rfind("25", 0), 0u);
  // The first model line came at 120 ms and waited behind it.
  loop.Advance(200);
  EXPECT_EQ(PokesOf(partner, pokesBefore + 3)[pokesBefore + 1], Sj(u8"28$練習リモンコンの開始ボタン"));
  EXPECT_EQ(partner.pokes[pokesBefore + 2], "01L1");
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Text.rfind(Sj(u8"「練習リモコン」の練習問題が終わったら、"), 0), 0u);
  F_DLL_main->Label88->SetVisible(true);
  r().Button2->Click();
  EXPECT_EQ(PokesOf(partner, pokesBefore + 4)[pokesBefore + 3], Sj(u8"28$練習リモンコンの終了ボタン"));
  ASSERT_EQ(dialogs.Records.size(), 2u);
  EXPECT_FALSE(F_DLL_main->Label88->Visible());
  EXPECT_TRUE(F_DLL_main->RadioButton35->Checked());
  EXPECT_EQ(r().Timer1->Interval(), 0);
}

// Each shown line goes to the clipboard (an empty one does not), and with the
// partner program running each change of the model page beeps when asked.
TEST_F(SpeechPracticeRemoteRunTest, ShownLinesAreCopiedAndAnnouncedAsTheSettingsSay) {
  r().Edit1->SetText("0");
  r().CheckBox5->SetChecked(true);
  r().CheckBox6->SetChecked(true);
  hanaso_test::MarkPartnerProgramRunning();
  sys::TheClipboard().SetText("old");
  StartWith({"first", "", "third", "fourth"});
  const int beepsBefore = sys::RecordedBeeps();
  loop.Advance(120);
  EXPECT_EQ(sys::TheClipboard().Text(), "first");
  EXPECT_EQ(r().RichEdit4->Text(), "first");
  EXPECT_EQ(sys::RecordedBeeps(), beepsBefore + 1);
  loop.Advance(r().Timer1->Interval());
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"first", ""}));
  EXPECT_EQ(sys::TheClipboard().Text(), "first");
  EXPECT_EQ(sys::RecordedBeeps(), beepsBefore + 2);
  r().CheckBox2->SetChecked(false);
  loop.Advance(r().Timer1->Interval());
  EXPECT_EQ(ModelLines(), (std::vector<std::string>{"first", ""}));
  EXPECT_EQ(sys::TheClipboard().Text(), "third");
  EXPECT_EQ(sys::RecordedBeeps(), beepsBefore + 2);
}

}  // namespace
