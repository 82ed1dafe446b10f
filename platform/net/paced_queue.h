#pragma once
// Sends that must keep their order and a spacing between them, run from the
// UI loop's timer instead of blocking the thread in a pause: each action
// runs its own gap after the one before it ran (or after it was queued, when
// the queue stood idle). The queue holds at most its capacity; an action
// beyond that is refused and counted.
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/loop/event_loop.h"

namespace net {

class PacedQueue {
public:
  using Action = std::function<void()>;
  struct Entry {
    evloop::Millis gap;
    Action action;
  };
  PacedQueue(evloop::EventLoop& loop, size_t capacity);
  ~PacedQueue();
  PacedQueue(const PacedQueue&) = delete;
  PacedQueue& operator=(const PacedQueue&) = delete;

  // Queues action to run gap ms after the action before it; an idle queue
  // runs an action without gap at once. False when the queue is full.
  bool Add(evloop::Millis gap, Action action);
  // Queues every entry, in order, or none when they do not all fit.
  bool AddAll(std::vector<Entry> entries);
  // Runs every waiting action at once, in order, without its gap: what must
  // still go out before the loop stops serving timers.
  void RunAllNow();
  size_t Pending() const { return waiting_.size(); }
  size_t Refused() const { return refused_; }

private:
  void ArmForHead();
  void RunHead();
  evloop::EventLoop& loop_;
  size_t capacity_;
  std::deque<Entry> waiting_;
  std::optional<evloop::TimerId> timer_;
  bool running_ = false;
  size_t refused_ = 0;
};

}  // namespace net
