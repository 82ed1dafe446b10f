#include "platform/text/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace text {

namespace {

constexpr bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }
constexpr bool IsLeadByteValue(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Whether each byte value passes test, looked up rather than tested.
constexpr std::array<bool, 256> ByteTable(bool (*test)(unsigned char)) {
  std::array<bool, 256> table{};
  for (size_t c = 0; c < table.size(); ++c) table[c] = test(static_cast<unsigned char>(c));
  return table;
}

// Whether the eight bytes at pos are all ASCII, each a character of its own.
bool EightAsciiAt(std::string_view s, size_t pos) {
  uint64_t bytes;
  std::memcpy(&bytes, s.data() + pos, sizeof bytes);
  return (bytes & 0x8080808080808080u) == 0;
}

// A match counts only when it covers whole characters: it starts on a
// character start and the walk from there lands exactly on its end.
bool EndsOnBoundary(std::string_view s, size_t start, size_t length) {
  size_t pos = start;
  const size_t end = start + length;
  while (pos < end) pos += CharLength(s, pos);
  return pos == end;
}

// Like FindText, with boundary already known to be a character start.
size_t FindFromBoundary(std::string_view s, std::string_view needle, size_t boundary) {
  if (needle.empty()) return std::string_view::npos;
  size_t candidate = s.find(needle, boundary);
  while (candidate != std::string_view::npos) {
    while (boundary < candidate) boundary += CharLength(s, boundary);
    if (boundary == candidate && EndsOnBoundary(s, candidate, needle.size())) return candidate;
    candidate = s.find(needle, boundary == candidate ? boundary + 1 : boundary);
  }
  return std::string_view::npos;
}

size_t FirstBoundaryAtOrAfter(std::string_view s, size_t from) {
  size_t pos = 0;
  while (pos < from && pos < s.size()) pos += CharLength(s, pos);
  return pos;
}

size_t Utf8SequenceLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  const size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  size_t length = 1;
  while (length < expected && length < s.size() && (static_cast<unsigned char>(s[length]) & 0xC0) == 0x80) ++length;
  return length;
}

size_t Cp932SequenceLength(std::string_view s) { return CharLength(s, 0); }

// An iconv descriptor of one direction.
class Converter {
public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Usable()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Whatever iconv refuses becomes one '?' per input character. The output
  // takes at most growth bytes an input byte.
  std::string Convert(std::string_view in, size_t growth, size_t (*badSequenceLength)(std::string_view)) {
    std::string out;
    if (!Usable()) return out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.resize(in.size() * growth + 8);
    size_t written = 0;
    while (!in.empty()) {
      char* inPtr = const_cast<char*>(in.data());
      size_t inLeft = in.size();
      char* outPtr = out.data() + written;
      size_t outLeft = out.size() - written;
      const size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      const int error = errno;
      written = out.size() - outLeft;
      in.remove_prefix(in.size() - inLeft);
      if (result != static_cast<size_t>(-1)) break;
      if (error == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      if (written == out.size()) out.resize(out.size() * 2);
      out[written++] = '?';
      in.remove_prefix(badSequenceLength(in));
    }
    out.resize(written);
    return out;
  }

private:
  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

// A half-width katakana takes one byte in CP932 and three in UTF-8; no
// character takes more bytes in CP932 than in UTF-8.
struct ToUtf8Direction {
  static constexpr const char* kTo = "UTF-8";
  static constexpr const char* kFrom = "CP932";
  static constexpr size_t kGrowth = 3;
};
struct FromUtf8Direction {
  static constexpr const char* kTo = "CP932";
  static constexpr const char* kFrom = "UTF-8";
  static constexpr size_t kGrowth = 1;
};

// One descriptor a direction for the whole run, never destroyed: destructors
// of static objects may still convert at exit. A descriptor carries state, so
// a thread that finds it in use opens one of its own rather than wait.
template <typename Direction>
std::string Converted(std::string_view in, size_t (*badSequenceLength)(std::string_view)) {
  struct Shared {
    std::mutex inUse;
    Converter converter{Direction::kTo, Direction::kFrom};
  };
  static Shared& shared = *new Shared;
  std::unique_lock lock(shared.inUse, std::try_to_lock);
  if (lock.owns_lock()) return shared.converter.Convert(in, Direction::kGrowth, badSequenceLength);
  return Converter(Direction::kTo, Direction::kFrom).Convert(in, Direction::kGrowth, badSequenceLength);
}

}  // namespace

bool IsLeadByte(unsigned char c) { return IsLeadByteValue(c); }

size_t CharLength(std::string_view s, size_t pos) {
  if (pos + 1 < s.size() && IsLeadByte(static_cast<unsigned char>(s[pos])) &&
      IsTrailByte(static_cast<unsigned char>(s[pos + 1])))
    return 2;
  return 1;
}

size_t CharStart(std::string_view s, size_t pos) {
  if (pos >= s.size()) return s.size();
  size_t start = 0;
  for (size_t next = CharLength(s, 0); next <= pos; next += CharLength(s, next)) start = next;
  return start;
}

size_t LastCharStart(std::string_view s) { return s.empty() ? 0 : CharStart(s, s.size() - 1); }

std::string_view CutBytes(std::string_view s, size_t maxBytes) {
  if (s.size() <= maxBytes) return s;
  size_t end = 0;
  while (end + CharLength(s, end) <= maxBytes) end += CharLength(s, end);
  return s.substr(0, end);
}

// Counts the double-byte characters and takes them from the bytes, each
// byte looked up in a table: every line added or removed is counted.
size_t CharCount(std::string_view s) {
  static constexpr std::array<bool, 256> kLead = ByteTable(IsLeadByteValue);
  static constexpr std::array<bool, 256> kTrail = ByteTable(IsTrailByte);
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
  size_t pairs = 0;
  for (size_t pos = 0; pos < s.size();) {
    // Runs of ASCII, as captions' markup and numbers are, go eight bytes a step.
    while (pos + 8 <= s.size() && EightAsciiAt(s, pos)) pos += 8;
    if (pos >= s.size()) break;
    const bool pair = pos + 1 < s.size() && kLead[bytes[pos]] && kTrail[bytes[pos + 1]];
    pairs += pair ? 1 : 0;
    pos += pair ? 2 : 1;
  }
  return s.size() - pairs;
}

std::string_view CutChars(std::string_view s, size_t maxChars) {
  size_t end = 0;
  for (; maxChars > 0 && end < s.size(); --maxChars) end += CharLength(s, end);
  return s.substr(0, end);
}

size_t FindText(std::string_view s, std::string_view needle, size_t from) {
  if (from > s.size()) return std::string_view::npos;
  return FindFromBoundary(s, needle, FirstBoundaryAtOrAfter(s, from));
}

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t";
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  std::string result;
  size_t pos = 0;
  for (size_t found = FindFromBoundary(s, from, 0); found != std::string_view::npos;
       found = FindFromBoundary(s, from, pos)) {
    result.append(s.substr(pos, found - pos)).append(to);
    pos = found + from.size();
  }
  result.append(s.substr(pos));
  return result;
}

std::string ToUtf8(std::string_view cp932) {
  return Converted<ToUtf8Direction>(cp932, Cp932SequenceLength);
}

std::string FromUtf8(std::string_view utf8) {
  return Converted<FromUtf8Direction>(utf8, Utf8SequenceLength);
}

namespace {

// Looks literals up by their bytes, without a string made for each look.
struct LiteralHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

const std::string& sj(const char8_t* utf8Literal) {
  // Never destroyed: destructors of other static objects may still ask at exit.
  static auto& mutex = *new std::mutex;
  // Node-based: references to the values stay valid as the map grows.
  static auto& cache = *new std::unordered_map<std::string, std::string, LiteralHash, std::equal_to<>>;
  const std::string_view key(reinterpret_cast<const char*>(utf8Literal));
  std::lock_guard lock(mutex);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(std::string(key), FromUtf8(key)).first;
  return it->second;
}

// === Find with choices (cp932.cpp) ===
namespace {

bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

unsigned char LowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; }

// A single-byte letter, digit or "_" starting at pos.
bool IsWordChar(std::string_view s, size_t pos) {
  if (CharLength(s, pos) != 1) return false;
  const auto c = static_cast<unsigned char>(s[pos]);
  return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

// Whether needle stands at pos; the letters of its single-byte characters
// may differ in case unless matchCase.
bool MatchesAt(std::string_view s, size_t pos, std::string_view needle, bool matchCase) {
  for (size_t k = 0; k < needle.size(); k += CharLength(needle, k)) {
    const size_t length = CharLength(needle, k);
    if (length == 1 && !matchCase) {
      if (LowerAscii(static_cast<unsigned char>(s[pos + k])) != LowerAscii(static_cast<unsigned char>(needle[k])))
        return false;
    } else if (s.substr(pos + k, length) != needle.substr(k, length)) {
      return false;
    }
  }
  return true;
}

}  // namespace

size_t FindText(std::string_view s, std::string_view needle, size_t from, bool matchCase, bool wholeWord) {
  if (needle.empty() || needle.size() > s.size()) return std::string_view::npos;
  bool afterWordChar = false;
  for (size_t pos = 0; pos + needle.size() <= s.size(); pos += CharLength(s, pos)) {
    const bool wordBefore = afterWordChar;
    afterWordChar = IsWordChar(s, pos);
    if (pos < from || !MatchesAt(s, pos, needle, matchCase)) continue;
    const size_t end = pos + needle.size();
    if (!EndsOnBoundary(s, pos, needle.size())) continue;
    if (!wholeWord || (!wordBefore && (end == s.size() || !IsWordChar(s, end)))) return pos;
  }
  return std::string_view::npos;
}

}  // namespace text
