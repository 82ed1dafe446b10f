#pragma once
// The program-wide message log. Ttalk2e::PostMessageLog is the way every
// window reports; PostNotice also works before the main window and the
// message window exist (their entries wait and are appended when it does).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "main_window/notice_place.h"

void PostNotice(const std::string& text, NoticePlace where = {});

// What a work file runs on its writer's thread when lines given to it could
// not be written: the notice that the lines where gave up are lost, posted
// through the loop running now.
std::function<void()> LostLinesNotice(const std::string& where);

// A line added to the message window's log as it stands: no separator, no time.
void AddBareLogLine(const std::string& line);

// Entries posted before the message window was created, in order.
std::vector<std::string> TakePendingLogEntries();

// Called with every entry (CP932) as it is posted; headless runs print it.
std::function<void(const std::string& text)>& MessageLogEcho();

// The window keeps at most this many lines and bytes; older entries move to
// its work file, so that a long event cannot exhaust memory.
constexpr int kMaxMessageLogLines = 20000;
constexpr size_t kMaxMessageLogBytes = 2u << 20;
// What the whole log of a session (its work file and the window) keeps at
// most on disk: far beyond years of real notices, reached only by a flood.
// Entries that leave the window past it are left out, and the window's first
// line says how many lines that took.
constexpr int64_t kMaxMessageLogSessionBytes = 8 << 20;

// The first of lines that a bounded window keeps when it trims: nine tenths
// of its bounds stay, counted from its end, so that trimming stays rare.
// Lines before first are not the window's own and stay.
size_t FirstLineWithinBounds(const std::vector<std::string>& lines, size_t first, size_t maxLines, size_t maxBytes);

// While the datagram of a sender is handled, the notices it causes are from
// that sender: the log folds the repeats of one sender's notice.
class NoticeSenderScope {
public:
  explicit NoticeSenderScope(std::string address);
  ~NoticeSenderScope();
  NoticeSenderScope(const NoticeSenderScope&) = delete;
  NoticeSenderScope& operator=(const NoticeSenderScope&) = delete;
  // The sender of the datagram being handled; "" when none is.
  static const std::string& Current();

private:
  std::string outer_;
};
