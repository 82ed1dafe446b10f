// The editor's files: the caret text's load and save, the slide roll save,
// the SAMI export (against a golden file and a real caption reader) and the
// window layout file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"
#include "tests/slide_editor/slide_editor_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/heap_in_use.h"
#include "tests/support/machine_lacks.h"
#include "test_folders.h"

namespace hanaso_test {
namespace {

using forms::AsUser;

// The golden files lie beside the fixtures folder, not in it, hence the parent path.
// HANASO_FIXTURES must not end in a slash, or parent_path would strip only the slash and stay in
// the folder.
std::string Golden(const std::u8string& name) {
  return ReadBytes(std::filesystem::path(HANASO_FIXTURES).parent_path() / "slide_editor" / "golden" / name);
}

// A caret text whose pages the golden SAMI file holds: a first page without
// time, a timed page with a ruby line, an empty line, a minute past 59, a
// comment and a setting line that the export leaves out.
const std::vector<std::u8string> kCaretText = {
    u8"$設定$,1001,clBlack",
    u8"/",
    u8"はじめ",
    u8"/,00:00:10:000",
    u8"^今日[きょう]は、,3",
    u8"よい　　　てんき,ルビ",
    u8"<-ここは書かない",
    u8"/",
    u8"",
    u8"/,00:60:00:000",
    u8"^よい天気[てんき],2",
    u8"/",
    u8"おわり",
};

// Drives the editor's file commands through scripted dialogs. A load takes three steps in this
// order: Pick sets the dialog's answer, the click starts the read, and UntilRead serves the loop
// until the file is taken; checks made before the last step see the old state. The saves are
// checked right after the click.
class EditorFilesTest : public SlideEditorFixture {
protected:
  // The base SetUp starts the program and has to run first, since Editor() dereferences the window
  // pointer.
  void SetUp() override {
    SlideEditorFixture::SetUp();
    TF_slide_editer& e = Editor();
    e.PageControl1->SetActivePage(e.TabSheet3);
  }

  // The next file dialog picks this file of the program folder.
  void Pick(const std::u8string& name) { dialogs.Answers = {"ok:" + FolderSj() + Sj(name)}; }
  std::string FileBytes(const std::u8string& name) const { return ReadBytes(FolderPath() / name); }

  // Goes through a real file and the load button, so setting lines, page list and first page are
  // set up as in use. UntilRead's ASSERT returns from UntilRead alone: if the read never finishes,
  // the failure is recorded but the test goes on with the old text.
  void LoadCaretText(const std::vector<std::u8string>& lines) {
    WriteFile("caret.txt", FileOf(lines));
    Pick(u8"caret.txt");
    AsUser(*Editor().Button63).Click();
    UntilRead();
  }

  // Skips file and dialog: the caret lines go straight into RichEdit3, which WriteSami turns into
  // SAMI in place. Head and closing lines make 29 together, so a shorter result is returned whole;
  // cutting it would make the start iterator pass the end. Exactly 29 lines give an empty body.
  std::vector<std::string> Sami(const std::vector<std::u8string>& caret) {
    Editor().RichEdit3->Lines().Assign(Lines(caret));
    EXPECT_EQ(Editor().WriteSami(), 0);
    const std::vector<std::string>& all = Editor().RichEdit3->Lines().Lines();
    // The body: after the 26 head lines, before the three closing lines.
    return all.size() < 29 ? all : std::vector<std::string>(all.begin() + 26, all.end() - 3);
  }

  // Clears the memo first, so the result holds this write's lines and nothing from an earlier
  // read. It returns a copy, which stays valid when a later ReadLayout fills the same memo.
  std::vector<std::string> LayoutWritten() {
    Editor().Memo5->Lines().Clear();
    Editor().WriteEditorLayout();
    return Editor().Memo5->Lines().Lines();
  }
  // The reader returns 0 for a refused or broken layout too, so this check does not mean the
  // layout was applied. Tests have to look at the window, RichEdit11 or the notices.
  void ReadLayout(const std::vector<std::string>& lines) {
    Editor().Memo5->Lines().Assign(lines);
    EXPECT_EQ(Editor().ReadEditorLayout(), 0);
  }
  // Puts the header the reader demands before lines of the form "key:value:remark". With the keys
  // in order from 000, key n therefore stands at index n + 1.
  std::vector<std::string> LayoutOf(const std::vector<std::u8string>& keyLines) {
    std::vector<std::string> lines = {Sj(u8"999:＜スライドエディタ番号付き表示設定ファイル１＞")};
    for (const std::u8string& line : keyLines) lines.push_back(Sj(line));
    return lines;
  }
};

// === Caret text ===

TEST_F(EditorFilesTest, LoadSetsSettingLinesAsideListsThePagesAndSaveLeavesThemOut) {
  TF_slide_editer& e = Editor();
  LoadCaretText(kCaretText);
  EXPECT_TRUE(e.CaretTextLoaded);
  EXPECT_EQ(e.Label11->Caption(), "caret.txt");
  EXPECT_EQ(e.Memo1->Lines().Lines(), Lines({u8"$設定$,1001,clBlack"}));
  // The 13 lines of kCaretText less the one setting line leave 12.
  EXPECT_EQ(e.RichEdit7->Lines().Count(), static_cast<int>(kCaretText.size()) - 1);
  EXPECT_EQ(e.RichEdit8->Lines().Count(), 6) << "five pages and the end entry";
  EXPECT_EQ(e.RichEdit4->Lines().Lines(), Lines({u8"はじめ"})) << "the first page is loaded";
  EXPECT_EQ(e.Edit52->Text(), "/");
  EXPECT_FALSE(e.GroupBox57->Visible());
  EXPECT_GE(LogCount(u8"キャレット形式スライド前ロールを読み込みます。"), 1);

  Pick(u8"saved.txt");
  AsUser(*e.Button66).Click();
  // Dropping the first element is enough because kCaretText has its only setting line there. The
  // comment line "<-" stays: a caret text save keeps it, unlike the exports.
  const std::vector<std::u8string> withoutSettings(kCaretText.begin() + 1, kCaretText.end());
  EXPECT_EQ(FileBytes(u8"saved.txt"), FileOf(withoutSettings));
  EXPECT_EQ(e.Label98->Caption(), "saved.txt");
}

// Pages are bounded as a roll's are: a text of more is refused before it
// costs memory, and one at the bound costs memory in proportion to its size.
TEST_F(EditorFilesTest, ACaretTextOfMorePagesThanARollHoldsIsRefused) {
  TF_slide_editer& e = Editor();
  // A small text is loaded first, so that the refusal has something to leave untouched: the
  // working lines and the file name shown are compared with it afterwards.
  LoadCaretText({u8"/", u8"前"});
  const std::vector<std::string> working = e.RichEdit7->Lines().Lines();
  const std::string pages = std::to_string(TF_slide_editer::kMostCaretPages);
  const std::u8string notice =
      u8"ページが多すぎるので読み込みません（" + std::u8string(pages.begin(), pages.end()) + u8"ページまで）：";
  // Two million pages of two bytes each make a file of 4,000,000 bytes.
  std::string flood;
  for (int i = 0; i < 2'000'000; ++i) flood += "/\n";
  WriteFile("flood.txt", flood);
  // Measured while the flood string is alive, so the string counts on both sides and cancels out.
  // The second reading comes after the read has ended, so the difference is what stays allocated,
  // not the peak.
  const int64_t before = HeapBytesInUse();
  Pick(u8"flood.txt");
  AsUser(*e.Button63).Click();
  UntilRead();
  // The limit of 1 MiB is well below the 4 MB of the file, so merely keeping the refused text
  // would fail here.
  EXPECT_LT(HeapBytesInUse() - before, 1 << 20);
  EXPECT_EQ(LogCount(notice), 1);
  EXPECT_EQ(e.RichEdit7->Lines().Lines(), working);
  EXPECT_EQ(e.Label11->Caption(), "caret.txt");

  // Each page takes 7 bytes in CP932: "/" and its line end, two double-byte characters and a line
  // end. The limit of 64 times the size below thus allows 448 bytes a page.
  std::string atTheBound;
  for (size_t page = 0; page < TF_slide_editer::kMostCaretPages; ++page) atTheBound += Sj(u8"/\nあい\n");
  WriteFile("bound.txt", atTheBound);
  const int64_t beforeBound = HeapBytesInUse();
  Pick(u8"bound.txt");
  AsUser(*e.Button63).Click();
  UntilRead();
  EXPECT_EQ(e.RichEdit8->Lines().Count(), static_cast<int>(TF_slide_editer::kMostCaretPages) + 1);
  EXPECT_LT(HeapBytesInUse() - beforeBound, static_cast<int64_t>(64 * atTheBound.size()));
  // Still the one notice from the flood: the bound itself is allowed, and only a page more is
  // refused.
  EXPECT_EQ(LogCount(notice), 1);
}

TEST_F(EditorFilesTest, SaveWritesTheEditFrameBackFirst) {
  TF_slide_editer& e = Editor();
  LoadCaretText({u8"/", u8"one", u8"/", u8"two"});
  // Changes the frame of the loaded first page and nothing else. No command has stored the edit
  // yet, so "ONE" can reach the file only if the save itself takes it over.
  e.RichEdit4->Lines().Assign(Lines({u8"ONE"}));
  Pick(u8"saved.txt");
  AsUser(*e.Button66).Click();
  EXPECT_EQ(FileBytes(u8"saved.txt"), FileOf({u8"/", u8"ONE", u8"/", u8"two"}));
}

TEST_F(EditorFilesTest, ACancelledLoadChangesNothing) {
  TF_slide_editer& e = Editor();
  const std::vector<std::string> frame = e.RichEdit4->Lines().Lines();
  dialogs.Answers = {"cancel"};
  AsUser(*e.Button63).Click();
  // The loop is served although no read is expected, so that one started in spite of the cancel
  // would have landed before the checks.
  UntilRead();
  EXPECT_FALSE(e.CaretTextLoaded);
  EXPECT_EQ(e.Label11->Caption(), Sj(u8"読み込みなし"));
  EXPECT_EQ(e.RichEdit4->Lines().Lines(), frame);
}

// Without a caret text the saves and the export tell so and offer no dialog.
TEST_F(EditorFilesTest, SavesAndExportNeedACaretText) {
  TF_slide_editer& e = Editor();
  for (forms::Button* button : {e.Button66, e.Button86, e.Button105}) {
    SCOPED_TRACE(button->Name());
    // Counted anew for each button, since the log keeps the notices of the buttons before it.
    const int before = LogCount(u8"前ロールが読み込まれていません。");
    const size_t dialogsBefore = dialogs.Records.size();
    AsUser(*button).Click();
    EXPECT_EQ(LogCount(u8"前ロールが読み込まれていません。") - before, 1);
    EXPECT_EQ(dialogs.Records.size(), dialogsBefore);
  }
}

// === Slide roll ===

TEST_F(EditorFilesTest, SlideRollSaveWritesTheConvertedRoll) {
  TF_slide_editer& e = Editor();
  // The setting line and the "<-" line must leave no trace in the roll: six caret lines become
  // header, "はじめ", header, "つぎ".
  LoadCaretText({u8"$設定$,1001,clBlack", u8"/,00:00:01:000", u8"はじめ", u8"<-メモ", u8"/", u8"つぎ"});
  Pick(u8"roll.sl1");
  AsUser(*e.Button86).Click();
  const std::vector<std::string>& roll = e.RichEdit2->Lines().Lines();
  ASSERT_EQ(roll.size(), 4u) << "two pages of a line each";
  EXPECT_EQ(roll[0].rfind('-', 0), 0u) << U(roll[0]);
  EXPECT_EQ(roll[1].rfind(Sj(u8"はじめ,"), 0), 0u) << U(roll[1]);
  EXPECT_EQ(roll[3].rfind(Sj(u8"つぎ,"), 0), 0u) << U(roll[3]);
  std::string file;
  // The expected file is built from the roll shown in RichEdit2, so this compares file and window.
  // What the roll should contain is checked separately by the prefixes above.
  for (const std::string& line : roll) file += line + "\r\n";
  EXPECT_EQ(FileBytes(u8"roll.sl1"), file);
  EXPECT_EQ(e.Label1->Caption(), "roll.sl1");
  EXPECT_EQ(e.Label1->Parent(), e.GroupBox63) << "the roll's name stands beside its button";
  EXPECT_FALSE(e.GroupBox41->Visible());
}

// A text line before the first page line makes the conversion refuse the
// text: the chosen file keeps what it held.
TEST_F(EditorFilesTest, ARefusedConversionLeavesTheChosenFileAsItWas) {
  TF_slide_editer& e = Editor();
  LoadCaretText({u8"まえ", u8"/", u8"はじめ"});
  // Written before the click, so the dialog names a file that already has content. A save that
  // opened it for writing before converting would empty it.
  WriteFile("roll.sl1", "kept\r\n");
  Pick(u8"roll.sl1");
  AsUser(*e.Button86).Click();
  EXPECT_EQ(FileBytes(u8"roll.sl1"), "kept\r\n");
  EXPECT_EQ(LogCount(u8"」には保存していません。ファイルは元のままです。"), 1);
  EXPECT_FALSE(e.GroupBox41->Visible());
}

// === SAMI ===

TEST_F(EditorFilesTest, SamiExportEqualsTheGoldenFile) {
  TF_slide_editer& e = Editor();
  LoadCaretText(kCaretText);
  Pick(u8"SAMIファイル.smi");
  AsUser(*e.Button105).Click();
  EXPECT_EQ(FileBytes(u8"SAMIファイル.smi"), Golden(u8"SAMIファイル.smi"));
  // Of the five pages only "/,00:00:10:000" has a usable time. The three bare "/" and
  // 00:60:00:000, whose minute is out of range, make the 4.
  EXPECT_EQ(LogCount(u8"時間指定が無いか、または、指定が間違えているページが4ありました。"), 1);
  EXPECT_GE(LogCount(u8"Synchronized Accessible Media Interchange (SAMI)の略です"), 1);
  EXPECT_FALSE(e.GroupBox41->Visible());
}

TEST_F(EditorFilesTest, SamiBodyLines) {
  struct Case {
    const char* what;
    std::vector<std::u8string> caret;
    std::vector<std::u8string> body;
  };
  // A page without a usable time gets the last page's time plus 1000 ms, counted from 0, so a
  // first bare "/" starts at 1000. A given time is taken even if it goes back: 5000, 6000, then
  // 1000 and 2000. In the "ゾ" case the second CP932 byte equals "]"; a byte-by-byte scan would
  // close the reading there and let the rest through.
  const Case cases[] = {
      {"a reading left open ends with its line",
       {u8"/,00:00:01:000", u8"あ[い", u8"う]え", u8"お"},
       {u8"<SYNC Start=1000><P Class=JPCC >", u8"あ<br>", u8"うえ<br>", u8"お<br>"}},
      {"the text is escaped, never markup of its own",
       {u8"/", u8"A<B & C", u8"\"x\">y"},
       {u8"<SYNC Start=1000><P Class=JPCC >", u8"A&lt;B &amp; C<br>", u8"&quot;x&quot;&gt;y<br>"}},
      {"a double-byte character whose second byte is \"]\" inside a reading is dropped whole",
       {u8"/", u8"あ[ゾい]う"},
       {u8"<SYNC Start=1000><P Class=JPCC >", u8"あう<br>"}},
      {"times count on from the last page that had one, also a malformed one",
       {u8"/,00:00:05:000", u8"/,5", u8"/,00:00:01:000", u8"/,aa:00:00:000"},
       {u8"<SYNC Start=5000><P Class=JPCC >", u8"<SYNC Start=6000><P Class=JPCC >",
        u8"<SYNC Start=1000><P Class=JPCC >", u8"<SYNC Start=2000><P Class=JPCC >"}},
      {"only the first field is text", {u8"あ,1,2"}, {u8"あ<br>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Sami(c.caret), Lines(c.body));
  }
}

// A line of many long fields keeps 255 bytes of its text, told once for
// each comma past the nineteenth.
TEST_F(EditorFilesTest, SamiSplitterBoundsFieldsAndTellsExtraCommas) {
  const std::string longField(300, 'x');
  std::string line = longField;
  // Gives 25 fields with 24 commas. Nineteen pass silently, so the remaining 24 - 19 = 5 each
  // bring a notice.
  for (int i = 0; i < 24; ++i) line += "," + longField;
  Editor().RichEdit3->Lines().Assign({line});
  const int before = LogCount(u8"この行はカンマが多すぎる!");
  Editor().WriteSami();
  EXPECT_EQ(LogCount(u8"この行はカンマが多すぎる!") - before, 5);
  // Index 26 is the first line after the SAMI head. The text has no page line, so its body starts
  // at once with the first field, cut from 300 to 255 bytes.
  EXPECT_EQ(Editor().RichEdit3->Lines()[26], std::string(255, 'x') + "<br>");
}

TEST_F(EditorFilesTest, ParseTimeCodeQuiet) {
  struct Case {
    const char* text;
    int ms;
  };
  // Valid is exactly four fields of digits, each within its range; everything else gives -1.
  // "1:2:3:4" is 3,600,000 + 120,000 + 3,000 + 4 = 3,723,004, and 86,399,999 is the last
  // millisecond of the day. Field length does not matter: thirty digits that amount to 1 are an
  // hour, while a number too large for an integer must be refused, not wrap round into range.
  const Case cases[] = {
      {"", -1},
      {"00:00:10:000", 10000},
      {"1:2:3:4", 3723004},
      {"23:59:59:999", 86399999},
      {"24:00:00:000", -1},
      {"00:60:00:000", -1},
      {"00:00:60:000", -1},
      {"00:00:00:1000", -1},
      {"00:00:00", -1},
      {"00:00:00:000:000", -1},
      {"00::00:000", -1},
      {"00:00:00:", -1},
      {"-1:00:00:000", -1},
      {" 0:00:00:000", -1},
      {"000000000000000000000000000001:00:00:000", 3600000},
      {"99999999999999999999:00:00:000", -1},
  };
  // The message window's line count is compared after all cases, so a single message from any of
  // them would show.
  const int before = static_cast<int>(F_msg_box->RichEdit1->Lines().Count());
  for (const Case& c : cases) EXPECT_EQ(TF_slide_editer::ParseTimeCodeQuiet(c.text), c.ms) << c.text;
  EXPECT_EQ(static_cast<int>(F_msg_box->RichEdit1->Lines().Count()), before) << "quiet";
}

// ffmpeg reads the export as SAMI captions: each page is a cue at its time,
// ruby and markup gone.
TEST_F(EditorFilesTest, ARealCaptionReaderReadsTheExport) {
  if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0)
    HANASO_SKIP_FOR_LACK() << "ffmpeg is not installed (scripts/setup.sh installs it)";
  LoadCaretText(kCaretText);
  Pick(u8"captions.smi");
  AsUser(*Editor().Button105).Click();
  const std::filesystem::path smi = FolderPath() / "captions.smi";
  const std::filesystem::path srt = FolderPath() / "captions.srt";
  // The export is CP932, which ffmpeg has to be told; the SRT it writes is UTF-8, hence the
  // converted texts in the expected cues. Without -nostdin ffmpeg could read the test run's own
  // input, and -y keeps it from asking about an existing file.
  const std::string command =
      "ffmpeg -nostdin -v error -y -sub_charenc CP932 -i '" + smi.string() + "' '" + srt.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::string srtText = ReadBytes(srt);
  // Takes a cue's start time and its first text line. The end time is skipped, and the text may be
  // empty, as it is for the page at 11 seconds.
  const std::regex cue(R"((\d\d:\d\d:\d\d,\d\d\d) --> [^\r\n]*\r?\n([^\r\n]*))");
  std::vector<std::pair<std::string, std::string>> cues;
  for (auto it = std::sregex_iterator(srtText.begin(), srtText.end(), cue); it != std::sregex_iterator(); ++it)
    cues.emplace_back((*it)[1], (*it)[2]);
  // The export's numbering seen from outside: the bare first page is at 1 s, the timed one at 10
  // s. The blank page, the one with minute 60 and the last follow at 11, 12 and 13 s.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"00:00:01,000", U(Sj(u8"はじめ"))},
      {"00:00:10,000", U(Sj(u8"今日は、"))},
      {"00:00:11,000", ""},
      {"00:00:12,000", U(Sj(u8"よい天気"))},
      {"00:00:13,000", U(Sj(u8"おわり"))},
  };
  EXPECT_EQ(cues, expected) << srtText;
}

// === Layout ===

TEST_F(EditorFilesTest, AFreshWindowWritesTheGoldenLayout) {
  // The designed sizes; the window itself opens at least this large.
  Editor().SetBounds(1020, 355, 900, 700);
  Editor().Panel6->SetWidth(825);
  Editor().GroupBox53->SetWidth(224);
  Pick(u8"表示全般設定ＳＥ.dp1");
  AsUser(*Editor().Button13).Click();
  EXPECT_EQ(FileBytes(u8"表示全般設定ＳＥ.dp1"), Golden(u8"表示全般設定ＳＥ.dp1"));
  EXPECT_EQ(Editor().Label195->Caption(), Sj(u8"表示全般設定ＳＥ.dp1"));

  // A file that could not be written is not named as the layout's file.
  Pick(u8"missing/layout.dp1");
  // The program folder has no folder "missing", so the write fails, and the label must keep the
  // name of the layout saved before.
  AsUser(*Editor().Button13).Click();
  EXPECT_EQ(Editor().Label195->Caption(), Sj(u8"表示全般設定ＳＥ.dp1"));
  EXPECT_TRUE(LogContains(u8"保存できませんでした"));
}

// Every key read back restores what was written; a second write equals the first.
TEST_F(EditorFilesTest, LayoutRoundTripRestoresEveryKey) {
  TF_slide_editer& e = Editor();
  // Sets all sixteen keys, 000 to 015. The remark "c" is ignored on reading; the write puts the
  // editor's own description in its place, as the lines checked below show.
  ReadLayout(LayoutOf({
      u8"000:640:c", u8"001:800:c", u8"002:20:c", u8"003:-30:c", u8"004:100:c", u8"005:700:c", u8"006:250:c",
      u8"007:300:c", u8"008:200:c", u8"009:350:c", u8"010:true:c", u8"011:true:c", u8"012:ＭＳ 明朝:c",
      u8"013:255:c", u8"014:12:c", u8"015:-2147483643:c",
  }));
  const std::vector<std::string> written = LayoutWritten();
  EXPECT_EQ(U(written[1]), U(Sj(u8"000:640:ウィンドウの高さ")));
  EXPECT_EQ(U(written[13]), U(Sj(u8"012:ＭＳ 明朝:表示のフォントの種類")));
  EXPECT_EQ(U(written[16]), U(Sj(u8"015:-2147483643:表示の背景色")));
  EXPECT_TRUE(e.CheckBox13->Checked());
  EXPECT_EQ(e.RichEdit4->Font().Size, 12) << "the font is shared by the text frames";
  // The layout file holds colours as signed decimal numbers, so a negative one has to survive both
  // reading and writing.
  EXPECT_EQ(e.RichEdit11->Color(), static_cast<gfx::Color>(-2147483643));

  // Moves three settings away first: 640 to 700, true to false and 12 to 9. Otherwise a reader
  // that did nothing would pass the comparison at the end.
  ReadLayout(LayoutOf({u8"000:700:c", u8"010:false:c", u8"014:9:c"}));
  ReadLayout(written);
  EXPECT_EQ(LayoutWritten(), written);
}

TEST_F(EditorFilesTest, LayoutReaderRefusalsAndUnknownKeys) {
  TF_slide_editer& e = Editor();
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::u8string explanationLine;  // the last line of RichEdit11 after the read; empty: none added
    int panelWidth;                 // Panel6 after the read, from 825
    int notices;                    // of the conversion error
  };
  const std::vector<std::string> header = LayoutOf({});
  std::vector<std::string> trailingSpace = {header[0] + " ", Sj(u8"005:700:c")};
  // Refusal, skipping and stopping differ. A wrong header applies nothing, so the width stays 825.
  // An unknown number as key is explained and the reading goes on to 700. A key or value that is
  // no number, or a line without a colon, ends the reading: the 700 before it stays and the 600
  // after it is never reached.
  const Case cases[] = {
      {"a header with a trailing space is refused", trailingSpace, u8"表示設定ファイルのバージョンが違います", 825, 0},
      {"an empty memo is refused", {}, u8"表示設定ファイルのバージョンが違います", 825, 0},
      {"an unknown key is explained", LayoutOf({u8"016:5:x", u8"005:700:c"}), u8"016:5", 700, 0},
      {"a key that is no number stops, earlier lines applied", LayoutOf({u8"005:700:c", u8"abc:1:x", u8"005:600:c"}),
       u8"", 700, 1},
      {"a value that is no number stops", LayoutOf({u8"005:700:c", u8"005:12x:c", u8"005:600:c"}), u8"", 700, 1},
      {"a line without a colon stops", LayoutOf({u8"005:700:c", u8"", u8"005:600:c"}), u8"", 700, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from 825, a width that no layout here sets, so the width afterwards tells
    // how far the reader came.
    e.Panel6->SetWidth(825);
    e.RichEdit11->Lines().Clear();
    const int before = LogCount(u8"ここで読込を中止しました");
    ReadLayout(c.lines);
    if (c.explanationLine.empty())
      EXPECT_EQ(e.RichEdit11->Lines().Count(), 0);
    else
      EXPECT_EQ(e.RichEdit11->Lines().Lines(), Lines({c.explanationLine}));
    EXPECT_EQ(e.Panel6->Width(), c.panelWidth);
    EXPECT_EQ(LogCount(u8"ここで読込を中止しました") - before, c.notices);
  }
}

// Long keys and values, many colons and sizes no window could take are
// held to their bounds.
TEST_F(EditorFilesTest, LayoutReaderHoldsFieldsAndSizesToBounds) {
  TF_slide_editer& e = Editor();
  std::string many = "012:" + std::string(300, 'F');
  for (int i = 0; i < 50; ++i) many += ":x";
  // The font name of 300 characters is cut to 99, the height of 2,000,000,000 is held to 10000 and
  // the font size 0 is raised to 1. The fifty extra colons must not disturb the lines after them.
  ReadLayout({LayoutOf({})[0], many, "000:2000000000:c", "014:0:c"});
  EXPECT_EQ(e.RichEdit4->Font().Name, std::string(99, 'F'));
  EXPECT_EQ(e.Height(), 10000);
  EXPECT_EQ(e.RichEdit4->Font().Size, 1);
}

TEST_F(EditorFilesTest, ACancelledLayoutLoadLeavesMemoEmptyAndLayoutUnchanged) {
  TF_slide_editer& e = Editor();
  const int leftColumn = e.Panel6->Width();
  // Filled beforehand, so that the empty memo below is the work of the cancelled load.
  e.Memo5->Lines().Assign({"x"});
  dialogs.Answers = {"cancel"};
  AsUser(*e.Button14).Click();
  UntilRead();
  EXPECT_EQ(e.Memo5->Lines().Count(), 0);
  EXPECT_EQ(e.Panel6->Width(), leftColumn);
}

TEST_F(EditorFilesTest, LayoutLoadAppliesTheChosenFile) {
  WriteFile("mine.dp1", FileOf({u8"999:＜スライドエディタ番号付き表示設定ファイル１＞", u8"005:600:c"}));
  Pick(u8"mine.dp1");
  AsUser(*Editor().Button14).Click();
  UntilRead();
  EXPECT_EQ(Editor().Panel6->Width(), 600);
  EXPECT_EQ(Editor().Label195->Caption(), "mine.dp1");
}

// Every file the editor opens is read off the loop: the click returns with the
// window as it was, and the file is taken only when its read hands over.
TEST_F(EditorFilesTest, EveryFileIsTakenWhenItsReadHandsOverNotWithinTheClick) {
  TF_slide_editer& e = Editor();
  // Each row has a file its handler accepts and the label that names it. The handlers are called
  // directly, so the caption can be checked between the click and the first turn of the loop.
  const struct {
    void (TF_slide_editer::*click)(forms::Component*);
    std::u8string file;
    std::vector<std::u8string> lines;
    forms::Label* label;  // shows the file's name once taken
  } cases[] = {
      {&TF_slide_editer::Button63Click, u8"caret.txt", {u8"/", u8"はじめ"}, e.Label11},
      {&TF_slide_editer::Button30Click, u8"format.sh1", {u8"$設定$,1000,,コメント"}, e.Label44},
      {&TF_slide_editer::Button14Click, u8"layout.dp1", {u8"999:＜スライドエディタ番号付き表示設定ファイル１＞", u8"005:600:c"}, e.Label195},
      {&TF_slide_editer::Button3Click, u8"roll.sl1", {u8"-p,,,", u8"a,,20,,,,,,,,,,,"}, e.Label1},
      {&TF_slide_editer::Button34Click, u8"import.txt", {u8"/", u8"a"}, e.Label19},
      {&TF_slide_editer::Button36Click, u8"record.txt", {u8"12:10:01:000,[自分],a"}, e.Label70},
      {&TF_slide_editer::Button65Click, u8"base.txt", {u8"a"}, e.Label104},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Sj(c.file));
    WriteFile(Sj(c.file), FileOf(c.lines));
    const std::string before = c.label->Caption();
    Pick(c.file);
    (e.*c.click)(nullptr);
    // The file already exists and the dialog has been answered, so an old caption here shows that
    // the handler did not read the file itself.
    EXPECT_EQ(c.label->Caption(), before);
    UntilRead();
    EXPECT_EQ(c.label->Caption(), Sj(c.file));
  }
}

// "起動時" writes the start-up layout, which opening the editor applies.
TEST_F(EditorFilesTest, TheStartupLayoutIsAppliedWhenTheEditorOpens) {
  TF_slide_editer& e = Editor();
  e.Panel6->SetWidth(600);
  // No dialog answer is set: this button writes to its fixed file name in the program folder.
  AsUser(*e.Button15).Click();
  EXPECT_EQ(e.Label195->Caption(), Sj(u8"自動読込表示設定ＳＥ.dp1"));
  ASSERT_TRUE(std::filesystem::exists(FolderPath() / u8"自動読込表示設定ＳＥ.dp1"));
  // Moves the column away from the saved 600, so that only applying the file can bring it back.
  e.Panel6->SetWidth(825);
  talk2e->Button44Click(nullptr);
  // Checked without UntilRead: unlike a picked file, the start-up layout is in force as soon as
  // the opening call returns.
  EXPECT_EQ(e.Panel6->Width(), 600);
}

}  // namespace
}  // namespace hanaso_test
