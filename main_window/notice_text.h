#pragma once
// A multi-line notice in CP932 from UTF-8 literal lines, joined by LF.
#include <initializer_list>
#include <string>

#include "platform/text/cp932.h"

inline std::string NoticeText(std::initializer_list<const char8_t*> lines) {
  std::string out;
  bool first = true;
  for (const char8_t* line : lines) {
    if (!first) out += '\n';
    out += sj(line);
    first = false;
  }
  return out;
}
