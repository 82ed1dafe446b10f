// The Qt loop keeps the poll loop's promises: timers in due order, stopped
// from inside themselves, never early; tasks posted from other threads run
// on the loop's thread; readable descriptors; Quit's code; a blocking pause.
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/loop/event_loop.h"
#include "platform/net/udp_server.h"
#include "platform/qt/qt_loop.h"
#include "tests/platform/net/udp_test_support.h"

namespace {

using evloop::Millis;

class DesktopViewLoop : public ::testing::Test {
protected:
  DesktopViewLoop() { evloop::SetCurrent(&loop); }
  ~DesktopViewLoop() override { evloop::SetCurrent(nullptr); }

  // Ends a run that would otherwise never end, with a code no test expects.
  void GiveUpAfter(Millis ms) {
    loop.StartTimer(ms, [this] { loop.Quit(kGaveUp); });
  }

  static constexpr int kGaveUp = -99;
  qtview::QtLoop loop;
};

// Each timer stops itself at its first tick. Even when the thread is late
// and all three are due together, they fire in the order they fall due.
TEST_F(DesktopViewLoop, TimersFireInDueOrderAndStopInsideTheirCallbacks) {
  std::vector<std::string> fired;
  auto once = [&](Millis interval, std::string name) {
    auto id = std::make_shared<evloop::TimerId>();
    *id = loop.StartTimer(interval, [&, id, name] {
      fired.push_back(name);
      loop.StopTimer(*id);
    });
  };
  // Due 200 ms apart, so that a busy machine starting them late cannot
  // change the order they fall due in; the pause makes all three late.
  once(450, "c");
  once(50, "a");
  once(250, "b");
  loop.Pause(500);
  loop.StartTimer(100, [&] { loop.Quit(0); });
  EXPECT_EQ(loop.Run(), 0);
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "c"}));
}

// A repeating timer goes on at its interval and never fires before it is due.
TEST_F(DesktopViewLoop, ARepeatingTimerKeepsItsInterval) {
  constexpr Millis kInterval = 15;
  constexpr int kTicks = 4;
  std::vector<Millis> ticks;
  const Millis start = loop.Now();
  loop.StartTimer(kInterval, [&] {
    ticks.push_back(loop.Now() - start);
    if (ticks.size() == kTicks) loop.Quit(0);
  });
  GiveUpAfter(5000);
  ASSERT_EQ(loop.Run(), 0);
  for (size_t i = 0; i < ticks.size(); ++i) EXPECT_GE(ticks[i], kInterval * static_cast<Millis>(i + 1)) << i;
}

TEST_F(DesktopViewLoop, ATaskPostedFromAnotherThreadRunsOnTheLoopThread) {
  std::thread::id ranOn;
  std::thread poster([&] {
    loop.Post([&] {
      ranOn = std::this_thread::get_id();
      loop.Quit(7);
    });
  });
  GiveUpAfter(5000);
  EXPECT_EQ(loop.Run(), 7);
  poster.join();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Two bytes wait; the watcher takes one and unwatches. Had the unwatch not
// held, the byte left would call it again before the run ends.
TEST_F(DesktopViewLoop, AWatcherSeesThePipeAndMayUnwatchInsideItsCallback) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "xy", 2), 2);
  std::string got;
  evloop::WatchId id = 0;
  id = loop.WatchReadable(fds[0], [&] {
    char c;
    if (read(fds[0], &c, 1) == 1) got += c;
    loop.Unwatch(id);
    loop.StartTimer(50, [&] { loop.Quit(0); });
  });
  GiveUpAfter(5000);
  EXPECT_EQ(loop.Run(), 0);
  EXPECT_EQ(got, "x");
  close(fds[0]);
  close(fds[1]);
}

TEST_F(DesktopViewLoop, AQuitBeforeRunMakesRunReturnAtOnceWithItsCode) {
  bool timerRan = false;
  loop.StartTimer(1, [&] { timerRan = true; });
  GiveUpAfter(1000);
  loop.Quit(3);
  EXPECT_TRUE(loop.QuitRequested());
  EXPECT_EQ(loop.Run(), 3);
  EXPECT_FALSE(timerRan);
}

// Nothing runs during a pause: a fast timer gets no tick in it.
TEST_F(DesktopViewLoop, APauseBlocksTheThread) {
  int ticks = 0;
  loop.StartTimer(2, [&] { ++ticks; });
  loop.StartTimer(10, [&] {
    const int before = ticks;
    const Millis start = loop.Now();
    loop.Pause(60);
    EXPECT_GE(loop.Now() - start, 60);
    EXPECT_EQ(ticks, before);
    loop.Quit(0);
  });
  EXPECT_EQ(loop.Run(), 0);
}

// What a callback throws leaves Run, as it leaves the poll loop's Run; the
// application shows it and runs the loop again, where the rest goes on.
TEST_F(DesktopViewLoop, AnExceptionLeavesRunAndTheNextRunGoesOn) {
  loop.Post([] { throw std::runtime_error("handler failed"); });
  loop.StartTimer(20, [&] { loop.Quit(5); });
  GiveUpAfter(5000);
  EXPECT_THROW(loop.Run(), std::runtime_error);
  EXPECT_FALSE(loop.QuitRequested());
  EXPECT_EQ(loop.Run(), 5);
}

// Qt may serve the loop's callbacks outside Run, in a modal dialog's loop.
TEST_F(DesktopViewLoop, AnExceptionThrownOutsideRunIsThrownByTheNextRun) {
  loop.Post([] { throw std::runtime_error("handler failed"); });
  QCoreApplication::processEvents();
  GiveUpAfter(1000);
  EXPECT_THROW(loop.Run(), std::runtime_error);
  EXPECT_FALSE(loop.QuitRequested()) << "the run waited for its timer instead of throwing at once";
}

// A timer's callback that opens a modal box runs Qt's loop inside this one:
// the other timers go on ticking there, and the opening timer is not entered
// again before its callback returns.
TEST_F(DesktopViewLoop, OtherTimersGoOnInAModalLoopThatATimerOpened) {
  bool inside = false;
  int reentered = 0, ticksInside = 0, modalResult = -1;
  QEventLoop modal;
  loop.StartTimer(10, [&] {
    if (inside && ++ticksInside == 3) modal.exit(0);
  });
  loop.StartTimer(5, [&] {
    if (inside) {
      ++reentered;
      return;
    }
    if (modalResult != -1) return;
    // Qt's own timer ends the box when the loop's timers stand still.
    QTimer::singleShot(5000, &modal, [&] { modal.exit(1); });
    inside = true;
    modalResult = modal.exec();
    inside = false;
    loop.Quit(0);
  });
  GiveUpAfter(10000);
  EXPECT_EQ(loop.Run(), 0);
  EXPECT_EQ(modalResult, 0) << "the other timer stood still while the box was open";
  EXPECT_EQ(reentered, 0);
}

// A UDP server's datagrams are handled on the Qt loop like on the poll loop.
TEST_F(DesktopViewLoop, ALoopbackDatagramIsHandledOnTheQtLoop) {
  net::SetBackend(nullptr);
  const uint16_t port = nettest::FreePort();
  nettest::Receiver here("here", "127.0.0.1", port), there("there", "127.0.0.2", port);
  here.server.SetActive(true);
  there.server.SetActive(true);
  here.server.OnUDPRead = [&](net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t peerPort) {
    here.got.push_back({data, peerIP, peerPort});
    loop.Quit(0);
  };
  there.server.Send("127.0.0.1", port, "caption line");
  GiveUpAfter(5000);
  ASSERT_EQ(loop.Run(), 0);
  EXPECT_EQ(here.got, (std::vector<nettest::Got>{{"caption line", "127.0.0.2", port}}));
  here.server.SetActive(false);
  there.server.SetActive(false);
}

}  // namespace
