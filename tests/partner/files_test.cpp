// Coordination log files: the saves and their names, the member-names side
// files, the loads and their encodings, and what a failed write leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/program_folder.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

namespace fs = std::filesystem;

// Drives the partner window's log saves and loads against real files and compares the results byte
// for byte. A test puts rows into the window's views, scripts the dialog answers, and only then
// runs the command or clicks the button. It then checks the file, the dialog records, the messages
// in Sent and the caption of Label9. The clock is fixed before each test, so the dated file names
// are known in advance. Sent keeps growing within a test, so loops that expect a message look at
// its last entry.
std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    // Surrogate pairs need no special care: U+1F600 arrives as two units, and each is written in
    // the chosen byte order.
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    // The braces build a string of exactly two bytes. ASCII text has a zero high byte, which a
    // zero-terminated string would lose.
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// Helpers here take names as UTF-8 and give paths in the program's own encoding through Sj, so a
// test converts both sides before it compares them.
class PartnerProgramFilesTest : public PartnerFixture {
protected:
  // The date and time that saved files' names begin with, as SetUp sets the clock.
  static inline const std::u8string kStem = u8"2025_09_11-14_40_23";

  void SetUp() override {
    StartRecordingSends();
    loop.SetLocalTime({2025, 9, 11, 14, 40, 23, 0});
  }

  // A log as the table's write-back gives it.
  static std::vector<std::string> Rows() {
    return {LogHeader(u8"[コメント行]"),
            LogRow("14:0:0:0", {{1, u8"こんにちは"}, {2, u8"こんにちは"}}, u8"[音声][手本]"),
            LogRow("14:0:0:100", {}, u8"[空行]"),
            LogRow("14:0:0:200", {{14, u8"表"}, {16, u8"$null$"}}, u8"[表示a1][経過a1]")};
  }
  // Both views get the same rows, so the expected file does not depend on which of the two a save
  // reads.
  void PrepareSave(const std::vector<std::string>& rows) {
    Window().RichEdit9->Lines().Assign(rows);
    Window().RichEdit1->Lines().Assign(rows);
  }
  // The name is appended without a separator, so PartnerFolder has to end with one.
  std::string InFolder(const std::u8string& name) { return Window().PartnerFolder + Sj(name); }
  static std::string PathLine(const std::string& path) { return "<----" + path + "---->"; }
  // The rows come by value, so the caller's list keeps its length. At least one row is required,
  // because the path line goes in after the first: header, path, then the data rows.
  static std::vector<std::string> WithPathLine(std::vector<std::string> rows, const std::string& path) {
    rows.insert(rows.begin() + 1, PathLine(path));
    return rows;
  }
  // A path built from char8_t text is read as UTF-8 whatever the locale, so Japanese names need no
  // conversion through Sj.
  bool InFolderExists(const std::u8string& name) const { return fs::exists(FolderPath() / fs::path(name)); }
};

TEST_F(PartnerProgramFilesTest, TheDialogSaveProposesTheDatedNameAndWritesItsPathAsLineTwo) {
  Window().Table.SpeechRate = 301;
  PrepareSave(Rows());
  // A bare "ok" accepts the proposed name. The record then shows the full path after "ok:", which
  // is how the proposal is checked below.
  dialogs.Answers = {"ok"};
  Window().SaveLogWithDialog();

  // Rows() contains a row tagged [空行], and the proposed name carries 【[空行]あり】 before the rate. The
  // automatic names further down have no such part.
  const std::u8string name = kStem + u8"【[空行]あり】【301】連係問題.pt4";
  const std::string path = InFolder(name);
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Kind, "save");
  EXPECT_EQ(Utf8(dialogs.Records[0].Answer), Utf8("ok:" + path));
  EXPECT_EQ(Window().SaveDialog1->DefaultExt, "pt4");
  EXPECT_EQ(Utf8(Window().SaveDialog1->Filter), U8(u8"連係問題(*.pt4)|*.pt4|全てのファイル(*.*)|*.*"));
  EXPECT_EQ(ReadFile(U8(name)), WithCrLf(WithPathLine(Rows(), path)));
  EXPECT_EQ(Utf8(Window().Label9->Caption()), U8(name));
  // The whole list is compared, so exactly one message goes out: "03" and the bare file name,
  // without its folder.
  EXPECT_EQ(Sent, std::vector<std::string>{"03" + Sj(name)});
}

TEST_F(PartnerProgramFilesTest, TheDialogProposalSaysWhenTheRateIsUnknownAndACancelLeavesNoTrace) {
  struct Case {
    bool known;
    std::u8string proposal;
  };
  for (const Case& c : {Case{true, kStem + u8"【[空行]あり】【250】連係問題.pt4"},
                        Case{false, kStem + u8"【[空行]あり】【速度不明】連係問題.pt4"}}) {
    // The rate is 250 in both cases. Only the known flag differs, so the flag alone must turn
    // 【250】 into 【速度不明】.
    Window().Table.SpeechRate = 250;
    Window().Table.SpeechRateKnown = c.known;
    PrepareSave(Rows());
    dialogs.Answers = {"cancel"};
    Window().SaveLogWithDialog();
    // The dialog keeps the proposal after a cancel, so the name can be checked even though nothing
    // was written.
    EXPECT_EQ(Utf8(Window().SaveDialog1->FileName), Utf8(InFolder(c.proposal)));
    EXPECT_FALSE(InFolderExists(c.proposal));
  }
  EXPECT_TRUE(Sent.empty());
  EXPECT_EQ(Utf8(Window().Label9->Caption()), U8(u8"保存・読込なし"));
}

TEST_F(PartnerProgramFilesTest, AutomaticSavesAreNamedByModeAndPracticeKind) {
  using Choice = forms::RadioButton* TFpartner::*;
  struct Case {
    Choice mode, kind;
    bool withNames;
    int rate;  // -1: unknown
    std::u8string name;
  };
  // RadioButton29 gives ログ機能 with or without names. Under RadioButton28 the kind decides, but with
  // names RadioButton30 yields 連係問題 where it otherwise yields 練習入力ログ. Names files are not removed
  // between cases, so a case with names must come after the case without names that shares its log
  // name, as the two ログ機能 cases do.
  const Case cases[] = {
      {nullptr, nullptr, false, 0, u8"【0】連係問題.pt4"},
      {&TFpartner::RadioButton29, nullptr, false, 301, u8"【301】ログ機能.pt4"},
      {&TFpartner::RadioButton28, &TFpartner::RadioButton34, false, 301, u8"【301】練習リモンコン作成問題.pt4"},
      {&TFpartner::RadioButton28, &TFpartner::RadioButton30, false, 301, u8"【301】練習入力ログ.pt4"},
      {&TFpartner::RadioButton28, &TFpartner::RadioButton31, false, 301, u8"【301】練習入力ログ.pt4"},
      {&TFpartner::RadioButton28, &TFpartner::RadioButton32, false, 301, u8"【301】一人連携ログ.pt4"},
      {&TFpartner::RadioButton28, &TFpartner::RadioButton33, false, 301, u8"【301】一人連携ログ.pt4"},
      {&TFpartner::RadioButton28, &TFpartner::RadioButton35, false, -1, u8"【速度不明】連係問題.pt4"},
      {&TFpartner::RadioButton29, nullptr, true, 301, u8"【301】ログ機能.pt4"},
      {&TFpartner::RadioButton28, &TFpartner::RadioButton30, true, 301, u8"【301】連係問題.pt4"},
  };
  const std::vector<Choice> modes = {&TFpartner::RadioButton28, &TFpartner::RadioButton29};
  const std::vector<Choice> kinds = {&TFpartner::RadioButton30, &TFpartner::RadioButton31, &TFpartner::RadioButton32,
                                     &TFpartner::RadioButton33, &TFpartner::RadioButton34, &TFpartner::RadioButton35};
  for (const Case& c : cases) {
    const std::u8string name = kStem + c.name;
    SCOPED_TRACE(U8(name));
    // Every button is set in every case, which clears what the previous case checked. A nullptr
    // choice equals none of the listed ones and so leaves the whole group unchecked.
    for (Choice choice : modes) (Window().*choice)->SetChecked(choice == c.mode);
    for (Choice choice : kinds) (Window().*choice)->SetChecked(choice == c.kind);
    // An unknown rate still leaves 200 in SpeechRate, so a name built from the number instead of
    // the flag would show up as 【200】.
    Window().Table.SpeechRate = c.rate < 0 ? 200 : c.rate;
    Window().Table.SpeechRateKnown = c.rate >= 0;
    PrepareSave(Rows());
    if (c.withNames)
      Window().AutoSaveLogWithNames(Sj(u8"佐藤,鈴木"));
    else
      Window().AutoSaveLog();

    EXPECT_EQ(ReadFile(U8(name)), WithCrLf(WithPathLine(Rows(), InFolder(name))));
    EXPECT_EQ(Utf8(Window().Label9->Caption()), U8(name));
    ASSERT_FALSE(Sent.empty());
    EXPECT_EQ(Utf8(Sent.back()), Utf8("03" + Sj(name)));
    // The names beside the log under the name the main program reads: "…連係問題「名前」.pt4".
    const std::u8string namesFile = name.substr(0, name.size() - 4) + u8"「名前」.pt4";
    // Cutting four units removes ".pt4", so the names suffix lands before the extension. Without
    // names the expected content is empty.
    EXPECT_EQ(ReadFile(U8(namesFile)), c.withNames ? WithCrLf({Sj(u8"佐藤,鈴木")}) : "");
    EXPECT_FALSE(InFolderExists(name + u8"MN"));
    // Several cases share a name, for example both 一人連携ログ ones. Without the removal, a later case
    // could pass on the file an earlier one wrote.
    fs::remove(FolderPath() / fs::path(name));
  }
}

TEST_F(PartnerProgramFilesTest, ALogOfOneLineIsNotSaved) {
  // The header alone counts as an empty log. The two saves together leave a single message, so
  // they do not both report it.
  PrepareSave({LogHeader()});
  Window().SaveLogWithDialog();
  Window().AutoSaveLog();
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Kind, "message");
  EXPECT_EQ(Utf8(dialogs.Records[0].Text), U8(u8"連係問題が空です。"));
  EXPECT_TRUE(Sent.empty());
  EXPECT_FALSE(InFolderExists(kStem + u8"【0】連係問題.pt4"));
}

TEST_F(PartnerProgramFilesTest, ATextSaveWritesTheMemberNamesBesideTheProgramWhereverTheLogGoes) {
  fs::create_directories(FolderPath() / "elsewhere");
  struct Case {
    std::u8string chosen, namesFile;
  };
  // The suffix goes before the last dot only: "a.b.txt" becomes "a.b「名前」.txt". A name without a
  // dot gets it at the end.
  for (const Case& c : {Case{u8"abc.txt", u8"abc「名前」.txt"}, Case{u8"a.b.txt", u8"a.b「名前」.txt"},
                        Case{u8"abc", u8"abc「名前」"}, Case{u8"abc.pt4", u8"abc「名前」.pt4"}}) {
    SCOPED_TRACE(U8(c.chosen));
    PrepareSave(Rows());
    // The log goes into a subfolder while the names file is expected directly in PartnerFolder, so
    // a mix-up of the two folders fails one of the checks below.
    const std::string path = Window().PartnerFolder + "elsewhere/" + Sj(c.chosen);
    dialogs.Answers = {"ok:" + path};
    Window().SaveLogAsTextWithNames(Sj(u8"佐藤,鈴木"));

    EXPECT_EQ(Window().SaveDialog1->DefaultExt, "txt");
    EXPECT_EQ(ReadFile("elsewhere/" + U8(c.chosen)), WithCrLf(WithPathLine(Rows(), path)));
    EXPECT_EQ(ReadFile(U8(c.namesFile)), WithCrLf({Sj(u8"佐藤,鈴木")}));
    EXPECT_FALSE(fs::exists(FolderPath() / "elsewhere" / fs::path(c.namesFile)));
    ASSERT_FALSE(Sent.empty());
    EXPECT_EQ(Utf8(Sent.back()), "03" + U8(c.chosen));
    EXPECT_EQ(Utf8(Window().Label9->Caption()), U8(c.chosen));
  }
}

// Every click saves the table as it stands, whatever a save command put
// into the save buffer before.
TEST_F(PartnerProgramFilesTest, TheSaveButtonWritesTheCurrentTableAtEveryClick) {
  ShowBuiltLog(Rows());
  // A recording that runs meanwhile keeps its raw log.
  const std::vector<std::string> recording = {Sj(u8"14:0:0:0,[表示t],こんにちは"), Sj(u8"14:0:0:0,[経過t],$null$")};
  Window().RichEdit4->Lines().Assign(recording);
  const std::string first = InFolder(u8"first.pt4"), second = InFolder(u8"second.pt4"), third = InFolder(u8"third.pt4");
  // Answers are used up in order: the first click takes first.pt4, the save command second.pt4,
  // and the last click third.pt4. Another dialog in between would shift the names.
  dialogs.Answers = {"ok:" + first, "ok:" + second, "ok:" + third};
  Window().Button4->Click();
  EXPECT_EQ(ReadFile("first.pt4"), WithCrLf(WithPathLine(Rows(), first)));
  EXPECT_EQ(LinesOf(*Window().RichEdit4), recording);

  // A save command fills the buffer with an older log; the table moves on.
  PokeAndRun(u8"23$連係ログ保存");
  std::vector<std::string> later = Rows();
  // The added row is what tells the current table from the older log in the buffer: a click that
  // saved the buffer would write a file without it.
  later.push_back(LogRow("14:0:0:300", {{12, u8"後"}}, u8"[表示t]"));
  ShowBuiltLog(later);
  // Assigned again so that the final comparison starts from a known raw log, whatever the steps in
  // between did to this view.
  Window().RichEdit4->Lines().Assign(recording);
  Window().Button4->Click();
  EXPECT_EQ(ReadFile("third.pt4"), WithCrLf(WithPathLine(later, third)));
  EXPECT_EQ(LinesOf(*Window().RichEdit4), recording);
}

TEST_F(PartnerProgramFilesTest, LoadsHonourByteOrderMarksAndEveryLineEnd) {
  const std::vector<std::string> lines = {Sj(u8"<--見出し-->"), Sj(u8"14:0:0:0,こんにちは")};
  const std::u8string a = u8"<--見出し-->", b = u8"14:0:0:0,こんにちは";
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<std::string> expected;
  };
  // All the encodings must end up as the same Shift-JIS lines, with or without a final line end.
  // In the last case the surrogate pair becomes a single "?" and the lone trailing "x", half a
  // unit, is dropped.
  const Case cases[] = {
      {"Shift-JIS, CR LF", lines[0] + "\r\n" + lines[1] + "\r\n", lines},
      {"Shift-JIS, LF", lines[0] + "\n" + lines[1], lines},
      {"Shift-JIS, CR", lines[0] + "\r" + lines[1] + "\r", lines},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + U8(a) + "\r\n" + U8(b) + "\r\n", lines},
      {"UTF-16 LE with its mark", Utf16(u"<--見出し-->\r\n14:0:0:0,こんにちは\r\n", false), lines},
      {"UTF-16 BE with its mark", Utf16(u"<--見出し-->\n14:0:0:0,こんにちは", true), lines},
      {"UTF-16 beyond code page 932, odd last byte", Utf16(u"<--\U0001F600-->\r\n", false) + "x", {"<--?-->"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteFile(U8(u8"連係問題.pt4"), c.bytes);
    // The item is there to be removed: a successful load has to empty this list.
    Window().ListBox1->Items().Add("1");
    dialogs.Answers = {"ok:" + InFolder(u8"連係問題.pt4")};
    Window().Button5->Click();

    EXPECT_EQ(LinesOf(*Window().RichEdit9), c.expected);
    EXPECT_EQ(Window().ListBox1->Items().Count(), 0);
    EXPECT_EQ(Utf8(Window().Label9->Caption()), U8(u8"連係問題.pt4"));
    ASSERT_FALSE(Sent.empty());
    EXPECT_EQ(Utf8(Sent.back()), U8(u8"04連係問題.pt4"));
  }
  EXPECT_EQ(Window().OpenDialog1->DefaultExt, "pt4");
}

TEST_F(PartnerProgramFilesTest, ALoadThatReadsNoFileKeepsTheLogView) {
  const std::vector<std::string> log = {LogHeader(), LogRow("14:0:0:0", {{1, u8"そのまま"}}, u8"[音声]")};
  WriteFile("big.pt4", "");
  // The size becomes 67108864 + 1 = 67108865 bytes, one above the limit, and both numbers appear
  // in the expected message.
  fs::resize_file(FolderPath() / "big.pt4", (64u << 20) + 1);
  fs::create_directories(FolderPath() / "folder.pt4");
  struct Case {
    const char* label;
    std::string answer;
    std::u8string lead, message;  // empty: none
  };
  const Case cases[] = {
      {"cancelled", "cancel", u8"", u8""},
      {"missing", "ok:" + InFolder(u8"missing.pt4"), u8"ファイル ", u8" を開けません。"},
      {"a folder", "ok:" + InFolder(u8"folder.pt4"), u8"ファイル ", u8" を開けません。"},
      {"above 64 MB", "ok:" + InFolder(u8"big.pt4"),
       u8"ファイルが大きすぎるので読み込みません（67108865バイト、67108864バイトまで）：", u8""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Window().RichEdit9->Lines().Assign(log);
    Window().ListBox1->Items().Assign({"1"});
    dialogs.Records.clear();
    dialogs.Answers = {c.answer};
    Window().LoadLogWithDialog();

    EXPECT_EQ(LinesOf(*Window().RichEdit9), log);
    EXPECT_EQ(Window().ListBox1->Items().Count(), 1);
    // An empty lead marks the cancelled case, where the proposed name remains. Otherwise the name
    // is the answer without its three characters "ok:".
    EXPECT_EQ(Utf8(Window().OpenDialog1->FileName),
              c.lead.empty() ? Utf8(InFolder(u8"時刻付き連係ログ.pt4")) : Utf8(c.answer.substr(3)));
    if (c.lead.empty()) {
      EXPECT_EQ(dialogs.Records.size(), 1u);
    } else {
      // The first record is the open dialog itself and the second is the error message, whose path
      // sits between lead and message.
      ASSERT_EQ(dialogs.Records.size(), 2u);
      EXPECT_EQ(Utf8(dialogs.Records[1].Text), U8(c.lead) + Utf8(c.answer.substr(3)) + U8(c.message));
    }
  }
  EXPECT_TRUE(Sent.empty());
  EXPECT_EQ(Utf8(Window().Label9->Caption()), U8(u8"保存・読込なし"));
}

// A read-only folder does not stop root, who runs the suites in CI: a path
// under a regular file or in a missing folder cannot be created by anyone.
TEST_F(PartnerProgramFilesTest, AWriteThatFailsShowsTheErrorAndStopsTheSave) {
  WriteFile("plain.txt", "");
  const std::string folder = Window().PartnerFolder;
  const std::string underAFile = folder + "plain.txt/x.pt4";
  struct Case {
    const char* label;
    std::string partnerFolder, answer;
    void (*save)(TFpartner&);
    std::string failedPath;
  };
  // In the text save the log itself has a valid folder and only the names file fails, yet no "03"
  // message may follow. In the automatic save with names the error must name the log, so the save
  // stops there and does not go on to report the names file.
  const Case cases[] = {
      {"dialog save", folder, "ok:" + underAFile, [](TFpartner& w) { w.SaveLogWithDialog(); }, underAFile},
      {"text save, its names file", folder + "missing/", "ok:" + folder + "log.txt",
       [](TFpartner& w) { w.SaveLogAsTextWithNames("a,b"); }, folder + Sj(u8"missing/log「名前」.txt")},
      {"automatic save", folder + "missing/", "", [](TFpartner& w) { w.AutoSaveLog(); },
       folder + "missing/" + Sj(kStem + u8"【0】連係問題.pt4")},
      {"automatic save with names", folder + "missing/", "", [](TFpartner& w) { w.AutoSaveLogWithNames("a,b"); },
       folder + "missing/" + Sj(kStem + u8"【0】連係問題.pt4")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Window().PartnerFolder = c.partnerFolder;
    PrepareSave(Rows());
    dialogs.Records.clear();
    dialogs.Answers = {c.answer};
    c.save(Window());

    ASSERT_FALSE(dialogs.Records.empty());
    // The last record is read because a save dialog leaves its own record before the error.
    EXPECT_EQ(Utf8(dialogs.Records.back().Text),
              Utf8(Sj(u8"ファイル ") + c.failedPath) + U8(u8" を作成できません。　元のファイルは変更していません。"));
    EXPECT_FALSE(fs::exists(text::ToSystemPath(c.failedPath)));
  }
  // A save must not create the folder it lacks.
  EXPECT_FALSE(fs::exists(FolderPath() / "missing"));
  EXPECT_TRUE(Sent.empty());
  EXPECT_EQ(Utf8(Window().Label9->Caption()), U8(u8"保存・読込なし"));
}

TEST_F(PartnerProgramFilesTest, TheCopyForSavingLeavesOutRowsThatCarryNothing) {
  const std::string comment = Sj(u8"<--コメント-->");
  const std::string shown = LogRow("14:0:0:0", {{14, u8"表示"}}, u8"[表示a1]");
  const std::string partnerOnly = LogRow("14:0:0:100", {{31, u8"経過"}}, u8"[経過r]");
  const std::string tagOnly = LogRow("14:0:0:200", {}, u8"[表示a1]");
  // Four lines must go: the empty one, the [空行] row, the row of empty fields and the short
  // "14:0:0:200,,". A tag other than [空行] is enough to keep a row whose cells are all empty, and
  // so is text in column 31.
  Window().RichEdit4->Lines().Assign({LogHeader(), comment, "", LogRow("14:0:0:0", {}, u8"[空行]"), shown,
                                      LogRow("14:0:0:100", {}, u8""), partnerOnly, "14:0:0:200,,", tagOnly});
  // Old content in the target must be replaced, not extended.
  Window().RichEdit1->Lines().Assign({"old"});
  Window().ListBox1->Items().Assign({"1"});
  Window().Memo1->Lines().Assign({"3"});
  Window().CopyLogWithoutEmptyRows();

  EXPECT_EQ(LinesOf(*Window().RichEdit1),
            (std::vector<std::string>{LogHeader(), comment, shown, partnerOnly, tagOnly}));
  EXPECT_EQ(Window().ListBox1->Items().Count(), 0);
  EXPECT_EQ(Window().Memo1->Lines().Count(), 0);
}

}  // namespace
}  // namespace partner_test
