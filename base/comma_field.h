#pragma once
// A text placed as one field of a comma-separated line (a slide page's
// header or frame, a peer command): a comma inside it would split the field
// on read-back, so it is written as the full-width comma "，". No trail byte
// of a double-byte character is a comma, so the bytes can be replaced as they are.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/cp932.h"

inline std::string CommaFieldText(const std::string& text) {
  if (text.find(',') == std::string::npos) return text;
  static const std::string fullWidthComma = sj(u8"，");
  return text::ReplaceAll(text, ",", fullWidthComma);
}

// The line of these fields, each written through CommaFieldText, joined by ",".
std::string CommaFieldsLine(const std::vector<std::string>& fields);

// The fields of a line of comma fields, split at every ",": fields past
// maxFields are not looked at, and each is cut to maxFieldBytes on a whole
// character. An empty line is one empty field.
std::vector<std::string> SplitCommaFields(std::string_view line, size_t maxFields = std::numeric_limits<size_t>::max(),
                                          size_t maxFieldBytes = std::numeric_limits<size_t>::max());
