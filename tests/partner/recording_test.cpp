// Live recording: the cell rules within one 100-ms row, the log function's
// start, stop and deadline, the log-keeping options and the tick pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/partner/partner_fixture.h"
#include "tests/support/heap_in_use.h"

namespace partner_test {
namespace {


// Drives the partner window as a live session does and checks what recording leaves behind.
// Messages enter through the DDE change handler and fill cells of the table at CurrentRow; while
// the log function (CheckBox2) is on they become raw-log lines in RichEdit4 as well. Unticking
// CheckBox2, or a message that meets the deadline or the byte bound, runs the stop sequence, which
// adds tick lines to the raw log and turns it into the coordination log in RichEdit9. The tick
// pass and the conversion are also run alone on hand-written raw logs. Time moves when a test
// advances the fixture's loop.
class PartnerProgramRecordingTest : public PartnerFixture {
protected:
  static constexpr int kRow = 40;
  static constexpr int kTags = 32;

  void SetUp() override {
    StartRecordingSends();
    Window().CurrentRow = kRow;
  }
  // The first two characters of a message choose its channel: 00 and 10 belong to columns 12 and
  // 13, 30 and 40 to columns 14 and 16. A display (00, 30) also puts $null$ into the in-progress
  // column of its pair.
  void Deliver(const std::u8string& message) { Window().DdeServerItem2Change(Sj(message)); }
  // Raw-log lines written as UTF-8, shown in the raw-log view.
  void ShowRawLog(const std::vector<std::string>& utf8Lines) {
    std::vector<std::string> raw;
    for (const std::string& line : utf8Lines) raw.push_back(Sj(std::u8string(line.begin(), line.end())));
    Window().RichEdit4->Lines().Assign(raw);
  }
  std::string Cell(int column, int row) { return Utf8(Window().Table.Cell(column, row)); }
  std::vector<std::string> Lines(const forms::CustomMemo& memo) {
    std::vector<std::string> lines;
    for (const std::string& line : LinesOf(memo)) lines.push_back(Utf8(line));
    return lines;
  }
  std::vector<std::string> SentUtf8() {
    std::vector<std::string> utf8;
    for (const std::string& message : Sent) utf8.push_back(Utf8(message));
    return utf8;
  }
};

// === The cell rules ===

TEST_F(PartnerProgramRecordingTest, ThreeDisplaysOfOneTypistInOneRowLandInThreeRows) {
  // CurrentRow does not move, so all three meet row 40. 一 takes column 14 there, 二 finds it filled
  // and goes to 41, and 三 finds 40 and 41 filled and goes to 42. Each takes its $null$ for column
  // 16 along, and the spilled pairs get ●流込● tags.
  Deliver(u8"30一");
  Deliver(u8"30二");
  Deliver(u8"30三");
  EXPECT_EQ(Cell(14, kRow), "一");
  EXPECT_EQ(Cell(14, kRow + 1), "二");
  EXPECT_EQ(Cell(14, kRow + 2), "三");
  for (int row = kRow; row <= kRow + 2; ++row) EXPECT_EQ(Cell(16, row), "$null$") << row;
  EXPECT_EQ(Cell(kTags, kRow), "[表示a1][経過a1]");
  EXPECT_EQ(Cell(kTags, kRow + 1), "[表示a1][経過a1][表示a1●流込●][経過a1●流込●]");
  EXPECT_EQ(Cell(kTags, kRow + 2), "[表示a1][経過a1][表示a1●流込●][経過a1●流込●]");
}

TEST_F(PartnerProgramRecordingTest, AnOverflowingTextSkipsRowsThatAlreadyHoldTextsOfItsChannel) {
  // Filled by hand, so row 41 is taken in both columns: each overflow must pass it, land in row 42
  // and leave the old text as it was.
  Window().Table.Cell(14, kRow + 1) = Sj(u8"先の表示");
  Window().Table.Cell(13, kRow + 1) = Sj(u8"先の経過");
  Window().RadioButton7->SetChecked(true);
  Deliver(u8"30一");
  Deliver(u8"30二");
  Deliver(u8"10あ");
  Deliver(u8"10い");
  EXPECT_EQ(Cell(14, kRow + 1), "先の表示");
  EXPECT_EQ(Cell(14, kRow + 2), "二");
  EXPECT_EQ(Cell(13, kRow), "あ");
  EXPECT_EQ(Cell(13, kRow + 1), "先の経過");
  EXPECT_EQ(Cell(13, kRow + 2), "い");
  EXPECT_EQ(Cell(kTags, kRow + 2), "[表示a1][経過a1][経過t][経過t●流込●]");
}

TEST_F(PartnerProgramRecordingTest, AnInProgressTextAfterADisplayOfItsRowIsDropped) {
  Deliver(u8"30表示");
  // The display has already put $null$ into column 16, which blocks a later in-progress text of
  // the same row: it is neither stored nor spilled into row 41. Its tag is still added, hence the
  // second [経過a1].
  Deliver(u8"40経過");
  EXPECT_EQ(Cell(16, kRow), "$null$");
  EXPECT_EQ(Cell(kTags, kRow), "[表示a1][経過a1][経過a1]");
  EXPECT_EQ(Cell(16, kRow + 1), "");
}

TEST_F(PartnerProgramRecordingTest, TwoInProgressTextsOfOneRowAndAnEmptyLineThatStands) {
  Window().RadioButton7->SetChecked(true);
  Deliver(u8"10あ");
  Deliver(u8"10あい");
  EXPECT_EQ(Cell(13, kRow), "あ");
  EXPECT_EQ(Cell(13, kRow + 1), "あい");
  EXPECT_EQ(Cell(kTags, kRow + 1), "[経過t][経過t●流込●]");

  Window().CurrentRow = kRow + 5;
  // $改行$ is a text that stands: う is dropped where あい was spilled above, so row 46 stays empty and
  // a second [経過t] is the one trace of it.
  Deliver(u8"10$改行$");
  Deliver(u8"10う");
  EXPECT_EQ(Cell(13, kRow + 5), "$改行$");
  EXPECT_EQ(Cell(kTags, kRow + 5), "[経過t][経過t]");
  EXPECT_EQ(Cell(13, kRow + 6), "");
}

TEST_F(PartnerProgramRecordingTest, AtTheTablesLastRowAnOverflowIsDroppedAndNothingIsWrittenPastIt) {
  Window().CurrentRow = LogTable::kRows - 1;
  // There is no row after this one, so 二 is dropped, and 三 is blocked by the $null$ that 一 left in
  // column 16.
  Deliver(u8"30一");
  Deliver(u8"30二");
  Deliver(u8"40三");
  EXPECT_EQ(Cell(14, LogTable::kRows - 1), "一");
  EXPECT_EQ(Cell(16, LogTable::kRows - 1), "$null$");
  // A write past the end that made the column grow would leave both cells above correct, so its
  // size is checked too.
  EXPECT_EQ(Window().Table.Cells[14].size(), static_cast<size_t>(LogTable::kRows));
}

// While the playback stands still every text of a channel meets the same
// row: the tag list stays within one field, and an overflow looks a minute
// of rows ahead, not through the whole table.
TEST_F(PartnerProgramRecordingTest, TextsThatKeepMeetingOneRowStayBounded) {
  Deliver(u8"30表示");
  // Each dropped text still adds a tag, so the tag field needs a limit of its own; the check of
  // its beginning shows that the oldest tags are the ones kept.
  for (int i = 0; i < 400; ++i) Deliver(u8"40経過");
  EXPECT_LE(Window().Table.Cell(kTags, kRow).size(), kLogFieldMaxBytes);
  EXPECT_TRUE(Window().Table.Cell(kTags, kRow).starts_with(Sj(u8"[表示a1][経過a1][経過a1]")));

  // At 100 ms a row, 600 rows are a minute. Rows 41 to 640 are filled and row 40 holds 表示, so 後
  // finds no place within the search; rows 641 to 739 staying empty shows that the search ended
  // there.
  for (int row = kRow + 1; row <= kRow + 600; ++row) Window().Table.Cell(14, row) = "x";
  Deliver(u8"30後");
  for (int row = kRow + 601; row < kRow + 700; ++row) ASSERT_EQ(Cell(14, row), "") << row;
}

// === The log function ===

TEST_F(PartnerProgramRecordingTest, StartAndStopSendTheirMessagesInOrderAndSetTheOperationModes) {
  WriteSpeechTool();
  Window().PlaybackClock = 12345;
  Window().CheckBox12->SetChecked(true);
  Window().CheckBox2->SetChecked(true);
  EXPECT_TRUE(Window().RadioButton29->Checked());
  EXPECT_TRUE(Window().CheckBox4->Checked());
  EXPECT_FALSE(Window().CheckBox12->Checked());
  EXPECT_FALSE(Window().CheckBox_d1->Checked());
  EXPECT_EQ(Window().PlaybackClock, 0);
  EXPECT_EQ(SentUtf8(), std::vector<std::string>{"05★LAN記録開始★"});

  // Nothing was recorded: no log is built, and no rate goes out.
  Window().CheckBox2->SetChecked(false);
  // Sent is not cleared after the start, so the start message is listed again.
  EXPECT_EQ(SentUtf8(), (std::vector<std::string>{"05★LAN記録開始★", "05★LAN記録停止★",
                                                  "0A★Partnerのメモリ処理終了待ち開始★",
                                                  "0A★Partnerのメモリ処理終了待ち終了★"}));
  EXPECT_EQ(Utf8(Window().Label15->Caption()), "記録終了・再生可");
  EXPECT_TRUE(Window().RadioButton28->Checked());
  EXPECT_TRUE(Window().CheckBox4->Checked());
  EXPECT_TRUE(Window().CheckBox12->Checked());
  // CheckBox_d1 refuses a tick while CheckBox12 is off, as an options test below shows, so the
  // stop has to tick CheckBox12 first.
  EXPECT_TRUE(Window().CheckBox_d1->Checked());
}

TEST_F(PartnerProgramRecordingTest, WithAUdpModeChosenTheStopLeavesOutTheLanMessage) {
  Window().CheckBox2->SetChecked(true);
  Window().RadioButton52->SetChecked(false);
  Sent.clear();
  Window().CheckBox2->SetChecked(false);
  EXPECT_EQ(SentUtf8(), (std::vector<std::string>{"0A★Partnerのメモリ処理終了待ち開始★",
                                                  "0A★Partnerのメモリ処理終了待ち終了★"}));
}

TEST_F(PartnerProgramRecordingTest, RefusedStartsUntickTheBoxWithoutTheStopSequence) {
  // busy points to the box whose tick makes the start refuse; an empty messages list means that
  // the refusal shows no dialog.
  struct Refusal {
    forms::CheckBox* TFpartner::*busy;
    std::vector<std::string> messages;
  };
  const Refusal refusals[] = {{&TFpartner::CheckBox6, {}}, {&TFpartner::CheckBox13, {"速度補正中は開始できません。"}}};
  // A log to play, so that the start box stays ticked.
  ShowBuiltLog({LogHeader(), LogRow("9:0:0:0", {}, u8"")});
  Window().RichEdit4->Lines().Clear();
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.messages.size());
    (Window().*refusal.busy)->SetChecked(true);
    // If the busy box had unticked itself, the recording would start and the checks below would
    // fail for a misleading reason.
    ASSERT_TRUE((Window().*refusal.busy)->Checked());
    dialogs.Records.clear();
    Sent.clear();
    // A stop would rewrite the raw log with ticks and a closing empty line, so finding just this
    // line shows that the stop sequence did not run.
    Window().RichEdit4->Lines().Add(Sj(u8"9:0:0:0,[表示t],x"));
    Window().CheckBox2->SetChecked(true);
    EXPECT_FALSE(Window().CheckBox2->Checked());
    std::vector<std::string> shown;
    for (const auto& record : dialogs.Records) shown.push_back(Utf8(record.Text));
    EXPECT_EQ(shown, refusal.messages);
    EXPECT_TRUE(Sent.empty());
    EXPECT_EQ(Lines(*Window().RichEdit4), std::vector<std::string>{"9:0:0:0,[表示t],x"});
    EXPECT_NE(Utf8(Window().Label15->Caption()), "記録終了・再生可");
    (Window().*refusal.busy)->SetChecked(false);
    Window().RichEdit4->Lines().Clear();
  }
}

TEST_F(PartnerProgramRecordingTest, TheFirstMessageWithFewerThanThreeSecondsLeftStopsTheLogAndIsDropped) {
  loop.SetLocalTime({2026, 3, 2, 10, 0, 0, 0});
  Window().CheckBox2->SetChecked(true);
  Window().RadioButton5->SetChecked(true);
  const int timeLimit = Window().Table.TimeLimit;
  // The time expected below gives the size of the limit: 10:0:0:0 plus timeLimit - 3000 is
  // 12:1:7:0, so timeLimit is 7,270,000 ms, or 2 h 1 min 10 s.
  loop.Advance(timeLimit - 3000);
  // Exactly 3000 ms are left, which is still enough. One display yields two raw lines: the text,
  // and the $null$ that clears the in-progress text.
  Deliver(u8"00間に合う");
  ASSERT_TRUE(Window().CheckBox2->Checked());
  EXPECT_EQ(Lines(*Window().RichEdit4),
            (std::vector<std::string>{"12:1:7:0,[表示t],間に合う", "12:1:7:0,[経過t],$null$"}));
  loop.Advance(1);
  Deliver(u8"00遅い");
  EXPECT_FALSE(Window().CheckBox2->Checked());
  // This closes the stop sequence, so finding it last shows that the whole sequence ran and the
  // box was not merely unticked.
  EXPECT_EQ(Sent.back(), Sj(u8"0A★Partnerのメモリ処理終了待ち終了★"));
  EXPECT_EQ(Window().RichEdit4->Lines().Text().find(Sj(u8"遅い")), std::string::npos);
}

// Texts of the new day count on from the midnight the recording began
// with: they stay after the old day's texts, with the gap between them, and
// the deadline still holds.
TEST_F(PartnerProgramRecordingTest, ARecordingThroughMidnightKeepsItsOrderAndGapsAndStopsAtItsDeadline) {
  loop.SetLocalTime({2026, 12, 31, 23, 59, 50, 0});
  Window().CheckBox2->SetChecked(true);
  loop.Advance(5000);
  Deliver(u8"00前");
  loop.Advance(10000);  // 0:00:05 of the new year
  Deliver(u8"00後");
  EXPECT_EQ(Lines(*Window().RichEdit4),
            (std::vector<std::string>{"23:59:55:0,[表示t],前", "23:59:55:0,[経過t],$null$", "24:0:5:0,[表示t],後",
                                      "24:0:5:0,[経過t],$null$"}));
  // 15 s have passed already, so this leaves 2000 ms, under the 3000 that a message needs.
  loop.Advance(Window().Table.TimeLimit - 15000 - 2000);
  Deliver(u8"00遅い");
  ASSERT_FALSE(Window().CheckBox2->Checked());
  // The converted log: the two texts 10 s apart, the steps between them empty.
  std::vector<std::string> rows;
  for (int row = 0; row < Window().Table.RowCount; ++row)
    if (!Window().Table.Cell(12, row).empty()) rows.push_back(Window().Table.Cell(0, row) + "," + Cell(12, row));
  EXPECT_EQ(rows, (std::vector<std::string>{"23:59:55:0,前", "24:0:5:0,後"}));
  // The texts lie 10,000 ms apart, which is 100 steps, and the first row makes 101. The converted
  // log has no heading row to count.
  EXPECT_EQ(Window().Table.RowCount, 101) << "the 100-ms steps from the first text to the last";
}

TEST_F(PartnerProgramRecordingTest, AOneByteMessagePastTheDeadlineStillStopsTheLog) {
  Window().CheckBox2->SetChecked(true);
  // No time is left, and the message is too short for a two-character code, so the deadline must
  // be checked before the message is judged by its length.
  loop.Advance(Window().Table.TimeLimit);
  Deliver(u8"2");
  EXPECT_FALSE(Window().CheckBox2->Checked());
}

// The raw log holds at most 64 MiB, each line counted at its bytes and 96
// bytes beside them (its string, its heap block, its index entry): the log
// stops at the first message that finds it there, as at its deadline.
TEST_F(PartnerProgramRecordingTest, ARawLogThatReachesItsByteBoundStopsTheLogAsItsDeadlineDoes) {
  constexpr int64_t kRawLogBound = int64_t{64} << 20, kCostBesideLine = 96;
  Window().CheckBox2->SetChecked(true);
  // Long lines reach the bound in fewer messages. The loop's clock is not advanced, so the
  // deadline cannot be what stops this log.
  const std::string message = "40" + std::string(1023, 'x');
  Window().DdeServerItem2Change(message);
  const text::Strings& rawLog = Window().RichEdit4->Lines();
  ASSERT_GE(rawLog.Count(), 1) << "the first line";
  const int64_t firstCost = static_cast<int64_t>(rawLog.Bytes()) + rawLog.Count() * kCostBesideLine;
  // The cost of one further line. The sum below rounds up: with 10 bytes left and 4 a line, (10 +
  // 4 - 1) / 4 gives 3 lines, the third reaching the bound. The first message and the one that
  // finds the log full add 1 each.
  const int64_t lineCost = static_cast<int64_t>(rawLog[rawLog.Count() - 1].size()) + kCostBesideLine;
  // The lines that fit after the first, and the message that stops the log.
  const int64_t expected = 1 + (kRawLogBound - firstCost + lineCost - 1) / lineCost + 1;
  int64_t delivered = 1;
  // The cap of twice the expected number turns a bound that never takes effect into a failed check
  // instead of an endless loop.
  while (Window().CheckBox2->Checked() && delivered < 2 * expected) {
    Window().DdeServerItem2Change(message);
    ++delivered;
  }
  EXPECT_FALSE(Window().CheckBox2->Checked());
  EXPECT_NEAR(delivered, expected, 1);
  EXPECT_EQ(Sent.back(), Sj(u8"0A★Partnerのメモリ処理終了待ち終了★"));
}

// A line of a few bytes costs several times its bytes in memory: the bound
// holds for what the lines cost, not for their text.
TEST_F(PartnerProgramRecordingTest, ARawLogOfShortLinesStopsTheLogBeforeItsMemoryPassesTheBound) {
  constexpr int64_t kHeapBound = int64_t{80} << 20;  // the raw log's 64 MiB and the list's room to grow
  Window().CheckBox2->SetChecked(true);
  const int64_t heapBefore = hanaso_test::HeapBytesInUse();
  int64_t peak = 0;
  // Each line counts for at least 96 bytes, so the bound is met by about 699,000 lines (67,108,864
  // / 96), before the cap of 1,000,000 messages. Reaching the heap limit also ends the loop, and
  // then the last check fails.
  for (int delivered = 0; Window().CheckBox2->Checked() && peak < kHeapBound && delivered < 1'000'000; ++delivered) {
    Window().DdeServerItem2Change("40x");
    if (delivered % 1000 == 0) peak = std::max(peak, hanaso_test::HeapBytesInUse() - heapBefore);
  }
  EXPECT_FALSE(Window().CheckBox2->Checked()) << Window().RichEdit4->Lines().Count() << " raw lines";
  EXPECT_LT(peak, kHeapBound);
}

// === The options ===

TEST_F(PartnerProgramRecordingTest, KeepingCommentsAndKeepingModelLinesExcludeEachOther) {
  Window().RadioButton3->SetChecked(true);
  Window().CheckBox4->SetChecked(true);
  EXPECT_TRUE(Window().RadioButton11->Checked());
  Window().RadioButton4->SetChecked(true);
  EXPECT_FALSE(Window().CheckBox4->Checked());
}

TEST_F(PartnerProgramRecordingTest, TheSpeechRowBoxNeedsSpeechPlaybackTicked) {
  // Unticked outright, so the result does not depend on how the window starts.
  Window().CheckBox12->SetChecked(false);
  Window().CheckBox_d1->SetChecked(true);
  EXPECT_FALSE(Window().CheckBox_d1->Checked());
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(Utf8(dialogs.Records[0].Text), "「softalkで再生」チェックが入っていません。");
}

// === The tick pass ===

TEST_F(PartnerProgramRecordingTest, TheTickPassMarksEachNewHundredMillisecondStep) {
  // 50 and 99 share the first step, and the line at 100 opens the next, so a tick goes before it.
  // Comment lines are copied and open no step.
  Window().RichEdit4->Lines().Assign({Sj(u8"<-- 時間 -->"), Sj(u8"9:0:0:50,[表示t],あ"), Sj(u8"9:0:0:99,[経過t],$null$"),
                                      Sj(u8"9:0:0:100,[経過a1],い"), Sj(u8"<----コメント---->"),
                                      Sj(u8"9:0:0:750,[表示r],う")});
  Window().InsertRawLogTicks();
  // The tick before 750 reads 9:0:0:200, the step after the last one marked: a jump over several
  // steps yields one tick, not one for each. A pass that runs to its end leaves a closing empty
  // line.
  EXPECT_EQ(Lines(*Window().RichEdit9),
            (std::vector<std::string>{"<-- 時間 -->", "9:0:0:50,[表示t],あ", "9:0:0:99,[経過t],$null$",
                                      "9:0:0:100,[空行],", "9:0:0:100,[経過a1],い", "<----コメント---->",
                                      "9:0:0:200,[空行],", "9:0:0:750,[表示r],う", ""}));
}

TEST_F(PartnerProgramRecordingTest, TheTickPassStopsAtABadTime) {
  struct Case {
    std::vector<std::string> raw;
    std::string message;
    std::vector<std::string> written;
  };
  // In the first case the number in the message equals the count of raw lines, and the comment
  // line is not written. Hour 48 is refused, though 24 occurs after midnight. An empty line is a
  // bad time here, while the conversion takes it as the end of the log.
  const Case cases[] = {
      {{"<-- x"}, "時間データが無い。1", {}},
      {{"9:0:0:0,[表示t],a", "9:0:0:0,[表示t],b", "48:0:0:0,[表示t],c"}, "時間データ不正：48:0:0:0",
       {"9:0:0:0,[表示t],a", "9:0:0:0,[表示t],b"}},
      {{"9:0:0:0,[表示t],a", ""}, "時間データ不正：", {"9:0:0:0,[表示t],a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    dialogs.Records.clear();
    ShowRawLog(c.raw);
    Window().InsertRawLogTicks();
    ASSERT_EQ(dialogs.Records.size(), 1u);
    EXPECT_EQ(Utf8(dialogs.Records[0].Text), c.message);
    EXPECT_EQ(Lines(*Window().RichEdit9), c.written);
  }
}

// === The raw log's conversion ===

// A coordination-log row in UTF-8: the time, columns 1 to 31 with the given texts, the tags.
std::string Row(const std::string& time, const std::map<int, std::string>& cells, const std::string& tags) {
  std::string row = time;
  // A column without a text stays as an empty field, so each row has 33 fields: the time, columns
  // 1 to 31 and the tags.
  for (int column = 1; column <= 31; ++column) row += "," + (cells.count(column) ? cells.at(column) : "");
  return row + "," + tags;
}

TEST_F(PartnerProgramRecordingTest, TheConversionCollectsEachStepIntoOneRowAndCarriesSecondDisplaysOn) {
  struct Case {
    const char* name;
    std::vector<std::string> raw;
    std::vector<std::string> rows;
  };
  // In the first case 10 and 20 fall into step 0: 一 takes column 14 and 二 waits for row 9:0:0:100,
  // where its tag gets ●流込●, while row 0 lists both plain tags. In the third, 二 is still waiting
  // when 三 opens row 100; the waiting text goes first and 三 moves to row 200, which keeps the
  // order of arrival.
  const Case cases[] = {
      {"two displays in one step",
       {"9:0:0:10,[表示a1],一", "9:0:0:20,[表示a1],二", "9:0:0:100,[空行],"},
       {Row("9:0:0:0", {{14, "一"}}, "[表示a1][表示a1]"), Row("9:0:0:100", {{14, "二"}}, "[空行][表示a1●流込●]")}},
      {"three displays: the carried ones queue, the last left over gets a row of its own",
       {"9:0:0:10,[表示t],一", "9:0:0:20,[表示t],二", "9:0:0:30,[表示t],三", "9:0:0:100,[空行],"},
       {Row("9:0:0:0", {{12, "一"}}, "[表示t][表示t][表示t]"), Row("9:0:0:100", {{12, "二"}}, "[空行][表示t●流込●]"),
        Row("9:0:0:200", {{12, "三"}}, "[表示t●流込●]")}},
      {"a carried text is older than the line that opens the next row",
       {"9:0:0:10,[表示t],一", "9:0:0:20,[表示t],二", "9:0:0:120,[表示t],三", "9:0:0:200,[空行],"},
       {Row("9:0:0:0", {{12, "一"}}, "[表示t][表示t]"), Row("9:0:0:100", {{12, "二"}}, "[表示t]"),
        Row("9:0:0:200", {{12, "三"}}, "[空行][表示t●流込●]")}},
      {"an empty line of the step stands, a cleared input does not",
       {"9:0:0:10,[経過t],$改行$", "9:0:0:20,[経過t],あ", "9:0:0:30,[経過a1],い", "9:0:0:40,[経過a1],$null$"},
       {Row("9:0:0:0", {{13, "$改行$"}, {16, "$null$"}}, "[経過t][経過t][経過a1][経過a1]")}},
      {"a comment stands before the row of its step; an earlier time joins the open row",
       {"<-- 時間 -->", "9:0:0:150,[音声],声", "<----メモ---->", "9:0:0:90,[手本],手", "9:0:0:300,[表示r],相"},
       {"<-- 時間 -->", "<----メモ---->", Row("9:0:0:100", {{1, "声"}, {2, "手"}}, "[音声][手本]"),
        Row("9:0:0:300", {{30, "相"}}, "[表示r]")}},
      {"an empty line ends the log", {"9:0:0:10,[音声],a", "", "9:0:0:500,[音声],b"}, {Row("9:0:0:0", {{1, "a"}}, "[音声]")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> raw;
    for (const std::string& line : c.raw) raw.push_back(Sj(std::u8string(line.begin(), line.end())));
    Window().RichEdit4->Lines().Assign(raw);
    // Times are cut down to whole steps: in the fifth case 150 opens row 9:0:0:100, and the later
    // line at 90 joins it instead of going back to row 0. In the second, 三 is still waiting when
    // the raw lines end, so a row 9:0:0:200 is made for it.
    Window().ConvertRawLogToCoordinationLog();
    EXPECT_EQ(Lines(*Window().RichEdit9), c.rows);
  }
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerProgramRecordingTest, TheConversionStopsAtABadTimeKeepingTheRowsWritten) {
  struct Case {
    std::vector<std::string> raw;
    std::string message;
    std::vector<std::string> written;
  };
  // Message A belongs to a bad first time, B to a bad later one. In the last case b's row is still
  // open when the five-part time arrives, so just the finished row of a is kept.
  const Case cases[] = {
      {{"<-- x", "<-- y"}, "時間データが無い。2", {}},
      {{"x,[音声],a"}, "時間データ不正A：x", {}},
      {{"9:0:0:0,[音声],a", "9:0:0:200,[音声],b", "9:0:0:60:0,[音声],c"}, "時間データ不正B：9:0:0:60:0",
       {Row("9:0:0:0", {{1, "a"}}, "[音声]")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    dialogs.Records.clear();
    ShowRawLog(c.raw);
    Window().ConvertRawLogToCoordinationLog();
    ASSERT_EQ(dialogs.Records.size(), 1u);
    EXPECT_EQ(Utf8(dialogs.Records[0].Text), c.message);
    EXPECT_EQ(Lines(*Window().RichEdit9), c.written);
  }
}

TEST_F(PartnerProgramRecordingTest, AStoppedRecordingBecomesACoordinationLog) {
  loop.SetLocalTime({2026, 3, 2, 10, 0, 0, 0});
  Window().CheckBox2->SetChecked(true);
  loop.Advance(50);
  Deliver(u8"00こんにちは");
  Deliver(u8"30あ");
  loop.Advance(200);
  // A comma separates log fields, so the text's own comma is recorded as the full-width ，;
  // otherwise い and う would fall into two columns.
  Deliver(u8"30い,う");
  Window().CheckBox2->SetChecked(false);
  // The stop has put the ticked raw log back into RichEdit4: no message delivered the line at 100
  // or the closing empty line.
  EXPECT_EQ(Lines(*Window().RichEdit4),
            (std::vector<std::string>{"10:0:0:50,[表示t],こんにちは", "10:0:0:50,[経過t],$null$", "10:0:0:50,[表示a1],あ",
                                      "10:0:0:50,[経過a1],$null$", "10:0:0:100,[空行],", "10:0:0:250,[表示a1],い，う",
                                      "10:0:0:250,[経過a1],$null$", ""}));
  const std::vector<std::string> log = Lines(*Window().RichEdit9);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], Row("10:0:0:0", {{12, "こんにちは"}, {13, "$null$"}, {14, "あ"}, {16, "$null$"}},
                        "[表示t][経過t][表示a1][経過a1]"));
  EXPECT_EQ(log[1], Row("10:0:0:100", {}, "[空行]"));
  // The text came at 250 ms and is cut down to row 200.
  EXPECT_EQ(log[2], Row("10:0:0:200", {{14, "い，う"}, {16, "$null$"}}, "[表示a1][経過a1]"));
}

}  // namespace
}  // namespace partner_test
