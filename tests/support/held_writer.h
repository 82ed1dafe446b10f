#pragma once
// While it stands, the work files' writer stops before every write and sync
// until Release: whoever gives it lines (the loop) goes on meanwhile, and
// the steps it came to are recorded in order.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/text/work_file.h"

namespace hanaso_test {

class HeldWriter {
public:
  HeldWriter() {
    text::WorkFile::SetStepHook([state = state_](text::WorkFile::Step step) {
      std::unique_lock lock(state->mutex);
      state->steps.push_back(step);
      state->changed.notify_all();
      state->changed.wait(lock, [&] { return state->released; });
    });
  }
  ~HeldWriter() {
    text::WorkFile::SetStepHook(nullptr);
    Release();
  }
  HeldWriter(const HeldWriter&) = delete;
  HeldWriter& operator=(const HeldWriter&) = delete;

  void Release() {
    const std::lock_guard lock(state_->mutex);
    state_->released = true;
    state_->changed.notify_all();
  }
  // Waits until the writer has come to count steps; what they were.
  std::vector<text::WorkFile::Step> StepsWhenCome(size_t count) const {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [&] { return state_->steps.size() >= count; });
    return state_->steps;
  }

private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<text::WorkFile::Step> steps;
    bool released = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace hanaso_test
