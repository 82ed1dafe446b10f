#include "platform/forms/detail.h"
#include "platform/forms/extended_controls.h"

namespace forms {

// Starts at once: forms are made with the loop already current, and nothing
// fires before the loop runs.
Timer::Timer(Component* owner, std::string name) : Component(owner, std::move(name)) { Restart(); }

Timer::~Timer() { Stop(); }

// Setting the same interval again keeps the rhythm; any other value starts a new period now.
void Timer::SetInterval(int ms) {
  if (detail::Replace(interval_, ms)) Restart();
}

void Timer::SetEnabled(bool v) {
  if (detail::Replace(enabled_, v)) Restart();
}

void Timer::Restart() {
  Stop();
  if (!enabled_ || interval_ <= 0) return;
  loop_ = &evloop::Current();
  id_ = loop_->StartTimer(interval_, [this] { Fire(); });
}

void Timer::Stop() {
  if (!loop_) return;
  loop_->StopTimer(id_);
  loop_ = nullptr;
  id_ = 0;
}

void Timer::Fire() {
  if (OnTimer) detail::RunHandler([this] { OnTimer(this); });
}

}  // namespace forms
