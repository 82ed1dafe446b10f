#pragma once
// The line break of the caption text: every line of the display, of an input
// box and of a committed entry ends with CR LF.
#include <string_view>

inline constexpr std::string_view kCrLf = "\r\n";
