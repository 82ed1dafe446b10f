/*
 * Chooses a decoder by the leading mark and brings the rest to CP932 by way of UTF-8. UTF-16 is
 * rewritten as UTF-8 unit by unit first, so both kinds end in FromUtf8. Unmarked text is returned
 * byte for byte.
 */
#include "platform/text/byte_order_mark.h"

#include "platform/text/cp932.h"
#include "platform/text/utf8.h"

namespace text {
namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

char32_t Utf16Unit(std::string_view bytes, size_t pos, bool bigEndian) {
  const auto first = static_cast<unsigned char>(bytes[pos]);
  const auto second = static_cast<unsigned char>(bytes[pos + 1]);
  return bigEndian ? static_cast<char32_t>(first << 8 | second) : static_cast<char32_t>(second << 8 | first);
}

// Code page 932 has no place for characters beyond U+FFFF.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string utf8;
  // Two bytes of UTF-16 give at most three of UTF-8, hence 3/2.
  utf8.reserve(bytes.size() * 3 / 2);
  for (size_t pos = 0; pos + 1 < bytes.size(); pos += 2) {
    const char32_t unit = Utf16Unit(bytes, pos, bigEndian);
    if (!IsHighSurrogate(unit) && !IsLowSurrogate(unit)) {
      utf8 += Utf8OfCodePoint(unit);
      continue;
    }
    // A full pair is skipped whole and gives one "?": 3D D8 00 DE, little-endian, is D83D DE00.
    if (IsHighSurrogate(unit) && pos + 3 < bytes.size() && IsLowSurrogate(Utf16Unit(bytes, pos + 2, bigEndian)))
      pos += 2;
    utf8 += '?';
  }
  return utf8;
}

}  // namespace

std::string Cp932OfMarkedText(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return FromUtf8(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return FromUtf8(Utf16ToUtf8(bytes.substr(2), false));
  if (bytes.starts_with("\xFE\xFF")) return FromUtf8(Utf16ToUtf8(bytes.substr(2), true));
  return std::string(bytes);
}

}  // namespace text
