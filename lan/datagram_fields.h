#pragma once
// The fields of a received datagram as the LAN receivers read them.
#include <array>
#include <string>
#include <string_view>

#include "platform/text/cp932.h"

// The text cut at every ",": ten fields, empty where the text does not reach;
// fields after the tenth are dropped and a field is kept to its first 99
// bytes, never splitting a double-byte character. A "," byte is never the
// second byte of one, so cutting at it keeps characters whole.
inline std::array<std::string, 10> DatagramFields(std::string_view text) {
  constexpr size_t kFieldBytes = 99;
  std::array<std::string, 10> fields;
  size_t start = 0;
  for (std::string& field : fields) {
    const size_t comma = text.find(',', start);
    field = text::CutBytes(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start), kFieldBytes);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}
