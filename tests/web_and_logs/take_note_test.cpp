// The line work behind quoting the stopped display into the note: cutting
// display lines by width, on whole characters, keeping or dropping markup.
#include <gtest/gtest.h>

#include <string>

#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"
#include "tests/support/notice_count.h"

namespace {

using hanaso_test::Sj;

// "Ａ" in Shift-JIS ends in the byte of a backquote.
const std::string kFullWidthA = "\x82\x60";

class TakeNoteTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override {
    Start();
    F_msg_box->Button2->Click();  // empty the message log
  }
  // Width of text in the display font, as the display draws it.
  static int Width(const std::string& text) { return talk2e->Image1->Canvas().TextWidth(text); }
  // The x at which the last character of upTo is the first to reach.
  static int ReachedAtEndOf(const std::string& upTo) { return Width(upTo) + 10; }
  static int LongLineNotices(size_t bytes) {
    return hanaso_test::NoticesPosted(Sj(u8"【エラー】PCテイクノートで表示の１行が長すぎます。⇒") + std::to_string(bytes));
  }
};

TEST_F(TakeNoteTest, PrefixByWidthStopsAtTheCharacterThatReachesX) {
  const std::string text = Sj(u8"aあbい");
  ASSERT_GT(Width("a"), 0);
  ASSERT_GT(Width(Sj(u8"あ")), 0);
  struct Case {
    int x;
    bool shorter;
    std::string expected;
  } cases[] = {
      {ReachedAtEndOf(Sj(u8"aあ")), true, "a"},
      {ReachedAtEndOf(Sj(u8"aあ")), false, Sj(u8"aあ")},
      {ReachedAtEndOf("a") + 1, true, "a"},  // just past "a": "あ" reaches
      {ReachedAtEndOf(Sj(u8"aあb")), false, Sj(u8"aあb")},
      {ReachedAtEndOf(Sj(u8"aあbい")), true, Sj(u8"aあb")},
      // A single byte at the very start that reaches x gives nothing either way.
      {ReachedAtEndOf("a"), true, ""},
      {ReachedAtEndOf("a"), false, ""},
      {0, false, ""},
      // No character reaches: the whole text.
      {ReachedAtEndOf(text) + 1, true, text},
  };
  for (const Case& c : cases)
    EXPECT_EQ(talk2e->PrefixByWidth(text, c.x, c.shorter), c.expected)
        << "x " << c.x << (c.shorter ? " shorter" : "");

  // A double-byte character at the start is taken whole when it reaches.
  EXPECT_EQ(talk2e->PrefixByWidth(Sj(u8"あa"), 0, false), Sj(u8"あ"));
  EXPECT_EQ(talk2e->PrefixByWidth(Sj(u8"あa"), 0, true), "");
  EXPECT_EQ(talk2e->PrefixByWidth("", 100, false), "");
}

TEST_F(TakeNoteTest, MarkedPrefixOfWidthKeepsCodesAndCutsOnWholeCharacters) {
  struct Case {
    const char8_t* marked;
    std::string plainPrefix;
    std::string expected;
  } cases[] = {
      {u8"`1abc`0de", "abc", "`1abc`0"},          // codes after the last character come along
      {u8"ab`1cd`0ef", "abcd", "ab`1cd`0"},
      {u8"`2あいう", Sj(u8"あ"), Sj(u8"`2あ")},
      {u8"あい", "a", ""},                          // half of "あ" is no character
      {u8"aあい", "aa", "a"},
      {u8"a`あb", "aa", "a"},                       // a backquote goes with the character after it
      {u8"`rよみ`s読む", Sj(u8"読"), Sj(u8"`rよみ`s読")},  // a reading has no width
      {u8"abc", "abcdef", "abc"},                    // never exceeds: the whole line
      {u8"", "abc", ""},
      {u8"abc", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(talk2e->MarkedPrefixOfWidth(Sj(c.marked), c.plainPrefix), c.expected)
        << text::ToUtf8(Sj(c.marked)) << " / " << text::ToUtf8(c.plainPrefix);

  // "Ａ" ends in a backquote byte: it is one character, not a code.
  EXPECT_EQ(talk2e->MarkedPrefixOfWidth(kFullWidthA + "1b", "xx"), kFullWidthA);
  EXPECT_EQ(talk2e->MarkedPrefixOfWidth(kFullWidthA + "1b", "xxx"), kFullWidthA + "1");
}

TEST_F(TakeNoteTest, StripMarkupAndRubyBracketsTakeBackquotesWithWholeCharacters) {
  struct Case {
    std::string line, stripped, bracketed;
  } cases[] = {
      {Sj(u8"`1赤`0黒"), Sj(u8"赤黒"), Sj(u8"`1赤`0黒")},
      {Sj(u8"`rよみ`s読"), Sj(u8"よみ読"), Sj(u8"（よみ）読")},
      {Sj(u8"`a絵"), Sj(u8"絵"), Sj(u8"`a絵")},
      {"abc`", "abc", "abc`"},
      // A backquote before a double-byte character removes that character whole.
      {"`" + kFullWidthA + "x", "x", "`" + kFullWidthA + "x"},
      // The second byte of "Ａ" is text, not the start of a code.
      {kFullWidthA + "1" + kFullWidthA + "r", kFullWidthA + "1" + kFullWidthA + "r",
       kFullWidthA + "1" + kFullWidthA + "r"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ttalk2e::StripMarkup(c.line), c.stripped) << text::ToUtf8(c.line);
    EXPECT_EQ(Ttalk2e::RubyMarksToBrackets(c.line), c.bracketed) << text::ToUtf8(c.line);
  }
}

TEST_F(TakeNoteTest, LineTooLongToSplitPostsItsLengthAndGivesNothing) {
  const std::string tooLong(1024, 'x');
  EXPECT_EQ(talk2e->PrefixByWidth(tooLong, 50, false), "");
  EXPECT_EQ(LongLineNotices(1024), 1);
  EXPECT_EQ(talk2e->MarkedPrefixOfWidth(tooLong + "y", "xx"), "");
  EXPECT_EQ(LongLineNotices(1025), 1);

  const std::string longest(1023, 'x');
  EXPECT_EQ(talk2e->PrefixByWidth(longest, ReachedAtEndOf("xx"), false), "xx");
  EXPECT_EQ(talk2e->MarkedPrefixOfWidth(longest, "xx"), "xx");
  EXPECT_EQ(LongLineNotices(1023), 0);
}

TEST_F(TakeNoteTest, SelectionInsideOneRowIsQuotedColouredOrFreedOfCodes) {
  const std::string line = "ab`1cd`0ef";
  const int startX = ReachedAtEndOf("abc");  // "c" is the first character in
  const int endX = ReachedAtEndOf("abcd");   // "d" the last
  struct Case {
    Ttalk2e::NoteColour colour;
    std::string expected;
  } cases[] = {
      {"`3", "ab`1`3cd`0ef"},
      {std::nullopt, "ab`1cdef"},  // the codes inside the selection go
      {"", line},                  // colouring without a chosen colour
  };
  for (const Case& c : cases) {
    const Ttalk2e::NoteMark mark = talk2e->MarkSelectionInLine(line, startX, endX, c.colour);
    EXPECT_EQ(mark.Line, c.expected) << c.colour.value_or("(none)");
    EXPECT_EQ(mark.Quote, "cd");
  }
  // A selection from the first character keeps nothing in front of it.
  EXPECT_EQ(talk2e->MarkSelectionInLine(line, 0, endX, "`2").Line, "`2abcd`0ef");
}

TEST_F(TakeNoteTest, SelectionOverTwoRowsColoursFromTheStartToTheEnd) {
  const std::string first = Sj(u8"あい`3うえ`0お");
  const std::string second = Sj(u8"かき`1くけ`0こ");
  const int startX = ReachedAtEndOf(Sj(u8"あいう"));
  const int endX = ReachedAtEndOf(Sj(u8"かき"));

  const Ttalk2e::NoteMark from = talk2e->MarkSelectionFromX(first, startX, "`2");
  EXPECT_EQ(from.Line, Sj(u8"あい`3`2うえお"));
  EXPECT_EQ(from.Quote, Sj(u8"うえお"));
  const Ttalk2e::NoteMark to = talk2e->MarkSelectionToX(second, endX, true);
  EXPECT_EQ(to.Line, Sj(u8"かき`0くけ`0こ"));
  EXPECT_EQ(to.Quote, Sj(u8"かき"));

  // Without colouring the codes inside the selection go; without a chosen
  // colour the start row stays.
  EXPECT_EQ(talk2e->MarkSelectionFromX(first, startX, std::nullopt).Line, Sj(u8"あい`3うえお"));
  EXPECT_EQ(talk2e->MarkSelectionFromX(first, startX, "").Line, first);
  EXPECT_EQ(talk2e->MarkSelectionToX(second, endX, false).Line, Sj(u8"かきくけ`0こ"));
}

// The note-taking bar on a display loaded with numbered lines.
class TakeNoteControlsTest : public hanaso_test::AppFixture {
protected:
  static constexpr int kLines = 120;
  static constexpr gfx::Color kStoppedBarColour = 15124474;

  void SetUp() override {
    Start();
    std::string log;
    for (int i = 0; i < kLines; ++i) log += "line" + std::to_string(i) + "\r\n";
    WriteFile("saved.txt", log);
  }
  void LoadSavedLog() {
    dialogs.Answers = {"ok:" + FolderSj() + "saved.txt"};
    LoadPickedLog();
  }
  // The display log picked in the dialog, read off the loop.
  void LoadPickedLog() {
    forms::AsUser(*talk2e->Button17).Click();
    ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(*talk2e); }));
  }
  // The box on page "表示3", then back to the display.
  static void TakeNotes() {
    talk2e->PageControl1->SetActivePage(talk2e->TabSheet10);
    forms::AsUser(*talk2e->CheckBox81).Click();
    talk2e->PageControl1->SetActivePage(talk2e->TabSheet1);
  }
  static void Stop() { forms::AsUser(*talk2e->CheckBox82).Click(); }
  static int Position() { return std::stoi(talk2e->Edit26->Text()); }
  static void MoveTo(int position) { talk2e->Edit26->SetText(std::to_string(position)); }
  static void ClickBookmark(forms::Edit& bookmark, forms::ShiftState shift) {
    forms::AsUser(bookmark).MouseDown(forms::MouseButton::Left, shift, 2, 2);
  }
};

// A picked log is read off the loop, so that the loop goes on serving (a
// close request among it) however long the file: the click returns with the
// display as it was, a second pick meanwhile is refused, and the lines
// replace the display once read.
TEST_F(TakeNoteControlsTest, APickedLogIsReadOffTheLoop) {
  const std::vector<std::string> before = talk2e->RichEdit2->Lines().Lines();
  dialogs.Answers = {"ok:" + FolderSj() + "saved.txt", "ok:" + FolderSj() + "saved.txt"};
  forms::AsUser(*talk2e->Button17).Click();
  EXPECT_EQ(talk2e->RichEdit2->Lines().Lines(), before);
  forms::AsUser(*talk2e->Button17).Click();
  EXPECT_EQ(LogCount(u8"ファイルを読み込んでいる途中なので、これは読み込みません："), 1);
  ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(*talk2e); }));
  EXPECT_EQ(talk2e->RichEdit2->Lines().Count(), kLines);
  EXPECT_EQ(talk2e->Label5->Caption(), "saved.txt");
}

TEST_F(TakeNoteControlsTest, NoteTakingShowsTheBarAndSetsTheDisplayOptions) {
  talk2e->CheckBox9->SetChecked(true);
  talk2e->CheckBox60->SetChecked(true);
  talk2e->CheckBox_9s_32->SetChecked(false);
  TakeNotes();
  const forms::Panel& bar = *talk2e->Panel5;
  EXPECT_TRUE(bar.Visible());
  EXPECT_EQ(bar.Top(), 10);
  EXPECT_EQ(bar.Left() + bar.Width(), talk2e->Panel6->Width() - 10);
  EXPECT_FALSE(talk2e->CheckBox9->Checked());
  EXPECT_FALSE(talk2e->CheckBox60->Checked());
  EXPECT_FALSE(talk2e->CheckBox_sub_45->Checked());
  EXPECT_TRUE(talk2e->CheckBox_9s_32->Checked());

  Stop();
  talk2e->PageControl1->SetActivePage(talk2e->TabSheet10);
  forms::AsUser(*talk2e->CheckBox81).Click();
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->TabSheet1);
  EXPECT_FALSE(bar.Visible());
  EXPECT_FALSE(talk2e->CheckBox82->Checked());
}

TEST_F(TakeNoteControlsTest, StopHoldsThePositionTheUpDownMovesAndReleaseScrollsOn) {
  LoadSavedLog();
  TakeNotes();
  Stop();
  EXPECT_EQ(talk2e->Panel5->Color(), kStoppedBarColour);
  EXPECT_EQ(Position(), kLines);

  // The arrow up goes back to older lines.
  forms::AsUser(*talk2e->UpDown9).ClickArrow(1);
  EXPECT_EQ(Position(), kLines - 1);
  EXPECT_EQ(talk2e->Scroll.BottomLine, kLines - 1);
  MoveTo(40);
  forms::AsUser(*talk2e->UpDown9).ClickArrow(-1);
  EXPECT_EQ(talk2e->Scroll.BottomLine, 41);
  loop.Advance(10000);
  EXPECT_EQ(talk2e->Scroll.BottomLine, 41) << "the stopped display does not scroll";

  Stop();
  EXPECT_EQ(talk2e->Panel5->Color(), talk2e->Panel6->Color());
  for (int tick = 0; tick < 100000 && talk2e->Scroll.BottomLine < kLines; ++tick) loop.Advance(10);
  EXPECT_EQ(talk2e->Scroll.BottomLine, kLines);
}

TEST_F(TakeNoteControlsTest, BookmarksAreSetWithShiftAndJumpedToByAClick) {
  LoadSavedLog();
  TakeNotes();
  Stop();
  MoveTo(50);
  ClickBookmark(*talk2e->Edit27, forms::ssShift);
  EXPECT_EQ(talk2e->Edit27->Text(), "line47");
  EXPECT_EQ(Position(), 50);

  MoveTo(90);
  ClickBookmark(*talk2e->Edit27, 0);
  EXPECT_EQ(Position(), 50);
  EXPECT_EQ(talk2e->Scroll.BottomLine, 50);

  ClickBookmark(*talk2e->Edit28, 0);
  EXPECT_EQ(LogCount(u8"栞がセットされていません。  "), 1);
  EXPECT_EQ(Position(), 50);
  EXPECT_TRUE(talk2e->Edit26->Focused());
}

TEST_F(TakeNoteControlsTest, EscapeWithoutASelectionShowsTheNewestLinesAndStaysStopped) {
  LoadSavedLog();
  TakeNotes();
  Stop();
  MoveTo(30);
  forms::AsUser(*talk2e->Edit26).KeyDown(forms::vk::Escape);
  EXPECT_EQ(talk2e->Scroll.BottomLine, kLines);
  EXPECT_EQ(Position(), kLines);
  EXPECT_TRUE(talk2e->CheckBox82->Checked());
}

TEST_F(TakeNoteControlsTest, LoadReplacesTheDisplayOnlyWithAFileRead) {
  LoadSavedLog();
  const std::vector<std::string> loaded = talk2e->RichEdit2->Lines().Lines();
  ASSERT_EQ(loaded.size(), static_cast<size_t>(kLines));
  EXPECT_EQ(loaded[7], "line7");
  EXPECT_EQ(talk2e->Scroll.BottomLine, kLines);
  EXPECT_EQ(talk2e->Label5->Caption(), "saved.txt");

  for (const std::string& answer : {std::string("cancel"), "ok:" + FolderSj() + "missing.txt"}) {
    dialogs.Answers = {answer};
    LoadPickedLog();
    EXPECT_EQ(talk2e->RichEdit2->Lines().Lines(), loaded) << answer;
  }
  EXPECT_EQ(talk2e->OpenDialog1->DefaultExt, "txt");
}

}  // namespace
