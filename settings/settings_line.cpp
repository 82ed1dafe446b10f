// Taking a settings line apart, on whole characters.
#include "settings/settings_line.h"

#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace settings {

namespace {

// Text lines hold no control bytes but the tab; a binary file does.
bool HoldsControlBytes(std::string_view line) {
  for (size_t at = 0; at < line.size(); at += text::CharLength(line, at)) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace

KeyLine ReadKeyLine(std::string_view line) {
  KeyLine read;
  if (line.size() > kMaxSettingsLineBytes || HoldsControlBytes(line)) {
    read.fault = LineFault::Unreadable;
    return read;
  }
  const size_t keyColon = line.find(':');
  const std::optional<int> key = text::ParseInt(line.substr(0, keyColon));
  if (!key) {
    read.fault = LineFault::NoKey;
    return read;
  }
  read.key = *key;
  if (keyColon == std::string_view::npos) return read;
  const size_t lastColon = line.rfind(':');
  const size_t valueEnd = lastColon == keyColon ? line.size() : lastColon;
  read.value = std::string(line.substr(keyColon + 1, valueEnd - keyColon - 1));
  return read;
}

std::string WithLineBreaks(const std::string& value) { return text::ReplaceAll(value, sj(u8"$改行$"), "\r\n"); }

}  // namespace settings
