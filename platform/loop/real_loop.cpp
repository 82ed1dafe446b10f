#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include "platform/loop/event_loop.h"
#include "platform/loop/loop_parts.h"

namespace evloop {

namespace {
// epoll_wait() takes an int of milliseconds.
constexpr Millis kLongestWait = std::numeric_limits<int>::max();
}  // namespace

struct RealLoop::Impl {
  TimerQueue timers;
  ReadySources sources;
  std::atomic<bool> quit{false};
  std::atomic<int> exitCode{0};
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
  if (auto next = impl_->timers.Earliest()) wait = std::clamp<Millis>(next->at - Now(), 0, wait);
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
