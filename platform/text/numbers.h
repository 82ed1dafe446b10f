#pragma once
// Decimal numbers as the fields and settings texts hold them.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

namespace text {

// The whole text as a decimal int ("-12", "007"); nullopt for anything else.
inline std::optional<int> ParseInt(std::string_view s) {
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// The whole text as a decimal number that may have a fraction ("1.5",
// "-2"); nullopt for anything else, and for what no double holds.
inline std::optional<double> ParseDecimal(std::string_view s) {
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The class library's strict conversion of a whole text to a 32-bit int:
// leading blanks, one sign, then decimal digits, or hexadecimal ones after
// "$", "x" or "0x"; nothing may follow, and the value must fit.
std::optional<int> StrToInt(std::string_view s);

// === Digit runs (numbers.h) ===
// One ASCII digit or more and nothing else.
inline bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// 1 to maxDigits ASCII digits and nothing else, as a number; nullopt
// otherwise. With maxDigits up to 9 the number always fits an int.
inline std::optional<int> ParseDigits(std::string_view s, size_t maxDigits) {
  if (s.size() > maxDigits || !AllDigits(s)) return std::nullopt;
  return ParseInt(s);
}

}  // namespace text
