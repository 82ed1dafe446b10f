// Roll A fed on the virtual clock: by rate, by line length, and on the
// schedule in roll B.
#include <gtest/gtest.h>

#include "tests/preroll/manuscript_test_support.h"

namespace hanaso_test {
namespace {

using R = TFgenkou_mae;

// A refused text gives -1, and an accepted one the milliseconds since midnight: "00:10:15:500" is
// 10 * 60000 + 15 * 1000 + 500 = 615500. The last field counts milliseconds as a plain number, so
// "5" is 5 ms and not half a second. Leading zeros are taken, though not without limit, as the
// field of 100 zeros is refused.
TEST(ManuscriptSchedule, TimesAreFourFieldsOfDigitsWithinTheirRanges) {
  struct Case {
    std::string text;
    int ms;
  } const cases[] = {
      {"0:0:0:0", 0},
      {"00:10:15:500", 615500},
      {"23:59:59:999", 86399999},
      {"00:00:00:5", 5},
      {"0000000000000000000000000000001:0:0:0", 3600000},
      {"24:00:00:000", -1},
      {"00:60:00:000", -1},
      {"00:00:60:000", -1},
      {"00:00:00:1000", -1},
      {"1:2:3", -1},
      {"1:2:3:4:5", -1},
      {"1::2:3", -1},
      {" 1:2:3:4", -1},
      {"1:2:3:4 ", -1},
      {"-1:2:3:4", -1},
      {"", -1},
      {"99999999999:0:0:0", -1},
      {std::string(100, '0') + ":0:0:0", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(R::ParseScheduleTime(c.text), c.ms);
  }
}

class ManuscriptTimedFeed : public ManuscriptFixture {
protected:
  void LoadSchedule(const std::vector<std::string>& rollA, const std::vector<std::string>& times) {
    LoadA(rollA);
    Load(g->Button48, times, "times.txt");
  }
  // CheckBox2 is unticked first so that the tick is a change even when an earlier pass left it on;
  // ticking is what checks the schedule. The sent captions are cleared before Button3, because a
  // relative feed sends its starting line at once and that line has to count.
  void StartOnLine(int line) {
    g->Edit48->SetText(std::to_string(line));
    g->Button38->Click();
    g->CheckBox2->SetChecked(false);
    g->CheckBox2->SetChecked(true);
    lan.ClearSent();
    g->Button3->Click();
  }
  // Captions sent so far, after the clock moved by ms.
  size_t After(int ms) {
    // The count runs on from the last ClearSent, so successive calls return running totals rather
    // than what one step added.
    loop.Advance(ms);
    return Captions().size();
  }
};

TEST_F(ManuscriptTimedFeed, ARelativeScheduleIsStretchedAndDelayedFromTheStart) {
  const std::vector<std::string> times = {"00:00:10:000", "00:00:20:000", "00:00:30:000", "00:00:40:000",
                                          "00:01:00:000", "00:01:02:500", "00:01:10:000", "00:01:20:000"};
  struct Case {
    const char* stretch;
    const char* delay;
    int due;
  } const cases[] = {{"0", "0", 2500}, {"900", "0", 3125}, {"900", "1.5", 4625}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.due);
    LoadSchedule(Numbered(8, "A"), times);
    g->Edit3->SetText(c.stretch);
    g->Edit2->SetText(c.delay);
    StartOnLine(5);
    EXPECT_EQ(Captions(), std::vector<std::string>{"A5"});
    // One millisecond before the due time there is still one caption, and the next millisecond
    // brings the second, which pins the time exactly.
    EXPECT_EQ(After(c.due - 1), 1u);
    EXPECT_EQ(After(1), 2u);
    EXPECT_EQ(Captions().back(), "A6");
    g->Button4->Click();
  }
}

// A3 is due at 2000 ms but is not sent: the count stays at 2, the line waits in the editor, and
// the feed unticks its box and stops the timer.
TEST_F(ManuscriptTimedFeed, AScheduleFeedsUpToTheLastLineAndLeavesItInTheEditor) {
  LoadSchedule(Numbered(3, "A"), {"00:00:00:000", "00:00:01:000", "00:00:02:000"});
  StartOnLine(1);
  EXPECT_EQ(After(1000), 2u);
  EXPECT_EQ(After(5000), 2u);
  EXPECT_EQ(Editor(R::kRollA), "A3");
  EXPECT_FALSE(g->CheckBox2->Checked());
  EXPECT_EQ(g->Timer1->Interval(), 0);
}

// With CheckBox3 ticked the times are times of day, so the first line waits too: from 10:00:00
// nothing leaves for 4999 ms, and A1 goes at 10:00:05.
TEST_F(ManuscriptTimedFeed, ClockModeWaitsForTheTimeOfDayAndStopsOnAPastTime) {
  loop.SetLocalTime({2026, 1, 1, 10, 0, 0, 0});
  LoadSchedule(Numbered(3, "A"), {"10:00:05:000", "10:00:06:000", "10:00:07:000"});
  g->Edit48->SetText("1");
  g->Button38->Click();
  g->CheckBox2->SetChecked(true);
  g->CheckBox3->SetChecked(true);
  lan.ClearSent();
  g->Button3->Click();
  EXPECT_EQ(After(4999), 0u);
  EXPECT_EQ(After(1), 1u);
  EXPECT_EQ(Captions().back(), "A1");
  g->Button4->Click();

  loop.SetLocalTime({2026, 1, 1, 10, 0, 0, 0});
  // The first time is 1 ms before the clock. The feed stops there and does not skip ahead, so the
  // second line stays unsent although its time is still to come. The notice shows the clock
  // without padding and the schedule row as it was written.
  LoadSchedule(Numbered(2, "A"), {"09:59:59:999", "10:00:01:000"});
  g->CheckBox2->SetChecked(true);
  g->CheckBox3->SetChecked(true);
  lan.ClearSent();
  g->Button3->Click();
  EXPECT_EQ(After(5000), 0u);
  EXPECT_FALSE(g->CheckBox2->Checked());
  EXPECT_TRUE(LogContains(u8"現在時刻より前の時刻が指定されています。今：10:0:0:0 指示：09:59:59:999"));
}

// The interval set after a line is the length of the next one at 600 ms a character. The second
// line has 20 characters, counted as characters and not bytes, so 20 * 600 = 12000. The empty line
// is timed as one character, 600 ms, and still counts as a caption.
TEST_F(ManuscriptTimedFeed, LineModePacesEachLineByItsLength) {
  LoadA({"a", Sj(u8"一二三四五六七八九十一二三四五六七八九十"), "", "z"});
  g->CheckBox5->SetChecked(true);
  lan.ClearSent();
  g->Button3->Click();
  EXPECT_EQ(After(1000), 1u);
  EXPECT_EQ(g->Timer1->Interval(), 12000);
  EXPECT_EQ(After(11999), 1u);
  EXPECT_EQ(After(1), 2u);
  EXPECT_EQ(g->Timer1->Interval(), 600);
  EXPECT_EQ(After(600), 3u);
  EXPECT_EQ(After(600), 4u);
  EXPECT_EQ(g->Timer1->Interval(), 0);
}

// A rate of 120 characters a minute gives 60000 / 120 = 500 ms a step. Starting ticks CheckBox53
// in the main window, and stopping has to untick it again.
TEST_F(ManuscriptTimedFeed, OneCharacterModeStepsAtTheRate) {
  LoadA({Sj(u8"一二三"), Sj(u8"四五"), Sj(u8"六")});
  g->Edit1->SetText("120");
  lan.ClearSent();
  g->Button3->Click();
  EXPECT_EQ(g->Timer1->Interval(), 500);
  EXPECT_TRUE(talk2e->CheckBox53->Checked());
  EXPECT_TRUE(talk2e->CheckBox8->Checked());
  EXPECT_EQ(g->Edit_9g_2->Text(), "1");
  // Whatever the start itself sent is taken as the base, so the checks below count timer steps
  // alone.
  const size_t before = After(0);
  EXPECT_EQ(After(499), before);
  EXPECT_EQ(After(1), before + 1);
  EXPECT_EQ(After(500), before + 2);
  g->Button4->Click();
  EXPECT_EQ(g->Timer1->Interval(), 0);
  EXPECT_FALSE(talk2e->CheckBox53->Checked());
}

// The delay field is in seconds and FeedDelayMs in milliseconds. The stretch figures fit 1 + value
// / 3600: 900 gives 1.25, and -5000 is held at -3240, which gives 0.1 and keeps the factor above
// zero.
TEST_F(ManuscriptTimedFeed, DelayAndStretchFieldsFollowTheirControls) {
  forms::AsUser(*g->TrackBar1).MoveThumb(775);
  EXPECT_EQ(g->Edit2->Text(), "-12.5");
  EXPECT_EQ(g->FeedDelayMs, -12500);
  g->Edit3->SetText("-5000");
  EXPECT_EQ(g->Edit3->Text(), "-3240");
  EXPECT_FLOAT_EQ(g->FeedStretch, 0.1f);
  EXPECT_EQ(g->Label9->Caption(), "0.1");
  g->Edit3->SetText("900");
  EXPECT_FLOAT_EQ(g->FeedStretch, 1.25f);
  // Clock mode stays only while both fields are 0.
  g->CheckBox3->SetChecked(true);
  // The refused tick clears both fields, which is why the same tick holds the second time with no
  // edit between.
  EXPECT_FALSE(g->CheckBox3->Checked());
  g->CheckBox3->SetChecked(true);
  EXPECT_TRUE(g->CheckBox3->Checked());
}

// A bad rate must not start the timer, and an emptied field turns into "1".
TEST_F(ManuscriptTimedFeed, BadRatesAndSchedulesAreRefusedWithTheirNotices) {
  LoadA(Numbered(3, "A"));
  for (const char* rate : {"0", "x", "-4"}) {
    SCOPED_TRACE(rate);
    g->Edit1->SetText(rate);
    g->Button3->Click();
    EXPECT_EQ(g->Timer1->Interval(), 0);
  }
  EXPECT_TRUE(LogContains(u8"「１分間に流す文字数」は１以上の数字にしてください。"));
  g->Edit1->SetText("");
  EXPECT_EQ(g->Edit1->Text(), "1");
  // A running line feed keeps its interval when the rate goes bad.
  g->Edit1->SetText("100");
  g->CheckBox5->SetChecked(true);
  g->Button3->Click();
  g->Edit1->SetText("x");
  loop.Advance(1000);
  // At 100 a minute the two characters of A2 would have set 1200 ms; the interval staying at 1000
  // shows that the bad rate was not used.
  EXPECT_EQ(g->Timer1->Interval(), 1000);

  // Times have to rise strictly, so two equal ones are refused, and the notice names the later row
  // of the pair.
  Load(g->Button48, {"00:00:01:000", "00:00:01:000", "00:00:03:000"}, "equal.txt");
  g->CheckBox2->SetChecked(true);
  EXPECT_FALSE(g->CheckBox2->Checked());
  EXPECT_TRUE(LogContains(u8"前ロールＢに読み込んだ時間の順番が間違えています。"));
  EXPECT_TRUE(LogContains(u8" 2行目をチェックしてください。"));
  Load(g->Button48, {"00:00:01:000", "zz"}, "short.txt");
  g->CheckBox2->SetChecked(true);
  EXPECT_TRUE(LogContains(u8"前ロールＡと前ロールＢの行数が違います。"));
}

TEST_F(ManuscriptTimedFeed, ALineEditedIntoNoTimeDuringAFeedStopsIt) {
  LoadSchedule(Numbered(4, "A"), {"00:00:00:000", "00:00:01:000", "00:00:02:000", "00:00:03:000"});
  StartOnLine(1);
  g->RichEdit10->Lines().Put(2, "zz");
  EXPECT_EQ(After(1000), 2u);
  EXPECT_FALSE(g->CheckBox2->Checked());
  EXPECT_EQ(g->Timer1->Interval(), 0);
  EXPECT_TRUE(LogContains(u8"前ロールＢに読み込んだ時間ファイルが間違えています。"));
  EXPECT_TRUE(LogContains(u8" 3行目をチェックしてください。"));
  EXPECT_EQ(After(5000), 2u);
}

// The second line falls due at 00:00:01 of the next day. A relative feed goes by elapsed time, so
// the time of day dropping back to zero neither stalls it nor sends lines early.
TEST_F(ManuscriptTimedFeed, ARelativeFeedKeepsItsPaceAcrossMidnight) {
  loop.SetLocalTime({2026, 1, 1, 23, 59, 59, 0});
  LoadSchedule(Numbered(4, "A"), {"00:00:00:000", "00:00:02:000", "00:00:04:000", "00:00:06:000"});
  StartOnLine(1);
  EXPECT_EQ(After(2000), 2u);
  EXPECT_EQ(After(1999), 2u);
  EXPECT_EQ(After(1), 3u);
}

}  // namespace
}  // namespace hanaso_test
