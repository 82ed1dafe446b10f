/*
 * Checks that a list of CP932 text lines keeps what it derives from them true through edits:
 * OnChange calls, the span of lines changed, byte and character counts, and the offset where a
 * line starts. Tables of cases or a chain of edits drive the list, which is then compared with
 * expected values, with a list built afresh or with sums over its lines, so a stale count or index
 * shows as a mismatch. The fixture holds three lines and a change counter; its file variant adds a
 * temporary folder for loads, saves and refusals. The last tests follow storage addresses to see
 * that reserved room is used.
 */
#include "platform/text/strings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <tuple>

#include "platform/text/cp932.h"
#include "platform/text/file_read.h"

namespace text {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class StringsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Assigned before OnChange is set, so the first SetUp leaves changes at 0. When a test runs
    // SetUp again the callback is already in place and this line may count.
    list.Assign({"one", "two", "three"});
    list.OnChange = [this] { ++changes; };
  }

  Strings list;
  int changes = 0;
};

TEST_F(StringsTest, EveryChangeRunsOnChangeOnce) {
  struct Case {
    const char* name;
    std::function<void(Strings&)> change;
    Lines after;
  };
  const Case cases[] = {
      {"Add", [](Strings& s) { s.Add("four"); }, {"one", "two", "three", "four"}},
      {"Insert", [](Strings& s) { s.Insert(0, "zero"); }, {"zero", "one", "two", "three"}},
      {"Insert at end", [](Strings& s) { s.Insert(3, "four"); }, {"one", "two", "three", "four"}},
      {"Delete", [](Strings& s) { s.Delete(1); }, {"one", "three"}},
      {"Put", [](Strings& s) { s.Put(2, "drei"); }, {"one", "two", "drei"}},
      {"Clear", [](Strings& s) { s.Clear(); }, {}},
      {"Assign", [](Strings& s) { s.Assign({"x", "y"}); }, {"x", "y"}},
      {"SetText", [](Strings& s) { s.SetText("a\r\nb\r\nc\r\nd\r\n"); }, {"a", "b", "c", "d"}},
  };
  for (const auto& c : cases) {
    // SetUp is run by hand so that each case starts from the same three lines. Its Assign reaches
    // the callback left from the round before, so the counter is cleared after it, not before.
    SetUp();
    changes = 0;
    c.change(list);
    EXPECT_EQ(changes, 1) << c.name;
    EXPECT_EQ(list.Lines(), c.after) << c.name;
  }
}

TEST_F(StringsTest, NestedUpdateRunsOnChangeOnceAtTheOutermostEnd) {
  list.BeginUpdate();
  list.Add("four");
  list.BeginUpdate();
  list.Delete(0);
  // This ends the inner update alone; the outer one is still open, so the callback keeps waiting.
  list.EndUpdate();
  list.Put(0, "TWO");
  EXPECT_EQ(changes, 0);
  list.EndUpdate();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(list.Lines(), (Lines{"TWO", "three", "four"}));

  // An update with no change inside calls nothing: the count stays at 1 until Add makes it 2.
  list.BeginUpdate();
  list.EndUpdate();
  list.Add("five");
  EXPECT_EQ(changes, 2);
}

TEST_F(StringsTest, ChangedLinesSpanEveryChangeSinceTheyWereForgotten) {
  struct Case {
    const char* name;
    std::function<void(Strings&)> change;
    LineChange changed;
  };
  // The expected values are First, Removed and Added. With no change First is the line count, 3.
  // Separate changes merge into one span that takes in the untouched lines between them: Put at 0
  // followed by Add covers the 3 old lines and the 4 new ones, hence {0, 3, 4}.
  const Case cases[] = {
      {"nothing", [](Strings&) {}, {3, 0, 0}},
      {"Add", [](Strings& s) { s.Add("four"); }, {3, 0, 1}},
      {"Put", [](Strings& s) { s.Put(1, "TWO"); }, {1, 1, 1}},
      {"Insert", [](Strings& s) { s.Insert(2, "x"); }, {2, 0, 1}},
      {"Insert first", [](Strings& s) { s.Insert(0, "zero"); }, {0, 0, 1}},
      {"Delete last", [](Strings& s) { s.Delete(2); }, {2, 1, 0}},
      {"Put, then Add", [](Strings& s) { s.Put(0, "ONE"), s.Add("four"); }, {0, 3, 4}},
      {"Put first and last", [](Strings& s) { s.Put(0, "ONE"), s.Put(2, "THREE"); }, {0, 3, 3}},
      {"SetText, same lines", [](Strings& s) { s.SetText("one\r\ntwo\r\nthree"); }, {3, 0, 0}},
      {"SetText, one more", [](Strings& s) { s.SetText("one\r\ntwo\r\nthree\r\nfour"); }, {3, 0, 1}},
      {"SetText, last changed", [](Strings& s) { s.SetText("one\r\ntwo\r\nTHREE"); }, {2, 1, 1}},
      {"SetText, one less", [](Strings& s) { s.SetText("one\r\ntwo"); }, {2, 1, 0}},
      {"SetText, a final line break shows an empty line", [](Strings& s) { s.SetText("one\r\ntwo\r\nthree\r\n"); },
       {3, 0, 1}},
      {"Clear", [](Strings& s) { s.Clear(); }, {0, 3, 0}},
      {"ReplaceShown in the middle", [](Strings& s) { s.ReplaceShown(1, 1, {"t", "w", "o"}); }, {1, 1, 3}},
  };
  for (const auto& c : cases) {
    SetUp();
    // The Assign in SetUp is itself a change. Forgetting it makes these three lines the state that
    // the span is measured against.
    list.ForgetChanges();
    c.change(list);
    const LineChange changed = list.ChangedLines();
    EXPECT_EQ(std::tie(changed.First, changed.Removed, changed.Added),
              std::tie(c.changed.First, c.changed.Removed, c.changed.Added))
        << c.name;
  }
}

// Lines made elsewhere (a worker) are taken over with their counts and
// index of line starts, as one change, and leave their list empty.
TEST_F(StringsTest, AssignByMoveTakesTheLinesWithTheirCountsAndIndex) {
  const std::string text = "one\r\n" + sj(u8"二行目") + "\r\n\r\nthree\r\n";
  // The index may be built before the move or left for the first question about an offset; the
  // answers must be the same.
  for (const bool indexed : {false, true}) {
    SetUp();
    changes = 0;
    Strings made;
    made.SetText(text);
    if (indexed) made.IndexLineStarts();
    Strings copied;
    copied.SetText(text);
    list.ForgetChanges();
    list.Assign(std::move(made));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.Lines(), copied.Lines());
    EXPECT_TRUE(list.EndsWithLineBreak());
    EXPECT_EQ(list.Text(), text);
    // Shown before are one, two, three. Shown after are one, the Japanese line, an empty line,
    // three and the empty line behind the final break. The first stays, so 2 lines go and 4 come.
    const LineChange changed = list.ChangedLines();
    EXPECT_EQ(std::tie(changed.First, changed.Removed, changed.Added), std::make_tuple(1, 2, 4))
        << "the first line stays";
    EXPECT_EQ(list.Bytes(), copied.Bytes());
    EXPECT_EQ(list.Chars(), copied.Chars());
    list.Add("four");  // the index taken over grows with the lines
    // Each start is the one before plus the line's bytes plus 2 for its break: 0 + 3 + 2 = 5, then
    // 5 + 6 + 2 = 13 for three double-byte characters. The sixth value, 28, is where a line after
    // the last would start.
    const int64_t starts[] = {0, 5, 13, 15, 22, 28};
    for (int line = 0; line < 6; ++line)
      EXPECT_EQ(list.LineStart(line), starts[line]) << "line " << line << (indexed ? ", indexed" : "");
    EXPECT_EQ(list.LineAt(14), 2);
    EXPECT_EQ(made.Count(), 0);
    EXPECT_EQ(made.Bytes(), 0u);
    EXPECT_EQ(made.Chars(), 0u);
    EXPECT_FALSE(made.EndsWithLineBreak());
    EXPECT_EQ(made.LineStart(0), 0);
  }
}

TEST_F(StringsTest, DropFinalLineBreakKeepsTheLines) {
  list.DropFinalLineBreak();
  EXPECT_EQ(changes, 0) << "no break, no change";
  list.SetText("a\r\nb\r\n");
  // SetText has just called OnChange, so the count restarts before the call under test.
  changes = 0;
  list.DropFinalLineBreak();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(list.Lines(), (Lines{"a", "b"}));
  EXPECT_FALSE(list.EndsWithLineBreak());
  // With the break there would be 3 shown lines, the last one empty.
  EXPECT_EQ(list.ShownCount(), 2);
}

TEST_F(StringsTest, BadIndexThrowsAndChangesNothing) {
  // Insert accepts the line count itself, 3, to append, so 4 is the first index too high. Delete
  // needs a line that exists, so for it 3 already fails.
  EXPECT_THROW(list.Insert(4, "x"), std::out_of_range);
  EXPECT_THROW(list.Insert(-1, "x"), std::out_of_range);
  EXPECT_THROW(list.Delete(3), std::out_of_range);
  EXPECT_THROW(list.Put(-1, "x"), std::out_of_range);
  list.Clear();
  EXPECT_THROW(list.Delete(0), std::out_of_range);
  // The one change is the Clear; the five refused calls add none.
  EXPECT_EQ(changes, 1);
}

TEST_F(StringsTest, IndexOfComparesWholeLines) {
  EXPECT_EQ(list.IndexOf("two"), 1);
  EXPECT_EQ(list.IndexOf("tw"), -1);
}

TEST(StringsText, SetTextSplitsAtEveryKindOfLineBreak) {
  struct Case {
    std::string text;
    Lines lines;
  };
  // CR LF is one break but LF CR is two, which is why one case has an empty line in its middle. A
  // final break ends the last line without adding another, so a lone CR LF is one empty line while
  // the empty text has none. The last case has double-byte characters whose second byte is 0x5C,
  // which must stay whole.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\x95\x5C\r\n\x83\x5C", {"\x95\x5C", "\x83\x5C"}},
  };
  for (const auto& c : cases) {
    Strings s;
    s.SetText(c.text);
    EXPECT_EQ(s.Lines(), c.lines) << c.text;
    // The lines alone cannot tell "a" from "a" with a break behind it, so the list keeps that fact
    // separately.
    EXPECT_EQ(s.EndsWithLineBreak(), !c.text.empty() && (c.text.back() == '\n' || c.text.back() == '\r')) << c.text;
  }
}

// The pieces between breaks, and where the first break is, for every kind
// of break; a CP932 trail byte is never taken for one.
TEST(LineBreaks, SplitAtEveryKindAndFoundFromAnyOffset) {
  struct Case {
    std::string text;
    Lines pieces;
    size_t firstBreak;
  };
  // Unlike SetText, the split gives one piece more than there are breaks: the empty text is one
  // empty piece, and a final break leaves an empty piece behind it.
  const Case cases[] = {
      {"", {""}, std::string::npos},
      {"a", {"a"}, std::string::npos},
      {"a\r\nb", {"a", "b"}, 1},
      {"a\nb\rc", {"a", "b", "c"}, 1},
      {"a\r", {"a", ""}, 1},
      {"\r\r\n", {"", "", ""}, 0},
      {"a\n\rb", {"a", "", "b"}, 1},
      {"\x95\x5C\x83\x5C\r\n", {"\x95\x5C\x83\x5C", ""}, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::SplitAtBreaks(c.text), c.pieces) << c.text;
    EXPECT_EQ(text::FindLineBreak(c.text), c.firstBreak) << c.text;
  }
  // Starting inside the CR LF finds its LF at 2. Starting from 3, the next break is the lone LF at
  // 4.
  EXPECT_EQ(text::FindLineBreak("a\r\nb\nc", 2), 2u);
  EXPECT_EQ(text::FindLineBreak("a\r\nb\nc", 3), 4u);
  EXPECT_EQ(text::FindLineBreak("a\r\nb\nc", 5), std::string::npos);
  EXPECT_EQ(text::FindLineBreak("a\r", 9), std::string::npos) << "from past the end";
}

TEST(StringsText, TextEndsEveryLineWithCrLf) {
  Strings s;
  s.Assign({"a", "", "b"});
  // This Assign sets no final break, yet Text writes CR LF after the last line too.
  EXPECT_EQ(s.Text(), "a\r\n\r\nb\r\n");
  s.Clear();
  EXPECT_EQ(s.Text(), "");
}

class StringsFileTest : public StringsTest {
protected:
  void SetUp() override {
    // This override replaces the base SetUp, so it has to call it to fill the list and connect the
    // counter.
    StringsTest::SetUp();
    char pattern[] = "/tmp/strings_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  // The CP932 name the program uses and the UTF-8 path the file system sees.
  std::string Cp932Name(const char8_t* name) const { return FromUtf8(dir.string() + "/") + sj(name); }
  // A u8 literal is made of char8_t in C++20 and does not convert to std::string by itself. The
  // bytes are the same, so a cast is enough.
  static std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

  std::string ReadRaw(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void WriteRaw(const fs::path& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  fs::path dir;
};

TEST_F(StringsFileTest, SaveAndLoadRoundTripUnderAJapaneseName) {
  // In CP932 the second byte of 表 and ソ is 0x5C, the backslash, which must not be treated as one.
  // The empty last line is saved as a bare CR LF, and that is what brings it back on load.
  list.Assign({"abc", sj(u8"表示ソー"), ""});
  const std::string name = Cp932Name(u8"字幕表.txt");
  ASSERT_TRUE(list.SaveToFile(name));
  EXPECT_EQ(ReadRaw(dir / Utf8(u8"字幕表.txt")), "abc\r\n" + sj(u8"表示ソー") + "\r\n\r\n");
  EXPECT_TRUE(FileExists(name));

  Strings loaded;
  ASSERT_TRUE(loaded.LoadFromFile(name));
  EXPECT_EQ(loaded.Lines(), list.Lines());
}

TEST_F(StringsFileTest, LoadKeepsTheBytesAsTheyAre) {
  // A lone LF and a CR LF both split, and the bytes 0x80 0xFD must pass through the load
  // unconverted.
  WriteRaw(dir / "raw.txt", "\x95\x5C\n\x80\xFD\r\n");
  ASSERT_TRUE(list.LoadFromFile(FromUtf8((dir / "raw.txt").string())));
  EXPECT_EQ(list.Lines(), (Lines{"\x95\x5C", "\x80\xFD"}));
  EXPECT_EQ(changes, 1);
}

// A refusal says why: too large (with the size found) or unreadable.
TEST_F(StringsFileTest, RefusedLoadKeepsTheListAndSaysWhy) {
  // Ten bytes against a limit of 9 are refused; at the end of the test the same file loads with a
  // limit of 10, because the limit itself is allowed.
  WriteRaw(dir / "ten.txt", "0123456789");
  const std::string ten = FromUtf8((dir / "ten.txt").string());
  // A pipe without a writer would block the open for good.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  using Result = FileRead::Result;
  struct Case {
    const char* what;
    std::string fileName;
    size_t limit;
    Result result;
    uint64_t size;
  } const cases[] = {
      {"one byte over", ten, 9, Result::TooLarge, 10},
      {"missing", Cp932Name(u8"無い.txt"), 100, Result::Unreadable, 0},
      {"a folder", FromUtf8(dir.string()), 100, Result::Unreadable, 0},
      {"a pipe", FromUtf8((dir / "pipe").string()), 100, Result::Unreadable, 0},
  };
  const Lines before = list.Lines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The result tests false on a refusal and still carries the details: the size is 0 when the
    // file could not be read, and the limit is the one asked for.
    const FileRead read = LoadLinesWithin(list, c.fileName, c.limit);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.result, c.result);
    EXPECT_EQ(read.size, c.size);
    EXPECT_EQ(read.limit, c.limit);
  }
  EXPECT_EQ(list.Lines(), before);
  EXPECT_EQ(changes, 0);

  EXPECT_TRUE(list.LoadFromFile(ten, 10));
  EXPECT_EQ(list.Lines(), (Lines{"0123456789"}));
}

// A file whose size says less than it holds, as one that grows while it is
// read, is refused once the read passes the limit; the content stays.
TEST_F(StringsFileTest, TheReadStopsAtTheLimitWhateverTheSizeSaid) {
  struct stat info {};
  // The kernel reports size 0 for this file although it holds more than 16 bytes, so a check of
  // the size alone would let it through. The asserts make sure that this premise holds.
  ASSERT_EQ(stat("/proc/self/status", &info), 0);
  ASSERT_EQ(info.st_size, 0);
  std::string content = "kept";
  const FileRead read = ReadFileWithin("/proc/self/status", 16, content);
  EXPECT_TRUE(read.TooLarge());
  EXPECT_GT(read.size, 16u);
  EXPECT_EQ(content, "kept");
}

TEST_F(StringsFileTest, SaveAndExistsReportFailure) {
  // A save makes no missing folder, and FileExists is false for a folder just as for a missing
  // name.
  EXPECT_FALSE(list.SaveToFile(Cp932Name(u8"無い/a.txt")));
  EXPECT_FALSE(FileExists(Cp932Name(u8"無い.txt")));
  EXPECT_FALSE(FileExists(FromUtf8(dir.string())));
}

}  // namespace
}  // namespace text

namespace text {
namespace {

// The index of line starts against sums of the lines.
void ExpectLineStartsMatchTheLines(const Strings& s, const std::string& step) {
  int64_t start = 0;
  for (int i = 0; i < s.Count(); ++i) {
    ASSERT_EQ(s.LineStart(i), start) << step << " line " << i;
    ASSERT_EQ(s.LineAt(start), i) << step << " line " << i;
    ASSERT_EQ(s.LineAt(start + static_cast<int64_t>(s[i].size()) + 1), i) << step << " line break " << i;
    start += static_cast<int64_t>(s[i].size()) + 2;
  }
  // The start after the last line counts a break behind that line, whether or not the list ends
  // with one.
  EXPECT_EQ(s.LineStart(s.Count()), start) << step;
}

// The byte and character counts after each change equal a fresh count of
// the lines it left: an assignment keeps lines at both ends and changes a
// few between them, or changes most, with and without a final line break on
// both sides; a put writes a line as it stood or another one; the lines mix
// one- and two-byte characters.
TEST(StringsCounts, FollowEveryChange) {
  const std::string kanji = sj(u8"字幕"), kana = sj(u8"かな");
  struct Change {
    const char* name;
    std::function<void(Strings&)> apply;
  };
  const std::vector<Change> changes = {
      {"assigned", [&](Strings& s) { s.Assign({"a", kanji, "bb", kana, "c", "d"}); }},
      {"middle changed", [&](Strings& s) { s.Assign({"a", kanji, kana + kanji, kana, "c", "d"}); }},
      {"middle grown", [&](Strings& s) { s.Assign({"a", kanji, "x", kana, kana, "c", "d"}); }},
      {"head kept, tail changed", [&](Strings& s) { s.Assign({"a", kanji, "x", kana, kana, "c", "e"}); }},
      {"tail kept, head changed", [&](Strings& s) { s.Assign({kana, kanji, "x", kana, kana, "c", "e"}); }},
      {"same lines", [&](Strings& s) { s.Assign({kana, kanji, "x", kana, kana, "c", "e"}); }},
      {"all changed", [&](Strings& s) { s.Assign({"zz", kanji + "y"}); }},
      {"emptied", [&](Strings& s) { s.Assign(Lines{}); }},
      {"refilled with a line break", [&](Strings& s) { s.Assign({kanji, "e", kana}, true); }},
      {"put as it stood", [&](Strings& s) { s.Put(1, "e"); }},
      {"put another", [&](Strings& s) { s.Put(1, kanji + kana); }},
      {"line break kept, head changed", [&](Strings& s) { s.Assign({"q", kanji + kana, kana}, true); }},
      {"line break kept, only the last line kept", [&](Strings& s) { s.Assign({kana}, true); }},
      {"refilled", [&](Strings& s) { s.Assign({kanji, "f", kana + "g", "h"}, true); }},
      {"first lines taken", [&](Strings& s) { s.TakeFirst(2); }},
      {"added after the take", [&](Strings& s) { s.Add(kanji + kana); }},
      {"put after the take", [&](Strings& s) { s.Put(0, kana); }},
      {"every line taken", [&](Strings& s) { s.TakeFirst(s.Count()); }},
  };
  Strings s;
  for (const Change& change : changes) {
    change.apply(s);
    Strings fresh;
    // The fresh list gets its lines in one assignment from empty, so its counts cannot carry an
    // error over from earlier steps. The final break is passed on so that both lists stand for the
    // same text.
    fresh.Assign(s.Lines(), s.EndsWithLineBreak());
    EXPECT_EQ(s.Bytes(), fresh.Bytes()) << change.name;
    EXPECT_EQ(s.Chars(), fresh.Chars()) << change.name;
    // A second check that does not rest on Assign: the characters are summed line by line and
    // breaks are not counted. After "all changed", "zz" and 字幕y give 2 + 3 = 5.
    size_t chars = 0;
    for (const std::string& line : s.Lines()) chars += CharCount(line);
    EXPECT_EQ(s.Chars(), chars) << change.name;
  }
}

// The index while lines are added (it grows with them), changed in place,
// inserted and deleted.
TEST(StringsLineStarts, FollowEveryKindOfChange) {
  Strings s;
  const auto expectMatchesTheLines = [&s](const char* step) { ExpectLineStartsMatchTheLines(s, step); };
  for (int i = 0; i < 1000; ++i) {
    s.Add(std::string(static_cast<size_t>(i % 7), 'x'));
    ASSERT_EQ(s.LineStart(i + 1), s.LineStart(i) + i % 7 + 2) << "added line " << i;
  }
  expectMatchesTheLines("added");
  for (int i = 0; i < 1000; i += 37) s.Put(i, std::string(static_cast<size_t>(i % 11), 'y'));
  expectMatchesTheLines("put");
  // Four changes at different places follow each other with no question to the index between them,
  // so it must cope with several that are still unread.
  s.Insert(500, "inserted");
  s.Put(2, "put before the lines inserted");
  s.Put(700, "put behind them");
  s.Delete(3);
  expectMatchesTheLines("inserted, put and deleted");
  s.ReplaceShown(10, 5, {"a", "bb"});
  expectMatchesTheLines("replaced");
  for (int i = 0; i < 5; ++i) s.Delete(s.Count() - 1);
  expectMatchesTheLines("last lines deleted");
  s.Put(s.Count() - 1, "longer last line");
  s.Add("added after");
  expectMatchesTheLines("put and added after");
  // Once the first lines are gone, the starts of the others drop by the bytes taken and the new
  // first line starts at 0.
  s.TakeFirst(100);
  expectMatchesTheLines("first lines taken");
  s.Add("added after the take");
  expectMatchesTheLines("added after the take");
}

// The first lines taken come back in order as one change; the last line
// taken takes the final line break with it.
TEST(StringsTakeFirst, GivesTheFirstLinesAsOneChange) {
  Strings s;
  s.SetText("a\r\nb\r\nc\r\n");
  int changes = 0;
  s.OnChange = [&changes] { ++changes; };
  EXPECT_EQ(s.TakeFirst(2), (Lines{"a", "b"}));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(s.Lines(), Lines{"c"});
  EXPECT_TRUE(s.EndsWithLineBreak());
  EXPECT_EQ(s.LastChange().First, 0);
  EXPECT_EQ(s.LastChange().Removed, 2);
  EXPECT_EQ(s.LastChange().Added, 0);
  // Asking for more lines than there are gives those that are left.
  EXPECT_EQ(s.TakeFirst(5), Lines{"c"});
  EXPECT_EQ(s.ShownCount(), 0);
  EXPECT_FALSE(s.EndsWithLineBreak());
  EXPECT_EQ(s.LastChange().Removed, 2) << "the line and the empty one after its break";
  // Taking from an empty list gives nothing and is no change, so the count stays at 2.
  EXPECT_TRUE(s.TakeFirst(1).empty());
  EXPECT_EQ(changes, 2);
}

// Within the room reserved, growing, taking the first lines and assigning
// lines (copied or taken over) keep the list's storage: no change moves
// every line to fresh memory.
TEST(StringsReserve, ChangesWithinTheRoomKeepTheStorage) {
  Strings s;
  s.Reserve(100);
  s.Add("first");
  // The address is noted once the list holds a line. A vector keeps it as long as it does not
  // reallocate, so an equal address later means that the lines stayed in place.
  const std::string* storage = s.Lines().data();
  for (int i = 1; i < 100; ++i) s.Add(std::to_string(i));
  EXPECT_EQ(s.Lines().data(), storage) << "grown to the room";
  ExpectLineStartsMatchTheLines(s, "grown");
  s.TakeFirst(60);
  s.Assign({"a", "b"});
  EXPECT_EQ(s.Lines().data(), storage) << "assigned";
  Strings made;
  made.SetText("x\r\ny\r\nz\r\n");
  made.IndexLineStarts();
  // Even by move, the lines go into the reserved storage. Adopting the storage of the other list
  // would lose the room for 100.
  s.Assign(std::move(made));
  EXPECT_EQ(s.Lines().data(), storage) << "taken over";
  EXPECT_EQ(s.Lines(), (Lines{"x", "y", "z"}));
  EXPECT_TRUE(s.EndsWithLineBreak());
  ExpectLineStartsMatchTheLines(s, "taken over");
}

// Lines made elsewhere (a worker) and added by move give what a copy gives:
// the lines, the final line break, the counts, the change and the index;
// the list they came from is left empty. Made with room for the list's
// lines, they bring the storage the list then uses; room made for a list
// that has since grown or shrunk gives the same lines.
TEST(StringsAddByMove, GivesWhatACopyGivesAndUsesTheRoomMadeForIt) {
  Lines many;
  for (int i = 0; i < 37; ++i) many.push_back(std::string(static_cast<size_t>(i % 5), 'a') + sj(u8"行"));
  struct Case {
    const char* name;
    std::string list, added;
    int room;  // -1: none made; else for that many lines
    // Says whether the list must end up in the storage of the added lines. Room for 37 serves a
    // list of 37 and room for 30 serves one of 2, but room for 36 is too small for 37. An empty
    // list needs no room at all.
    bool roomFits;
  };
  const std::string manyText = [&many] {
    std::string text;
    for (const std::string& line : many) text += line + "\r\n";
    return text;
  }();
  const Case cases[] = {
      {"to an empty list", "", "a\r\nb", -1, true},
      {"to lines without a final break", "x\r\ny", "a\r\n" + sj(u8"二"), -1, false},
      {"to lines with a final break", "x\r\ny\r\n", "a\r\nb\r\n", -1, false},
      {"with room for the list", manyText, manyText + "end\r\n", 37, true},
      {"with room for the list, which ends without a break", "x\r\ny", manyText, 2, true},
      {"with room for an empty list", "", manyText, 0, true},
      {"with room for a list that has grown since", manyText, "a\r\nb", 36, false},
      {"with room for a list that has shrunk since", "x\r\ny\r\n", manyText, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Strings copied, list, made;
    copied.SetText(c.list);
    list.SetText(c.list);
    // Both lists have an index before they are joined, so the two must be merged with the added
    // starts shifted behind the list's own lines.
    list.IndexLineStarts();
    made.SetText(c.added);
    made.IndexLineStarts();
    if (c.room >= 0) made.MakeRoomBefore(c.room);
    // Noted after the room is made, which may move the lines, and before the move, which empties
    // the list.
    const std::string* storage = made.Lines().data();
    Strings addedCopy;
    addedCopy.SetText(c.added);
    copied.AddStrings(addedCopy);
    int changes = 0;
    list.OnChange = [&changes] { ++changes; };
    list.AddStrings(std::move(made));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.Lines(), copied.Lines());
    EXPECT_EQ(list.EndsWithLineBreak(), copied.EndsWithLineBreak());
    EXPECT_EQ(list.Bytes(), copied.Bytes());
    EXPECT_EQ(list.Chars(), copied.Chars());
    const LineChange change = list.LastChange(), copyChange = copied.LastChange();
    EXPECT_EQ(std::tie(change.First, change.Removed, change.Added),
              std::tie(copyChange.First, copyChange.Removed, copyChange.Added));
    ExpectLineStartsMatchTheLines(list, c.name);
    // Without fitting room the address is left open; just the content must match.
    if (c.roomFits) {
      EXPECT_EQ(list.Lines().data(), storage);
    }
    EXPECT_EQ(made.Count(), 0);
    EXPECT_EQ(made.Bytes(), 0u);
    EXPECT_EQ(made.Chars(), 0u);
    EXPECT_FALSE(made.EndsWithLineBreak());
  }
}

// A change behind the room keeps it (an exit marker dropped last); a change
// that reaches it makes its empty lines lines like any other.
TEST(StringsAddByMove, RoomLastsUntilAChangeReachesIt) {
  for (const bool reached : {false, true}) {
    SCOPED_TRACE(reached ? "reached" : "behind");
    Strings list, made;
    list.SetText("x\r\ny\r\n");
    made.SetText("a\r\nb\r\nmarker\r\n");
    made.MakeRoomBefore(2);
    // The room's empty lines count in the index, so Count() - 1 is still the marker at the end and
    // the deletion stays clear of them.
    made.Delete(made.Count() - 1);
    if (reached) made.Put(1, "z");
    const std::string* storage = made.Lines().data();
    list.AddStrings(std::move(made));
    EXPECT_EQ(list.Lines(), reached ? (Lines{"x", "y", "", "z", "a", "b"}) : (Lines{"x", "y", "a", "b"}));
    // Untouched room takes x and y and the list adopts the storage; once the room is used up, the
    // storage must be a different one.
    EXPECT_EQ(list.Lines().data() == storage, !reached);
    ExpectLineStartsMatchTheLines(list, "added");
  }
}

}  // namespace
}  // namespace text
