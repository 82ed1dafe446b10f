// The caret format file ".sh1": what "５）保存" writes, what "１）★読込"
// and the reader take back, and where the reader stops.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_fields.h"
#include "tests/slide_editor/slide_editor_fixture.h"
#include "tests/support/file_bytes.h"
#include "test_folders.h"

namespace {

using hanaso_test::FileOf;
using hanaso_test::kBuiltInAddedLine;
using hanaso_test::kBuiltInFirstLine;
using hanaso_test::kBuiltInPage;
using hanaso_test::kBuiltInRubyLine;
using hanaso_test::ReadBytes;
using hanaso_test::Sj;
using hanaso_test::WithDrawnFace;
using hanaso_test::U;

// The file a fresh editor saves, written by hand from the format's tables.
std::string GoldenFormatFile() {
  // HANASO_FIXTURES names a folder; parent_path() steps out of it and into its sibling
  // slide_editor/golden. The content is handled as raw bytes, so code page and line ends are part
  // of what a saved file must match.
  return ReadBytes(std::filesystem::path(HANASO_FIXTURES).parent_path() / "slide_editor" / "golden" /
                   u8"キャレット前ロール書式.sh1");
}

// This overload takes u8 literals and copies their bytes unchanged. The using-declared U serves
// the editor's own texts, so both sides of a comparison end up as UTF-8 in a std::string.
std::string U(std::u8string_view s) { return std::string(s.begin(), s.end()); }

// The tests drive the editor in two ways. Through the buttons, Pick queues the dialog's answer and
// a load is awaited with UntilRead. Through Read, the lines go straight to the reader, without a
// dialog or a file, and its result can be checked.
class SlideEditorCaretFormatFileTest : public hanaso_test::SlideEditorFixture {
protected:
  // The editor as the program creates it, on its format tab, where the file buttons are.
  void SetUp() override {
    // The base fixture is set up first, because the next line already uses the editor.
    SlideEditorFixture::SetUp();
    Editor().PageControl1->SetActivePage(Editor().TabSheet2);
  }

  // A test that loops over cases keeps one editor throughout, so this brings it back between
  // cases. The choices are cleared first and the formats set after them, which gives the built-in
  // values the last word whatever the clearing touches.
  void MakeFresh() {
    Editor().ClearStyleChoices();
    Editor().ClearResolutionChoice();
    SetFreshFormats();
  }

  // Everything but the easy-setting choices as at creation.
  void SetFreshFormats() {
    // Separate from MakeFresh because the save-and-load test needs known formats while its ticked
    // choices stay. Ticking runs presets that can alter the formats, so this is called after the
    // ticks there.
    TF_slide_editer& e = Editor();
    e.SetBuiltInFormats();
    e.SetFormatSymbolsToStart();
    e.ContinuationDirection = true;
    e.CheckBox4->SetChecked(false);
    // The cases without an effective 1999 line expect "----" and "/" back from these two boxes, so
    // a change here must be made in that table too.
    e.Edit24->SetText("----");
    e.Edit19->SetText("/");
  }

  // The next file dialog picks this file of the program folder.
  void Pick(const std::u8string& name) { dialogs.Answers = {"ok:" + FolderSj() + Sj(name)}; }
  // The bytes are not converted: the golden comparison needs them as saved, while a search for
  // UTF-8 text has to wrap the result in U.
  std::string FileBytes(const std::u8string& name) const { return ReadBytes(FolderPath() / name); }

  // The reader takes its input from Memo1. The tests below rely on its result: 0 when it went
  // through all the lines, 1 when it stopped at one.
  int Read(const std::vector<std::u8string>& lines) {
    Editor().Memo1->Lines().Assign(Lines(lines));
    return Editor().ReadCaretFormatFile();
  }

  // Gathers the four default texts into one value, so that a single EXPECT_EQ covers them all.
  // GoogleTest finds PrintTo by argument lookup and prints the texts, not the raw bytes of the
  // struct, when a comparison fails.
  struct Defaults {
    std::string Page, FirstLine, AddedLine, RubyLine;
    bool operator==(const Defaults&) const = default;
    friend void PrintTo(const Defaults& d, std::ostream* os) {
      *os << d.Page << " | " << d.FirstLine << " | " << d.AddedLine << " | " << d.RubyLine;
    }
  };
  // The order is page, first line, added line, ruby line, matching the fields of Defaults. The
  // texts are converted to UTF-8 here, so expected values have to be given in UTF-8 as well.
  Defaults DefaultsShown() const {
    const TF_slide_editer& e = Editor();
    return {U(e.Edit22->Text()), U(e.Edit23->Text()), U(e.Edit25->Text()), U(e.Edit43->Text())};
  }
};

// Covers the complete output for an untouched editor: a new, missing or reordered record shows up
// here as a difference from the golden bytes.
TEST_F(SlideEditorCaretFormatFileTest, AFreshEditorSavesTheGoldenFile) {
  Pick(u8"保存した書式.sh1");
  // Saving is finished when the click returns, so the file is read straight away; the loading
  // tests have to call UntilRead first.
  forms::AsUser(*Editor().Button31).Click();
  // The first line's face as it is drawn here.
  const std::string face = Sj(u8"$設定$,1110,ＭＳ Ｐゴシック,");
  // The golden file names a fixed face, but the editor saves the one it draws with, which depends
  // on the machine. The searched text includes the record number 1110, so the same face name in
  // another record is left alone.
  EXPECT_EQ(FileBytes(u8"保存した書式.sh1"),
            text::ReplaceAll(GoldenFormatFile(), face, WithDrawnFace(face)));
  EXPECT_EQ(U(Editor().Label44->Caption()), U(u8"保存した書式.sh1"));
}

// Everything the file stores comes back over the reset that loading starts
// with; the page default comes back with all 13 fields, the line defaults
// with their 10.
TEST_F(SlideEditorCaretFormatFileTest, SavingThenLoadingGivesTheFormatsBack) {
  TF_slide_editer& e = Editor();
  // Resolution first: its preset drops the later choices.
  for (forms::RadioButton* choice : {e.RadioButton86, e.RadioButton83, e.RadioButton78, e.RadioButton71, e.RadioButton77})
    choice->SetChecked(true);
  // Puts the formats in a known state after the presets have run, and leaves the five ticks in
  // place to be saved.
  SetFreshFormats();
  e.Edit8->SetText(Sj(u8"-表紙"));
  // Ten fields are typed here, counting the empty one before the first comma: 9 commas. After
  // loading, the text has 13, because the page default is rebuilt from its fields 1 to 13, empty
  // ones included.
  e.Edit22->SetText(",clBlack,,0,0,800,600,,,");
  e.Edit23->SetText(Sj(u8",20,20,48,clBlack,,,,,,ＭＳ Ｐゴシック"));
  e.Label122->SetCaption("-1");
  e.Edit64->SetText("48");
  // This and the next three values differ from what SetFreshFormats gives, so finding them again
  // after the load proves that they came from the file.
  e.ContinuationDirection = false;
  e.CheckBox4->SetChecked(true);
  e.Edit24->SetText("##");
  e.Edit19->SetText(Sj(u8"／"));
  Pick(u8"書式.sh1");
  forms::AsUser(*e.Button31).Click();
  // Converted once so that the UTF-8 literals can be searched for. Their closing line end makes
  // sure that nothing follows the label in the record.
  const std::string file = U(FileBytes(u8"書式.sh1"));
  for (const char8_t* line : {u8"$設定$,1902,3,[簡単設定]字幕の種類[縦]ルビ付き\r\n",
                              u8"$設定$,1903,3,[簡単設定]文字大きさ６０ポ\r\n",
                              u8"$設定$,1501,false,「行継続の方向」縦書き\r\n"})
    EXPECT_NE(file.find(U(line)), std::string::npos) << U(line);

  // Without this reset the ticks checked below could simply be those left from before the save.
  // Emptying the caption does the same for the file name.
  e.ResetEasySettings();
  e.Label44->SetCaption("");
  Pick(u8"書式.sh1");
  forms::AsUser(*e.Button30).Click();
  // The load goes on after the click has returned; checks made before this line could still see
  // the old formats.
  UntilRead();

  EXPECT_EQ(DefaultsShown(), (Defaults{",clBlack,,0,0,800,600,,,,,,,", U(u8",20,20,48,clBlack,,,,,,ＭＳ Ｐゴシック"),
                                       U(kBuiltInAddedLine), U(kBuiltInRubyLine)}));
  for (forms::RadioButton* ticked : {e.RadioButton86, e.RadioButton83, e.RadioButton78, e.RadioButton71, e.RadioButton77})
    EXPECT_TRUE(ticked->Checked()) << ticked->Name();
  EXPECT_EQ(e.Label122->Caption(), "-1");
  // Caption and font colour are checked separately: the caption shows the number as text, and the
  // label is also painted in it.
  EXPECT_EQ(e.Label122->Font().Color, -1);
  // 48 was typed before saving, while 36 in the next check is a size this test never typed, so a
  // loader that mixes up the boxes would be noticed.
  EXPECT_EQ(e.Edit64->Text(), "48");
  EXPECT_EQ(e.Edit50->Text(), "36");
  EXPECT_FALSE(e.ContinuationDirection);
  EXPECT_TRUE(e.CheckBox4->Checked());
  EXPECT_EQ(e.Edit24->Text(), "##");
  EXPECT_EQ(U(e.Edit19->Text()), U(u8"／"));
  EXPECT_FALSE(e.LoadingFormatFile);
  EXPECT_EQ(U(e.Label44->Caption()), U(u8"書式.sh1"));
  // Edit7 holds the header of the page being edited. Field 0 is its title, which a load must keep,
  // and the fields after it come from the page default: 1 is clBlack, 5 and 6 are 800 and 600.
  const SlideFields header = SplitSlideFields(e.Edit7->Text());
  EXPECT_EQ(U(header[0]), U(u8"-表紙")) << "the page keeps its title";
  EXPECT_EQ(header[1] + "," + header[5] + "," + header[6], "clBlack,800,600") << "and takes the page default";
  EXPECT_EQ(SplitSlideFields(PageLines()[0])[3], "48") << "the sample's first line takes the first-line default";
}

// One run of the reader: the lines given to it and the state expected afterwards. The texts are
// UTF-8 and are converted where they are compared.
struct RecordsCase {
  const char* what;
  std::vector<std::u8string> lines;
  std::u8string page, firstLine, pageMark, separator;
  bool numberTitles;  // ticked before every case
};

// What 1001 to 1403 give is held until a 1999 line; a field the file does
// not name becomes empty there.
TEST_F(SlideEditorCaretFormatFileTest, The1999LineAppliesWhatWasReadUpToIt) {
  // Thirteen commas stand for an empty field 0 and page fields 1 to 13; the line default below has
  // ten, for fields 1 to 10. Record 1007 sets page field 7 and 1103 line field 3, so 1103 with 48
  // gives ",,,48,,,,,,,". 1014 and 1111 lie one past these ranges.
  const std::u8string emptyPage = u8",,,,,,,,,,,,,";
  const std::u8string emptyLine = u8",,,,,,,,,,";
  const RecordsCase cases[] = {
      {"a file of one 1999 line empties the defaults and the three texts",
       {u8"$設定$,1999"}, emptyPage, emptyLine, u8"", u8"", false},
      {"a 1103 line after the 1999 line waits",
       {u8"$設定$,1103,48", u8"$設定$,1999", u8"$設定$,1103,60"}, emptyPage, u8",,,48,,,,,,,", u8"", u8"", false},
      {"a further 1999 line applies it",
       {u8"$設定$,1103,48", u8"$設定$,1999", u8"$設定$,1103,60", u8"$設定$,1999"},
       emptyPage, u8",,,60,,,,,,,", u8"", u8"", false},
      {"page fields 7 to 13 and line fields 8 and 9 are read too",
       {u8"$設定$,1013,00:00:01:000", u8"$設定$,1007,a.mpg", u8"$設定$,1108,5", u8"$設定$,1109,6", u8"$設定$,1999"},
       u8",,,,,,,a.mpg,,,,,,00:00:01:000", u8",,,,,,,,5,6,", u8"", u8"", false},
      {"only \"on\" ticks the page numbers; the texts are taken as they stand",
       {u8"$設定$,1401,on", u8"$設定$,1402,##", u8"$設定$,1403,／", u8"$設定$,1999"},
       emptyPage, emptyLine, u8"##", u8"／", true},
      {"without a 1999 line the defaults and texts stay",
       {u8"$設定$,1001,clBlack", u8"$設定$,1402,##"}, kBuiltInPage, kBuiltInFirstLine, u8"----", u8"/", true},
      {"a line with a blank before its keyword is skipped",
       {u8" $設定$,1999"}, kBuiltInPage, kBuiltInFirstLine, u8"----", u8"/", true},
      {"notes, other lines and numbers outside the table are skipped",
       {u8"$設定$,1000,,x", u8"設定,1999", u8"", u8"$設定$,1500,y", u8"$設定$,1014,z", u8"$設定$,1111,z"},
       kBuiltInPage, kBuiltInFirstLine, u8"----", u8"/", true},
  };
  for (const RecordsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Needed in each round, since a case without a 1999 line expects the built-in values and not
    // what the case before it left.
    MakeFresh();
    // Starting from a tick makes an expected false meaningful: it shows that the 1999 line took
    // the tick away because no 1401 line said "on".
    Editor().CheckBox4->SetChecked(true);
    // The whole log is kept and compared, so a message of any wording during the reading fails the
    // case, including one about a skipped line.
    const std::string log = LogUtf8();
    EXPECT_EQ(Read(c.lines), 0);
    EXPECT_EQ(U(Editor().Edit22->Text()), U(c.page));
    // The built-in first line names a face that may be drawn as another one on this machine, so
    // the expected text goes through the same substitution.
    EXPECT_EQ(U(Editor().Edit23->Text()), U(WithDrawnFace(Sj(c.firstLine))));
    EXPECT_EQ(U(Editor().Edit24->Text()), U(c.pageMark));
    EXPECT_EQ(U(Editor().Edit19->Text()), U(c.separator));
    EXPECT_EQ(Editor().CheckBox4->Checked(), c.numberTitles);
    EXPECT_EQ(LogUtf8(), log) << "nothing to tell";
  }
}

// The editor's own numbers: format symbols, the continuation direction and
// the easy-setting choices, which take effect at once.
TEST_F(SlideEditorCaretFormatFileTest, SymbolsDirectionAndChoicesTakeEffectWithout1999) {
  TF_slide_editer& e = Editor();
  // The empty value after 1419 is accepted because sizes are taken as text: Edit50 becomes empty
  // and the result stays 0. Colours and choices are converted to integers, where an empty value
  // would stop the reading.
  EXPECT_EQ(Read({u8"$設定$,1418,-16776961", u8"$設定$,1411,32768", u8"$設定$,1426,60", u8"$設定$,1419,",
                  u8"$設定$,1501,false"}),
            0);
  EXPECT_EQ(e.Label127->Caption(), "-16776961");
  EXPECT_EQ(e.Label127->Font().Color, -16776961);
  EXPECT_EQ(e.Label120->Caption(), "32768");
  EXPECT_EQ(e.Label120->Font().Color, 32768);
  EXPECT_EQ(e.Edit64->Text(), "60");
  EXPECT_EQ(e.Edit50->Text(), "");
  EXPECT_FALSE(e.ContinuationDirection);
  // No 1999 line was read, so the four defaults must still be the built-in ones even though the
  // symbols have changed.
  EXPECT_EQ(DefaultsShown(), (Defaults{U(kBuiltInPage), U(WithDrawnFace(Sj(kBuiltInFirstLine))), U(kBuiltInAddedLine),
                                       U(kBuiltInRubyLine)}));

  // The buttons are named by pointers to members, which lets the table be written without an
  // editor and applied to one with e.*ticked.
  const struct {
    std::u8string line;
    forms::RadioButton* TF_slide_editer::*ticked;  // nullptr: none of the group
    forms::RadioButton* TF_slide_editer::*group;   // a choice of the line's group
  } choices[] = {
      {u8"$設定$,1901,4", &TF_slide_editer::RadioButton85, &TF_slide_editer::RadioButton68},
      {u8"$設定$,1902,3", &TF_slide_editer::RadioButton83, &TF_slide_editer::RadioButton81},
      {u8"$設定$,1903,3", &TF_slide_editer::RadioButton78, &TF_slide_editer::RadioButton79},
      {u8"$設定$,1903,4", nullptr, &TF_slide_editer::RadioButton79},
      {u8"$設定$,1904,1", &TF_slide_editer::RadioButton70, &TF_slide_editer::RadioButton71},
      {u8"$設定$,1905,2", &TF_slide_editer::RadioButton75, &TF_slide_editer::RadioButton74},
      {u8"$設定$,1905,0", nullptr, &TF_slide_editer::RadioButton74},
  };
  for (const auto& c : choices) {
    SCOPED_TRACE(U(c.line));
    MakeFresh();
    bool loadingWhenTicked = false;
    int ticks = 0;
    // The buttons' own handlers are replaced by a counter, so no preset runs here. They are hooked
    // after MakeFresh, which keeps its clearing out of the count.
    for (forms::RadioButton* TF_slide_editer::*button :
         {&TF_slide_editer::RadioButton68, &TF_slide_editer::RadioButton69, &TF_slide_editer::RadioButton86,
          &TF_slide_editer::RadioButton85, &TF_slide_editer::RadioButton81, &TF_slide_editer::RadioButton82,
          &TF_slide_editer::RadioButton83, &TF_slide_editer::RadioButton84, &TF_slide_editer::RadioButton79,
          &TF_slide_editer::RadioButton80, &TF_slide_editer::RadioButton78, &TF_slide_editer::RadioButton70,
          &TF_slide_editer::RadioButton71, &TF_slide_editer::RadioButton72, &TF_slide_editer::RadioButton73,
          &TF_slide_editer::RadioButton74, &TF_slide_editer::RadioButton75, &TF_slide_editer::RadioButton76,
          &TF_slide_editer::RadioButton77})
      (e.*button)->OnClick = [&](forms::Component*) {
        // The flag has to be sampled inside the click: it is down again once Read returns, and a
        // preset could consult it just at this moment.
        loadingWhenTicked = e.LoadingFormatFile;
        ++ticks;
      };
    // A choice number that the group does not have, such as 4 for 1903 or 0 for 1905, is still an
    // integer. It ticks nothing but does not stop the reading, so 0 is expected there too.
    EXPECT_EQ(Read({c.line}), 0);
    EXPECT_EQ(ticks, c.ticked ? 1 : 0);
    if (c.ticked) {
      EXPECT_TRUE((e.*c.ticked)->Checked());
      EXPECT_TRUE(loadingWhenTicked) << "the choice's preset must stay idle";
    }
    EXPECT_FALSE(e.LoadingFormatFile);
    EXPECT_EQ(DefaultsShown(), (Defaults{U(kBuiltInPage), U(WithDrawnFace(Sj(kBuiltInFirstLine))), U(kBuiltInAddedLine),
                                         U(kBuiltInRubyLine)}));
  }
}

// A number, a symbol colour or a choice that is no integer stops the
// reading at its line: the lines before it hold, the conversion error is
// told once, and never in a dialog.
TEST_F(SlideEditorCaretFormatFileTest, ANonIntegerStopsTheReadingAtItsLine) {
  // Four ways to fail the conversion: letters after the digits, a blank before the number, a
  // colour given by name, and an empty choice.
  const std::u8string badLines[] = {u8"$設定$,12x,1", u8"$設定$, 1402,@@", u8"$設定$,1413,clRed", u8"$設定$,1902,"};
  for (const std::u8string& badLine : badLines) {
    SCOPED_TRACE(U(badLine));
    MakeFresh();
    // Dialog records and log lines pile up over the rounds, so the counts before the reading are
    // subtracted.
    const size_t dialogsBefore = dialogs.Records.size();
    const std::string notice = U(u8"ここで読込を中止しました：") + U(badLine);
    const int before = LogCount(notice);
    // The lines after the bad one would undo or add something visible: "@@" for "##", true for
    // false, and a tick on RadioButton83. If reading went on, one of the checks below would fail.
    EXPECT_EQ(Read({u8"$設定$,1402,##", u8"$設定$,1999", u8"$設定$,1501,false", badLine, u8"$設定$,1402,@@",
                    u8"$設定$,1999", u8"$設定$,1501,true", u8"$設定$,1902,3"}),
              1);
    EXPECT_EQ(LogCount(notice) - before, 1);
    EXPECT_EQ(Editor().Edit24->Text(), "##");
    EXPECT_FALSE(Editor().ContinuationDirection);
    EXPECT_FALSE(Editor().RadioButton83->Checked());
    // 65535 is the start value of this symbol colour; the refused clRed must not leave it half
    // changed.
    EXPECT_EQ(Editor().Label122->Caption(), "65535");
    EXPECT_FALSE(Editor().LoadingFormatFile);
    EXPECT_EQ(dialogs.Records.size(), dialogsBefore);
  }
}

// Loading after a stop gives the current page nothing of the file: the
// page keeps the reset's defaults.
TEST_F(SlideEditorCaretFormatFileTest, AStoppedLoadLeavesThePageAsTheResetMadeIt) {
  // The first 1999 line applies clBlack to the page default, then "1999x" fails as a number. The
  // load thus stops after the default was changed but before the page could take it.
  WriteFile("bad.sh1", FileOf({u8"$設定$,1001,clBlack", u8"$設定$,1999", u8"$設定$,1999x"}));
  TF_slide_editer& e = Editor();
  e.Edit8->SetText(Sj(u8"-表紙"));
  Pick(u8"bad.sh1");
  forms::AsUser(*e.Button30).Click();
  UntilRead();
  // Clearly from the file: what was applied before the stop is not rolled back.
  EXPECT_EQ(U(e.Edit22->Text()), ",clBlack,,,,,,,,,,,,");
  EXPECT_EQ(SplitSlideFields(e.Edit7->Text())[1], "clWhite") << "the page does not take the page default";
  // The file name is shown although the reading stopped, so the caption does not tell whether the
  // file was read to its end.
  EXPECT_EQ(U(e.Label44->Caption()), "bad.sh1");
  EXPECT_EQ(LogCount(u8"ここで読込を中止しました"), 1);
  EXPECT_FALSE(e.LoadingFormatFile);
}

// A file that cannot be read, and a cancelled dialog, leave every format as it was.
TEST_F(SlideEditorCaretFormatFileTest, NoFileChangesNothing) {
  // 4 << 20 is 4194304, the largest size accepted. One more byte gives the 4194305 that the notice
  // below quotes.
  WriteFile("large.sh1", std::string((4u << 20) + 1, '\n'));
  TF_slide_editer& e = Editor();
  // The handler is stored as a member pointer, so load and save run through the same loop. An
  // empty notice means that the log is not checked for that case.
  const struct {
    const char* what;
    std::string answer;
    void (TF_slide_editer::*button)(forms::Component*);
    std::u8string notice;
  } cases[] = {
      {"missing", "ok:" + FolderSj() + "missing.sh1", &TF_slide_editer::Button30Click, u8"ファイルを読み込めませんでした："},
      {"too large", "ok:" + FolderSj() + "large.sh1", &TF_slide_editer::Button30Click,
       u8"ファイルが大きすぎるので読み込みません（4194305バイト、4194304バイトまで）："},
      {"load cancelled", "cancel", &TF_slide_editer::Button30Click, u8""},
      {"save cancelled", "cancel", &TF_slide_editer::Button31Click, u8""},
      {"save into no folder", "ok:" + FolderSj() + "none/x.sh1", &TF_slide_editer::Button31Click,
       u8"保存できませんでした："},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeFresh();
    e.RadioButton70->SetChecked(true);  // runs its preset; the default typed after it
    e.Edit22->SetText(",clBlack,,,,,,,,,,,,");
    // Like the other values set here, this is not the built-in one. A reset that ran before the
    // file was found unreadable would show in the checks.
    e.Label120->SetCaption("1");
    e.Label44->SetCaption(Sj(u8"前の書式.sh1"));
    const int notices = c.notice.empty() ? 0 : LogCount(c.notice);
    dialogs.Answers = {c.answer};
    (e.*c.button)(nullptr);
    // Also called after the save cases, so that anything still pending is finished before the
    // formats are compared.
    UntilRead();
    if (!c.notice.empty()) {
      EXPECT_EQ(LogCount(c.notice) - notices, 1);
    }
    EXPECT_EQ(e.Edit22->Text(), ",clBlack,,,,,,,,,,,,");
    EXPECT_TRUE(e.RadioButton70->Checked());
    EXPECT_EQ(e.Label120->Caption(), "1");
    EXPECT_EQ(U(e.Label44->Caption()), U(u8"前の書式.sh1"));
  }
  // Saving reports the missing folder and does not create it.
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / "none"));
}

}  // namespace
