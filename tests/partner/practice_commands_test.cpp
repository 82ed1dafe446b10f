// The practice-remote commands that set options, start and stop runs and
// steer repetition: what each leaves ticked and chosen, what it sends, and
// the commands refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

// Feeds practice-remote commands to the partner window as a two-character code and a payload, then
// checks the controls, timers, sends and dialogs they leave behind. Settings go through "25",
// whose payload is read by position, one selector for each place; other commands compare whole
// words or take a number. Tests that play need a built problem first, because a log text without
// its table is refused. Countdowns and recordings run on the virtual loop and its settable local
// time, so a test can stop halfway through or cross midnight.
class PartnerPlaybackCommandsTest : public PartnerFixture {
protected:
  void SetUp() override { StartRecordingSends(); }
  void Run(const char* code, const std::string& payload) { Window().RunPracticeCommand(code, payload); }
  // Payloads reach the program in Shift-JIS and are compared as bytes, so Japanese text is
  // converted here. The char overload passes plain ASCII, such as numbers, unchanged.
  void Run(const char* code, const std::u8string& payload) { Run(code, Sj(payload)); }

  // Header and three rows, [音声] on the first and the last.
  void ShowProblem() {
    ShowBuiltLog({LogHeader(), LogRow("10:0:0:0", {{1, u8"はじめ"}}, u8"[音声]"), LogRow("10:0:0:100", {}, u8"[空行]"),
                  LogRow("10:0:0:200", {{1, u8"おわり"}}, u8"[音声]")});
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> shown;
    for (const auto& record : dialogs.Records) shown.push_back(Utf8(record.Text));
    return shown;
  }

  // The names of the option boxes ticked and the option radios chosen.
  std::set<std::string> Chosen() {
    TFpartner& w = Window();
    // Collecting names into a set makes the comparison cover everything listed: an option left
    // ticked by mistake fails a test just as a missing one does. An option absent from the two
    // lists below goes unnoticed, so a new one has to be added there.
    std::set<std::string> chosen;
    for (forms::CheckBox* box :
         {w.CheckBox1,    w.CheckBox2,    w.CheckBox4,    w.CheckBox8,    w.CheckBox12,    w.CheckBox15,
          w.CheckBox18,   w.CheckBox19,   w.CheckBox25,   w.CheckBox_d1,  w.CheckBox_d2,   w.CheckBox_d3,
          w.CheckBox_d4,  w.CheckBox_d5,  w.CheckBox_d6,  w.CheckBox_d7,  w.CheckBox_d5_x, w.CheckBox_d6_x,
          w.CheckBox_d8,  w.CheckBox_d9,  w.CheckBox_d10, w.CheckBox_d11, w.CheckBox_d12,  w.CheckBox_d13,
          w.CheckBox_d14, w.CheckBox_d15, w.CheckBox_d16, w.CheckBox_d17})
      if (box->Checked()) chosen.insert(box->Name());
    for (forms::RadioButton* radio :
         {w.RadioButton1,  w.RadioButton2,  w.RadioButton3,  w.RadioButton4,  w.RadioButton5,  w.RadioButton6,
          w.RadioButton7,  w.RadioButton8,  w.RadioButton9,  w.RadioButton10, w.RadioButton11, w.RadioButton12,
          w.RadioButton13, w.RadioButton14, w.RadioButton15, w.RadioButton16, w.RadioButton17, w.RadioButton18,
          w.RadioButton19, w.RadioButton20, w.RadioButton21, w.RadioButton22, w.RadioButton23, w.RadioButton24,
          w.RadioButton25, w.RadioButton26, w.RadioButton27, w.RadioButton28, w.RadioButton29, w.RadioButton30,
          w.RadioButton31, w.RadioButton32, w.RadioButton33, w.RadioButton34, w.RadioButton35})
      if (radio->Checked()) chosen.insert(radio->Name());
    return chosen;
  }
};

// === "25" ===

TEST_F(PartnerPlaybackCommandsTest, SettingsResetEverythingThenEachSelectorChoosesItsOptions) {
  // Before each case: options the reset clears, and options that only their
  // own selector changes (LAN recording, all members, the pairs, the random
  // change, the practice kind "1人連携再生").
  const auto preset = [this] {
    // Runs before each case, so that leftovers from the previous case cannot pass for the effect
    // of the present one.
    TFpartner& w = Window();
    w.RadioButton28->SetChecked(true);
    for (forms::CheckBox* box : {w.CheckBox1, w.CheckBox_d9, w.CheckBox_d7, w.CheckBox19, w.CheckBox_d5_x,
                                 w.CheckBox_d16, w.CheckBox18, w.CheckBox15, w.CheckBox25})
      box->SetChecked(true);
    for (forms::RadioButton* radio : {w.RadioButton6, w.RadioButton2, w.RadioButton14, w.RadioButton24, w.RadioButton16,
                                      w.RadioButton23, w.RadioButton33})
      radio->SetChecked(true);
    // Leaves another page showing, so that page index 0 afterwards proves that the command brought
    // the practice page back.
    w.PageControl1->SetActivePage(w.TabSheet3);
  };
  // What the preset and an empty payload leave. CheckBox4, RadioButton9 and RadioButton11 are set
  // by the reset itself; the others were chosen by the preset and are not touched. RadioButton28
  // is missing because the reset also clears the mode.
  const std::set<std::string> afterReset = {"CheckBox4",     "CheckBox15",    "CheckBox25",    "RadioButton9",
                                            "RadioButton11", "RadioButton14", "RadioButton16", "RadioButton23",
                                            "RadioButton24", "RadioButton33"};
  struct Case {
    std::u8string selectors;
    std::set<std::string> added, removed;
  };
  // The place decides what a character means. In the third place "1" chooses RadioButton7, while
  // "9" chooses RadioButton10 and RadioButton19; in the ninth, "1" chooses RadioButton30 and "6"
  // RadioButton35. An "A" in the second place ticks CheckBox19, which the second byte of "ア" must
  // not do.
  const Case cases[] = {
      {u8"", {}, {}},
      {u8"2111000111",
       {"CheckBox_d2", "CheckBox_d5", "RadioButton12", "CheckBox_d4", "RadioButton7", "CheckBox_d8", "RadioButton28",
        "RadioButton30"},
       {"RadioButton14", "RadioButton9", "CheckBox15", "RadioButton33"}},
      {u8"9A98301060$再生するボタンがon時",
       {"CheckBox_d3", "CheckBox_d6", "RadioButton27", "CheckBox19", "RadioButton10", "RadioButton19", "CheckBox_d15",
        "CheckBox8", "RadioButton35"},
       {"RadioButton24", "RadioButton16", "RadioButton9", "RadioButton33", "CheckBox25"}},
      // Fewer than ten: the missing selectors choose nothing.
      {u8"A5692",
       {"CheckBox_d2", "CheckBox_d5", "RadioButton21", "CheckBox_d3", "CheckBox_d6", "RadioButton25", "CheckBox_d6_x",
        "RadioButton5", "RadioButton18", "CheckBox_d17"},
       {"RadioButton23", "RadioButton24", "RadioButton9", "RadioButton16"}},
      {u8"B8",
       {"CheckBox_d3", "CheckBox_d6", "RadioButton22", "CheckBox_d2", "CheckBox_d5", "RadioButton15", "CheckBox_d5_x"},
       {"RadioButton23", "RadioButton14"}},
      {u8"C103", {"CheckBox18", "CheckBox_d4", "CheckBox_d10"}, {}},
      {u8"1A0", {"CheckBox_d7", "CheckBox19"}, {}},
      // Values not listed for their byte.
      {u8"DB09ZZ9ZZ9", {}, {}},
      // "ア" is 0x83 0x41: its second byte is no "A" for the input area.
      {u8"ア", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.selectors));
    preset();
    Run("25", c.selectors);

    std::set<std::string> expected = afterReset;
    // Choosing a radio button releases the one chosen before it in its group, so the old name goes
    // out before the new ones come in.
    for (const std::string& name : c.removed) expected.erase(name);
    expected.insert(c.added.begin(), c.added.end());
    EXPECT_EQ(Chosen(), expected);
    EXPECT_EQ(Window().PageControl1->ActivePageIndex(), 0);
  }
}

TEST_F(PartnerPlaybackCommandsTest, TheLogModeSelectorStartsTheLogFunctionAndTheProblemModeStopsIt) {
  // Seven places of "0" and then the mode in the eighth: "2" is the log mode and "1" the problem
  // mode.
  Run("25", u8"00000002");
  EXPECT_TRUE(Window().RadioButton29->Checked());
  EXPECT_TRUE(Window().CheckBox2->Checked());
  EXPECT_TRUE(Window().LogRecording);
  // The LAN start has to be the first text sent, so nothing may be reported ahead of it.
  EXPECT_EQ(Utf8(Sent.front()), U8(u8"05★LAN記録開始★"));

  // The mode is changed while recording runs. The command must end the recording too, or the
  // problem mode would go on filling the raw log.
  Run("25", u8"00000001");
  EXPECT_TRUE(Window().RadioButton28->Checked());
  EXPECT_FALSE(Window().CheckBox2->Checked());
  EXPECT_FALSE(Window().LogRecording);
}

// === Other options ===

TEST_F(PartnerPlaybackCommandsTest, KeepingTheRemotesProblemTextPutsItIntoSpeechAndModel) {
  // Ticked beforehand, so that the command has something to clear.
  Window().CheckBox4->SetChecked(true);
  Run("26", u8"$練習リモコンで流した問題文を残す");
  EXPECT_FALSE(Window().CheckBox4->Checked());
  EXPECT_TRUE(Window().RadioButton4->Checked());
}

// === Starting and stopping ===

TEST_F(PartnerPlaybackCommandsTest, TheDelayedStartNeedsALoadedProblem) {
  // The text is put into the view without the conversion, so there is no built table. The command
  // asks for a loaded problem even though the log is visible.
  Window().RichEdit9->Lines().Assign({LogHeader(), LogRow("10:0:0:0", {{1, u8"一"}}, u8"[音声]")});
  Run("20", u8"$連係ログ再生開始");
  EXPECT_EQ(Messages(), std::vector<std::string>{U8(u8"問題を読み込んでください。")});
  EXPECT_FALSE(Window().CheckBox11->Checked());

  dialogs.Records.clear();
  // The same command is accepted once the table is built, which ties the refusal to the missing
  // build.
  ShowProblem();
  Run("20", u8"$連係ログ再生開始");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Window().CheckBox11->Checked());
}

TEST_F(PartnerPlaybackCommandsTest, TheStopCommandStopsOnlyInTheProblemMode) {
  ShowProblem();
  // Started by the box itself while the problem mode is not chosen; the stop command must leave
  // such a run alone.
  Window().CheckBox6->SetChecked(true);
  Run("21", u8"$連係ログ再生停止");
  EXPECT_TRUE(Window().CheckBox6->Checked());

  Window().RadioButton28->SetChecked(true);
  Run("21", u8"$連係ログ再生停止");
  EXPECT_FALSE(Window().CheckBox6->Checked());
}

// A stop by the remote also ends a countdown, which would otherwise start
// the run it prepared seconds after the stop; so does a new problem.
TEST_F(PartnerPlaybackCommandsTest, AStopOrALoadDuringTheCountdownStartsNothingLater) {
  // Two different commands must end a countdown: the stop key, and the naming of a new problem to
  // load.
  const std::pair<const char*, std::u8string> stops[] = {{"28", u8"$F1キー再生停止"},
                                                         {"22", u8"●例題1【A】【301】【全文】"}};
  for (const auto& [code, payload] : stops) {
    SCOPED_TRACE(code);
    ShowProblem();
    Run("20", u8"$連係ログ再生開始");
    ASSERT_TRUE(Window().CheckBox11->Checked());
    // One second into the countdown, so three more would remain before the start.
    loop.Advance(1000);
    Run(code, payload);
    // Longer than the rest of the countdown, so a start left pending would show as a ticked
    // CheckBox6.
    loop.Advance(5000);
    EXPECT_FALSE(Window().CheckBox6->Checked());
    EXPECT_FALSE(Window().CheckBox11->Checked());
    EXPECT_EQ(Window().Timer6->Interval(), 0);
    // The countdown had already prepared the run. If this mark stayed set, the next start by the
    // box alone would skip its own preparation.
    EXPECT_FALSE(Window().PreparedByDelayedStart);
  }
}

TEST_F(PartnerPlaybackCommandsTest, TheF1KeysStartAtOnceAndStopAndShowThePracticePage) {
  ShowProblem();
  Run("20", u8"$連係ログ再生開始");
  // Sets the timer directly, so that the command has a running countdown to end.
  Window().Timer6->SetInterval(1000);  // the countdown under way
  Window().PageControl1->SetActivePage(Window().TabSheet3);
  // This field decides the label: a row number gives "開始", and 0 gives "[音声]なし".
  Window().Table.FirstSpeechRow = 1;
  Run("28", u8"$F1キー再生開始");
  EXPECT_EQ(Window().PageControl1->ActivePageIndex(), 0);
  // The countdown must be off once the run has started, otherwise it would reach its end and act
  // on a run already under way.
  EXPECT_EQ(Window().Timer6->Interval(), 0);
  EXPECT_FALSE(Window().CheckBox11->Checked());
  EXPECT_EQ(Utf8(Window().Label15->Caption()), U8(u8"開始"));
  EXPECT_TRUE(Window().CheckBox6->Checked());

  Run("28", u8"$F1キー再生停止");
  EXPECT_FALSE(Window().CheckBox6->Checked());

  // Counting down again: the start then keeps the label, as the countdown
  // prepared the pass already.
  Run("20", u8"$連係ログ再生開始");
  // The problem does have speech, so this 0 comes from the test alone. The label below shows that
  // the start used the value and did not search the rows again.
  Window().Table.FirstSpeechRow = 0;
  Run("28", u8"$F1キー再生開始");
  EXPECT_TRUE(Window().CheckBox6->Checked());
  EXPECT_EQ(Utf8(Window().Label15->Caption()), U8(u8"[音声]なし"));
}

// The remote's problem texts, from the main program and from the partner PC
// on the LAN, a few seconds either side of midnight: the next day counts on
// from 24 o'clock, so that each text keeps its own row, in order.
TEST_F(PartnerPlaybackCommandsTest, AProblemMadeAcrossMidnightKeepsEveryTextInOrder) {
  // The eighth place chooses the problem mode and the ninth, "5", the kind for making a problem,
  // RadioButton34.
  Run("25", u8"000000015");
  Window().RadioButton34->SetChecked(false);
  Run("28", u8"$練習リモンコンの開始ボタン");
  // Chosen so that the texts of the other PC, injected below, are received from the LAN.
  Window().RadioButton53->SetChecked(true);
  loop.RunPending();
  const auto receive = [this](const std::u8string& data) {
    // Delivers a datagram from the other PC to this one. The first two characters of the data are
    // its code, and the text after them is what ends up in the row.
    lan.Inject("192.168.0.20", 6725, kOwnAddress, 6725, Sj(data));
    loop.RunPending();
  };
  // The local time is set before each text, because the text is logged under the time at which it
  // arrives.
  loop.SetLocalTime({2026, 3, 1, 23, 59, 55, 0});
  Window().DdeServerItem2Change(Sj(u8"01前の文"));
  loop.SetLocalTime({2026, 3, 1, 23, 59, 58, 0});
  receive(u8"33相手の前");
  // Two seconds into the next day. Logged as 0:0:2 the text would sort before 23:59:55, so the
  // hour counts on and the row becomes "24:0:2:0".
  loop.SetLocalTime({2026, 3, 2, 0, 0, 2, 0});
  receive(u8"33相手の後");
  loop.SetLocalTime({2026, 3, 2, 0, 0, 5, 0});
  Window().DdeServerItem2Change(Sj(u8"01後の文"));
  // Ends the recording and turns the raw lines into the table that the loop below reads.
  Run("28", u8"$練習リモンコンの終了ボタン");

  std::vector<std::pair<std::string, std::string>> models;
  // Collects the time and the model cell, column 2. Comment lines and rows without a model are
  // passed over, so filler rows between the texts do not matter.
  for (int row = 0; row < Window().Table.RowCount; ++row)
    if (!IsCommentLine(Window().Table.Cell(0, row)) && !Window().Table.Cell(2, row).empty())
      models.emplace_back(Window().Table.Cell(0, row), Utf8(Window().Table.Cell(2, row)));
  using Row = std::pair<std::string, std::string>;
  EXPECT_EQ(models, (std::vector<Row>{{"23:59:55:0", U8(u8"前の文")}, {"23:59:58:0", U8(u8"相手の前")},
                                      {"24:0:2:0", U8(u8"相手の後")}, {"24:0:5:0", U8(u8"後の文")}}));
}

TEST_F(PartnerPlaybackCommandsTest, TheRemotesButtonsMakeAProblemThenConvertSaveAndBuildIt) {
  Run("25", u8"000000015");  // the problem mode, the kind "問題を作る。"
  // Released again, so that the check after the start command shows that the command itself
  // chooses this kind.
  Window().RadioButton34->SetChecked(false);
  Run("28", u8"$練習リモンコンの開始ボタン");
  EXPECT_TRUE(Window().RadioButton34->Checked());

  // Raw lines hold one channel each. The first two share a time and must become a single row with
  // both cells, while the third stands one second later.
  Window().RichEdit4->Lines().Assign(
      {Sj(u8"10:0:0:0,[音声],はじめます"), Sj(u8"10:0:0:0,[手本],はじめます"), Sj(u8"10:0:1:0,[音声],おわり")});
  Sent.clear();
  Run("28", u8"$練習リモンコンの終了ボタン");

  const std::vector<std::string> log = LinesOf(*Window().RichEdit9);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], LogHeader());
  // The table must match the log shown, header included, so that the new problem can be played
  // without loading it.
  EXPECT_EQ(Window().Table.RowCount, static_cast<int>(log.size()));
  // The raw lines have moved into the log. Left in place they would be converted again with the
  // next problem.
  EXPECT_EQ(Window().RichEdit4->Lines().Count(), 0);
  EXPECT_FALSE(Window().RadioButton34->Checked());
  EXPECT_TRUE(Window().RadioButton11->Checked()) << "the remote's problem texts are kept no more";

  // Saved without its empty rows, under the made problem's name.
  const auto report = std::find_if(Sent.begin(), Sent.end(), [](const std::string& s) { return s.starts_with("03"); });
  ASSERT_NE(report, Sent.end());
  const std::string name = Utf8(report->substr(2));
  EXPECT_TRUE(name.ends_with(U8(u8"練習リモンコン作成問題.pt4"))) << name;
  const std::string saved = ReadFile(name);
  EXPECT_TRUE(saved.starts_with(LogHeader() + "\r\n"));
  EXPECT_EQ(saved.find(Sj(u8"[空行]")), std::string::npos);
  // The two raw lines of 10:0:0:0 became one row: speech in column 1, model in column 2 and both
  // tags together.
  EXPECT_NE(saved.find(LogRow("10:0:0:0", {{1, u8"はじめます"}, {2, u8"はじめます"}}, u8"[音声][手本]")),
            std::string::npos);
  EXPECT_NE(saved.find(LogRow("10:0:1:0", {{1, u8"おわり"}}, u8"[音声]")), std::string::npos);
}

TEST_F(PartnerPlaybackCommandsTest, ResumingAfterAnABPauseRestartsTheTickOnlyWhilePlaying) {
  ShowProblem();
  Window().Edit1->SetText("150");
  Window().CheckBox6->SetChecked(true);
  // Imitates the pause: the tick is off, but CheckBox6 stays ticked, which is how the command
  // tells a paused run from a stopped one.
  Window().Timer1->SetInterval(0);
  Run("2H", u8"$timer1再開");
  // 150 is the speed typed in above. Restarting at the normal 100 would make the rest of the run
  // faster than its beginning.
  EXPECT_EQ(Window().Timer1->Interval(), 150) << "at the run's own speed";
  EXPECT_EQ(Utf8(LinesOf(*Window().RichEdit4).back()), U8(u8"AB切替一時停止を解除"));

  Window().CheckBox6->SetChecked(false);
  Window().Timer1->SetInterval(0);
  const int lines = Window().RichEdit4->Lines().Count();
  Run("2H", u8"$timer1再開");
  // With no run the tick must stay off, but the message still adds its line to the raw log, hence
  // one line more.
  EXPECT_EQ(Window().Timer1->Interval(), 0);
  EXPECT_EQ(Window().RichEdit4->Lines().Count(), lines + 1);
}

// === Repetition ===

TEST_F(PartnerPlaybackCommandsTest, RepetitionAndTheABCycleSwitchOnAndOff) {
  ShowProblem();
  TFpartner& w = Window();
  // Switching on the AB cycle brings everything it depends on: the range in CheckBox9, the
  // repetition in CheckBox5 and a count of 8. The pass about to play is one of them, so 7 are
  // left.
  Run("2B", u8"★AB繰返し開始★");
  EXPECT_TRUE(w.CheckBox9->Checked());
  EXPECT_TRUE(w.CheckBox5->Checked());
  EXPECT_TRUE(w.CheckBox22->Checked());
  EXPECT_EQ(w.Edit3->Text(), "8");
  EXPECT_EQ(w.UpDown3->Position(), 8);
  EXPECT_EQ(w.RepeatsLeft, 7);

  // The three switches are nested. Ending the AB cycle leaves repetition on, ending repetition
  // also ends the cycle but keeps the range, and ending the range switches all three off.
  Run("2B", u8"★AB繰返し終了★");
  EXPECT_FALSE(w.CheckBox22->Checked());
  EXPECT_TRUE(w.CheckBox5->Checked());

  w.CheckBox22->SetChecked(true);
  Run("2E", u8"★繰返し終了★");
  EXPECT_FALSE(w.CheckBox5->Checked());
  EXPECT_FALSE(w.CheckBox22->Checked());
  EXPECT_TRUE(w.CheckBox9->Checked());

  w.CheckBox9->SetChecked(false);
  // The start of repetition brings the range back with it, since repetition works within one.
  Run("2E", u8"★繰返し開始★");
  EXPECT_TRUE(w.CheckBox9->Checked());
  EXPECT_TRUE(w.CheckBox5->Checked());

  w.CheckBox22->SetChecked(true);
  Run("2G", u8"★範囲指定終了★");
  EXPECT_FALSE(w.CheckBox9->Checked());
  EXPECT_FALSE(w.CheckBox5->Checked());
  EXPECT_FALSE(w.CheckBox22->Checked());

  // Words compared exactly: anything else changes nothing.
  Run("2E", u8"★繰返し開始★ ");
  Run("2B", u8"AB繰返し開始");
  EXPECT_FALSE(w.CheckBox5->Checked());
  EXPECT_FALSE(w.CheckBox22->Checked());
}

TEST_F(PartnerPlaybackCommandsTest, ARepeatCountSetsTheFieldTheUpDownAndThePassesLeft) {
  struct Case {
    std::string payload;
    int upDown, repeatsLeft;
  };
  // The up-down keeps within 2 to 100; a count below 1 still plays once.
  for (const Case& c : {Case{"5", 5, 4}, Case{"1", 2, 0}, Case{"150", 100, 149}, Case{"0", 2, 0},
                        Case{std::to_string(INT_MIN), 2, 0}}) {
    SCOPED_TRACE(c.payload);
    Run("2F", c.payload);
    EXPECT_EQ(Window().Edit3->Text(), c.payload);
    EXPECT_EQ(Window().UpDown3->Position(), c.upDown);
    EXPECT_EQ(Window().RepeatsLeft, c.repeatsLeft);
  }
  // Numbers outside the up-down's limits are accepted quietly; a dialog is reserved for text that
  // is no number.
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerPlaybackCommandsTest, ARepeatCountThatIsNoNumberIsReportedOnceAndChangesNothing) {
  // Sets a known state, 6 with 5 passes left, that the refused payloads must not disturb.
  Run("2F", u8"6");
  // Besides plain words and the empty text, a full-width digit and a number too large for an int
  // count as no number.
  for (const std::u8string payload : {u8"abc", u8"", u8"３", u8"99999999999"}) {
    SCOPED_TRACE(U8(payload));
    dialogs.Records.clear();
    Run("2F", payload);
    // Exactly one dialog quoting the payload, although the count feeds three places: the field,
    // the up-down and the passes left.
    EXPECT_EQ(Messages(), std::vector<std::string>{"'" + U8(payload) + U8(u8"' は整数ではありません.")});
    EXPECT_EQ(Window().Edit3->Text(), "6");
    EXPECT_EQ(Window().UpDown3->Position(), 6);
    EXPECT_EQ(Window().RepeatsLeft, 5);
  }
}

// === Saves while the log function records ===

TEST_F(PartnerPlaybackCommandsTest, SavesAreRefusedWhileTheLogFunctionRecords) {
  // Starts the log function without loading a problem, so the raw log is being recorded when the
  // saves arrive.
  Run("24", u8"$開始・問題読込なし");
  ASSERT_TRUE(Window().LogRecording);
  // Kept for comparison, because a conversion would take these lines out of the raw log while
  // recording still adds to it.
  const std::vector<std::string> rawLog = LinesOf(*Window().RichEdit4);
  // Both save commands are tried, the plain one and the one that converts first, each with its
  // fixed word and with a pair of names.
  for (const auto& [code, payload] :
       {std::pair{"23", u8"$連係ログ保存"}, std::pair{"23", u8"佐藤,鈴木"},
        std::pair{"27", u8"$連係ログに変換と再生準備処理と保存"}, std::pair{"27", u8"佐藤,鈴木"}}) {
    SCOPED_TRACE(std::string(code) + U8(payload));
    dialogs.Records.clear();
    Sent.clear();
    Run(code, std::u8string(payload));
    EXPECT_EQ(Messages(), std::vector<std::string>{U8(u8"ログ機能の記録中は保存できません。")});
    EXPECT_TRUE(Sent.empty());
    EXPECT_EQ(LinesOf(*Window().RichEdit4), rawLog);
    // The refusal must not end the recording, or the next save would be accepted and the rest of
    // the session lost.
    EXPECT_TRUE(Window().CheckBox2->Checked());
  }
}

}  // namespace
}  // namespace partner_test
