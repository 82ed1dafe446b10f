#pragma once
// The numbered settings text: a header line, then "key:value:comment" lines.
#include <optional>
#include <string>

// The first line of every settings text, in CP932.
const std::string& SettingsHeader();

struct SettingsLine {
  int key = 0;
  std::string value;
};

// The key (decimal, leading zeros allowed) and the value of one line;
// nullopt when the key field is not a decimal number.
std::optional<SettingsLine> ParseSettingsLine(const std::string& line);

// The largest settings file read; a settings text is tens of kilobytes.
constexpr size_t kMaxSettingsFileBytes = 1u << 20;
// The most lines of it read. A settings text has a line a key, about a
// thousand of them; a file of line breaks would cost a line object for each.
constexpr int kMaxSettingsFileLines = 4000;
