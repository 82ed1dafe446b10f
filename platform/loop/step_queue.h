#pragma once
// Steps that run one after another on the user-interface loop, each after
// its own pause: what a blocking pause that goes on serving the loop
// becomes. Work queued while steps are waiting runs after them, in order.
#include <deque>
#include <functional>
#include <optional>

#include "platform/loop/event_loop.h"

namespace evloop {

class StepQueue {
public:
  StepQueue() = default;
  ~StepQueue();
  StepQueue(const StepQueue&) = delete;
  StepQueue& operator=(const StepQueue&) = delete;

  // Runs step pauseMs after the step queued before it ran; with nothing
  // waiting and no pause it runs at once, before Then returns.
  void Then(Millis pauseMs, std::function<void()> step);
  // True while steps wait for their turn.
  bool Busy() const { return !waiting_.empty() || running_; }
  // Drops every waiting step.
  void Clear();

private:
  struct Step {
    Millis Pause;
    std::function<void()> Run;
  };
  void RunDueSteps();
  void WaitForFront();

  std::deque<Step> waiting_;
  std::optional<TimerId> timer_;
  bool running_ = false;
};

}  // namespace evloop
