// A log moved to another speech rate: the retiming around the first
// utterance, the regrouping into 100-ms rows, the speech-rate field and the
// practice remote's command "2A".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

using Cells = std::vector<std::pair<int, std::u8string>>;
using Texts = std::vector<std::string>;

// Both answers to command "2A" pass through Sj before a comparison, because Sent holds Shift-JIS.
// This one must come last after a completed change; kUnchanged must be the one send after a
// refused rate.
const char8_t kChangeOver[] = u8"09★Partnerの処理終了待ち解除★";
const char8_t kUnchanged[] = u8"09★問題速度は変更しませんでした★";

// Utterances of 5 characters and 1 character, one second apart: 300
// characters a minute, with a display text before and after them.
Texts RateLog300() {
  // The last utterance's characters do not count towards the rate: 5 characters over 1000 ms give
  // 5 x 60000 / 1000 = 300. The closing display at 3:500 lands off the 100-ms grid once its
  // distance is halved, which the regrouping test needs.
  return {LogHeader(), LogRow("10:0:0:0", {{12, u8"前"}}, u8"[表示t]"),
          LogRow("10:0:1:0", {{1, u8"あいうえお"}}, u8"[音声]"), LogRow("10:0:2:0", {{1, u8"か"}}, u8"[音声]"),
          LogRow("10:0:3:500", {{12, u8"後"}}, u8"[表示t]")};
}

// Build fills the table from a log text, SetTable writes it directly for states that a build would
// not give, and Retime runs the retiming step alone. Tests that use PokeAndRun go through the
// whole command instead: retime, regroup, rebuild and answer.
class PartnerConversionRetime : public PartnerFixture {
protected:
  void SetUp() override { StartRecordingSends(); }

  const LogTable& Table() { return Window().Table; }
  void Build(const Texts& log) {
    Window().RichEdit9->Lines().Assign(log);
    Window().Button31->Click();
    // What the build itself reported and sent is dropped, so later checks see the effects of the
    // retiming alone.
    dialogs.Records.clear();
    Sent.clear();
  }
  // A table as a build leaves it, set by hand: the row times, the first
  // utterance's row and the measured rate.
  void SetTable(const Texts& times, int firstSpeechRow, int rate, bool known) {
    LogTable& table = Window().Table;
    for (size_t row = 0; row < times.size(); ++row) {
      table.Cell(0, static_cast<int>(row)) = times[row];
      // Comment rows such as the header have no time to parse and get 0 ms. The text and the
      // milliseconds are two copies of one time and must be set together.
      table.RowTime[row] = IsCommentLine(times[row]) ? 0 : TFpartner::LogTimeToMs(times[row]);
    }
    table.RowCount = table.BuiltRowCount = static_cast<int>(times.size());
    table.LogFirstSpeechRow = firstSpeechRow;
    table.SpeechRate = rate;
    table.SpeechRateKnown = known;
  }
  Texts TimeTexts() {
    Texts times;
    for (int row = 0; row < Table().RowCount; ++row) times.push_back(Table().Cell(0, row));
    return times;
  }
  std::vector<int32_t> RowTimes() {
    return {Table().RowTime.begin(), Table().RowTime.begin() + Table().RowCount};
  }
  // The time text of the row whose column holds text, empty when none does.
  std::string TimeOfRowWith(int column, const std::u8string& text) {
    // The first match from the top wins. The midnight test relies on this, since its rows all hold
    // the same text.
    for (int row = 0; row < Table().RowCount; ++row)
      if (Table().Cell(column, row) == Sj(text)) return Table().Cell(0, row);
    return {};
  }
  bool Retime(const std::string& rate) {
    // RetimeToSpeechRate takes no argument: the new rate reaches it through this field.
    Window().Edit4->SetText(rate);
    return Window().RetimeToSpeechRate();
  }
  std::vector<std::string> DialogTexts() {
    std::vector<std::string> texts;
    for (const auto& record : dialogs.Records) texts.push_back(Utf8(record.Text));
    return texts;
  }
};

TEST_F(PartnerConversionRetime, DoublingTheRateHalvesEveryDistanceFromTheFirstUtterance) {
  Build(RateLog300());
  ASSERT_EQ(Table().SpeechRate, 300);
  ASSERT_TRUE(Table().SpeechRateKnown);
  const int reference = Table().LogFirstSpeechRow;
  ASSERT_EQ(Table().Cell(0, reference), "10:0:1:0");
  const std::vector<int32_t> before = RowTimes();
  const Texts header = {Table().Cell(0, 0)};

  ASSERT_TRUE(Retime("600"));
  const std::vector<int32_t> after = RowTimes();
  ASSERT_EQ(after.size(), before.size());
  for (size_t row = 1; row < after.size(); ++row) {
    // Doubling the left side avoids a division that could hide a rounding error. Both sides
    // measure from the old reference time, so at the reference row itself the check also proves
    // that the first utterance did not move.
    EXPECT_EQ(2 * (after[row] - before[reference]), before[row] - before[reference]) << row;
    EXPECT_EQ(Table().Cell(0, static_cast<int>(row)), TFpartner::MsToLogTime(after[row])) << row;
  }
  EXPECT_EQ(Table().Cell(0, 0), header[0]) << "the header is a comment row";
  EXPECT_EQ(Table().Cell(0, 1), "10:0:0:500");
  // 10:0:3:500 lies 2500 ms after the reference, and half of that is 1250 ms. The result is not a
  // multiple of 100 ms, because the retiming alone does not regroup.
  EXPECT_EQ(Table().Cell(0, Table().RowCount - 1), "10:0:2:250");
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerConversionRetime, TheSameRateChangesNoTime) {
  Build(RateLog300());
  const Texts times = TimeTexts();
  const std::vector<int32_t> ms = RowTimes();
  ASSERT_TRUE(Retime("300"));
  EXPECT_EQ(TimeTexts(), times);
  EXPECT_EQ(RowTimes(), ms);
}

TEST_F(PartnerConversionRetime, TheBaseRateAndTheDaysBounds) {
  struct Case {
    const char* name;
    Texts times;
    // firstSpeechRow names the row that stays in place; 0 over a header means that no utterance
    // was found. With known false the stored rate is ignored: 200 to 600 scales as 300 to 600, so
    // 1000 ms become 500 ms and not 333.
    int firstSpeechRow, rate;
    bool known;
    // The new rate is turned into a whole percentage of the base rate, at least 1. From 100000 to
    // 50 the percentage would truncate to 0, so 1 is used and a distance of 1 ms becomes 1 x 100 /
    // 1 = 100 ms, where the exact ratio would give 2000 ms.
    const char* newRate;
    Texts retimed;
  };
  const std::string header = LogHeader();
  // With 240 to 480 the percentage is 200: the row 1000 ms before the utterance ends up 500 ms
  // before it, and the one 2000 ms after it ends up 1000 ms after. In the midnight case 20 minutes
  // after 23:30 become 40, written as hour 24 and not wrapped to 0.
  const Case cases[] = {
      {"a measured rate: 240 to 480 halves", {header, "1:0:0:0", "1:0:1:0", "1:0:3:0"}, 2, 240, true, "480",
       {header, "1:0:0:500", "1:0:1:0", "1:0:2:0"}},
      {"slower: distances before and after grow alike", {header, "1:0:0:0", "1:0:1:0", "1:0:3:0"}, 2, 300, true, "150",
       {header, "0:59:59:0", "1:0:1:0", "1:0:5:0"}},
      {"a rate the build could not measure counts as 300", {header, "1:0:0:0", "1:0:1:0"}, 1, 200, false, "600",
       {header, "1:0:0:0", "1:0:0:500"}},
      {"a rate of 0, as before any build, counts as 300", {"1:0:0:0", "1:0:1:0"}, 0, 0, true, "600",
       {"1:0:0:0", "1:0:0:500"}},
      {"no utterance: the first data row stays, not the header's", {header, "1:0:0:0", "1:0:1:0"}, 0, 200, false,
       "600", {header, "1:0:0:0", "1:0:0:500"}},
      {"times past midnight go on into the next day's hours", {"23:0:0:0", "23:30:0:0", "23:50:0:0"}, 1, 300, true,
       "150", {"22:30:0:0", "23:30:0:0", "24:10:0:0"}},
      {"a measured rate too high for the factor counts as a factor of 1", {"1:0:0:0", "1:0:0:1"}, 0, 100000, true,
       "50", {"1:0:0:0", "1:0:0:100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTable(c.times, c.firstSpeechRow, c.rate, c.known);
    ASSERT_TRUE(Retime(c.newRate));
    EXPECT_EQ(TimeTexts(), c.retimed);
  }
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerConversionRetime, ARateThatWouldPutTimesOutOfReachIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    Texts times;
    const char* newRate;
  };
  // Row 1 is the reference in each case. In the first, 40 s before 0:1:0:0 become 80 s, which
  // would be 20 s before midnight. In the third, one hour at 33 percent grows to about three; the
  // times still fit the day, so it is the length of the span that is refused.
  const Case cases[] = {
      {"a row before the first midnight", {"0:0:20:0", "0:1:0:0", "0:2:0:0"}, "150"},
      {"a row past the next day", {"12:0:0:0", "47:0:0:0"}, "150"},
      {"a span past the table's time limit", {"10:0:0:0", "11:0:0:0"}, "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.Records.clear();
    SetTable(c.times, 1, 300, true);
    const std::vector<int32_t> before = RowTimes();
    EXPECT_FALSE(Retime(c.newRate));
    // Texts and milliseconds must both be untouched, so the range has to be checked for the whole
    // table before the first row is written.
    EXPECT_EQ(TimeTexts(), c.times);
    EXPECT_EQ(RowTimes(), before);
    EXPECT_EQ(DialogTexts(),
              Texts{"発話速度を" + std::string(c.newRate) + "に変えると連係ログの時間が扱える範囲を越えるため、変更しませんでした。"});
  }
}

// A problem that ends just before midnight, played slower: its later rows
// move into the next day and every utterance and typed line stays.
TEST_F(PartnerConversionRetime, TheCommandKeepsEveryRowOfALogMovedPastMidnight) {
  Texts log = {LogHeader()};
  int utterances = 0;
  // Five minutes of 15 utterances give 75 rows, 4 s apart. Ten characters in 4 s make a rate of
  // 150, and at 33 percent the rows from 100 s after the first utterance onwards pass midnight.
  for (int minute = 55; minute < 60; ++minute) {
    for (int second = 0; second < 60; second += 4) {
      const std::string time = "23:" + std::to_string(minute) + ":" + std::to_string(second) + ":0";
      log.push_back(LogRow(time, {{1, u8"あいうえおかきくけこ"}, {12, u8"打"}}, u8"[音声][表示t]"));
      ++utterances;
    }
  }
  Build(log);
  ASSERT_EQ(Table().SpeechRate, 150);
  PokeAndRun(u8"2A50");
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(DialogTexts().empty()) << DialogTexts().front();
  int spoken = 0, typed = 0;
  for (int row = 1; row < Table().RowCount; ++row) {
    // Each non-empty cell adds 1. Equal totals show that no row was lost at midnight and none was
    // written twice.
    spoken += !Table().Cell(1, row).empty();
    typed += !Table().Cell(12, row).empty();
  }
  EXPECT_EQ(spoken, utterances);
  EXPECT_EQ(typed, utterances);
  EXPECT_EQ(TimeOfRowWith(1, u8"あいうえおかきくけこ"), "23:55:0:0");
  // 50 of 150 is truncated to 33 percent, so 296000 ms become 896969 ms, or 14:56.969. Added to
  // 23:55:0:0 that is 24:9:56:969, which falls into the step at 900. An exact third would have
  // ended at 24:9:48:0.
  EXPECT_EQ(Table().Cell(0, Table().RowCount - 1), "24:9:56:900")
      << "23:59:56 was 296 s after the first utterance, now 296 s x 100 / 33";
  EXPECT_EQ(Sent.back(), Sj(kChangeOver));
}

// Twenty one-character utterances a second apart, each with its summary and instruction,
// moved to 1000 characters a minute fall several into one 100-ms step:
// every text stays, in its order, each in a step of its own.
TEST_F(PartnerConversionRetime, AFasterRateKeepsEveryUtteranceSummaryAndInstruction) {
  Texts log = {LogHeader()};
  std::vector<std::u8string> speech, summaries, instructions;
  // The 19 s from first to last utterance shrink to about 1140 ms, which spans 12 steps for 20
  // utterances. The surplus texts must therefore be carried to later steps.
  for (int i = 0; i < 20; ++i) {
    const std::u8string number(1, static_cast<char8_t>(u8'a' + i));
    speech.push_back(number);
    summaries.push_back(u8"要" + number);
    instructions.push_back(u8"指" + number);
    const std::string time = "10:0:" + std::to_string(i) + ":0";
    log.push_back(LogRow(time, {{1, speech.back()}, {6, summaries.back()}, {10, instructions.back()}},
                         u8"[音声][要約][指示a]"));
  }
  Build(log);
  ASSERT_EQ(Table().SpeechRate, 60) << "at 1000, a second apart becomes 60 ms";
  PokeAndRun(u8"2A1000");
  EXPECT_TRUE(DialogTexts().empty()) << DialogTexts().front();
  for (const auto& [column, texts] :
       {std::pair{1, speech}, std::pair{6, summaries}, std::pair{10, instructions}}) {
    SCOPED_TRACE(column);
    Texts kept, expected;
    // Comparing the whole list in row order catches a lost, swapped or repeated text. Two texts
    // joined in one cell would count as one entry and fail as well.
    for (int row = 0; row < Table().RowCount; ++row)
      if (!IsCommentLine(Table().Cell(0, row)) && !Table().Cell(column, row).empty())
        kept.push_back(Utf8(Table().Cell(column, row)));
    for (const std::u8string& text : texts) expected.push_back(U8(text));
    EXPECT_EQ(kept, expected);
  }
  EXPECT_EQ(Sent.back(), Sj(kChangeOver));
}

TEST_F(PartnerConversionRetime, TheCommandRetimesRegroupsRebuildsAndAnswers) {
  Build(RateLog300());
  PokeAndRun(u8"2A600");
  EXPECT_EQ(Window().UpDown4->Position(), 600);
  EXPECT_EQ(Window().Edit4->Text(), "600");
  EXPECT_EQ(TimeOfRowWith(12, u8"前"), "10:0:0:500");
  EXPECT_EQ(TimeOfRowWith(1, u8"あいうえお"), "10:0:1:0");
  EXPECT_EQ(TimeOfRowWith(1, u8"か"), "10:0:1:500");
  EXPECT_EQ(TimeOfRowWith(12, u8"後"), "10:0:2:200") << "10:0:2:250 falls into the step of 10:0:2:200";
  // The two utterances are now 500 ms apart: 5 x 60000 / 500 = 600.
  EXPECT_EQ(Table().SpeechRate, 600) << "the rebuilt table measures the new rate";
  EXPECT_EQ(Table().Cell(0, Table().RowCount - 1), "10:0:2:200");
  // Fewer than two sends would make the index below wrap around, so the test stops here. The rate
  // report, 35 followed by the new rate, must come before the closing answer.
  ASSERT_GE(Sent.size(), 2u);
  EXPECT_EQ(Sent[Sent.size() - 2], "35600");
  EXPECT_EQ(Sent.back(), Sj(kChangeOver));
}

TEST_F(PartnerConversionRetime, ARefusedRateChangesNothingAndTheCommandStillAnswers) {
  struct Case {
    const char8_t* payload;
    const char* notice;
  };
  // 49 and 1001 are the nearest values outside the accepted range. Text that is no integer, the
  // empty one included, gets a different message from a number out of range.
  const Case cases[] = {
      {u8"0", "発話速度は50～1000の数で指定してください。：0"},
      {u8"-5", "発話速度は50～1000の数で指定してください。：-5"},
      {u8"49", "発話速度は50～1000の数で指定してください。：49"},
      {u8"1001", "発話速度は50～1000の数で指定してください。：1001"},
      {u8"abc", "'abc' は整数ではありません."},
      {u8"", "'' は整数ではありません."},
  };
  // One build serves all cases, because each refusal must leave the state exactly as the next case
  // expects it.
  Build(RateLog300());
  const Texts log = LinesOf(*Window().RichEdit9);
  const Texts times = TimeTexts();
  const int builtRate = Table().SpeechRate;
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(Sj(c.payload)));
    dialogs.Records.clear();
    Sent.clear();
    PokeAndRun(u8"2A" + std::u8string(c.payload));
    EXPECT_EQ(DialogTexts(), Texts{c.notice});
    EXPECT_EQ(Sent, Texts{Sj(kUnchanged)}) << "the main program hears that nothing changed";
    EXPECT_EQ(Window().Edit4->Text(), "300");
    EXPECT_EQ(Window().UpDown4->Position(), 300);
    EXPECT_EQ(LinesOf(*Window().RichEdit9), log);
    EXPECT_EQ(TimeTexts(), times);
    EXPECT_EQ(Table().SpeechRate, builtRate);
  }
}

TEST_F(PartnerConversionRetime, TheChangeButtonStopsAtARefusedRateBeforeAnyStep) {
  Build(RateLog300());
  const Texts log = LinesOf(*Window().RichEdit9);
  const Texts rawLog = LinesOf(*Window().RichEdit4);
  Window().Edit4->SetText("2000");
  // Typing 2000 gives no message of its own; the range is checked on the click. Unlike the
  // command, the button sends no answer after a refusal.
  Window().Button39->Click();
  EXPECT_EQ(DialogTexts(), Texts{"発話速度は50～1000の数で指定してください。：2000"});
  EXPECT_EQ(LinesOf(*Window().RichEdit9), log);
  EXPECT_EQ(LinesOf(*Window().RichEdit4), rawLog) << "no write-back";
  EXPECT_TRUE(Sent.empty()) << "no build, no rate report";
}

TEST_F(PartnerConversionRetime, TheRateFieldAndItsArrowsFollowEachOther) {
  forms::Edit& field = *Window().Edit4;
  forms::UpDown& arrows = *Window().UpDown4;
  EXPECT_EQ(field.Text(), "300");
  EXPECT_EQ(arrows.Position(), 300);
  field.SetText("450");
  EXPECT_EQ(arrows.Position(), 450);
  field.SetText("");
  field.SetText("4a");
  EXPECT_EQ(DialogTexts(), Texts{"'4a' は整数ではありません."}) << "the empty text is skipped";
  EXPECT_EQ(arrows.Position(), 450);
  // The tool panel is never shown: its arrows move only by code.
  arrows.SetPosition(500);
  // The click handler is called by hand to copy the position into the field.
  arrows.OnClick(&arrows);
  EXPECT_EQ(field.Text(), "500");
}

// These tests work on log text alone: raw rows go into RichEdit4, Button38 regroups them, and the
// result appears in RichEdit9, the same memo from which Build makes its table.
class PartnerConversionRegroup : public PartnerFixture {
protected:
  void SetUp() override { StartRecordingSends(); }
  Texts Regroup(const Texts& rows) {
    Window().RichEdit4->Lines().Assign(rows);
    Window().Button38->Click();
    return Utf8Lines(*Window().RichEdit9);
  }
  static Texts Utf8Lines(const forms::CustomMemo& memo) {
    Texts lines;
    for (const std::string& line : LinesOf(memo)) lines.push_back(Utf8(line));
    return lines;
  }
  static std::string Row(const std::string& time, const Cells& cells, const std::u8string& tags) {
    return LogRow(time, cells, tags);
  }
  static Texts Utf8Of(const Texts& lines) {
    Texts utf8;
    for (const std::string& line : lines) utf8.push_back(Utf8(line));
    return utf8;
  }
};

TEST_F(PartnerConversionRegroup, RowsOfOneStepBecomeOneRow) {
  struct Case {
    const char* name;
    Texts rows;
    Texts regrouped;
  };
  const std::string a = Sj(u8"<--A-->"), b = Sj(u8"<--B-->"), c = Sj(u8"<--C-->"), d = Sj(u8"<--D-->");
  // Times 0 and 50 share a step. A second text in columns 2, 12 or 14 moves to the next row, while
  // column 13 keeps the newest. In the display case the text displaced at 100 goes to the existing
  // row at 300; in the last case no row follows, so one is added at 200. Tags are rebuilt from the
  // columns of each source row, so a carried text still leaves its tag on the row it came from.
  // The carried mark appears where the receiving row had no such text of its own.
  const Case cases[] = {
      {"a later model goes on to the next step, other columns join; tags name each row's columns and marks",
       {LogHeader(), Row("9:0:0:0", {{2, u8"a"}, {6, u8"s"}}, u8"[空行][表示t●流込●]"),
        Row("9:0:0:50", {{2, u8"b"}, {31, u8"r"}}, u8"x[次コメント]"), Row("9:0:0:100", {}, u8"[空行]"),
        Row("9:0:0:200", {}, u8"[次コメント]")},
       {LogHeader(), Row("9:0:0:0", {{2, u8"a"}, {6, u8"s"}, {31, u8"r"}}, u8"[手本][要約][手本][経過r][次コメント]"),
        Row("9:0:0:100", {{2, u8"b"}}, u8"[手本●流込●]"), Row("9:0:0:200", {}, u8"[次コメント]")}},
      {"a later in-progress text replaces the one before it",
       {Row("9:0:0:0", {{13, u8"か"}}, u8""), Row("9:0:0:50", {{13, u8"かな"}}, u8"")},
       {Row("9:0:0:0", {{13, u8"かな"}}, u8"[経過t][経過t]")}},
      {"display texts that meet go on to the next rows, in order",
       {Row("9:0:0:0", {{14, u8"一"}}, u8""), Row("9:0:0:50", {{14, u8"二"}, {16, u8"$null$"}}, u8""),
        Row("9:0:0:100", {{14, u8"三"}}, u8""), Row("9:0:0:300", {}, u8"")},
       {Row("9:0:0:0", {{14, u8"一"}, {16, u8"$null$"}}, u8"[表示a1][表示a1][経過a1]"),
        Row("9:0:0:100", {{14, u8"二"}}, u8"[表示a1]"), Row("9:0:0:300", {{14, u8"三"}}, u8"[表示a1●流込●]")}},
      {"comments read while a row is open follow it; carried rows keep to the last row",
       {a, Row("9:0:0:0", {{1, u8"x"}}, u8""), b, Row("9:0:0:50", {{2, u8"y"}}, u8""), c,
        Row("9:0:0:100", {{12, u8"一"}}, u8""), Row("9:0:0:150", {{12, u8"二"}}, u8""), d},
       {a, Row("9:0:0:0", {{1, u8"x"}, {2, u8"y"}}, u8"[音声][手本]"), b, c,
        Row("9:0:0:100", {{12, u8"一"}}, u8"[表示t][表示t]"), Row("9:0:0:200", {{12, u8"二"}}, u8"[表示t●流込●]"), d}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Regroup(c.rows), Utf8Of(c.regrouped));
  }
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerConversionRegroup, ABadTimeStopsThePassKeepingWhatWasWritten) {
  struct Case {
    Texts rows;
    const char* message;
    Texts written;
  };
  const std::string comment = Sj(u8"<--メモ-->");
  // A row is written once a later step begins. In the third case the row at 200 closes the one at
  // 0 but is itself still open when the empty line fails, so its text is missing from the output.
  const Case cases[] = {
      {{comment, LogHeader()}, "時間データが無い。2", {comment, LogHeader()}},
      {{comment, "x,a"}, "時間データ不正：x", {comment}},
      {{Row("9:0:0:0", {{1, u8"a"}}, u8""), Row("9:0:0:200", {{1, u8"b"}}, u8""), ""},
       "時間データ不正：",
       {Row("9:0:0:0", {{1, u8"a"}}, u8"[音声]")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    dialogs.Records.clear();
    EXPECT_EQ(Regroup(c.rows), Utf8Of(c.written));
    ASSERT_EQ(dialogs.Records.size(), 1u);
    EXPECT_EQ(Utf8(dialogs.Records[0].Text), c.message);
  }
}

}  // namespace
}  // namespace partner_test
