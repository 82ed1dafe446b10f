// Repetition: the repeat count, the set-up of a cycle, the one-person tail of
// filler rows, the clearing of a row and the options beside them.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/fields.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

using Texts = std::vector<std::string>;

// Checks repeated practice through the window's controls and three methods: BeginPracticeCycle,
// which resets counters and switches for a new cycle; PrepareOnePersonLinkage, which adds a tail
// of empty rows behind a problem; and ClearTableRow. A valid count typed into Edit3 moves UpDown3
// within its range and sets RepeatsLeft, the passes still to come after the first. Ticking
// CheckBox5 or starting a cycle takes RepeatsLeft from the up-down instead. The tail tests compare
// the table with the view in RichEdit9, since both must gain the same rows, and ShowProblem sets
// by hand the row indexes that the tail depends on.
class PartnerPlaybackRepetitionTest : public PartnerFixture {
protected:
  void SetUp() override { StartRecordingSends(); }

  LogTable& Table() { return Window().Table; }
  Texts DialogTexts() {
    Texts texts;
    for (const auto& record : dialogs.Records) texts.push_back(Utf8(record.Text));
    return texts;
  }

  // A problem of two utterances whose last one starts at lastSpeech and lasts
  // duration; lastData, when given, is a display row after it.
  void ShowProblem(const std::string& lastSpeech, const std::string& duration, const std::string& lastData = "") {
    Texts rows = {LogHeader(), LogRow("9:59:58:0", {{1, u8"あい"}}, u8"[音声]"),
                  LogRow(lastSpeech, {{1, u8"うえお"}}, u8"[音声]")};
    if (!lastData.empty()) rows.push_back(LogRow(lastData, {{12, u8"後"}}, u8"[表示t]"));
    ShowBuiltLog(rows);
    for (int row = 1; row < static_cast<int>(rows.size()); ++row)
      Table().RowTime[static_cast<size_t>(row)] = TFpartner::LogTimeToMs(Table().Cell(0, row));
    // Row 0 is the heading, so the utterances are rows 1 and 2, and LastDataRow is 2, or 3 when
    // lastData is given. Column 33 holds the duration in milliseconds as text, which lets a case
    // below put a non-number there.
    Table().FirstSpeechRow = 1;
    Table().SecondSpeechRow = Table().LastSpeechRow = 2;
    Table().LastDataRow = static_cast<int>(rows.size()) - 1;
    Table().Cell(33, 2) = duration;
  }
  Texts ViewLines() { return LinesOf(*Window().RichEdit9); }
  Texts TimeCells(int from) {
    Texts cells;
    for (int row = from; row < Table().RowCount; ++row) cells.push_back(Utf8(Table().Cell(0, row)));
    return cells;
  }
};

// === The repeat count ===

TEST_F(PartnerPlaybackRepetitionTest, TheCountSetsThePassesAndTheUpDownKeepsItsRange) {
  TFpartner& w = Window();
  EXPECT_EQ(w.RepeatsLeft, 1);
  struct Case {
    const char* typed;
    int upDown, repeatsLeft;
  };
  // RepeatsLeft is the typed count less one but not under 0, while the up-down stays between 2 and
  // 100: 150 gives position 100 yet 149 repeats, and 1 gives position 2 yet 0 repeats. Taking one
  // from -2147483648 would overflow an int.
  const Case cases[] = {
      {"3", 3, 2},  {"2", 2, 1}, {"1", 2, 0}, {"150", 100, 149}, {"0", 2, 0},
      // The lowest int must not wrap round into a huge number of passes.
      {"-2147483648", 2, 0},
  };
  for (const Case& c : cases) {
    w.Edit3->SetText(c.typed);
    EXPECT_EQ(w.UpDown3->Position(), c.upDown) << c.typed;
    EXPECT_EQ(w.RepeatsLeft, c.repeatsLeft) << c.typed;
  }
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerPlaybackRepetitionTest, TickingRepetitionTakesTheUpDownsValue) {
  TFpartner& w = Window();
  w.Edit3->SetText("1");
  ASSERT_EQ(w.RepeatsLeft, 0);
  w.CheckBox5->SetChecked(true);
  EXPECT_EQ(w.RepeatsLeft, 1) << "one pass typed, but the up-down stands at 2";

  w.CheckBox5->SetChecked(false);
  w.Edit3->SetText("5");
  // Overwritten by hand, so the 4 below has to come from the tick: position 5 less one.
  w.RepeatsLeft = 0;
  w.CheckBox5->SetChecked(true);
  EXPECT_EQ(w.RepeatsLeft, 4);
}

TEST_F(PartnerPlaybackRepetitionTest, TheUpDownWritesTheCount) {
  TFpartner& w = Window();
  w.UpDown3->SetPosition(7);
  // The handler is called directly, in place of a click; it writes 7 into Edit3, and RepeatsLeft
  // becomes 7 - 1.
  w.UpDown3->OnClick(w.UpDown3);
  EXPECT_EQ(w.Edit3->Text(), "7");
  EXPECT_EQ(w.RepeatsLeft, 6);
}

TEST_F(PartnerPlaybackRepetitionTest, ACountThatIsNoWholeNumberChangesNothing) {
  TFpartner& w = Window();
  w.Edit3->SetText("4");
  for (const char* typed : {"4.5", "abc", ""}) {
    dialogs.Records.clear();
    w.Edit3->SetText(typed);
    EXPECT_EQ(DialogTexts(), Texts{"'" + std::string(typed) + "' は整数ではありません."});
    EXPECT_EQ(w.UpDown3->Position(), 4) << typed;
    EXPECT_EQ(w.RepeatsLeft, 3) << typed;
  }
  dialogs.Records.clear();
  // Edit3 is still empty. Ticking checks the text too, so the same dialog appears and RepeatsLeft
  // keeps the 3 that came from the last valid count, 4.
  w.CheckBox5->SetChecked(true);
  EXPECT_EQ(DialogTexts(), Texts{"'' は整数ではありません."});
  EXPECT_EQ(w.RepeatsLeft, 3);
}

// === The set-up of a cycle ===

TEST_F(PartnerPlaybackRepetitionTest, WithoutRepetitionOrSwitchingTheSetUpOnlyEmptiesTheRawLog) {
  TFpartner& w = Window();
  w.RichEdit4->Lines().Assign(Texts{"old"});
  w.RichEdit4->SetColor(65535);
  w.RepeatsLeft = 5;
  w.BeginPracticeCycle();
  EXPECT_EQ(w.RichEdit4->Lines().Count(), 0);
  EXPECT_EQ(w.RichEdit4->Color(), 65535);
  EXPECT_EQ(w.RepeatsLeft, 5);

  w.Edit3->SetText("1");  // one pass typed: the cycle still takes the up-down's 2
  w.CheckBox5->SetChecked(true);
  // The tick has already set the count; zeroing it shows that the set-up works it out again, as
  // position 2 less one.
  w.RepeatsLeft = 0;
  w.BeginPracticeCycle();
  EXPECT_EQ(w.RepeatsLeft, 1);
  EXPECT_EQ(w.RichEdit4->Color(), 16777215);
}

TEST_F(PartnerPlaybackRepetitionTest, AnABCycleStartsWithTurn1AInEitherKind) {
  TFpartner& w = Window();
  struct Expected {
    bool onePerson;
    forms::RadioButton* target;
    bool aShown, aInput;
  };
  for (const Expected& e : {Expected{true, w.RadioButton5, false, false}, Expected{false, w.RadioButton9, true, true}}) {
    SCOPED_TRACE(e.onePerson ? "one-person" : "replay");
    (e.onePerson ? w.RadioButton32 : w.RadioButton33)->SetChecked(true);
    // Switches of a later turn, which the set-up must undo.
    w.RadioButton17->SetChecked(true);
    w.RadioButton10->SetChecked(true);
    w.RadioButton15->SetChecked(true);
    w.RadioButton27->SetChecked(true);
    // The boxes start opposite to aShown, so CheckBox_d2, CheckBox_d5 and CheckBox_d5_x must
    // change in both kinds. The other three must end unticked in both, and the one-person pass is
    // the one that starts them ticked.
    for (forms::CheckBox* box : {w.CheckBox_d2, w.CheckBox_d5, w.CheckBox_d5_x, w.CheckBox_d3, w.CheckBox_d6,
                                 w.CheckBox_d6_x})
      box->SetChecked(!e.aShown);
    w.CheckBox22->SetChecked(true);
    w.UpDown3->SetPosition(4);
    // A step from the middle of a cycle, which the set-up must return to 0.
    w.ABStep = 5;
    w.RichEdit4->Lines().Assign(Texts{"old"});

    w.BeginPracticeCycle();
    EXPECT_EQ(w.ABStep, 0);
    EXPECT_EQ(w.RepeatsLeft, 3);
    EXPECT_EQ(LinesOf(*w.RichEdit4), Texts{Sj(u8"1Aさん")});
    EXPECT_EQ(w.RichEdit4->Color(), kSkyBlue);
    EXPECT_TRUE(e.target->Checked());
    EXPECT_EQ(w.RadioButton16->Checked(), e.onePerson) << "the replay leaves the recording pair";
    EXPECT_TRUE(w.RadioButton12->Checked());
    EXPECT_TRUE(w.RadioButton24->Checked());
    EXPECT_EQ(w.CheckBox_d2->Checked(), e.aShown);
    EXPECT_EQ(w.CheckBox_d5->Checked(), e.aShown);
    EXPECT_EQ(w.CheckBox_d5_x->Checked(), e.aInput);
    EXPECT_FALSE(w.CheckBox_d3->Checked());
    EXPECT_FALSE(w.CheckBox_d6->Checked());
    EXPECT_FALSE(w.CheckBox_d6_x->Checked());
  }
}

// === The one-person tail ===

TEST_F(PartnerPlaybackRepetitionTest, TheTailFillsToTwiceTheLastUtteranceWithBothEndComments) {
  ShowProblem("10:0:0:0", "3000");
  // Leftovers of an older build below the log: the tail must empty them.
  for (int row = 3; row < 70; ++row) {
    // Rows 3 to 64 become the tail and must lose these values; the rows from 65 on lie below it
    // and must keep them.
    Table().Cell(14, row) = "x";
    Table().Cell(33, row) = "99";
  }
  // The time, 31 empty columns and the tags make 33 fields, hence 32 commas between time and tags.
  const std::string commas(32, ',');
  Window().PrepareOnePersonLinkage();

  const Texts view = ViewLines();
  // The last utterance starts at 10:0:0:0 and lasts 3000 ms; twice that is 6000 ms, or 60 fillers
  // of 100 ms. Two comments make 62 rows, after the heading and the two utterances.
  ASSERT_EQ(view.size(), 3u + 62u);
  EXPECT_EQ(Table().RowCount, 65);
  EXPECT_EQ(Utf8(Window().Label15->Caption()), "I:65");
  for (size_t line = 3; line < view.size(); ++line)
    EXPECT_EQ(text::SplitFields(view[line], ',').size(), 33u) << Utf8(view[line]);
  EXPECT_EQ(Utf8(view[3]), "10:0:0:100" + commas + "[空行]");
  EXPECT_EQ(Utf8(view.back()), "10:0:6:0" + commas + "[空行]");

  // Filler rows 10:0:0:100 ... 10:0:6:0, with a comment behind 10:0:3:0 and 10:0:5:900.
  Texts times;
  for (int ms = 100; ms <= 6000; ms += 100) {
    const std::string time = TFpartner::MsToLogTime(36000000 + ms);
    times.push_back(time);
    if (ms == 3000) times.push_back("<---Aさん終了です。--->");
    // A's comment follows the filler at which the utterance's length has passed, B's the last
    // filler but one. The table's cell has a full-width Ｂ and the view's line a plain B, and each
    // is compared exactly.
    if (ms == 5900) times.push_back("<---Ｂさん終了です。--->");
  }
  EXPECT_EQ(TimeCells(3), times);

  // The tail begins at row 3. 3000 ms is the 30th filler, offset 29, so row 32 with its comment in
  // 33. 5900 ms is the 59th, offset 58, plus one for A's comment: row 62, with B's comment in 63
  // and the last filler in 64.
  const int aFiller = 3 + 29, aComment = aFiller + 1, bFiller = 3 + 58 + 1, bComment = bFiller + 1;
  EXPECT_EQ(Utf8(view[static_cast<size_t>(aFiller)]), "10:0:3:0" + commas + "[空行][次コメント]");
  EXPECT_EQ(Utf8(view[static_cast<size_t>(aComment)]), "<---Aさん終了です。--->" + commas + "[コメント]");
  EXPECT_EQ(Utf8(view[static_cast<size_t>(bFiller)]), "10:0:5:900" + commas + "[空行][次コメント]");
  EXPECT_EQ(Utf8(view[static_cast<size_t>(bComment)]), "<---Bさん終了です。--->" + commas + "[コメント]");
  EXPECT_EQ(Utf8(Table().Cell(32, aFiller)), "[空行][次コメント]");
  EXPECT_EQ(Utf8(Table().Cell(32, bComment)), "[コメント]");
  EXPECT_EQ(Table().RowTime[static_cast<size_t>(bComment)], 36005900) << "a comment keeps its filler's time";
  EXPECT_EQ(Table().RowTime[64], 36006000);
  for (int row = 3; row < 65; ++row) {
    EXPECT_EQ(Table().Cell(14, row), "") << row;
    EXPECT_EQ(Table().Cell(33, row), "0") << row;
  }
  EXPECT_EQ(Table().Cell(14, 65), "x") << "nothing below the tail";
}

TEST_F(PartnerPlaybackRepetitionTest, ATailThatHasNoRoomLeftStillAddsOneFiller) {
  struct Case {
    const char* what;
    std::string duration, lastData;
  };
  const Case cases[] = {
      {"the last data row lies after B", "3000", "10:0:10:0"},
      {"a duration that is no number counts as 0", "abc", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowProblem("10:0:0:0", c.duration, c.lastData);
    const int rows = Table().RowCount;
    // In the first case the tail would end at 10:0:6:0, before the last data at 10:0:10:0; in the
    // second it would end at the last data itself. One filler still follows the last data by 100
    // ms: 10:0:10:100 and 10:0:0:100.
    const int lastDataMs = Table().RowTime[static_cast<size_t>(Table().LastDataRow)];
    Window().PrepareOnePersonLinkage();
    ASSERT_EQ(Table().RowCount, rows + 1);
    EXPECT_EQ(Table().Cell(0, rows), TFpartner::MsToLogTime(lastDataMs + 100));
    EXPECT_EQ(Utf8(Table().Cell(32, rows)), "[空行]");
    EXPECT_EQ(ViewLines().size(), static_cast<size_t>(rows + 1));
  }
}

TEST_F(PartnerPlaybackRepetitionTest, TheTailIsRefusedWithoutTwoUtterances) {
  struct Case {
    const char8_t* message;
    void (*spoil)(TFpartner&);
  };
  // Row 0 is the heading, so an index of 0 stands for an utterance that was not found.
  const Case cases[] = {
      {u8"連携問題が空白", [](TFpartner& w) { w.RichEdit9->Lines().Clear(); }},
      {u8"読み込んだ問題に「音声」が全く見つかりません。", [](TFpartner& w) { w.Table.LastSpeechRow = 0; }},
      {u8"読み込んだ問題に「音声」が1行しか見つかりません。", [](TFpartner& w) { w.Table.SecondSpeechRow = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(Sj(c.message)));
    ShowProblem("10:0:0:0", "3000");
    c.spoil(Window());
    // Read after the spoiling, as the first case empties the view; the refusal must leave it as it
    // is at this point.
    const Texts view = ViewLines();
    dialogs.Records.clear();
    Window().PrepareOnePersonLinkage();
    EXPECT_EQ(DialogTexts(), Texts{U8(c.message)});
    EXPECT_EQ(ViewLines(), view);
    EXPECT_EQ(Table().RowCount, 3);
    EXPECT_EQ(Table().Cell(0, 3), "");
  }
}

TEST_F(PartnerPlaybackRepetitionTest, TheTailStopsSevenHundredRowsBeforeTheTableLimit) {
  // Ten rows short of 72000, so the tail gets rows 71990 to 71999, timed 10:0:0:100 to 10:0:1:0,
  // however much the utterance asks for. Doubling its length below in an int would overflow.
  const int rows = 71990;
  Texts log(static_cast<size_t>(rows), LogRow("1:0:0:0", {}, u8""));
  log[0] = LogHeader();
  log[rows - 2] = LogRow("9:59:58:0", {{1, u8"あい"}}, u8"[音声]");
  log[rows - 1] = LogRow("10:0:0:0", {{1, u8"うえお"}}, u8"[音声]");
  ShowBuiltLog(log);
  Table().SecondSpeechRow = rows - 2;
  Table().LastSpeechRow = Table().LastDataRow = rows - 1;
  // An utterance longer than anything a table holds: no arithmetic may wrap.
  Table().Cell(33, rows - 1) = "2147483647";
  Window().PrepareOnePersonLinkage();
  EXPECT_EQ(Table().RowCount, 72000);
  EXPECT_EQ(ViewLines().size(), 72000u);
  EXPECT_EQ(Table().Cell(0, 71999), "10:0:1:0");
  EXPECT_EQ(Table().Cell(0, 72000), "");
}

TEST_F(PartnerPlaybackRepetitionTest, ClearingARowKeepsItsTimeAndTags) {
  ShowBuiltLog({LogHeader(), LogRow("10:0:0:0", {{1, u8"あ"}, {14, u8"い"}, {31, u8"う"}}, u8"[音声]")});
  Table().RowTime[1] = 36000000;
  Table().Cell(33, 1) = "1500";
  Window().ClearTableRow(1);
  for (int column = 1; column <= 31; ++column) EXPECT_EQ(Table().Cell(column, 1), "") << column;
  EXPECT_EQ(Table().Cell(0, 1), "10:0:0:0");
  EXPECT_EQ(Utf8(Table().Cell(32, 1)), "[音声]");
  // A cleared duration is the text 0, not an empty cell, just as in the rows of the tail.
  EXPECT_EQ(Table().Cell(33, 1), "0");
  EXPECT_EQ(Table().RowTime[1], 36000000);
  // Rows outside the table are left alone.
  Window().ClearTableRow(-1);
  Window().ClearTableRow(LogTable::kRows);
}

// === Options ===

TEST_F(PartnerPlaybackRepetitionTest, MakingAProblemKeepsTheTextInSpeechAndModel) {
  TFpartner& w = Window();
  // Ticked first, so that its unticking by RadioButton34 shows. Ticking it again moves the choice
  // from RadioButton4 to RadioButton11, as CheckBox4 and RadioButton4 exclude each other.
  w.CheckBox4->SetChecked(true);
  w.RadioButton34->SetChecked(true);
  EXPECT_TRUE(w.RadioButton4->Checked());
  EXPECT_FALSE(w.CheckBox4->Checked());
  w.CheckBox4->SetChecked(true);
  EXPECT_TRUE(w.RadioButton11->Checked());
}

TEST_F(PartnerPlaybackRepetitionTest, TheSpeedChangeShowsTheSpeedAndItsEndRestoresNormalSpeed) {
  TFpartner& w = Window();
  w.CheckBox1->SetChecked(true);
  EXPECT_TRUE(w.Edit1->Visible());
  EXPECT_TRUE(w.UpDown1->Visible());
  // Text and position are both moved away from 100, so the check shows that unticking restores
  // each of them.
  w.Edit1->SetText("150");
  w.UpDown1->SetPosition(150);
  w.CheckBox1->SetChecked(false);
  EXPECT_EQ(w.Edit1->Text(), "100");
  EXPECT_EQ(w.UpDown1->Position(), 100);
}

TEST_F(PartnerPlaybackRepetitionTest, RangePlayOffEndsRepetition) {
  TFpartner& w = Window();
  ShowBuiltLog({LogHeader(), LogRow("10:0:0:0", {{1, u8"あ"}}, u8"[音声]")});
  w.CheckBox9->SetChecked(true);
  w.CheckBox5->SetChecked(true);
  w.CheckBox22->SetChecked(true);
  w.CheckBox9->SetChecked(false);
  EXPECT_FALSE(w.CheckBox5->Checked());
  EXPECT_TRUE(w.CheckBox22->Checked()) << "unticking the box alone leaves the A/B switch";

  // The command also ends both when range play was already off.
  w.CheckBox5->SetChecked(true);
  // CheckBox9 is already off, so unticking it cannot be what ends the repetition: the command must
  // clear CheckBox5 and CheckBox22 itself. CheckBox22 is still ticked from the first half.
  PokeAndRun(u8"2G★範囲指定終了★");
  EXPECT_FALSE(w.CheckBox9->Checked());
  EXPECT_FALSE(w.CheckBox5->Checked());
  EXPECT_FALSE(w.CheckBox22->Checked());
}

}  // namespace
}  // namespace partner_test
