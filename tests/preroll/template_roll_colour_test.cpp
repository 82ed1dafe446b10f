// What a send leaves in the rolls besides the text: the colour of a line sent
// in confirm mode and ESC taking it off, the caret kept in view, and the
// telop a roll line starts here and on the members.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "side_channels/oshirase_9i.h"
#include "tests/preroll/template_roll_support.h"

namespace hanaso_test {
namespace {

using forms::vk::Escape;
using forms::vk::F1;

class TemplateRollColour : public TemplateRollFixture {
protected:
  static constexpr gfx::Color kMarked = gfx::RGB(0, 128, 0);

  // Read from the main window on each call instead of being kept as a constant, so the expected
  // value follows the display colour in force.
  gfx::Color SentColour() const { return talk2e->UserColours[0]; }
  // The colour of every byte of a line, or -1 when its bytes differ.
  static gfx::Color LineColour(const forms::RichEdit& roll, int line) {
    // Positions in a roll are byte offsets into CP932 text, where a full-width character takes
    // two. A line of four such characters is therefore compared at eight positions. For an empty
    // line the loop does not run and the colour at its start is returned.
    const int start = roll.LineIndex(line);
    const gfx::Color first = roll.ColorAt(start);
    for (int pos = start; pos < start + static_cast<int>(roll.Lines()[line].size()); ++pos)
      if (roll.ColorAt(pos) != first) return -1;
    return first;
  }
};

TEST_F(TemplateRollColour, ALineSentInConfirmModeTakesDisplayColourOne) {
  // If the two colours were equal, the checks below could not tell a coloured line from an
  // untouched one.
  ASSERT_NE(SentColour(), Roll(1).Font().Color);
  Fill(Roll(1), {u8"今日は", u8"晴れ"}, 2);
  Key(Roll(1), F1);
  EXPECT_TRUE(Roll(1).ColorRuns().empty()) << "outside confirm mode a sent line keeps its colour";

  Pre().CheckBox30->SetChecked(true);
  Fill(Roll(1), {u8"今日は", u8"晴れ"}, 2);
  Key(Roll(1), F1);
  EXPECT_EQ(LineColour(Roll(1), 0), SentColour());
  EXPECT_EQ(LineColour(Roll(1), 1), Roll(1).Font().Color);
  // The send moves the caret on from position 2 of the first line to the start of the second, so
  // the next F1 sends the second line without a new caret position.
  EXPECT_EQ(Roll(1).SelStart(), Roll(1).LineIndex(1));
  EXPECT_EQ(Roll(1).SelLength(), 0);

  // The "■" put before the sent line is not part of what was sent.
  Pre().CheckBox28->SetChecked(true);
  Key(Roll(1), F1);
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"今日は", u8"■晴れ"}));
  EXPECT_EQ(Roll(1).ColorAt(Roll(1).LineIndex(1)), Roll(1).Font().Color);
  // The mark takes two bytes in CP932, so the sent text begins at offset 2 of the line. Offset 0,
  // checked above, is the mark itself and keeps the font colour.
  EXPECT_EQ(Roll(1).ColorAt(Roll(1).LineIndex(1) + 2), SentColour());
}

TEST_F(TemplateRollColour, EscTakesTheColoursOffTheCaretLineWhereItsMapSaysSo) {
  struct Case {
    const char* name;
    int roll;
    forms::CheckBox* option;
    bool uncoloured;
  };
  // Each row pairs a roll with the option that lets Escape clear colours there. Roll 1 needs
  // confirm mode, roll 3 needs the display echo, and roll 2 is expected to keep its colours.
  const Case cases[] = {
      {"roll 1 in confirm mode", 1, Pre().CheckBox30, true},
      {"roll 1 outside confirm mode", 1, nullptr, false},
      {"roll 3 keeping the display", 3, Pre().CheckBox25, true},
      {"roll 3 not keeping it", 3, nullptr, false},
      {"roll 2", 2, nullptr, false},
  };
  for (const Case& c : cases) {
    // A null option matches neither box, so both are switched off. This also undoes what the
    // previous row switched on.
    for (forms::CheckBox* box : {Pre().CheckBox30, Pre().CheckBox25}) box->SetChecked(box == c.option);
    forms::RichEdit& roll = Roll(c.roll);
    Fill(roll, {u8"明日", u8"雨"}, 0);
    // The selection spans both lines, so that a second line still marked afterwards shows that
    // Escape stopped at the caret line.
    roll.SetSelLength(static_cast<int>(roll.Text().size()));
    roll.SetSelColor(kMarked);
    roll.SetSelStart(2);
    Key(roll, Escape);
    EXPECT_EQ(LineColour(roll, 0), c.uncoloured ? roll.Font().Color : kMarked) << c.name;
    EXPECT_EQ(LineColour(roll, 1), kMarked) << c.name << ": only the caret line";
    EXPECT_EQ(roll.SelStart(), 2) << c.name;
    EXPECT_EQ(roll.SelLength(), 0) << c.name;
  }
}

TEST_F(TemplateRollColour, EscInConfirmModeAlsoTakesTheSentMarkOff) {
  Pre().CheckBox30->SetChecked(true);
  Pre().CheckBox28->SetChecked(true);
  Fill(Roll(1), {u8"今日"});
  Key(Roll(1), F1);
  // F1 may move the caret, while Escape works on the line the caret is in, so it is put back on
  // the sent line first.
  Roll(1).SetSelStart(0);
  Key(Roll(1), Escape);
  EXPECT_EQ(Lines(Roll(1)), SjLines({u8"今日"}));
  EXPECT_EQ(LineColour(Roll(1), 0), Roll(1).Font().Color);
}

TEST_F(TemplateRollColour, TheCaretStaysInViewAfterASend) {
  for (int n = 1; n <= 3; ++n) {
    forms::RichEdit& roll = Roll(n);
    std::string text;
    for (int i = 0; i < 200; ++i) text += "line" + std::to_string(i) + "\r\n";
    roll.SetText(text);
    roll.SetHeight(200);
    ASSERT_GT(roll.VisibleLines(), 0);
    ASSERT_LT(roll.VisibleLines(), 100);
    // The caret far below the lines shown, as after a jump that did not scroll.
    roll.SetSelStart(roll.LineIndex(120));
    // Setting the caret must not have scrolled the roll by itself, or the checks below would pass
    // without the send doing anything.
    ASSERT_EQ(roll.TopLine(), 0);
    Key(roll, F1);
    const int caretLine = roll.LineFromChar(roll.SelStart());
    EXPECT_EQ(caretLine, 121) << "roll " << n;
    EXPECT_LE(roll.TopLine(), caretLine) << "roll " << n;
    EXPECT_LT(caretLine, roll.TopLine() + roll.VisibleLines()) << "roll " << n;
  }
}

TEST_F(TemplateRollColour, ATelopLineStopsTheOldTelopHereAndOnTheMembersFirst) {
  TFoshirase_9i& telop = *Foshirase_9i;
  talk2e->CheckBox32->SetChecked(true);
  Pre().CheckBox6->SetChecked(true);
  Pre().CheckBox4->SetChecked(true);
  Pre().CheckBox5->SetChecked(true);
  Fill(Roll(1), {u8"お知らせ", u8"休憩"});
  // Taken just before the key, so that the records are counted from here whatever the list already
  // held.
  const int recordsBefore = talk2e->RichEdit3->Lines().Count();
  Key(Roll(1), F1);

  const std::vector<std::string> sent = SentTo(kMember1, kTelopPort);
  const auto stop = std::find(sent.begin(), sent.end(), Sj(u8"901:true:停止"));
  const auto show = std::find(sent.begin(), sent.end(), Sj(u8"900:true:表示"));
  ASSERT_NE(stop, sent.end());
  ASSERT_NE(show, sent.end());
  // Both iterators point into the same vector, so comparing them compares the order of arrival. A
  // stop arriving after the show would end the new telop.
  EXPECT_LT(stop, show);
  // Each block is whole: header, the settings with its text, the command, the end.
  EXPECT_EQ(sent.front(), Sj(u8"999:＜番号付き表示設定ファイル２＞"));
  // The block that stops the old telop carries an empty text setting, and the new text appears
  // only in the block after it.
  EXPECT_NE(std::find(sent.begin(), stop, Sj(u8"504::表示文字列")), stop);
  EXPECT_EQ(*(stop + 1), "$end$");
  EXPECT_EQ(*(stop + 2), Sj(u8"999:＜番号付き表示設定ファイル２＞"));
  EXPECT_NE(std::find(stop, show, Sj(u8"504:お知らせ:表示文字列")), show);
  EXPECT_EQ(sent.back(), "$end$");

  EXPECT_TRUE(telop.TelopShowing());
  EXPECT_EQ(telop.Edit1->Text(), Sj(u8"お知らせ"));
  const auto& records = talk2e->RichEdit3->Lines().Lines();
  // One line makes two records, the stop and then the start, in the same order as the blocks sent
  // to the member.
  ASSERT_EQ(records.size(), static_cast<size_t>(recordsBefore) + 2);
  EXPECT_TRUE(records[recordsBefore].ends_with(Sj(u8",[自分],（テロップ停止）")));
  EXPECT_TRUE(records[recordsBefore + 1].ends_with(Sj(u8",[自分],（テロップ）お知らせ")));

  // The next line replaces the running telop here.
  Key(Roll(1), F1);
  EXPECT_TRUE(telop.TelopShowing());
  // No stop is asked for in between: the second F1 swaps the text while the telop goes on showing.
  EXPECT_EQ(telop.Edit1->Text(), Sj(u8"休憩"));
  EXPECT_TRUE(Captions().empty());
}

TEST_F(TemplateRollColour, TelopRecordLinesOnlyWhileRecording) {
  talk2e->CheckBox32->SetChecked(false);
  Pre().CheckBox8->SetChecked(true);
  Pre().CheckBox4->SetChecked(true);
  // With this box off the telop still goes out to the member, but none is shown here, as the last
  // check confirms.
  Pre().CheckBox5->SetChecked(false);
  Fill(Roll(3), {u8"お知らせ"});
  const int recordsBefore = talk2e->RichEdit3->Lines().Count();
  Key(Roll(3), F1);
  EXPECT_FALSE(SentTo(kMember1, kTelopPort).empty());
  // The telop itself was sent, so an unchanged count shows that only the record was left out.
  EXPECT_EQ(talk2e->RichEdit3->Lines().Count(), recordsBefore);
  EXPECT_FALSE(Foshirase_9i->TelopShowing());
}

}  // namespace
}  // namespace hanaso_test
