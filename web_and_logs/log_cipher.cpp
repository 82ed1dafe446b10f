#include "web_and_logs/log_cipher.h"

#include <array>
#include <cstdlib>

#include "platform/text/cp932.h"

namespace log_cipher {

namespace {

// === The alphabets ===
// Single bytes: printable ASCII and half-width katakana. Lead bytes: the rows
// of level-2 kanji in which every trail byte is a character, so that a new
// lead byte before the old trail byte is again a character. Double-byte
// characters, looked up whole: kana, full-width letters and digits, level-1
// kanji and, last, the NEC special row 0x87 (never a check character).
// Members are numbered from 1; 0 means "not a member, stays as it is".

struct ByteRange {
  unsigned first, last;
};
struct CharRange {
  unsigned first, last;  // lead byte * 256 + trail byte
};

constexpr std::array kSingleBytes{ByteRange{0x21, 0x7E}, ByteRange{0xA1, 0xDF}};
constexpr std::array kLeadBytes{ByteRange{0x99, 0x9F}, ByteRange{0xE0, 0xE9}};
constexpr std::array kDoubleByteChars{
    CharRange{0x829F, 0x82F1},                              // hiragana
    CharRange{0x8340, 0x837E}, CharRange{0x8380, 0x8396},  // katakana
    CharRange{0x824F, 0x8258}, CharRange{0x8260, 0x8279}, CharRange{0x8281, 0x829A},
    CharRange{0x889F, 0x88FC}, CharRange{0x8940, 0x97FC}, CharRange{0x9840, 0x9872},  // level-1 kanji
    CharRange{0x8740, 0x875D}, CharRange{0x875F, 0x8775}, CharRange{0x877E, 0x877E},
    CharRange{0x8780, 0x879C}};
// Lead bytes whose characters are looked up whole (the rows of the ranges above).
constexpr std::array kDoubleByteBlock{ByteRange{0x82, 0x83}, ByteRange{0x87, 0x98}};
constexpr unsigned kNecRowLead = 0x87;
// The check characters are the double-byte members 1 … kCheckModulus.
constexpr uint64_t kCheckModulus = 997;

bool IsTrailByte(unsigned c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

struct Alphabets {
  std::string singles;                    // entry h at [h - 1]
  std::string leads;                      // entry h at [h - 1]
  std::vector<uint16_t> doubles;          // entry h at [h - 1], lead * 256 + trail
  std::array<uint16_t, 256> singleIndex{};
  std::array<uint16_t, 256> leadIndex{};
  std::array<bool, 256> inDoubleByteBlock{};
  std::vector<uint16_t> doubleIndex = std::vector<uint16_t>(256 * 256);  // all rows but 0x87
  std::array<uint16_t, 256> necRowIndex{};                                // row 0x87 by trail byte

  Alphabets() {
    for (const ByteRange& range : kSingleBytes)
      for (unsigned c = range.first; c <= range.last; ++c) {
        singles += static_cast<char>(c);
        singleIndex[c] = static_cast<uint16_t>(singles.size());
      }
    for (const ByteRange& range : kLeadBytes)
      for (unsigned c = range.first; c <= range.last; ++c) {
        leads += static_cast<char>(c);
        leadIndex[c] = static_cast<uint16_t>(leads.size());
      }
    for (const ByteRange& range : kDoubleByteBlock)
      for (unsigned c = range.first; c <= range.last; ++c) inDoubleByteBlock[c] = true;
    for (const CharRange& range : kDoubleByteChars)
      for (unsigned code = range.first; code <= range.last; ++code) {
        if (!IsTrailByte(code & 0xFF)) continue;
        doubles.push_back(static_cast<uint16_t>(code));
        IndexSlot(code >> 8, code & 0xFF) = static_cast<uint16_t>(doubles.size());
      }
  }

  uint16_t& IndexSlot(unsigned lead, unsigned trail) {
    return lead == kNecRowLead ? necRowIndex[trail] : doubleIndex[lead * 256 + trail];
  }
  uint16_t DoubleNumber(unsigned lead, unsigned trail) const {
    return lead == kNecRowLead ? necRowIndex[trail] : doubleIndex[lead * 256 + trail];
  }
};

const Alphabets& TheAlphabets() {
  static const Alphabets alphabets;
  return alphabets;
}

// === Whole characters ===
// Every step walks the line it is given once more, so that a step reads the
// characters as the line it returns will be read by the next one. Each costs
// a few walks of the line and one string of its size: a pass stays linear.

// The byte offset of character n (the line's size when it has no more).
size_t CharOffset(std::string_view line, size_t n) {
  size_t pos = 0;
  for (size_t c = 0; c < n && pos < line.size(); ++c) pos += text::CharLength(line, pos);
  return pos;
}

// Appends the character at pos and returns the position after it.
size_t AppendChar(std::string& out, std::string_view line, size_t pos) {
  out.push_back(line[pos]);
  if (text::CharLength(line, pos) == 1) return pos + 1;
  out.push_back(line[pos + 1]);
  return pos + 2;
}

// === Substitution ===

// x as a number from 1 to n, whatever the sign of x.
int64_t Wrap(int64_t x, int64_t n) {
  const int64_t r = x % n;
  return r <= 0 ? r + n : r;
}

// The down move of h by e; MoveUp by the same e gives h back.
int64_t MoveDown(int64_t h, int64_t e, int64_t n) { return Wrap(h - e, n); }
int64_t MoveUp(int64_t h, int64_t e, int64_t n) { return Wrap(h + e, n); }

int KeyByteSize(std::string_view key, size_t position) {
  return std::abs(static_cast<int>(static_cast<signed char>(key[position % key.size()])));
}

// Replaces every alphabet character of line by the member move(h, e, size) of its alphabet.
template <typename Move, typename ExtraShift>
std::string Substitute(std::string_view line, int64_t shift, Move move, ExtraShift extraShift) {
  const Alphabets& a = TheAlphabets();
  std::string out(line);
  int64_t charNumber = 0;
  for (size_t pos = 0; pos < out.size(); ++charNumber) {
    const size_t length = text::CharLength(out, pos);
    const int64_t e = shift + charNumber + extraShift(pos);
    const auto first = static_cast<unsigned char>(out[pos]);
    if (length == 1) {
      if (const uint16_t h = a.singleIndex[first])
        out[pos] = a.singles[move(h, e, static_cast<int64_t>(a.singles.size())) - 1];
    } else if (a.inDoubleByteBlock[first]) {
      if (const uint16_t h = a.DoubleNumber(first, static_cast<unsigned char>(out[pos + 1]))) {
        const uint16_t code = a.doubles[move(h, e, static_cast<int64_t>(a.doubles.size())) - 1];
        out[pos] = static_cast<char>(code >> 8);
        out[pos + 1] = static_cast<char>(code & 0xFF);
      }
    } else if (const uint16_t h = a.leadIndex[first]) {
      out[pos] = a.leads[move(h, e, static_cast<int64_t>(a.leads.size())) - 1];
    }
    pos += length;
  }
  return out;
}

// === Keying ===

struct Keying {
  std::string key;
  int passes = 0;
  int64_t lineRotation = 0;  // P

  Keying(std::string_view passPhrase, size_t lineCount)
      : key(passPhrase.empty() ? kFallbackKey : passPhrase), passes(PassCount(key)) {
    int64_t keySum = 0;
    for (const char c : key) keySum += static_cast<signed char>(c);
    lineRotation = ReduceShift(static_cast<int64_t>(lineCount), keySum);
  }
  int SignedKeyByte(size_t lineIndex) const { return static_cast<signed char>(key[lineIndex % key.size()]); }
  // Rotation of the characters of a line of charCount characters.
  size_t CharRotation(size_t lineIndex, size_t charCount) const {
    return static_cast<size_t>(ReduceShift(static_cast<int64_t>(charCount), SignedKeyByte(lineIndex) + lineRotation));
  }
  // t(i): each group of the file's line order counts up from base + 1.
  int64_t LineCounter(int64_t base, size_t lineIndex) const {
    const auto i = static_cast<int64_t>(lineIndex);
    return base + 1 + (i >= lineRotation ? i - lineRotation : i);
  }
};

uint16_t CheckValue(const Lines& lines) {
  uint64_t sum = 0;
  for (const std::string& line : lines)
    for (const char c : line) sum += static_cast<unsigned char>(c);
  if (sum >= kCheckModulus) sum %= kCheckModulus;
  return static_cast<uint16_t>(sum == 0 ? 1 : sum);
}

std::string CheckCharacter(uint16_t checkValue) {
  const uint16_t code = TheAlphabets().doubles[checkValue - 1];
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// The check value a file line starts with; nothing when it starts with no
// character of the looked-up rows (0 for one outside the alphabet).
std::optional<uint16_t> ReadCheckValue(std::string_view line) {
  if (line.size() < 2) return std::nullopt;
  const auto lead = static_cast<unsigned char>(line[0]);
  const Alphabets& a = TheAlphabets();
  if (!text::IsLeadByte(lead) || !a.inDoubleByteBlock[lead] || lead == kNecRowLead) return std::nullopt;
  return a.DoubleNumber(lead, static_cast<unsigned char>(line[1]));
}

std::string EncryptLine(const std::string& plain, const Keying& keying, size_t lineIndex, int64_t base) {
  if (plain.empty()) return plain;
  std::string line = ReverseChars(plain);
  const size_t rotation = keying.CharRotation(lineIndex, text::CharCount(line));
  for (int pass = 0; pass < keying.passes; ++pass) line = InterleaveHalves(RotateCharsRight(line, rotation));
  const int64_t shift = keying.LineCounter(base, lineIndex) + std::abs(keying.SignedKeyByte(lineIndex));
  return SubstituteDown(line, shift, keying.key);
}

std::string DecryptLine(std::string_view fileLine, const Keying& keying, size_t lineIndex, int64_t base,
                        Generation generation) {
  if (fileLine.empty()) return std::string();
  int64_t shift = keying.LineCounter(base, lineIndex);
  if (generation == Generation::Lv3) shift += std::abs(keying.SignedKeyByte(lineIndex));
  std::string line = SubstituteUp(fileLine, shift, keying.key, generation);
  const size_t rotation = keying.CharRotation(lineIndex, text::CharCount(line));
  for (int pass = 0; pass < keying.passes; ++pass) line = RotateCharsLeft(UninterleaveHalves(line), rotation);
  return ReverseChars(line);
}

}  // namespace

int PassCount(std::string_view key) {
  const auto keyBytes = static_cast<int64_t>(key.empty() ? kFallbackKey.size() : key.size());
  int64_t passes = (keyBytes - 2) / 2;
  if (passes < 1) passes = 1;
  if (passes > 5) passes = 5;
  return static_cast<int>(passes) + 1;
}

int64_t ReduceShift(int64_t count, int64_t value) {
  if (count == 0) return 0;
  int64_t reduced = value < 0 ? -value : value;
  if (reduced >= count) reduced %= count;
  return reduced == 0 ? 1 : reduced;
}

std::string ReverseChars(std::string_view line) {
  std::string reversed(line.size(), '\0');
  size_t end = line.size();
  for (size_t pos = 0; pos < line.size();) {
    const size_t length = text::CharLength(line, pos);
    end -= length;
    for (size_t b = 0; b < length; ++b) reversed[end + b] = line[pos + b];
    pos += length;
  }
  return reversed;
}

std::string RotateCharsRight(std::string_view line, size_t n) {
  const size_t count = text::CharCount(line);
  if (n >= count) return std::string(line);
  return RotateCharsLeft(line, count - n);
}

std::string RotateCharsLeft(std::string_view line, size_t n) {
  const size_t splitAt = CharOffset(line, n);
  if (splitAt == line.size()) return std::string(line);
  std::string rotated;
  rotated.reserve(line.size());
  rotated.append(line.substr(splitAt)).append(line.substr(0, splitAt));
  return rotated;
}

std::string InterleaveHalves(std::string_view line) {
  const size_t half = text::CharCount(line) / 2;
  std::string riffled;
  riffled.reserve(line.size());
  size_t first = 0, second = CharOffset(line, half);
  for (size_t c = 0; c < half; ++c) {
    first = AppendChar(riffled, line, first);
    second = AppendChar(riffled, line, second);
  }
  if (second < line.size()) AppendChar(riffled, line, second);  // the odd last character
  return riffled;
}

// Characters 0, 2, 4 … of the pairs, then 1, 3, 5 …, then an odd last one.
std::string UninterleaveHalves(std::string_view line) {
  std::string firstHalf, secondHalf;
  firstHalf.reserve(line.size());
  secondHalf.reserve(line.size() / 2 + 2);
  bool even = true;
  for (size_t pos = 0; pos < line.size(); even = !even) {
    const bool last = pos + text::CharLength(line, pos) == line.size();
    pos = AppendChar(even && !last ? firstHalf : secondHalf, line, pos);
  }
  return firstHalf.append(secondHalf);
}

std::string SubstituteDown(std::string_view line, int64_t shift, std::string_view key) {
  const std::string_view k = key.empty() ? kFallbackKey : key;
  return Substitute(line, shift, MoveDown, [k](size_t pos) { return KeyByteSize(k, pos); });
}

std::string SubstituteUp(std::string_view line, int64_t shift, std::string_view key, Generation generation) {
  const std::string_view k = key.empty() ? kFallbackKey : key;
  if (generation != Generation::Lv3) return Substitute(line, shift, MoveUp, [](size_t) { return 1; });
  return Substitute(line, shift, MoveUp, [k](size_t pos) { return KeyByteSize(k, pos); });
}

Lines EncryptLogLines(const Lines& plainLines, std::string_view key) {
  const Keying keying(key, plainLines.size());
  const uint16_t checkValue = CheckValue(plainLines);
  const int64_t base = keying.lineRotation + checkValue + 3;
  const auto rotation = static_cast<size_t>(keying.lineRotation);
  Lines file;
  file.reserve(plainLines.size());
  for (size_t n = 0; n < plainLines.size(); ++n) {
    const size_t i = (rotation + n) % plainLines.size();
    std::string line = EncryptLine(plainLines[i], keying, i, base);
    file.push_back(i == 0 ? CheckCharacter(checkValue) + line : std::move(line));
  }
  return file;
}

std::optional<Lines> DecryptLogLines(const Lines& fileLines, std::string_view key, Generation generation) {
  if (fileLines.empty()) return std::nullopt;
  const Keying keying(key, fileLines.size());
  const auto rotation = static_cast<size_t>(keying.lineRotation);
  const size_t firstLine = fileLines.size() - rotation;  // holds plain line 0
  const std::optional<uint16_t> checkValue = ReadCheckValue(fileLines[firstLine]);
  if (!checkValue) return std::nullopt;
  const int64_t base = keying.lineRotation + *checkValue + (generation == Generation::Lv1 ? 0 : 3);
  Lines plain;
  plain.reserve(fileLines.size());
  for (size_t i = 0; i < fileLines.size(); ++i) {
    std::string_view fileLine = fileLines[(firstLine + i) % fileLines.size()];
    if (i == 0) fileLine.remove_prefix(2);
    plain.push_back(DecryptLine(fileLine, keying, i, base, generation));
  }
  if (CheckValue(plain) != *checkValue) return std::nullopt;
  return plain;
}

}  // namespace log_cipher
