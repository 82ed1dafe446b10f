// The end of a pass on the virtual clock: the end of playback, repetition,
// the announcements and pauses of the A/B cycle and its channel switches.
// Playback itself is set by hand: the pass ends where CurrentRow reaches the
// row count.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

using Texts = std::vector<std::string>;

class PartnerPlaybackPassEndTest : public PartnerFixture {
protected:
  void SetUp() override {
    StartRecordingSends();
    // Row 0 is the header, row 1 the one utterance, row 2 a display entry and row 3 has no text,
    // so the row count is 4 and the last row is 3.
    ShowBuiltLog({LogHeader(), LogRow("10:0:0:0", {{1, u8"あいう"}}, u8"[音声]"),
                  LogRow("10:0:0:100", {{12, u8"え"}}, u8"[表示t]"), LogRow("10:0:0:200", {}, u8"")});
    LogTable& table = Window().Table;
    table.FirstSpeechRow = table.LastSpeechRow = 1;
    // 10:0:0:0 in milliseconds: 10 × 3600 × 1000.
    Window().PassStartTime = 36000000;
    PlayingByHand();
  }

  // Playing, without the start sequence: the tests move the pass by hand.
  void PlayingByHand() {
    // Ticking the box would run its click handler and start a real playback. The handler is put
    // back afterwards, so that unticking the box later runs the real stop sequence.
    const auto start = std::exchange(Window().CheckBox6->OnClick, nullptr);
    Window().CheckBox6->SetChecked(true);
    Window().CheckBox6->OnClick = start;
  }

  void SpeechOn() {
    WriteSpeechTool();
    Window().CheckBox12->SetChecked(true);
    Window().CheckBox_d1->SetChecked(true);
    // Waits for the tool's first call, so later counts include this "0". A failed assertion here
    // leaves just this helper, not the test.
    ASSERT_EQ(SpeechToolCallsAtLeast(1), Texts{"0"});
  }
  // Repetition over the range with this count.
  void Repeat(const char* count, bool switching) {
    // CheckBox22 decides between plain repetition and the A/B cycle. The count includes the pass
    // being played: "3" leaves two more in RepeatsLeft.
    TFpartner& w = Window();
    w.CheckBox9->SetChecked(true);
    w.CheckBox5->SetChecked(true);
    w.CheckBox22->SetChecked(switching);
    w.Edit3->SetText(count);
  }
  // The pass has played its last row, as playback leaves it.
  void EndOfPass() {
    TFpartner& w = Window();
    w.CurrentRow = w.Table.RowCount;
    // 100 ms after the last row's time of 10:0:0:200.
    w.PlaybackClock = 36000300;
    w.StepArmed = false;
    w.EndPass();
  }
  // Runs the pass end's timer.
  void RunGap() { loop.Advance(Window().Timer4->Interval()); }
  // The caption is needed too, because a stop by hand also unticks the box but does not leave this
  // text.
  bool Ended() { return !Window().CheckBox6->Checked() && Utf8(Window().CheckBox6->Caption()) == "データ終わり"; }
  // The whole recorded call for an announcement, for exact comparison; AnyEndsWith serves where
  // the words alone matter.
  static std::string Prepared(const std::u8string& words) { return "2\t/s:175\t" + U8(u8"/W:" + words); }
  // Sorted, so that a test does not depend on the order in which the calls were recorded. The
  // expected list must then be in byte order as well.
  Texts SortedCallsAtLeast(size_t count) {
    Texts calls = SpeechToolCallsAtLeast(count);
    std::sort(calls.begin(), calls.end());
    return calls;
  }
  static bool Contains(const Texts& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static bool AnyEndsWith(const Texts& texts, const std::string& end) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.ends_with(end); });
  }
};

TEST_F(PartnerPlaybackPassEndTest, WithoutRepetitionPlaybackEnds100msAfterTheLastRow) {
  SpeechOn();
  EndOfPass();
  EXPECT_EQ(Window().Timer4->Interval(), 100);
  EXPECT_TRUE(Sent.empty());
  loop.Advance(99);
  EXPECT_TRUE(Window().CheckBox6->Checked());
  loop.Advance(1);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(Window().Timer4->Interval(), 0);
  EXPECT_TRUE(AnyEndsWith(SpeechToolCallsAtLeast(2), U8(u8"\t/W:おわりです。")));
  EXPECT_EQ(Window().RepeatsLeft, 0);
}

TEST_F(PartnerPlaybackPassEndTest, ThePassEndWaitsForTheLastRowAnUtteranceAndAnIdleTimer) {
  struct Case {
    const char* what;
    int lastSpeechRow, currentRow, timer4;
  };
  // Each case breaks one condition and keeps the other two; row 4 is the row count, so the pass
  // counts as played out.
  const Case cases[] = {
      {"no utterance in the range", 0, 4, 0},
      {"rows still to play", 1, 3, 0},
      {"the timer already runs", 1, 4, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TFpartner& w = Window();
    w.Table.LastSpeechRow = c.lastSpeechRow;
    w.CurrentRow = c.currentRow;
    w.Timer4->SetInterval(c.timer4);
    // With this kind a pass end sends a clear command, so an empty Sent shows that EndPass did
    // nothing.
    w.RadioButton32->SetChecked(true);
    w.EndPass();
    EXPECT_EQ(w.Timer4->Interval(), c.timer4);
    EXPECT_TRUE(Sent.empty());
    w.Timer4->SetInterval(0);
  }
}

TEST_F(PartnerPlaybackPassEndTest, ACountOfThreePlaysThreePassesFromTheStartRow) {
  TFpartner& w = Window();
  Repeat("3", false);
  w.Edit2->SetText("2");
  // RepeatsLeft goes 2, 1, 0 over the first two gaps; the third pass finds 0 and ends playback.
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    Sent.clear();
    EndOfPass();
    RunGap();
    EXPECT_TRUE(w.CheckBox6->Checked());
    EXPECT_EQ(Sent, Texts{Sj(u8"05$入力部クリア$")});
    EXPECT_EQ(w.CurrentRow, 2);
    // The clock goes back from 36000300 to PassStartTime.
    EXPECT_EQ(w.PlaybackClock, 36000000);
    EXPECT_TRUE(w.StepArmed);
    EXPECT_EQ(w.RepeatsLeft, 2 - pass);
  }
  EndOfPass();
  RunGap();
  EXPECT_TRUE(Ended());
}

TEST_F(PartnerPlaybackPassEndTest, ANextPassStartsWithinTheRange) {
  TFpartner& w = Window();
  // Five passes leave four repeats, enough for three cases without playback ending.
  Repeat("5", false);
  struct Case {
    const char* field;
    int row;
  };
  // Past the end gives the last row, 3; a negative number or text that is no number gives row 0.
  for (const Case& c : {Case{"999", 3}, Case{"-4", 0}, Case{"x", 0}}) {
    w.Edit2->SetText(c.field);
    EndOfPass();
    RunGap();
    EXPECT_EQ(w.CurrentRow, c.row) << c.field;
  }
}

TEST_F(PartnerPlaybackPassEndTest, WithAPauseTheNextTurnIsAnnouncedAndSetAfterTwoSeconds) {
  TFpartner& w = Window();
  SpeechOn();
  w.RadioButton32->SetChecked(true);
  Repeat("8", true);
  w.BeginPracticeCycle();
  // Set running by hand, so that the pause can be seen to stop it.
  w.Timer1->SetInterval(100);
  EndOfPass();

  // The first label comes from BeginPracticeCycle, the second from the pass end.
  EXPECT_EQ(LinesOf(*w.RichEdit4), (Texts{Sj(u8"1Aさん"), Sj(u8"1Bさん")}));
  EXPECT_EQ(w.RichEdit4->Color(), kYellow);
  EXPECT_EQ(w.Label1->Caption(), "0");
  EXPECT_EQ(w.Timer1->Interval(), 0);
  EXPECT_EQ(Sent, (Texts{Sj(u8"08 $停止ShowMessage$"), Sj(u8"06★モニタ部消去★")}));
  EXPECT_EQ(w.Timer4->Interval(), 2000);
  EXPECT_EQ(SortedCallsAtLeast(3),
            (Texts{"0",
                   Prepared(u8"次はびいさんです。初めはモニターを見て、二つ目の発話が始まってから一つ目の発話の後半を入力します。"),
                   Prepared(u8"準備ができたら、再開ボタンを押してください。")}));

  loop.Advance(1999);
  // The pass end announces the turn but leaves the channels alone; the switch happens when Timer4
  // fires.
  EXPECT_TRUE(w.RadioButton5->Checked()) << "still turn 1A";
  loop.Advance(1);
  EXPECT_EQ(w.ABStep, 1);
  EXPECT_TRUE(w.RadioButton10->Checked());
  EXPECT_TRUE(w.CheckBox_d2->Checked());
  // The monitor part is cleared twice, once by the pass end and once by the switch.
  EXPECT_EQ(Sent, (Texts{Sj(u8"08 $停止ShowMessage$"), Sj(u8"06★モニタ部消去★"), Sj(u8"06★モニタ部消去★"),
                         Sj(u8"05$入力部クリア$")}));
  EXPECT_TRUE(w.StepArmed);
  EXPECT_EQ(w.Timer1->Interval(), 0) << "nothing plays until the resume command";
  // A count of 8 left 7 repeats, and this switch used one.
  EXPECT_EQ(w.RepeatsLeft, 6);
}

TEST_F(PartnerPlaybackPassEndTest, WithoutAPauseLongAnnouncementsLeaveTenSecondsUpTo4A) {
  TFpartner& w = Window();
  SpeechOn();
  w.CheckBox24->SetChecked(false);
  w.RadioButton32->SetChecked(true);
  // A count of 9 is one more than the eight turns, so it is the cycle that ends playback here, not
  // the count.
  Repeat("9", true);
  w.BeginPracticeCycle();
  const char8_t* labels[] = {u8"1Bさん", u8"2Aさん", u8"2Bさん", u8"3Aさん", u8"3Bさん", u8"4Aさん", u8"4Bさん"};
  // Step 0 is the end of turn 1A and announces 1B, so labels[step] names the next turn. Even steps
  // announce a B turn in yellow, odd ones an A turn in sky blue; step 7 has no next turn and gets
  // the short gap.
  for (int step = 0; step <= 7; ++step) {
    SCOPED_TRACE(step);
    EndOfPass();
    EXPECT_EQ(w.Timer4->Interval(), step <= 6 ? 10000 : 2000);
    if (step <= 6) {
      EXPECT_EQ(LinesOf(*w.RichEdit4).back(), Sj(labels[step]));
      EXPECT_EQ(w.RichEdit4->Color(), step % 2 == 0 ? kYellow : kSkyBlue);
    }
    RunGap();
  }
  // 1A from the start of the cycle plus the seven labels above.
  EXPECT_EQ(w.RichEdit4->Lines().Count(), 8) << "no label after 4B";
  EXPECT_EQ(w.Label1->Caption(), Sj(u8"AB切替のカウンター")) << "shown only with the pause";
  EXPECT_TRUE(Ended()) << "the cycle ends after 4B";
  EXPECT_EQ(w.ABStep, 8);
  const Texts calls = SettledSpeechToolCalls();
  for (const std::u8string words : {u8"次はえいさん2回目です", u8"次はびいさん最後です。", u8"終わりです。", u8"おわりです。"})
    EXPECT_TRUE(Contains(calls, Prepared(words))) << U8(words);
  EXPECT_FALSE(AnyEndsWith(calls, U8(u8"再開ボタンを押してください。")));
}

TEST_F(PartnerPlaybackPassEndTest, After4BTheCounterSaysItIsOverWithoutAPause) {
  TFpartner& w = Window();
  SpeechOn();
  // Chooses the short announcements.
  w.CheckBox23->SetChecked(false);
  w.RadioButton32->SetChecked(true);
  Repeat("9", true);
  w.BeginPracticeCycle();
  // Jumps to turn 4B, the last one, without playing the seven before it.
  w.ABStep = 7;
  w.Timer1->SetInterval(100);
  EndOfPass();
  EXPECT_EQ(Utf8(w.Label1->Caption()), "○終わり○");
  // Timer1 keeps running and no stop message is sent, since no turn follows to pause for.
  EXPECT_EQ(w.Timer1->Interval(), 100);
  EXPECT_EQ(Sent, Texts{Sj(u8"06★モニタ部消去★")});
  EXPECT_EQ(w.Timer4->Interval(), 2000);
  RunGap();
  EXPECT_TRUE(Ended());
  const Texts calls = SettledSpeechToolCalls();
  EXPECT_TRUE(Contains(calls, Prepared(u8"入力が終わりました。停止ボタンを押してください。")));
  EXPECT_TRUE(Contains(calls, Prepared(u8"おわりです。")));
  EXPECT_FALSE(Contains(calls, Prepared(u8"終わりです。"))) << "the short texts close with nothing";
}

TEST_F(PartnerPlaybackPassEndTest, ACountOfThreePlays1A1BAnd2AOfTheCycle) {
  TFpartner& w = Window();
  SpeechOn();
  w.CheckBox24->SetChecked(false);
  w.CheckBox23->SetChecked(false);
  w.RadioButton33->SetChecked(true);
  Repeat("3", true);
  w.BeginPracticeCycle();
  for (int pass = 0; pass < 3; ++pass) {
    ASSERT_TRUE(w.CheckBox6->Checked()) << pass;
    EndOfPass();
    RunGap();
  }
  EXPECT_TRUE(Ended());
  // The third pass end still announces 2B, but with no repeats left its timer ends playback
  // without switching, so the step stays at 2A.
  EXPECT_EQ(w.ABStep, 2) << "2A was the last turn played";
  EXPECT_EQ(LinesOf(*w.RichEdit4).back(), Sj(u8"2Bさん")) << "its announcement still came";
  const Texts calls = SettledSpeechToolCalls();
  EXPECT_TRUE(Contains(calls, Prepared(u8"に、びい")));
  EXPECT_TRUE(AnyEndsWith(calls, U8(u8"\t/W:おわりです。")));
  EXPECT_EQ(std::count(Sent.begin(), Sent.end(), Sj(u8"06★両方消去★")), 5) << "three pass ends, two switches";
}

TEST_F(PartnerPlaybackPassEndTest, OnlyTheOnePersonKindsClearTheMainProgramsParts) {
  TFpartner& w = Window();
  struct Case {
    forms::RadioButton* kind;
    Texts sent;
  };
  const Case cases[] = {{w.RadioButton30, {}},
                        {w.RadioButton31, {}},
                        {w.RadioButton32, {Sj(u8"06★モニタ部消去★")}},
                        {w.RadioButton33, {Sj(u8"06★両方消去★")}}};
  Repeat("100", false);
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.kind->Caption()));
    c.kind->SetChecked(true);
    Sent.clear();
    EndOfPass();
    EXPECT_EQ(Sent, c.sent);
    // Lets Timer4 fire, because a pass end is ignored while that timer is still running.
    RunGap();
  }
}

TEST_F(PartnerPlaybackPassEndTest, EachSwitchSetsItsTurnsChannels) {
  TFpartner& w = Window();
  const std::array<forms::RadioButton*, 4> recording{w.RadioButton16, w.RadioButton17, w.RadioButton18,
                                                     w.RadioButton19};
  const std::array<forms::RadioButton*, 4> aPairs{w.RadioButton12, w.RadioButton13, w.RadioButton14, w.RadioButton15};
  const std::array<forms::RadioButton*, 4> bPairs{w.RadioButton24, w.RadioButton25, w.RadioButton26, w.RadioButton27};
  // -1: left as it was; the test sets it on beforehand (pairs: pair 3).
  struct Turn {
    // Pairs count from 1, so pair 1 is index 0 of the arrays above. For the shown and input fields
    // 1 means on and 0 off.
    int step, recordingPair;
    forms::RadioButton* target;
    int aPair, aShown, aInput, bPair, bShown, bInput;
  };
  const Turn onePerson[] = {
      {1, 1, w.RadioButton10, 1, 1, 0, 1, 0, 0},  {2, 2, w.RadioButton5, 1, 0, 0, 1, 1, 0},
      {3, 2, w.RadioButton10, 2, 1, 0, 1, 0, 0},  {4, 3, w.RadioButton5, 2, 0, 0, 2, 1, 0},
      {5, 3, w.RadioButton10, 3, 1, 0, 2, 0, 0},  {6, 4, w.RadioButton5, 3, 0, 0, 3, 1, 0},
      {7, 4, w.RadioButton10, 4, 1, -1, 3, 0, -1},
  };
  const Turn replay[] = {
      {1, -1, w.RadioButton9, 1, 1, 0, 1, 1, 1}, {2, -1, w.RadioButton9, 2, 1, 1, 1, 1, 0},
      {3, -1, w.RadioButton9, 2, 1, 0, 2, 1, 1}, {4, -1, w.RadioButton9, 3, 1, 1, 2, 1, 0},
      {5, -1, w.RadioButton9, 3, 1, 0, 3, 1, 1}, {6, -1, w.RadioButton9, 4, 1, 1, 3, 1, 0},
      {7, -1, w.RadioButton9, 4, 1, 0, 4, 1, 1},
  };
  // Large enough that the fourteen switches below do not use up the repeats.
  Repeat("100", true);
  for (const bool onePersonMode : {true, false}) {
    (onePersonMode ? w.RadioButton32 : w.RadioButton33)->SetChecked(true);
    for (const Turn& turn : onePersonMode ? std::vector<Turn>(std::begin(onePerson), std::end(onePerson))
                                          : std::vector<Turn>(std::begin(replay), std::end(replay))) {
      SCOPED_TRACE((onePersonMode ? "one-person, step " : "replay, step ") + std::to_string(turn.step));
      // Settings no turn has, so that each one set is seen.
      w.RadioButton18->SetChecked(true);
      w.RadioButton7->SetChecked(true);
      w.RadioButton14->SetChecked(true);
      w.RadioButton26->SetChecked(true);
      // Set to the opposite of what the turn should give, so a box the switch missed fails the
      // check.
      for (forms::CheckBox* box : {w.CheckBox_d2, w.CheckBox_d5}) box->SetChecked(turn.aShown == 0);
      for (forms::CheckBox* box : {w.CheckBox_d3, w.CheckBox_d6}) box->SetChecked(turn.bShown == 0);
      w.CheckBox_d5_x->SetChecked(true);
      w.CheckBox_d6_x->SetChecked(true);
      // The handler moves on by one step, so the test starts one before the wanted turn and calls
      // it directly, without a pass end or a wait.
      w.ABStep = turn.step - 1;
      w.Timer4Timer(w.Timer4);

      EXPECT_EQ(w.ABStep, turn.step);
      // With -1 this looks at index 2, RadioButton18, which was ticked before the switch and must
      // still be.
      EXPECT_TRUE(recording[static_cast<size_t>(turn.recordingPair < 0 ? 2 : turn.recordingPair - 1)]->Checked());
      EXPECT_TRUE(turn.target->Checked());
      EXPECT_TRUE(aPairs[static_cast<size_t>(turn.aPair - 1)]->Checked());
      EXPECT_TRUE(bPairs[static_cast<size_t>(turn.bPair - 1)]->Checked());
      EXPECT_EQ(w.CheckBox_d2->Checked(), turn.aShown == 1);
      EXPECT_EQ(w.CheckBox_d5->Checked(), turn.aShown == 1);
      EXPECT_EQ(w.CheckBox_d3->Checked(), turn.bShown == 1);
      EXPECT_EQ(w.CheckBox_d6->Checked(), turn.bShown == 1);
      EXPECT_EQ(w.CheckBox_d5_x->Checked(), turn.aInput != 0);
      // Both 1 and -1 expect the box on, as it was ticked beforehand; 0 is the value that shows a
      // change.
      EXPECT_EQ(w.CheckBox_d6_x->Checked(), turn.bInput != 0);
    }
  }
}

TEST_F(PartnerPlaybackPassEndTest, AStopWhileTheTimerIsPendingNeitherSpeaksNorSwitches) {
  TFpartner& w = Window();
  SpeechOn();
  struct Case {
    const char* what;
    bool switching;
  };
  for (const Case& c : {Case{"the end of playback", false}, Case{"an A/B switch", true}}) {
    SCOPED_TRACE(c.what);
    // The case before has stopped playback, so it is set going again, and the caption gets a
    // neutral text that an end of playback would replace.
    PlayingByHand();
    w.CheckBox6->SetCaption(Sj(u8"動作中"));
    w.RadioButton32->SetChecked(true);
    w.CheckBox24->SetChecked(false);
    w.CheckBox22->SetChecked(c.switching);
    if (c.switching) {
      Repeat("8", true);
      w.BeginPracticeCycle();
    }
    const int repeatsLeft = w.RepeatsLeft;
    EndOfPass();
    ASSERT_GT(w.Timer4->Interval(), 0);
    w.CheckBox6->SetChecked(false);
    Sent.clear();  // what the stop sequence itself sends
    // Covers the longest gap a pass end sets here, 10 seconds, as well as the 100 ms of a plain
    // end.
    loop.Advance(10000);
    EXPECT_EQ(w.ABStep, 0);
    if (c.switching) {
      EXPECT_TRUE(w.RadioButton5->Checked()) << "turn 1A's switches stay";
    }
    EXPECT_NE(Utf8(w.CheckBox6->Caption()), "データ終わり");
    EXPECT_TRUE(Sent.empty());
    // A stopped pass does not use up a repeat.
    EXPECT_EQ(w.RepeatsLeft, repeatsLeft);
  }
  EXPECT_FALSE(AnyEndsWith(SettledSpeechToolCalls(), U8(u8"おわりです。")));
}

}  // namespace
}  // namespace partner_test
