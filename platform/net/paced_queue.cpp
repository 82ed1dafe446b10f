/*
 * Keeps waiting actions in a deque with at most one loop timer, set for the head. When it fires,
 * the head runs and the next is armed, so a gap counts from the end of the action before. The loop
 * must outlive a set timer, which the destructor stops.
 */
#include "platform/net/paced_queue.h"

#include <utility>

namespace net {

PacedQueue::PacedQueue(evloop::EventLoop& loop, size_t capacity) : loop_(loop), capacity_(capacity) {}

PacedQueue::~PacedQueue() {
  if (timer_) loop_.StopTimer(*timer_);
}

bool PacedQueue::Add(evloop::Millis gap, Action action) {
  if (waiting_.size() >= capacity_) {
    ++refused_;
    return false;
  }
  waiting_.push_back(Entry{gap, std::move(action)});
  if (waiting_.size() == 1 && !running_) ArmForHead();
  return true;
}

bool PacedQueue::AddAll(std::vector<Entry> entries) {
  if (waiting_.size() + entries.size() > capacity_) {
    refused_ += entries.size();
    return false;
  }
  for (Entry& entry : entries) Add(entry.gap, std::move(entry.action));
  return true;
}

void PacedQueue::RunAllNow() {
  if (timer_) loop_.StopTimer(*timer_);
  timer_.reset();
  while (!waiting_.empty()) RunHead();
}

// An action queued by the one running waits for it to end, so that it keeps
// its place and its gap.
void PacedQueue::ArmForHead() {
  while (!waiting_.empty() && waiting_.front().gap <= 0) RunHead();
  if (waiting_.empty() || timer_) return;
  timer_ = loop_.StartTimer(waiting_.front().gap, [this] {
    loop_.StopTimer(*timer_);
    // Cleared before the head runs, since ArmForHead arms nothing while timer_ is set.
    timer_.reset();
    RunHead();
    ArmForHead();
  });
}

void PacedQueue::RunHead() {
  // Taken off before it runs, so the action can itself call Add, even if the queue was full.
  Action action = std::move(waiting_.front().action);
  waiting_.pop_front();
  running_ = true;
  // Resets running_ even when the action throws; left set, it would keep Add from arming the
  // queue.
  struct Ended {
    bool& running;
    ~Ended() { running = false; }
  } ended{running_};
  action();
}

}  // namespace net
