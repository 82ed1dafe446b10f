/*
 * Converts between RTF bytes and a Document, whose runs give formats to byte ranges of its lines
 * joined by CR LF, a break counting two bytes. Writer normalizes the document, numbers its fonts
 * and colours, and then writes the tables followed by the body. Reader parses in one pass,
 * gathering decoded CP932 text, format segments and line breaks; it resolves them into runs when
 * the outer group closes, after the tables and base style have been read. LoadNoteBytes tries RTF
 * first and otherwise takes the bytes as plain text.
 */
#include "platform/text/rtf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/text/cp932.h"
#include "platform/text/utf8.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace rtf {

namespace {

constexpr int kMaxPointSize = 1638;  // \fs takes half-points up to 32767
constexpr size_t kMaxWordLetters = 32;
constexpr size_t kMaxNumberDigits = 10;
constexpr int kMaxUnicodeSkip = 16;
constexpr int kDefaultHalfPoints = 24;  // what a file without sizes means
constexpr int kJapaneseCharset = 128;
constexpr int kJapaneseCodePage = 932;
constexpr int kWesternCodePage = 1252;

// ===== The text as units: characters, and the CR LF between lines =====

// Calls startLine(line) at every line's start and visit(position, line,
// offset, length) for every character of the lines joined by CR LF, line
// set to -1 for a line break.
template <typename StartLine, typename Visit>
void ForEachUnit(const std::vector<std::string>& lines, StartLine&& startLine, Visit&& visit) {
  // For the lines "ab" and "c" the visits are at 0 and 1, the break at 2 with length 2, then "c"
  // at 4. No break is visited after the last line, and an empty list visits nothing.
  int64_t position = 0;
  for (size_t line = 0; line < lines.size(); ++line) {
    startLine(static_cast<int>(line));
    const std::string& s = lines[line];
    for (size_t offset = 0; offset < s.size();) {
      const size_t length = text::CharLength(s, offset);
      visit(position, static_cast<int>(line), offset, length);
      position += static_cast<int64_t>(length);
      offset += length;
    }
    if (line + 1 < lines.size()) {
      visit(position, -1, size_t{0}, size_t{2});
      position += 2;
    }
  }
}

// Start and Length are left out on purpose. Size and name are compared as stored, so both runs
// must have gone through Canonical first, or a run naming the base font would differ from one that
// leaves it blank.
bool SameFormat(const Run& a, const Run& b) {
  return a.Color == b.Color && a.Bold == b.Bold && a.Italic == b.Italic && a.Underline == b.Underline &&
         a.Size == b.Size && a.FontName == b.FontName;
}

// The run's format with the base font's size and name spelt as "the base's".
Run Canonical(Run run, const Font& base) {
  if (run.Size == base.Size) run.Size = 0;
  if (run.FontName == base.Name) run.FontName.clear();
  return run;
}

// Size and FontName are left unset, which is the canonical spelling of the base's own values, so
// the result can be compared with canonical runs by SameFormat.
Run BaseFormat(const Font& base) {
  Run run;
  run.Color = base.Color;
  run.Bold = base.Bold;
  run.Italic = base.Italic;
  run.Underline = base.Underline;
  return run;
}

// Runs sorted by start; where runs overlap the earlier start keeps its bytes.
std::vector<Run> SortedWithoutOverlaps(const std::vector<Run>& runs, const Font& base) {
  std::vector<Run> sorted;
  sorted.reserve(static_cast<size_t>(
      std::count_if(runs.begin(), runs.end(), [](const Run& run) { return run.Length > 0; })));
  for (const Run& run : runs)
    if (run.Length > 0) sorted.push_back(Canonical(run, base));
  const auto byStart = [](const Run& a, const Run& b) { return a.Start < b.Start; };
  // The sort is stable so that, of two runs with the same start, the one given first keeps the
  // bytes.
  if (!std::is_sorted(sorted.begin(), sorted.end(), byStart)) std::stable_sort(sorted.begin(), sorted.end(), byStart);
  size_t kept = 0;
  int64_t covered = 0;
  for (Run& run : sorted) {
    const int64_t end = int64_t{run.Start} + run.Length;
    // Cuts off what earlier runs cover: after [0,5), a run [3,8) becomes [5,8), and a run [1,4) is
    // dropped. As covered begins at 0, a negative start is cut too: start -2 with length 5 becomes
    // [0,3).
    const int64_t start = std::max<int64_t>(run.Start, covered);
    if (start >= end) continue;
    run.Start = static_cast<int>(start);
    run.Length = static_cast<int>(end - start);
    covered = end;
    // The survivors are compacted in place; the check avoids moving a run onto itself, which could
    // empty its font name.
    if (&run != &sorted[kept]) sorted[kept] = std::move(run);
    ++kept;
  }
  sorted.erase(sorted.begin() + static_cast<std::ptrdiff_t>(kept), sorted.end());
  return sorted;
}

// True when Canonical would leave the run unchanged. The zero and empty cases are tested first
// because the base's own size may be 0 or its name empty, and such a run is still canonical.
bool IsCanonical(const Run& run, const Font& base) {
  return (run.Size == 0 || run.Size != base.Size) && (run.FontName.empty() || run.FontName != base.Name);
}

// Whether every run starts and ends where a character or a line break of the
// text does. Runs are sorted and do not overlap.
bool RunsOnUnitBoundaries(const Document& document) {
  // Boundary 2k is run k's start, 2k + 1 its end.
  const size_t boundaries = 2 * document.Runs.size();
  // Numbering starts and ends in one sequence lets a single index walk them, since sorted runs
  // without overlap give boundaries that do not decrease.
  const auto boundary = [&](size_t i) {
    const Run& run = document.Runs[i / 2];
    return int64_t{run.Start} + (i % 2 ? run.Length : 0);
  };
  size_t next = 0;
  // Passes the boundaries at position; false when one lay before it.
  const auto reach = [&](int64_t position) {
    while (next < boundaries && boundary(next) == position) ++next;
    // A boundary still smaller than position was stepped over, so it lies inside a unit: a run
    // ending at byte 1 of a two-byte character fails when the walk reaches 2.
    return next == boundaries || boundary(next) > position;
  };
  bool on = true;
  int64_t textEnd = 0;
  ForEachUnit(document.Lines, [](int) {}, [&](int64_t position, int, size_t, size_t length) {
    on = on && reach(position);
    textEnd = position + static_cast<int64_t>(length);
  });
  // The text's end is no unit's start, so it is checked separately. A boundary left over after it
  // belongs to a run reaching past the text.
  return on && reach(textEnd) && next == boundaries;
}

// Whether Normalized gives the document back as it is.
bool IsNormal(const Document& document) {
  // These checks must stay in step with the copying Normalized: whatever passes here is handed on
  // unchanged, and Writer relies on the result, for example by indexing Alignments with a line
  // number.
  if (document.Alignments.size() != document.Lines.size()) return false;
  for (const Alignment alignment : document.Alignments)
    if (alignment != Alignment::Left && alignment != Alignment::Center && alignment != Alignment::Right) return false;
  const Run base = BaseFormat(document.BaseFont);
  int64_t covered = 0;
  const Run* previous = nullptr;
  for (const Run& run : document.Runs) {
    // One comparison with covered rejects unsorted runs, overlapping runs and a negative first
    // start. A run that looks like the base carries no information and would be dropped by
    // AddFormatted.
    if (run.Length <= 0 || run.Start < covered || !IsCanonical(run, document.BaseFont) || SameFormat(run, base))
      return false;
    // Two touching runs of one format would be joined into one, so a document holding them is not
    // yet normal.
    if (previous && run.Start == covered && SameFormat(*previous, run)) return false;
    covered = int64_t{run.Start} + run.Length;
    previous = &run;
  }
  return RunsOnUnitBoundaries(document);
}

// Adds bytes [start, start + length) in the given format to runs that end
// at or before start: nothing for the base's format, a longer last run when
// it ends at start and formats alike.
template <typename Runs>
void AddFormatted(Runs& runs, const Run& format, const Run& base, int64_t start, int64_t length) {
  if (SameFormat(format, base)) return;
  // Characters arrive one at a time, so this is what builds a run: bytes 0 to 1 and then 1 to 3 in
  // one bold format give a single run of length 3. A stretch in the base format between them
  // leaves a gap and starts a new run.
  if (!runs.empty() && int64_t{runs.back().Start} + runs.back().Length == start && SameFormat(runs.back(), format)) {
    runs.back().Length += static_cast<int>(length);
    return;
  }
  Run run = format;
  run.Start = static_cast<int>(start);
  run.Length = static_cast<int>(length);
  runs.push_back(std::move(run));
}

// Stands for the runs AddFormatted makes, holding only the last: how many
// to reserve before they are made.
class RunCount {
public:
  // These members mirror the part of std::vector that AddFormatted uses. back() must return a
  // changeable run, because AddFormatted lengthens it and bases its next joining decision on the
  // new end.
  bool empty() const { return count_ == 0; }
  Run& back() { return last_; }
  void push_back(Run run) {
    ++count_;
    last_ = std::move(run);
  }
  size_t size() const { return count_; }

private:
  size_t count_ = 0;
  Run last_;
};

// Walks the units in order and answers which run formats each: the run
// holding the unit's first byte, or none.
class RunCursor {
public:
  // Keeps a reference, so the runs must outlive the cursor and stay unchanged while it is in use.
  explicit RunCursor(const std::vector<Run>& runs) : runs_(runs) {}
  // Positions must not go down from call to call: next_ moves only forward, which makes a walk
  // over the text linear in units plus runs.
  const Run* At(int64_t position) {
    while (next_ < runs_.size() && int64_t{runs_[next_].Start} + runs_[next_].Length <= position) ++next_;
    if (next_ < runs_.size() && runs_[next_].Start <= position) return &runs_[next_];
    return nullptr;
  }

private:
  const std::vector<Run>& runs_;
  size_t next_ = 0;
};

// ===== Writing =====

class Writer {
public:
  // Normalizing first guarantees one valid alignment per line and runs that are sorted and
  // canonical, which the body writer takes for granted.
  explicit Writer(const Document& document) : doc_(Normalized(document)) {}

  // The fonts and colours must be listed before the tables are written, since the body refers to
  // them by index and an entry added later would be missing from the table. The output is moved
  // out at the end, so a Writer serves for one call.
  std::string Write() {
    ListFontsAndColors();
    out_ += "{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1041\r\n";
    WriteFontTable();
    WriteColorTable();
    WriteStyleSheet();
    WriteBackground();
    out_ += "\\viewkind4\\uc1";
    if (doc_.Background != kWhite) out_ += "\\viewbksp1";
    out_ += "\r\n";
    WriteBody();
    out_ += "}\r\n";
    return std::move(out_);
  }

private:
  void ListFontsAndColors() {
    // The base font goes first so that it gets index 0, the font that \deff0 in the header names.
    FontIndex(doc_.BaseFont.Name);
    ColorIndex(doc_.BaseFont.Color);
    for (const Run& run : doc_.Runs) {
      if (!run.FontName.empty()) FontIndex(run.FontName);
      ColorIndex(run.Color);
    }
  }

  int FontIndex(const std::string& name) {
    // The index is the list's size before the name is added, so it equals the name's place in
    // fonts_; a name seen before returns its old index.
    auto [it, added] = fontIndex_.try_emplace(name, static_cast<int>(fonts_.size()));
    if (added) fonts_.push_back(name);
    return it->second;
  }

  // Index 0 of the table is the automatic colour; ours start at 1.
  int ColorIndex(Color color) {
    auto [it, added] = colorIndex_.try_emplace(color, static_cast<int>(colors_.size()) + 1);
    if (added) colors_.push_back(color);
    return it->second;
  }

  void WriteFontTable() {
    out_ += "{\\fonttbl";
    for (size_t i = 0; i < fonts_.size(); ++i) {
      Word("{\\f", static_cast<int>(i));
      Word("\\fnil\\fcharset", kJapaneseCharset);
      WriteText(fonts_[i], true);
      out_ += ";}";
    }
    out_ += "}\r\n";
  }

  void WriteColorTable() {
    out_ += "{\\colortbl ;";
    for (const Color color : colors_) {
      // A colour holds red in its lowest byte, then green, then blue: 0x0000FF is written as
      // \red255\green0\blue0.
      Word("\\red", color & 0xFF);
      Word("\\green", (color >> 8) & 0xFF);
      Word("\\blue", (color >> 16) & 0xFF);
      out_ += ';';
    }
    out_ += "}\r\n";
  }

  // The base font is the first paragraph style, the one text without
  // formatting of its own takes.
  void WriteStyleSheet() {
    out_ += "{\\stylesheet{\\s0";
    // Clearing written_ makes the style spell out its whole format. It is cleared again after the
    // group because formatting set inside a group ends with it, so the first body character must
    // state everything anew.
    written_.reset();
    WriteFormatChange(BaseFormat(doc_.BaseFont));
    out_ += " Normal;}}\r\n";
    written_.reset();
  }

  void WriteBackground() {
    if (doc_.Background == kWhite) return;
    out_ += "{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn fillColor}{\\sv ";
    // Written in decimal and masked to 24 bits, the form TakeShapeValue accepts when the file is
    // read back.
    out_ += std::to_string(doc_.Background & 0xFFFFFF);
    out_ += "}}{\\sp{\\sn fFilled}{\\sv 1}}{\\sp{\\sn fBackground}{\\sv 1}}}}}\r\n";
  }

  void WriteBody() {
    RunCursor cursor(doc_.Runs);
    const Run base = BaseFormat(doc_.BaseFont);
    auto formatAt = [&](int64_t position) -> const Run& {
      const Run* run = cursor.At(position);
      return run ? *run : base;
    };
    ForEachUnit(
        doc_.Lines, [&](int line) { StartParagraph(line); },
        [&](int64_t position, int line, size_t offset, size_t length) {
          // A line break gets its format too, so a run that covers the CR LF keeps those two bytes
          // when the file is read again.
          WriteFormatChange(formatAt(position));
          if (line < 0) {
            out_ += "\\par\r\n";
            // The CR LF just written already ends the control word; a space added for it would
            // become text.
            needsDelimiter_ = false;
          } else {
            WriteText(std::string_view(doc_.Lines[static_cast<size_t>(line)]).substr(offset, length), false);
          }
        });
    // A reader drops a last paragraph that holds nothing: an empty last line
    // is ended so that it counts.
    if (!doc_.Lines.empty() && doc_.Lines.back().empty()) out_ += "\\par\r\n";
  }

  void StartParagraph(int line) {
    // Indexed by the Alignment value, so the order here must follow the enum. Each entry starts
    // with \pard, which resets the paragraph so that the previous line's settings do not carry
    // over.
    static constexpr std::array<const char*, 3> kAlign = {"\\pard\\ql", "\\pard\\qc", "\\pard\\qr"};
    out_ += kAlign[static_cast<size_t>(doc_.Alignments[static_cast<size_t>(line)])];
    needsDelimiter_ = true;
  }

  // Control words for what differs from the format written last.
  void WriteFormatChange(const Run& format) {
    if (written_ && SameFormat(format, *written_)) return;
    const bool all = !written_.has_value();
    // When nothing has been written yet, was simply refers to format itself, which avoids reading
    // the empty optional; the all flag then forces each word out.
    const Run& was = all ? format : *written_;
    if (all || format.FontName != was.FontName)
      Word("\\f", FontIndex(format.FontName.empty() ? doc_.BaseFont.Name : format.FontName));
    if (all || format.Size != was.Size)
      Word("\\fs", 2 * std::clamp(format.Size ? format.Size : doc_.BaseFont.Size, 1, kMaxPointSize));
    if (all || format.Color != was.Color) Word("\\cf", ColorIndex(format.Color));
    if (all || format.Bold != was.Bold) Word(format.Bold ? "\\b" : "\\b0");
    if (all || format.Italic != was.Italic) Word(format.Italic ? "\\i" : "\\i0");
    if (all || format.Underline != was.Underline) Word(format.Underline ? "\\ul" : "\\ulnone");
    written_ = format;
  }

  // Notes that a control word stands open at the end of the output. Without a delimiter, \b
  // followed by the text "a" would be read as the word \ba; WriteByte adds the space when the next
  // byte needs one.
  void Word(const char* word) {
    out_ += word;
    needsDelimiter_ = true;
  }
  void Word(const char* word, int value) {
    out_ += word;
    out_ += std::to_string(value);
    needsDelimiter_ = true;
  }

  // Bytes of 0x80 and above, and those of double-byte characters, as \'hh:
  // the file stays 7-bit. In a font name ";" would end the name.
  void WriteText(std::string_view s, bool fontName) {
    for (size_t pos = 0; pos < s.size();) {
      const size_t length = text::CharLength(s, pos);
      for (size_t i = pos; i < pos + length; ++i) WriteByte(static_cast<unsigned char>(s[i]), length == 2, fontName);
      pos += length;
    }
  }

  void WriteByte(unsigned char c, bool partOfPair, bool fontName) {
    // A tab has a word of its own; left to the next branch it would be written as a hex byte like
    // other control characters.
    if (c == '\t' && !partOfPair) {
      Word("\\tab");
    } else if (partOfPair || c >= 0x80 || c < 0x20 || (fontName && c == ';')) {
      // Double-byte characters go out wholly in hex because a trail byte may equal a backslash or
      // brace: 表, bytes 95 5C, becomes \'95\'5c. The two digits have a fixed length, so no
      // delimiter is needed afterwards.
      static constexpr char kHex[] = "0123456789abcdef";
      out_ += "\\'";
      out_ += kHex[c >> 4];
      out_ += kHex[c & 0xF];
      needsDelimiter_ = false;
    } else {
      // An escaped character begins with a backslash, which by itself ends a control word before
      // it, so the space is added only for plain characters.
      if (c == '\\' || c == '{' || c == '}') {
        out_ += '\\';
      } else if (needsDelimiter_) {
        out_ += ' ';
      }
      out_ += static_cast<char>(c);
      needsDelimiter_ = false;
    }
  }

  Document doc_;
  std::string out_;
  std::vector<std::string> fonts_;
  std::unordered_map<std::string, int> fontIndex_;
  std::vector<Color> colors_;
  std::map<Color, int> colorIndex_;
  // Empty means that no format is in force yet, so WriteFormatChange writes the complete set.
  std::optional<Run> written_;
  bool needsDelimiter_ = false;
};

// ===== Reading =====

enum class Destination { Body, FontTable, ColorTable, StyleSheet, Style, Background, ShapeName, ShapeValue, Skip };

// Destinations whose text is not the document's and that we do not need.
bool IsSkippedDestination(std::string_view word) {
  static constexpr std::array<std::string_view, 46> kSkipped = {
      "author",     "buptim",   "colorschememapping", "comment",  "creatim",    "datastore", "doccomm",
      "fldinst",    "filetbl",  "footer",             "footerf",  "footerl",    "footerr",   "footnote",
      "ftncn",      "ftnsep",   "ftnsepc",            "generator", "header",    "headerf",   "headerl",
      "headerr",    "info",     "keywords",           "latentstyles", "listoverridetable", "listtable", "listtext",
      "nonshppict", "object",   "operator",           "pgdsctbl", "pict",       "pntext",    "printim",
      "private",    "revtbl",   "revtim",             "rsidtbl",  "rxe",        "shp",       "shprslt",
      "subject",    "tc",       "title",              "xmlnstbl"};
  return std::find(kSkipped.begin(), kSkipped.end(), word) != kSkipped.end();
}

bool IsUnderlineWord(std::string_view word) {
  static constexpr std::array<std::string_view, 17> kUnderlines = {
      "ul",      "uld",       "uldash",     "uldashd",     "uldashdd",  "uldb",       "ulhwave",    "ulldash",
      "ulth",    "ulthd",     "ulthdash",   "ulthdashd",   "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
      "ulwave"};
  return std::find(kUnderlines.begin(), kUnderlines.end(), word) != kUnderlines.end();
}

// Words that stand for one character, as UTF-8.
const char* SpecialCharacter(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 10> kSpecial = {{
      {"emdash", "\u2014"},
      {"endash", "\u2013"},
      {"bullet", "\u2022"},
      {"lquote", "\u2018"},
      {"rquote", "\u2019"},
      {"ldblquote", "\u201C"},
      {"rdblquote", "\u201D"},
      {"emspace", " "},
      {"enspace", " "},
      {"qmspace", " "},
  }};
  for (const auto& [name, utf8] : kSpecial)
    if (name == word) return utf8;
  return nullptr;
}

// CP932 bytes as whole characters: a lead byte without its trail byte
// becomes "?", control bytes other than tab go (a line holds no break).
void AppendWholeCharacters(std::string_view raw, std::string& out) {
  for (size_t pos = 0; pos < raw.size();) {
    const size_t length = text::CharLength(raw, pos);
    const auto c = static_cast<unsigned char>(raw[pos]);
    // CharLength gives 2 for a complete pair, so a lead byte arriving here with length 1 has lost
    // its trail byte and is replaced.
    if (length == 2) {
      out.append(raw.substr(pos, 2));
    } else if (text::IsLeadByte(c)) {
      out += '?';
    } else if (c >= 0x20 || c == '\t') {
      out += static_cast<char>(c);
    }
    pos += length;
  }
}


// Character formatting as the file sets it. -1 (0 for the size) stands for
// the base font's value; in a style, for the file's defaults.
// Small: a hostile file can make a segment of every few bytes.
struct CharFormat {
  // Two formats are compared as stored, before tables are consulted; formats that differ here may
  // still resolve to equal runs, which AddFormatted joins later.
  int font = -1;
  int color = -1;
  int16_t halfPoints = 0;
  int8_t bold = -1, italic = -1, underline = -1;
  bool operator==(const CharFormat&) const = default;
};

// The state that braces save and restore: OpenGroup pushes a copy of the parent and CloseGroup
// drops it, so a change made inside a group ends with that group.
struct Group {
  Destination destination = Destination::Body;
  CharFormat format;
  Alignment alignment = Alignment::Left;
  int unicodeSkip = 1;
  int style = 0;         // in a style: its number; -1 when not a paragraph style
  bool starred = false;  // after \*: an unknown destination word is skipped
};

struct FontEntry {
  std::string name;  // CP932
  // -1 means that the file gave no charset; the document's code page is then used.
  int charset = -1;
};

// Where text of a format starts in the body (at most twice the file's bytes).
struct Segment {
  uint32_t start = 0;
  CharFormat format;
};

// Holds the state of one parse, which Read does not reset, so a Reader is meant for a single Read.
class Reader {
public:
  // Reading stops at the body's first line past maxLines.
  Reader(std::string_view in, size_t maxLines) : in_(in), maxLines_(maxLines) {}

  // Whether the last Read stopped at a line past maxLines.
  bool TooManyLines() const { return tooManyLines_; }

  std::optional<Document> Read() {
    // The required opening brace also means that the first step pushes a group. From then on
    // groups_ is not empty until the outer group closes, and Read returns at that moment, so Top()
    // has a group to return during parsing.
    if (in_.size() > kMaxRtfBytes || !in_.starts_with("{\\rtf")) return std::nullopt;
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      bool ok = true;
      if (c == '{') {
        ok = OpenGroup();
      } else if (c == '}') {
        CloseGroup();
        // Whatever follows the outer group's closing brace is ignored.
        if (groups_.empty()) return Finish();
      } else if (c == '\\') {
        ok = ReadControl();
      } else if (c != '\r' && c != '\n') {
        Literal(c);
      }
      if (!ok || tooManyLines_) return std::nullopt;
    }
    return std::nullopt;  // cut: the outer group never closed
  }

private:
  Group& Top() { return groups_.back(); }

  bool OpenGroup() {
    Flush();
    skip_ = 0;
    if (groups_.size() >= kMaxGroupDepth) return false;
    Group child = groups_.empty() ? Group{} : Top();
    child.starred = false;
    // A group directly inside the style sheet is one style. It starts from a blank format rather
    // than the parent's, and counts as style 0 unless \s, \cs, \ds or \ts says otherwise.
    if (child.destination == Destination::StyleSheet) {
      child.destination = Destination::Style;
      child.format = CharFormat{};
      child.style = 0;
    }
    groups_.push_back(child);
    return true;
  }

  void CloseGroup() {
    // Must come before the pop: the pending bytes are decoded and stored according to the group
    // that is closing.
    Flush();
    skip_ = 0;
    const Group closing = Top();
    groups_.pop_back();
    const Destination outer = groups_.empty() ? Destination::Body : Top().destination;
    // Remembered for a last paragraph without a break of its own, which Finish can no longer look
    // up once the group stack is empty.
    if (groups_.empty()) lastAlignment_ = closing.alignment;
    // A group with its parent's destination is merely nested in it, so nothing is complete yet; a
    // name or value split over inner groups goes on collecting.
    if (closing.destination == outer) return;
    // The first style numbered 0 to close becomes the base format; later ones with that number are
    // ignored.
    if (closing.destination == Destination::Style && closing.style == 0 && !baseStyle_) baseStyle_ = closing.format;
    if (closing.destination == Destination::ShapeName) lastShapeName_ = std::exchange(shapeName_, {});
    if (closing.destination == Destination::ShapeValue) TakeShapeValue(std::exchange(shapeValue_, {}));
  }

  void TakeShapeValue(const std::string& value) {
    if (lastShapeName_ != "fillColor") return;
    // Eight digits are enough for 16777215, the largest 24-bit colour. Any other value leaves the
    // background as it was.
    if (const std::optional<int> color = text::ParseDigits(value, 8); color && *color <= 0xFFFFFF) background_ = *color;
  }

  bool ReadControl() {
    if (pos_ >= in_.size()) return false;
    const char c = in_[pos_];
    if (IsLetter(c)) return ReadWord();
    ++pos_;
    if (c == '\'') return ReadHexByte();
    Symbol(c);
    return true;
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  bool ReadWord() {
    const size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    // Overlong words and numbers reject the file as RTF, which makes LoadNoteBytes fall back to
    // plain text.
    if (pos_ - start > kMaxWordLetters) return false;
    const std::string_view word = in_.substr(start, pos_ - start);
    std::optional<int> parameter;
    // A minus sign belongs to the word only when a digit follows; in "\b-x" it stays in the input
    // as text.
    const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1]);
    if (negative) ++pos_;
    const size_t digits = pos_;
    int64_t value = 0;
    for (; pos_ < in_.size() && IsDigit(in_[pos_]); ++pos_) {
      if (pos_ - digits == kMaxNumberDigits) return false;
      value = value * 10 + (in_[pos_] - '0');
    }
    if (pos_ > digits) {
      // Ten digits fit easily in 64 bits, so the value is gathered first and clamped afterwards:
      // 9999999999 becomes 2147483647.
      value = std::clamp<int64_t>(negative ? -value : value, INT32_MIN, INT32_MAX);
      parameter = static_cast<int>(value);
    }
    // A single space is part of the control word and is consumed; a second one is text.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    return Word(word, parameter);
  }

  static int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  bool ReadHexByte() {
    if (pos_ + 2 > in_.size()) return false;
    int value = 0;
    for (int i = 0; i < 2; ++i) {
      const int digit = HexDigit(in_[pos_++]);
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    // The raw byte joins pending_ undecoded, because a double-byte character arrives as two
    // escapes, such as \'82\'a0, and can be decoded only once both are there.
    Data(static_cast<char>(value));
    return true;
  }

  // A byte of text from \'hh: data, never a table's separator.
  void Data(char c) {
    if (skip_ > 0) {
      --skip_;
      return;
    }
    if (KeepsText()) pending_ += c;
  }

  void Literal(char c) {
    // A skipped character must not act as a separator either, so this comes before the tests for
    // ";".
    if (skip_ > 0) {
      --skip_;
      return;
    }
    if (Top().destination == Destination::FontTable && c == ';') return EndFontEntry();
    if (Top().destination == Destination::ColorTable && c == ';') return EndColorEntry();
    if (KeepsText()) pending_ += c;
  }

  // Whether the text of the current destination is kept anywhere.
  bool KeepsText() const {
    const Destination d = groups_.back().destination;
    return d == Destination::Body || d == Destination::FontTable || d == Destination::ShapeName ||
           d == Destination::ShapeValue;
  }

  void Symbol(char c) {
    // Escaped characters go through Data, which counts them against the fallback itself; the
    // symbols further down do that counting here.
    if (c == '\\' || c == '{' || c == '}') return Data(c);
    if (c == '~') return Data(' ');
    if (c == '_') return Data('-');
    Flush();
    if (skip_ > 0) {
      --skip_;
      return;
    }
    if (c == '*') Top().starred = true;
    // A backslash directly before a raw line break in the file means the same as \par.
    if (c == '\r' || c == '\n') Break();
  }

  bool Word(std::string_view word, std::optional<int> parameter) {
    // Handled before everything else, even in skipped groups and among fallback characters: the
    // raw bytes may contain braces or backslashes that would upset the parse.
    if (word == "bin") return SkipBinary(parameter.value_or(0));
    // Text gathered so far must be decoded and stored under the old format before this word can
    // change it.
    Flush();
    if (skip_ > 0) {
      --skip_;
      return true;
    }
    Group& group = Top();
    // The word right after \* names the destination, and the flag is used up by it.
    if (group.starred) {
      group.starred = false;
      group.destination = StarredDestination(word, group.destination);
      return true;
    }
    if (group.destination == Destination::Skip) return true;
    if (const std::optional<Destination> destination = DestinationOf(word, group.destination)) {
      group.destination = *destination;
      return true;
    }
    const int value = parameter.value_or(1);
    // The table words are tried before the format words because \f has two meanings: in the font
    // table it begins an entry, in the body it selects a font.
    if (group.destination == Destination::FontTable && FontTableWord(word, value)) return true;
    if (group.destination == Destination::ColorTable && ColorTableWord(word, value)) return true;
    if (FormatWord(word, parameter, group)) return true;
    if (DocumentWord(word, value)) return true;
    if (word == "u") {
      Unicode(value);
      skip_ = group.unicodeSkip;
    } else if (word == "uc") {
      // Stored in the group, so the previous count returns when the group closes.
      group.unicodeSkip = std::clamp(value, 0, kMaxUnicodeSkip);
    } else if (word == "par" || word == "line" || word == "sect" || word == "page") {
      Break();
    } else if (word == "tab") {
      Emit("\t");
    } else if (const char* utf8 = SpecialCharacter(word)) {
      Emit(text::FromUtf8(utf8));
    }
    return true;
  }

  static Destination StarredDestination(std::string_view word, Destination current) {
    // The background colour is reached through \*\background, then \shp and \*\shpinst inside it,
    // down to the \sn and \sv pairs. Other starred words lead to Skip.
    if (word == "background" && current == Destination::Body) return Destination::Background;
    if (word == "shpinst" && current == Destination::Background) return Destination::Background;
    return Destination::Skip;
  }

  static std::optional<Destination> DestinationOf(std::string_view word, Destination current) {
    // Inside the background the general list is not consulted; otherwise \shp, which is skipped in
    // the body, would hide the fill colour.
    if (current == Destination::Background) {
      if (word == "sn") return Destination::ShapeName;
      if (word == "sv") return Destination::ShapeValue;
      return std::nullopt;
    }
    if (word == "fonttbl") return Destination::FontTable;
    if (word == "colortbl") return Destination::ColorTable;
    if (word == "stylesheet") return Destination::StyleSheet;
    if (IsSkippedDestination(word)) return Destination::Skip;
    return std::nullopt;
  }

  bool FontTableWord(std::string_view word, int value) {
    if (word == "f") {
      fontId_ = value;
      fontCharset_ = -1;
      fontName_.clear();
    } else if (word == "fcharset") {
      fontCharset_ = value;
    } else {
      return false;
    }
    return true;
  }

  void EndFontEntry() {
    // The name is decoded while fontCharset_ still describes this entry. An id that appears twice
    // keeps the later entry.
    Flush();
    fonts_[fontId_] = FontEntry{std::string(text::Trim(fontName_)), fontCharset_};
    fontName_.clear();
  }

  bool ColorTableWord(std::string_view word, int value) {
    int* component = word == "red" ? &red_ : word == "green" ? &green_ : word == "blue" ? &blue_ : nullptr;
    if (!component) return false;
    *component = std::clamp(value, 0, 255);
    colorGiven_ = true;
    return true;
  }

  // An entry without components is the automatic colour.
  void EndColorEntry() {
    // The ";" that opens a usual colour table arrives with no components and fills index 0, so the
    // first real colour lands at index 1, where Writer's numbering starts too.
    colors_.push_back(colorGiven_ ? std::optional<Color>(red_ | (green_ << 8) | (blue_ << 16)) : std::nullopt);
    red_ = green_ = blue_ = 0;
    colorGiven_ = false;
  }

  static bool FormatWord(std::string_view word, std::optional<int> parameter, Group& group) {
    CharFormat& format = group.format;
    const int value = parameter.value_or(1);
    // A toggle without a number switches on, with 0 it switches off: \b gives 1 and \b0 gives 0.
    // This differs from -1, which leaves the choice to the base font.
    const int8_t flag = value != 0 ? 1 : 0;
    if (word == "plain") {
      format = CharFormat{};
    } else if (word == "f") {
      if (value >= 0) format.font = value;
    } else if (word == "fs") {
      // The cap of 2 * 1638 = 3276 also keeps the value within the 16 bits of halfPoints.
      if (value > 0) format.halfPoints = static_cast<int16_t>(std::min(value, 2 * kMaxPointSize));
    } else if (word == "cf") {
      if (value >= 0) format.color = value;
    } else if (word == "b") {
      format.bold = flag;
    } else if (word == "i") {
      format.italic = flag;
    } else if (IsUnderlineWord(word)) {
      format.underline = flag;
    } else if (word == "ulnone") {
      format.underline = 0;
    } else if (word == "pard" || word == "ql" || word == "qj" || word == "qd") {
      // Justified and distributed paragraphs are taken as left-aligned, since Alignment is used
      // with three values here.
      group.alignment = Alignment::Left;
    } else if (word == "qc") {
      group.alignment = Alignment::Center;
    } else if (word == "qr") {
      group.alignment = Alignment::Right;
    } else if (word == "s") {
      group.style = value;
    } else if (word == "cs" || word == "ds" || word == "ts") {
      // Marks a style of another kind, so that CloseGroup does not take it for the base style.
      group.style = -1;
    } else {
      return false;
    }
    return true;
  }

  bool DocumentWord(std::string_view word, int value) {
    if (word == "deff") {
      defaultFont_ = value;
    } else if (word == "ansicpg") {
      codePage_ = value;
    } else {
      return false;
    }
    return true;
  }

  bool SkipBinary(int length) {
    // Compares with the bytes that remain instead of adding to pos_, so a length past the end
    // fails before anything moves.
    if (length < 0 || static_cast<size_t>(length) > in_.size() - pos_) return false;
    Flush();
    pos_ += static_cast<size_t>(length);
    return true;
  }

  // \uN: a UTF-16 unit, negative above 32767; a pair makes one character.
  void Unicode(int value) {
    // Negative values wrap into the upper half: -10179 becomes 55357, or 0xD83D. Values outside 16
    // bits end up above 0xFFFF and give "?".
    const uint32_t unit = static_cast<uint32_t>(value < 0 ? value + 65536 : value);
    const bool high = unit >= 0xD800 && unit <= 0xDBFF, low = unit >= 0xDC00 && unit <= 0xDFFF;
    std::string out;
    // A first half still waiting when something other than its second half comes is lost, and one
    // "?" takes its place.
    if (highSurrogate_ && !low) out += '?';
    if (high) {
      highSurrogate_ = unit;
    } else if (low) {
      if (highSurrogate_)
        AppendCodePoint(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00), out);
      else
        out += '?';
      highSurrogate_ = 0;
    } else {
      if (unit > 0xFFFF) {
        out += '?';
      } else if (unit != 0) {
        AppendCodePoint(unit, out);
      }
      highSurrogate_ = 0;
    }
    Emit(out);
  }

  // A character of the file as CP932 ("?" when CP932 has none). Each is
  // converted once: a file may repeat characters that take the converter
  // long to refuse. CP932 has nothing beyond the first 65,536.
  void AppendCodePoint(uint32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
      const char ascii = static_cast<char>(codePoint);
      return AppendWholeCharacters(std::string_view(&ascii, 1), out);
    }
    if (codePoint > 0xFFFF) {
      out += '?';
      return;
    }
    auto [it, added] = cp932Of_.try_emplace(codePoint);
    if (added) AppendWholeCharacters(text::FromUtf8(text::Utf8OfCodePoint(codePoint)), it->second);
    out += it->second;
  }

  int CodePageOfCharset(int charset) const {
    if (charset == kJapaneseCharset) return kJapaneseCodePage;
    // A missing, ANSI or default charset follows the file's \ansicpg. Other charsets return 0,
    // which Flush decodes as Latin-1.
    if (charset == -1 || charset == 0 || charset == 1) return codePage_;
    return 0;
  }

  int CurrentCodePage() const {
    switch (groups_.back().destination) {
      case Destination::FontTable:
        return CodePageOfCharset(fontCharset_);
      case Destination::Body: {
        // Text that selects no font is decoded by the base font's charset; a font missing from the
        // table counts as having none.
        const int id = groups_.back().format.font >= 0 ? groups_.back().format.font : BaseFontId();
        const auto it = fonts_.find(id);
        return CodePageOfCharset(it == fonts_.end() ? -1 : it->second.charset);
      }
      default:
        return codePage_;
    }
  }

  // The base style's font comes before the one from \deff.
  int BaseFontId() const { return baseStyle_ && baseStyle_->font >= 0 ? baseStyle_->font : defaultFont_; }

  // The bytes gathered since the last control word, decoded in the font's
  // code page: CP932 as it is, any other by its Latin-1 characters.
  void Flush() {
    if (pending_.empty()) return;
    std::string decoded;
    // The code page is looked up now and not when the bytes arrived, which is why callers flush
    // before they change the font, charset or destination.
    if (CurrentCodePage() == kJapaneseCodePage) {
      AppendWholeCharacters(pending_, decoded);
    } else {
      for (const char c : pending_) AppendCodePoint(static_cast<unsigned char>(c), decoded);
    }
    pending_.clear();
    Emit(decoded);
  }

  // Text goes where the destination keeps it (KeepsText).
  void Emit(std::string_view cp932) {
    if (cp932.empty()) return;
    switch (Top().destination) {
      case Destination::Body:
        AppendBody(cp932);
        return;
      case Destination::FontTable:
        fontName_ += cp932;
        return;
      case Destination::ShapeName:
        shapeName_ += cp932;
        return;
      case Destination::ShapeValue:
        shapeValue_ += cp932;
        return;
      default:
        return;
    }
  }

  void AppendBody(std::string_view bytes) {
    // A segment starts only when text arrives in a new format, so format words with no text
    // between them leave no trace.
    if (segments_.empty() || !(segments_.back().format == Top().format))
      segments_.push_back({static_cast<uint32_t>(body_.size()), Top().format});
    body_ += bytes;
  }

  void Break() {
    // Breaks in tables, styles and skipped groups are not lines of the document.
    if (Top().destination != Destination::Body) return;
    if (breaks_.size() == maxLines_) {
      tooManyLines_ = true;
      return;
    }
    alignments_.push_back(Top().alignment);
    // The offset of the CR LF appended next. Keeping those two bytes in body_ makes its offsets
    // equal to run positions, so segments need no conversion.
    breaks_.push_back(body_.size());
    AppendBody("\r\n");
  }

  std::optional<Document> Finish() {
    // The last CloseGroup has already flushed, so nothing is pending; Emit would need an open
    // group.
    Flush();
    // A last paragraph ended by its break holds nothing: no line of its own.
    const bool lastEnded = !breaks_.empty() && breaks_.back() + 2 == body_.size();
    // "a\par" gives the body "a" CR LF with a break at 1, and 1 + 2 equals its size 3, so there is
    // one line. In "a\par b" the text after the break forms an open second line.
    const bool lastOpen = !lastEnded && !body_.empty();
    if (lastOpen && breaks_.size() == maxLines_) {
      tooManyLines_ = true;
      return std::nullopt;
    }
    Document doc;
    doc.BaseFont = ResolveBaseFont();
    doc.Background = background_;
    // Leaves out the closing CR LF, which joins no two lines, so that no run reaches past the
    // text.
    const size_t textEnd = lastEnded ? breaks_.back() : body_.size();
    RunCount count;
    // The first pass only counts, so that the runs are then built in a vector reserved at its
    // final size.
    AddSegmentRuns(count, doc.BaseFont, textEnd);
    doc.Runs.reserve(count.size());
    AddSegmentRuns(doc.Runs, doc.BaseFont, textEnd);
    // Releases the segments' memory before the lines are copied out of body_, which keeps the peak
    // lower.
    std::deque<Segment>().swap(segments_);
    doc.Lines.reserve(breaks_.size() + (lastOpen ? 1 : 0));
    size_t lineStart = 0;
    for (const size_t at : breaks_) {
      doc.Lines.push_back(body_.substr(lineStart, at - lineStart));
      lineStart = at + 2;
    }
    doc.Alignments = std::move(alignments_);
    if (lastOpen) {
      doc.Lines.push_back(body_.substr(lineStart));
      doc.Alignments.push_back(lastAlignment_);
    }
    return doc;
  }

  // The segments' text before textEnd as runs of their formats. Segments
  // start on whole characters (text is decoded before a format changes, a
  // line break is added whole): runs need only be joined.
  template <typename Runs>
  void AddSegmentRuns(Runs& runs, const Font& baseFont, size_t textEnd) const {
    const Run base = BaseFormat(baseFont);
    for (auto segment = segments_.begin(); segment != segments_.end(); ++segment) {
      const auto next = std::next(segment);
      const size_t start = segment->start;
      // A segment lasts until the next one starts or the body ends. One that holds nothing but the
      // dropped last break comes out empty and is passed over.
      const size_t end = std::min<size_t>(next != segments_.end() ? next->start : body_.size(), textEnd);
      if (start >= end) continue;
      AddFormatted(runs, Canonical(ResolveRun(segment->format, baseFont), baseFont), base,
                   static_cast<int64_t>(start), static_cast<int64_t>(end - start));
    }
  }

  std::string FontNameOf(int id) const {
    const auto it = fonts_.find(id);
    return it == fonts_.end() ? std::string() : it->second.name;
  }

  std::optional<Color> ColorOf(int index) const {
    // An index outside the table is treated like the automatic colour; callers put their own
    // default in place of both.
    if (index < 0 || static_cast<size_t>(index) >= colors_.size()) return std::nullopt;
    return colors_[static_cast<size_t>(index)];
  }

  Font ResolveBaseFont() const {
    const CharFormat format = baseStyle_.value_or(CharFormat{});
    Font font;
    font.Name = FontNameOf(BaseFontId());
    font.Size = PointsOf(format.halfPoints ? format.halfPoints : kDefaultHalfPoints);
    font.Color = ColorOf(format.color).value_or(kBlack);
    // Unset (-1) means off here, while ResolveRun turns it into the base font's value.
    font.Bold = format.bold == 1;
    font.Italic = format.italic == 1;
    font.Underline = format.underline == 1;
    return font;
  }

  Run ResolveRun(const CharFormat& format, const Font& base) const {
    Run run;
    if (format.font >= 0 && fonts_.contains(format.font)) run.FontName = FontNameOf(format.font);
    if (format.halfPoints) run.Size = PointsOf(format.halfPoints);
    run.Color = ColorOf(format.color).value_or(base.Color);
    run.Bold = format.bold < 0 ? base.Bold : format.bold == 1;
    run.Italic = format.italic < 0 ? base.Italic : format.italic == 1;
    run.Underline = format.underline < 0 ? base.Underline : format.underline == 1;
    return run;
  }

  // Odd half-points round up: 21 gives 11 points, 24 gives 12.
  static int PointsOf(int halfPoints) { return std::clamp((halfPoints + 1) / 2, 1, kMaxPointSize); }

  // A view of the caller's bytes, which must stay alive while Read runs.
  std::string_view in_;
  size_t maxLines_;
  bool tooManyLines_ = false;
  size_t pos_ = 0;
  std::vector<Group> groups_;
  int skip_ = 0;  // fallback characters after \u still to drop
  uint32_t highSurrogate_ = 0;
  std::string pending_;  // text bytes not yet decoded
  std::unordered_map<uint32_t, std::string> cp932Of_;

  int codePage_ = kWesternCodePage;
  int defaultFont_ = 0;
  std::map<int, FontEntry> fonts_;
  int fontId_ = 0, fontCharset_ = -1;
  std::string fontName_;
  std::vector<std::optional<Color>> colors_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorGiven_ = false;
  std::optional<CharFormat> baseStyle_;
  // The name is kept after its group closes, because the value that belongs to it comes in a later
  // group.
  std::string shapeName_, shapeValue_, lastShapeName_;
  Color background_ = kWhite;

  std::string body_;  // the lines joined by CR LF
  // Grown a block at a time: never copied whole as a vector's growth would.
  std::deque<Segment> segments_;
  // Grows together with alignments_, one entry for each break; Finish adds the alignment of an
  // open last line.
  std::vector<size_t> breaks_;
  std::vector<Alignment> alignments_;
  Alignment lastAlignment_ = Alignment::Left;
};

}  // namespace

Document Normalized(const Document& document) {
  Document out;
  out.Lines = document.Lines;
  out.Alignments = document.Alignments;
  // Lines without an alignment become left-aligned, and surplus alignments are dropped.
  out.Alignments.resize(out.Lines.size(), Alignment::Left);
  for (Alignment& alignment : out.Alignments)
    if (alignment != Alignment::Center && alignment != Alignment::Right) alignment = Alignment::Left;
  out.BaseFont = document.BaseFont;
  out.Background = document.Background;
  const std::vector<Run> runs = SortedWithoutOverlaps(document.Runs, out.BaseFont);
  const auto addRuns = [&](auto& into) {
    const Run base = BaseFormat(out.BaseFont);
    RunCursor cursor(runs);
    ForEachUnit(out.Lines, [](int) {}, [&](int64_t position, int, size_t, size_t length) {
      // A character takes the format of the run holding its first byte, so run edges move to whole
      // characters: a run on just the second byte of a pair has no effect, one on just the first
      // covers both.
      if (const Run* run = cursor.At(position)) AddFormatted(into, *run, base, position, static_cast<int64_t>(length));
    });
  };
  RunCount count;
  addRuns(count);
  out.Runs.reserve(count.size());
  addRuns(out.Runs);
  return out;
}

Document Normalized(Document&& document) {
  // A document that is already normal is moved through without copying its lines.
  if (IsNormal(document)) return std::move(document);
  return Normalized(std::as_const(document));
}

std::string WriteRtf(const Document& document) { return Writer(document).Write(); }

std::optional<Document> ReadRtf(std::string_view bytes) { return Reader(bytes, SIZE_MAX).Read(); }

// The result can be dereferenced because nullopt stands for too many lines, and no text in memory
// reaches SIZE_MAX of them.
Document LoadNoteBytes(std::string_view bytes) { return *LoadNoteBytes(bytes, SIZE_MAX); }

std::optional<Document> LoadNoteBytes(std::string_view bytes, size_t maxLines) {
  Reader reader(bytes, maxLines);
  if (std::optional<Document> rich = reader.Read()) return rich;
  // Must be asked before the fallback, or an RTF file over the limit could be loaded as plain text
  // with its control words showing.
  if (reader.TooManyLines()) return std::nullopt;
  text::Strings lines;
  lines.SetText(bytes);
  Document plain;
  plain.Lines = lines.Lines();
  // A text that ends in a line break has an empty last line, which the document keeps: "a" and CR
  // LF give "a" and "".
  if (lines.EndsWithLineBreak()) plain.Lines.emplace_back();
  if (plain.Lines.size() > maxLines) return std::nullopt;
  plain.Alignments.resize(plain.Lines.size(), Alignment::Left);
  return plain;
}

}  // namespace rtf
