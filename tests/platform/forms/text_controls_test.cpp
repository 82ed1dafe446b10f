/*
 * Exercises the text controls through their text, caret, selection, lines, wrapping and colours.
 * Positions are byte offsets into CP932 text in which a line break takes two bytes, so many cases
 * place a caret or a range in the middle of a character or a break. Edits go in either as code,
 * through setters and Lines(), or as the user, through AsUser, and MaxLength tells the two apart.
 * OnChange handlers count the changes, and several tests run the same edits on a memo and on a
 * rich edit.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"
#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

using TextControlsTest = FormsTest;

TEST_F(TextControlsTest, EditRunsOnChangeOnlyForARealChange) {
  auto* edit = form->Make<Edit>("Edit1");
  int changes = 0;
  edit->OnChange = Counter(changes);
  edit->SetText("a");
  edit->SetText("a");
  // An empty text put in place of an empty selection leaves "a" as it was, so the count stays at
  // 1.
  edit->SetSelText("");
  EXPECT_EQ(changes, 1);
  edit->SetText("b");
  EXPECT_EQ(changes, 2);
}

TEST_F(TextControlsTest, EditKeepsTheCaretInsideAShorterText) {
  auto* edit = form->Make<Edit>("Edit1");
  edit->SetText("abcdef");
  edit->SetSelStart(5);
  // Caret 5 lies past the two bytes of "ab" and is cut to 2, the end of the new text.
  edit->SetText("ab");
  EXPECT_EQ(edit->SelStart(), 2);
}

// "表" ends in 0x5C and "ア" in 0x41: trail bytes that look like ASCII.
TEST_F(TextControlsTest, SelectionNeverStopsInsideADoubleByteCharacter) {
  auto* edit = form->Make<Edit>("Edit1");
  edit->SetText("a" + sj(u8"表ア") + "b");  // a | 表 1-2 | ア 3-4 | b 5
  struct Case {
    int start, length, expectedStart, expectedLength;
  };
  // Start 2 is the second byte of 表 and moves back to 1; 99 is cut to the length 6, and -3 becomes
  // 0. Length 3 from 1 would end at 4, inside ア, so the selection stops at 3 and its length is 2.
  // A negative length selects nothing.
  const Case cases[] = {
      {2, 0, 1, 0}, {4, 0, 3, 0}, {99, 0, 6, 0}, {-3, 0, 0, 0},
      {1, 2, 1, 2}, {1, 3, 1, 2}, {0, 99, 0, 6}, {3, -2, 3, 0},
  };
  for (const Case& c : cases) {
    // The start goes first because the length is measured from it.
    edit->SetSelStart(c.start);
    edit->SetSelLength(c.length);
    EXPECT_EQ(edit->SelStart(), c.expectedStart) << c.start << "+" << c.length;
    EXPECT_EQ(edit->SelLength(), c.expectedLength) << c.start << "+" << c.length;
  }
  edit->SetSelStart(2);
  edit->SetSelLength(4);
  EXPECT_EQ(edit->SelText(), sj(u8"表ア")) << "the start moved back to the character, the length counts from there";
}

TEST_F(TextControlsTest, SelTextReplacesTheSelectionAsOneChangeWithTheCaretAfterIt) {
  auto* edit = form->Make<Edit>("Edit1");
  edit->SetText("hello world");
  edit->SetSelStart(6);
  edit->SetSelLength(5);
  std::vector<int> caretInHandler;
  // The handler reads the caret while the change is being reported, so the caret must already be
  // moved by then: 6 plus the four bytes of 世界 is 10. A single entry also shows that taking out
  // "world" and putting in the new text are not reported apart.
  edit->OnChange = [&](Component*) { caretInHandler.push_back(edit->SelStart()); };
  edit->SetSelText(sj(u8"世界"));
  EXPECT_EQ(edit->Text(), "hello " + sj(u8"世界"));
  EXPECT_EQ(caretInHandler, std::vector<int>{10});
  EXPECT_EQ(edit->SelLength(), 0);
}

TEST_F(TextControlsTest, MaxLengthCountsCharactersAUserPastesButNeverCutsCode) {
  struct Case {
    int maxLength;
    int selStart, selLength;
    std::string pasted, expected;
  };
  // The limit counts characters, not bytes: with "abc" held and a limit of 5 there is room for あい,
  // which is four bytes. Selected text gives up its room, so with "bc" selected and a limit of 3
  // two characters fit after "a". A limit of 0 means no limit.
  const Case cases[] = {
      {5, 3, 0, sj(u8"あいう"), "abc" + sj(u8"あい")},
      {4, 3, 0, sj(u8"あい"), "abc" + sj(u8"あ")},
      {3, 3, 0, sj(u8"あ"), "abc"},
      {3, 1, 2, sj(u8"あいう"), "a" + sj(u8"あい")},
      {5, 1, 0, "XYZ", "aXYbc"},
      {0, 3, 0, "xyz", "abcxyz"},
  };
  for (const Case& c : cases) {
    auto* edit = form->Make<Edit>("Edit");
    edit->SetText("abc");
    edit->SetMaxLength(c.maxLength);
    edit->SetSelStart(c.selStart);
    edit->SetSelLength(c.selLength);
    AsUser(*edit).Paste(c.pasted);
    EXPECT_EQ(edit->Text(), c.expected) << "max " << c.maxLength << " at " << c.selStart;
  }
  auto* edit = form->Make<Edit>("Edit");
  // The limit is set before the text, so both SetText and SetSelText run with it in force and
  // still go past it.
  edit->SetMaxLength(2);
  edit->SetText("longer than two");
  EXPECT_EQ(edit->Text(), "longer than two");
  edit->SetSelStart(edit->TextLength());
  edit->SetSelText(sj(u8"、まだ"));
  EXPECT_EQ(edit->Text(), "longer than two" + sj(u8"、まだ")) << "text inserted by code is never cut";
}

TEST_F(TextControlsTest, AOneLineEditTakesAPasteUpToItsFirstLineBreak) {
  const std::pair<std::string, std::string> cases[] = {
      {"first\r\nsecond", "<first>"}, {"first\nsecond", "<first>"}, {"\r\nsecond", "<>"}, {"one", "<one>"}};
  // The caret stands between the brackets, so the ">" in each result shows that only the pasted
  // text is cut, not what follows the caret. A paste that begins with a line break adds nothing.
  for (const auto& [pasted, expected] : cases) {
    auto* edit = form->Make<Edit>("Edit");
    edit->SetText("<>");
    edit->SetSelStart(1);
    AsUser(*edit).Paste(pasted);
    EXPECT_EQ(edit->Text(), expected) << pasted;
  }
  auto* memo = form->Make<Memo>("Memo1");
  AsUser(*memo).Paste("first\r\nsecond");
  EXPECT_EQ(memo->Lines().Lines(), (std::vector<std::string>{"first", "second"})) << "a memo takes every line";
}

TEST_F(TextControlsTest, MemoTextKeepsAFinalLineBreakThatTheLineCountDoesNotCount) {
  auto* memo = form->Make<Memo>("Memo1");
  memo->Lines().Add("a");
  memo->Lines().Add("b");
  // The memo's text has a break between lines but none after the last, while Lines().Text() ends
  // every line with one.
  EXPECT_EQ(memo->Text(), "a\r\nb");
  EXPECT_EQ(memo->Lines().Text(), "a\r\nb\r\n");

  memo->SetText("x\ny\r\n");
  EXPECT_EQ(memo->Lines().Lines(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(memo->Text(), "x\r\ny\r\n");
  EXPECT_EQ(memo->LineIndex(2), 6) << "the caret can stand on the empty line after it";
  EXPECT_EQ(memo->LineFromChar(6), 2);
  memo->SetSelStart(6);
  EXPECT_EQ(memo->SelStart(), 6);
}

TEST_F(TextControlsTest, MemoTextFollowsChangesInsideAnUpdateGroup) {
  auto* memo = form->Make<Memo>("Memo1");
  memo->Lines().Add("a");
  EXPECT_EQ(memo->Text(), "a");
  memo->Lines().BeginUpdate();
  // The group holds back notification, not the text: each read between BeginUpdate and EndUpdate
  // must already show the edit before it.
  memo->Lines().Add("b");
  EXPECT_EQ(memo->Text(), "a\r\nb");
  memo->Lines().Put(0, "c");
  EXPECT_EQ(memo->Text(), "c\r\nb");
  memo->Lines().EndUpdate();
  memo->Lines().Clear();
  EXPECT_EQ(memo->Text(), "");
}

TEST_F(TextControlsTest, ChangingLinesKeepsTheCaretOnACharacterStartInsideTheText) {
  auto* memo = form->Make<Memo>("Memo1");
  memo->Lines().Add("x");
  memo->Lines().Add(sj(u8"aあい"));
  memo->SetSelStart(6);  // before い
  // The text was x at 0, the break at 1-2, a at 3, あ at 4-5 and い at 6. Without the "a" the
  // characters start at 3, 5 and 7, so the old caret 6 falls on the second byte of い.
  memo->Lines().Put(1, sj(u8"あいう"));
  EXPECT_EQ(memo->SelStart(), 5) << "inside い, moved back to its start";
  memo->SetSelStart(3);  // the line's start
  memo->SetSelLength(4);
  // The selection covered 3 to 7. The text is now "x\r\nb" with 4 bytes, so the start 3 still
  // holds and one byte stays selected.
  memo->Lines().Put(1, "b");
  EXPECT_EQ(memo->SelStart(), 3);
  EXPECT_EQ(memo->SelLength(), 1) << "cut back to the end of the text";
  // What is left is "x", so the caret goes to its end at 1 and the selection is empty.
  memo->Lines().Delete(1);
  EXPECT_EQ(memo->SelStart(), 1);
  EXPECT_EQ(memo->SelLength(), 0);
}

TEST_F(TextControlsTest, EveryChangeOfAMemosLinesRunsOnChangeOnce) {
  const std::string file = ::testing::TempDir() + "memo_lines.txt";
  // Binary mode keeps the CR LF pairs on disk as written, also where text mode would translate
  // line ends.
  std::ofstream(file, std::ios::binary) << "p\r\nq\r\n";
  const std::vector<std::pair<const char*, std::function<void(CustomMemo&)>>> edits = {
      {"Add", [](CustomMemo& m) { m.Lines().Add("three"); }},
      {"Insert", [](CustomMemo& m) { m.Lines().Insert(0, "zero"); }},
      {"Delete", [](CustomMemo& m) { m.Lines().Delete(1); }},
      {"Put", [](CustomMemo& m) { m.Lines().Put(0, "ONE"); }},
      {"Clear", [](CustomMemo& m) { m.Lines().Clear(); }},
      {"Lines SetText", [](CustomMemo& m) { m.Lines().SetText("x\r\ny\r\nz"); }},
      {"LoadFromFile", [&](CustomMemo& m) { ASSERT_TRUE(m.Lines().LoadFromFile(file)); }},
      {"update group",
       [](CustomMemo& m) {
         // From "one", "two" the three edits lead to "2", "3". Their changes are gathered up to
         // EndUpdate and count as one.
         m.Lines().BeginUpdate();
         m.Lines().Add("3");
         m.Lines().Delete(0);
         m.Lines().Put(0, "2");
         m.Lines().EndUpdate();
       }},
      {"SetText ending in a line break", [](CustomMemo& m) { m.SetText("a\r\nb\r\n"); }},
      {"SetSelText", [](CustomMemo& m) {
         // Position 3 is the end of "one", before its break, so the inserted break splits that
         // line into "oneX" and "Y". Moving the caret must not count as a change.
         m.SetSelStart(3);
         m.SetSelText("X\r\nY");
       }}};
  for (const auto& [name, edit] : edits) {
    for (CustomMemo* memo : {static_cast<CustomMemo*>(form->Make<Memo>("Memo")),
                             static_cast<CustomMemo*>(form->Make<RichEdit>("RichEdit"))}) {
      memo->Lines().Assign({"one", "two"});
      int changes = 0;
      memo->OnChange = Counter(changes);
      edit(*memo);
      EXPECT_EQ(changes, 1) << name << " on " << memo->Name();
    }
  }
  std::filesystem::remove(file);
}

// Lines read off the loop and taken over by a memo or rich edit: one change
// with the text and positions the same text set gives, none when the same.
TEST_F(TextControlsTest, TakenLinesAreOneChangeWithTheirPositions) {
  const std::string text = "ab\r\n" + sj(u8"漢") + "\r\n\r\nc";
  for (CustomMemo* memo : {static_cast<CustomMemo*>(form->Make<Memo>("Memo")),
                           static_cast<CustomMemo*>(form->Make<RichEdit>("RichEdit"))}) {
    memo->Lines().Assign({"ab", "old"});
    int changes = 0;
    memo->OnChange = Counter(changes);
    text::Strings read;
    read.SetText(text);
    // The starts are indexed on this list before the memo takes it over, but not on the second
    // list below. The memo must come out right with both.
    read.IndexLineStarts();
    // The list is moved into the memo, so the test makes a second one from the same text instead
    // of using this one again.
    memo->TakeLines(std::move(read));
    EXPECT_EQ(changes, 1) << memo->Name();
    EXPECT_EQ(memo->Text(), text) << memo->Name();
    // Two bytes of "ab", a break, two bytes of 漢, two breaks in a row and "c" make 2 + 2 + 2 + 4 +
    // 1 = 11.
    EXPECT_EQ(memo->TextLength(), 11) << memo->Name();
    for (const auto& [line, start] : {std::pair{0, 0}, {1, 4}, {2, 8}, {3, 10}, {4, -1}})
      EXPECT_EQ(memo->LineIndex(line), start) << memo->Name() << " line " << line;
    EXPECT_EQ(memo->LineFromChar(9), 2) << memo->Name();

    text::Strings same;
    same.SetText(text);
    memo->TakeLines(std::move(same));
    EXPECT_EQ(changes, 1) << memo->Name() << ": the same lines are no change";
  }
}

// Only a text that differs from Text() is a change, however close its length
// and bytes come.
TEST_F(TextControlsTest, MemoSetTextOfTheSameTextIsNoChange) {
  struct Case {
    const char* held;
    const char* set;
    int changes;
  };
  // The changed rows hold near misses: "a\r\nb" and "ab\r\n" have the same four bytes in another
  // order, and "a\n\nb" also has four bytes but stands for three lines. "a\r\nbcd" is as long as
  // "a\r\nb\r\n" and differs only in its last two bytes.
  const Case cases[] = {
      {"a\r\nb", "a\r\nb", 0},
      {"a\r\nb\r\n", "a\r\nb\r\n", 0},
      {"\r\n\r\nc", "\r\n\r\nc", 0},
      {"", "", 0},
      {"a\r\nb", "ab\r\n", 1},
      {"a\r\nb", "a\n\nb", 1},
      {"a\r\nb\r\n", "a\r\nbcd", 1},
      {"ab", "ac", 1},
  };
  auto* memo = form->Make<Memo>("Memo1");
  for (const Case& c : cases) {
    // The memo is shared by the rows, and the counter hooked in the row before refers to a local
    // that is gone by now. It has to be unhooked before the held text is set, which may well be a
    // change.
    memo->OnChange = nullptr;
    memo->SetText(c.held);
    int changes = 0;
    memo->OnChange = Counter(changes);
    memo->SetText(c.set);
    EXPECT_EQ(changes, c.changes) << "held \"" << c.held << "\", set \"" << c.set << "\"";
  }
}

TEST_F(TextControlsTest, MemoSelTextSplitsIntoLinesAndTheCaretFollows) {
  auto* memo = form->Make<Memo>("Memo1");
  memo->Lines().Assign({"ab", "cd"});
  memo->SetSelStart(2);
  // The four bytes go in at 2, at the end of "ab", so the caret lands at 2 + 4 = 6, just after
  // "Y".
  memo->SetSelText("X\r\nY");
  EXPECT_EQ(memo->Lines().Lines(), (std::vector<std::string>{"abX", "Y", "cd"}));
  EXPECT_EQ(memo->SelStart(), 6);

  // 10 is the end of "abX\r\nY\r\ncd". Without the first line "Y\r\ncd" has 5 bytes, so 10 can't
  // stay.
  memo->SetSelStart(10);
  memo->Lines().Delete(0);
  EXPECT_EQ(memo->SelStart(), 5) << "the caret is clamped to the shorter text";
}

TEST_F(TextControlsTest, MemoLinePositionsCountTwoBytesPerLineBreak) {
  auto* memo = form->Make<Memo>("Memo1");
  memo->Lines().Assign({"ab", sj(u8"漢"), "", "c"});  // starts at 0, 4, 8, 10
  const std::vector<std::pair<int, int>> lineOfPos = {
      {0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {10, 3}, {11, 3}, {99, 3},
  };
  for (auto [pos, line] : lineOfPos) EXPECT_EQ(memo->LineFromChar(pos), line) << "pos " << pos;
  // Unlike a position, a line number out of range is not cut to the nearest line but gives -1.
  const std::vector<std::pair<int, int>> startOfLine = {{0, 0}, {1, 4}, {2, 8}, {3, 10}, {4, -1}, {-1, -1}};
  for (auto [line, start] : startOfLine) EXPECT_EQ(memo->LineIndex(line), start) << "line " << line;
}

TEST_F(TextControlsTest, MemoLineScrollStaysBetweenTheFirstAndTheLastLine) {
  auto* memo = form->Make<Memo>("Memo1");
  memo->Lines().Assign({"0", "1", "2", "3", "4"});
  EXPECT_EQ(memo->TopLine(), 0);
  struct Case {
    int by, top;
  };
  // The rows build on each other, each scrolling from the top that the one before left: 0, 2, 1,
  // 0, then 3, and 9 more stops at 4, the last line. The two huge steps must end at the first and
  // last line without the sum wrapping round.
  const Case cases[] = {{2, 2}, {-1, 1}, {-5, 0}, {3, 3}, {9, 4}, {0, 4}, {-2147483647, 0}, {2147483647, 4}};
  for (const Case& c : cases) {
    memo->LineScroll(c.by);
    EXPECT_EQ(memo->TopLine(), c.top) << "by " << c.by;
  }
  // Lines gone from under the first line shown take the view back to the last one left.
  memo->Lines().Assign({"a", "b"});
  EXPECT_EQ(memo->TopLine(), 1);
  memo->Lines().Clear();
  EXPECT_EQ(memo->TopLine(), 0);
  // With no lines there is nowhere to scroll to, so the top stays 0.
  memo->LineScroll(3);
  EXPECT_EQ(memo->TopLine(), 0);
}

TEST_F(TextControlsTest, MemoVisibleLinesCountWholeLinesOfItsFont) {
  auto* memo = form->Make<Memo>("Memo1");
  gfx::Font font;
  font.SetHeight(16);
  memo->SetFont(font);
  // The counts fit (height + 1) / 16 rounded down: 14 gives 15 / 16 = 0, 15 gives 1, 47 gives 48 /
  // 16 = 3 and 100 gives 101 / 16 = 6.
  for (auto [height, lines] : std::vector<std::pair<int, int>>{{0, 0}, {14, 0}, {15, 1}, {47, 3}, {100, 6}}) {
    memo->SetHeight(height);
    EXPECT_EQ(memo->VisibleLines(), lines) << "height " << height;
  }
  // A font without height counts pixel rows rather than dividing by zero.
  font.Size = 0;
  memo->SetFont(font);
  memo->SetHeight(10);
  // The same sum with a row height of 1: (10 + 1) / 1 = 11.
  EXPECT_EQ(memo->VisibleLines(), 11);
}

// Widths come from the installed font: the cases are built from the
// measured advance of one character, so they hold for any font.
TEST_F(TextControlsTest, MemoWrappedLinesBreakWhereTheNextCharacterWouldPassTheTextWidth) {
  auto* memo = form->Make<Memo>("Memo1");
  gfx::Font font;
  font.SetHeight(16);
  memo->SetFont(font);
  const std::string a = sj(u8"あ");
  const int advance = gfx::fonts::LayOut(font, a).width;
  // The widths below are multiples of this advance. With 0 they would not tell one row from
  // another, so the test stops here.
  ASSERT_GT(advance, 0);
  const int space = gfx::fonts::LayOut(font, " ").width;
  const int x = gfx::fonts::LayOut(font, "x").width;
  auto repeat = [](const std::string& s, int n) {
    std::string r;
    for (int k = 0; k < n; ++k) r += s;
    return r;
  };
  // No row fits the memo's height: the scroll bar takes its room.
  const int frame = 2 * kMemoTextMargin + kScrollBarExtent;
  memo->SetWidth(frame + 4 * advance);  // four of "あ" fit a row
  // Ten characters at four to a row make rows of 4, 4 and 2. The empty line keeps a row of its
  // own, and a line that fills its row exactly adds no empty one after it.
  memo->Lines().Assign({repeat(a, 10), "", repeat(a, 4)});
  ASSERT_EQ(memo->TextWidth(), 4 * advance);
  EXPECT_EQ(memo->WrappedLines(),
            (std::vector<std::string>{repeat(a, 4), repeat(a, 4), repeat(a, 2), "", repeat(a, 4)}));

  // A row with a blank breaks after the blank; the word goes on the next row whole.
  ASSERT_GT(space, 0);
  ASSERT_GT(x, 0);
  // "xx xxx" needs five x and a blank, one x more than the row holds. The break goes back to the
  // blank instead of splitting the word after its second x.
  memo->SetWidth(frame + 4 * x + space);
  memo->Lines().Assign({"xx xxx"});
  EXPECT_EQ(memo->WrappedLines(), (std::vector<std::string>{"xx ", "xxx"}));

  // A character wider than a row takes a row of its own.
  memo->SetWidth(frame + advance / 2);
  memo->Lines().Assign({repeat(a, 2)});
  EXPECT_EQ(memo->WrappedLines(), (std::vector<std::string>{a, a}));

  // Rows that the height shows leave the scroll bar's room to the text.
  memo->SetWidth(2 * kMemoTextMargin + 5 * advance);
  memo->Lines().Assign({repeat(a, 5)});
  EXPECT_EQ(memo->WrappedLines().size(), 2u) << "no row shows: the bar narrows the rows";
  // At ten font heights the single row fits, the bar is not needed, and the text gets the full
  // five advances back.
  memo->SetHeight(10 * font.Height());
  EXPECT_EQ(memo->TextWidth(), 5 * advance);
  EXPECT_EQ(memo->WrappedLines(), (std::vector<std::string>{repeat(a, 5)}));

  // Without wrapping a line stays one row, even at twice the text width.
  memo->SetWordWrap(false);
  memo->Lines().Assign({repeat(a, 10)});
  EXPECT_EQ(memo->WrappedLines(), (std::vector<std::string>{repeat(a, 10)}));
}

TEST_F(TextControlsTest, RichEditFindTextMatchesWholeCharactersInsideTheRange) {
  auto* rich = form->Make<RichEdit>("RichEdit1");
  rich->SetText("a" + sj(u8"表") + "\\b");  // a | 表 1-2 (trail byte is '\') | '\' 3 | b 4
  struct Case {
    std::string what;
    int start, length, expected;
  };
  // The match must lie whole in the range from start to start + length: "b" at 4 is missed with
  // length 5 - 1 but found with 5, and 表 at 1 needs both its bytes. Searching for '\' gives 3 and
  // not 2, the trail byte of 表, even when the search starts at 2. A negative start or length, or a
  // start past the end, gives -1.
  const Case cases[] = {
      {"\\", 0, 5, 3}, {"\\", 2, 3, 3},  {"b", 0, 4, -1},          {"b", 0, 5, 4},
      {"b", 0, 99, 4}, {"a", 1, 4, -1},  {sj(u8"表"), 1, 2, 1},    {sj(u8"表"), 1, 1, -1},
      {"a", -1, 5, -1}, {"a", 6, 1, -1}, {"a", 0, -1, -1},         {"zz", 0, 5, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rich->FindText(c.what, c.start, c.length), c.expected)
        << text::ToUtf8(c.what) << " in [" << c.start << ", +" << c.length << ")";
}

}  // namespace
}  // namespace forms::test

namespace forms::test {
namespace {

using RichEditColoursTest = FormsTest;

// The colour of every byte, as a string of run colours: '.' none, else the colour's digit.
std::string Paint(const RichEdit& edit) {
  std::string paint;
  const int length = static_cast<int>(edit.Text().size());
  for (int pos = 0; pos < length; ++pos) {
    const gfx::Color c = edit.ColorAt(pos);
    // A byte whose colour equals the font's is painted as '.', so the tests must use colours that
    // differ from it. The digit is right only for colours 0 to 9.
    paint += c == edit.Font().Color ? '.' : static_cast<char>('0' + c);
  }
  return paint;
}

TEST_F(RichEditColoursTest, RunsFollowTheEditsAroundThem) {
  struct Case {
    const char* name;
    std::function<void(RichEdit&)> edit;
    std::string text, paint;
  };
  // "abcdefgh" with "cdef" in colour 1 and "de" over it in colour 2.
  const Case cases[] = {
      {"insert before", [](RichEdit& e) { e.SetSelStart(0), e.SetSelText("xy"); }, "xyabcdefgh", "....1221.."},
      {"insert after", [](RichEdit& e) { e.SetSelStart(7), e.SetSelText("x"); }, "abcdefgxh", "..1221..."},
      {"insert inside", [](RichEdit& e) { e.SetSelStart(4), e.SetSelText("x"); }, "abcdxefgh", "..12.21.."},
      {"delete across", [](RichEdit& e) { e.SetSelStart(1), e.SetSelLength(3), e.SetSelText(""); }, "aefgh", ".21.."},
      {"line added", [](RichEdit& e) { e.Lines().Add("z"); }, "abcdefgh\r\nz", "..1221....."},
      {"line inserted", [](RichEdit& e) { e.Lines().Insert(0, "z"); }, "z\r\nabcdefgh", ".....1221.."},
      {"text replaced", [](RichEdit& e) { e.SetText("q"); }, "q", "."},
  };
  // Each case starts from the paint "..1221..". Inserted bytes take no colour, even inside a run:
  // "x" at 4 splits "22" into "2.2". Deleting "bcd" leaves ".21..", and the two bytes of an added
  // line break are painted as two dots.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* edit = form->Make<RichEdit>(std::string("RichEdit_") + std::to_string(&c - cases));
    edit->SetText("abcdefgh");
    // The second colouring must come after the first: it lies over its middle and leaves colour 1
    // on "c" and "f" alone.
    edit->SetSelStart(2), edit->SetSelLength(4), edit->SetSelColor(1);
    edit->SetSelStart(3), edit->SetSelLength(2), edit->SetSelColor(2);
    c.edit(*edit);
    EXPECT_EQ(edit->Text(), c.text);
    EXPECT_EQ(Paint(*edit), c.paint);
  }
}

TEST_F(RichEditColoursTest, ScrollCaretMovesTheViewTheLeastToShowTheCaretLine) {
  auto* edit = form->Make<RichEdit>("RichEdit1");
  edit->SetHeight(3 * edit->Font().Height());
  for (int n = 0; n < 20; ++n) edit->Lines().Add(std::to_string(n));
  ASSERT_EQ(edit->VisibleLines(), 3);
  struct Case {
    int line, top;
  };
  const Case cases[] = {{1, 0}, {5, 3}, {6, 4}, {4, 4}, {2, 2}, {19, 17}};
  for (const Case& c : cases) {
    edit->SetSelStart(edit->LineIndex(c.line));
    edit->ScrollCaret();
    EXPECT_EQ(edit->TopLine(), c.top) << "line " << c.line;
  }
}

}  // namespace
}  // namespace forms::test
