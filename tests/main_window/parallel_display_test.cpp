#include <gtest/gtest.h>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/main_window/display_test_support.h"

namespace {

using hanaso_test::DisplayFixture;
using hanaso_test::Sj;

// Counts a character in CP932 text, walking whole characters.
int CountChar(const std::string& text, const std::string& c) {
  int count = 0;
  for (size_t at = text::FindText(text, c); at != std::string::npos; at = text::FindText(text, c, at + c.size()))
    ++count;
  return count;
}

class ParallelDisplayTest : public DisplayFixture {
protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    Set(talk2e->CheckBox9);
  }
  const Ttalk2e::TypistEntry& Typist(int slot) const { return talk2e->Parallel.Typists[static_cast<size_t>(slot)]; }
  // Where a typist's mark lies in the marked text: its position plus two for
  // every mark in front of it.
  std::string MarkOf(int slot) const {
    int below = 0;
    for (const auto& other : talk2e->Parallel.Typists)
      below += other.InsertPos > 0 && other.InsertPos < Typist(slot).InsertPos;
    return DisplayText().substr(static_cast<size_t>(Typist(slot).InsertPos - 1 + 2 * below), 2);
  }
  void ExpectOneMarkPerBlock(int openMemberBlocks) const {
    EXPECT_EQ(CountChar(DisplayText(), Sj(u8"◆")) - typedDiamonds_, 1);
    EXPECT_EQ(CountChar(DisplayText(), Sj(u8"◇")), openMemberBlocks);
    EXPECT_EQ(MarkOf(0), Sj(u8"◆"));
  }
  int typedDiamonds_ = 0;
};

TEST_F(ParallelDisplayTest, InsertingAtOneBlockMovesTheOthers) {
  // On a buffer of 48 bytes the own block opens at 50 and the member's at 80.
  const int start = talk2e->Display->Length();
  talk2e->AppendTypistLine("x", 0);
  Receive(kMember1, "abcdefghijklmnopqrstuvwxyz01");
  ASSERT_EQ(Typist(0).InsertPos, start + 2);
  ASSERT_EQ(Typist(1).InsertPos, start + 32);
  talk2e->AppendTypistLine(Sj(u8"あい"), 0);
  EXPECT_EQ(Typist(0).InsertPos, start + 6);
  EXPECT_EQ(Typist(1).InsertPos, start + 36);
  EXPECT_EQ(NewLines(), SjLines({u8"xあい◆", u8"abcdefghijklmnopqrstuvwxyz01◇"}));
  ExpectOneMarkPerBlock(1);

  Receive(kMember1, u8"◆★");  // a typed mark is text, and stays
  typedDiamonds_ = 1;
  talk2e->AppendTypistLine(Sj(u8"う"), 0);
  Receive(kMember2, u8"m2");
  ExpectOneMarkPerBlock(2);
  EXPECT_EQ(MarkOf(1), Sj(u8"◇"));
  EXPECT_EQ(NewLines(), SjLines({u8"xあいう◆", u8"abcdefghijklmnopqrstuvwxyz01◆★◇", u8"m2◇"}));
}

TEST_F(ParallelDisplayTest, EmptyEntryClosesTheBlockAndTheNextOpensAnother) {
  Receive(kMember1, u8"a");
  const int open = Typist(1).InsertPos;
  Receive(kMember1, u8"$改行$");
  EXPECT_EQ(Typist(1).InsertPos, 0);
  EXPECT_EQ(Typist(1).ClosedPos, open);
  Receive(kMember1, u8"b");
  EXPECT_EQ(NewLines(), SjLines({u8"a", u8"b◇"}));
}

TEST_F(ParallelDisplayTest, FindTypistAtTellsWhoseBlockHoldsAPosition) {
  talk2e->AppendTypistLine("own", 0);
  Receive(kMember1, u8"member");
  const int ownPos = Typist(0).InsertPos;
  const int memberPos = Typist(1).InsertPos;
  EXPECT_EQ(talk2e->FindTypistAt(memberPos), 1);
  EXPECT_EQ(talk2e->FindTypistAt(ownPos - 2), 0);
  EXPECT_EQ(talk2e->FindTypistAt(3), 999);
}

TEST_F(ParallelDisplayTest, FixedColumnsWrapInsideTheBlock) {
  talk2e->CheckBox_sub_45->SetChecked(true);
  talk2e->Edit_sub_20->SetText("4");
  Receive(kMember2, u8"zz");
  Receive(kMember1, u8"あいうえお");
  Receive(kMember2, u8"yy");
  EXPECT_EQ(NewLines(), SjLines({u8"zzyy◇", u8"あい", u8"うえ", u8"お◇"}));
  EXPECT_EQ(Typist(1).Rows[0], Sj(u8"お"));
  EXPECT_EQ(Typist(1).Rows[1], "\r\n");
}

// A line-start character goes up to a full line only when the display's last
// line is full, whichever block it is written to.
TEST_F(ParallelDisplayTest, LineStartRuleLooksAtTheDisplaysLastLine) {
  talk2e->CheckBox_sub_45->SetChecked(true);
  talk2e->Edit_sub_20->SetText("4");
  talk2e->CheckBox_sub_1->SetChecked(true);
  Receive(kMember1, u8"あい");  // a full line in member 1's block
  Receive(kMember2, u8"z");     // the last line is not full
  Receive(kMember1, u8"。");
  EXPECT_EQ(NewLines(), SjLines({u8"あい", u8"。◇", u8"z◇"}));
  EXPECT_TRUE(talk2e->KinsokuCarry.empty());
}

TEST_F(ParallelDisplayTest, InputProcessRowsAreShownAndTakenBack) {
  talk2e->CheckBox_sub_45->SetChecked(true);
  talk2e->Edit_sub_20->SetText("4");
  talk2e->CheckBox83->SetChecked(true);
  Receive(kMember2, u8"zz");
  talk2e->MeasureTypistColumn(1);
  talk2e->ShowTypistProcessRows(Sj(u8"あいう"), 1);
  EXPECT_EQ(NewLines(), SjLines({u8"zz◇", u8"あい", u8"う◇"}));
  talk2e->ShowTypistProcessRows(Sj(u8"あいうえおかきくけこ"), 1);  // four rows: not shown
  EXPECT_EQ(NewLines(), SjLines({u8"zz◇", u8"あい", u8"う◇"}));
  // The committed line replaces the rows.
  Receive(kMember1, u8"あいう");
  EXPECT_EQ(NewLines(), SjLines({u8"zz◇", u8"あい", u8"う◇"}));
}

TEST_F(ParallelDisplayTest, ReplacingTextMovesPositionsAndForgetsTheTypistsRows) {
  Receive(kMember1, u8"abc");
  Receive(kMember2, u8"def");
  talk2e->RemovePositionMarks(0);
  const int member1 = Typist(1).InsertPos;
  const int member2 = Typist(2).InsertPos;
  talk2e->ReplaceDisplayText(member1 - 4, "ABCD", 3);
  talk2e->InsertPositionMarks(0);
  EXPECT_EQ(Typist(1).InsertPos, member1 + 1);
  EXPECT_EQ(Typist(2).InsertPos, member2 + 1);
  EXPECT_TRUE(Typist(1).Rows[0].empty());
  EXPECT_EQ(NewLines(), SjLines({u8"ABCD◇", u8"def◇"}));
}

TEST_F(ParallelDisplayTest, ReplacingAcrossAPositionLeavesItBehindTheNewText) {
  Receive(kMember1, u8"abc");
  Receive(kMember2, u8"def");
  talk2e->RemovePositionMarks(0);
  const int member1 = Typist(1).InsertPos;  // in front of the line break after "abc"
  const int member2 = Typist(2).InsertPos;
  talk2e->ReplaceDisplayText(member1 - 3, "Z", 4);  // "bc" and the line break become "Z"
  talk2e->InsertPositionMarks(0);
  EXPECT_EQ(Typist(1).InsertPos, member1 - 1);
  EXPECT_EQ(Typist(2).InsertPos, member2 - 3);
  EXPECT_EQ(NewLines(), SjLines({u8"aZ◇def◇"}));
}

// An entry that lands while member 1's block is older and the own block the
// newest, with the display at rest: lines inserted above the newest block
// move the bottom with them and never scroll; lines of the newest block (or
// of a block opened below it) scroll in.
struct ParallelEntry {
  const char* name;
  bool fixedColumns;
  int slot;  // 0 is the own column, 1 and 2 the members
  std::u8string text;
  int linesScrolledIn;
};
void PrintTo(const ParallelEntry& entry, std::ostream* os) { *os << entry.name; }

class ParallelScrollTest : public DisplayFixture, public ::testing::WithParamInterface<ParallelEntry> {
protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    Set(talk2e->CheckBox9);
    if (GetParam().fixedColumns) {
      talk2e->CheckBox_sub_45->SetChecked(true);
      talk2e->Edit_sub_20->SetText("4");
    }
    Show(1, u8"a");
    Show(0, u8"b");
    RunScroll();
  }
  void Show(int slot, const std::u8string& text) {
    const std::string sender = slot == 0 ? "local" : talk2e->Members[static_cast<size_t>(slot - 1)].Address->Text();
    talk2e->ShowReceivedLine(sender, Sj(text), false, false);
  }
  // Runs the scroll tick by tick until the timer stops; the ticks it took.
  int RunScroll() {
    int ticks = 0;
    while (talk2e->Timer1->Interval() > 0 && ticks < 1000) {
      loop.Advance(talk2e->Timer1->Interval());
      ++ticks;
    }
    return ticks;
  }
};

TEST_P(ParallelScrollTest, OnlyLinesBelowTheBottomScrollIn) {
  const ParallelEntry& entry = GetParam();
  const int before = talk2e->Display->LineCount();
  ASSERT_EQ(talk2e->Scroll.BottomLine, before);
  Show(entry.slot, entry.text);
  const int count = talk2e->Display->LineCount();
  ASSERT_GT(count, before);
  EXPECT_EQ(talk2e->Scroll.LineTotal, count);
  EXPECT_EQ(talk2e->Scroll.BottomLine, count - entry.linesScrolledIn);
  const int ticks = RunScroll();
  EXPECT_EQ(talk2e->Scroll.BottomLine, count);
  if (entry.linesScrolledIn == 0)
    EXPECT_LE(ticks, 1);  // drawn at most once, without motion
  else
    EXPECT_GT(ticks, entry.linesScrolledIn * talk2e->Scroll.TicksPerLine);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ParallelScrollTest,
    ::testing::Values(ParallelEntry{"LineBreakInAnOlderBlock", false, 1, u8"x\r\ny", 0},
                      ParallelEntry{"WrapInAnOlderBlock", true, 1, u8"あいう", 0},
                      ParallelEntry{"LineBreakInTheNewestBlock", false, 0, u8"x\r\ny", 1},
                      ParallelEntry{"BlockOpenedBelowTheNewest", false, 2, u8"c", 1},
                      ParallelEntry{"WrappedBlockOpenedBelowTheNewest", true, 2, u8"あいうえ", 2}),
    [](const auto& info) { return std::string(info.param.name); });

class InputLayoutTest : public DisplayFixture {};

TEST_F(InputLayoutTest, DisplayOnlyHidesThePointerUntilATypistLayoutReturns) {
  talk2e->RadioButton13->Click();
  EXPECT_EQ(talk2e->InputLayout, 0);
  EXPECT_EQ(talk2e->Panel6->Cursor(), -1);
  EXPECT_TRUE(LogContains(u8"表示専用（「０人」）にしたのでスムーズ画面上ではマウスカーソルが消えるようになります。"));
  talk2e->RadioButton5->Click();
  EXPECT_EQ(talk2e->InputLayout, 1);
  EXPECT_EQ(talk2e->Panel6->Cursor(), 0);
  EXPECT_EQ(talk2e->RichEdit2->Width(), talk2e->Panel6->Width());
}

}  // namespace
