#pragma once
// A text placed as one field of a comma-separated line (a slide page's
// header or frame, a peer command): a comma inside it would split the field
// on read-back, so it is written as the full-width comma "，". No trail byte
// of a double-byte character is a comma, so the bytes can be replaced as they are.
#include <string>

#include "platform/text/cp932.h"

inline std::string CommaFieldText(const std::string& text) {
  if (text.find(',') == std::string::npos) return text;
  static const std::string fullWidthComma = sj(u8"，");
  return text::ReplaceAll(text, ",", fullWidthComma);
}
