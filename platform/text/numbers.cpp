/*
 * Parses a whole text as a 32-bit integer, decimal or hexadecimal, and returns nullopt for
 * anything malformed or out of range. The sign is read before the base prefix, so "-$10" gives
 * -16.
 */
#include "platform/text/numbers.h"

#include <cstdint>

namespace text {

std::optional<int> StrToInt(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A bare sign or prefix such as "-" or "0x" has no digits and fails, as does an empty text.
  if (i == s.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < s.size(); ++i) {
    int digit;
    const char c = s[i];
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    value = value * base + digit;
    // A hexadecimal text may spell the 32 bits of a negative value.
    if (value > (base == 16 ? int64_t{0xFFFFFFFF} : int64_t{INT32_MAX} + 1)) return std::nullopt;
  }
  // Unsigned hexadecimal keeps its bit pattern: "$FFFFFFFF" gives -1. With a minus sign the range
  // check below applies instead, so "-$80000001" fails.
  if (base == 16 && !negative) return static_cast<int>(static_cast<uint32_t>(value));
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace text
