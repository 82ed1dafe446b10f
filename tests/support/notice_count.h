#pragma once
// Counting notices in the message log when a flood of one kind was held back:
// a line that stands for held notices counts them after its first line.
#include <string>

#include "main_window/msg_box.h"
#include "platform/text/cp932.h"

namespace hanaso_test {

// How many notices a log line stands for: itself and the held ones it counts.
inline int NoticesOfLine(const std::string& line) {
  const std::string mark = sj(u8"（ほか ");
  const size_t at = line.find(mark);
  return at == std::string::npos ? 1 : 1 + std::stoi(line.substr(at + mark.size()));
}

// How many notices whose first line holds text (CP932) the log stands for.
inline int NoticesPosted(const std::string& text) {
  int notices = 0;
  for (const std::string& line : F_msg_box->RichEdit1->Lines().Lines())
    if (line.find(text) != std::string::npos) notices += NoticesOfLine(line);
  return notices;
}

}  // namespace hanaso_test
