// A note file a user picks: rich text or not. What the reader gives is a
// document the rest of the program can trust, as normalized as can be:
// every line whole CP932
// characters without line breaks or control bytes, one alignment per line,
// runs sorted, inside the text, not overlapping, each unlike the base font,
// at most two bytes of text for a byte of the file (a Western byte can
// become a double-byte character); written again it is 7-bit and reads back
// equal. A file that does not read loads as its lines, every byte but the
// line breaks kept. Loaded with a limit of lines, a note loads as it does
// without one, or is refused; a note of more lines is refused.
//
// Input: one byte (odd: the rest follows a rich-text header, so that most
// inputs reach the reader's body; the other bits the limit of lines), then
// the file.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/cp932.h"
#include "platform/text/rtf.h"

namespace {

void Expect(bool holds) {
  if (!holds) std::abort();
}

bool WholeLine(std::string_view line) {
  for (size_t pos = 0; pos < line.size(); pos += text::CharLength(line, pos)) {
    const auto c = static_cast<unsigned char>(line[pos]);
    if (text::CharLength(line, pos) == 1 && (text::IsLeadByte(c) || (c < 0x20 && c != '\t'))) return false;
  }
  return true;
}

size_t TextSize(const rtf::Document& d) {
  size_t size = d.Lines.empty() ? 0 : 2 * (d.Lines.size() - 1);
  for (const std::string& line : d.Lines) size += line.size();
  return size;
}

bool LikeBase(const rtf::Run& run, const rtf::Font& base) {
  return run.Color == base.Color && run.Bold == base.Bold && run.Italic == base.Italic &&
         run.Underline == base.Underline && run.Size == 0 && run.FontName.empty();
}

void CheckDocument(const rtf::Document& d, size_t fileSize) {
  Expect(d.Alignments.size() == d.Lines.size());
  for (const std::string& line : d.Lines) Expect(WholeLine(line));
  const size_t textSize = TextSize(d);
  Expect(textSize <= 2 * fileSize);
  int64_t covered = 0;
  for (const rtf::Run& run : d.Runs) {
    Expect(run.Start >= covered && run.Length > 0);
    covered = int64_t{run.Start} + run.Length;
    Expect(covered <= static_cast<int64_t>(textSize));
    Expect(!LikeBase(run, d.BaseFont));
    Expect(run.Size >= 0 && WholeLine(run.FontName));
  }
  Expect(WholeLine(d.BaseFont.Name) && d.BaseFont.Size > 0);
}

bool SevenBit(std::string_view bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::string WithoutLineBreaks(std::string_view bytes) {
  std::string kept;
  for (const char c : bytes)
    if (c != '\r' && c != '\n') kept += c;
  return kept;
}

void CheckLimitedLoad(const std::string& file, size_t maxLines) {
  const rtf::Document whole = rtf::LoadNoteBytes(file);
  const std::optional<rtf::Document> limited = rtf::LoadNoteBytes(file, maxLines);
  if (limited) Expect(*limited == whole);
  if (whole.Lines.size() > maxLines) Expect(!limited);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) file.insert(0, "{\\rtf1\\ansi\\ansicpg932\\deff0 ");
  CheckLimitedLoad(file, data[0] >> 1);

  if (const std::optional<rtf::Document> read = rtf::ReadRtf(file)) {
    CheckDocument(*read, file.size());
    Expect(rtf::Normalized(*read) == *read);
    const std::string written = rtf::WriteRtf(*read);
    Expect(SevenBit(written));
    const std::optional<rtf::Document> again = rtf::ReadRtf(written);
    Expect(again.has_value() && *again == *read);
    return 0;
  }
  const rtf::Document plain = rtf::LoadNoteBytes(file);
  Expect(plain.Runs.empty() && plain.Alignments.size() == plain.Lines.size());
  std::string joined;
  for (const std::string& line : plain.Lines) joined += line;
  Expect(joined == WithoutLineBreaks(file));
  return 0;
}
