/*
 * Converts CP932 text between half-width and full-width forms and from katakana to hiragana. Three
 * tables, one for each direction, are built from constant character lists on first use and kept
 * for the rest of the run. HalfWidthMap reads HiraganaMap while it is being built. The public
 * functions differ in the table they hand to MapChars and in whether it joins a voiced mark with
 * the kana before it; a character that the table lacks is copied through unchanged.
 */
#include "platform/text/kana.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/text/cp932.h"
#include "platform/text/utf8.h"

namespace text {
namespace {

using CharMap = std::unordered_map<std::string, std::string>;

// The CP932 form of a code point; empty when CP932 has none.
std::string Cp932Char(char32_t cp) {
  const std::string utf8 = text::Utf8OfCodePoint(cp);
  std::string converted = FromUtf8(utf8);
  // The round trip catches a converter that substitutes something else: whatever does not come
  // back as the same UTF-8 counts as absent.
  if (ToUtf8(converted) != utf8) return {};
  return converted;
}

// Adds the pairs of two aligned lists of characters.
void AddPairs(CharMap& map, std::u8string_view from, std::u8string_view to, bool forward) {
  const std::string a = FromUtf8(std::string(from.begin(), from.end()));
  const std::string b = FromUtf8(std::string(to.begin(), to.end()));
  // The indices advance separately because a half-width kana takes one byte and its full-width
  // partner two.
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    const size_t na = CharLength(a, i), nb = CharLength(b, j);
    if (forward)
      map.emplace(a.substr(i, na), b.substr(j, nb));
    else
      map.emplace(b.substr(j, nb), a.substr(i, na));
    i += na;
    j += nb;
  }
}

// This list and kFullKana must keep the same order, since AddPairs matches them by position alone.
constexpr std::u8string_view kHalfKana = u8"｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ";
constexpr std::u8string_view kFullKana = u8"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
// Voiced: each half-width base with its mark, as two bytes.
constexpr std::u8string_view kVoicedHalf = u8"ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎｳ";
constexpr std::u8string_view kVoicedFull = u8"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
constexpr std::u8string_view kSemiVoicedHalf = u8"ﾊﾋﾌﾍﾎ";
constexpr std::u8string_view kSemiVoicedFull = u8"パピプペポ";

void AddVoiced(CharMap& map, std::u8string_view half, std::u8string_view full, const char* mark, bool toFull) {
  const std::string h = FromUtf8(std::string(half.begin(), half.end()));
  const std::string f = FromUtf8(std::string(full.begin(), full.end()));
  // Base i is one byte of h and its voiced form bytes 2i and 2i+1 of f: ｷ at index 1 pairs with ギ
  // at bytes 2 and 3.
  for (size_t i = 0; i < h.size(); ++i) {
    const std::string joined = h.substr(i, 1) + mark;
    const std::string wide = f.substr(2 * i, 2);
    if (toFull)
      map.emplace(joined, wide);
    else
      map.emplace(wide, joined);
  }
}

const CharMap& FullWidthMap() {
  static const CharMap map = [] {
    CharMap m;
    AddPairs(m, kHalfKana, kFullKana, true);
    AddVoiced(m, kVoicedHalf, kVoicedFull, "\xDE", true);
    AddVoiced(m, kSemiVoicedHalf, kSemiVoicedFull, "\xDF", true);
    // The space needs its own entry: the offset used below starts at 0x21, where "!" becomes
    // U+FF01.
    m.emplace(" ", Cp932Char(0x3000));
    for (char32_t c = 0x21; c <= 0x7E; ++c)
      if (std::string wide = Cp932Char(0xFF00 + c - 0x20); !wide.empty()) m.emplace(std::string(1, char(c)), wide);
    return m;
  }();
  return map;
}

// Katakana ァ to ヶ and the iteration marks ヽ ヾ, each with the hiragana CP932 has.
const CharMap& HiraganaMap() {
  static const CharMap map = [] {
    CharMap m;
    auto add = [&](char32_t katakana) {
      // Hiragana lie 0x60 below katakana: ア U+30A2 gives あ U+3042.
      const std::string from = Cp932Char(katakana), to = Cp932Char(katakana - 0x60);
      if (!from.empty() && !to.empty()) m.emplace(from, to);
    };
    for (char32_t c = 0x30A1; c <= 0x30F6; ++c) add(c);
    add(0x30FD);
    add(0x30FE);
    return m;
  }();
  return map;
}

const CharMap& HalfWidthMap() {
  static const CharMap map = [] {
    CharMap m;
    AddPairs(m, kHalfKana, kFullKana, false);
    AddVoiced(m, kVoicedHalf, kVoicedFull, "\xDE", false);
    AddVoiced(m, kSemiVoicedHalf, kSemiVoicedFull, "\xDF", false);
    // Needs the katakana entries made above, because it copies their half-width forms.
    for (const auto& [katakana, hiragana] : HiraganaMap())
      if (auto half = m.find(katakana); half != m.end()) m.emplace(hiragana, half->second);
    return m;
  }();
  return map;
}

bool IsVoicedMark(char c) { return c == '\xDE' || c == '\xDF'; }

// Maps s character by character; with joinMarks a half-width kana and the
// voiced mark after it are looked up together first.
std::string MapChars(std::string_view s, const CharMap& map, bool joinMarks) {
  std::string result;
  result.reserve(s.size() * 2);
  std::string key;
  for (size_t pos = 0; pos < s.size();) {
    size_t n = CharLength(s, pos);
    if (joinMarks && n == 1 && pos + 1 < s.size() && IsVoicedMark(s[pos + 1])) {
      key.assign(s.substr(pos, 2));
      if (auto it = map.find(key); it != map.end()) {
        result += it->second;
        pos += 2;
        continue;
      }
    }
    // Also reached when kana and mark have no joined form, as in ｱﾞ: the kana is mapped alone and
    // the mark on the next pass.
    key.assign(s.substr(pos, n));
    auto it = map.find(key);
    result += it == map.end() ? key : it->second;
    pos += n;
  }
  return result;
}

}  // namespace

std::string ToFullWidth(std::string_view s) { return MapChars(s, FullWidthMap(), true); }

std::string ToHiragana(std::string_view s) { return MapChars(s, HiraganaMap(), false); }

std::string ToHalfWidthKatakana(std::string_view s) { return MapChars(s, HalfWidthMap(), false); }

}  // namespace text
