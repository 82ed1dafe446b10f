/*
 * Finds the Unicode code point of the CP932 character at a byte position by table lookup. The
 * first call fills the table by converting single bytes and lead/trail pairs through UTF-8, and
 * later calls only index it.
 */
#include <array>
#include <memory>

#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"

namespace gfx::fonts {

namespace {

// Takes only the first character. E3 81 82 starts as 3 from the lead's low four bits, becomes 0xC1
// with the second byte and 0x3042 with the third. Empty or cut-off input gives '?'.
char32_t FirstCodePoint(std::string_view utf8) {
  if (utf8.empty()) return U'?';
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length > utf8.size()) return U'?';
  char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  return code;
}

char32_t ConvertOnce(std::string_view cp932) { return FirstCodePoint(text::ToUtf8(cp932)); }

// Indexed by the byte of a single-byte character, or by lead << 8 | trail:
// lead bytes start at 0x81, so the two ranges never meet.
using Table = std::array<char32_t, 0x10000>;

// Built on the heap, as 65536 entries are a lot for a stack.
std::unique_ptr<Table> BuildTable() {
  auto table = std::make_unique<Table>();
  table->fill(U'?');
  for (int b = 0; b < 0x100; ++b) {
    const char single = static_cast<char>(b);
    (*table)[b] = ConvertOnce(std::string_view(&single, 1));
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!text::IsLeadByte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      (*table)[lead << 8 | trail] = ConvertOnce(std::string_view(pair, 2));
    }
  }
  return table;
}

}  // namespace

// The position must lie inside the text and at the start of a character.
char32_t DecodeCp932Char(std::string_view cp932, size_t pos) {
  static const std::unique_ptr<Table> table = BuildTable();
  const auto lead = static_cast<unsigned char>(cp932[pos]);
  if (text::CharLength(cp932, pos) == 1) return (*table)[lead];
  return (*table)[lead << 8 | static_cast<unsigned char>(cp932[pos + 1])];
}

}  // namespace gfx::fonts
