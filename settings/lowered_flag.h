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

}  // namespace settings
