#pragma once
// Rich text (RTF 1) of a note: CP932 lines with character runs, paragraph
// alignment, a base font and a background, written as a file a word
// processor opens and read back from such files. The reader takes a file
// from outside: it is bounded, never reads past the end, never recurses on
// the file's nesting, and refuses what is not whole rich text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtf {

// 0x00BBGGRR, as gfx::Color (plain RGB values only, no system colours).
using Color = std::int32_t;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

enum class Alignment { Left, Center, Right };

struct Font {
  std::string Name = {};  // CP932
  int Size = 12;          // points
  rtf::Color Color = kBlack;
  bool Bold = false, Italic = false, Underline = false;
  bool operator==(const Font&) const = default;
};

// Bytes [Start, Start + Length) of the text: the lines joined by CR LF, the
// positions the rich edit counts. A line break takes the run of its CR.
// Size 0 and an empty FontName mean the base font's.
struct Run {
  int Start = 0, Length = 0;
  rtf::Color Color = kBlack;
  bool Bold = false, Italic = false, Underline = false;
  int Size = 0;
  std::string FontName = {};
  bool operator==(const Run&) const = default;
};

struct Document {
  std::vector<std::string> Lines;     // CP932, without line breaks
  std::vector<Alignment> Alignments;  // one per line
  std::vector<Run> Runs;              // sorted, not overlapping
  Font BaseFont;
  Color Background = kWhite;
  bool operator==(const Document&) const = default;
};

// The document as the reader gives it back: one alignment per line; runs
// cover whole characters (a character, or a line's CR LF, takes the run of
// its first byte; an earlier run wins where runs overlap), differ from the
// base font, and adjacent runs that format alike are one.
Document Normalized(const Document& document);
// The same, giving back the document itself when it is normal already.
Document Normalized(Document&& document);

// A 7-bit RTF file: font table (Japanese charset), colour table, the base
// font as the style sheet's first style, the background when it is not
// white, every paragraph with its alignment and the runs as formatting.
std::string WriteRtf(const Document& document);

// Larger files are not read as rich text.
constexpr size_t kMaxRtfBytes = 16u << 20;
// Deeper nesting of groups is refused.
constexpr size_t kMaxGroupDepth = 256;

// The document of an RTF file (Normalized), or nullopt when the bytes are
// not rich text or are cut, unbalanced or malformed.
std::optional<Document> ReadRtf(std::string_view bytes);

// A note file: rich text when it reads as such, otherwise the bytes as plain
// lines split at CR LF, LF or CR (a final line break leaves an empty line).
Document LoadNoteBytes(std::string_view bytes);
// The same for a note of at most maxLines lines: nullopt for a file of more,
// whose rich text is read no further than its first line past them.
std::optional<Document> LoadNoteBytes(std::string_view bytes, size_t maxLines);

}  // namespace rtf
