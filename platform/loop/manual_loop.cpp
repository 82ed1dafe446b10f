/*
 * Runs timers, tasks and fd callbacks against a virtual clock that real time never moves. Advance
 * and Run step it from one due timer to the next, and Pause just adds to it. After each timer the
 * ready sources are served until nothing more runs, so effects of one tick come before the next
 * timer.
 */
#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/loop/event_loop.h"
#include "platform/loop/loop_parts.h"

namespace evloop {

namespace {
constexpr text::DateTime kDefaultLocalTime{2026, 1, 1, 9, 0, 0, 0};
// How long RunUntil lets the loop wait for real sockets before looking again.
constexpr int kRealWaitSliceMs = 5;
}  // namespace

struct ManualLoop::Impl {
  TimerQueue timers;
  ReadySources sources;
  Millis now = 0;
  int64_t epochMillisAtZero = EpochMillisOf(kDefaultLocalTime);
  bool quit = false;
  int exitCode = 0;

  void ServeAllReady() {
    // Ends only when a pass runs nothing, so a watcher must consume what made its fd readable.
    while (sources.Serve(0)) {
    }
  }

  // Fires the timers due up to limit in time order, moving the clock to each;
  // what they post or make readable is served right after each of them.
  void FireTimersUntil(Millis limit) {
    while (auto next = timers.Earliest()) {
      if (next->at > limit) break;
      // A callback's Pause may have carried the clock past this due time; it must not go back.
      now = std::max(now, next->at);
      timers.Fire(next->id, now);
      ServeAllReady();
    }
  }
};

ManualLoop::ManualLoop() : impl_(std::make_unique<Impl>()) {}
ManualLoop::~ManualLoop() = default;

Millis ManualLoop::Now() const { return impl_->now; }

text::DateTime ManualLoop::LocalTime() const { return DateTimeOfEpochMillis(impl_->epochMillisAtZero + impl_->now); }

// LocalTime adds now to this base, so now is taken off here: at now = 5000 the base lies five
// seconds before t.
void ManualLoop::SetLocalTime(const text::DateTime& t) { impl_->epochMillisAtZero = EpochMillisOf(t) - impl_->now; }

TimerId ManualLoop::StartTimer(Millis interval, std::function<void()> callback) {
  return impl_->timers.Start(impl_->now, interval, std::move(callback));
}

void ManualLoop::StopTimer(TimerId id) { impl_->timers.Stop(id); }

WatchId ManualLoop::WatchReadable(int fd, std::function<void()> callback) {
  return impl_->sources.Watch(fd, std::move(callback));
}

void ManualLoop::Unwatch(WatchId id) { impl_->sources.Unwatch(id); }

void ManualLoop::Post(std::function<void()> task) { impl_->sources.Post(std::move(task)); }

void ManualLoop::Pause(Millis ms) { impl_->now += std::max<Millis>(ms, 0); }

void ManualLoop::Advance(Millis ms) {
  const Millis target = impl_->now + std::max<Millis>(ms, 0);
  impl_->ServeAllReady();
  impl_->FireTimersUntil(target);
  // Advance(100) whose timer at 50 pauses for 200 ends at 250, not 100.
  impl_->now = std::max(impl_->now, target);
  impl_->ServeAllReady();
}

void ManualLoop::RunPending() {
  impl_->ServeAllReady();
  // Catches timers a Pause left overdue.
  impl_->FireTimersUntil(impl_->now);
}

bool ManualLoop::RunUntil(const std::function<bool()>& pred, Millis realTimeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(realTimeoutMs);
  RunPending();
  while (!pred()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    // A real wait, cut short when a source is ready; the virtual clock stands still.
    impl_->sources.Serve(static_cast<int>(std::min<Millis>(left, kRealWaitSliceMs)));
    RunPending();
  }
  return true;
}

int ManualLoop::Run() {
  while (!impl_->quit) {
    RunPending();
    if (impl_->quit) break;
    const auto next = impl_->timers.Earliest();
    // Without timers nothing could move the clock on, so Run returns instead of waiting for Quit.
    if (!next) break;
    Advance(next->at - impl_->now);
  }
  return impl_->exitCode;
}

void ManualLoop::Quit(int code) {
  impl_->exitCode = code;
  impl_->quit = true;
}

bool ManualLoop::QuitRequested() const { return impl_->quit; }

}  // namespace evloop
