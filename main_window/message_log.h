#pragma once
// The program-wide message log. Ttalk2e::PostMessageLog is the way every
// window reports; PostNotice also works before the main window and the
// message window exist (their entries wait and are appended when it does).
#include <functional>
#include <string>
#include <vector>

#include "main_window/notice_place.h"

void PostNotice(const std::string& text, NoticePlace where = {});

// A line added to the message window's log as it stands: no separator, no time.
void AddBareLogLine(const std::string& line);

// Entries posted before the message window was created, in order.
std::vector<std::string> TakePendingLogEntries();

// Called with every entry (CP932) as it is posted; headless runs print it.
std::function<void(const std::string& text)>& MessageLogEcho();

// The log keeps at most this many lines; older ones are trimmed so that a
// long event cannot exhaust memory.
constexpr int kMaxMessageLogLines = 20000;
