/*
 * Checks that F9 takes the newest entry off the display and puts it back into the input box. Tests
 * commit lines through the fixture, press F9, and then compare display, box and sent messages.
 * Later tests vary the display mode, or make the newest line one that F9 must leave alone.
 */
#include <gtest/gtest.h>

#include "main_window/talk2e.h"
#include "tests/main_window/typist_input_support.h"

namespace {

using hanaso_test::Sj;
using hanaso_test::TeamTypistFixture;
namespace vk = forms::vk;

class OwnUndoTest : public TeamTypistFixture {
protected:
  void Commit(const std::u8string& text) {
    Type(text);
    Enter();
  }
};

TEST_F(OwnUndoTest, F9TakesBackTheLastLineAndReturnsItToTheBox) {
  Commit(u8"abc");
  Commit(u8"de");
  const int length = static_cast<int>(DisplayText().size());
  Press(vk::F9);
  EXPECT_EQ(NewLines(), std::vector<std::string>{"abc"});
  EXPECT_EQ(static_cast<int>(DisplayText().size()), length - 4);  // "de" and its line end
  EXPECT_EQ(Input(), "de");
  EXPECT_EQ(SentTo(6723), std::vector<std::string>{"undo"});
  EXPECT_TRUE(talk2e->InputReedited);
  // Type replaces the box's content, so this clears "de". Otherwise the second F9 would join "abc"
  // to it.
  Type(u8"");
  Press(vk::F9);
  EXPECT_TRUE(NewLines().empty());
  EXPECT_EQ(Input(), "abc");
}

// With both options off, an entry put behind the input goes to the end of the box's first line:
// "de" into "xy\r\nz" gives "xyde\r\nz". CheckBox35 adds a line break between the two unless the
// box is empty. With CheckBox36 as well, just an empty entry brings a break, and "de" joins the
// very end of "ab\r\ncd".
TEST_F(OwnUndoTest, TheEntryGoesInFrontOfOrBehindTheInputByTheOptions) {
  struct Case {
    bool ownLine, blankOnly;  // CheckBox35, CheckBox36
    const char8_t* entry;
    const char8_t* box;
    bool after;
    const char8_t* result;
  };
  const Case cases[] = {
      {false, false, u8"de", u8"xy", false, u8"dexy"},
      {false, false, u8"de", u8"xy\r\nz", true, u8"xyde\r\nz"},
      {false, false, u8"", u8"xy", true, u8"xy"},
      {true, false, u8"de", u8"", true, u8"de"},
      {true, false, u8"de", u8"xy", true, u8"xy\r\nde"},
      {true, false, u8"de", u8"xy", false, u8"de\r\nxy"},
      {true, false, u8"", u8"xy", true, u8"xy\r\n"},
      {true, true, u8"de", u8"ab\r\ncd", true, u8"ab\r\ncdde"},
      {true, true, u8"de", u8"ab\r\ncd", false, u8"deab\r\ncd"},
      {true, true, u8"", u8"ab", false, u8"\r\nab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.entry)) + "|" + text::ToUtf8(Sj(c.box)));
    talk2e->CheckBox35->SetChecked(c.ownLine);
    talk2e->CheckBox36->SetChecked(c.blankOnly);
    Commit(c.entry);
    // Counted after the commit, so an empty entry must also have added a line that F9 removes.
    const size_t lines = Lines().size();
    Type(c.box);
    Press(vk::F9, c.after ? forms::ShiftState{forms::ssShift} : forms::ShiftState{0});
    EXPECT_EQ(Input(), Sj(c.result));
    EXPECT_EQ(Lines().size(), lines - 1);
  }
}

TEST_F(OwnUndoTest, AMembersNewerLineIsLeftUnlessOthersMayBeUndone) {
  Commit(u8"abc");
  Receive(kMember1, u8"xyz");
  talk2e->CheckBox11->SetChecked(false);
  Press(vk::F9);
  EXPECT_EQ(NewLines(), SjLines({u8"abc", u8"xyz"}));
  EXPECT_EQ(Input(), "");
  talk2e->CheckBox11->SetChecked(true);
  Press(vk::F9);
  EXPECT_EQ(NewLines(), SjLines({u8"abc"}));
  EXPECT_EQ(Input(), "xyz");
}

// Both commits share one display line here, so F9 must cut "cd" out of "abcd" and not drop the
// whole line.
TEST_F(OwnUndoTest, BlankLineModeTakesBackTheJoinedEntry) {
  Set(talk2e->CheckBox8);
  Commit(u8"ab");
  Commit(u8"cd");
  EXPECT_EQ(Lines().back(), "abcd");
  Press(vk::F9);
  EXPECT_EQ(Lines().back(), "ab");
  EXPECT_EQ(Input(), "cd");
}

TEST_F(OwnUndoTest, ParallelF9CutsTheOwnEntryAndMovesTheOthersBack) {
  Set(talk2e->CheckBox9);
  Commit(u8"あ");
  Receive(kMember1, u8"x");
  Commit(u8"い");
  EXPECT_EQ(NewLines(), SjLines({u8"あい◆", u8"x◇"}));
  const int member = talk2e->Parallel.Typists[1].InsertPos;
  Press(vk::F9);
  EXPECT_EQ(NewLines(), SjLines({u8"あ◆", u8"x◇"}));
  // "い" is two bytes in CP932, and the member's block lies below the own one, so its position
  // drops by 2.
  EXPECT_EQ(talk2e->Parallel.Typists[1].InsertPos, member - 2);
  EXPECT_EQ(Input(), Sj(u8"い"));
  EXPECT_EQ(SentTo(6723), std::vector<std::string>{"undo"});
}

TEST_F(OwnUndoTest, AllTeamsUndoGoesOutAndComesBack) {
  talk2e->CheckBox73->SetChecked(true);
  Commit(u8"abc");
  loop.RunPending();
  EXPECT_EQ(NewLines(), SjLines({u8"abc"}));
  Press(vk::F9);
  // The box gets its text back at once; the display is checked after the loop has run the pending
  // messages.
  EXPECT_EQ(Input(), "abc");
  loop.RunPending();
  EXPECT_TRUE(NewLines().empty());
}

// The last display line is no longer the committed one, so F9 must change nothing and send no
// "undo".
TEST_F(OwnUndoTest, NothingReturnsWhenTheDisplayChangedUnderneath) {
  Commit(u8"abc");
  talk2e->RichEdit2->Lines().Add("zz");  // written by another window
  Press(vk::F9);
  EXPECT_EQ(NewLines(), SjLines({u8"abc", u8"zz"}));
  EXPECT_EQ(Input(), "");
  EXPECT_TRUE(SentTo(6723).empty());
}

TEST_F(OwnUndoTest, InputProcessDisplayHasNoUndo) {
  talk2e->CheckBox83->SetChecked(true);
  Commit(u8"abc");
  const auto before = Lines();
  Press(vk::F9);
  EXPECT_EQ(Lines(), before);
  EXPECT_EQ(Input(), "");
}

TEST_F(OwnUndoTest, TheUndoIsRecorded) {
  talk2e->CheckBox32->SetChecked(true);
  Commit(u8"abc");
  Press(vk::F9);
  // Just the end of the record line is compared, which leaves the text in front of it free.
  EXPECT_TRUE(text::ToUtf8(talk2e->RichEdit3->Lines().Lines().back()).ends_with(",[自分],（Ｕｎｄｏ）"));
}

}  // namespace
