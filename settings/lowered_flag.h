#pragma once
// A flag kept down for a scope and raised again however the scope ends, a
// handler's exception included: loading settings lowers StartupComplete so
// that the handlers it runs stay quiet, and must never leave it down.

namespace settings {

class LoweredFlag {
public:
  explicit LoweredFlag(bool& flag) : flag_(flag) { flag_ = false; }
  ~LoweredFlag() { flag_ = true; }
  LoweredFlag(const LoweredFlag&) = delete;
  LoweredFlag& operator=(const LoweredFlag&) = delete;

private:
  bool& flag_;
};

// The opposite: a flag kept up for a scope.
class RaisedFlag {
public:
  explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RaisedFlag() { flag_ = false; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
  bool& flag_;
};

}  // namespace settings
