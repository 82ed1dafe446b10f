/*
 * Supplies the header line and splits a numbered line at its first two colons, dropping what
 * follows the second.
 */
#include "base/settings_text.h"

#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

const std::string& SettingsHeader() { return sj(u8"999:＜番号付き表示設定ファイル２＞"); }

std::optional<SettingsLine> ParseSettingsLine(const std::string& line) {
  const size_t colon = line.find(':');
  // Without a colon the count is npos, so the whole line is the key and the value stays empty.
  const std::string_view keyField = std::string_view(line).substr(0, colon);
  const std::optional<int> key = text::ParseInt(keyField);
  if (!key) return std::nullopt;
  SettingsLine parsed;
  parsed.key = *key;
  if (colon != std::string::npos) {
    const size_t next = line.find(':', colon + 1);
    // "12:abc:note" gives "abc"; without a second colon the value runs to the line's end.
    parsed.value = line.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
  }
  return parsed;
}
