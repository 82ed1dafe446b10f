// The normalisation of the log view to 100-ms rows and the log view's tools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "partner/log_table.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

// A data row with one channel cell filled and no tags.
std::string RowWith(const std::string& time, size_t column, const std::u8string& cell) {
  std::string row = time;
  // Field 0 is the time, so the loop adds fields 1 to 32, each with its comma, also when empty. A
  // column outside that range fills no cell.
  for (size_t i = 1; i < kLogRowFields; ++i) row += "," + (i == column ? Sj(cell) : std::string());
  return row;
}

// The 32 commas put the tag in the 33rd and last field. Expected rows are built with this, so it
// fixes the exact form of the rows that the normalisation inserts.
std::string EmptyRow(const std::string& time) { return time + std::string(32, ',') + Sj(u8"[空行]"); }

class PartnerProgramNormaliseTest : public PartnerFixture {
protected:
  void SetUp() override { Create(); }

  void SetLog(const std::vector<std::string>& lines) { Window().RichEdit9->Lines().Assign(lines); }
  std::vector<std::string> Log() const { return LinesOf(*Fpartner->RichEdit9); }
  // The messages shown since the last call.
  std::vector<std::string> TakeMessages() {
    std::vector<std::string> shown;
    for (const forms::ScriptedDialogs::Record& record : dialogs.Records) shown.push_back(record.Text);
    // Clearing here lets each case in a loop compare only its own messages.
    dialogs.Records.clear();
    return shown;
  }
  // Normalises a log whose span reaches the time limit: its first row stays first.
  void NormaliseLongLog(size_t rows, const std::string& lastRow, const std::vector<std::string>& messages) {
    // Read before the call, because the normalisation rewrites the view that Log() reads.
    const std::string firstRow = Log().front();
    Window().NormaliseLogTo100ms();
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), rows);
    EXPECT_EQ(log.front(), firstRow);
    EXPECT_EQ(log.back(), lastRow);
    EXPECT_EQ(TakeMessages(), messages);
  }
};

struct NormaliseCase {
  const char* name;
  std::vector<std::string> log;
  // The view afterwards; the log itself when the normalisation refuses it.
  std::vector<std::string> normalised;
  std::string message;  // CP932; empty: none
};

TEST_F(PartnerProgramNormaliseTest, FillsTheStepsOrRefusesLeavingBothViews) {
  const std::string& header = CoordinationLogHeader();
  const std::string speech = RowWith("1:0:0:0", 1, u8"はい"), model = RowWith("1:0:0:300", 2, u8"手本");
  const std::string at0 = RowWith("1:0:0:0", 12, u8"a"), at100 = RowWith("1:0:0:100", 12, u8"b"),
                    at200 = RowWith("1:0:0:200", 12, u8"c"), at300 = RowWith("1:0:0:300", 12, u8"d");
  const std::string padded0 = RowWith("01:00:00:000", 12, u8"e"), padded300 = RowWith("01:00:00:300", 12, u8"f");
  const std::string note = Sj(u8"<-- メモ"), badTime = RowWith("1:0:0:0a", 12, u8"g");
  // The refusal appends only the time text of the offending row, whereas the messages for a bad
  // first or last time append the whole row.
  const std::string order = Sj(u8"100m秒おきにしようとしたら、時刻が昇順ではない。");
  // Rows are added only between existing ones: 300 ms apart leaves room for two, at 100 and 200.
  // Equal, falling, off-grid and unreadable times in the middle all give the same order message.
  // Only the first and last data rows are reported as bad times, and comments around them do not
  // count as rows. Times keep counting past 23:59:59:900 to 24:0:0:0.
  const NormaliseCase cases[] = {
      {"two rows 300 ms apart gain two empty rows",
       {header, speech, model},
       {header, speech, EmptyRow("1:0:0:100"), EmptyRow("1:0:0:200"), model},
       ""},
      {"a comment stays after its row, an empty line goes",
       {header, at0, note, "", at200},
       {header, at0, note, EmptyRow("1:0:0:100"), at200},
       ""},
      {"leading zeros keep the row and its text", {padded0, padded300},
       {padded0, EmptyRow("1:0:0:100"), EmptyRow("1:0:0:200"), padded300},
       ""},
      {"equal times", {at0, at100, at100, at200}, {}, order + "1:0:0:100"},
      {"a row off the grid", {at0, RowWith("1:0:0:150", 12, u8"x"), at300}, {}, order + "1:0:0:150"},
      {"a row after a later one", {at0, at300, at200}, {}, order + "1:0:0:200"},
      {"a bad time between good ones", {at0, badTime, at200}, {}, order + "1:0:0:0a"},
      {"a bad first time", {header, badTime, at200}, {}, Sj(u8"時間データ不正①：") + badTime},
      {"a bad last time", {header, at0, badTime, note}, {}, Sj(u8"時間データ不正②：") + badTime},
      {"no data row", {header, note}, {}, Sj(u8"時間データが無い")},
      {"an empty view", {}, {}, Sj(u8"時間データが無い")},
      {"a log that begins at midnight",
       {RowWith("0:0:0:0", 1, u8"x"), RowWith("0:0:0:200", 1, u8"y")},
       {RowWith("0:0:0:0", 1, u8"x"), EmptyRow("0:0:0:100"), RowWith("0:0:0:200", 1, u8"y")},
       ""},
      {"a log that runs past midnight",
       {RowWith("23:59:59:900", 1, u8"x"), RowWith("24:0:0:100", 1, u8"y")},
       {RowWith("23:59:59:900", 1, u8"x"), EmptyRow("24:0:0:0"), RowWith("24:0:0:100", 1, u8"y")},
       ""},
      {"one time", {header, at0, note}, {}, Sj(u8"時間データが1つ")},
  };
  for (const NormaliseCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetLog(c.log);
    // The raw log has to survive in every case, while the list and the memo are emptied even when
    // the normalisation refuses the log.
    Window().RichEdit4->Lines().Assign({"raw"});
    Window().ListBox1->Items().Assign({"speech"});
    Window().Memo1->Lines().Assign({"1"});
    Window().Button7->Click();
    const bool refused = !c.message.empty();
    EXPECT_EQ(Log(), refused ? c.log : c.normalised);
    EXPECT_EQ(LinesOf(*Window().RichEdit4), std::vector<std::string>{"raw"});
    EXPECT_EQ(Window().ListBox1->Items().Count(), 0);
    EXPECT_EQ(Window().Memo1->Lines().Count(), 0);
    EXPECT_EQ(TakeMessages(), refused ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
}

TEST_F(PartnerProgramNormaliseTest, ASpanBeyondTheTimeLimitIsCutAtIt) {
  // 1:0:0:0 + 7 270 000 ms = 3:1:10:0: 72 701 steps fit; a row one step later is dropped.
  const std::string first = RowWith("1:0:0:0", 1, u8"始"), atLimit = RowWith("3:1:10:0", 1, u8"終");
  SetLog({first, atLimit});
  // The span is 7 270 000 / 100 = 72 700 steps, and the first row makes it 72 701 rows. A log that
  // ends exactly at the limit gives no message.
  NormaliseLongLog(72701, atLimit, {});

  SetLog({first, RowWith("3:1:10:100", 1, u8"先")});
  // Going past the limit is not a refusal: the view is still filled up to 3:1:10:0. As the only
  // later row is dropped, the last line is an empty row, and the error is shown as well.
  NormaliseLongLog(72701, EmptyRow("3:1:10:0"), {Sj(u8"【エラー５】データの時間範囲が最大値を超えている。")});
}

TEST_F(PartnerProgramNormaliseTest, DeletingRowsWithoutInputLooksAtChannelsUpToTheLastTypist) {
  const std::string& header = CoordinationLogHeader();
  const std::string model = RowWith("1:0:0:100", 2, u8"手本"), lastTypist = RowWith("1:0:0:200", 29, u8"経過");
  const std::string note = Sj(u8"<-- メモ");
  // Columns 2 and 29 keep their rows; text in 30 or 31 alone does not. Also gone are the [空行] row,
  // whose tag is no input, the empty line and the bare time. Comments stay wherever they stand.
  // The copy for saving differs: it keeps a row with text in column 31.
  SetLog({header, RowWith("1:0:0:0", 30, u8"表示"), model, lastTypist, EmptyRow("1:0:0:300"), "",
          RowWith("1:0:0:400", 31, u8"経過"), note, "1:0:0:500"});
  Window().Button9->Click();
  EXPECT_EQ(Log(), (std::vector<std::string>{header, model, lastTypist, note}));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PartnerProgramNormaliseTest, TheBlankLogHasTheHeaderAnd2000TimedRows) {
  Window().ListBox1->Items().Assign({"speech"});
  Window().Button11->Click();
  const std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 2001u);
  EXPECT_EQ(log[0], CoordinationLogHeader());
  // Blank rows have all 33 fields but no [空行] tag, unlike the rows that the normalisation adds.
  EXPECT_EQ(log[1], "0:0:0:0" + std::string(32, ','));
  // The first row is at zero, so row 2000 is at 1999 × 100 = 199 900 ms, which is 3 min 19 s 900
  // ms.
  EXPECT_EQ(log[2000], "0:3:19:900" + std::string(32, ','));
  EXPECT_EQ(Window().ListBox1->Items().Count(), 0);
}

TEST_F(PartnerProgramNormaliseTest, TheHeaderIsInsertedAboveTheLog) {
  SetLog({"1:0:0:0,a"});
  Window().Button41->Click();
  EXPECT_EQ(Log(), (std::vector<std::string>{CoordinationLogHeader(), "1:0:0:0,a"}));
}

TEST_F(PartnerProgramNormaliseTest, ACancelledLoadLeavesBothViewsEmpty) {
  SetLog({"1:0:0:0,a"});
  Window().RichEdit4->Lines().Assign({"raw"});
  // No answer is scripted before this click. Both views must end up empty although nothing is
  // loaded, whereas a cancelled LoadLogWithDialog keeps the log view.
  Window().Button22->Click();
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(LinesOf(*Window().RichEdit4).empty());
}

}  // namespace
}  // namespace partner_test
