#pragma once
// Whole decimal numbers as the fields and settings texts hold them.
#include <charconv>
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

}  // namespace text
