#include "platform/loop/step_queue.h"

#include <utility>

namespace evloop {

StepQueue::~StepQueue() { Clear(); }

void StepQueue::Then(Millis pauseMs, std::function<void()> step) {
  waiting_.push_back({pauseMs, std::move(step)});
  if (timer_ || running_) return;
  if (waiting_.size() == 1 && pauseMs <= 0)
    RunDueSteps();
  else
    WaitForFront();
}

void StepQueue::Clear() {
  waiting_.clear();
  if (timer_) Current().StopTimer(*timer_);
  timer_.reset();
}

// Runs the front step and every step after it that needs no pause; a step
// may queue further steps, which keep their place behind the others.
void StepQueue::RunDueSteps() {
  running_ = true;
  do {
    std::function<void()> step = std::move(waiting_.front().Run);
    waiting_.pop_front();
    step();
  } while (!waiting_.empty() && waiting_.front().Pause <= 0);
  running_ = false;
  if (!waiting_.empty()) WaitForFront();
}

void StepQueue::WaitForFront() {
  const Millis pause = std::max<Millis>(waiting_.front().Pause, 1);
  timer_ = Current().StartTimer(pause, [this] {
    Current().StopTimer(*timer_);
    timer_.reset();
    RunDueSteps();
  });
}

}  // namespace evloop
