/*
 * Checks when a timer fires, on a loop whose clock moves only by Advance, so no test waits for
 * real time. The cases cover the first period, changes of interval and of the enabled state,
 * handlers that stop the timer or throw, and the end of its owner. Ticks are mostly counted in the
 * fixture's counter.
 */
#include <memory>

#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

class TimerTest : public FormsTest {
protected:
  Timer* MakeTimer(int interval) {
    auto* timer = form->Make<Timer>("Timer1");
    timer->SetInterval(interval);
    timer->OnTimer = Counter(fired);
    return timer;
  }
  int fired = 0;
};

TEST_F(TimerTest, ANewTimerTicksEverySecond) {
  auto* timer = form->Make<Timer>("Timer1");
  timer->OnTimer = Counter(fired);
  loop.Advance(999);
  EXPECT_EQ(fired, 0);
  loop.Advance(1);
  EXPECT_EQ(fired, 1);
  // One long step must run each tick that falls due in it, not just one.
  loop.Advance(3000);
  EXPECT_EQ(fired, 4);
}

TEST_F(TimerTest, IntervalZeroStops) {
  auto* timer = MakeTimer(100);
  loop.Advance(100);
  timer->SetInterval(0);
  loop.Advance(1000);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, SettingTheSameIntervalKeepsTheRhythm) {
  auto* timer = MakeTimer(100);
  loop.Advance(60);
  timer->SetInterval(100);
  // 60 + 40 completes the first period; had the same interval started it again, the tick would be
  // due at 160.
  loop.Advance(40);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, AnotherIntervalStartsAFreshPeriodNow) {
  auto* timer = MakeTimer(100);
  loop.Advance(60);
  timer->SetInterval(50);
  loop.Advance(49);
  EXPECT_EQ(fired, 0) << "neither the old period nor a shortened one may fire";
  loop.Advance(1);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, DisablingStopsAndEnablingStartsAFreshPeriod) {
  auto* timer = MakeTimer(100);
  loop.Advance(60);
  timer->SetEnabled(false);
  loop.Advance(100);
  EXPECT_EQ(fired, 0);
  // The 60 spent before the stop are not carried over: a full 100 must pass from here.
  timer->SetEnabled(true);
  loop.Advance(99);
  EXPECT_EQ(fired, 0);
  loop.Advance(1);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, HandlerMayStopItsOwnTimer) {
  // The plus turns each lambda into a plain function pointer, which gives the braced list a single
  // type.
  for (auto stop : {+[](Timer& t) { t.SetEnabled(false); }, +[](Timer& t) { t.SetInterval(0); }}) {
    auto* timer = MakeTimer(100);
    int calls = 0;
    timer->OnTimer = [&calls, timer, stop](Component*) {
      ++calls;
      stop(*timer);
    };
    loop.Advance(1000);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(TimerTest, HandlerExceptionIsShownAndTheTimerGoesOn) {
  auto* timer = MakeTimer(100);
  timer->OnTimer = [this](Component*) {
    ++fired;
    throw std::runtime_error("tick failed");
  };
  // Each throw must leave the next tick in place, so three periods give three ticks and three
  // exceptions shown.
  loop.Advance(300);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(app.ExceptionCount(), 3);
}

TEST_F(TimerTest, DestroyingTheOwnerStopsTheTimer) {
  auto owner = std::make_unique<Component>(nullptr, "Owner");
  owner->Make<Timer>("Timer1")->OnTimer = Counter(fired);
  // The owner destroys the timer with itself, so the handler must not run in the time that
  // follows.
  owner.reset();
  loop.Advance(5000);
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace forms::test
