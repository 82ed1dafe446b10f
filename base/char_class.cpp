/*
 * Sorts a character by its first two bytes into a CharClassKind; a pair in no listed range, such
 * as 0x82 0x9B, becomes kOtherDoubleByte.
 */
#include "base/char_class.h"

int CharClass(std::string_view ch) {
  if (ch.size() < 2) return kSingleByte;
  const auto lead = static_cast<unsigned char>(ch[0]);
  const auto trail = static_cast<unsigned char>(ch[1]);
  if (lead == 0x81 && trail >= 0x41) return kFullWidthSymbol;
  if (lead == 0x82 && trail >= 0x9F && trail <= 0xF1) return kHiragana;
  if (lead == 0x83 && trail >= 0x40 && trail <= 0x96) return kKatakana;
  if (lead == 0x82 && trail >= 0x4F && trail <= 0x9A) return kFullWidthAlnum;
  return kOtherDoubleByte;
}
