/*
 * Walks a text character by character and fails it at the first single byte that is not allowed;
 * double-byte characters pass unexamined.
 */
#include "base/line_text.h"

#include "platform/text/cp932.h"

namespace {

bool IsTextByte(unsigned char c, bool severalLines) {
  // 0xA1 to 0xDF are the half-width katakana, one byte each in Shift-JIS.
  if (c == '\t' || (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xDF)) return true;
  return severalLines && (c == '\r' || c == '\n');
}

}  // namespace

bool IsLineText(std::string_view text, bool severalLines) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size();) {
    const size_t length = text::CharLength(text, i);
    if (length == 1 && !IsTextByte(static_cast<unsigned char>(text[i]), severalLines)) return false;
    i += length;
  }
  return true;
}
