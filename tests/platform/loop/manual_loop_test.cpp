/*
 * Drives an event loop on a virtual clock through timers, posted tasks, watched descriptors and
 * local time, so that firing times can be compared exactly. Callbacks made by Record append a name
 * and the loop's time to one list, which the tests compare as a whole. Advance moves the clock and
 * dispatches on the way, Pause moves it without dispatching, and RunPending serves what is due
 * already.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/event_loop.h"

namespace {

using evloop::ManualLoop;
using evloop::Millis;

struct Fired {
  std::string name;
  Millis at;
  bool operator==(const Fired&) const = default;
};

// GoogleTest finds this by the argument's type and prints a mismatch as c10@20 instead of raw
// bytes.
void PrintTo(const Fired& f, std::ostream* os) { *os << f.name << "@" << f.at; }

class ManualLoopTest : public ::testing::Test {
protected:
  std::function<void()> Record(std::string name) {
    // The clock is read when the callback runs, not when it is made. The callback holds the
    // fixture's this, so it must not run after the test has ended.
    return [this, name] { fired.push_back({name, loop.Now()}); };
  }
  ManualLoop loop;
  std::vector<Fired> fired;
};

TEST_F(ManualLoopTest, TimersFireInTimeOrderWithTiesInStartOrder) {
  loop.StartTimer(30, Record("a30"));
  loop.StartTimer(20, Record("b20"));
  loop.StartTimer(10, Record("c10"));
  loop.StartTimer(20, Record("d20"));
  loop.Advance(60);
  // Ties follow the order of the StartTimer calls, not of the latest rescheduling: at 20, c10
  // fires for the second time yet stays between b20 and d20, and at 60 all four come in the order
  // a, b, c, d.
  const std::vector<Fired> expected{{"c10", 10}, {"b20", 20}, {"c10", 20}, {"d20", 20}, {"a30", 30}, {"c10", 30},
                                    {"b20", 40}, {"c10", 40}, {"d20", 40}, {"c10", 50}, {"a30", 60}, {"b20", 60},
                                    {"c10", 60}, {"d20", 60}};
  EXPECT_EQ(fired, expected);
  EXPECT_EQ(loop.Now(), 60);
}

TEST_F(ManualLoopTest, ClockStopsAtTheTargetBetweenTimers) {
  loop.StartTimer(100, Record("t"));
  loop.Advance(99);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(loop.Now(), 99);
  // The target itself is included: at 99 the timer is still waiting, and one more millisecond
  // fires it.
  loop.Advance(1);
  EXPECT_EQ(fired, (std::vector<Fired>{{"t", 100}}));
}

TEST_F(ManualLoopTest, TimerRestartedInsideItsCallbackCountsFromTheCallback) {
  loop.Advance(7);
  evloop::TimerId id = 0;
  // The callback captures id by reference. It first runs inside Advance, when StartTimer has long
  // returned and id is set.
  id = loop.StartTimer(10, [&] {
    fired.push_back({"first", loop.Now()});
    loop.StopTimer(id);
    id = loop.StartTimer(25, Record("restarted"));
  });
  loop.Advance(100);
  // The first firing is at 7 + 10 = 17, and the new timer counts from there: 42, 67, 92. The next
  // would be 117, past the end at 107.
  const std::vector<Fired> expected{{"first", 17}, {"restarted", 42}, {"restarted", 67}, {"restarted", 92}};
  EXPECT_EQ(fired, expected);
}

TEST_F(ManualLoopTest, TimerStoppedByAnotherDueAtTheSameTimeDoesNotFire) {
  evloop::TimerId victim = 0;
  loop.StartTimer(10, [&] {
    fired.push_back({"killer", loop.Now()});
    loop.StopTimer(victim);
  });
  // Started second, the victim comes after the killer in the tie at 10. The loop must therefore
  // notice the stop even for a timer that is already due.
  victim = loop.StartTimer(10, Record("victim"));
  loop.Advance(30);
  EXPECT_EQ(fired, (std::vector<Fired>{{"killer", 10}, {"killer", 20}, {"killer", 30}}));
}

TEST_F(ManualLoopTest, TimerMayStopItself) {
  evloop::TimerId id = 0;
  id = loop.StartTimer(10, [&] {
    fired.push_back({"once", loop.Now()});
    loop.StopTimer(id);
  });
  loop.Advance(50);
  EXPECT_EQ(fired, (std::vector<Fired>{{"once", 10}}));
}

TEST_F(ManualLoopTest, PauseMovesTheClockWithoutDispatching) {
  loop.StartTimer(10, Record("timer"));
  loop.Post(Record("task"));
  loop.Pause(55);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(loop.Now(), 55);

  // The late timer fires once, at once, and keeps its rhythm from there.
  loop.RunPending();
  // The task comes before the timer, although the timer was due first, at 10. The ticks missed
  // from 10 to 50 shrink to one, and the next is at 65, not at 60.
  EXPECT_EQ(fired, (std::vector<Fired>{{"task", 55}, {"timer", 55}}));
  loop.Advance(10);
  EXPECT_EQ(fired.back(), (Fired{"timer", 65}));
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(ManualLoopTest, PauseInsideATimerDefersTheOthers) {
  evloop::TimerId blocker = 0;
  blocker = loop.StartTimer(10, [&] {
    fired.push_back({"blocker", loop.Now()});
    loop.StopTimer(blocker);
    loop.Pause(25);
  });
  loop.StartTimer(15, Record("other"));
  loop.Advance(20);
  // "other" was due at 15 while the thread was paused until 35.
  EXPECT_EQ(fired, (std::vector<Fired>{{"blocker", 10}, {"other", 35}}));
  // The pause carries the clock from 10 to 35, past the target of 20, and Advance does not turn it
  // back.
  EXPECT_EQ(loop.Now(), 35);
}

TEST_F(ManualLoopTest, TasksPostedByTimersRunBeforeLaterTimers) {
  loop.StartTimer(10, [&] { loop.Post(Record("posted")); });
  loop.StartTimer(30, Record("later"));
  loop.Advance(15);
  loop.Advance(15);
  // At 30 both timers are due. The first one posts its task, and that task runs before the second
  // timer gets its turn.
  EXPECT_EQ(fired, (std::vector<Fired>{{"posted", 10}, {"posted", 20}, {"posted", 30}, {"later", 30}}));
}

TEST_F(ManualLoopTest, RunPendingServesTasksPostedByTasks) {
  loop.Post([&] {
    fired.push_back({"outer", loop.Now()});
    loop.Post(Record("inner"));
  });
  // A single call must keep going until no task is left, including those queued while it runs.
  loop.RunPending();
  EXPECT_EQ(fired, (std::vector<Fired>{{"outer", 0}, {"inner", 0}}));
}

TEST_F(ManualLoopTest, RejectsNonPositiveIntervals) {
  // A repeating timer without a positive interval would stay due at the same instant, and the
  // clock could not get past it.
  EXPECT_THROW(loop.StartTimer(0, [] {}), std::invalid_argument);
  EXPECT_THROW(loop.StartTimer(-5, [] {}), std::invalid_argument);
}

TEST_F(ManualLoopTest, RunAdvancesUntilQuitAndReturnsItsCode) {
  int ticks = 0;
  loop.StartTimer(100, [&] {
    if (++ticks == 3) loop.Quit(7);
  });
  // Run moves the clock from timer to timer by itself, so the third tick of 100 quits at 300.
  EXPECT_EQ(loop.Run(), 7);
  EXPECT_EQ(loop.Now(), 300);
  EXPECT_TRUE(loop.QuitRequested());
}

TEST_F(ManualLoopTest, RunReturnsWhenNothingIsLeft) {
  loop.Post(Record("task"));
  // With neither tasks nor timers left, Run returns 0 instead of waiting; QuitRequested tells this
  // apart from a quit.
  EXPECT_EQ(loop.Run(), 0);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_FALSE(loop.QuitRequested());
}

TEST_F(ManualLoopTest, TaskPostedFromAnotherThreadRunsOnTheLoopThread) {
  std::thread::id ranOn;
  // The inner task writes ranOn on the loop's thread, where the predicate reads it too, so no lock
  // is needed. A default thread id stands for "not run yet".
  std::thread poster([&] { loop.Post([&] { ranOn = std::this_thread::get_id(); }); });
  EXPECT_TRUE(loop.RunUntil([&] { return ranOn != std::thread::id{}; }));
  poster.join();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ManualLoopTest, RunUntilGivesUpAfterTheRealTimeout) {
  // The 20 are real milliseconds; the virtual clock stays where it was.
  EXPECT_FALSE(loop.RunUntil([] { return false; }, 20));
  EXPECT_EQ(loop.Now(), 0);
}

// Owns both ends of a pipe and closes them at the end, so a copy would close them twice. The ends
// are blocking: ReadByte on an empty pipe would wait, so it belongs in a callback that runs when
// there is data.
class Pipe {
public:
  Pipe() { EXPECT_EQ(pipe(fds_), 0); }
  ~Pipe() {
    close(fds_[0]);
    close(fds_[1]);
  }
  int ReadEnd() const { return fds_[0]; }
  void Write(const std::string& s) { EXPECT_EQ(write(fds_[1], s.data(), s.size()), ssize_t(s.size())); }
  char ReadByte() {
    char c = 0;
    EXPECT_EQ(read(fds_[0], &c, 1), 1);
    return c;
  }

private:
  int fds_[2];
};

TEST_F(ManualLoopTest, WatcherRunsWhileItsFdIsReadable) {
  Pipe p;
  std::string got;
  loop.WatchReadable(p.ReadEnd(), [&] { got += p.ReadByte(); });
  loop.RunPending();
  EXPECT_EQ(got, "");
  p.Write("abc");
  // Each call of the watcher takes one byte, so one RunPending has to call it three times, until
  // the pipe is empty.
  loop.RunPending();
  EXPECT_EQ(got, "abc");
}

TEST_F(ManualLoopTest, UnwatchInsideTheCallbackStopsFurtherCalls) {
  Pipe p;
  int calls = 0;
  evloop::WatchId id = 0;
  id = loop.WatchReadable(p.ReadEnd(), [&] {
    ++calls;
    loop.Unwatch(id);
  });
  // The callback leaves the bytes unread, so the pipe stays readable and nothing but Unwatch ends
  // the calls.
  p.Write("xy");
  loop.Advance(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(ManualLoopTest, WatcherRemovedByAnEarlierCallbackIsNotCalled) {
  Pipe first, second;
  int secondCalls = 0;
  evloop::WatchId secondId = 0;
  loop.WatchReadable(first.ReadEnd(), [&] {
    first.ReadByte();
    loop.Unwatch(secondId);
  });
  secondId = loop.WatchReadable(second.ReadEnd(), [&] { ++secondCalls; });
  first.Write("1");
  second.Write("2");
  // Both pipes are readable when dispatching starts, so the loop has to check that a watcher still
  // exists just before calling it.
  loop.RunPending();
  EXPECT_EQ(secondCalls, 0);
}

struct LocalTimeCase {
  text::DateTime start;
  Millis advance;
  text::DateTime expected;
};

class ManualLocalTimeTest : public ::testing::TestWithParam<LocalTimeCase> {};

std::string Show(const text::DateTime& t) {
  char s[40];
  snprintf(s, sizeof s, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second,
           t.Millisecond);
  return s;
}

TEST_P(ManualLocalTimeTest, FollowsTheVirtualClockAcrossEveryBoundary) {
  ManualLoop loop;
  loop.Advance(1234);  // the setting holds for "now", whatever the clock reads
  loop.SetLocalTime(GetParam().start);
  EXPECT_EQ(Show(loop.LocalTime()), Show(GetParam().start));
  loop.Advance(GetParam().advance);
  EXPECT_EQ(Show(loop.LocalTime()), Show(GetParam().expected));
}

// The 86'400'000 milliseconds are one day: from 28 February it leads to the 29th in 2028, a leap
// year, and to 1 March in 2026.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ManualLocalTimeTest,
    ::testing::Values(LocalTimeCase{{2026, 1, 1, 9, 0, 0, 0}, 999, {2026, 1, 1, 9, 0, 0, 999}},
                      LocalTimeCase{{2026, 1, 1, 9, 0, 59, 999}, 1, {2026, 1, 1, 9, 1, 0, 0}},
                      LocalTimeCase{{2026, 3, 14, 23, 59, 59, 500}, 600, {2026, 3, 15, 0, 0, 0, 100}},
                      LocalTimeCase{{2026, 12, 31, 23, 59, 59, 999}, 1, {2027, 1, 1, 0, 0, 0, 0}},
                      LocalTimeCase{{2028, 2, 28, 12, 0, 0, 0}, 86'400'000, {2028, 2, 29, 12, 0, 0, 0}},
                      LocalTimeCase{{2026, 2, 28, 12, 0, 0, 0}, 86'400'000, {2026, 3, 1, 12, 0, 0, 0}}));

TEST(ManualLoopClock, StartsAtZeroOnNewYearsMorning) {
  ManualLoop loop;
  EXPECT_EQ(loop.Now(), 0);
  // Without SetLocalTime the local time starts from a fixed moment, so results do not depend on
  // the machine's date or zone.
  EXPECT_EQ(Show(loop.LocalTime()), "2026-01-01 09:00:00.000");
}

TEST(CurrentLoop, IsWhatWasSetAndAnErrorWhenNoneWas) {
  evloop::SetCurrent(nullptr);
  EXPECT_THROW(evloop::Current(), std::logic_error);
  ManualLoop loop;
  evloop::SetCurrent(&loop);
  EXPECT_EQ(&evloop::Current(), &loop);
  // The loop is a local of this test; left current, it would be a dangling pointer for the tests
  // that follow.
  evloop::SetCurrent(nullptr);
}

}  // namespace
