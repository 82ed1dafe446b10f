#pragma once
// Kana and width mapping of CP932 text, as the reading of a conversion needs
// it: half-width katakana to full width, katakana to hiragana, and back to
// half-width katakana. Characters without a counterpart stay as they are.
#include <string>
#include <string_view>

namespace text {

// Half-width katakana (voiced marks joined: "ｶﾞ" → "ガ") and ASCII to full width.
std::string ToFullWidth(std::string_view s);
// Full-width katakana to hiragana; "ヴ", "ヵ" and "ヶ" have no hiragana in CP932 and stay.
std::string ToHiragana(std::string_view s);
// Hiragana and full-width katakana to half-width katakana ("ガ" → "ｶﾞ").
std::string ToHalfWidthKatakana(std::string_view s);

}  // namespace text
