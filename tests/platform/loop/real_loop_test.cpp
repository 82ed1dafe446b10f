#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "platform/loop/event_loop.h"

namespace {

using evloop::RealLoop;

TEST(RealLoop, TaskPostedFromAnotherThreadRunsOnTheLoopThreadAndQuits) {
  RealLoop loop;
  std::thread::id ranOn;
  std::thread poster([&] {
    loop.Post([&] {
      ranOn = std::this_thread::get_id();
      loop.Quit(3);
    });
  });
  EXPECT_EQ(loop.Run(), 3);
  poster.join();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RealLoop, QuitFromAnotherThreadEndsABlockedRun) {
  RealLoop loop;
  std::thread quitter([&] { loop.Quit(9); });
  EXPECT_EQ(loop.Run(), 9);
  quitter.join();
  EXPECT_TRUE(loop.QuitRequested());
}

TEST(RealLoop, RepeatingTimerFiresUntilItStopsItself) {
  RealLoop loop;
  int ticks = 0;
  evloop::TimerId fast = 0;
  fast = loop.StartTimer(1, [&] {
    if (++ticks < 3) return;
    loop.StopTimer(fast);
    loop.StartTimer(5, [&] { loop.Quit(); });
  });
  loop.Run();
  EXPECT_EQ(ticks, 3);
}

TEST(RealLoop, ReadableFdWakesTheLoop) {
  RealLoop loop;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  char got = 0;
  loop.WatchReadable(fds[0], [&] {
    ASSERT_EQ(read(fds[0], &got, 1), 1);
    loop.Quit();
  });
  std::thread writer([&] { ASSERT_EQ(write(fds[1], "z", 1), 1); });
  loop.Run();
  writer.join();
  EXPECT_EQ(got, 'z');
  close(fds[0]);
  close(fds[1]);
}

TEST(RealLoop, PauseBlocksWithoutDispatching) {
  RealLoop loop;
  bool ran = false;
  loop.Post([&] { ran = true; });
  const evloop::Millis before = loop.Now();
  loop.Pause(5);
  EXPECT_GE(loop.Now() - before, 5);
  EXPECT_FALSE(ran);
  loop.RunOnce(0);
  EXPECT_TRUE(ran);
}

std::string MinuteOf(time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  char s[32];
  strftime(s, sizeof s, "%Y-%m-%d %H:%M", &tm);
  return s;
}

TEST(RealLoop, LocalTimeIsTheSystemsLocalTime) {
  // A zone away from UTC, so that local time cannot pass for UTC.
  setenv("TZ", "JST-9", 1);
  tzset();
  RealLoop loop;
  const time_t before = time(nullptr);
  const text::DateTime t = loop.LocalTime();
  const time_t after = time(nullptr);
  char minute[32];
  snprintf(minute, sizeof minute, "%04d-%02d-%02d %02d:%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute);
  EXPECT_TRUE(minute == MinuteOf(before) || minute == MinuteOf(after)) << minute;
  EXPECT_GE(t.Millisecond, 0);
  EXPECT_LT(t.Millisecond, 1000);
  unsetenv("TZ");
  tzset();
}

}  // namespace
