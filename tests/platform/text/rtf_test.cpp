/*
 * Checks the reading and writing of notes as rich text. A Document holds CP932 lines, one
 * alignment per line, a base font and runs of differing style; WriteRtf turns it into bytes and
 * ReadRtf returns it, or nullopt when the bytes are not whole rich text. Normalized gives the form
 * that a read document is compared with, and LoadNoteBytes falls back to plain lines or refuses a
 * note over its line limit. Run positions count bytes across the whole text, with two bytes for
 * the CR LF between lines, so the expected values here depend on CP932 lengths.
 */
#include "platform/text/rtf.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "test_folders.h"

namespace rtf {

// Failures print the document in a form a person can read.
void PrintTo(const Document& d, std::ostream* os) {
  *os << "{lines:";
  // A line without an alignment prints -1, so a document whose two lists differ in length can
  // still be shown.
  for (size_t i = 0; i < d.Lines.size(); ++i)
    *os << " [" << text::ToUtf8(d.Lines[i]) << "]"
        << (i < d.Alignments.size() ? static_cast<int>(d.Alignments[i]) : -1);
  *os << " runs:";
  // Colours print in hex; the stream goes back to decimal after each, or the sizes and positions
  // that follow would be in hex too.
  for (const Run& r : d.Runs)
    *os << " (" << r.Start << "+" << r.Length << " c" << std::hex << r.Color << std::dec << (r.Bold ? " b" : "")
        << (r.Italic ? " i" : "") << (r.Underline ? " u" : "") << " s" << r.Size << " " << text::ToUtf8(r.FontName)
        << ")";
  *os << " base: " << text::ToUtf8(d.BaseFont.Name) << " " << d.BaseFont.Size << " c" << std::hex << d.BaseFont.Color
      << std::dec << (d.BaseFont.Bold ? " b" : "") << (d.BaseFont.Italic ? " i" : "")
      << (d.BaseFont.Underline ? " u" : "") << " background " << std::hex << d.Background << std::dec << "}";
}

namespace {

// Red sits in the low byte and blue in the third, so \red255\green0\blue0 reads as 0x0000FF.
constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;

// Builds a document with the default base font. The resize fills missing alignments with Left,
// because a document read back has one for each line and would otherwise compare unequal.
Document Lines(std::vector<std::string> lines, std::vector<Run> runs = {}, std::vector<Alignment> alignments = {}) {
  Document d;
  d.Lines = std::move(lines);
  d.Runs = std::move(runs);
  d.Alignments = std::move(alignments);
  d.Alignments.resize(d.Lines.size(), Alignment::Left);
  return d;
}

// Takes the document by value and returns the changed copy, so that calls can be nested inside a
// table of cases.
Document WithBase(Document d, Font base, Color background = kWhite) {
  d.BaseFont = std::move(base);
  d.Background = background;
  return d;
}

// Tells whether the bytes are pure ASCII. The cast matters where char is signed: a byte such as
// 0x95 would be negative there and never reach 0x80.
bool SevenBit(std::string_view bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

struct RoundTrip {
  const char* name;
  Document given;
  std::optional<Document> expected;  // the given document when absent
};

// Writes each document and reads it back. Most cases expect the same document; where the given
// runs are not in normal form, the case names the result it expects instead.
TEST(NoteRtfRoundTrip, DocumentsReadBackAsWritten) {
  const std::string kJapanese = sj(u8"会議①のメモ");
  const std::string kTrapBytes = sj(u8"表") + "\\{}" + sj(u8"ソ") + "\t";  // trail bytes 0x5C, and RTF's own
  const Font kStyledBase{sj(u8"ＭＳ Ｐゴシック"), 9, kBlue, true, true, true};
  // In {"ab", "cd表"} the second line starts at 4, after two letters and CR LF, so the run at 6
  // with length 2 covers 表. The run from 1 with length 4 over {"ab", "cd"} covers b, CR, LF and c.
  // In the styled case the first line is six characters of two bytes, which puts "xyz" at 12 + 2 =
  // 14.
  const std::vector<RoundTrip> cases = {
      {"empty document", Document{}, {}},
      {"one empty line", Lines({""}, {}, {Alignment::Center}), {}},
      {"empty lines around text",
       Lines({"", "a", "", ""}, {}, {Alignment::Right, Alignment::Left, Alignment::Center}),
       {}},
      {"Japanese, trap bytes and every alignment",
       Lines({kJapanese, kTrapBytes, sj(u8"ｱｲｳ")}, {}, {Alignment::Left, Alignment::Center, Alignment::Right}),
       {}},
      {"a run at the very end", Lines({"ab", "cd" + sj(u8"表")}, {{.Start = 6, .Length = 2, .Bold = true}}), {}},
      {"adjacent runs that differ",
       Lines({"abcdef"}, {{.Start = 0, .Length = 2, .Color = kRed},
                          {.Start = 2, .Length = 2, .Bold = true},
                          {.Start = 4, .Length = 2, .Italic = true, .Underline = true}}),
       {}},
      {"adjacent runs alike become one",
       Lines({"abcdef"}, {{.Start = 0, .Length = 2, .Color = kRed}, {.Start = 2, .Length = 2, .Color = kRed}}),
       Lines({"abcdef"}, {{.Start = 0, .Length = 4, .Color = kRed}})},
      {"a run over a line break", Lines({"ab", "cd"}, {{.Start = 1, .Length = 4, .Underline = true}}), {}},
      {"a run formatted as the base font goes", Lines({"abc"}, {{.Start = 1, .Length = 1}}), Lines({"abc"})},
      {"styled base font, background, run fonts and sizes",
       WithBase(
           Lines({kJapanese, "xyz"},
                 {{.Start = 0, .Length = 4, .Color = kBlue, .Size = 20},
                  {.Start = 6, .Length = 6, .Color = kRed, .Italic = true, .Underline = true, .FontName = "Font;{x}"},
                  {.Start = 14,
                   .Length = 3,
                   .Color = kBlue,
                   .Bold = true,
                   .Italic = true,
                   .Underline = true,
                   .FontName = sj(u8"ＩＰＡ明朝")}}),
           kStyledBase, 0x00FFEEDD),
       {}},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = WriteRtf(c.given);
    // Japanese text and font names must be written as escapes, so no byte of 0x80 or above may
    // appear in the file.
    EXPECT_TRUE(SevenBit(file));
    const std::optional<Document> read = ReadRtf(file);
    ASSERT_TRUE(read.has_value()) << file;
    EXPECT_EQ(*read, c.expected.value_or(c.given)) << file;
  }
}

struct NormalCase {
  const char* name;
  Document given, expected;
};

// The first byte of a character decides its style: a run that covers it takes the whole character,
// and a run that starts on the second byte gets nothing of it. CR LF follows the same rule, as if
// it were one character.
TEST(NoteRtfNormalized, RunsCoverWholeCharactersWithoutOverlap) {
  const std::string kTable = sj(u8"表") + "a";
  // Earlier means the lower start, not the place in the list. The bold run over 2 to 6 is listed
  // first, yet the red run over 0 to 4 keeps its bytes and bold is cut to 4 to 6. A run past the
  // end is shortened: start 1 and length 100 in "ab" leave length 1.
  const std::vector<NormalCase> cases = {
      {"the first byte of a character takes it whole", Lines({kTable}, {{.Start = 0, .Length = 1, .Bold = true}}),
       Lines({kTable}, {{.Start = 0, .Length = 2, .Bold = true}})},
      {"a trail byte alone takes nothing", Lines({kTable}, {{.Start = 1, .Length = 1, .Bold = true}}), Lines({kTable})},
      {"a CR takes its LF", Lines({"a", "b"}, {{.Start = 1, .Length = 1, .Bold = true}}),
       Lines({"a", "b"}, {{.Start = 1, .Length = 2, .Bold = true}})},
      {"an LF alone takes nothing", Lines({"a", "b"}, {{.Start = 2, .Length = 1, .Bold = true}}), Lines({"a", "b"})},
      {"the earlier run keeps what they share",
       Lines({"abcdef"}, {{.Start = 2, .Length = 4, .Bold = true}, {.Start = 0, .Length = 4, .Color = kRed}}),
       Lines({"abcdef"}, {{.Start = 0, .Length = 4, .Color = kRed}, {.Start = 4, .Length = 2, .Bold = true}})},
      {"runs end with the text; empty and negative runs go",
       Lines({"ab"}, {{.Start = 1, .Length = 100, .Italic = true},
                      {.Start = 0, .Length = 0, .Bold = true},
                      {.Start = 0, .Length = -5, .Bold = true},
                      {.Start = 50, .Length = 2, .Bold = true}}),
       Lines({"ab"}, {{.Start = 1, .Length = 1, .Italic = true}})},
      {"the base font's size and name read as the base's",
       Lines({"ab"}, {{.Start = 0, .Length = 2, .Size = 12, .FontName = ""}}), Lines({"ab"})},
      {"adjacent runs alike become one",
       Lines({"abcd"}, {{.Start = 0, .Length = 2, .Color = kRed}, {.Start = 2, .Length = 1, .Color = kRed}}),
       Lines({"abcd"}, {{.Start = 0, .Length = 3, .Color = kRed}})},
      {"a run formatted as the base font goes", Lines({"abc"}, {{.Start = 1, .Length = 1}}), Lines({"abc"})},
  };
  for (const NormalCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Normalized(c.given), c.expected);
    // A document moved in is normalized alike, one already normal given back as it is.
    EXPECT_EQ(Normalized(Document(c.given)), c.expected);
    EXPECT_EQ(Normalized(Document(c.expected)), c.expected);
  }
  // One alignment per line; a value that is none of the three is left.
  Document alignments = Lines({"a", "b", "c"});
  // Two values for three lines: the 7 is outside the enumeration and the third line has no value
  // at all.
  alignments.Alignments = {Alignment::Center, static_cast<Alignment>(7)};
  EXPECT_EQ(Normalized(alignments).Alignments,
            (std::vector<Alignment>{Alignment::Center, Alignment::Left, Alignment::Left}));
  // WriteRtf gets the document as it is, so a caller need not normalize it before saving.
  EXPECT_EQ(ReadRtf(WriteRtf(alignments))->Alignments, Normalized(alignments).Alignments);
}

// Opens the file as binary so that its line breaks and bytes arrive unchanged. A file that cannot
// be opened gives an empty string, which the caller has to check.
std::string ReadFixture(const char* name) {
  std::ifstream in(std::string(HANASO_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A note as a word processor saves it: a bold centred title, a red word, a
// character given as \u with its fallback, a run in another font, an italic
// right-aligned line, tables and destinations the reader passes over.
TEST(NoteRtfGolden, ReadsWritesBackAndReadsAgainEqual) {
  const std::string bytes = ReadFixture("note_golden.doc");
  ASSERT_FALSE(bytes.empty());
  const std::string title = sj(u8"講義ノート");
  const std::string second = "Today: " + sj(u8"重要") + " point " + sj(u8"表") + " " + sj(u8"あ") + "\tend";
  // The 2 is the CR LF between lines. The title has 10 bytes, so the second line starts at 12;
  // that line has 27 bytes, so the third starts at 12 + 27 + 2 = 41.
  const int secondStart = static_cast<int>(title.size()) + 2;
  const int thirdStart = secondStart + static_cast<int>(second.size()) + 2;
  const std::string third = "(" + sj(u8"①") + ")";
  // The red run starts after the 7 bytes of "Today: ". The Arial run is "end", found by stepping
  // back from the third line over CR LF and three letters: 41 - 5 = 36.
  Document expected = Lines({title, second, third},
                            {{.Start = 0, .Length = static_cast<int>(title.size()), .Bold = true},
                             {.Start = secondStart + 7, .Length = 4, .Color = kRed},
                             {.Start = thirdStart - 5, .Length = 3, .FontName = "Arial"},
                             {.Start = thirdStart, .Length = static_cast<int>(third.size()), .Italic = true}},
                            {Alignment::Center, Alignment::Left, Alignment::Right});
  expected.BaseFont = Font{sj(u8"ＭＳ Ｐゴシック"), 10};

  const std::optional<Document> read = ReadRtf(bytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, expected);
  // A second pass through the writer must lose nothing the reader took from a file made elsewhere.
  const std::optional<Document> again = ReadRtf(WriteRtf(*read));
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(*again, expected);
}

struct ForeignCase {
  const char* name;
  std::string rtf;
  Document expected;
};

// Feeds the reader forms that differ from one program to another. The base font comes from the
// file's default font and its Normal style, with size 12 where no size is given. A run states its
// own style: over a bold base, a run without Bold is text with bold switched off.
TEST(NoteRtfRead, FormsWordProcessorsWrite) {
  // The outer group stays open here, so a case that uses this header has to supply the closing
  // brace.
  const std::string kHeader = "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 G;}}";
  const Font kBase{"G", 12};
  const std::vector<ForeignCase> cases = {
      {"\\line, \\tab and a font table without groups",
       "{\\rtf1\\ansi{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\fnil\\fcharset128 G;}\\f0 a\\line b\\tab c}",
       WithBase(Lines({"a", "b\tc"}), {"Helvetica", 12})},
      {"\\u with two fallback bytes, a \\u without fallback", kHeader + "\\uc2\\u26085\\'93\\'fax\\uc0\\u-1 y}",
       WithBase(Lines({sj(u8"日") + "x?y"}), kBase)},
      {"a surrogate pair is one character", kHeader + "\\uc0\\u-10174\\u-8265 z}", WithBase(Lines({"?z"}), kBase)},
      {"unknown and skipped destinations, \\bin data",
       kHeader + "{\\*\\unknown x}{\\info{\\title T}}a{\\pict\\bin3 }}}q}b{\\footnote f}}",
       WithBase(Lines({"ab"}), kBase)},
      {"a Western font's bytes as their characters",
       "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\\f0 \\'b1 1}",
       WithBase(Lines({sj(u8"±") + " 1"}), {"Arial", 12})},
      {"\\plain and \\cf0 return to the base style",
       kHeader +
           "{\\colortbl ;\\red255\\green0\\blue0;}{\\stylesheet{\\s0\\f0\\cf1\\b Normal;}}\\b0 a\\plain b\\cf0\\b0 c}",
       WithBase(Lines({"abc"}, {{.Start = 0, .Length = 1, .Color = kRed}, {.Start = 2, .Length = 1, .Color = kRed}}),
                {"G", 12, kRed, true})},
      {"control bytes go, a lead byte alone becomes ?", kHeader + "a\\'0d\\'00\\'01b\\'82}",
       WithBase(Lines({"ab?"}), kBase)},
      {"alignment belongs to its group", kHeader + "{\\qc a\\par}b}",
       WithBase(Lines({"a", "b"}, {}, {Alignment::Center, Alignment::Left}), kBase)},
      {"text after the document's end is not read", kHeader + "a}}junk{", WithBase(Lines({"a"}), kBase)},
      {"a trail byte written as an escaped backslash", kHeader + "\\'95\\\\}", WithBase(Lines({sj(u8"表")}), kBase)},
      {"half-point sizes round up", kHeader + "\\fs21 a\\fs0 b}",
       WithBase(Lines({"ab"}, {{.Start = 0, .Length = 2, .Size = 11}}), kBase)},
  };
  for (const ForeignCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Document> read = ReadRtf(c.rtf);
    // The assertion stops the test before an absent document is dereferenced.
    ASSERT_TRUE(read.has_value()) << c.rtf;
    EXPECT_EQ(*read, c.expected);
  }
}

struct PlainCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;  // as LoadNoteBytes gives them
};

// ReadRtf must refuse damaged rich text instead of returning the part before the damage.
// LoadNoteBytes then keeps the same bytes as plain lines, so the user's text is still there in raw
// form.
TEST(NoteRtfRead, WhatIsNotWholeRichTextLoadsAsPlainLines) {
  // With the opening group this nests kMaxGroupDepth + 1 deep. The braces balance, so depth is the
  // reason for the refusal.
  const std::string deep = "{\\rtf1" + std::string(kMaxGroupDepth, '{') + std::string(kMaxGroupDepth + 1, '}');
  // CR LF, LF and CR each end a line, and a break at the very end leaves an empty last line, while
  // empty input gives no lines at all. The binary case passes its length of 10, since the string
  // would otherwise stop at the first zero byte.
  const std::vector<PlainCase> cases = {
      {"empty", "", {}},
      {"plain text with every line break", "a\r\nb\nc\rd\r\n", {"a", "b", "c", "d", ""}},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), {"\x89PNG", "\x1a", std::string("\0\0", 2)}},
      {"cut in the body", "{\\rtf1 {\\b x}", {"{\\rtf1 {\\b x}"}},
      {"cut inside \\'hh", "{\\rtf1 \\'8", {"{\\rtf1 \\'8"}},
      {"bad hex digits", "{\\rtf1 \\'zz}", {"{\\rtf1 \\'zz}"}},
      {"a backslash at the end", "{\\rtf1 \\", {"{\\rtf1 \\"}},
      {"\\bin past the end", "{\\rtf1 \\bin99 ab}", {"{\\rtf1 \\bin99 ab}"}},
      {"a control word too long",
       "{\\rtf1 \\" + std::string(33, 'a') + "}",
       {"{\\rtf1 \\" + std::string(33, 'a') + "}"}},
      {"a number too long", "{\\rtf1 \\fs12345678901 a}", {"{\\rtf1 \\fs12345678901 a}"}},
      {"a number past any integer",
       "{\\rtf1 \\u" + std::string(40, '3') + "}",
       {"{\\rtf1 \\u" + std::string(40, '3') + "}"}},
      {"groups nested too deep", deep, {deep}},
  };
  for (const PlainCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReadRtf(c.bytes).has_value());
    const Document loaded = LoadNoteBytes(c.bytes);
    EXPECT_EQ(loaded.Lines, c.lines);
    // Plain lines also need one alignment each, the same rule that documents read from rich text
    // keep.
    EXPECT_EQ(loaded.Alignments.size(), loaded.Lines.size());
    EXPECT_TRUE(loaded.Runs.empty());
  }
  // This text is well formed, and the characters around the letters push it over kMaxRtfBytes, so
  // its size alone has it refused.
  EXPECT_FALSE(ReadRtf("{\\rtf1 " + std::string(kMaxRtfBytes, 'a') + "}").has_value());
  // Nesting up to the limit reads.
  const std::string deepest = "{\\rtf1" + std::string(kMaxGroupDepth - 1, '{') + "a" + std::string(kMaxGroupDepth, '}');
  // The opening group and kMaxGroupDepth - 1 more reach the limit exactly, one level less than the
  // case above.
  EXPECT_EQ(LoadNoteBytes(deepest).Lines, std::vector<std::string>{"a"});
}

struct LimitCase {
  const char* name;
  std::string bytes;
  std::optional<std::vector<std::string>> lines;  // nullopt: refused
};

// Rich text stops being read at its first paragraph past the limit, so that
// a file cut or broken after it is refused all the same.
TEST(NoteRtfRead, ANoteOfMoreLinesThanItsLimitIsRefused) {
  constexpr size_t kMostLines = 2;
  using LineList = std::vector<std::string>;
  // \par ends a paragraph, so "a\par b\par" is still two lines, whereas plain text that ends in CR
  // LF has an empty third line and is over the limit. The cut case has no closing brace; read as
  // plain text it would be a single line and would load, so the refusal must come before that
  // fallback.
  const std::vector<LimitCase> cases = {
      {"rich text of as many lines", "{\\rtf1 a\\par b}", LineList{"a", "b"}},
      {"its last paragraph ended", "{\\rtf1 a\\par b\\par}", LineList{"a", "b"}},
      {"rich text of a line more", "{\\rtf1 a\\par b\\par c}", std::nullopt},
      {"empty paragraphs past the limit, then cut", "{\\rtf1 \\par\\par\\par\\par", std::nullopt},
      {"plain lines as many", "a\r\nb", LineList{"a", "b"}},
      {"plain lines ending with a line break", "a\r\nb\r\n", std::nullopt},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Document> loaded = LoadNoteBytes(c.bytes, kMostLines);
    // Both sides must agree before the lines are compared, which makes it sound to dereference
    // c.lines below.
    ASSERT_EQ(loaded.has_value(), c.lines.has_value());
    if (loaded) {
      EXPECT_EQ(loaded->Lines, *c.lines);
    }
  }
}

// Loads 20,000 lines of 5 runs, 100,000 runs in all, and checks that none is lost or merged at
// that size.
TEST(NoteRtfRead, BigNoteWithManyRunsLoads) {
  constexpr int kLines = 20000, kRunsPerLine = 5;
  const std::string segment = sj(u8"字幕") + "abcdefghijklmnop";  // 20 bytes
  Document d;
  int position = 0;
  for (int line = 0; line < kLines; ++line) {
    std::string s;
    for (int k = 0; k < kRunsPerLine; ++k) {
      // Numbering the runs through the whole note makes neighbours differ in Bold and Size, so
      // none may merge. Sizes 10 and 11 also differ from the base size of 12, so no run is dropped
      // as plain base text.
      const int n = line * kRunsPerLine + k;
      d.Runs.push_back({.Start = position + static_cast<int>(s.size()),
                        .Length = static_cast<int>(segment.size()),
                        .Color = (n % 3) * 0x40,
                        .Bold = n % 2 == 0,
                        .Size = 10 + n % 2});
      s += segment;
    }
    // The length must be taken before s is moved into the list. A line is 5 * 20 = 100 bytes, so
    // the next one starts 102 further on.
    position += static_cast<int>(s.size()) + 2;
    d.Lines.push_back(std::move(s));
  }
  d.Alignments.resize(d.Lines.size(), Alignment::Left);
  const std::string file = WriteRtf(d);
  ASSERT_GE(file.size(), 3'000'000u);
  const std::optional<Document> read = ReadRtf(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Runs.size(), static_cast<size_t>(kLines * kRunsPerLine));
  EXPECT_EQ(*read, Normalized(d));
}

}  // namespace
}  // namespace rtf
