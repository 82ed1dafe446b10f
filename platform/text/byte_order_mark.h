#pragma once
// Text files written by other programs: a byte-order mark says how they are encoded.
#include <string>
#include <string_view>

namespace text {

// A file's bytes as CP932: a UTF-8 or UTF-16 (little- or big-endian)
// byte-order mark is honoured and dropped; any other file is CP932 already.
// Characters beyond U+FFFF and lone surrogates become "?"; an odd last byte
// of UTF-16 is dropped.
std::string Cp932OfMarkedText(std::string_view bytes);

}  // namespace text
