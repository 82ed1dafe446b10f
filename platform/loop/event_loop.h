#pragma once
// The user-interface thread's message loop. Everything the windows do runs
// here: timers, socket readiness, and tasks posted from other threads.
// RealLoop waits in epoll_wait(); ManualLoop has a virtual clock that tests advance,
// so no test ever sleeps.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/text/datetime.h"

namespace evloop {

using Millis = int64_t;
using TimerId = uint64_t;
using WatchId = uint64_t;

class EventLoop {
public:
  virtual ~EventLoop() = default;

  // Monotonic milliseconds.
  virtual Millis Now() const = 0;
  // The local wall-clock time (virtual in ManualLoop).
  virtual text::DateTime LocalTime() const = 0;

  // A repeating timer; the callback runs on the loop's thread. Stopping a
  // timer from inside its own callback is allowed.
  virtual TimerId StartTimer(Millis interval, std::function<void()> callback) = 0;
  virtual void StopTimer(TimerId id) = 0;

  // Runs when fd becomes readable. Unwatch from inside the callback is allowed.
  virtual WatchId WatchReadable(int fd, std::function<void()> callback) = 0;
  virtual void Unwatch(WatchId id) = 0;

  // Thread-safe: the task runs on the loop's thread.
  virtual void Post(std::function<void()> task) = 0;

  // A blocking pause of the user-interface thread: nothing else runs meanwhile.
  // ManualLoop only moves its clock forward.
  virtual void Pause(Millis ms) = 0;

  // Runs until Quit; returns the code given to Quit.
  virtual int Run() = 0;
  virtual void Quit(int code = 0) = 0;
  virtual bool QuitRequested() const = 0;
};

class RealLoop final : public EventLoop {
public:
  RealLoop();
  ~RealLoop() override;
  Millis Now() const override;
  text::DateTime LocalTime() const override;
  TimerId StartTimer(Millis interval, std::function<void()> callback) override;
  void StopTimer(TimerId id) override;
  WatchId WatchReadable(int fd, std::function<void()> callback) override;
  void Unwatch(WatchId id) override;
  void Post(std::function<void()> task) override;
  void Pause(Millis ms) override;
  int Run() override;
  void Quit(int code = 0) override;
  bool QuitRequested() const override;

  // One round: waits at most maxWaitMs for the next event, then dispatches.
  void RunOnce(Millis maxWaitMs);

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class ManualLoop final : public EventLoop {
public:
  ManualLoop();
  ~ManualLoop() override;
  Millis Now() const override;
  text::DateTime LocalTime() const override;
  TimerId StartTimer(Millis interval, std::function<void()> callback) override;
  void StopTimer(TimerId id) override;
  WatchId WatchReadable(int fd, std::function<void()> callback) override;
  void Unwatch(WatchId id) override;
  void Post(std::function<void()> task) override;
  void Pause(Millis ms) override;
  int Run() override;
  void Quit(int code = 0) override;
  bool QuitRequested() const override;

  // Moves the virtual clock forward by ms, firing every timer that falls due
  // on the way, in time order; posted tasks and ready sockets are served
  // before and after.
  void Advance(Millis ms);
  // Serves posted tasks and readable sockets without moving the clock.
  void RunPending();
  // Serves posted tasks and sockets until pred() holds or realTimeoutMs of
  // real time have passed (for real sockets and workers in tests); returns
  // pred(). The limit only ends a wait that would never end: a loaded machine
  // may take seconds to read a large file on a worker.
  bool RunUntil(const std::function<bool()>& pred, Millis realTimeoutMs = 60000);
  void SetLocalTime(const text::DateTime& t);

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The loop of the user-interface thread; set by the application.
EventLoop& Current();
void SetCurrent(EventLoop* loop);

}  // namespace evloop
