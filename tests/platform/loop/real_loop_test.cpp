#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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

// The wait is set for the next timer due; one started meanwhile that falls
// due sooner must end it at its own time.
TEST(RealLoop, ATimerDueSoonerThanTheOneTheWaitIsSetForEndsTheWait) {
  RealLoop loop;
  bool lateFired = false;
  loop.StartTimer(60'000, [&] {
    lateFired = true;
    loop.Quit(1);
  });
  loop.Post([&] { loop.StartTimer(1, [&] { loop.Quit(0); }); });
  EXPECT_EQ(loop.Run(), 0);
  EXPECT_FALSE(lateFired);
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

// A pair of connected datagram sockets: what is sent on one end is read,
// one datagram at a time, from the other.
class DatagramPair {
public:
  DatagramPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_), 0); }
  ~DatagramPair() {
    close(fds_[0]);
    close(fds_[1]);
  }
  DatagramPair(const DatagramPair&) = delete;
  DatagramPair& operator=(const DatagramPair&) = delete;
  int ReadEnd() const { return fds_[0]; }
  void Send() { EXPECT_EQ(send(fds_[1], "d", 1, 0), 1); }
  bool Read() {
    char c;
    return recv(fds_[0], &c, 1, 0) == 1;
  }

private:
  int fds_[2];
};

// A socket that floods without end (its handler sends itself the next
// datagram) keeps neither the other sockets waiting, even when more of them
// are ready than one wait takes, nor the timers.
TEST(RealLoop, AFloodedSocketStarvesNeitherTheOtherSocketsNorTheTimers) {
  constexpr size_t kQuiet = 150;
  RealLoop loop;
  DatagramPair flood;
  int flooded = 0;
  loop.WatchReadable(flood.ReadEnd(), [&] {
    ASSERT_TRUE(flood.Read());
    ++flooded;
    flood.Send();
  });
  flood.Send();
  std::vector<std::unique_ptr<DatagramPair>> quiet;
  std::vector<int> served(kQuiet, 0);
  for (size_t i = 0; i < kQuiet; ++i) {
    quiet.push_back(std::make_unique<DatagramPair>());
    DatagramPair& pair = *quiet.back();
    loop.WatchReadable(pair.ReadEnd(), [&pair, &served, i] {
      if (pair.Read()) ++served[i];
    });
    pair.Send();
  }
  // Every quiet socket has its datagram read within the few turns that its
  // share of the ready ones takes, whatever the flood does.
  for (int turn = 0; turn < 4; ++turn) loop.RunOnce(0);
  EXPECT_EQ(served, std::vector<int>(kQuiet, 1));
  EXPECT_GT(flooded, 0);

  bool ticked = false;
  loop.StartTimer(1, [&] { ticked = true; });
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!ticked && std::chrono::steady_clock::now() < giveUp) loop.RunOnce(0);
  EXPECT_TRUE(ticked) << "the timer never fired while the flood went on";
}

// Whatever the loop waits with, it serves what poll() would: every watcher of
// an fd watched twice, a regular file (always readable), and a new fd that
// took the number of one unwatched and closed before.
TEST(RealLoop, ServesEveryKindOfWatchedFd) {
  RealLoop loop;
  DatagramPair pair;
  int first = 0, second = 0;
  loop.WatchReadable(pair.ReadEnd(), [&] { ++first; });
  loop.WatchReadable(pair.ReadEnd(), [&] {
    ++second;
    pair.Read();
  });
  pair.Send();
  loop.RunOnce(0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("loop-file-" + std::to_string(getpid()));
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(file, 0);
  int fileCalls = 0;
  const evloop::WatchId fileWatch = loop.WatchReadable(file, [&] { ++fileCalls; });
  loop.RunOnce(10'000);
  EXPECT_EQ(fileCalls, 1) << "a regular file is readable at once";

  loop.Unwatch(fileWatch);
  close(file);
  std::filesystem::remove(path);
  DatagramPair reused;
  ASSERT_EQ(reused.ReadEnd(), file) << "the lowest free number is taken again";
  int reusedCalls = 0;
  loop.WatchReadable(reused.ReadEnd(), [&] { reusedCalls += reused.Read(); });
  reused.Send();
  loop.RunOnce(10'000);
  EXPECT_EQ(reusedCalls, 1);
  EXPECT_EQ(fileCalls, 1);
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
