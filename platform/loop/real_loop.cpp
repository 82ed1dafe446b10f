#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <limits>
#include <system_error>
#include <thread>

#include "platform/loop/event_loop.h"
#include "platform/loop/loop_parts.h"

namespace evloop {

namespace {
// epoll_wait() takes an int of milliseconds.
constexpr Millis kLongestWait = std::numeric_limits<int>::max();

// Ends the wait when the next timer is due: a timer fd in the wait's set,
// set again only when the next timer's time changes. A wait given that time
// as its own timeout has the system arm and cancel a timer at every wait,
// which costs microseconds a wake where programming the clock is dear (in a
// virtual machine) whenever a timer is near, as one is while lines come in.
class WakeTimer {
public:
  WakeTimer() : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "the loop's timer fd");
  }
  ~WakeTimer() { close(fd_); }
  WakeTimer(const WakeTimer&) = delete;
  WakeTimer& operator=(const WakeTimer&) = delete;
  int Fd() const { return fd_; }

  // at: milliseconds of CLOCK_MONOTONIC, the clock of steady_clock and so
  // of RealLoop::Now(); false when the timer fd could not be set.
  bool WakeAt(Millis at) {
    if (at == armedAt_) return true;
    itimerspec due{};
    due.it_value.tv_sec = static_cast<time_t>(at / 1000);
    due.it_value.tv_nsec = static_cast<long>(at % 1000 * 1'000'000);
    if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &due, nullptr) != 0) return false;
    armedAt_ = at;
    return true;
  }
  // With no timer left the wait has nothing to end it early.
  void Disarm() {
    if (armedAt_ < 0) return;
    const itimerspec never{};
    timerfd_settime(fd_, 0, &never, nullptr);
    armedAt_ = -1;
  }
  void Drain() {
    uint64_t expirations;
    [[maybe_unused]] auto got = read(fd_, &expirations, sizeof expirations);
  }

private:
  int fd_;
  Millis armedAt_ = -1;
};

}  // namespace

struct RealLoop::Impl {
  TimerQueue timers;
  ReadySources sources;
  WakeTimer wakeTimer;
  std::atomic<bool> quit{false};
  std::atomic<int> exitCode{0};

  Impl() {
    sources.Watch(wakeTimer.Fd(), [this] { wakeTimer.Drain(); });
  }
};

RealLoop::RealLoop() : impl_(std::make_unique<Impl>()) {}
RealLoop::~RealLoop() = default;

Millis RealLoop::Now() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

text::DateTime RealLoop::LocalTime() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm tm{};
  localtime_r(&now.tv_sec, &tm);
  return text::DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                        tm.tm_min,         tm.tm_sec,     static_cast<int>(now.tv_nsec / 1'000'000)};
}

TimerId RealLoop::StartTimer(Millis interval, std::function<void()> callback) {
  return impl_->timers.Start(Now(), interval, std::move(callback));
}

void RealLoop::StopTimer(TimerId id) { impl_->timers.Stop(id); }

WatchId RealLoop::WatchReadable(int fd, std::function<void()> callback) {
  return impl_->sources.Watch(fd, std::move(callback));
}

void RealLoop::Unwatch(WatchId id) { impl_->sources.Unwatch(id); }

void RealLoop::Post(std::function<void()> task) { impl_->sources.Post(std::move(task)); }

void RealLoop::Pause(Millis ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void RealLoop::RunOnce(Millis maxWaitMs) {
  Millis wait = std::clamp<Millis>(maxWaitMs, 0, kLongestWait);
  if (auto next = impl_->timers.Earliest()) {
    const Millis untilDue = next->at - Now();
    if (untilDue <= 0 || !impl_->wakeTimer.WakeAt(next->at)) wait = std::clamp<Millis>(untilDue, 0, wait);
  } else {
    impl_->wakeTimer.Disarm();
  }
  impl_->sources.Serve(static_cast<int>(wait));
  const Millis now = Now();
  while (auto next = impl_->timers.Earliest()) {
    if (next->at > now) break;
    impl_->timers.Fire(next->id, now);
  }
}

int RealLoop::Run() {
  while (!impl_->quit) RunOnce(kLongestWait);
  return impl_->exitCode;
}

void RealLoop::Quit(int code) {
  impl_->exitCode = code;
  impl_->quit = true;
  impl_->sources.Wake();
}

bool RealLoop::QuitRequested() const { return impl_->quit; }

}  // namespace evloop
