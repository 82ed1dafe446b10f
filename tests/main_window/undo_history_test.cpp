/*
 * Checks what a member's remote "undo", "del" and "cls" commands do to the display, in the
 * single-column modes and in the parallel display. Entries arrive through Receive, commands
 * through ReceiveCommand, and the display text is then compared line by line. In the parallel
 * tests that text carries a ◇ at each typist's place, and the typists' insert positions have to
 * move along with the text that is removed.
 */
#include <gtest/gtest.h>

#include "main_window/talk2e.h"
#include "tests/main_window/display_test_support.h"

namespace {

using hanaso_test::DisplayFixture;
using hanaso_test::Sj;

class UndoHistoryTest : public DisplayFixture {};

TEST_F(UndoHistoryTest, RemoteUndoTakesBackTheLastEntryInEachSingleColumnMode) {
  struct Case {
    const char* name;
    bool blankLineOnly, marks, fixed;
    std::vector<std::u8string> afterUndo;  // the open line and what follows it
  };
  // In the normal mode an entry starts below the open line, so the empty line stays; in the other
  // three it fills the open line itself. With marks on, a ◆ follows the remaining text.
  const Case cases[] = {
      {"normal", false, false, false, {u8"", u8"abc"}},
      {"blank", true, false, false, {u8"abc"}},
      {"marks", true, true, false, {u8"abc◆"}},
      {"marksFixed", true, true, true, {u8"abc◆"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talk2e->CheckBox8->SetChecked(c.blankLineOnly);
    talk2e->CheckBox50->SetChecked(c.marks);
    talk2e->CheckBox_sub_45->SetChecked(c.fixed);
    Receive(kMember1, u8"");
    // The display is not cleared between cases, so the comparison starts at the line the empty
    // entry left open.
    const long open = static_cast<long>(Lines().size()) - 1;
    Receive(kMember1, u8"abc");
    Receive(kMember1, u8"de");
    ReceiveCommand(kMember1, "undo");
    EXPECT_EQ(std::vector<std::string>(Lines().begin() + open, Lines().end()), SjLines(c.afterUndo));
    EXPECT_EQ(talk2e->OwnRows[0], "abc");
  }
}

TEST_F(UndoHistoryTest, UndoLeavesTextItDidNotRecord) {
  Receive(kMember1, u8"abc");
  Receive(kMember1, u8"de");
  // The line bypasses Receive, so "de" is no longer the end of the display and cutting by the
  // recorded length would hit "zz".
  talk2e->RichEdit2->Lines().Add("zz");  // written by another window
  ReceiveCommand(kMember1, "undo");
  EXPECT_EQ(NewLines(), SjLines({u8"abc", u8"de", u8"zz"}));
  ReceiveCommand(kMember1, "undo");  // the history was dropped: nothing more goes
  EXPECT_EQ(NewLines(), SjLines({u8"abc", u8"de", u8"zz"}));
}

TEST_F(UndoHistoryTest, ThreeRemoteUndosInTheParallelDisplayGoNewestFirst) {
  talk2e->CheckBox9->SetChecked(true);
  Receive(kMember1, u8"あ");
  Receive(kMember2, u8"x");
  Receive(kMember1, u8"い");
  Receive(kMember1, u8"う");
  const auto& member2 = talk2e->Parallel.Typists[2];
  const std::vector<std::vector<std::u8string>> expected = {
      {u8"あい◇", u8"x◇"}, {u8"あ◇", u8"x◇"}, {u8"◇", u8"x◇"}};
  int position = member2.InsertPos;
  for (const auto& lines : expected) {
    ReceiveCommand(kMember1, "undo");
    EXPECT_EQ(NewLines(), SjLines(lines));
    // Each undo takes one kana, two bytes in CP932, from the text ahead of member 2, whose
    // position therefore falls by 2 a time.
    EXPECT_EQ(member2.InsertPos, position - 2);
    position = member2.InsertPos;
  }
}

TEST_F(UndoHistoryTest, UndoingALineBreakMovesATypistWaitingAtTheSamePlace) {
  Set(talk2e->CheckBox9);
  Receive(kMember1, u8"x");
  Receive(kMember1, u8"");
  Receive(kMember1, u8"y");
  Receive(kMember2, u8"m");
  // A correction takes member 2's line away; its position falls onto member 1's.
  talk2e->RemovePositionMarks(0);
  const auto& member1 = talk2e->Parallel.Typists[1];
  const auto& member2 = talk2e->Parallel.Typists[2];
  talk2e->ReplaceDisplayText(member1.InsertPos - 1, "", 3);
  talk2e->InsertPositionMarks(0);
  // Without this tie the undo below would not test how a shared position is moved.
  ASSERT_EQ(member2.InsertPos, member1.InsertPos);
  ReceiveCommand(kMember1, "undo");  // "y", then the line break that opened its block
  EXPECT_EQ(NewLines(), SjLines({u8"x◇◇"}));
  EXPECT_EQ(member2.InsertPos, member1.InsertPos);
}

TEST_F(UndoHistoryTest, ParallelEraseRemovesTheRecordedCharactersOnly) {
  talk2e->CheckBox9->SetChecked(true);
  Receive(kMember1, u8"ab");
  Receive(kMember2, u8"xy");
  // Two erases use up "ab"; the third and fourth find nothing of member 1's left and must not
  // reach into "xy".
  for (const auto& lines : std::vector<std::vector<std::u8string>>{
           {u8"a◇", u8"xy◇"}, {u8"◇", u8"xy◇"}, {u8"◇", u8"xy◇"}, {u8"◇", u8"xy◇"}}) {
    ReceiveCommand(kMember1, "del");
    EXPECT_EQ(NewLines(), SjLines(lines));
  }
  EXPECT_FALSE(talk2e->Parallel.Typists[1].EraseActive);
}

TEST_F(UndoHistoryTest, SingleColumnEraseTakesAWholeCharacter) {
  struct Case {
    bool marks;
    std::u8string entry, after;
  };
  // In CP932 the second byte of 表 is that of a backslash, and ＝ is one byte value twice, so an
  // erase judging by the last byte alone would cut a character in half.
  const Case cases[] = {{false, u8"漢字", u8"漢"}, {false, u8"ab表", u8"ab"}, {false, u8"x＝", u8"x"},
                        {true, u8"漢字", u8"漢◆"}};
  for (const Case& c : cases) {
    talk2e->CheckBox50->SetChecked(c.marks);
    if (c.marks) Receive(kMember1, u8"");  // the entry starts a line of its own
    Receive(kMember1, c.entry);
    ReceiveCommand(kMember1, "del");
    EXPECT_EQ(Lines().back(), Sj(c.after)) << text::ToUtf8(Sj(c.entry));
  }
}

TEST_F(UndoHistoryTest, EraseOnAnEmptyLastLineTakesTheLineBreak) {
  talk2e->CheckBox8->SetChecked(true);
  Receive(kMember1, u8"ab");
  Receive(kMember1, u8"");
  const size_t count = Lines().size();
  ReceiveCommand(kMember1, "del");
  EXPECT_EQ(Lines().size(), count - 1);
  EXPECT_EQ(Lines().back(), "ab");
}

TEST_F(UndoHistoryTest, RemoteClearMovesTheDisplayPastTheText) {
  Receive(kMember1, u8"abc");
  ReceiveCommand(kMember1, "cls");
  // The bottom line lies one full page below the text, which scrolls out of sight but is not
  // deleted.
  EXPECT_EQ(talk2e->Scroll.BottomLine, talk2e->RichEdit2->Lines().Count() + talk2e->Scroll.VisibleLines);
  EXPECT_EQ(talk2e->AppendLengths[0], 0);
  EXPECT_EQ(NewLines(), SjLines({u8"abc"}));
}

}  // namespace
