/*
 * Takes the log cipher from single steps up to whole texts: characters moved and substituted
 * within a line, the passes a key gives, then lists of lines encrypted and read back.
 * CharacterPool feeds whole characters to the random text and key builders, and IsWholeCp932
 * judges the lines that come out. A round trip would still pass if both directions changed
 * together, so the records from ReadKnownAnswers pin the bytes themselves. The last test damages
 * an encrypted sample in several ways and expects no text back.
 */
#include "web_and_logs/log_cipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/cp932.h"
#include "test_folders.h"

namespace {

using log_cipher::DecryptLogLines;
using log_cipher::EncryptLogLines;
using log_cipher::Generation;
using log_cipher::Lines;

// A Japanese text in CP932 bytes.
std::string J(const char8_t* utf8) { return sj(utf8); }

// Every character whole: no lead byte without its trail byte, and every
// double-byte character one that CP932 defines.
::testing::AssertionResult IsWholeCp932(const std::string& line) {
  // The walk goes by whole characters, so a trail byte is not mistaken for a lead byte; a lead
  // byte of length 1 has no valid trail byte.
  for (size_t pos = 0; pos < line.size();) {
    const size_t length = text::CharLength(line, pos);
    const std::string_view character = std::string_view(line).substr(pos, length);
    if (length == 1 && text::IsLeadByte(static_cast<unsigned char>(line[pos])))
      return ::testing::AssertionFailure() << "lone lead byte at " << pos;
    // This relies on ToUtf8 giving "?" for a pair it cannot map. The length test keeps a real
    // ASCII "?" from being reported.
    if (length == 2 && text::ToUtf8(character) == "?")
      return ::testing::AssertionFailure() << "undefined character at " << pos;
    pos += length;
  }
  return ::testing::AssertionSuccess();
}

// A pool of characters of every kind the alphabets treat differently: ASCII,
// half-width katakana, kana, level-1 and level-2 kanji, the NEC row ("①"),
// symbols and Greek that stay, full-width letters.
std::vector<std::string> CharacterPool() {
  std::vector<std::string> pool;
  for (char c = 0x20; c < 0x7F; ++c) pool.emplace_back(1, c);
  // "亜" and "腕" are the first and last kanji of level 1, "弌" and "熙" those of level 2, and "表" has
  // the trail byte 0x5C.
  for (const char8_t* s : {u8"ｱ", u8"ﾝ", u8"ﾟ", u8"あ", u8"ん", u8"ア", u8"ヶ", u8"亜", u8"腕", u8"弌", u8"表",
                           u8"熙", u8"①", u8"⑳", u8"Ⅰ", u8"㍉", u8"∮", u8"。", u8"、", u8"　", u8"？", u8"Α",
                           u8"ω", u8"Ａ", u8"ｚ", u8"０", u8"─", u8"髙"})
    pool.push_back(J(s));
  return pool;
}

std::string RandomText(std::mt19937& random, const std::vector<std::string>& pool, size_t maxChars) {
  std::string text;
  const size_t chars = std::uniform_int_distribution<size_t>(0, maxChars)(random);
  for (size_t c = 0; c < chars; ++c) text += pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)];
  return text;
}

Lines RandomLines(std::mt19937& random, const std::vector<std::string>& pool) {
  Lines lines(std::uniform_int_distribution<size_t>(1, 12)(random));
  for (std::string& line : lines)
    if (random() % 4 != 0) line = RandomText(random, pool, 40);
  return lines;
}

// A key of exactly the given number of bytes.
std::string RandomKey(std::mt19937& random, const std::vector<std::string>& pool, size_t bytes) {
  std::string key;
  // A character that would overshoot is dropped and another drawn. With one byte left only a
  // single-byte character fits, so the pool must hold some or the loop never ends; for 0 bytes the
  // key is empty.
  while (key.size() < bytes) {
    const std::string& c = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)];
    if (key.size() + c.size() <= bytes) key += c;
  }
  return key;
}

Lines Sample() {
  return {J(u8"本日の講演を始めます。"), "", J(u8"①ＡＢＣ abc ｶﾀｶﾅ"), J(u8"漢字かなカナ髙熙"), "x"};
}

// === Line steps ===

TEST(LogCipherSteps, MoveWholeCharacters) {
  const std::string a = J(u8"あ"), i = J(u8"い"), hyou = J(u8"表");
  using log_cipher::InterleaveHalves;
  using log_cipher::UninterleaveHalves;
  // "表" ends in 0x5C: it must move as one character, never split.
  EXPECT_EQ(log_cipher::ReverseChars("x" + a + hyou + "y"), "y" + hyou + a + "x");
  EXPECT_EQ(log_cipher::RotateCharsRight("ab" + a + "c" + hyou, 2), "c" + hyou + "ab" + a);
  EXPECT_EQ(log_cipher::RotateCharsRight("abc", 3), "abc");
  EXPECT_EQ(log_cipher::RotateCharsLeft("ab" + a + "c" + hyou, 3), "c" + hyou + "ab" + a);
  EXPECT_EQ(log_cipher::RotateCharsLeft("abc", 3), "abc");
  // The riffle takes characters in turn from the first and the second half, and an odd last one
  // stays at the end: "abcdefg" splits into "abc", "def" and "g", giving "adbecfg".
  const struct {
    std::string plain, riffled;
  } riffles[] = {{"", ""}, {"a", "a"}, {"ab", "ab"}, {"abcdef", "adbecf"}, {"abcdefg", "adbecfg"},
                 {a + "b" + i + hyou + "c", a + i + "b" + hyou + "c"}};
  for (const auto& r : riffles) {
    SCOPED_TRACE(r.plain);
    EXPECT_EQ(InterleaveHalves(r.plain), r.riffled);
    EXPECT_EQ(UninterleaveHalves(r.riffled), r.plain);
  }
}

// The sign is dropped and the remainder by the count taken: -12 and 12 over 5 both give 2. A
// remainder of 0 becomes 1, so 5 over 5 gives 1 and not a shift that moves nothing; a count of 0
// gives 0.
TEST(LogCipherSteps, ReduceShiftStaysWithinTheCount) {
  const struct {
    int64_t count, value, reduced;
  } cases[] = {{0, 5, 0}, {1, 0, 1}, {1, 7, 1}, {5, 0, 1}, {5, 5, 1}, {5, 3, 3}, {5, -3, 3}, {5, -12, 2}, {5, 12, 2}};
  for (const auto& c : cases) EXPECT_EQ(log_cipher::ReduceShift(c.count, c.value), c.reduced) << c.count << " " << c.value;
}

TEST(LogCipherSteps, SubstituteUpUndoesDownForAnyShift) {
  const std::string line = Sample()[0] + Sample()[2] + Sample()[3] + J(u8"弌熙");
  for (const int64_t shift : {-5000, -1, 0, 1, 156, 157, 3216, 3217, 100000}) {
    const std::string down = log_cipher::SubstituteDown(line, shift, J(u8"灯台"));
    EXPECT_NE(down, line) << shift;
    EXPECT_TRUE(IsWholeCp932(down)) << shift;
    EXPECT_EQ(log_cipher::SubstituteUp(down, shift, J(u8"灯台"), Generation::Lv3), line) << shift;
  }
}

// === Keys ===

TEST(LogCipherKeys, PassesGrowWithTheKeyLength) {
  // The passes are half the key's bytes, rounded down and held between 2 and 6: 5 bytes give 2, 10
  // give 5, 20 give 6. Bytes count, not characters, so the six kana of 12 bytes give 6. The empty
  // key counts as the 6-byte built-in one, hence 3.
  const struct {
    std::string key;
    int passes;
  } cases[] = {{J(u8"灯台"), 2}, {"Vormex", 3}, {"", 3}, {"a", 2}, {"abcde", 2}, {"abcdefgh", 4},
               {"abcdefghij", 5}, {"abcdefghijkl", 6}, {J(u8"あいうえおか"), 6}, {std::string(20, 'k'), 6}};
  for (const auto& c : cases) EXPECT_EQ(log_cipher::PassCount(c.key), c.passes) << text::ToUtf8(c.key);
}

TEST(LogCipherKeys, AnEmptyKeyIsTheBuiltInKey) {
  EXPECT_EQ(EncryptLogLines(Sample(), ""), EncryptLogLines(Sample(), "Vormex"));
  // Without this check the one above would also hold for a cipher that ignored its key.
  EXPECT_NE(EncryptLogLines(Sample(), ""), EncryptLogLines(Sample(), J(u8"灯台")));
  EXPECT_EQ(DecryptLogLines(EncryptLogLines(Sample(), "Vormex"), "", Generation::Lv3), Sample());
}

// === Round trips ===

TEST(LogCipherRoundTrip, RandomTextsAndKeysComeBackByteForByte) {
  std::mt19937 random(20261213);
  const std::vector<std::string> pool = CharacterPool();
  // Lengths 0 to 20 reach every pass count from 2 to 6, odd lengths, and keys beyond the 12 bytes
  // where the count stops growing.
  for (size_t keyBytes = 0; keyBytes <= 20; ++keyBytes)
    for (int round = 0; round < 20; ++round) {
      const std::string key = RandomKey(random, pool, keyBytes);
      const Lines plain = RandomLines(random, pool);
      SCOPED_TRACE(::testing::Message() << "key bytes " << keyBytes << ", round " << round);
      const Lines file = EncryptLogLines(plain, key);
      ASSERT_EQ(file.size(), plain.size());
      for (const std::string& line : file) ASSERT_TRUE(IsWholeCp932(line));
      // The optional result equals the plain lines only if it holds a value, so a refused file
      // fails here too.
      ASSERT_EQ(DecryptLogLines(file, key, Generation::Lv3), plain);
    }
}

TEST(LogCipherRoundTrip, TheFileKeepsTheShapeOfTheText) {
  const std::string key = J(u8"灯台");
  EXPECT_TRUE(EncryptLogLines({}, key).empty());
  // One line: the check character, then the line; an empty line only the check character.
  const Lines one = EncryptLogLines({"abc"}, key);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].size(), 5u);
  EXPECT_EQ(EncryptLogLines({""}, key)[0].size(), 2u);
  EXPECT_EQ(DecryptLogLines(EncryptLogLines({""}, key), key, Generation::Lv3), Lines{""});
  // Empty lines other than the first stay empty wherever the rotation puts them.
  const Lines plain = {"first", "", "", "last"};
  const Lines file = EncryptLogLines(plain, key);
  EXPECT_EQ(std::count(file.begin(), file.end(), ""), 2);
}

TEST(LogCipherRoundTrip, ATextOverTwoMegabytesIsWrittenAndReadWhole) {
  std::mt19937 random(3);
  const std::vector<std::string> pool = CharacterPool();
  Lines plain;
  size_t bytes = 0;
  // The two bytes added for each line stand for its line break, and they let the loop end whatever
  // texts are drawn.
  while (bytes <= 3 * 1024 * 1024) {
    plain.push_back(RandomText(random, pool, 60));
    bytes += plain.back().size() + 2;
  }
  const std::string key = "twelve bytes";
  const Lines file = EncryptLogLines(plain, key);
  ASSERT_EQ(file.size(), plain.size());
  const std::optional<Lines> back = DecryptLogLines(file, key, Generation::Lv3);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->size(), plain.size());
  EXPECT_TRUE(*back == plain);
}

// === Known answer ===

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

struct KnownAnswer {
  std::string key;
  Lines plain, file;
};

// Records "key <hex>", then "plain <hex>" and "file <hex>" lines ("-" for an
// empty line), each record ended by a line "end".
std::vector<KnownAnswer> ReadKnownAnswers() {
  // A file that cannot be opened yields no lines and so no records, which the record count in the
  // test reports.
  std::ifstream in(std::string(HANASO_FIXTURES) + "/log_cipher_known_answer.txt");
  std::vector<KnownAnswer> answers;
  KnownAnswer current;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind, hex;
    fields >> kind >> hex;
    const std::string bytes = hex == "-" ? "" : FromHex(hex);
    if (kind == "key") current.key = bytes;
    if (kind == "plain") current.plain.push_back(bytes);
    if (kind == "file") current.file.push_back(bytes);
    // The exchange leaves an empty record behind, so no lines carry over to the next key. A record
    // without its "end" is not stored.
    if (kind == "end") answers.push_back(std::exchange(current, {}));
  }
  return answers;
}

TEST(LogCipherKnownAnswer, TheStoredFilesStayReadable) {
  const std::vector<KnownAnswer> answers = ReadKnownAnswers();
  ASSERT_EQ(answers.size(), 4u);
  for (const KnownAnswer& answer : answers) {
    SCOPED_TRACE(text::ToUtf8(answer.key));
    EXPECT_EQ(EncryptLogLines(answer.plain, answer.key), answer.file);
    EXPECT_EQ(DecryptLogLines(answer.file, answer.key, Generation::Lv3), answer.plain);
  }
}

// === Failures ===

TEST(LogCipherFailure, ChangedOrForeignFilesAreRefused) {
  const std::string key = J(u8"灯台");
  const Lines file = EncryptLogLines(Sample(), key);
  ASSERT_EQ(DecryptLogLines(file, key, Generation::Lv3), Sample());
  // Plain line 0 is the only one of its length: its file line has the check character in front.
  const auto checkLine = static_cast<size_t>(std::find_if(file.begin(), file.end(), [](const std::string& line) {
                                               return line.size() == Sample()[0].size() + 2;
                                             }) -
                                             file.begin());
  // When nothing matches, checkLine equals the number of lines, and the test must stop before
  // indexing with it.
  ASSERT_LT(checkLine, file.size());

  Lines flipped = file;
  // One bit changes in byte 10, beyond the two-byte check character, so the line keeps its length
  // and its check character but not its content.
  flipped[checkLine][10] = static_cast<char>(flipped[checkLine][10] ^ 0x01);
  Lines oneByteCheckLine = file;
  oneByteCheckLine[checkLine].resize(1);
  Lines singleByteCheck = file;
  singleByteCheck[checkLine][0] = 'A';
  Lines necRowCheck = file;
  necRowCheck[checkLine][0] = static_cast<char>(0x87);

  const struct {
    const char* what;
    Lines file;
    std::string key;
    Generation generation;
  } cases[] = {
      {"wrong key", file, J(u8"灯火"), Generation::Lv3},
      {"empty key", file, "", Generation::Lv3},
      {"lv1", file, key, Generation::Lv1},
      {"lv2", file, key, Generation::Lv2},
      {"flipped byte", flipped, key, Generation::Lv3},
      {"empty file", {}, key, Generation::Lv3},
      {"one-byte check line", oneByteCheckLine, key, Generation::Lv3},
      {"one-byte file", {"A"}, key, Generation::Lv3},
      {"single-byte check character", singleByteCheck, key, Generation::Lv3},
      {"check character of the NEC row", necRowCheck, key, Generation::Lv3},
      {"plain text", Sample(), key, Generation::Lv3},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecryptLogLines(c.file, c.key, c.generation).has_value()) << c.what;
}

}  // namespace
