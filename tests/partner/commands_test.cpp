// The practice-remote commands that load and save logs and run the log
// function without a problem.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

namespace fs = std::filesystem;

// Whether every line of part stands in whole, in order: the table build
// that follows a load adds the empty rows that a log leaves out.
bool InOrderWithin(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  // The search position moves past each match, so a line that part holds twice must stand twice in
  // whole: {a, a} is not in order within {a, b}. An empty part is found in anything.
  auto at = whole.begin();
  for (const std::string& line : part) {
    at = std::find(at, whole.end(), line);
    if (at == whole.end()) return false;
    ++at;
  }
  return true;
}

// Messages to the main program start with a two-character code, here "09", followed by their text.
// The tests compare this one whole, as the last message of a load whether it succeeded or not.
const char8_t kLoadOver[] = u8"09$Partnerの処理終了待ち解除$";
// The busy and done messages share the code "0A" and differ in their text alone. A save command
// must send them as a pair around whatever else it sends, also when nothing gets written.
const char8_t kBusy[] = u8"0A★Partnerのメモリ処理終了待ち開始★";
const char8_t kDone[] = u8"0A★Partnerのメモリ処理終了待ち終了★";

// The tests hand a command straight to the window through Run, then read the outcome from the
// recorded sends, the scripted dialogs, the window's controls and the files in the partner folder.
class PartnerProgramCommandsTest : public PartnerFixture {
protected:
  // The date and time that saved files' names begin with, as SetUp sets the clock.
  static inline const std::u8string kStem = u8"2025_09_11-14_40_23";

  // kStem is this date and time written with padded numbers: month 9 becomes 09. A change to the
  // clock here must be made in kStem too, or the saved files are looked for under wrong names.
  void SetUp() override {
    StartRecordingSends();
    loop.SetLocalTime({2025, 9, 11, 14, 40, 23, 0});
  }
  void Run(const char* code, const std::u8string& payload) { Window().RunPracticeCommand(code, Sj(payload)); }
  // The folder and the name are joined without a separator, so PartnerFolder has to end in one.
  std::string InFolder(const std::u8string& name) { return Window().PartnerFolder + Sj(name); }

  // A recorded practice: its table written back gives these rows.
  static std::vector<std::string> Recorded() {
    // Four lines with one of each kind: the header, a row with a speech text and a display text,
    // an empty row 100 ms later, and a row with an in-progress text only. WithoutEmptyRows counts
    // on the empty row being at index 2.
    return {LogHeader(u8"[コメント行]"), LogRow("14:0:0:0", {{1, u8"始めます"}, {12, u8"はじめ"}}, u8"[音声][表示t]"),
            LogRow("14:0:0:100", {}, u8"[空行]"), LogRow("14:0:0:200", {{13, u8"つぎ"}}, u8"[経過t]")};
  }
  static std::vector<std::string> WithoutEmptyRows() {
    std::vector<std::string> rows = Recorded();
    // Index 2 is the [空行] row of Recorded; a row added before it there would make this drop the
    // wrong one.
    rows.erase(rows.begin() + 2);
    return rows;
  }
  static std::vector<std::string> WithPathLine(std::vector<std::string> rows, const std::string& path) {
    // A saved file names its own path on the second line, directly below the header. The rows are
    // taken by value, so the caller's list stays as it was.
    rows.insert(rows.begin() + 1, "<----" + path + "---->");
    return rows;
  }
};

TEST_F(PartnerProgramCommandsTest, LoadingEachBuiltInSampleByNameReportsItAndEndsTheLoad) {
  // Names as the main program's list sends them, and the memo that holds each.
  const std::u8string names[] = {u8"●例題1【A】【301】【全文】",        u8"●例題1【A】【350】【全文】",
                                 u8"●例題1【A】【250】【全文】",        u8"〇例題1【297】一人連携入力用",
                                 u8"〇例題1【354】一人連携入力用",      u8"〇例題1【247】一人連携入力用",
                                 u8"〇例題1★3行★【248】一人連携入力用", u8"〇例題1★3行★【354】一人連携入力用",
                                 u8"●例題1【B】【303】【全文】",        u8"●例題1【C】【350】【要約】"};
  // The index ties a name to its memo: names[memo] must load SampleMemos[memo], so the order of
  // the list above is part of the expectation.
  for (size_t memo = 0; memo < std::size(names); ++memo) {
    SCOPED_TRACE(U8(names[memo]));
    // The list and the memo get a leftover entry first. Without it the two counts of 0 below would
    // hold even if the load cleared nothing.
    Window().ListBox1->Items().Assign({"1"});
    Window().Memo1->Lines().Assign({"3"});
    // Sent collects across turns; emptied here, its front is the first message of this load and
    // not of the one before.
    Sent.clear();
    Run("22", names[memo]);

    EXPECT_TRUE(InOrderWithin(LinesOf(*Window().SampleMemos[memo]), LinesOf(*Window().RichEdit9)));
    EXPECT_EQ(Utf8(Window().Label9->Caption()), U8(names[memo]));
    EXPECT_EQ(Window().ListBox1->Items().Count(), 0);
    EXPECT_EQ(Window().Memo1->Lines().Count(), 0);
    ASSERT_FALSE(Sent.empty());
    // Only the ends of the sequence are fixed: the sample's name under "04" comes first and the
    // end of the load last.
    EXPECT_EQ(Utf8(Sent.front()), "04" + U8(names[memo]));
    EXPECT_EQ(Utf8(Sent.back()), U8(kLoadOver));
  }
}

TEST_F(PartnerProgramCommandsTest, ALoadOfNoKnownSampleOrOfNoFileKeepsTheLogViewAndStillEndsTheLoad) {
  // A header and one data row, so a table built from this view has 2 rows.
  const std::vector<std::string> log = {LogHeader(), LogRow("14:0:0:0", {{1, u8"前の問題"}}, u8"[音声]")};
  // A name that is no sample builds the table from the view again; a
  // cancelled dialog changes nothing, the table with what was recorded into
  // it included.
  struct Case {
    std::u8string payload;
    std::string answer;
    std::u8string message;  // empty: none
    // 2 shows that the table was built again from the view, 0 that it was left as the loop set it
    // before the command.
    int rows;
  };
  for (const Case& c :
       {Case{u8"●例題9【A】【301】【全文】", "", u8"【エラー】　内蔵問題の名前指定ミス！！", 2},
        Case{u8"", "", u8"【エラー】　内蔵問題の名前指定ミス！！", 2}, Case{u8"$連係ログ読込み", "cancel", u8"", 0}}) {
    SCOPED_TRACE(U8(c.payload));
    Window().RichEdit9->Lines().Assign(log);
    // Both counts start at 0 so that a rebuild can be told from no rebuild: the log in the view
    // would give 2.
    Window().Table.RowCount = Window().Table.BuiltRowCount = 0;
    dialogs.Records.clear();
    // The answer is for the file dialog, which only the third case opens; the first two pass a
    // sample name, and their first record is the error box.
    dialogs.Answers = {c.answer};
    Sent.clear();
    Run("22", c.payload);

    ASSERT_FALSE(dialogs.Records.empty());
    if (c.message.empty())
      EXPECT_EQ(dialogs.Records[0].Kind, "open");
    else
      EXPECT_EQ(Utf8(dialogs.Records[0].Text), U8(c.message));
    // The view keeps the earlier problem, with no second one-person tail.
    EXPECT_EQ(LinesOf(*Window().RichEdit9), log);
    EXPECT_EQ(Window().Table.RowCount, c.rows);
    // The caption still says that nothing was saved or loaded, since a failed load must not put
    // its name there.
    EXPECT_EQ(Utf8(Window().Label9->Caption()), U8(u8"保存・読込なし"));
    ASSERT_FALSE(Sent.empty());
    // A load that brought nothing in must not report a name under "04".
    EXPECT_FALSE(Sent.front().starts_with("04"));
    EXPECT_EQ(Utf8(Sent.back()), U8(kLoadOver));
  }
}

TEST_F(PartnerProgramCommandsTest, ALoadThroughTheDialogReportsTheFileAndEndsTheLoad) {
  const std::vector<std::string> log = {LogHeader(), LogRow("14:0:0:0", {{1, u8"読んだ問題"}}, u8"[音声]")};
  WriteFile(U8(u8"問題.pt4"), WithCrLf(log));
  // An answer of "ok:" and a path closes the dialog as if the user had chosen that file.
  dialogs.Answers = {"ok:" + InFolder(u8"問題.pt4")};
  Run("22", u8"$連係ログ読込み");

  EXPECT_EQ(LinesOf(*Window().RichEdit9), log);
  EXPECT_EQ(Window().Table.RowCount, 2) << "built";
  // At least the report of the file and the end of the load must be there.
  ASSERT_GE(Sent.size(), 2u);
  // The report carries the file's name without its folder. It is searched for, not expected at a
  // fixed place, as other messages may go out around it.
  EXPECT_NE(std::find(Sent.begin(), Sent.end(), Sj(u8"04問題.pt4")), Sent.end());
  EXPECT_EQ(Utf8(Sent.back()), U8(kLoadOver));
}

// A file whose log the build refuses is not loaded: the problem before it,
// with what was recorded into its table, stays; the main program hears of no
// new file, and the save that follows writes the earlier problem.
TEST_F(PartnerProgramCommandsTest, ARefusedFileLeavesTheProblemLoadedBeforeIt) {
  const std::u8string sample = u8"●例題1【A】【301】【全文】";
  // The refusal ends with the time of the row that goes backwards: after 14:0:0:100 comes
  // 14:0:0:0, so the first case expects this text followed by "14:0:0:0".
  const std::string order = Sj(u8"100m秒おきにしようとしたら、時刻が昇順ではない。");
  struct Case {
    const char* name;
    std::vector<std::string> log;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"rows out of order",
       {LogHeader(), LogRow("14:0:0:100", {{1, u8"後"}}, u8"[音声]"), LogRow("14:0:0:0", {{1, u8"前"}}, u8"[音声]"),
        LogRow("14:0:0:200", {{1, u8"次"}}, u8"[音声]")},
       {order + "14:0:0:0"}},
      // The build itself stops here, after it wrote the rows before the empty line.
      {"one data row and an empty line",
       {LogHeader(), LogRow("14:0:0:0", {{1, u8"一つ"}}, u8"[音声]"), "", "<--end"},
       {Sj(u8"時間データが1つ"), Sj(u8"時間データ不正【A】：2:"),
        Sj(u8"読み込んだ問題の最後尾に空行が入っていないかチェックしてください。")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases start from a freshly loaded sample, so the second does not depend on what the
    // first refusal left behind.
    Run("22", sample);
    const int rows = Window().Table.RowCount;
    // Row 1 is written to next and must exist in the built table.
    ASSERT_GT(rows, 2);
    // This text goes into the table alone and not into the view. A table rebuilt from the view
    // would therefore lose it, which is how the checks below tell a table that was kept from one
    // that was put back together.
    Window().Table.Cell(kTraineeDisplay, 1) = Sj(u8"記録した入力");
    Window().ListBox1->Items().Assign({"1"});
    // The state to be kept is noted after the sample's load and before the refused one: the view,
    // the shown rate, and the rate held in the table.
    const std::vector<std::string> view = LinesOf(*Window().RichEdit9);
    const std::string rate = Window().Label15->Caption();
    const int perMinute = Window().Table.SpeechRate;
    WriteFile("bad.pt4", WithCrLf(c.log));
    dialogs.Records.clear();
    dialogs.Answers = {"ok:" + InFolder(u8"bad.pt4")};
    Sent.clear();
    Run("22", u8"$連係ログ読込み");

    std::vector<std::string> messages;
    for (const auto& record : dialogs.Records)
      if (record.Kind != "open") messages.push_back(record.Text.substr(0, record.Text.find('\n')));
    EXPECT_EQ(messages, c.messages) << "the refusal is said, and no box about its 「音声」 follows";
    EXPECT_EQ(Sent, std::vector<std::string>{Sj(kLoadOver)}) << "no 04 for a file that was not loaded";
    EXPECT_EQ(LinesOf(*Window().RichEdit9), view);
    EXPECT_EQ(Window().ListBox1->Items().Count(), 1);
    EXPECT_EQ(Utf8(Window().Label9->Caption()), U8(sample));
    EXPECT_EQ(Window().Label15->Caption(), rate);
    EXPECT_EQ(Window().Table.RowCount, rows);
    EXPECT_EQ(Window().Table.SpeechRate, perMinute);
    EXPECT_EQ(Utf8(Window().Table.Cell(kTraineeDisplay, 1)), U8(u8"記録した入力"));

    Sent.clear();
    // Code "27" saves without a dialog. The payload here is a pair of names, and the file must
    // hold the text recorded before the refused load.
    Run("27", u8"佐藤,鈴木");
    // The automatic name is the stem, the table's speech rate in brackets and a fixed ending, so
    // it also shows that the rate of the earlier problem is still in use.
    const std::string saved = U8(kStem + u8"【") + std::to_string(perMinute) + U8(u8"】連係問題.pt4");
    EXPECT_NE(ReadFile(saved).find(Sj(u8"記録した入力")), std::string::npos);
    EXPECT_EQ(Sent, (std::vector<std::string>{Sj(kBusy), "03" + Sj(std::u8string(saved.begin(), saved.end())), Sj(kDone)}));
    // The next case loads the same sample under the same clock and so saves to the same name; a
    // file left here could pass for its result.
    fs::remove(FolderPath() / fs::path(std::u8string(saved.begin(), saved.end())));
  }
}

// A table that no build filled (its log was refused) writes back nothing:
// no save writes an empty log and reports it saved.
TEST_F(PartnerProgramCommandsTest, NoSaveWritesTheEmptyLogOfARefusedBuild) {
  const std::vector<std::string> refused = {LogHeader(), LogRow("14:0:0:100", {{1, u8"後"}}, u8"[音声]"),
                                            LogRow("14:0:0:0", {{1, u8"前"}}, u8"[音声]")};
  struct Case {
    const char* code;
    std::u8string payload;
    std::u8string message;  // empty: none
  };
  const Case cases[] = {
      {"27", u8"$連係ログに変換と再生準備処理と保存", u8""},
      {"27", u8"佐藤,鈴木", u8""},
      {"23", u8"$連係ログ保存", u8"連係問題が空です。"},
      {"23", u8"佐藤,鈴木", u8"連係問題が空です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + U8(c.payload));
    // A good log is built first and the refused one after it, so the save commands meet a window
    // that held rows a moment ago. None of those may reach a file.
    ShowBuiltLog(Recorded());
    Window().RichEdit9->Lines().Assign(refused);
    Window().Button6->Click();
    // Everything below rests on this state: the view holds lines, but no row of the table counts
    // as built.
    ASSERT_EQ(Window().Table.BuiltRowCount, 0);
    dialogs.Records.clear();
    // The dialog would be accepted if it came up, so a save that went on regardless would leave a
    // file for the search below to find.
    dialogs.Answers = {"ok:" + InFolder(u8"abc.pt4")};
    Sent.clear();
    Run(c.code, c.payload);

    EXPECT_EQ(Sent, (std::vector<std::string>{Sj(kBusy), Sj(kDone)}));
    std::vector<std::string> written;
    // The folder is searched by extension instead of by name, which also catches a names file or a
    // file under an unforeseen name.
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderPath()))
      if (entry.path().extension() == ".pt4" || entry.path().extension() == ".txt")
        written.push_back(entry.path().filename().string());
    EXPECT_EQ(written, std::vector<std::string>{});
    // The automatic save, code "27", stays silent; the dialog save, code "23", says that the
    // problem is empty, and that box is its single record.
    if (c.message.empty()) {
      EXPECT_TRUE(dialogs.Records.empty());
    } else {
      ASSERT_EQ(dialogs.Records.size(), 1u);
      EXPECT_EQ(Utf8(dialogs.Records[0].Text), U8(c.message));
    }
  }
}

TEST_F(PartnerProgramCommandsTest, TheDialogSaveCommandsWriteTheTableBetweenTheBusyMessages) {
  Window().Table.SpeechRate = 301;
  // Through the dialog the empty rows are kept, and the proposed name says so with [空行]あり. The 301
  // is the speech rate set above.
  const std::u8string proposed = kStem + u8"【[空行]あり】【301】連係問題.pt4";

  ShowBuiltLog(Recorded());
  // A plain "ok" takes the name that the dialog proposes, so the file is expected under that name.
  dialogs.Answers = {"ok"};
  Run("23", u8"$連係ログ保存");
  EXPECT_EQ(ReadFile(U8(proposed)), WithCrLf(WithPathLine(Recorded(), InFolder(proposed))));
  EXPECT_EQ(Sent, (std::vector<std::string>{Sj(kBusy), "03" + Sj(proposed), Sj(kDone)}));
  EXPECT_EQ(Window().RichEdit4->Lines().Count(), 0);

  Sent.clear();
  ShowBuiltLog(Recorded());
  dialogs.Answers = {"ok:" + InFolder(u8"abc.txt")};
  Run("23", u8"佐藤,鈴木");
  EXPECT_EQ(ReadFile("abc.txt"), WithCrLf(WithPathLine(Recorded(), InFolder(u8"abc.txt"))));
  // With names as the payload, a second file is written beside the first. Its name has 「名前」 before
  // the extension, so abc.txt gives abc「名前」.txt, and its one line is the payload.
  EXPECT_EQ(ReadFile(U8(u8"abc「名前」.txt")), WithCrLf({Sj(u8"佐藤,鈴木")}));
  // Two files were written, but only the log is reported, by its name without the folder.
  EXPECT_EQ(Sent, (std::vector<std::string>{Sj(kBusy), "03abc.txt", Sj(kDone)}));
}

TEST_F(PartnerProgramCommandsTest, TheAutomaticSaveCommandsLeaveOutEmptyRows) {
  Window().Table.SpeechRate = 301;
  const std::u8string name = kStem + u8"【301】連係問題.pt4";
  // The order counts: only the log file is removed at the end of a turn. Were the names to come
  // first, their file would still be there when the other payload expects none.
  for (const std::u8string payload : {u8"$連係ログに変換と再生準備処理と保存", u8"佐藤,鈴木"}) {
    SCOPED_TRACE(U8(payload));
    const bool withNames = payload == u8"佐藤,鈴木";
    Sent.clear();
    ShowBuiltLog(Recorded());
    Run("27", payload);

    EXPECT_EQ(ReadFile(U8(name)), WithCrLf(WithPathLine(WithoutEmptyRows(), InFolder(name))));
    // The turn without names expects an empty result here, the other the payload as the one line
    // of the file.
    EXPECT_EQ(ReadFile(U8(kStem + u8"【301】連係問題「名前」.pt4")), withNames ? WithCrLf({Sj(u8"佐藤,鈴木")}) : "");
    EXPECT_EQ(Sent, (std::vector<std::string>{Sj(kBusy), "03" + Sj(name), Sj(kDone)}));
    EXPECT_EQ(Window().RichEdit4->Lines().Count(), 0);
    fs::remove(FolderPath() / fs::path(name));
  }
}

// A read-only folder does not stop root, who runs the suites in CI: the
// saves go under a regular file or into a missing folder instead.
TEST_F(PartnerProgramCommandsTest, ASaveThatFailsOrIsCancelledStillEndsTheBusyTime) {
  // An empty regular file that two of the cases use as if it were a folder, so opening a file
  // below it must fail for any user.
  WriteFile("plain.txt", "");
  const std::string folder = Window().PartnerFolder;
  struct Case {
    const char* code;
    std::u8string payload;
    std::string answer, partnerFolder;
  };
  const Case cases[] = {
      {"23", u8"$連係ログ保存", "cancel", folder},
      {"23", u8"$連係ログ保存", "ok:" + folder + "plain.txt/x.pt4", folder},
      {"23", u8"佐藤,鈴木", "ok:" + folder + "plain.txt/x.txt", folder},
      {"27", u8"$連係ログに変換と再生準備処理と保存", "", folder + "missing/"},
      {"27", u8"佐藤,鈴木", "", folder + "missing/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + U8(c.payload) + " " + c.answer);
    // The dialog cases keep the real folder and fail through their answer; the automatic ones have
    // no dialog, so the folder itself is pointed at a place that does not exist.
    Window().PartnerFolder = c.partnerFolder;
    ShowBuiltLog(Recorded());
    dialogs.Answers = {c.answer};
    Sent.clear();
    Run(c.code, c.payload);
    // Busy and done with nothing between them: no file name is reported under "03" after a failure
    // or a cancel.
    EXPECT_EQ(Sent, (std::vector<std::string>{Sj(kBusy), Sj(kDone)}));
  }
  // The failed saves must neither create the missing folder nor write into the plain file.
  EXPECT_FALSE(fs::exists(FolderPath() / "missing"));
  EXPECT_EQ(fs::file_size(FolderPath() / "plain.txt"), 0u);
  EXPECT_EQ(Utf8(Window().Label9->Caption()), U8(u8"保存・読込なし"));
}

TEST_F(PartnerProgramCommandsTest, TheLogFunctionWithoutAProblemStartsWithItsHeaderAndStopsOnlyInItsMode) {
  // A stop sent before any start must leave the caption as it was, since the log function is not
  // in its mode yet.
  Run("29", u8"$問題なしログ機能の停止");
  EXPECT_EQ(Utf8(Window().Label15->Caption()), U8(u8"発話速度"));

  // Leftovers of an earlier problem, so that the start has a view, a list and a memo to clear.
  Window().RichEdit9->Lines().Assign({LogHeader()});
  Window().ListBox1->Items().Assign({"1"});
  Window().Memo1->Lines().Assign({"3"});
  Run("24", u8"$開始・問題読込なし");
  EXPECT_TRUE(Window().RadioButton29->Checked());
  EXPECT_TRUE(Window().CheckBox2->Checked());
  EXPECT_EQ(Window().RichEdit9->Lines().Count(), 0);
  const std::vector<std::string> rawLog = LinesOf(*Window().RichEdit4);
  // Both lines are read by index next, so a wrong count has to end the test here.
  ASSERT_EQ(rawLog.size(), 2u);
  EXPECT_EQ(rawLog[0], LogHeader());
  // The remark stands in column 0 and its tag in column 32, hence the 32 commas between them.
  EXPECT_EQ(Utf8(rawLog[1]), U8(u8"<--「問題なしログ機能」------>") + std::string(32, ',') + U8(u8"[コメント行] "));
  EXPECT_EQ(Window().ListBox1->Items().Count(), 0);
  EXPECT_EQ(Window().Memo1->Lines().Count(), 0);
  EXPECT_EQ(Utf8(Window().Label15->Caption()), U8(u8"●記録中"));

  // The code alone does not stop the recording; the payload has to be the stop text as well.
  Run("29", u8"ほかの言葉");
  EXPECT_TRUE(Window().CheckBox2->Checked());
  Run("29", u8"$問題なしログ機能の停止");
  EXPECT_FALSE(Window().CheckBox2->Checked());
  EXPECT_EQ(Utf8(Window().Label15->Caption()), U8(u8"記録終了・再生可"));
}

}  // namespace
}  // namespace partner_test
