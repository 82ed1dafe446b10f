#pragma once
// How fast notices of one kind reach the message log. A kind is the place in
// the program that posts it. A flood of bad input or of a hostile peer's
// datagrams passes its first few notices; the rest are held, and once a
// second one line stands for them: the newest held notice with the count of
// the others. The log stays readable and the program does not stall on it.
#include <map>
#include <string>
#include <vector>

#include "platform/loop/event_loop.h"

class NoticeRate {
public:
  // Notices of one kind that pass at once; one more line is due each period.
  static constexpr int kBurst = 10;
  static constexpr evloop::Millis kPeriod = 1000;

  // Whether a notice may go to the log now; one that may not is held.
  bool Admit(const std::string& kind, const std::string& text, evloop::Millis now);
  // The lines due now for the held notices, at most one for each kind: the
  // newest held notice with the count of the others after its first line.
  std::vector<std::string> TakeDueLines(evloop::Millis now);
  bool Holding() const;

private:
  struct Kind {
    int allowance = kBurst;
    evloop::Millis refilled = 0;
    int held = 0;
    std::string newestHeld;
  };
  static void Refill(Kind& kind, evloop::Millis now);
  static std::string LineFor(const Kind& kind);
  // One entry for each place that ever posted, so their number is bounded.
  std::map<std::string, Kind> kinds_;
};
