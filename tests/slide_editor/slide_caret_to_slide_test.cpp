// The caret text as slides: the segment rule, the slide text reader of the
// editor, page titles, the ruby markup stripped from titles, and the two
// imports of the hidden settings page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "tests/slide_editor/slide_editor_fixture.h"

namespace {

using hanaso_test::SlideEditorFixture;
using hanaso_test::Sj;

// The editor keeps its texts in CP932. Converting them for the comparison lets the expectations be
// written as u8 literals and keeps failure messages readable.
std::vector<std::string> Utf8(const std::vector<std::string>& cp932) {
  std::vector<std::string> out;
  for (const std::string& line : cp932) out.push_back(text::ToUtf8(line));
  return out;
}

// The counterpart for expected lines: the bytes are UTF-8 already and are copied as they are,
// without a conversion.
std::vector<std::string> ULines(const std::vector<std::u8string>& lines) {
  std::vector<std::string> out;
  for (const std::u8string& line : lines) out.emplace_back(line.begin(), line.end());
  return out;
}

// Shared by the tests of both converters: a caret text that yields no leading page line ends in
// this same notice.
constexpr char8_t kFirstLineNotice[] =
    u8"読み込んだ前ロールの一行目がページ区切り記号ではないためｽﾗｲﾄﾞ前ﾛｰﾙにできません。";

// Short defaults, so that every field of a converted line can be read in the
// expectations: a header takes fields 1 to 12 of the page default, a line
// fields 1 to 13 of its line default; lines have 14 fields.
class SlideEditorCaretToSlideTest : public SlideEditorFixture {
protected:
  // The values are chosen to be told apart in the result: 36 is the size of ordinary lines, 18 of
  // ruby, 50, 70 and 40 those of symbols 2, 3 and 8. Changing one means changing the expected
  // lines throughout the tests.
  void SetUp() override {
    SlideEditorFixture::SetUp();
    TF_slide_editer& e = Editor();
    e.Edit22->SetText(",clWhite");
    e.Edit23->SetText(",20,20,36,clBlack");
    e.Edit25->SetText(",20,r1,36,clBlack,c,c");
    e.Edit43->SetText(",o0,o-20,18");
    e.Edit19->SetText("/");
    e.CheckBox4->SetChecked(false);
    e.CheckBox10->SetChecked(false);
    e.CheckBox14->SetChecked(false);
    e.ContinuationDirection = true;
    e.Edit51->SetText("50");  // symbol 2: blue, 50
    e.Edit59->SetText("70");  // symbol 3: yellow, 70
    // The size is cut at its comma before it goes into a line. Text g with symbol 8 becomes
    // "g,20,r1,40,16711935,c,c" plus empty fields; an uncut "40,x" would push the colour one field
    // to the right.
    e.Edit64->SetText("40,x");  // symbol 8: magenta, a size typed with a comma
    // The converters append to the roll, so it has to start empty for the expected lines to be all
    // there is.
    e.RichEdit2->Lines().Clear();
  }

  // The lines converted by the caret converter into an empty working roll.
  std::vector<std::string> CaretConverted(const std::vector<std::u8string>& caret) {
    // The roll is not cleared here, so a loop whose cases make slides has to empty RichEdit2
    // between them.
    Editor().RichEdit3->Lines().Assign(Lines(caret));
    // 0 does not mean that slides were made: a text refused for its missing page line gives 0 as
    // well, and shows in the notice and the empty roll.
    EXPECT_EQ(Editor().CaretToSlide(), 0);
    EXPECT_TRUE(Editor().RichEdit1->Lines().Lines().empty());
    EXPECT_TRUE(Contents().empty());
    return Utf8(WorkingRoll());
  }

  // The title of the first page the caret text makes.
  std::string FirstTitle(const std::vector<std::u8string>& caret) {
    // A header begins with "-" and its title ends at the first comma. For "-x,clWhite" the comma
    // is at 2, so one character is taken from position 1, "x". The early return keeps roll[0] from
    // being read on an empty roll.
    const std::vector<std::string> roll = CaretConverted(caret);
    if (roll.empty()) return "(no page)";
    return roll[0].substr(1, roll[0].find(',') - 1);
  }

  void Pick(const std::u8string& name) { dialogs.Answers = {"ok:" + FolderSj() + Sj(name)}; }
};

struct SegmentCase {
  std::u8string text;
  std::vector<std::u8string> lines;
};

// Text before any ruby gets no kind, text in brackets becomes ルビ, and what follows is 連結. A
// closing bracket opens a further segment even at the end of the text, which gives the empty
// ",連結,3". A leading "^" makes no empty segment, a leading "[" does.
TEST_F(SlideEditorCaretToSlideTest, TheSegmentRuleCutsTextsAtRubyMarkup) {
  const SegmentCase cases[] = {
      {u8"^今日[きょう]は、", {u8"今日,,3", u8"きょう,ルビ,3", u8"は、,連結,3"}},
      {u8"^良[よ]い^天気[てんき]です。",
       {u8"良,,3", u8"よ,ルビ,3", u8"い,連結,3", u8"天気,連結,3", u8"てんき,ルビ,3", u8"です。,連結,3"}},
      {u8"今日は^良[よ]い", {u8"今日は,,3", u8"良,連結,3", u8"よ,ルビ,3", u8"い,連結,3"}},
      // A markup character right after another one is skipped.
      {u8"^^今日[[きょう]]", {u8"今日,,3", u8"きょう,ルビ,3", u8",連結,3"}},
      {u8"[きょう]は", {u8",連結,3", u8"きょう,ルビ,3", u8"は,連結,3"}},
      {u8"^今日[きょう]", {u8"今日,,3", u8"きょう,ルビ,3", u8",連結,3"}},
      {u8"", {u8",,3"}},
      {u8"今日は", {u8"今日は,,3"}},
      // ゼ, タ and ゾ end in the bytes of "[", "^" and "]".
      {u8"^ゼタ[ゾ]", {u8"ゼタ,,3", u8"ゾ,ルビ,3", u8",連結,3"}},
  };
  for (const SegmentCase& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.text)));
    // SegmentLines is static and depends on its arguments alone, so no editor state has to be
    // prepared. The second argument ends up as the third field of every segment.
    EXPECT_EQ(Utf8(TF_slide_editer::SegmentLines(Sj(c.text), "3")), ULines(c.lines));
  }
}

// The three switches stand for CheckBox10, CheckBox4 and ContinuationDirection. Their initial
// values are those of SetUp, so a case names them when it departs from that.
struct TextToSlideCase {
  const char* what;
  std::vector<std::u8string> input;
  std::vector<std::u8string> roll;
  bool defaultColoursWin = false;
  bool pageNumbers = false;
  bool horizontal = true;
};

// The kind in the second field selects the line default, then the third field may alter it. For
// "d,,2" the added-line default gives 20, r1, 36, clBlack; symbol 2 replaces size and colour by 50
// and 16711680. An unknown symbol such as 9 changes nothing. A joined line has "c" in field 1 when
// horizontal and in field 2 when vertical.
TEST_F(SlideEditorCaretToSlideTest, TextToSlideBuildsPagesFromTheDefaults) {
  const TextToSlideCase cases[] = {
      {"the third field: a colour name keeps the default's colour, \"$\" and \"-\" values and symbols set it; "
       "a ruby line keeps the ruby size with symbol 3; a symbol's size never adds a field",
       {u8"/,00:00:01:000,表紙", u8"a,,clRed", u8"b,,$FF", u8"c,,-1", u8"d,,2", u8"e,ルビ,3", u8"f,,9", u8"g,,8"},
       {u8"-表紙,clWhite,,,,,,,,,,,,00:00:01:000", u8"a,20,20,36,clBlack,,,,,,,,,",
        u8"b,20,r1,36,$FF,c,c,,,,,,,", u8"c,20,r1,36,-1,c,c,,,,,,,", u8"d,20,r1,50,16711680,c,c,,,,,,,",
        u8"e,o0,o-20,18,65535,,,,,,,,,", u8"f,20,r1,36,clBlack,c,c,,,,,,,", u8"g,20,r1,40,16711935,c,c,,,,,,,"}},
      {"the defaults' colours win over colour values, not over symbols",
       {u8"/", u8"a,,$FF", u8"b,,2"},
       {u8"-,clWhite,,,,,,,,,,,,", u8"a,20,20,36,clBlack,,,,,,,,,", u8"b,20,r1,50,16711680,c,c,,,,,,,"},
       true},
      {"a page's first line takes the first-line default whatever its kind; an empty text is a full-width space",
       {u8"/", u8"r,ルビ", u8"", u8"j,連結"},
       {u8"-,clWhite,,,,,,,,,,,,", u8"r,20,20,36,clBlack,,,,,,,,,", u8"　,20,r1,36,clBlack,c,c,,,,,,,",
        u8"j,c,,36,clBlack,c,c,,,,,,,"}},
      {"a joined segment continues downwards in vertical text",
       {u8"/", u8"a", u8"j,連結"},
       {u8"-,clWhite,,,,,,,,,,,,", u8"a,20,20,36,clBlack,,,,,,,,,", u8"j,,c,36,clBlack,c,c,,,,,,,"},
       false, false, false},
      {"an offset in the third field makes a ruby line of a joined one",
       {u8"/", u8"a", u8"j,連結,o5"},
       {u8"-,clWhite,,,,,,,,,,,,", u8"a,20,20,36,clBlack,,,,,,,,,", u8"j,o0,o-20,18,,,,,,,,,,"}},
      {"of page lines that follow one another the last one counts; a last page line writes nothing",
       {u8"/,00:00:01:000,一", u8"/,00:00:02:000,二", u8"a", u8"/,,三"},
       {u8"-二,clWhite,,,,,,,,,,,,00:00:02:000", u8"a,20,20,36,clBlack,,,,,,,,,"}},
      {"page numbers in titles count the pages written",
       {u8"/,,一", u8"a", u8"/,,二", u8"b"},
       {u8"-----1ページ:一,clWhite,,,,,,,,,,,,", u8"a,20,20,36,clBlack,,,,,,,,,",
        u8"-----2ページ:二,clWhite,,,,,,,,,,,,", u8"b,20,20,36,clBlack,,,,,,,,,"},
       false, true},
  };
  for (const TextToSlideCase& c : cases) {
    SCOPED_TRACE(c.what);
    TF_slide_editer& e = Editor();
    // All three switches are set in each round, because a case must not inherit those of the one
    // before.
    e.CheckBox10->SetChecked(c.defaultColoursWin);
    e.CheckBox4->SetChecked(c.pageNumbers);
    e.ContinuationDirection = c.horizontal;
    // A line already in the roll shows that TextToSlide adds behind it. The page numbers still
    // begin at 1, so this line is not counted as a page.
    e.RichEdit2->Lines().Assign({"-kept"});
    e.RichEdit3->Lines().Assign(Lines(c.input));
    EXPECT_EQ(e.TextToSlide(), 0);
    std::vector<std::u8string> expected = {u8"-kept"};
    expected.insert(expected.end(), c.roll.begin(), c.roll.end());
    EXPECT_EQ(Utf8(WorkingRoll()), ULines(expected)) << "appended to the roll";
  }
}

// An empty text is refused like one that starts with a slide line. The result is 1, one notice is
// posted and the roll is untouched, although the first input has a valid page further down.
TEST_F(SlideEditorCaretToSlideTest, TextToSlideRefusesATextThatDoesNotBeginWithAPageLine) {
  TF_slide_editer& e = Editor();
  for (const std::vector<std::u8string>& input : {std::vector<std::u8string>{u8"a", u8"/", u8"b"},
                                                  std::vector<std::u8string>{}}) {
    e.RichEdit2->Lines().Assign({"-kept"});
    e.RichEdit3->Lines().Assign(Lines(input));
    const int notices = LogCount(kFirstLineNotice);
    EXPECT_EQ(e.TextToSlide(), 1);
    EXPECT_EQ(WorkingRoll(), std::vector<std::string>{"-kept"});
    EXPECT_EQ(LogCount(kFirstLineNotice), notices + 1);
  }
  // Besides the notice, the log gets steps telling the user how to repair the text; this is one of
  // them.
  EXPECT_TRUE(LogContains(u8"3) 半角の「/」だけの行を先頭に追加し、保存します。"));
}

TEST_F(SlideEditorCaretToSlideTest, CaretTextBecomesPagesWithTitlesRubyAndSymbols) {
  // The note before the first "/" is dropped. Within a page, the note and the setting line make no
  // slide line, yet their text up to the first comma joins the title. The page with nothing but a
  // note disappears, because the next "/" follows with no slide line between. The empty line does
  // count as text and becomes a full-width space.
  EXPECT_EQ(CaretConverted({
                u8"<-★表紙",
                u8"/,00:01:04:672",
                u8"<-★見出し",
                u8"^今日[きょう]は、,3",
                u8"よい　　　てんき,ルビ",
                u8"$設定$,1001,x",
                u8"/",
                u8"<-★注だけのページ",
                u8"/",
                u8"",
            }),
            ULines({
                u8"-<-★見出し^今日[きょう]は、よい　　　てんき$設定$,clWhite,,,,,,,,,,,,00:01:04:672",
                u8"今日,20,20,70,65535,,,,,,,,,",
                u8"きょう,o0,o-20,18,65535,,,,,,,,,",
                u8"は、,c,,70,65535,c,c,,,,,,,",
                u8"よい　　　てんき,o0,o-20,18,,,,,,,,,,",
                u8"-,clWhite,,,,,,,,,,,,",
                u8"　,20,20,36,clBlack,,,,,,,,,",
            }));
}

// In all three cases the text handed on does not begin with the page separator in Edit19, so it is
// refused as a whole. Pages that come later in the text are not rescued.
TEST_F(SlideEditorCaretToSlideTest, CaretTextThatMakesNoPageLineConvertsToNothing) {
  struct {
    const char* what;
    std::vector<std::u8string> caret;
    std::u8string separator;
  } cases[] = {
      {"an empty text", {}, u8"/"},
      {"a text line before the first page line", {u8"<-★", u8"今日", u8"/", u8"a"}, u8"/"},
      {"another page separator: the caret converter writes \"/\"", {u8"/", u8"a"}, u8"／"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor().Edit19->SetText(Sj(c.separator));
    const int notices = LogCount(kFirstLineNotice);
    EXPECT_EQ(CaretConverted(c.caret), std::vector<std::string>{});
    // CaretToSlide returns 0 here, so this notice is what sets a refusal apart from a conversion
    // without a result.
    EXPECT_EQ(LogCount(kFirstLineNotice), notices + 1);
  }
}

// 45 000 lines of 15 characters are 675 000, above the limit of 655 360. One letter, the 13 commas
// between 14 fields and a line end already make up those 15.
TEST_F(SlideEditorCaretToSlideTest, ACaretTextWhoseSlidesOutgrowTheRollIsRefused) {
  // 15 000 lines of three segments: 45 000 slide lines of at least 15 characters.
  std::vector<std::u8string> caret = {u8"/"};
  // resize keeps the "/" at index 0 and fills the other 15 000 places with copies of the same
  // line.
  caret.resize(15001, u8"^a[b]c");
  Editor().RichEdit2->Lines().Assign({"-kept"});
  Editor().RichEdit3->Lines().Assign(Lines(caret));
  Editor().CaretToSlide();
  // The size is judged before anything reaches the roll, so no part of the oversized result is
  // found in it. The input box, on the other hand, is emptied.
  EXPECT_EQ(WorkingRoll(), std::vector<std::string>{"-kept"});
  EXPECT_TRUE(Editor().RichEdit3->Lines().Lines().empty());
  EXPECT_TRUE(LogContains(u8"変換した前ロールが大きすぎる（６５５３６０文字を超える）ので読み込みません。"));
}

// The limit is 100 bytes in CP932, where a kana takes two. 99 letters leave one byte, too few for
// あ, so 99 remain; 98 letters and あ make exactly 100. The joined parts are cut in the same way: 60
// and 39 letters are 99, and い no longer fits.
TEST_F(SlideEditorCaretToSlideTest, APageTitleIsCutOnAWholeCharacter) {
  const std::u8string a98(98, u8'a'), a99(99, u8'a'), a60(60, u8'a'), b39(39, u8'b');
  struct {
    const char* what;
    std::vector<std::u8string> caret;
    std::u8string title;
    bool stripRuby = false;
  } cases[] = {
      {"a 120-byte title whose 100th byte opens a double-byte character keeps 99 bytes",
       {u8"/", a99 + u8"あいうえおかきくけこ" + std::u8string(1, u8'b')}, a99},
      {"a double-byte character ending at byte 100 stays", {u8"/", a98 + u8"あい"}, a98 + u8"あ"},
      {"the parts of the page's lines are joined", {u8"/", a60 + u8",1", b39 + u8"いう"}, a60 + b39},
      {"a line starting with \"/\" ends the title, not the page", {u8"/", u8"x", u8"/y", u8"z"}, u8"x"},
      {"without ruby markup", {u8"/", u8"^今日[きょう]は", u8"^明日[あした]"}, u8"今日は明日", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor().CheckBox14->SetChecked(c.stripRuby);
    // FirstTitle looks at the first line of the roll. Without clearing, it would go on reading the
    // page made by the first case.
    Editor().RichEdit2->Lines().Clear();
    EXPECT_EQ(FirstTitle(c.caret), std::string(c.title.begin(), c.title.end()));
  }
}

// The reading in brackets goes together with its markup, and the base text stays. A bracket that
// is never closed drops all that follows, so "[閉じない読み" becomes empty. Trail bytes of double-byte
// characters must not be taken for markup.
TEST_F(SlideEditorCaretToSlideTest, StripRubyMarkupKeepsTheBaseTextUpToTheFirstComma) {
  const struct {
    std::u8string text, stripped;
  } cases[] = {
      {u8"^今日[きょう]は、", u8"今日は、"},
      {u8"^象[ゾウ]です", u8"象です"},  // ゾ ends in the byte of "]"
      {u8"ゾウとタ", u8"ゾウとタ"},        // タ ends in the byte of "^"
      {u8"前,後[", u8"前"},
      {u8"^^a[[b]]c", u8"ac"},
      {u8"[閉じない読み", u8""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(text::ToUtf8(TF_slide_editer::StripRubyMarkup(Sj(c.text))),
              std::string(c.stripped.begin(), c.stripped.end()));
}

TEST_F(SlideEditorCaretToSlideTest, ConvertAndShowDrawsTheFirstPageOfTheWorkingRoll) {
  TF_slide_editer& e = Editor();
  // 255 as a colour value is pure red, since red sits in the low byte. A pixel near the corner,
  // away from the text at 20,20, then shows whether the page was really drawn.
  e.Edit22->SetText(",255");  // erase in red
  // These positions and the page number 7 are left over on purpose: the conversion has to replace
  // them with those of the first page.
  e.PageStartLine = 3;
  e.PageEndLine = 5;
  e.Label2->SetCaption("7");
  e.RichEdit3->Lines().Assign(Lines({u8"/", u8"一頁", u8"/", u8"二頁"}));
  e.ConvertCaretTextAndShow();

  // Two headers and two text lines. The first page has its header at 0 and its text at 1, so
  // PageEndLine 2 is the line after the page, where the next header stands.
  EXPECT_EQ(WorkingRoll().size(), 4u);
  EXPECT_EQ(e.Label2->Caption(), "1");
  EXPECT_EQ(e.PageStartLine, 0);
  EXPECT_EQ(e.PageEndLine, 2);
  EXPECT_EQ(Utf8(PageLines()), ULines({u8"一頁,20,20,36,clBlack,,,,,,,,,"}));
  EXPECT_EQ(e.Edit5->Text(), Sj(u8"一頁"));
  EXPECT_EQ(talk2e->Image2->Picture().Pixel(1, 1), gfx::RGB(255, 0, 0)) << "drawn on the slide surface";
  EXPECT_EQ(e.Image1->Picture().Pixel(1, 1), gfx::RGB(255, 0, 0)) << "and into the preview";
}

// === Imports of the hidden settings page ===

TEST_F(SlideEditorCaretToSlideTest, TheTextImportConvertsTheFileAndKeepsItsSettingLinesApart) {
  TF_slide_editer& e = Editor();
  // With this box unticked the stored settings are set aside in Memo1 but not applied. The file
  // asks for clBlack, yet the headers expected below keep clWhite.
  e.CheckBox9->SetChecked(false);
  WriteFile("表示.txt", Sj(u8"$設定$,1001,clBlack,\r\n/,00:00:05:000,表紙\r\n一行目\r\nるび,ルビ\r\n/,,次\r\n二頁\r\n"));
  Pick(u8"表示.txt");
  // The handler is called directly, without a user's click, as the button sits on the hidden
  // settings page. The file is read after the call returns, hence the wait.
  e.Button34Click(e.Button34);
  UntilRead();

  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Kind, "open");
  EXPECT_EQ(e.OpenDialog1->DefaultExt, "txt");
  EXPECT_EQ(e.OpenDialog1->Filter, Sj(u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
  EXPECT_TRUE(LogContains(u8"●テキスト形式スライド前ロールに保存されている規定値を適用したくない時は、"));
  EXPECT_EQ(e.Label19->Caption(), Sj(u8"表示.txt")) << "表 ends in the byte of \"\\\"";
  EXPECT_EQ(e.Memo1->Lines().Lines(), Lines({u8"$設定$,1001,clBlack,"}));
  EXPECT_EQ(Utf8(WorkingRoll()), ULines({
                                     u8"-表紙,clWhite,,,,,,,,,,,,00:00:05:000",
                                     u8"一行目,20,20,36,clBlack,,,,,,,,,",
                                     u8"るび,o0,o-20,18,,,,,,,,,,",
                                     u8"-次,clWhite,,,,,,,,,,,,",
                                     u8"二頁,20,20,36,clBlack,,,,,,,,,",
                                 }));
  EXPECT_EQ(e.Label2->Caption(), "1");
  EXPECT_EQ(PageLines().size(), 2u);
  ASSERT_EQ(Contents().size(), 3u) << "two pages and the closing entry";
  EXPECT_EQ(e.RichEdit3->SelStart(), 0);
  // After the import RichEdit3 shows the contents list with its first entry selected; the 2 takes
  // in the line end.
  EXPECT_EQ(e.RichEdit3->SelLength(), static_cast<int>(Contents()[0].size()) + 2);
}

TEST_F(SlideEditorCaretToSlideTest, TheTextImportWithItsDefaultsLeavesNoStoredPageInTheRoll) {
  TF_slide_editer& e = Editor();
  // Attached settings are allowed here although the file has none, so this import takes the path
  // on which the editor refreshes its formats.
  e.CheckBox9->SetChecked(true);
  ShowRoll({u8"-old,,,", u8"old line"});
  e.PageControl1->SetActivePage(e.TabSheet2);  // where a refresh stores the page being edited
  WriteFile("t.txt", Sj(u8"/\r\nnew\r\n"));
  Pick(u8"t.txt");
  e.Button34Click(e.Button34);
  UntilRead();
  // Neither "-old" nor "old line" may appear: a page stored by the refresh would otherwise land
  // among the new slides.
  EXPECT_EQ(Utf8(WorkingRoll()), ULines({u8"-,clWhite,,,,,,,,,,,,", u8"new,20,20,36,clBlack,,,,,,,,,"}));
}

// The order matters because conversion copies the defaults into the lines. Had it run first, the
// roll would show clWhite and 36 where the file asks for clBlack and 48.
TEST_F(SlideEditorCaretToSlideTest, TheTextImportAppliesItsAttachedSettingsBeforeItConverts) {
  TF_slide_editer& e = Editor();
  e.CheckBox9->SetChecked(true);
  // The 1999 line empties whatever the file did not name. That is why 1403 is given as well: with
  // an empty separator the "/" line would not be recognised as the start of a page. It is also why
  // the first line has 48 and no position or colour.
  WriteFile("attached.txt", Sj(u8"$設定$,1001,clBlack,\r\n$設定$,1103,48,\r\n$設定$,1403,/,\r\n$設定$,1999,,\r\n"
                               u8"/,,表紙\r\n一行目\r\n"));
  Pick(u8"attached.txt");
  e.Button34Click(e.Button34);
  UntilRead();
  EXPECT_EQ(e.Edit22->Text(), ",clBlack,,,,,,,,,,,,");
  EXPECT_EQ(e.Edit23->Text(), ",,,48,,,,,,,");
  EXPECT_EQ(Utf8(WorkingRoll()), ULines({u8"-表紙,clBlack,,,,,,,,,,,,", u8"一行目,,,48,,,,,,,,,,"}));
  EXPECT_EQ(SplitSlideFields(e.Edit7->Text())[1], "clBlack") << "the page shown takes the file's page default";
  EXPECT_FALSE(e.LoadingFormatFile);
}

TEST_F(SlideEditorCaretToSlideTest, AnImportPostsTheSizeNoticeFrom20000Bytes) {
  TF_slide_editer& e = Editor();
  e.CheckBox9->SetChecked(false);
  // One byte below the threshold and the threshold itself, so a comparison that is off by one
  // fails in one of the two rounds.
  for (const size_t bytes : {size_t{19999}, size_t{20000}}) {
    SCOPED_TRACE(bytes);
    const std::string head = "/\r\n";
    // The head has 3 bytes and the closing line end 2, so 19999 needs 19994 letters between them.
    // The file then has exactly the wanted size.
    WriteFile("big.txt", head + std::string(bytes - head.size() - 2, 'a') + "\r\n");
    const int notices = LogCount(u8"読み込んだ前ロールは２０Ｋバイトを越えました。");
    Pick(u8"big.txt");
    e.Button34Click(e.Button34);
    UntilRead();
    EXPECT_EQ(LogCount(u8"読み込んだ前ロールは２０Ｋバイトを越えました。"), notices + (bytes >= 20000 ? 1 : 0));
    // The notice is information and no refusal: the header and the one long line are in the roll
    // in both rounds.
    EXPECT_EQ(WorkingRoll().size(), 2u) << "loaded all the same";
  }
}

TEST_F(SlideEditorCaretToSlideTest, ACancelledImportChangesNothing) {
  TF_slide_editer& e = Editor();
  ShowRoll({u8"-old,,,", u8"old line"});
  // Both imports begin with a file dialog, so they share the check. The answer is queued anew for
  // each, and the old page must survive both.
  for (forms::Button* import : {e.Button34, e.Button36}) {
    dialogs.Answers = {"cancel"};
    forms::AsUser(*import).Click();
    UntilRead();
    EXPECT_EQ(Utf8(WorkingRoll()), ULines({u8"-old,,,", u8"old line"}));
  }
  // The captions still say that nothing was read, so a cancelled dialog does not count as a loaded
  // file.
  EXPECT_EQ(e.Label19->Caption(), Sj(u8"読み込みなし"));
  EXPECT_EQ(e.Label70->Caption(), Sj(u8"読み込みなし"));
}

TEST_F(SlideEditorCaretToSlideTest, TheRecordImportMakesOneTimedPageOfEveryRecordLine) {
  TF_slide_editer& e = Editor();
  // A record is time, speaker and text. The time becomes field 13 of the header, the text is used
  // for both title and slide line, and the speaker in brackets does not reach the roll. The second
  // record has no text, which gives an empty title and a full-width space as its line.
  WriteFile("記録.txt", Sj(u8"12:10:01:000,[自分],今日は良い天気です。\r\n12:10:05:500,[相手],\r\n"));
  Pick(u8"記録.txt");
  e.Button36Click(e.Button36);
  UntilRead();

  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Kind, "open");
  EXPECT_EQ(e.OpenDialog1->DefaultExt, "txt");
  EXPECT_TRUE(LogContains(u8"区切り記号は有効ではありません。１行が１ページに変換されます。"));
  EXPECT_EQ(e.Label70->Caption(), Sj(u8"記録.txt"));
  EXPECT_EQ(Utf8(WorkingRoll()), ULines({
                                     u8"-今日は良い天気です。,clWhite,,,,,,,,,,,,12:10:01:000",
                                     u8"今日は良い天気です。,20,20,36,clBlack,,,,,,,,,",
                                     u8"-,clWhite,,,,,,,,,,,,12:10:05:500",
                                     u8"　,20,20,36,clBlack,,,,,,,,,",
                                 }));
  EXPECT_EQ(e.Label2->Caption(), "1");
  // Two records make two pages, and the list has one closing entry after them.
  EXPECT_EQ(Contents().size(), 3u);
}

}  // namespace
