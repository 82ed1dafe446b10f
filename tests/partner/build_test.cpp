// The table build from the log view, the speech rate with its announcement
// and report, and the write-back of the table into the raw-log view.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/cp932.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

using Texts = std::vector<std::string>;

// 33 fields: the time in column 0, columns 1 to 31 under their own numbers, and a last one, column
// 32, that holds the row's tag. The build writes [コメント行] into that last cell of the header row.
const char8_t kLogHeader[] =
    u8"<-- 時間 -->,1 [音声],2 [手本] ,3 [手本a],4[手本b] ,5 [手本2],6 [要約],7 [要約a],8 [要約b],9 [要約2],"
    u8"10[指示a],11[指示b],12[表示t],13[経過t],14[表示a1],15[表示b1],16[経過a1],17[経過b1],18[表示a2],"
    u8"19[表示b2],20[経過a2],21[経過b2],22[表示a3],23[表示b3],24[経過a3],25[経過b3],26[表示a4],27[表示b4],"
    u8"28[経過a4],29[経過b4],30[表示r],31[経過r],データ順番";

// The tool's calls in one order: calls started together may finish in any.
Texts Sorted(Texts calls) {
  std::sort(calls.begin(), calls.end());
  return calls;
}

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// The parts are not padded with zeros: 3600100 gives "1:0:0:100".
std::string TimeText(int ms) {
  return std::to_string(ms / 3600000) + ":" + std::to_string(ms / 60000 % 60) + ":" + std::to_string(ms / 1000 % 60) +
         ":" + std::to_string(ms % 1000);
}

// A data row of 33 fields: the time, the utterance, 30 empty cells and the tag.
std::string DataRow(int ms, const std::string& speech = {}, const std::string& tag = {}) {
  // One comma after the time, 30 after the utterance and one before the tag make the 32 separators
  // of 33 fields.
  return TimeText(ms) + "," + speech + std::string(30, ',') + "," + tag;
}

// The header and rows every 100 ms from start, with utterances at some of them.
Texts Log(int start, int rows, const std::vector<std::pair<int, std::string>>& utterances = {}) {
  Texts lines{Sj(kLogHeader)};
  for (int i = 0; i < rows; ++i) lines.push_back(DataRow(start + 100 * i));
  for (const auto& [index, speech] : utterances) lines[static_cast<size_t>(index) + 1] = DataRow(start + 100 * index, speech);
  return lines;
}

class PartnerProgramBuild : public PartnerFixture {
protected:
  void SetUp() override {
    // Recording starts before a test's first build, so that Sent also holds the rate which that
    // build reports.
    StartRecordingSends();
  }

  void Build(const Texts& lines) {
    // The build reads the log view, so the lines are put there first and the button then starts
    // it.
    Window().RichEdit9->Lines().Assign(lines);
    Window().Button6->Click();
  }
  // A reference to the live table: after another build it shows the new values.
  const LogTable& Table() { return Window().Table; }
  std::vector<std::string> Messages() const {
    Texts texts;
    for (const auto& record : dialogs.Records) texts.push_back(record.Text);
    return texts;
  }
};

TEST_F(PartnerProgramBuild, TwoUtterancesGiveTheRateTheirDurationsTheAnnouncementAndTheReport) {
  WriteSpeechTool();
  // Characters are counted, not bytes: 20 and 10 double-byte ones, 5000 ms apart.
  Build(Log(36000000, 51, {{0, Repeat(Sj(u8"あ"), 20)}, {50, Repeat(Sj(u8"い"), 10)}}));
  EXPECT_EQ(Table().RowCount, 52);
  // 20 characters in the 5000 ms up to the next utterance are 20 * 60000 / 5000 = 240 a minute.
  // The last utterance has no successor to end it and stays out of the rate; its 10 characters at
  // 240 a minute give the 2500 ms below.
  EXPECT_EQ(Table().SpeechRate, 240);
  EXPECT_TRUE(Table().SpeechRateKnown);
  EXPECT_EQ(Table().Cell(33, 1), "5000");
  EXPECT_EQ(Table().Cell(33, 51), "2500") << "the last one's duration is estimated from the rate";
  EXPECT_EQ(Table().Cell(33, 2), "0");
  EXPECT_EQ(Table().SpeechCharTotal, 30);
  // With no comment rows in the log, the row numbers in the table and in the log agree: the
  // utterances at index 0 and 50 are rows 1 and 51, below the header.
  EXPECT_EQ((std::vector<int>{Table().FirstSpeechRow, Table().SecondSpeechRow, Table().LastSpeechRow,
                              Table().LastDataRow, Table().LogFirstSpeechRow, Table().LogSecondSpeechRow,
                              Table().LogLastSpeechRow}),
            (std::vector<int>{1, 51, 51, 51, 1, 51, 51}));
  EXPECT_EQ(Table().RowTime[1], 36000000);
  EXPECT_EQ(Table().Cell(32, 0), Sj(u8"[コメント行]"));
  EXPECT_EQ(Window().Label15->Caption(), "240");
  EXPECT_TRUE(Window().CheckBox12->Checked());
  EXPECT_TRUE(Window().CheckBox_d1->Checked());
  EXPECT_EQ(Sorted(SpeechToolCallsAtLeast(2)), (Texts{"0", "2\t/s:175\t" + U8(u8"/W:問題の発話速度は毎分240文字です")}))
      << "the tick's start, then the announcement";
  // The report to the main program is the prefix 35 followed directly by the rate.
  EXPECT_EQ(Sent, Texts{"35240"});
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PartnerProgramBuild, ARateThatCannotBeMeasuredIsReportedUnknown) {
  struct Case {
    const char* name;
    Texts log;
    int rate;
    bool known;
    std::vector<std::pair<int, std::string>> durations;  // row, cell 33
  };
  // Forty utterances of 1000 characters a second apart: 40 000 characters,
  // past what 32 bits hold times 60 000.
  std::vector<std::pair<int, std::string>> thousands;
  // Ten rows of 100 ms lie between utterances. 40000 * 60000 is 2.4 billion, above the signed
  // 32-bit limit of about 2.147 billion; divided by the 40000 ms it spans, it gives the rate of
  // 60000. The final "y" ends the last long utterance and itself lasts 1 ms at that rate.
  for (int i = 0; i < 40; ++i) thousands.emplace_back(10 * i, std::string(1000, 'x'));
  thousands.emplace_back(400, "y");
  // The midnight case has 4 characters in 2000 ms, hence 120 a minute and 500 ms for the final
  // "e". In the last case one character in 61100 ms comes to less than 1 a minute, which whole
  // numbers cut to 0, so the rate counts as unknown. An unknown rate leaves 200 in the table and
  // gives the last utterance a duration of 0.
  const std::vector<Case> cases = {
      {"one utterance", Log(3600000, 10, {{2, "abc"}}), 200, false, {{3, "0"}}},
      // An utterance at midnight starts like any other and lasts until the next.
      {"the first at midnight", Log(0, 21, {{0, "ab"}, {10, "cd"}, {20, "e"}}), 120, true, {{1, "1000"}, {11, "1000"}, {21, "500"}}},
      {"40 000 characters", Log(3600000, 401, thousands), 60000, true, {{1, "1000"}, {391, "1000"}, {401, "1"}}},
      {"one character in a minute", Log(3600000, 612, {{0, "a"}, {611, "b"}}), 200, false, {{1, "61100"}, {612, "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one window and one record of sends, so each starts with an empty record.
    Sent.clear();
    Window().Edit302->SetText("");
    Build(c.log);
    EXPECT_EQ(Table().SpeechRate, c.rate);
    EXPECT_EQ(Table().SpeechRateKnown, c.known);
    for (const auto& [row, duration] : c.durations) EXPECT_EQ(Table().Cell(33, row), duration) << "row " << row;
    EXPECT_EQ(Sent, Texts{c.known ? "35" + std::to_string(c.rate) : Sj(u8"35★[音声]が1行以下★")});
  }
}

TEST_F(PartnerProgramBuild, AnUnknownRateIsReportedThenAnnounced) {
  WriteSpeechTool();
  Build(Log(3600000, 10, {{2, "abc"}}));
  // The label shows the fallback of 200, while the report and the announcement both say that the
  // rate is unknown.
  EXPECT_EQ(Window().Label15->Caption(), "200");
  EXPECT_EQ(Sent, Texts{Sj(u8"35★[音声]が1行以下★")});
  EXPECT_EQ(Sorted(SpeechToolCallsAtLeast(2)), (Texts{"0", "2\t/s:175\t" + U8(u8"/W:問題の発話速度は不明です。")}));
}

// Without the speech program each load builds and ticks the speech boxes:
// the notices come as boxes at the first load only, later into the error list.
TEST_F(PartnerProgramBuild, WithoutTheSpeechProgramItsNoticesAreBoxesOnceASession) {
  const Texts notices = {"SofTalk.exeが見つかりません。", "「softalkで再生」チェックが入っていません。"};
  // Only the text up to the first line break is compared, as UTF-8. Without a line break find
  // returns npos and substr keeps the whole text.
  const auto firstLines = [](const Texts& texts) {
    Texts lines;
    for (const std::string& text : texts) lines.push_back(Utf8(text.substr(0, text.find('\n'))));
    return lines;
  };
  // The first load gives the two boxes; the second and third add two entries each to the list,
  // which with its title makes five lines.
  for (int load = 0; load < 3; ++load) PokeAndRun(u8"22〇例題1【297】一人連携入力用");
  ASSERT_GT(Table().RowCount, 0);
  EXPECT_EQ(firstLines(Messages()), notices);
  const Texts listed = LinesOf(*Window().Memo16);
  ASSERT_EQ(listed.size(), 5u) << "the list's title and two notices of each later load";
  EXPECT_EQ(firstLines({listed[1], listed[2], listed[3], listed[4]}), (Texts{notices[0], notices[1], notices[0], notices[1]}));
}

TEST_F(PartnerProgramBuild, ALogAtTheTablesLimitIsRefusedAndLeavesNoRows) {
  // 72698 data rows and the header make 72699 table rows. The second log is one data row longer
  // and is refused.
  Build(Log(3600000, 72698));
  EXPECT_EQ(Table().RowCount, 72699) << "the longest log the table takes";
  EXPECT_EQ(Table().LastDataRow, 72698);
  Sent.clear();
  dialogs.Records.clear();  // the missing speech tool's report
  // The two utterances would give a rate if the build went on, so the zeros and the empty Sent
  // below show that it stopped.
  Build(Log(3600000, 72699, {{5, "a"}, {10, "b"}}));
  EXPECT_EQ(Messages(),
            Texts{Sj(u8"【エラー４】データ数が配列の上限を越えている。処理しないで戻る。sub_hairetsu_henkan")});
  EXPECT_EQ(Table().RowCount, 0);
  EXPECT_EQ((std::vector<int>{Table().LastDataRow, Table().FirstSpeechRow, Table().SpeechRate}),
            (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(Sent.empty());
  // The write-back after a refusal has no rows to write, so the raw-log view stays empty.
  Window().Button34->Click();
  EXPECT_EQ(Window().RichEdit4->Lines().Count(), 0);
}

// A log the normalisation refuses, or one whose row the build cannot read,
// is not built: whatever a build before it left, nothing plays or measures
// it, and the reason is said once.
TEST_F(PartnerProgramBuild, ARefusedLogLeavesNoRowsAndNoRate) {
  struct Case {
    const char* name;
    std::string text;
    Texts messages;
  };
  const std::string start = Sj(kLogHeader) + "\r\n" + DataRow(3600000, "a") + "\r\n" + DataRow(3600100) + "\r\n";
  // The time "1:0:0:200" is the first 9 characters of the row; it is exchanged for one whose
  // minutes are out of range, and the rest of the row is kept.
  const std::string minutes = DataRow(3600200, "b").replace(0, 9, "1:60:0:0");
  // The message ends with the time of the offending row, which each case below appends.
  const std::string order = Sj(u8"100m秒おきにしようとしたら、時刻が昇順ではない。");
  // The rows in start are at 1:0:0:0 and 1:0:0:100, so a third is refused if it repeats the
  // second, falls between two steps of 100 ms or goes back in time.
  const std::vector<Case> cases = {
      {"an empty line before a bad last time", start + DataRow(3600200, "b") + "\r\n\r\n" + minutes + "\r\n",
       {Sj(u8"時間データ不正②：") + minutes}},
      {"minutes out of range", start + minutes + "\r\n", {Sj(u8"時間データ不正②：") + minutes}},
      {"a full-width digit", start + Sj(u8"１:0:0:300,b") + "\r\n", {Sj(u8"時間データ不正②：１:0:0:300,b")}},
      {"two rows at one time", start + DataRow(3600100, "b") + "\r\n", {order + "1:0:0:100"}},
      {"a row off the grid", start + DataRow(3600150, "b") + "\r\n", {order + "1:0:0:150"}},
      {"a row before the one above it", start + DataRow(3600000, "b") + "\r\n", {order + "1:0:0:0"}},
      {"no data row", Sj(kLogHeader) + "\r\n", {Sj(u8"時間データが無い")}},
      {"one data row and an empty line", Sj(kLogHeader) + "\r\n" + DataRow(3600000, "a") + "\r\n\r\n<--end\r\n",
       {Sj(u8"時間データが1つ"), Sj(u8"時間データ不正【A】：2:"),
        Sj(u8"読み込んだ問題の最後尾に空行が入っていないかチェックしてください。")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A good build comes first, so that there are rows, a rate and a ticked announcement box for
    // the refused log to clear away. The box, the messages and the sends are then reset, since
    // this build has touched them too.
    Build(Log(3600000, 31, {{0, "ab"}, {10, "cd"}, {20, "e"}}));
    ASSERT_EQ(Table().RowCount, 32);
    Window().CheckBox12->SetChecked(false);
    dialogs.Records.clear();
    Sent.clear();
    Window().RichEdit9->Lines().SetText(c.text);
    Window().Button6->Click();
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Table().RowCount, 0);
    EXPECT_EQ(Table().BuiltRowCount, 0);
    EXPECT_EQ((std::vector<int>{Table().FirstSpeechRow, Table().SecondSpeechRow, Table().LastSpeechRow,
                                Table().LastDataRow, Table().LogFirstSpeechRow, Table().SpeechRate}),
              (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Sent.empty()) << "no rate goes to the main program";
    EXPECT_FALSE(Window().CheckBox12->Checked()) << "no speech rate, no announcement";
  }
}

TEST_F(PartnerProgramBuild, TheWriteBackGivesTheBuiltRowsAsLogRows) {
  std::string full = TimeText(3600100);
  // Each cell holds its own column number, so a lost or shifted column would show in the
  // comparison.
  for (int column = 1; column <= 31; ++column) full += "," + std::to_string(column);
  full += Sj(u8",[表示a1][経過a1]");
  const Texts log = {Sj(kLogHeader),
                     Sj(u8"<----/tmp/連係問題.pt4---->"),
                     DataRow(3600000, Sj(u8"表示"), Sj(u8"[空行]")),
                     full,
                     Sj(u8"<-,comment,with commas"),
                     TimeText(3600200) + ",short"};
  Build(log);
  ASSERT_EQ(Table().RowCount, 6);
  // This line is in the view but not in the table, so it must not turn up in the write-back.
  Window().RichEdit9->Lines().Add(DataRow(3600300, "after the build"));
  Window().Button34->Click();

  const std::string comment = Sj(u8"[コメント行]");
  std::string header = Sj(kLogHeader);
  header.replace(header.rfind(',') + 1, std::string::npos, comment);
  // Rows come back filled up to 33 fields. The file line has no comma and gets 31 and the tag's;
  // the comment already has two and gets 29 and the tag's. The short time row is filled with empty
  // cells and gets no comment tag.
  const Texts expected = {header,
                          Sj(u8"<----/tmp/連係問題.pt4---->") + std::string(31, ',') + "," + comment,
                          log[2],
                          full,
                          Sj(u8"<-,comment,with commas") + std::string(29, ',') + "," + comment,
                          TimeText(3600200) + ",short" + std::string(31, ',')};
  EXPECT_EQ(LinesOf(*Window().RichEdit4), expected) << "the rows built, not the view's lines";

  // What recording adds to a row comes back with it.
  Window().Table.Cell(12, 2) = Sj(u8"確定");
  Window().Button34->Click();
  // The utterance is in column 1, so 11 commas lead to column 12, where the new text stands, and
  // 19 more and the last one lead to the tag in column 32.
  EXPECT_EQ(Window().RichEdit4->Lines()[2], TimeText(3600000) + "," + Sj(u8"表示") + std::string(11, ',') + Sj(u8"確定") +
                                                std::string(19, ',') + "," + Sj(u8"[空行]"));
}

}  // namespace
}  // namespace partner_test
