// Timed play of the slide pre-roll window on the virtual clock: pages shown
// at the distances of their time codes (relative mode) or at their times of
// day (clock mode), with the delay and stretch controls, and the stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {
namespace {

// A page header whose time field (13) holds time.
std::string Header(const std::string& title, const std::string& time) {
  return "-" + title + std::string(13, ',') + time;
}

class SlideWindowTimedPlay : public AppFixture {
protected:
  void SetUp() override {
    Start();
    W().CheckBox1->SetChecked(false);
  }

  static TF_slide_mae_9s& W() { return *F_slide_mae_9s; }

  // Two pages one line each, at the times given; the cursor on the first.
  void LoadRoll(const std::string& first, const std::string& second) const {
    LoadLines({Header("p1", first), "a,20,20", Header("p2", second), "b,20,20"});
  }
  void LoadLines(const std::vector<std::string>& roll) const {
    W().RichEdit2->Lines().Assign(roll);
    W().BuildSlideContents();
    W().RichEdit3->SetSelStart(0);
  }
  void SetClock(int h, int m, int s, int ms) { loop.SetLocalTime({2026, 1, 1, h, m, s, ms}); }
  // "始/次"
  static void PressStart() { forms::AsUser(*W().Button32).Click(); }
  static std::string Page() { return W().Label2->Caption(); }
  static bool Playing() { return W().Timer2->Interval() != 0; }

  // Milliseconds from the start until page 2 shows, read on the virtual clock.
  int MsUntilSecondPage() {
    PressStart();
    EXPECT_EQ(Page(), "1");
    for (int ms = 1; ms <= 60000; ++ms) {
      loop.Advance(1);
      if (Page() == "2") return ms;
    }
    return -1;
  }
};

TEST_F(SlideWindowTimedPlay, ParseTimeCodeGivesMillisecondsOneForWrongTextAndMinusOneOutOfRange) {
  struct Case {
    const char* text;
    int result;
    bool told;  // the syntax-error notice, with play stopped
  };
  const Case cases[] = {
      {"23:59:59:999", 86399999, false}, {"00:01:04:672", 64672, false}, {"1:2:3:4", 3723004, false},
      {"24:00:00:000", -1, false},       {"00:60:00:000", -1, false},    {"00:00:60:000", -1, false},
      {"00:00:00:1000", -1, false},      {"", 1, false},                 {"1:2:3", 1, true},
      {"1:2::3:4", 1, true},             {"a:b:c:d", 1, true},           {"1:2:3:4 ", 1, true},
      {"1:2:3:4:5", 1, true},            {"99999999999:0:0:0", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    W().Timer2->SetInterval(500);
    W().Timer3->SetInterval(1000);
    const int before = LogCount(u8"時間指定がまちがっている。 :  ");
    EXPECT_EQ(W().ParseTimeCode(c.text), c.result);
    EXPECT_EQ(LogCount(u8"時間指定がまちがっている。 :  ") - before, c.told ? 1 : 0);
    EXPECT_EQ(W().Timer2->Interval() == 0 && W().Timer3->Interval() == 0, c.told);
  }
  EXPECT_TRUE(LogContains(u8"時間指定がまちがっている。 :  a:b:c:d"));
}

TEST_F(SlideWindowTimedPlay, FormatTimeCodePadsEachFieldAndWritesLongHoursWhole) {
  EXPECT_EQ(TF_slide_mae_9s::FormatTimeCode(1, 2, 3, 4), "01:02:03:004");
  EXPECT_EQ(TF_slide_mae_9s::FormatTimeCode(0, 0, 0, 0), "00:00:00:000");
  EXPECT_EQ(TF_slide_mae_9s::FormatTimeCode(23, 59, 59, 999), "23:59:59:999");
  EXPECT_EQ(TF_slide_mae_9s::FormatTimeCode(100, 0, 0, 0), "100:00:00:000");
}

// Relative mode: the distance of the time codes, stretched, plus the delay.
TEST_F(SlideWindowTimedPlay, RelativeModeShowsTheNextPageAtTheStretchedAndDelayedDistance) {
  struct Case {
    const char* stretch;
    const char* delay;
    int ms;
  };
  const Case cases[] = {{"0", "0", 10000}, {"360", "0", 11000}, {"0", "2.5", 12500}, {"-3240", "0", 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stretch) + " " + c.delay);
    LoadRoll("00:01:00:000", "00:01:10:000");
    W().Edit42->SetText(c.stretch);
    W().Edit41->SetText(c.delay);
    EXPECT_EQ(MsUntilSecondPage(), c.ms);
  }
}

// The page timer fires on its own: "今" first keeps the page loaded before,
// then follows the pages shown; the last page ends play.
TEST_F(SlideWindowTimedPlay, PlayRunsToTheEndOfTheRoll) {
  LoadRoll("00:01:00:000", "00:01:10:000");
  W().Edit31->SetText("00:00:05:000");
  PressStart();
  EXPECT_EQ(W().Edit39->Text(), "00:00:05:000");
  EXPECT_EQ(W().Edit40->Text(), "00:01:10:000");
  EXPECT_EQ(W().Edit38->Text(), "10");
  loop.Advance(1000);
  EXPECT_EQ(W().Edit38->Text(), "9") << "the countdown";
  loop.Advance(9000);
  EXPECT_EQ(Page(), "2");
  EXPECT_EQ(W().Edit39->Text(), "00:01:10:000");
  EXPECT_FALSE(Playing());
  EXPECT_EQ(W().Timer3->Interval(), 0);
  EXPECT_EQ(LogCount(u8"前ロールが終わった"), 1);
}

// A final page of its header alone is a page like any other: shown at its
// time, and play ends after it.
TEST_F(SlideWindowTimedPlay, AFinalHeaderAloneIsShownAtItsTimeThenPlayEnds) {
  LoadLines({Header("p1", "00:01:00:000"), "a,20,20", Header("p2", "00:01:10:000")});
  PressStart();
  EXPECT_TRUE(Playing());
  EXPECT_EQ(W().Edit40->Text(), "00:01:10:000");
  EXPECT_EQ(LogCount(u8"前ロールが終わった"), 0);
  loop.Advance(10000);
  EXPECT_EQ(Page(), "2");
  EXPECT_FALSE(Playing());
  EXPECT_EQ(LogCount(u8"前ロールが終わった"), 1);
}

// Elapsed time is measured monotonically, so the show keeps time across midnight.
TEST_F(SlideWindowTimedPlay, RelativePlayKeepsTimeAcrossMidnight) {
  SetClock(23, 59, 55, 0);
  LoadRoll("00:01:00:000", "00:01:10:000");
  EXPECT_EQ(MsUntilSecondPage(), 10000);
}

TEST_F(SlideWindowTimedPlay, ClockModeShowsTheNextPageAtItsTimeOfDay) {
  struct Case {
    const char* what;
    const char* delay;
    int second, ms;  // the clock at the start, 00:01:ss:mmm
    int wait;
  };
  const Case cases[] = {
      {"three seconds ahead", "0", 7, 0, 3000},
      {"due now: the shortest wait", "0", 10, 0, 30},
      {"due now with a delay", "2", 10, 0, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadRoll("00:01:00:000", "00:01:10:000");
    W().Edit41->SetText(c.delay);
    W().CheckBox7->SetChecked(true);
    SetClock(0, 1, c.second, c.ms);
    EXPECT_EQ(MsUntilSecondPage(), c.wait);
  }
}

TEST_F(SlideWindowTimedPlay, ClockModeCountsDownAndShowsTheClock) {
  LoadRoll("00:01:00:000", "00:01:10:000");
  W().CheckBox7->SetChecked(true);
  SetClock(0, 1, 7, 0);
  PressStart();
  EXPECT_EQ(W().Edit38->Text(), "3");
  loop.Advance(1000);
  EXPECT_EQ(W().Edit38->Text(), "2");
  EXPECT_EQ(W().Edit39->Text(), "00:01:08:000");
  loop.Advance(1000);
  EXPECT_EQ(W().Edit38->Text(), "1");
}

TEST_F(SlideWindowTimedPlay, ClockModeStopsAtAPageWhoseTimeHasPassed) {
  LoadRoll("00:01:00:000", "00:01:10:000");
  W().CheckBox7->SetChecked(true);
  SetClock(0, 1, 10, 1);
  PressStart();
  EXPECT_FALSE(Playing());
  EXPECT_TRUE(LogContains(u8"現在時刻より前の時刻が指定されています。今：00:01:10:001 指示：00:01:00:000"));
  loop.Advance(60000);
  EXPECT_EQ(Page(), "1");
}

// A next page without a time, or with one that cannot be read, stops play
// and arms nothing.
TEST_F(SlideWindowTimedPlay, ANextTimeMissingOrUnreadableStopsPlay) {
  struct Case {
    const char* time;
    const char8_t* notice;
  };
  const Case cases[] = {
      {"", u8"★次のページに時間指定がない。"},
      {"12:5x:00:000", u8"時間指定がまちがっている。 :  12:5x:00:000"},
      {"24:00:00:000", u8"時間指定がまちがっている。 :  24:00:00:000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    LoadRoll("00:01:00:000", c.time);
    const int before = LogCount(c.notice);
    PressStart();
    EXPECT_EQ(LogCount(c.notice) - before, 1);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(W().Timer3->Interval(), 0);
    loop.Advance(100000);
    EXPECT_EQ(Page(), "1");
  }
  // Without a time, the time fields read the empty time.
  EXPECT_EQ(W().Edit31->Text(), "00:01:00:000") << "the page shown keeps its own";
  LoadRoll("00:01:00:000", "");
  PressStart();
  for (forms::Edit* field : {W().Edit31, W().Edit39, W().Edit40}) EXPECT_EQ(field->Text(), "00:00:00:000");
  EXPECT_EQ(W().Edit38->Text(), "0");
}

TEST_F(SlideWindowTimedPlay, StopEndsPlay) {
  LoadRoll("00:01:00:000", "00:01:10:000");
  PressStart();
  forms::AsUser(*W().Button33).Click();
  EXPECT_FALSE(Playing());
  loop.Advance(20000);
  EXPECT_EQ(Page(), "1");
}

TEST_F(SlideWindowTimedPlay, DelayAndStretchControls) {
  W().CheckBox7->SetChecked(true);
  forms::AsUser(*W().TrackBar1).MoveThumb(925);
  EXPECT_EQ(W().Edit41->Text(), "2.5");
  EXPECT_EQ(W().DelayMs, 2500);
  EXPECT_FALSE(W().CheckBox7->Checked());

  // A delay typed more finely than the bar keeps its text.
  W().Edit41->SetText("-1.25");
  EXPECT_EQ(W().DelayMs, -1250);
  EXPECT_EQ(W().TrackBar1->Position(), 887) << "-12.5 tenths and 900, truncated";
  EXPECT_EQ(W().Edit41->Text(), "-1.25");

  W().Edit42->SetText("360");
  EXPECT_FLOAT_EQ(W().TimeStretch, 1.1f);
  W().Edit42->SetText("-5000");
  EXPECT_EQ(W().Edit42->Text(), "-3240");
  EXPECT_FLOAT_EQ(W().TimeStretch, 0.1f);
  W().Edit42->SetText("32400");
  EXPECT_FLOAT_EQ(W().TimeStretch, 10.0f);
}

TEST_F(SlideWindowTimedPlay, ATextThatIsNoNumberIsToldAndChangesNothing) {
  W().Edit41->SetText("2");
  W().Edit42->SetText("360");
  W().Edit41->SetText("abc");
  W().Edit42->SetText("x1");
  EXPECT_EQ(W().DelayMs, 2000);
  EXPECT_FLOAT_EQ(W().TimeStretch, 1.1f);
  EXPECT_EQ(LogCount(u8"が数字ではありません"), 2);
  // A box emptied to type a new number says nothing.
  W().Edit41->SetText("");
  W().Edit42->SetText("-");
  EXPECT_EQ(LogCount(u8"が数字ではありません"), 2);
}

TEST_F(SlideWindowTimedPlay, ClockModeHidesTheStretch) {
  const std::vector<forms::Control*> stretch = {W().Edit42, W().UpDown18, W().StretchLabel, W().StretchUnitLabel};
  forms::AsUser(*W().CheckBox7).Click();
  for (forms::Control* c : stretch) EXPECT_FALSE(c->Visible()) << c->Name();
  forms::AsUser(*W().CheckBox7).Click();
  for (forms::Control* c : stretch) EXPECT_TRUE(c->Visible()) << c->Name();
}

}  // namespace
}  // namespace hanaso_test
