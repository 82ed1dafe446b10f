#pragma once
// How often each peer's slide page may take the screen from the live
// captions: once a period. Each switch saves and later applies the live
// display settings, so a peer alternating pages and captions would
// otherwise cost a settings pass per datagram pair. The peers remembered are
// bounded: past the bound, those idle for a period go; while none is idle, a
// new peer waits.
#include <cstddef>
#include <map>
#include <string>

#include "platform/loop/event_loop.h"

class SwitchPace {
public:
  static constexpr evloop::Millis kPeriod = 1000;
  static constexpr size_t kMaxPeers = 256;

  // True, and the switch counted, when peer may switch at now.
  bool Take(const std::string& peer, evloop::Millis now) {
    if (const auto last = last_.find(peer); last != last_.end()) {
      if (now - last->second < kPeriod) return false;
      last->second = now;
      return true;
    }
    if (last_.size() >= kMaxPeers) std::erase_if(last_, [now](const auto& seen) { return now - seen.second >= kPeriod; });
    if (last_.size() >= kMaxPeers) return false;
    last_.emplace(peer, now);
    return true;
  }

private:
  std::map<std::string, evloop::Millis> last_;
};
