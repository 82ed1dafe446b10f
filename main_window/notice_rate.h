#pragma once
// How fast notices of one kind reach the message log. A kind is the place in
// the program that posts it. A flood of bad input or of a hostile peer's
// datagrams passes its first few notices; the rest are held, and once a
// second one line stands for them: the newest held notice with the count of
// the others. A notice that repeats the one a sender's datagram caused at
// the same place within a second is folded into it: it is counted, and once
// that second is over one line (the notice with the count) stands for the
// repeats. The log stays readable and the program does not stall on it.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/event_loop.h"

class NoticeRate {
public:
  // Notices of one kind that pass at once; one more line is due each period.
  static constexpr int kBurst = 10;
  static constexpr evloop::Millis kPeriod = 1000;

  // The lines to append now for a notice of kind; sender is the address
  // whose datagram caused it ("" when none did). A notice that may not pass
  // yet is held or folded, and the lines may be due ones of its kind.
  std::vector<std::string> Admit(const std::string& kind, const std::string& sender, const std::string& text,
                                 evloop::Millis now);
  // The lines due now for the held and folded notices, at most one of each
  // for a kind: a notice with the count of the others after its first line.
  std::vector<std::string> TakeDueLines(evloop::Millis now);
  bool Holding() const;

private:
  struct Kind {
    int allowance = kBurst;
    evloop::Millis refilled = 0;
    int held = 0;
    std::string newestHeld;
  };
  // The last notice that a sender's datagram passed at a place, and its
  // repeats since it (or the line that counted the repeats before) was
  // appended.
  struct Fold {
    std::string text;
    evloop::Millis since = 0;
    int repeats = 0;
    bool Takes(const std::string& notice, evloop::Millis now) const;
  };
  using FoldKey = std::pair<std::string, std::string>;  // kind, sender
  // Folds remembered at most: past it, idle ones go, and while none is idle
  // a new sender's notices are not folded (the rate still bounds them).
  static constexpr size_t kMaxFolds = 1024;

  static void Refill(Kind& kind, evloop::Millis now);
  static void TakeDueFold(Fold& fold, Kind& kind, evloop::Millis now, std::vector<std::string>& lines);
  static void TakeDueHeld(Kind& kind, std::vector<std::string>& lines);
  static void TakeEndedFold(Fold& fold, std::vector<std::string>& lines);
  void RememberFold(const FoldKey& key, const std::string& text, evloop::Millis now);
  void DropIdleFolds(evloop::Millis now);
  // One entry for each place that ever posted, so their number is bounded.
  std::map<std::string, Kind> kinds_;
  std::map<FoldKey, Fold> folds_;
};

// text with "（ほか <others> 件）" after its first line, which names what happened.
std::string WithCountOfOthers(std::string text, int others);
