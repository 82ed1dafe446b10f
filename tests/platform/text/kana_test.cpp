/*
 * Checks the conversions between half-width katakana, full-width katakana and hiragana on CP932
 * strings. The tables hold UTF-8 literals, which sj turns into CP932 before a conversion, and
 * results go back through ToUtf8 so that a failure is readable. A conversion has to walk whole
 * characters, since a second byte can equal an ASCII or half-width kana byte.
 */
#include "platform/text/kana.h"

#include <gtest/gtest.h>

#include "platform/text/cp932.h"

namespace text {
namespace {

struct Case {
  const char8_t* from;
  const char8_t* to;
};

TEST(KanaTables, FullWidthJoinsVoicedMarksAndWidensAscii) {
  // A voiced mark joins the kana before it where a combined character exists: ｶﾞ becomes ガ, but ﾞ
  // at the start and ﾟ after ｱ become marks of their own.
  for (auto [from, to] : {Case{u8"ｶﾞｯｺｳ", u8"ガッコウ"}, Case{u8"ﾊﾟﾝ", u8"パン"}, Case{u8"ABC", u8"ＡＢＣ"},
                          Case{u8"ｳﾞｧｲｵﾘﾝ", u8"ヴァイオリン"}, Case{u8"a b", u8"ａ　ｂ"},
                          Case{u8"ﾞｱﾟ", u8"゛ア゜"}, Case{u8"｢ｷｮｳ｣｡", u8"「キョウ」。"},
                          Case{u8"表ｶ", u8"表カ"}, Case{u8"", u8""}})
    EXPECT_EQ(ToUtf8(ToFullWidth(sj(from))), ToUtf8(sj(to))) << ToUtf8(sj(from));
}

TEST(KanaTables, HiraganaLeavesKatakanaWithoutAHiraganaForm) {
  for (auto [from, to] : {Case{u8"ガッコウ", u8"がっこう"}, Case{u8"パン", u8"ぱん"}, Case{u8"ヴヵヶ", u8"ヴヵヶ"},
                          Case{u8"キョウー", u8"きょうー"}, Case{u8"ｶﾀ", u8"ｶﾀ"}, Case{u8"ABC漢", u8"ABC漢"}})
    EXPECT_EQ(ToUtf8(ToHiragana(sj(from))), ToUtf8(sj(to))) << ToUtf8(sj(from));
}

TEST(KanaTables, HalfWidthKatakanaSplitsVoicedMarks) {
  // Half-width katakana already there passes through, as do kana without a half-width form, such
  // as ゐ and ヶ.
  for (auto [from, to] : {Case{u8"がっこう", u8"ｶﾞｯｺｳ"}, Case{u8"パン", u8"ﾊﾟﾝ"}, Case{u8"ヴ", u8"ｳﾞ"},
                          Case{u8"きょう", u8"ｷｮｳ"}, Case{u8"ｷｮｳ", u8"ｷｮｳ"}, Case{u8"ゐヶ漢A", u8"ゐヶ漢A"}})
    EXPECT_EQ(ToUtf8(ToHalfWidthKatakana(sj(from))), ToUtf8(sj(to))) << ToUtf8(sj(from));
}

TEST(KanaTables, RoundTripThroughTheThreeForms) {
  const std::string half = sj(u8"ｼﾞﾃﾝｼｬﾆﾉｯﾃﾎﾟｽﾄﾍ");
  EXPECT_EQ(ToHalfWidthKatakana(ToHiragana(ToFullWidth(half))), half);
}

// A trail byte that looks like a half-width kana or ASCII never maps alone.
TEST(KanaTables, DoubleByteCharactersStayWhole) {
  const std::string trap = sj(u8"表ソ能");  // trail bytes 0x5C
  EXPECT_EQ(ToFullWidth(trap), trap);
  // Here ソ shrinks from two bytes to one while 表, with the same second byte, stays as it is.
  EXPECT_EQ(ToHalfWidthKatakana(sj(u8"ソ表")), sj(u8"ｿ表"));
  const std::string truncated = std::string("\xB6") + "\x83";  // ｶ and a lone lead byte at the end
  // The lone lead byte is copied unchanged, with no read past the end.
  EXPECT_EQ(ToFullWidth(truncated), sj(u8"カ") + "\x83");
}

}  // namespace
}  // namespace text
