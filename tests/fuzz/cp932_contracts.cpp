// The CP932 helpers against what their declarations promise: walks, counts
// and cuts keep double-byte characters whole and stay inside the text, the
// search finds whole characters only, the conversions are stable round
// trips, and a list of lines splits and joins back to the same lines.
//
// Input: one byte of cut limit, a needle and a replacement (two bytes of
// length, then the bytes), then the text.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

using std::string_view;

void Expect(bool holds) {
  if (!holds) std::abort();
}

// Every character start, and the end of the text, walking from the start.
std::vector<bool> Boundaries(string_view s) {
  std::vector<bool> boundary(s.size() + 1, false);
  size_t pos = 0;
  while (pos < s.size()) {
    boundary[pos] = true;
    const size_t length = text::CharLength(s, pos);
    Expect(length == 1 || length == 2);
    Expect(length == 1 || text::IsLeadByte(static_cast<unsigned char>(s[pos])));
    pos += length;
  }
  Expect(pos == s.size());
  boundary[pos] = true;
  return boundary;
}

void CheckWalks(string_view s, const std::vector<bool>& boundary) {
  Expect(text::CharCount(s) == static_cast<size_t>(std::count(boundary.begin(), boundary.end() - 1, true)));
  for (size_t pos = 0; pos < s.size(); ++pos) {
    const size_t start = text::CharStart(s, pos);
    Expect(start <= pos && boundary[start] && start + text::CharLength(s, start) > pos);
  }
  const size_t last = text::LastCharStart(s);
  Expect(s.empty() ? last == s.size() : boundary[last] && last + text::CharLength(s, last) == s.size());
}

void CheckCut(string_view s, const std::vector<bool>& boundary, size_t limit) {
  const string_view cut = text::CutBytes(s, limit);
  Expect(cut.data() == s.data() && cut.size() <= limit && boundary[cut.size()]);
  Expect(cut.size() == s.size() || cut.size() + text::CharLength(s, cut.size()) > limit);
}

bool MatchesAt(string_view s, const std::vector<bool>& boundary, string_view needle, size_t at) {
  return boundary[at] && s.substr(at, needle.size()) == needle && at + needle.size() <= s.size() &&
         boundary[at + needle.size()];
}

// The first whole-character match at or after from, by trying every start.
size_t FirstMatch(string_view s, const std::vector<bool>& boundary, string_view needle, size_t from) {
  for (size_t at = from; at < s.size(); ++at)
    if (MatchesAt(s, boundary, needle, at)) return at;
  return string_view::npos;
}

void CheckSearch(string_view s, const std::vector<bool>& boundary, string_view needle, size_t from) {
  if (!needle.empty()) Expect(text::FindText(s, needle, from) == FirstMatch(s, boundary, needle, from));
}

void CheckReplace(string_view s, const std::vector<bool>& boundary, string_view needle, string_view replacement) {
  if (needle.empty()) return;
  std::string expected;
  for (size_t at = 0; at < s.size();) {
    if (MatchesAt(s, boundary, needle, at)) {
      expected += replacement;
      at += needle.size();
    } else {
      expected += s[at++];
    }
  }
  Expect(text::ReplaceAll(s, needle, replacement) == expected);
}

bool ValidUtf8(string_view s) {
  for (size_t pos = 0; pos < s.size();) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || pos + length > s.size()) return false;
    for (size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80) return false;
    pos += length;
  }
  return true;
}

// Characters with two CP932 codes come back as one of them, so the round
// trip is stable from the first UTF-8 text on.
void CheckConversions(string_view s) {
  const std::string utf8 = text::ToUtf8(s);
  Expect(ValidUtf8(utf8));
  const std::string back = text::FromUtf8(utf8);
  Boundaries(back);
  Expect(text::ToUtf8(back) == utf8);
  Expect(ValidUtf8(text::ToUtf8(text::FromUtf8(s))));
}

void CheckLines(string_view s) {
  text::Strings lines;
  lines.SetText(s);
  for (const std::string& line : lines.Lines()) Expect(line.find_first_of("\r\n") == std::string::npos);
  text::Strings again;
  again.SetText(lines.Text());
  Expect(again.Lines() == lines.Lines());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  const size_t limit = input.Byte();
  const std::string needle = input.Piece(), replacement = input.Piece(), s = input.Rest();
  const std::vector<bool> boundary = Boundaries(s);
  CheckWalks(s, boundary);
  CheckCut(s, boundary, limit);
  CheckSearch(s, boundary, needle, 0);
  CheckSearch(s, boundary, needle, limit);
  CheckReplace(s, boundary, needle, replacement);
  CheckConversions(s);
  CheckLines(s);
  return 0;
}
