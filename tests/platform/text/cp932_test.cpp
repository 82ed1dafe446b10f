#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace text {
namespace {

constexpr auto npos = std::string_view::npos;

// "a" 表 ＝ ｱ ソ "z": every double-byte character here has a trail byte that
// is also a lead byte or ASCII.
const std::string kMixed = "a\x95\x5C\x81\x81\xB1\x83\x5Cz";
const std::vector<size_t> kMixedStarts = {0, 1, 3, 5, 6, 8};

TEST(Cp932Bytes, LeadByteRanges) {
  struct Case {
    unsigned char byte;
    bool lead;
  };
  for (auto [byte, lead] : {Case{0x40, false}, Case{0x5C, false}, Case{0x7F, false}, Case{0x80, false},
                            Case{0x81, true}, Case{0x9F, true}, Case{0xA0, false}, Case{0xB1, false},
                            Case{0xDF, false}, Case{0xE0, true}, Case{0xFC, true}, Case{0xFD, false}})
    EXPECT_EQ(IsLeadByte(byte), lead) << std::hex << int{byte};
}

TEST(Cp932Bytes, CharLengthKeepsTrapCharactersWhole) {
  struct Case {
    std::string s;
    size_t pos;
    size_t length;
  };
  const Case cases[] = {
      {"\x95\x5C", 0, 2},  // 表: trail is '\'
      {"\x83\x5C", 0, 2},  // ソ: trail is '\'
      {"\x81\x5B", 0, 2},  // ー: trail is '['
      {"\x81\x81", 0, 2},  // ＝: trail is itself a lead byte
      {"\x81\x81", 1, 1},  // a lead byte at the very end
      {"\xB1", 0, 1},      // half-width katakana
      {"\x81\x20", 0, 1},  // no trail byte follows
      {"\x81\x7F", 0, 1},
      {"\x81\xFD", 0, 1},
      {"\xE0\x40", 0, 2},
      {"\xFC\xFC", 0, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(CharLength(c.s, c.pos), c.length) << ToUtf8(c.s) << " at " << c.pos;
}

TEST(Cp932Walk, CharStartFindsTheCharacterOfEveryByte) {
  const std::vector<size_t> expected = {0, 1, 1, 3, 3, 5, 6, 6, 8};
  for (size_t pos = 0; pos < kMixed.size(); ++pos) EXPECT_EQ(CharStart(kMixed, pos), expected[pos]) << pos;
  EXPECT_EQ(CharStart(kMixed, kMixed.size()), kMixed.size());
}

// The count goes eight bytes at a time: a double-byte or half-width
// character at any place of eight bytes still counts once, and so do the
// characters of a run of bytes that may lead as well as trail, however
// long, wherever it starts and whether a character ends before it.
TEST(Cp932Walk, CharCountMatchesTheWalkWhereverACharacterSits) {
  const std::string ascii(20, 'a');
  std::vector<std::string> inners = {kMixed, std::string("\xB1"), std::string("\x95"), kMixed + kMixed + kMixed};
  for (size_t run = 1; run <= 19; ++run) {
    inners.push_back(std::string(run, '\x81'));
    inners.push_back("\xB1" + std::string(run, '\x81') + "\xB1\x95\x5C");
  }
  for (const std::string& inner : inners)
    for (size_t before = 0; before <= 9; ++before) {
      const std::string s = ascii.substr(0, before) + inner + ascii.substr(0, 17 - before);
      size_t walked = 0;
      for (size_t pos = 0; pos < s.size(); pos += CharLength(s, pos)) ++walked;
      EXPECT_EQ(CharCount(s), walked) << ToUtf8(inner) << " after " << before;
    }
  EXPECT_EQ(CharCount(""), 0u);
  EXPECT_EQ(CharCount(ascii), 20u);
  EXPECT_EQ(CharCount(ascii + "\x95\x5C"), 21u);
}

TEST(Cp932Walk, LastCharStartWalksForward) {
  EXPECT_EQ(LastCharStart(kMixed), 8u);
  EXPECT_EQ(LastCharStart("\x81\x81\x81"), 2u);      // ＝ then a lone lead byte
  EXPECT_EQ(LastCharStart("\x81\x81\x81\x81"), 2u);  // ＝＝, not a character at 1 or 3
  EXPECT_EQ(LastCharStart("\x95\x5C"), 0u);
  EXPECT_EQ(LastCharStart(""), 0u);
}

TEST(Cp932Cut, CutBytesTable) {
  struct Case {
    std::string s;
    size_t max;
    std::string cut;
  };
  const Case cases[] = {
      {"a\x95\x5C", 2, "a"},
      {"a\x95\x5C", 3, "a\x95\x5C"},
      {"\x95\x5C\x95\x5C", 3, "\x95\x5C"},
      {"\x81\x81\x81\x81", 3, "\x81\x81"},
      {"abc", 0, ""},
      {"ab", 5, "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(CutBytes(c.s, c.max), c.cut) << ToUtf8(c.s) << " / " << c.max;
}

TEST(Cp932Cut, CutBytesNeverSplitsACharacterAndLosesAtMostOneByte) {
  for (size_t max = 0; max <= kMixed.size(); ++max) {
    const size_t length = CutBytes(kMixed, max).size();
    EXPECT_LE(length, max);
    EXPECT_GE(length + 1, max);
    EXPECT_TRUE(length == kMixed.size() || CharStart(kMixed, length) == length) << max;
  }
}

TEST(Cp932Find, MatchesOnlyWholeCharacters) {
  struct Case {
    std::string s, needle;
    size_t from, found;
  };
  const Case cases[] = {
      {"\x95\x5C", "\\", 0, npos},             // '\' inside 表
      {"\x95\x5C\\", "\\", 0, 2},              // the real '\' after it
      {"\x83\x5C\\", "\\", 0, 2},              // after ソ
      {"\x81\x5B" "a", "[", 0, npos},          // '[' inside ー
      {"a\x81\x81\x81\x81", "\x81\x81", 0, 1},  // ＝＝
      {"a\x81\x81\x81\x81", "\x81\x81", 2, 3},  // never the trail-lead pair at 2
      {"ab\x95\x5C", "ab\x95", 0, npos},       // would end inside 表
      {"abcabc", "bc", 2, 4},
      {"abc", "", 0, npos},
      {"abc", "c", 4, npos},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindText(c.s, c.needle, c.from), c.found) << ToUtf8(c.s) << " / " << ToUtf8(c.needle) << " from " << c.from;
}

TEST(Cp932Find, CaseAndWholeWordChoicesTable) {
  const size_t npos = std::string::npos;
  struct Case {
    std::string s, needle;
    size_t from;
    bool matchCase, wholeWord;
    size_t found;
  };
  const Case cases[] = {
      {"xABC", "abc", 0, true, false, npos},
      {"xABC", "abc", 0, false, false, 1},
      {"\x82\x60" "A", "\x82\x81", 0, false, false, npos},  // Ａ is no a: double-byte letters keep their case
      {"\x95\x5C" "a", "\\", 0, false, false, npos},        // never inside 表
      {"ab\x95\x5C", "ab\x95", 0, false, false, npos},       // would end inside 表
      {"concat cat", "cat", 0, true, true, 7},
      {"cat_1 cat", "cat", 0, true, true, 6},
      {"\x82\xA0" "cat\x82\xA0", "cat", 0, true, true, 2},  // あcatあ: a double-byte neighbour is no letter
      {"cat cat", "cat", 1, true, true, 4},
      {"abc", "", 0, false, false, npos},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindText(c.s, c.needle, c.from, c.matchCase, c.wholeWord), c.found)
        << ToUtf8(c.s) << " / " << ToUtf8(c.needle) << " case " << c.matchCase << " word " << c.wholeWord;
}

TEST(Cp932Find, ReplaceAllTable) {
  struct Case {
    std::string s, from, to, result;
  };
  const Case cases[] = {
      {"\x95\x5C\\\x95\x5C", "\\", "/", "\x95\x5C/\x95\x5C"},
      {"a\x81\x81\x81\x81", "\x81\x81", "=", "a=="},
      {"aaa", "a", "aa", "aaaaaa"},
      {"abc", "", "x", "abc"},
      {"abc", "z", "x", "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceAll(c.s, c.from, c.to), c.result) << ToUtf8(c.s);
}

TEST(Cp932Trim, DropsOuterSpacesAndTabsOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {" \tyes \t", "yes"}, {"ok: a b ", "ok: a b"}, {" \t ", ""}, {"", ""},
      {"\x81\x40\x95\x5C ", "\x81\x40\x95\x5C"},  // a full-width space is no blank
  };
  for (const auto& [s, trimmed] : cases) EXPECT_EQ(Trim(s), trimmed) << ToUtf8(s);
}

TEST(Cp932Convert, RoundTripsTheWindowsTable) {
  struct Case {
    std::string cp932, utf8;
  };
  const Case cases[] = {
      {"\x95\x5C", "\xE8\xA1\xA8"},            // 表
      {"\x87\x40", "\xE2\x91\xA0"},            // ① (NEC row 13)
      {"\xFA\x5C", "\xE7\xBA\x8A"},            // 纊 (IBM extension)
      {"\xFA\x40", "\xE2\x85\xB0"},            // ⅰ (IBM extension)
      {"\x81\x60", "\xEF\xBD\x9E"},            // ～ is the full-width tilde
      {"\x81\x7C", "\xEF\xBC\x8D"},            // － is the full-width minus
      {"\xB1", "\xEF\xBD\xB1"},                // ｱ
      {"a\\~", "a\\~"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(c.cp932), c.utf8) << c.utf8;
    EXPECT_EQ(FromUtf8(c.utf8), c.cp932) << c.utf8;
  }
}

TEST(Cp932Convert, DuplicateCodesComeBackAsTheirPreferredForm) {
  struct Case {
    std::string duplicate, preferred;
  };
  const Case cases[] = {
      {"\xED\x40", "\xFA\x5C"},  // 纊 in the NEC-selected rows
      {"\x87\x90", "\x81\xE0"},  // ≒ in NEC row 13
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(ToUtf8(c.duplicate)), c.preferred);
}

TEST(Cp932Convert, UndecodableBytesBecomeOneQuestionMarkEach) {
  struct Case {
    std::string cp932, utf8;
  };
  const Case cases[] = {
      {"a\x80" "b", "a?b"},
      {"\x85\x40" "c", "?c"},  // an unassigned double-byte code is one character
      {"\x81\x20", "? "},
      {"a\x81", "a?"},
      {"\xFD\xFE", "??"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(c.cp932), c.utf8);
}

TEST(Cp932Convert, UnencodableCharactersBecomeOneQuestionMarkEach) {
  struct Case {
    std::string utf8, cp932;
  };
  const Case cases[] = {
      {"a\xF0\x9F\x98\x80" "b", "a?b"},  // emoji
      {"\xC3\xA9", "?"},                 // é
      {"\xE3\x81" "a", "?a"},            // cut-off sequence
      {"\x80" "a", "?a"},                // stray continuation byte
      {"\xE8\xA1\xA8\xE3\x81", "\x95\x5C?"},
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.cp932);
}

TEST(Cp932Literal, SameContentGivesTheSameStableString) {
  const char8_t first[] = u8"表示";
  const char8_t second[] = u8"表示";
  const std::string& cached = sj(first);
  EXPECT_EQ(cached, "\x95\x5C\x8E\xA6");
  for (int i = 0; i < 2000; ++i) sj(reinterpret_cast<const char8_t*>(std::to_string(i).c_str()));
  EXPECT_EQ(&sj(second), &cached);
  EXPECT_EQ(cached, "\x95\x5C\x8E\xA6");
}

TEST(Cp932Literal, ThreadsShareOneCacheAndConvertIndependently) {
  constexpr int kThreads = 4;
  std::vector<const std::string*> seen(kThreads);
  std::vector<int> wrong(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &seen, &wrong] {
      for (int i = 0; i < 500; ++i) {
        seen[t] = &sj(u8"①纊");
        if (ToUtf8("\x87\x40\xFA\x5C") != "\xE2\x91\xA0\xE7\xBA\x8A") ++wrong[t];
      }
    });
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(seen[t], seen[0]);
    EXPECT_EQ(wrong[t], 0);
  }
  EXPECT_EQ(*seen[0], "\x87\x40\xFA\x5C");
}

// A form's destroy handler may run from a static object's destructor at exit,
// after this thread's own objects are gone: conversions must still work then.
TEST(Cp932Literal, ConvertsInDestructorsRunAtExit) {
  EXPECT_EXIT(
      {
        ToUtf8("a");
        FromUtf8("a");
        static struct ConvertsLate {
          ~ConvertsLate() {
            const bool right = sj(u8"終了時の変換") == FromUtf8("\xE7\xB5\x82\xE4\xBA\x86\xE6\x99\x82\xE3\x81\xAE"
                                                               "\xE5\xA4\x89\xE6\x8F\x9B") &&
                               ToUtf8("\x95\x5C") == "\xE8\xA1\xA8";
            std::_Exit(right ? 0 : 1);
          }
        } late;
        std::exit(2);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace text
