// Timed playback on the virtual clock: starting and stopping, the tick, the
// delayed start, the play range and the clearing of the practised cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/types.h"
#include "platform/system/system.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

// Drives the partner window through its own controls, moves the virtual loop clock by hand and
// reads the outcome from recorded sends, recorded dialogs and control properties. A test usually
// builds a log whose rows lie 100 ms apart, sets the range or options, ticks CheckBox6 to start,
// and then calls loop.Advance so that timer ticks run. Sent texts beginning with "30" tell which
// rows were played. The order matters: building a log discards what was recorded before, and a
// changed log resets the range. The clearing fixture at the end fills the built table with marks
// and reports which columns lost them.
constexpr char kBusyStart[] = "0A★Partnerのメモリ処理終了待ち開始★";
constexpr char kBusyEnd[] = "0A★Partnerのメモリ処理終了待ち終了★";
constexpr char kLanStop[] = "05★LAN記録停止★";

// Turns a count of 100 ms steps into the log's hour:minute:second:millisecond text. Step 12 gives
// 12 / 10 = 1 second and 12 % 10 * 100 = 200 ms, so "9:0:1:200". Steps must stay below 600, as
// seconds are not carried into minutes.
std::string TimeOf(int step) { return "9:0:" + std::to_string(step / 10) + ":" + std::to_string(step % 10 * 100); }

class PartnerPlaybackTest : public PartnerFixture {
protected:
  void SetUp() override {
    StartRecordingSends();
    // Each played row shows its [表示t] text as "30" + text.
    Window().CheckBox_d4->SetChecked(true);
  }
  // Builds the rows as the program does after a load.
  void Build(const std::vector<std::string>& rows) {
    // The conversion called next builds the table from these lines, so the text has to be in the
    // view first.
    Window().RichEdit9->Lines().Assign(rows);
    Window().sub_hairetsu_henkan();
    // Emptied after the build, so that whatever the build itself sends or shows is not counted in
    // a test's expectations. A test about a refused build must therefore look at the table, not at
    // the dialogs.
    Sent.clear();
    dialogs.Records.clear();
  }
  // A header, then one data row per 100 ms showing "r1", "r2" ...; speech
  // in the rows given.
  void BuildRows(int count, const std::vector<int>& speechRows = {}) {
    // The header takes table row 0, so data row n is table row n and shows "r" + n. The row
    // numbers typed into the range fields match these texts directly.
    std::vector<std::string> rows{LogHeader()};
    for (int row = 1; row <= count; ++row) {
      const bool speaks = std::find(speechRows.begin(), speechRows.end(), row) != speechRows.end();
      const std::string text = "r" + std::to_string(row);
      // Column 12 is the [表示t] cell that Played reads back. Copying char by char into a u8string
      // is valid because the text is plain ASCII.
      std::vector<std::pair<int, std::u8string>> cells{{12, std::u8string(text.begin(), text.end())}};
      // Column 1 is the [音声] cell. Whether the range holds one decides the label of a start and
      // whether the pass ends at once after its last row.
      if (speaks) cells.emplace_back(1, u8"こえ");
      rows.push_back(LogRow(TimeOf(row), cells, u8""));
    }
    Build(rows);
  }
  void SetRange(const std::string& start, const std::string& end) {
    Window().CheckBox9->SetChecked(true);
    // The end goes in first. It may pull an older, higher start down to itself, but the start
    // written next is not above it, so both texts stay as given. This holds for callers whose
    // start does not exceed their end.
    Window().Edit7->SetText(end);
    Window().Edit2->SetText(start);
  }
  // The [表示t] texts sent so far.
  std::vector<std::string> Played() const {
    // Keeps the "30" texts, drops that two-character code and converts the rest to UTF-8. The
    // other messages of a start or stop can stay in Sent without disturbing a count of played
    // rows.
    std::vector<std::string> played;
    for (const std::string& text : Sent)
      if (text.starts_with("30")) played.push_back(Utf8(text.substr(2)));
    return played;
  }
  std::vector<std::string> SentUtf8() const {
    std::vector<std::string> texts;
    for (const std::string& text : Sent) texts.push_back(Utf8(text));
    return texts;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& record : dialogs.Records) shown.push_back(Utf8(record.Text));
    return shown;
  }
  // CheckBox6 is both the start switch and the state: a refused start and the end of a pass untick
  // it, so reading it back tells whether a start held.
  bool Playing() { return Window().CheckBox6->Checked(); }
};

TEST_F(PartnerPlaybackTest, WithoutALogBothBusyMessagesGoAndNoTickRuns) {
  Window().CheckBox6->SetChecked(true);
  EXPECT_FALSE(Playing());
  // The stop report lies between the two busy messages. The start is given up inside the
  // preparation, yet the closing message still follows, so the pair stays complete.
  EXPECT_EQ(SentUtf8(), (std::vector<std::string>{kBusyStart, kLanStop, kBusyEnd}));
  EXPECT_EQ(Utf8(Window().CheckBox6->Caption()), "停止中");
  EXPECT_EQ(Window().Timer1->Interval(), 0);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(PartnerPlaybackTest, TheFirstRowPlaysOnTheFirstTickAndACommentRowTakesNoTick) {
  Window().CheckBox4->SetChecked(true);
  // The separator between "a" and "b" has no time of its own. Were it given a tick, "b" would
  // appear at 300 ms instead of 200 ms.
  Build({LogHeader(), LogRow(TimeOf(1), {{12, u8"a"}}, u8""), Sj(u8"<-- 区切り -->"),
         LogRow(TimeOf(2), {{12, u8"b"}}, u8""), LogRow(TimeOf(3), {{12, u8"c"}}, u8"")});
  Window().CheckBox6->SetChecked(true);
  ASSERT_TRUE(Playing());
  // The exact order counts: the LAN start is reported once inside the busy pair and once more
  // after it.
  EXPECT_EQ(SentUtf8(),
            (std::vector<std::string>{kBusyStart, "05★LAN記録開始★", "02 $入力部Focus$", kBusyEnd, "05★LAN記録開始★"}));
  EXPECT_EQ(Utf8(Window().CheckBox6->Caption()), "動作中");
  Sent.clear();
  loop.Advance(100);
  EXPECT_EQ(Played(), std::vector<std::string>{"a"});
  loop.Advance(100);
  EXPECT_EQ(Played(), (std::vector<std::string>{"a", "b"}));
  // The header line is a comment row too, passed at the first step.
  EXPECT_EQ(LinesOf(*Window().RichEdit4), (std::vector<std::string>{LogHeader(), Sj(u8"<-- 区切り -->")}));
  // The third tick plays the last row and ends the pass in the same step, so 300 ms are enough for
  // both checks below.
  loop.Advance(100);
  EXPECT_EQ(Played(), (std::vector<std::string>{"a", "b", "c"}));
  // No [音声] row: the end of the range stops at once.
  EXPECT_FALSE(Playing());
  EXPECT_EQ(Utf8(Window().CheckBox6->Caption()), "停止中");
}

TEST_F(PartnerPlaybackTest, ARangeOfOneRowPlaysThatRowOnly) {
  BuildRows(8);
  SetRange("5", "5");
  Window().CheckBox6->SetChecked(true);
  // The range's end cuts the row count to the header plus rows 1 to 5, which makes 6 even though
  // eight data rows were built.
  EXPECT_EQ(Window().Table.RowCount, 6);
  // Twenty ticks at the normal speed, far more than eight rows need, so a row wrongly played after
  // the range would show up.
  loop.Advance(2000);
  EXPECT_EQ(Played(), std::vector<std::string>{"r5"});
  EXPECT_FALSE(Playing());
}

TEST_F(PartnerPlaybackTest, RangeRowsOutsideTheLogAreHeldWithinIt) {
  struct Case {
    const char* start;
    const char* end;
    std::vector<std::string> played;
  };
  // With eight rows, 999 is held to 8 and -3 to 1. When both fields lie past the end, both become
  // 8 and the last row plays alone.
  const Case cases[] = {{"7", "999", {"r7", "r8"}},
                        {"999", "1000", {"r8"}},
                        {"-3", "2", {"r1", "r2"}},
                        {"00", "00", {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}}};  // 0 and 0: the whole log
  // Built once for all cases. The case ending at row 2 leaves a shortened row count behind, and
  // the whole-log case after it must still reach row 8.
  BuildRows(8);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " to " + c.end);
    SetRange(c.start, c.end);
    Window().CheckBox6->SetChecked(true);
    Sent.clear();
    loop.Advance(2000);
    EXPECT_EQ(Played(), c.played);
    EXPECT_FALSE(Playing());
  }
}

// A refused build leaves the rows of an older build in the table: nothing
// of either plays. The write-back after a range was played keeps to the rows
// the last build filled.
TEST_F(PartnerPlaybackTest, PlaybackAndTheWriteBackKeepToTheRowsOfTheLastBuild) {
  // Puts eight valid rows in the table first, so that the refused build below has old rows which
  // could be played by mistake.
  BuildRows(8);
  // The third data row has "bad" where its time belongs, which makes the whole build fail,
  // including the valid rows around it.
  std::vector<std::string> rows{LogHeader(), LogRow(TimeOf(1), {{12, u8"n1"}}, u8""), LogRow(TimeOf(2), {{12, u8"n2"}}, u8""),
                                LogRow("bad", {{12, u8"n3"}}, u8""), LogRow(TimeOf(4), {{12, u8"n4"}}, u8"")};
  Build(rows);
  ASSERT_EQ(Window().Table.BuiltRowCount, 0);
  Window().CheckBox6->SetChecked(true);
  loop.Advance(2000);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(Playing());

  BuildRows(8);
  SetRange("2", "3");
  Window().CheckBox6->SetChecked(true);
  loop.Advance(2000);
  ASSERT_EQ(Played(), (std::vector<std::string>{"r2", "r3"}));
  Window().WriteTableToRawLog();
  // Playing 2 to 3 shortened the row count, but the write-back goes by the built rows: the header
  // and eight data rows give 9 lines.
  EXPECT_EQ(Window().RichEdit4->Lines().Count(), 9) << "every built row, not the range's";
}

TEST_F(PartnerPlaybackTest, TheSpeedSetsTheTickSoThatFiftyPlaysTwiceAsFast) {
  struct Case {
    const char* speed;
    int correction;
    int interval;
    size_t playedIn500ms;
  };
  // The interval is the speed in ms plus the correction, held to at least 10: 100 + 10 gives 110,
  // and 50 - 60 gives 10. The rows played are the whole intervals that fit in 500 ms, so 500 / 110
  // gives 4.
  const Case cases[] = {
      {"100", 0, 100, 5}, {"50", 0, 50, 10}, {"200", 0, 200, 2}, {"100", 10, 110, 4}, {"50", -60, 10, 50}};
  // The fastest case needs 50 rows. The four before it play 5 + 10 + 2 + 4 = 21, which would leave
  // 39 if a start carried on from the last stop, so the count also proves that a start begins at
  // the top.
  BuildRows(60);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.speed) + " + " + std::to_string(c.correction));
    Window().Edit1->SetText(c.speed);
    Window().SpeedCorrection = c.correction;
    Window().CheckBox6->SetChecked(true);
    EXPECT_EQ(Window().Timer1->Interval(), c.interval);
    Sent.clear();
    loop.Advance(500);
    EXPECT_EQ(Played().size(), c.playedIn500ms);
    // The rows do not run out within 500 ms, so the pass is stopped by hand. The next case needs a
    // fresh start, which is where the speed and correction are read.
    Window().CheckBox6->SetChecked(false);
  }
}

TEST_F(PartnerPlaybackTest, ASpeedOutsideItsRangeOrNoNumberIsRefused) {
  BuildRows(3);
  // 49 and 201 lie just outside the accepted range of 50 to 200; the other two cannot be read as
  // numbers.
  for (const char* speed : {"49", "201", "abc", ""}) {
    SCOPED_TRACE(speed);
    Window().Edit1->SetText(speed);
    Sent.clear();
    dialogs.Records.clear();
    Window().CheckBox6->SetChecked(true);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Shown(), std::vector<std::string>{"再生速度は50から200までの半角数字で入力してください。"});
    // No busy message appears, so the speed is checked before the preparation begins. The LAN stop
    // still goes out, because the box is unticked again.
    EXPECT_EQ(SentUtf8(), std::vector<std::string>{kLanStop});
    EXPECT_EQ(Window().Timer1->Interval(), 0);
  }
}

TEST_F(PartnerPlaybackTest, StartsAreRefusedWhileMeasuringOrWhileTheLogFunctionRecords) {
  BuildRows(3);
  Window().CheckBox13->SetChecked(true);
  Window().CheckBox6->SetChecked(true);
  EXPECT_FALSE(Playing());
  EXPECT_EQ(Shown(), std::vector<std::string>{"速度補正中は開始できません。"});
  // The delayed start is refused for the same reason and adds a second dialog to the one above.
  Window().CheckBox11->SetChecked(true);
  EXPECT_FALSE(Window().CheckBox11->Checked());
  EXPECT_EQ(Shown().size(), 2u);
  Window().CheckBox13->SetChecked(false);
  EXPECT_EQ(Window().Timer6->Interval(), 0);
  // Sent holds the program's Shift-JIS bytes, so the text looked for must be converted before
  // comparing. A count of 0 shows that neither start reached the preparation.
  EXPECT_EQ(std::count(Sent.begin(), Sent.end(), Sj(u8"0A★Partnerのメモリ処理終了待ち開始★")), 0);

  Window().CheckBox2->SetChecked(true);
  // Without this the refusal below would prove nothing, since the log function might not be
  // recording at all.
  ASSERT_TRUE(Window().CheckBox2->Checked());
  Sent.clear();
  dialogs.Records.clear();
  Window().CheckBox6->SetChecked(true);
  EXPECT_FALSE(Playing());
  // Unlike the refusal while measuring, this one happens without a dialog.
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(std::count(Sent.begin(), Sent.end(), Sj(u8"0A★Partnerのメモリ処理終了待ち開始★")), 0);
}

TEST_F(PartnerPlaybackTest, TheDelayedStartCountsDownThenPlays) {
  BuildRows(5, {2});
  Window().CheckBox11->SetChecked(true);
  // The preparation runs when the countdown box is ticked, not when the countdown ends.
  EXPECT_EQ(SentUtf8().front(), kBusyStart);
  EXPECT_FALSE(Playing());
  std::vector<std::string> labels;
  // Three seconds count down, and the fourth tick of the countdown starts playback. The first row
  // then needs one more playback tick of 100 ms.
  for (int second = 0; second < 4; ++second) {
    loop.Advance(1000);
    labels.push_back(Utf8(Window().Label15->Caption()));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"3秒前", "2秒前", "1秒前", "開始"}));
  EXPECT_TRUE(Playing());
  EXPECT_FALSE(Window().CheckBox11->Checked());
  // The start box skipped the preparation the countdown had done.
  EXPECT_EQ(std::count(Sent.begin(), Sent.end(), Sj(u8"0A★Partnerのメモリ処理終了待ち開始★")), 1);
  EXPECT_TRUE(Played().empty());
  loop.Advance(100);
  EXPECT_EQ(Played(), std::vector<std::string>{"r1"});

  // A later start by the start box alone prepares again.
  Window().CheckBox6->SetChecked(false);
  // The skipped preparation holds for one start. If the mark survived, this second start would run
  // without its busy messages.
  Sent.clear();
  Window().CheckBox6->SetChecked(true);
  EXPECT_EQ(SentUtf8().front(), kBusyStart);
}

TEST_F(PartnerPlaybackTest, TheDelayedStartWithoutALogNeitherCountsNorStarts) {
  Window().CheckBox11->SetChecked(true);
  EXPECT_FALSE(Window().CheckBox11->Checked());
  // Longer than the four seconds a countdown takes, so a start that was still pending would have
  // happened by now.
  loop.Advance(5000);
  EXPECT_FALSE(Playing());
  EXPECT_EQ(Window().Timer1->Interval(), 0);
}

TEST_F(PartnerPlaybackTest, TheDelayedStartOfARangeWithoutSpeechSaysSo) {
  BuildRows(3);
  Window().CheckBox11->SetChecked(true);
  // The four seconds of the countdown. The missing speech changes the label from "開始", but does
  // not prevent the start.
  loop.Advance(4000);
  EXPECT_EQ(Utf8(Window().Label15->Caption()), "[音声]なし");
  EXPECT_TRUE(Playing());
}

TEST_F(PartnerPlaybackTest, AStopFlashesTheLogViewAndReportsTheEndOfLanRecordingOnlyInModeNone) {
  // Fifty rows last 5 seconds, so after 300 ms the run is still going and the stop is made by
  // hand, not by the end of the range.
  BuildRows(50);
  for (const bool modeNone : {true, false}) {
    SCOPED_TRACE(modeNone);
    (modeNone ? Window().RadioButton52 : Window().RadioButton53)->SetChecked(true);
    Window().CheckBox6->SetChecked(true);
    loop.Advance(300);
    Sent.clear();
    // The beep counter is a running total, so the checks compare with its value just before the
    // stop: one beep at the stop and another when the flash ends.
    const int beeps = sys::RecordedBeeps();
    Window().CheckBox6->SetChecked(false);
    EXPECT_EQ(Utf8(Window().CheckBox6->Caption()), "停止中");
    EXPECT_EQ(Window().RichEdit9->Color(), gfx::RGB(255, 255, 0));
    EXPECT_EQ(SentUtf8(), modeNone ? std::vector<std::string>{kLanStop} : std::vector<std::string>{});
    EXPECT_EQ(sys::RecordedBeeps(), beeps + 1);
    loop.Advance(1000);
    // After one second the view gets its normal colour back and Timer2 switches itself off; an
    // interval of 0 means that a timer is off.
    EXPECT_EQ(Window().RichEdit9->Color(), gfx::kWindowColour);
    EXPECT_EQ(sys::RecordedBeeps(), beeps + 2);
    EXPECT_EQ(Window().Timer2->Interval(), 0);
    EXPECT_TRUE(Played().empty());
  }
  Window().RadioButton52->SetChecked(true);
}

TEST_F(PartnerPlaybackTest, AStopCancelsAPendingPassEnd) {
  BuildRows(3, {1});
  Window().CheckBox6->SetChecked(true);
  // Sets the pass-end timer directly instead of playing to the last row. A stop has to switch it
  // off, or it would fire for a run that no longer exists.
  Window().Timer4->SetInterval(2000);
  Window().CheckBox6->SetChecked(false);
  EXPECT_EQ(Window().Timer4->Interval(), 0);
}

TEST_F(PartnerPlaybackTest, ATickTheLoopDroppedStillMovesTheClock) {
  BuildRows(20);
  Window().CheckBox6->SetChecked(true);
  const int start = Window().PlaybackClock;
  loop.Advance(100);
  EXPECT_EQ(Played(), std::vector<std::string>{"r1"});
  // The loop is held up for 350 ms: the ticks due at 200, 300 and 400 run late as one.
  loop.Post([this] { loop.Pause(350); });
  loop.RunPending();
  // The hold-up moves the time from 100 to 450 ms after the start. Three ticks were due, so the
  // single late tick adds 300 to the 100 already counted and plays rows 2 to 4 together.
  EXPECT_EQ(Window().PlaybackClock, start + 400);
  EXPECT_EQ(Played(), (std::vector<std::string>{"r1", "r2", "r3", "r4"}));
  loop.Advance(100);
  EXPECT_EQ(Window().PlaybackClock, start + 500);
  EXPECT_EQ(Played().size(), 5u);
  // A gap of more than ten ticks is a timer stopped and started again, not a delay.
  loop.Post([this] { loop.Pause(5000); });
  loop.RunPending();
  // 5000 ms would be 50 ticks, above the limit of ten, so the clock moves by one step of 100 and a
  // single row plays.
  EXPECT_EQ(Window().PlaybackClock, start + 600);
  EXPECT_EQ(Played().size(), 6u);
}

TEST_F(PartnerPlaybackTest, TheRowFieldsKeepTheStartNotAboveTheEnd) {
  struct Case {
    const char* name;
    std::function<void(TFpartner&)> edit;
    std::string start, end;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"an end below the start moves the start",
       [](TFpartner& w) {
         // From 0 and 0, the start 7 first lifts the end to 7. The end 3 then lies below the start
         // and pulls it down, so the field edited last wins.
         w.Edit2->SetText("7");
         w.Edit7->SetText("3");
       },
       "3",
       "3",
       {}},
      {"a start above the end moves the end",
       [](TFpartner& w) {
         w.Edit7->SetText("3");
         w.Edit2->SetText("7");
       },
       "7",
       "7",
       {}},
      {"a start below the end stays",
       [](TFpartner& w) {
         w.Edit7->SetText("9");
         w.Edit2->SetText("2");
       },
       "2",
       "9",
       {}},
      {"a start that is no number",
       [](TFpartner& w) {
         w.Edit7->SetText("9");
         w.Edit2->SetText("x");
       },
       "0",
       "9",
       {"行番号は半角数字で入力してください。"}},
      {"an end that is no number",
       [](TFpartner& w) { w.Edit7->SetText("x"); },
       "0",
       "0",
       {"行番号は半角数字で入力してください。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings both fields back to "0", as a case would otherwise begin with the values the previous
    // one left.
    Window().Button10->OnClick(Window().Button10);
    EXPECT_EQ(Window().Edit2->Text(), "0");
    EXPECT_EQ(Window().Edit7->Text(), "0");
    dialogs.Records.clear();
    c.edit(Window());
    EXPECT_EQ(Window().Edit2->Text(), c.start);
    EXPECT_EQ(Window().Edit7->Text(), c.end);
    // An unreadable text is replaced by "0" with exactly one message; the replacement must not
    // raise another.
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(PartnerPlaybackTest, EditingTheLogResetsTheRange) {
  BuildRows(8);
  SetRange("2", "4");
  ASSERT_TRUE(Window().CheckBox9->Checked());
  // The range is given in row numbers, which may point to other rows once the log has changed.
  // Both fields and the range box are therefore reset.
  Window().RichEdit9->Lines().Add(LogRow(TimeOf(9), {}, u8""));
  EXPECT_EQ(Window().Edit2->Text(), "0");
  EXPECT_EQ(Window().Edit7->Text(), "0");
  EXPECT_FALSE(Window().CheckBox9->Checked());
}

// === Clearing the practised cells ===

class PartnerPlaybackClearingTest : public PartnerPlaybackTest {
protected:
  // Rows 1 to 6 with every channel cell and the tags filled, and one cell of
  // row 7, past the log's last line.
  void FillRows() {
    // The build must come before the marks, because it fills the same table.
    BuildRows(6);
    for (int row = 1; row <= 7; ++row)
      for (int column = 1; column <= 32; ++column) Window().Table.Cell(column, row) = "x";
  }
  // The columns emptied in each row 0 to 7.
  std::vector<std::vector<int>> Emptied() const {
    // Indexed by table row, so the list for the header row 0 is present but stays empty: the marks
    // start at row 1.
    std::vector<std::vector<int>> emptied(8);
    for (int row = 1; row <= 7; ++row)
      for (int column = 1; column <= 32; ++column)
        if (Fpartner->Table.Cell(column, row).empty()) emptied[static_cast<size_t>(row)].push_back(column);
    return emptied;
  }
};

TEST_F(PartnerPlaybackClearingTest, TheRecordingTargetIsEmptiedOverTheRange) {
  struct Case {
    const char* name;
    // Pointers to members let the table name the controls without a window; they are applied to
    // the current one in the loop, in the order listed.
    std::vector<forms::RadioButton * TFpartner::*> choices;
    std::vector<int> columns;
  };
  const std::vector<forms::RadioButton* TFpartner::*> practice = {&TFpartner::RadioButton30};
  // Column 32, the tags, is cleared in all these cases, even when no recording target is chosen.
  // The last case picks the same target as "t and r" but another practice kind, and keeps columns
  // 12, 13, 30 and 31.
  const Case cases[] = {
      {"[表示a2][経過a2]",
       {&TFpartner::RadioButton30, &TFpartner::RadioButton5, &TFpartner::RadioButton17},
       {18, 20, 32}},
      {"[表示b4][経過b4]",
       {&TFpartner::RadioButton32, &TFpartner::RadioButton10, &TFpartner::RadioButton19},
       {27, 29, 32}},
      {"t and r", {&TFpartner::RadioButton30, &TFpartner::RadioButton7}, {12, 13, 30, 31, 32}},
      {"[音声]", {&TFpartner::RadioButton30, &TFpartner::RadioButton6}, {1, 32}},
      {"[手本]", {&TFpartner::RadioButton30, &TFpartner::RadioButton8}, {2, 32}},
      {"[音声][手本]", {&TFpartner::RadioButton30, &TFpartner::RadioButton1}, {1, 2, 32}},
      {"nothing but the tags", {&TFpartner::RadioButton30, &TFpartner::RadioButton9}, {32}},
      {"replays keep the target", {&TFpartner::RadioButton31, &TFpartner::RadioButton7}, {32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillRows();
    for (auto choice : c.choices) (Window().*choice)->SetChecked(true);
    // Has to follow FillRows, whose new log text resets the range fields.
    SetRange("2", "3");
    Window().Button37->OnClick(Window().Button37);
    EXPECT_EQ(Emptied(), (std::vector<std::vector<int>>{{}, {}, c.columns, c.columns, {}, {}, {}, {}}));
    EXPECT_EQ(Window().Label15->Caption(), "E:3");
  }
}

TEST_F(PartnerPlaybackClearingTest, BothFieldsZeroCoverTheLogAndNoFurther) {
  FillRows();
  Window().RadioButton30->SetChecked(true);
  Window().RadioButton7->SetChecked(true);
  Window().Button37->OnClick(Window().Button37);
  const std::vector<int> cleared{12, 13, 30, 31, 32};
  // Rows 1 to 6 are cleared. The marked row 7 keeps its cells, so two zeros mean the log's own
  // rows and not the whole table.
  EXPECT_EQ(Emptied(), (std::vector<std::vector<int>>{{}, cleared, cleared, cleared, cleared, cleared, cleared, {}}));
}

TEST_F(PartnerPlaybackClearingTest, ARowFieldThatIsNoNumberClearsNothing) {
  FillRows();
  Window().RadioButton30->SetChecked(true);
  Window().RadioButton7->SetChecked(true);
  // With its handler in place the field would turn "x" into "0", and two zeros mean the whole log.
  // Removing the handler lets the unreadable text reach the clearing itself.
  Window().Edit7->OnChange = nullptr;
  Window().Edit7->SetText("x");
  Window().Button37->OnClick(Window().Button37);
  EXPECT_EQ(Emptied(), std::vector<std::vector<int>>(8));
}

TEST_F(PartnerPlaybackClearingTest, AStartOnTheLanEmptiesEveryTypistWhileItsInputIsPractised) {
  // Columns 12 to 32 cover the cells of all typists and the tags. Without the LAN the same target
  // empties just 12, 13, 30, 31 and 32.
  std::vector<int> lan;
  for (int column = 12; column <= 32; ++column) lan.push_back(column);
  for (const bool practisingInput : {true, false}) {
    SCOPED_TRACE(practisingInput);
    FillRows();
    Window().CheckBox15->SetChecked(true);
    (practisingInput ? Window().RadioButton30 : Window().RadioButton32)->SetChecked(true);
    Window().RadioButton7->SetChecked(true);
    SetRange("2", "2");
    // Here the start does the clearing, not Button37. With the other practice kind it leaves even
    // the tags in place.
    Window().CheckBox6->SetChecked(true);
    EXPECT_EQ(Emptied()[2], practisingInput ? lan : std::vector<int>{});
    EXPECT_EQ(Emptied()[3], std::vector<int>{});
    Window().CheckBox6->SetChecked(false);
  }
}

}  // namespace
}  // namespace partner_test
