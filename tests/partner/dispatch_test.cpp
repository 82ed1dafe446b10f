// The dispatcher: which message goes where, the time stamps, and what a
// message may write.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {


// A message is delivered as if the main program had sent it. What it wrote is then read from two
// places, the table around the current row and the raw log.
class PartnerProgramDispatchTest : public PartnerFixture {
protected:
  // Five rows above and six below lie within the twelve that Reset clears and FilledCells reads,
  // so a text written to a neighbouring row shows up as an error.
  static constexpr int kRow = 5;
  static constexpr int kTags = 32;

  void SetUp() override {
    StartRecordingSends();
    // This time, 13:11:36 and 0 ms, is the stamp that the raw lines below are expected to start
    // with.
    loop.SetLocalTime({2026, 1, 1, 13, 11, 36, 0});
    Window().CurrentRow = kRow;
  }
  // The options as at start, the rows and the raw log empty; the log function
  // is left without its stop sequence, which no case here looks at.
  void Reset() {
    TFpartner& w = Window();
    // The recording flag is cleared before the box is unticked, so that unticking it does not run
    // the stop sequence.
    w.LogRecording = false;
    w.CheckBox2->SetChecked(false);
    w.CheckBox6->SetChecked(false);
    w.CheckBox4->SetChecked(false);
    // Ticking a radio button releases the others of its group, so these three lines undo what a
    // route chose: the target, the pair, and the place for "01".
    w.RadioButton9->SetChecked(true);
    w.RadioButton16->SetChecked(true);
    w.RadioButton11->SetChecked(true);
    for (int row = 0; row < 12; ++row)
      for (int column = 0; column < LogTable::kColumns; ++column) w.Table.Cell(column, row).clear();
    w.RichEdit4->Lines().Clear();
    w.CurrentRow = kRow;
  }
  void Deliver(const std::u8string& message) { Window().DdeServerItem2Change(Sj(message)); }
  // Every non-empty cell of columns 1 to 32 in the rows around the current one, as UTF-8.
  std::map<std::pair<int, int>, std::string> FilledCells() {
    // Routes compare this map as a whole, so a cell filled by mistake fails as surely as one left
    // empty. Column 0 is not looked at.
    std::map<std::pair<int, int>, std::string> cells;
    for (int row = 0; row < 12; ++row)
      for (int column = 1; column <= kTags; ++column)
        if (!Window().Table.Cell(column, row).empty()) cells[{row, column}] = Utf8(Window().Table.Cell(column, row));
    return cells;
  }
  std::vector<std::string> RawLog() {
    std::vector<std::string> lines;
    for (const std::string& line : LinesOf(*Window().RichEdit4)) lines.push_back(Utf8(line));
    return lines;
  }
};

using Preset = std::function<void(TFpartner&)>;
void TargetT(TFpartner& w) { w.RadioButton7->SetChecked(true); }
// Ticking the box starts the log function; from then on recorded messages go to the raw log
// instead of the table.
void LogOn(TFpartner& w) { w.CheckBox2->SetChecked(true); }

// Both results are compared in full: an empty map or list says that the message must write nothing
// there.
struct Route {
  const char* name;
  std::vector<Preset> setup;
  std::u8string message;
  std::map<std::pair<int, int>, std::string> cells;  // {row, column} -> UTF-8
  std::vector<std::string> raw;
};

TEST_F(PartnerProgramDispatchTest, EachCodeRecordsWhereItsTargetAndTheLogFunctionSay) {
  const std::string t = "13:11:36:0,";
  // A finished text also sets its in-progress field to $null$, while an in-progress text leaves
  // the finished one alone. Columns go by fours: the finished text of a1 is in 14, so a2 has 18
  // and its in-progress text 20. Slot codes count a1, b1, a2, b2 from "30" for finished and from
  // "40" for in-progress texts, so "33" is b2 and "47" is b4, while "38" falls behind the last
  // slot.
  const std::vector<Route> routes = {
      {"00 target t", {TargetT}, u8"00こんにちは", {{{kRow, 12}, "こんにちは"}, {{kRow, 13}, "$null$"}, {{kRow, kTags}, "[表示t][経過t]"}}, {}},
      {"00 target a, pair 2",
       {[](TFpartner& w) { w.RadioButton5->SetChecked(true); }, [](TFpartner& w) { w.RadioButton17->SetChecked(true); }},
       u8"00x",
       {{{kRow, 18}, "x"}, {{kRow, 20}, "$null$"}, {{kRow, kTags}, "[表示a2][経過a2]"}},
       {}},
      {"10 target b, pair 4",
       {[](TFpartner& w) { w.RadioButton10->SetChecked(true); }, [](TFpartner& w) { w.RadioButton19->SetChecked(true); }},
       u8"10y",
       {{{kRow, 29}, "y"}, {{kRow, kTags}, "[経過b4]"}},
       {}},
      {"00 to speech and model", {[](TFpartner& w) { w.RadioButton1->SetChecked(true); }}, u8"00声", {{{kRow, 1}, "声"}, {{kRow, 2}, "声"}}, {}},
      {"00 to model", {[](TFpartner& w) { w.RadioButton8->SetChecked(true); }}, u8"00手", {{{kRow, 2}, "手"}}, {}},
      {"10 to speech and model records nothing", {[](TFpartner& w) { w.RadioButton1->SetChecked(true); }}, u8"10声", {}, {}},
      {"00 kept nowhere (the target at start)", {}, u8"00x", {}, {}},
      {"02 with target t", {TargetT}, u8"02相手", {{{kRow, 30}, "相手"}, {{kRow, 31}, "$null$"}, {{kRow, kTags}, "[表示r][経過r]"}}, {}},
      {"11 with target t", {TargetT}, u8"11あい", {{{kRow, 31}, "あい"}, {{kRow, kTags}, "[経過r]"}}, {}},
      {"02 needs target t", {[](TFpartner& w) { w.RadioButton5->SetChecked(true); }}, u8"02相手", {}, {}},
      {"33 is slot b2", {}, u8"33z", {{{kRow, 19}, "z"}, {{kRow, 21}, "$null$"}, {{kRow, kTags}, "[表示b2][経過b2]"}}, {}},
      {"47 is slot b4 in progress", {}, u8"47z", {{{kRow, 29}, "z"}, {{kRow, kTags}, "[経過b4]"}}, {}},
      {"38 is no slot", {}, u8"38z", {}, {}},
      {"01 to speech", {[](TFpartner& w) { w.RadioButton2->SetChecked(true); }}, u8"01問題", {}, {t + "[音声],問題"}},
      {"01 to speech and model", {[](TFpartner& w) { w.RadioButton4->SetChecked(true); }}, u8"01問題", {}, {t + "[音声],問題", t + "[手本],問題"}},
      {"01 kept nowhere", {}, u8"01問題", {}, {}},
      {"00 with the log function, target a", {LogOn, [](TFpartner& w) { w.RadioButton5->SetChecked(true); }}, u8"00こんにちは", {}, {t + "[表示t],こんにちは", t + "[経過t],$null$"}},
      {"10 with the log function", {LogOn}, u8"10こん", {}, {t + "[経過t],こん"}},
      {"02 with the log function needs target t", {LogOn}, u8"02相手", {}, {}},
      {"02 with the log function, target t", {LogOn, TargetT}, u8"02相手", {}, {t + "[表示r],相手"}},
      {"11 with the log function, target t", {LogOn, TargetT}, u8"11相", {}, {t + "[経過r],相"}},
      {"30 with the log function", {LogOn}, u8"30a", {}, {t + "[表示a1],a", t + "[経過a1],$null$"}},
      {"41 with the log function", {LogOn}, u8"41b", {}, {t + "[経過b1],b"}},
      {"00 with the log function and playback running goes to the table",
       {LogOn, TargetT, [](TFpartner& w) {
          // Ticking the start box with the log function on is refused: tick it
          // without its start sequence.
          const auto start = std::exchange(w.CheckBox6->OnClick, nullptr);
          w.CheckBox6->SetChecked(true);
          // The handler goes back at once because the window is shared with the routes that
          // follow.
          w.CheckBox6->OnClick = start;
        }},
       u8"00x",
       {{{kRow, 12}, "x"}, {{kRow, 13}, "$null$"}, {{kRow, kTags}, "[表示t][経過t]"}},
       {}},
      {"00 kept as comment without the log function records nothing",
       {TargetT, [](TFpartner& w) { w.CheckBox4->SetChecked(true); }},
       u8"00x",
       {},
       {}},
      {"an unknown code", {TargetT}, u8"99x", {}, {}},
      {"one byte", {TargetT}, u8"0", {}, {}},
      {"nothing", {TargetT}, u8"", {}, {}},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    Reset();
    // The presets run in the order listed, which matters where one depends on the state that
    // another has set, as with the log function and the start box.
    for (const Preset& step : route.setup) step(Window());
    Deliver(route.message);
    EXPECT_EQ(FilledCells(), route.cells);
    EXPECT_EQ(RawLog(), route.raw);
  }
}

TEST_F(PartnerProgramDispatchTest, RecordedTextsKeepTheirCommasAsFullWidthCommas) {
  TargetT(Window());
  // A plain comma separates the fields of a log row, so one inside a text would shift the fields
  // after it.
  Deliver(u8"00あ,い,う");
  EXPECT_EQ(Utf8(Window().Table.Cell(12, kRow)), "あ，い，う");
  LogOn(Window());
  // With the log function on, the same rule is checked on the way to the raw log, here also for a
  // comma at the very end of the text.
  Deliver(u8"10表,ソ,");  // "表" and "ソ" end in the byte 0x5C
  // The two plain commas that remain are the line's own, after the time and after the tag.
  EXPECT_EQ(RawLog(), std::vector<std::string>{"13:11:36:0,[経過t],表，ソ，"});
}

// A text of several lines stays one field, in the table and in the raw log,
// and is played with its line breaks; no line of it can pass for a raw line.
TEST_F(PartnerProgramDispatchTest, ARecordedTextKeepsItsLineBreaksAndStopsAtOneFieldOnAWholeCharacter) {
  TargetT(Window());
  // The text holds the three kinds of line break, \r\n, \n and a lone \r at the end. They become
  // one $CRLF$ each, the first pair not two.
  Deliver(u8"00first\r\n13:0:0:0,[表示t],forged\nlast\r");
  EXPECT_EQ(Utf8(Window().Table.Cell(12, kRow)), "first$CRLF$13:0:0:0，[表示t]，forged$CRLF$last$CRLF$");
  // This option sends the finished text of column 12 under "30", so the row can be played back
  // right here.
  Window().CheckBox_d4->SetChecked(true);
  Sent.clear();
  Window().EmitLogRow();
  // On playing, the markers turn into \r\n whichever kind of break came in, while the commas stay
  // full-width.
  EXPECT_EQ(Utf8(Sent.front()), "30first\r\n13:0:0:0，[表示t]，forged\r\nlast\r\n");

  std::string hundredKilobytes = Sj(u8"10");
  for (int i = 0; i < 50'000; ++i) hundredKilobytes += Sj(u8"あ");
  // The next row has an empty cell, free of the text recorded above.
  Window().CurrentRow = kRow + 1;
  Window().DdeServerItem2Change(hundredKilobytes);
  const std::string& cell = Window().Table.Cell(13, kRow + 1);
  EXPECT_EQ(cell.size(), 1022u);  // 511 characters: the 512th would end on byte 1024
  // The comparison starts at byte 2, behind the code, and shows that the cell is the beginning of
  // the text and not just of the right length.
  EXPECT_TRUE(cell == hundredKilobytes.substr(2, 1022));
  LogOn(Window());
  Deliver(u8"10a\nb");
  EXPECT_EQ(RawLog(), std::vector<std::string>{"13:11:36:0,[経過t],a$CRLF$b"});
}

TEST_F(PartnerProgramDispatchTest, CloseHoldsAlsoDuringStartUpAndNothingElseDoes) {
  // While the start-up is pending, an ordinary message is dropped, although the target chosen next
  // would otherwise record it.
  Window().StartupPending = true;
  TargetT(Window());
  Deliver(u8"00x");
  EXPECT_TRUE(Window().Table.Cell(12, kRow).empty());
  // Checked before the close command, so that the request to quit can only come from "$close$".
  EXPECT_FALSE(loop.QuitRequested());
  Deliver(u8"$close$");
  EXPECT_TRUE(loop.QuitRequested());
}

}  // namespace
}  // namespace partner_test
