#include "base/display_buffer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "tests/platform/forms/forms_fixture.h"

namespace {

struct DisplayBufferSearchTest : forms::test::FormsTest {
  forms::RichEdit& edit = *form->Make<forms::RichEdit>("RichEdit2");
  DisplayBuffer buffer{edit};
  void Show(std::initializer_list<std::u8string_view> lines) {
    for (std::u8string_view line : lines) buffer.AddLine(text::FromUtf8(std::string_view(reinterpret_cast<const char*>(line.data()), line.size())));
  }
};

TEST_F(DisplayBufferSearchTest, TheLastLinesStartAtTheLineBreakBeforeThem) {
  Show({u8"ab", u8"cde", u8"f"});  // ab\r\n cde\r\n f\r\n: 12 bytes
  EXPECT_EQ(buffer.LastLinesStart(1), 7);  // the break after cde
  EXPECT_EQ(buffer.LastLinesStart(2), 2);  // the break after ab
  EXPECT_EQ(buffer.LastLinesStart(3), 0);  // no more lines than asked: from the start
  EXPECT_EQ(buffer.LastLinesStart(9), 0);
}

TEST_F(DisplayBufferSearchTest, FindMatchesOnlyWholeCharactersFromTheGivenOffset) {
  // The second byte of "ア" (0x83 0x41) is "A": it never counts as a match.
  Show({u8"アA", u8"xA"});
  EXPECT_EQ(buffer.Find("A", 0), 2);
  EXPECT_EQ(buffer.Find("A", 1), 2);   // from inside the double-byte character
  EXPECT_EQ(buffer.Find("A", 3), 6);
  EXPECT_EQ(buffer.Find("A", 4), 6);   // from between CR and LF
  EXPECT_EQ(buffer.Find("A", 7), -1);
  EXPECT_EQ(buffer.Find("A", -5), 2);
  EXPECT_EQ(buffer.Find("", 0), -1);
  EXPECT_EQ(buffer.Find("A\r\nx", 0), 2);  // across a line break
  // A line break is one character: half of it matches nothing.
  EXPECT_EQ(buffer.Find("\r\n", 0), 3);
  EXPECT_EQ(buffer.Find("\n", 0), -1);
  EXPECT_EQ(buffer.Find("\nx", 0), -1);
  EXPECT_EQ(buffer.Find("A\r", 0), -1);
}

// The first offset whose line and column differ from what walking the lines
// from the start gives (between CR and LF: no position), or -1.
int FirstWrongPosition(const DisplayBuffer& buffer) {
  int offset = 0;
  for (int line = 0; line < buffer.LineCount(); ++line) {
    const int size = static_cast<int>(buffer.Lines()[line].size());
    for (int column = 0; column <= size + 1; ++column, ++offset) {
      const std::optional<DisplayBuffer::Point> at = buffer.PointAt(offset);
      const bool right = column > size ? !at : at && at->line == line && at->column == column;
      if (!right) return offset;
    }
  }
  const std::optional<DisplayBuffer::Point> end = buffer.PointAt(offset);
  if (offset != buffer.Length() || !end || end->line != buffer.LineCount() || buffer.PointAt(offset + 1)) return offset;
  return -1;
}

// A lone CR or LF in what is added or joined breaks the line as CR LF does,
// and the length counts each break as the CR LF it becomes.
TEST_F(DisplayBufferSearchTest, LinesAddedOrJoinedBreakAtEveryKindOfLineBreak) {
  for (const char* text : {"a\r\nb", "a\nb", "a\rb"}) {
    edit.Lines().Clear();
    buffer.AddLine(text);
    buffer.JoinToLastLine(std::string("c") + (text + 1));
    EXPECT_EQ(edit.Lines().Lines(), (std::vector<std::string>{"a", "bc", "b"})) << text;
    EXPECT_EQ(buffer.Length(), 10) << text;
    EXPECT_EQ(buffer.Slice(0, buffer.Length()), "a\r\nbc\r\nb\r\n") << text;
  }
}

// A line set from elsewhere may hold a lone CR: an insertion into it splits
// what it inserts, never the line's own bytes, and its length stays true.
TEST_F(DisplayBufferSearchTest, AnInsertionSplitsOnlyTheTextItInserts) {
  edit.Lines().Add("a\rb");
  ASSERT_EQ(buffer.Insert(1, "x\ny"), 4);
  EXPECT_EQ(edit.Lines().Lines(), (std::vector<std::string>{"ax", "y\rb"}));
  EXPECT_EQ(buffer.Length(), 9);
  EXPECT_EQ(FirstWrongPosition(buffer), -1);
}

// Positions are found among line starts that the edits keep: after every
// kind of edit, a trim of the oldest lines and changes made to the lines
// from elsewhere, each offset still names its line and column.
TEST_F(DisplayBufferSearchTest, EveryOffsetNamesItsLineAndColumnAfterEditsAndTrims) {
  Show({u8"文先頭　", u8"", u8"abc"});
  EXPECT_EQ(FirstWrongPosition(buffer), -1) << "lines added";
  buffer.JoinToLastLine(text::FromUtf8("def\r\nアイ"));
  EXPECT_EQ(FirstWrongPosition(buffer), -1) << "a join that breaks the line";
  ASSERT_EQ(buffer.Insert(2, "x\r\ny"), 4);
  EXPECT_EQ(FirstWrongPosition(buffer), -1) << "an insertion within the first line";
  ASSERT_EQ(buffer.Erase(2, 3), 3);
  EXPECT_EQ(FirstWrongPosition(buffer), -1) << "an erasure of a line break";

  const std::string filler(996, 'x');
  for (int i = 0; buffer.Length() < DisplayBuffer::kCapacity - 2000; ++i) buffer.AddLine(filler + std::to_string(i % 100));
  const int lastLines = buffer.Length() - buffer.LastLinesStart(3);
  const std::string tail = buffer.Slice(buffer.LastLinesStart(3), lastLines);
  const DisplayBuffer::Trim trim = buffer.MakeRoom(4000);
  ASSERT_GT(trim.lines, 3);
  EXPECT_EQ(FirstWrongPosition(buffer), -1) << "the oldest lines trimmed";
  EXPECT_EQ(buffer.Slice(buffer.Length() - lastLines, lastLines), tail) << "the last lines where they were";
  buffer.AddLine(text::FromUtf8("後"));
  buffer.Erase(buffer.LastLinesStart(2) + 2, buffer.Length() - buffer.LastLinesStart(2) - 2);
  EXPECT_EQ(FirstWrongPosition(buffer), -1) << "lines added and erased after the trim";

  edit.Lines().Delete(0);
  edit.Lines().Add(text::FromUtf8("よそ"));
  EXPECT_EQ(FirstWrongPosition(buffer), -1) << "lines changed from elsewhere";
  buffer.JoinToLastLine("z");
  EXPECT_EQ(FirstWrongPosition(buffer), -1) << "a join after the change from elsewhere";
  buffer.DiscardTrimmedLines();
}

// A long run of captions through the capacity's trims: the display's lines
// never move to fresh memory (the room for as many as it can hold is kept
// from the start), the trimmed ones wait on disk in order, and a display
// assigned anew keeps the room too.
TEST_F(DisplayBufferSearchTest, CaptionsThroughTrimsNeverMoveTheLines) {
  const std::string* storage = buffer.Lines().Lines().data();
  const std::string caption(38, 'c');
  for (int i = 0; i < 40000; ++i) {
    buffer.MakeRoom(42);
    buffer.AddLine(caption);
  }
  EXPECT_EQ(buffer.Lines().Lines().data(), storage);
  EXPECT_LE(buffer.Length(), DisplayBuffer::kCapacity);
  EXPECT_EQ(buffer.TrimmedLines().LineCount() + buffer.LineCount(), 40000);
  EXPECT_EQ(buffer.Lines().Chars(), static_cast<size_t>(38 * buffer.LineCount()));
  buffer.Assign(std::vector<std::string>{"x", "y"});
  EXPECT_EQ(buffer.Lines().Lines().data(), storage);
  buffer.DiscardTrimmedLines();
}

}  // namespace
