// The settings files of page "保存": what "保存" and "起動時設定にする"
// write, where, and the lines each appends after the keys.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/settings_text.h"
#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"
#include "tests/support/heap_in_use.h"

namespace {

using hanaso_test::Sj;

// Saves and loads settings through the buttons of talk2e and checks the bytes written, the file
// name shown in Label67, the dialogs and the message log. Button21 saves under a chosen name,
// Button66 writes the start-up file and Button20 loads. An answer must be queued in
// dialogs.Answers before the click that opens the dialog: "ok:" with a path picks that file,
// "cancel" picks none. SettingsStartupFileTest leaves Start() to its tests, so that they can put a
// start-up file in place first. The last two tests cover the replacing of bytes that cannot be
// shown.
class SettingsFilesTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override {
    Start();
    talk2e->Edit30->SetText("PC-A");
  }

  // The name is UTF-8, so the path does not depend on the narrow encoding, and binary mode keeps
  // each CR LF as two bytes. A file that cannot be opened gives an empty string.
  std::string ReadBytes(const std::u8string& name) const {
    std::ifstream in(FolderPath() / std::filesystem::path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The file's lines, split at CR LF; the text must end with one.
  std::vector<std::string> ReadLines(const std::u8string& name) const {
    const std::string bytes = ReadBytes(name);
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    std::vector<std::string> lines;
    // Each pass goes on two bytes past the CR LF it found, so "a\r\nb\r\n" gives "a" and "b" and
    // no empty line at the end. Searching by bytes works because CR and LF are never trail bytes
    // in Shift-JIS.
    for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(bytes.substr(start, end - start));
    return lines;
  }

  static std::vector<std::string> Tail(const std::vector<std::string>& lines, size_t count) {
    // With fewer lines than asked for, all of them come back, so a short file fails the comparison
    // instead of being read before its beginning.
    return {lines.end() - std::min(count, lines.size()), lines.end()};
  }
};

// The channel is an index counted from 0 and the team a number counted from 1, so the first of
// each is the pair 0, 1.
struct StartupCase {
  int channelIndex;
  int team;
  std::vector<std::u8string> ending;
};

TEST_F(SettingsFilesTest, StartupFileEndsWithChannelAndTeamOnlyWhenTheyDifferFromTheFirst) {
  // Either value off its first is enough to write both lines: channel 2 with team 1 writes both,
  // and so does channel 0 with team 3. The first row includes the 01003 line to show that nothing
  // stands between the keys and the name.
  const std::vector<StartupCase> cases = {
      {0, 1, {u8"01003:false:練習リモコン   softalkの古いバージョン」チェック", u8"166:PC-A:自分のパソコンのホスト名（最後に書く）"}},
      {2, 1, {u8"801:2:チャンネル", u8"802:1:班", u8"166:PC-A:自分のパソコンのホスト名（最後に書く）"}},
      {0, 3, {u8"801:0:チャンネル", u8"802:3:班", u8"166:PC-A:自分のパソコンのホスト名（最後に書く）"}},
  };
  for (const StartupCase& c : cases) {
    // Channel and team are packed into one number for the trace: 201 is channel 2 with team 1, and
    // 3 is channel 0 with team 3.
    SCOPED_TRACE(c.channelIndex * 100 + c.team);
    talk2e->ComboBox2->SetItemIndex(c.channelIndex);
    talk2e->TeamNumber = c.team;
    talk2e->Button66->Click();
    const std::vector<std::string> lines = ReadLines(u8"自動読込表示設定.dp9");
    EXPECT_EQ(lines.front(), SettingsHeader());
    std::vector<std::string> expected;
    for (const std::u8string& line : c.ending) expected.push_back(Sj(line));
    EXPECT_EQ(Tail(lines, expected.size()), expected);
    EXPECT_EQ(talk2e->Label67->Caption(), Sj(u8"自動読込表示設定.dp9"));
  }
}

TEST_F(SettingsFilesTest, TheDisplayOnlyEditionsStartupFileIsTheDpk) {
  talk2e->CheckBox127->SetChecked(true);
  talk2e->Button66->Click();
  EXPECT_EQ(ReadLines(u8"自動読込表示設定.dpk").back(), Sj(u8"166:PC-A:自分のパソコンのホスト名（最後に書く）"));
  // The .dpk replaces the .dp9 and is not written beside it.
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / std::filesystem::path(u8"自動読込表示設定.dp9")));
  EXPECT_EQ(talk2e->Label67->Caption(), Sj(u8"自動読込表示設定.dpk"));
}

TEST_F(SettingsFilesTest, TheStartupFilesNameIsReadEarlyOnlyFromAThreeDigitLine) {
  talk2e->Button66->Click();
  // Another name is put in first, so that PC-A can only have come back from the file.
  talk2e->Edit30->SetText("other");
  talk2e->ReadAutoLoadHostName();
  EXPECT_EQ(talk2e->Edit30->Text(), "PC-A");

  // The same key written with five digits is passed over: the field keeps PC-A and does not take
  // PC-B. Button21 ends its files with this longer form.
  WriteFile(text::ToUtf8(Sj(u8"自動読込表示設定.dp9")),
            SettingsHeader() + "\r\n" + Sj(u8"00166:PC-B:自分のパソコンのホスト名（最後に書く）") + "\r\n");
  talk2e->ReadAutoLoadHostName();
  EXPECT_EQ(talk2e->Edit30->Text(), "PC-A");
}

TEST_F(SettingsFilesTest, SaveWritesTheChosenFileEndingWithChannelTeamAndName) {
  talk2e->ComboBox2->SetItemIndex(0);
  dialogs.Answers.push_back("ok:" + FolderSj() + Sj(u8"表示全般設定.dp9"));
  talk2e->Button21->Click();
  const std::vector<std::string> lines = ReadLines(u8"表示全般設定.dp9");
  // Stops the test before the index of the fourth line from the end could run below zero.
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines.front(), SettingsHeader());
  EXPECT_TRUE(lines[lines.size() - 4].starts_with("01003:"));
  // Channel and team are written here even at their first values, 0 and 1, where the start-up file
  // leaves them out. The keys have five digits, unlike those the start-up button appends.
  EXPECT_EQ(Tail(lines, 3), (std::vector<std::string>{Sj(u8"00801:0:チャンネル(「保存」ボタンの時のみ保存)"),
                                                      Sj(u8"00802:1:班(「保存」ボタンの時のみ保存)"),
                                                      Sj(u8"00166:PC-A:自分のパソコンのホスト名（最後に書く）")}));
  // The trail byte of "表" is a backslash: the name keeps its first character.
  EXPECT_EQ(talk2e->Label67->Caption(), Sj(u8"表示全般設定.dp9"));
}

// A settings file that could not be written is not named as the settings'
// file: the label keeps the name it had, and the message log says why.
TEST_F(SettingsFilesTest, ASaveThatFailsNamesNoFile) {
  const std::string folder = talk2e->ProgramFolder;
  struct Case {
    const char* button;
    std::function<void()> save;
  };
  const Case cases[] = {
      {"保存",
       [&] {
         // The folder "missing" does not exist, so the save goes wrong after the dialog has been
         // answered with ok.
         dialogs.Answers.push_back("ok:" + FolderSj() + "missing/other.dp9");
         talk2e->Button21->Click();
       }},
      {"起動時設定にする",
       [&] {
         // The start-up file has no dialog, so the program folder itself is pointed at the missing
         // one for the click and put back right after.
         talk2e->ProgramFolder = FolderSj() + "missing/";
         talk2e->Button66->Click();
         talk2e->ProgramFolder = folder;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    talk2e->Label67->SetCaption(Sj(u8"前の.dp9"));
    const int failures = LogCount(u8"保存できませんでした：");
    c.save();
    EXPECT_EQ(talk2e->Label67->Caption(), Sj(u8"前の.dp9"));
    EXPECT_EQ(LogCount(u8"保存できませんでした："), failures + 1);
  }
}

struct DialogCase {
  bool displayOnly;
  const char* extension;
  std::u8string proposedName;
  std::u8string filter;
};

TEST_F(SettingsFilesTest, SaveDialogOffersTheEditionsExtension) {
  const std::vector<DialogCase> cases = {
      {false, "dp9", u8"表示全般設定.dp9", u8"表示全体設定(*.dp9)|*.dp9|全てのファイル(*.*)|*.*"},
      {true, "dpk", u8"表示全般設定.dpk", u8"表示全体設定(*.dpk)|*.dpk|全てのファイル(*.*)|*.*"},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.extension);
    talk2e->CheckBox127->SetChecked(c.displayOnly);
    // A marker line: a cancelled save must leave Memo5 as it was, so the settings may not be
    // gathered into it before the dialog is answered.
    talk2e->Memo5->Lines().Assign({"before"});
    dialogs.Answers.push_back("cancel");
    talk2e->Button21->Click();
    // The click fills in the dialog before asking, so its properties can be read after the cancel.
    EXPECT_EQ(talk2e->SaveDialog1->DefaultExt, c.extension);
    EXPECT_EQ(talk2e->SaveDialog1->FileName, Sj(c.proposedName));
    EXPECT_EQ(talk2e->SaveDialog1->Filter, Sj(c.filter));
    EXPECT_EQ(talk2e->Memo5->Lines()[0], "before");
  }
}

TEST_F(SettingsFilesTest, BothSavesRefuseWhileTheZoomedFramelessScreenIsTicked) {
  talk2e->CheckBox124->SetChecked(true);
  talk2e->Memo5->Lines().Assign({"before"});
  const std::string refusal = Sj(u8"「行桁固定で拡大表示(枠なし画面)」チェックが入っている時は保存できません。");
  for (forms::Button* button : {talk2e->Button21, talk2e->Button66}) {
    dialogs.Records.clear();
    button->Click();
    // Exactly one record, the refusal, means that neither button went on to another dialog. It
    // also guards the index below.
    ASSERT_EQ(dialogs.Records.size(), 1u);
    EXPECT_EQ(dialogs.Records[0].Text, refusal);
  }
  EXPECT_EQ(talk2e->Memo5->Lines()[0], "before");
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / std::filesystem::path(u8"自動読込表示設定.dp9")));
}

struct LoadCase {
  const char* name;
  std::string bytes;
  std::u8string notice;
};

TEST_F(SettingsFilesTest, LoadReportsAFileItCannotApplyAndRaisesStartupCompleteAgain) {
  std::string binary;
  // A fixed pattern gives the same file on each run. As 7919 is odd, each stretch of 256 bytes
  // holds every byte value once, and the first byte is 0, so the file does not begin with the
  // header.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
  const std::vector<LoadCase> cases = {
      {"binary", binary, u8"表示設定ファイルのバージョンが違います"},
      {"too big", SettingsHeader() + "\r\n" + std::string(2u << 20, 'a'), u8"」は長すぎるので、初めの1行"},
      {"bad line", SettingsHeader() + "\r\nabc\r\n00039:after\r\n",
       u8"設定の2行目は番号が読めないので読み飛ばしました。"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("load.dp9", c.bytes);
    const int before = LogCount(c.notice);
    dialogs.Answers.push_back("ok:" + FolderSj() + "load.dp9");
    talk2e->Button20->Click();
    EXPECT_EQ(LogCount(c.notice), before + 1);
    EXPECT_TRUE(talk2e->StartupComplete);
    // The label names the chosen file even when nothing in it could be applied.
    EXPECT_EQ(talk2e->Label67->Caption(), "load.dp9");
  }
  // Left by the last row: the line after the unreadable one was still applied.
  EXPECT_EQ(talk2e->Edit31->Text(), "after");
}

// A settings file of line breaks would cost a line object per byte.
TEST_F(SettingsFilesTest, ALoadKeepsTheFirstLinesASettingsTextHasAndSaysSo) {
  const std::string lines = SettingsHeader() + "\r\n" + Sj(u8"00039:kept:発言者名") + "\r\n";
  // Filled up to exactly 1048576 bytes, the most a settings file may have, so the limit on lines
  // has to act and not the one on bytes.
  WriteFile("load.dp9", lines + std::string((1u << 20) - lines.size(), '\n'));
  const int64_t heapBefore = hanaso_test::HeapBytesInUse();
  dialogs.Answers.push_back("ok:" + FolderSj() + "load.dp9");
  talk2e->Button20->Click();
  // The load may hold on to at most 2 MiB, twice the size of the file, although the file has about
  // a million line breaks.
  EXPECT_LT(hanaso_test::HeapBytesInUse() - heapBefore, 2 << 20);
  EXPECT_EQ(talk2e->Memo5->Lines().Count(), 4000);
  EXPECT_EQ(talk2e->Edit31->Text(), "kept");
  EXPECT_EQ(LogCount(u8"「load.dp9」は長すぎるので、初めの4000行"), 1);
}

// A settings file of one line longer than a settings text may be is too
// large for its reader: the notice names its size and the limit, and the
// settings stay as they were.
TEST_F(SettingsFilesTest, AFileWhoseFirstLinePassesTheLimitIsRefusedByItsSize) {
  talk2e->Edit31->SetText("before");
  // One byte over the limit and without a line break, so there is no whole first line to keep.
  // 1048576 + 1 gives the 1048577 in the notice.
  WriteFile("load.dp9", std::string(kMaxSettingsFileBytes + 1, 'a'));
  dialogs.Answers.push_back("ok:" + FolderSj() + "load.dp9");
  talk2e->Button20->Click();
  EXPECT_EQ(LogCount(u8"ファイルが大きすぎるので読み込みません（1048577バイト、1048576バイトまで）："), 1);
  EXPECT_EQ(LogCount(u8"」を読み込めませんでした。"), 0);
  EXPECT_EQ(talk2e->Edit31->Text(), "before");
}

class SettingsStartupFileTest : public hanaso_test::AppFixture {};

TEST_F(SettingsStartupFileTest, AStartupFileWhoseFirstLinePassesTheLimitIsRefusedByItsSize) {
  WriteFile(text::ToUtf8(Sj(u8"自動読込表示設定.dp9")), std::string(kMaxSettingsFileBytes + 1, 'a'));
  // The file is already there, so start-up reads it on its own and must refuse it just as the load
  // button does.
  Start();
  EXPECT_EQ(LogCount(u8"ファイルが大きすぎるので読み込みません（1048577バイト、1048576バイトまで）："), 1);
  EXPECT_EQ(LogCount(u8"ファイルを読み込めませんでした。"), 0);
}

TEST_F(SettingsStartupFileTest, TheStartupFileKeepsTheFirstLinesASettingsTextHas) {
  const std::string lines = SettingsHeader() + "\r\n" + Sj(u8"00039:kept:発言者名") + "\r\n";
  WriteFile(text::ToUtf8(Sj(u8"自動読込表示設定.dp9")), lines + std::string((1u << 20) - lines.size(), '\n'));
  Start();
  EXPECT_EQ(talk2e->Edit31->Text(), "kept");
  // Only the upper bound is checked for Memo5; the kept value and the notice show that the first
  // 4000 lines were taken.
  EXPECT_LE(talk2e->Memo5->Lines().Count(), 4000);
  EXPECT_EQ(LogCount(u8"「自動読込表示設定.dp9」は長すぎるので、初めの4000行"), 1);
}

TEST_F(SettingsFilesTest, CancelledLoadAppliesNothing) {
  talk2e->Label67->SetCaption("kept");
  // Ticked, this box makes the save dialog offer .dpk; the load dialog must go on offering .dp9.
  talk2e->CheckBox127->SetChecked(true);
  dialogs.Answers.push_back("cancel");
  talk2e->Button20->Click();
  EXPECT_EQ(talk2e->OpenDialog1->DefaultExt, "dp9");
  EXPECT_EQ(talk2e->OpenDialog1->FileName, Sj(u8"表示全般設定.dp9"));
  EXPECT_EQ(talk2e->OpenDialog1->Filter, Sj(u8"表示全体設定(*.dp9)|*.dp9|全てのファイル(*.*)|*.*"));
  EXPECT_EQ(talk2e->Label67->Caption(), "kept");
  EXPECT_EQ(talk2e->Memo5->Lines().Count(), 0);
  EXPECT_TRUE(talk2e->StartupComplete);
}

struct SanitizeCase {
  std::string text;
  std::string expected;
  std::vector<std::string> logLines;  // after the marker
};

// One notice per text that had anything replaced, holding at most the
// notice's length of the replaced text, never a double-byte character cut.
TEST_F(SettingsFilesTest, SanitizeTextReplacesUnshowableBytesAndLogsOneShortNotice) {
  const std::string mu = Sj(u8"ム");  // trail byte 0x80
  const std::string a = Sj(u8"唖");   // trail byte 0xA0
  const size_t limit = TFip_list::kSanitizeNoticeTextBytes;
  const std::string longText = std::string(limit - 1, 'x') + a + "\t";
  // A byte such as 0x80 or 0xA0 is kept as the second half of a character and replaced when it
  // stands alone. Each replaced byte becomes one "@", so the length stays the same. In the last
  // row the character takes up bytes limit and limit + 1, so a cut at the limit would split it and
  // the notice stops at limit - 1.
  const std::vector<SanitizeCase> cases = {
      {"", "", {}},
      {"ab\tc\r", "ab@c@", {"ab@c@"}},
      {mu + a, mu + a, {}},
      {"x\xA0y\x80", "x@y@", {"x@y@"}},
      {"\xFD\xFE", "@@", {"@@"}},
      {longText, std::string(limit - 1, 'x') + a + "@", {std::string(limit - 1, 'x')}},
  };
  const std::string marker = Sj(u8"■表示できない文字があった⇒");
  for (const SanitizeCase& c : cases) {
    SCOPED_TRACE(c.expected);
    text::Strings& log = F_msg_box->RichEdit1->Lines();
    // The log is shared by all rows, so only lines added after this count belong to the row.
    const int before = log.Count();
    EXPECT_EQ(TFip_list::SanitizeText(c.text), c.expected);
    std::vector<std::string> added;
    for (int i = before; i < log.Count(); ++i) added.push_back(log[i]);
    std::vector<std::string> expected;
    for (const std::string& line : c.logLines) expected.push_back(marker + line);
    EXPECT_EQ(added, expected);
  }
}

TEST_F(SettingsFilesTest, TheMainCaptionIsWrittenSanitized) {
  // The control byte at the end must reach the settings text as "@", giving "Hanaso@".
  talk2e->SetCaption("Hanaso\x01");
  talk2e->Memo5->Lines().Clear();
  talk2e->WriteSettingsLines();
  const text::Strings& lines = talk2e->Memo5->Lines();
  bool found = false;
  for (int i = 0; i < lines.Count(); ++i)
    found |= lines[i] == Sj(u8"00834:Hanaso@:メインウィンドのきゃプション");
  EXPECT_TRUE(found);
}

}  // namespace
