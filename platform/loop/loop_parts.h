#pragma once
// The parts both loops share: the timer table, and the sources a loop waits
// on (tasks posted from any thread, readable file descriptors).
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include <sys/epoll.h>

#include "platform/loop/event_loop.h"

namespace evloop {

class TimerQueue {
public:
  struct Due {
    Millis at;
    TimerId id;
  };

  TimerId Start(Millis now, Millis interval, std::function<void()> callback);
  void Stop(TimerId id);
  // The timer due first, leaving out any whose callback is running; ties
  // go to the one started first.
  std::optional<Due> Earliest() const;
  // Runs the timer's callback at time now, after re-arming it one interval
  // later. Ticks missed while the thread was blocked are not made up: like a
  // window timer, a late timer fires once and goes on from now. A callback
  // that opens a modal box runs a loop inside this one, which fires the other
  // timers meanwhile but never this one again until the callback returns.
  void Fire(TimerId id, Millis now);

private:
  struct Timer {
    Millis interval;
    Millis due;
    // Shared so that the callback survives being stopped from inside itself.
    std::shared_ptr<std::function<void()>> callback;
    bool running = false;
  };
  std::map<TimerId, Timer> timers_;
  TimerId next_ = 1;
};

class ReadySources {
public:
  ReadySources();
  ~ReadySources();
  ReadySources(const ReadySources&) = delete;
  ReadySources& operator=(const ReadySources&) = delete;

  WatchId Watch(int fd, std::function<void()> callback);
  void Unwatch(WatchId id);
  // Thread-safe.
  void Post(std::function<void()> task);
  // Thread-safe: ends a wait in Serve early.
  void Wake();
  // Waits up to timeoutMs (negative: no limit) until a task is posted or a
  // watched fd is readable, then serves what is ready: the tasks posted so
  // far, then the readable fds, each callback once. Returns whether anything
  // ran.
  bool Serve(int timeoutMs);

private:
  struct Watcher {
    int fd;
    std::shared_ptr<std::function<void()>> callback;
  };
  bool HasTasks();
  void DrainWake();
  // The watchers of the fds epoll_wait found readable, in the order they
  // were watched, taken before any callback runs: a callback may change the
  // watchers, or serve a nested loop that waits again.
  std::vector<WatchId> ReadyWatchers(std::span<const epoll_event> events);
  bool RunPostedTasks();
  std::function<void()> PopTask();

  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
  int wakeFd_;
  // The set epoll_wait waits on, kept across turns: the wake fd and every
  // watched fd, added and removed as watchers come and go, so that a turn
  // costs what is ready, not what is open.
  int epollFd_;
  std::map<WatchId, Watcher> watchers_;
  // The watchers of each fd in the set (an fd may have several).
  std::unordered_map<int, std::vector<WatchId>> watchersOfFd_;
  // Watchers of fds epoll cannot wait on (regular files), which are always
  // readable, as poll() reports them.
  std::vector<WatchId> alwaysReady_;
  WatchId next_ = 1;
};

// Calendar time of milliseconds since the epoch and back, with no time zone
// involved: the manual loop's virtual wall clock.
text::DateTime DateTimeOfEpochMillis(int64_t ms);
int64_t EpochMillisOf(const text::DateTime& t);

}  // namespace evloop
