#pragma once
// A flag held at one value for a scope and given the other again however the
// scope ends, a handler's exception included: loading settings lowers
// StartupComplete so that the handlers it runs stay quiet, and must never
// leave it down; applying a partner's settings block raises the flag that
// spares the keys only this PC may set.

namespace settings {

template <bool Held>
class HeldFlag {
public:
  explicit HeldFlag(bool& flag) : flag_(flag) { flag_ = Held; }
  ~HeldFlag() { flag_ = !Held; }
  HeldFlag(const HeldFlag&) = delete;
  HeldFlag& operator=(const HeldFlag&) = delete;

private:
  bool& flag_;
};

using LoweredFlag = HeldFlag<false>;
using RaisedFlag = HeldFlag<true>;

// StartupComplete lowered for a pass that may run inside a start-up pass or
// outside one (a load from afar, a partner's block): it gets back the value
// it had, so that a pass nested in the start-up one leaves it quiet to its end.
class QuietPass {
public:
  explicit QuietPass(bool& startupComplete) : flag_(startupComplete), earlier_(startupComplete) { flag_ = false; }
  ~QuietPass() { flag_ = earlier_; }
  QuietPass(const QuietPass&) = delete;
  QuietPass& operator=(const QuietPass&) = delete;

private:
  bool& flag_;
  const bool earlier_;
};

}  // namespace settings
