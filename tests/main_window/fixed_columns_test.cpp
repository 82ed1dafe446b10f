/*
 * Checks how received captions are measured, cut and wrapped at a fixed number of columns. The
 * width and cut functions are tested directly on byte strings. The other tests set options through
 * the form's controls, deliver entries, and compare the lines that appear in RichEdit2. Options
 * have to be in place before an entry arrives, and mark_ separates the lines a test adds from
 * those already on the display.
 */
#include <gtest/gtest.h>

#include "main_window/talk2e.h"
#include "tests/main_window/display_test_support.h"

namespace {

using hanaso_test::DisplayFixture;
using hanaso_test::Sj;

// Widths count half-width characters as 1 and double-width ones as 2, while markup counts as 0. In
// "`rあか`s赤" the reading between `r and `s is skipped and only 赤 counts, giving 2. A reading that
// is never closed by `s still has no width, and a lone backquote, before a character or at the
// end, adds nothing.
TEST(DisplayWidthTest, MarkupAndRubyReadingsHaveNoWidth) {
  struct Case {
    std::u8string text;
    int width;
  };
  const Case cases[] = {
      {u8"abc", 3},           {u8"表ソ", 4},       {u8"`1赤", 2},         {u8"`r" u8"あか" u8"`s赤", 2},
      {u8"`あ", 2},           {u8"ab`", 2},        {u8"`a`0x", 1},        {u8"`r" u8"ふりがな", 0},
      {u8"`r" u8"チ`s地", 2},  // "チ" is 0x83 0x60: its trail byte is no backquote
  };
  for (const Case& c : cases) EXPECT_EQ(Ttalk2e::DisplayWidth(Sj(c.text)), c.width) << text::ToUtf8(Sj(c.text));
}

// The result of CutAtWidth is a byte count, not a column count. The two differ as soon as markup
// is present: "`1赤青" is 4 columns wide but takes 6 bytes. Text that ends before the count is
// reached returns its full length.
TEST(DisplayWidthTest, CutIncludesTheCharacterThatReachesTheCount) {
  const std::string kanji13 = Sj(u8"一二三四五六七八九十百千万");
  EXPECT_EQ(Ttalk2e::CutAtWidth(kanji13 + Sj(u8"億"), 26), 26);
  // After "a" and twelve kanji the width is 25, still short of 26, so the thirteenth kanji is
  // taken whole and the cut lands at 27.
  EXPECT_EQ(Ttalk2e::CutAtWidth("a" + kanji13 + Sj(u8"億"), 26), 27);  // 27 columns: no half character
  EXPECT_EQ(Ttalk2e::CutAtWidth(Sj(u8"`1赤青黄"), 4), 6);
  EXPECT_EQ(Ttalk2e::CutAtWidth("abc", 4), 3);
}

struct WrapCase {
  // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
  // only letters, digits or underscores.
  const char* name;
  int columns;
  bool blankLineOnly;
  bool kinsoku;
  // Each entry is delivered as a datagram of its own, so blank-line-only cases can show how a
  // later entry continues the open line.
  std::vector<std::u8string> entries;
  // Normal mode: the lines added; blank-line-only mode: the open line and what follows it.
  std::vector<std::u8string> expected;
};

class FixedColumnTable : public DisplayFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(FixedColumnTable, CutsAndCarries) {
  const WrapCase& c = GetParam();
  talk2e->CheckBox_sub_45->SetChecked(true);
  // The count is entered after the tick because ticking fixed columns can itself write a
  // calculated count into this field.
  talk2e->Edit_sub_20->SetText(std::to_string(c.columns));
  Set(talk2e->CheckBox8, c.blankLineOnly);
  talk2e->CheckBox_sub_1->SetChecked(c.kinsoku);
  for (const auto& entry : c.entries) Receive(kMember1, entry);

  std::vector<std::string> expected;
  for (const auto& line : c.expected) expected.push_back(Sj(line));
  const auto& all = Lines();
  // In blank-line-only mode new text continues the open line, which is the last one counted in
  // mark_, so the comparison starts one line earlier.
  const long first = c.blankLineOnly ? mark_ - 1 : mark_;
  EXPECT_EQ(std::vector<std::string>(all.begin() + first, all.end()), expected);
  // Each piece must keep its full size when passed through CutBytes, which shows that no piece
  // ends in half of a double-byte character.
  for (const std::string& line : std::vector<std::string>(all.begin() + first, all.end()))
    EXPECT_EQ(text::CutBytes(line, line.size()).size(), line.size()) << "split character";
}

// Pieces may exceed the column count. With 4 columns, "aあいう" reaches 1, 3, then 5, so the first
// line is "aあい". With kinsoku on, a closing period moves up to the full line and an opening
// bracket moves down, so "（いう" holds six columns. In blank-line-only mode the cut uses the room
// left: after "あ" two columns remain, so "いうえ" gives い to the open line and starts a new one with
// "うえ".
INSTANTIATE_TEST_SUITE_P(
    Columns, FixedColumnTable,
    ::testing::Values(
        WrapCase{"KanaN4", 4, false, false, {u8"あいう。"}, {u8"あい", u8"う。"}},
        WrapCase{"HalfWidth", 4, false, false, {u8"abcdefghij"}, {u8"abcd", u8"efgh", u8"ij"}},
        WrapCase{"HalfThenDoubleGivesWidePiece", 4, false, false, {u8"aあいう"}, {u8"aあい", u8"う"}},
        // "ー" 0x81 0x5B, "表" 0x95 0x5C, "ソ" 0x83 0x5C: trail bytes that look like ASCII.
        WrapCase{"TrailBytesStayWhole", 4, false, false, {u8"ーー表ソ表"}, {u8"ーー", u8"表ソ", u8"表"}},
        WrapCase{"ColourCodesHaveNoWidth", 4, false, false, {u8"`1赤青`2黄"}, {u8"`1赤青", u8"`2黄"}},
        WrapCase{"RubyReadingHasNoWidth", 4, false, false, {u8"`rあかい`s赤い花"}, {u8"`rあかい`s赤い", u8"花"}},
        WrapCase{"PeriodMovesUp", 4, false, true, {u8"あい。う"}, {u8"あい。", u8"う"}},
        WrapCase{"PeriodAtEndStays", 4, false, true, {u8"あいう。"}, {u8"あい", u8"う。"}},
        WrapCase{"OpeningBracketMovesDown", 4, false, true, {u8"あ（いう"}, {u8"あ", u8"（いう"}},
        WrapCase{"LastPieceKeepsItsBracket", 4, false, true, {u8"あ（"}, {u8"あ（"}},
        // "＝i" ends in the bytes of "（" (0x81 0x69) but is no bracket.
        WrapCase{"EqualsSignIsNoBracket", 4, false, true, {u8"a＝iあいう"}, {u8"a＝i", u8"あい", u8"う"}},
        WrapCase{"OnlyOneOfARepeatedCharacterMoves", 4, false, true, {u8"あい。。。う"},
                 {u8"あい。", u8"。。", u8"う"}},
        WrapCase{"ThirteenKanjiFillN26", 26, false, false, {u8"一二三四五六七八九十百千万億"},
                 {u8"一二三四五六七八九十百千万", u8"億"}},
        WrapCase{"HalfPlusThirteenKanjiN26", 26, false, false, {u8"a一二三四五六七八九十百千万億"},
                 {u8"a一二三四五六七八九十百千万", u8"億"}},
        WrapCase{"BlankJoinsThenCutsAgainstRoomLeft", 4, true, false, {u8"あ", u8"いうえ"}, {u8"あい", u8"うえ"}},
        WrapCase{"BlankFullOpenLineStartsNewLine", 4, true, false, {u8"あい", u8"うえお"}, {u8"あい", u8"うえ", u8"お"}},
        WrapCase{"BlankPeriodFollowsFullLine", 4, true, true, {u8"あい", u8"。"}, {u8"あい。"}},
        WrapCase{"BlankPeriodAfterEmptyEntryStartsLine", 4, true, true, {u8"あい", u8"", u8"。"}, {u8"あい", u8"。"}},
        WrapCase{"BlankLineBreakInsideEntry", 26, true, false, {u8"abc\r\ndef"}, {u8"abc", u8"def"}},
        WrapCase{"EmptyEntryWordIsALineBreak", 26, true, false, {u8"abc", u8"$改行$", u8"d"}, {u8"abc", u8"d"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

class FixedColumnTest : public DisplayFixture {};

TEST_F(FixedColumnTest, LongEntriesAreWrappedNotDropped) {
  talk2e->CheckBox_sub_45->SetChecked(true);
  talk2e->Edit_sub_20->SetText("26");
  std::string longEntry;
  for (int i = 0; i < 1100; ++i) longEntry += Sj(u8"あ");  // 2200 bytes
  // Calls the display method directly rather than sending a datagram. Thirteen characters fill 26
  // columns, so 1100 of them make 84 full lines and a last one of eight, which is why the width
  // check is an upper bound. Joining the pieces shows that no byte was lost or added.
  talk2e->ShowReceivedLine(kMember1, longEntry, false, false);
  std::string joined;
  for (const std::string& line : NewLines()) {
    EXPECT_LE(Ttalk2e::DisplayWidth(line), 26);
    joined += line;
  }
  EXPECT_EQ(joined, longEntry);
}

TEST_F(FixedColumnTest, ColumnCountBelowOneKeepsThePreviousCount) {
  talk2e->CheckBox_sub_45->SetChecked(true);
  talk2e->Edit_sub_20->SetText("4");
  // The field returns to "4" after each refused value, so every case starts from the same state.
  for (const char* bad : {"0", "-3", "abc"}) {
    talk2e->Edit_sub_20->SetText(bad);
    EXPECT_EQ(talk2e->Edit_sub_20->Text(), "4") << bad;
  }
  EXPECT_TRUE(LogContains(u8"１行の桁数は１以上の数字で指定してください。"));
  Receive(kMember1, u8"あいうえ");
  EXPECT_EQ(NewLines(), SjLines({u8"あい", u8"うえ"}));
}

// An empty field is neither refused nor logged, unlike "0" or "abc". It stays empty while the
// previous count goes on cutting, so the first entry breaks after two kana at 4 columns and the
// second after three at 6.
TEST_F(FixedColumnTest, AClearedColumnFieldWaitsForTheNextCount) {
  talk2e->CheckBox_sub_45->SetChecked(true);
  talk2e->Edit_sub_20->SetText("4");
  talk2e->Edit_sub_20->SetText("");
  EXPECT_EQ(talk2e->Edit_sub_20->Text(), "");
  EXPECT_FALSE(LogContains(u8"１行の桁数は１以上の数字で指定してください。"));
  Receive(kMember1, u8"あいうえ");  // the count in effect stays
  talk2e->Edit_sub_20->SetText("6");
  Receive(kMember1, u8"あいうえ");
  EXPECT_EQ(NewLines(), SjLines({u8"あい", u8"うえ", u8"あいう", u8"え"}));
  EXPECT_EQ(talk2e->UpDown_sub_14->Position(), 6);
}

TEST_F(FixedColumnTest, UpDownAndFieldFollowEachOther) {
  talk2e->Edit_sub_20->SetText("40");
  EXPECT_EQ(talk2e->UpDown_sub_14->Position(), 40);
  talk2e->UpDown_sub_14->SetPosition(12);
  talk2e->UpDown_sub_14->Click();
  EXPECT_EQ(talk2e->Edit_sub_20->Text(), "12");
}

TEST_F(FixedColumnTest, TickingFixedColumnsTicksItsCompanions) {
  talk2e->CheckBox19->SetChecked(false);
  talk2e->CheckBox_sub_45->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox_sub_37->Checked());
  EXPECT_TRUE(talk2e->CheckBox_9s_34->Checked());
  EXPECT_TRUE(LogContains(u8"「ルビを表示する。」のチェックを入れました。"));
  // This box is not ticked by the fixed-column option, so it is ticked here to make its clearing
  // below a real change.
  talk2e->CheckBox_sub_1->SetChecked(true);
  talk2e->CheckBox_sub_45->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox_sub_37->Checked());
  EXPECT_FALSE(talk2e->CheckBox_sub_1->Checked());
  EXPECT_FALSE(talk2e->CheckBox_9s_34->Checked());
}

TEST_F(FixedColumnTest, AutoColumnCountFromAProportionalFont) {
  // The width is set before the tick, because ticking is what works out the column count from it.
  talk2e->SetWidth(1000);
  talk2e->CheckBox_sub_45->SetChecked(true);  // with "桁数自動計算" ticked, in the default "ＭＳ Ｐゴシック"
  std::string squares;
  for (int i = 0; i < 20; ++i) squares += Sj(u8"■");
  // Adding 10 before dividing by 20 rounds the average width of a square to the nearest pixel.
  const int perSquare = (talk2e->Image2->Canvas().TextWidth(squares) + 10) / 20;
  ASSERT_GT(perSquare, 0);
  // The integer division comes first, so only whole squares count, at two columns each. At 16
  // pixels per square, 1000 / 16 gives 62 squares and 124 columns.
  EXPECT_EQ(talk2e->Edit_sub_20->Text(), std::to_string(1000 / perSquare * 2));
  EXPECT_EQ(talk2e->ColumnCount, 1000 / perSquare * 2);
  EXPECT_TRUE(LogContains(u8"プロポーショナルフォントとして桁数を調整します。"));
}

}  // namespace
