#pragma once
// The kind of a Shift-JIS character, as the caret moves and the rule learning
// of the template pre-roll tell words apart.
#include <string_view>

enum CharClassKind : int {
  kFullWidthSymbol = 0,  // first byte 0x81
  kHiragana = 1,         // 0x82 0x9F-0xF1
  kKatakana = 2,         // 0x83 0x40-0x96
  kFullWidthAlnum = 3,   // 0x82 0x4F-0x9A
  kOtherDoubleByte = 4,  // kanji and the rest
  kSingleByte = 5,       // ASCII and half-width katakana
};

// The class of the whole character at the start of ch (one or two bytes);
// a lone byte counts as single-byte.
int CharClass(std::string_view ch);
