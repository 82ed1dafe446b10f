// Rolls as plain text, and timed input records as rolls.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/text/strings.h"
#include "slide_player/slide_fields.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/slide_player/slide_text_fixture.h"

namespace {

using slide_text_test::FileOf;
using slide_text_test::U;
using slide_text_test::ULines;

// Checks how the slide pre-roll window turns plain texts and timed input records into rolls, and
// how it writes a roll out as text. Some tests call the importers directly with lines and look at
// the returned code and roll; others pick a file through a button, run the loop until the read has
// handed over, and look at the window. The imported lines take their missing fields from the
// window's defaults, which the fixture sets before each test. Files that are refused must leave
// the roll, the shown page, the contents list and the defaults as they were.
class SlideEngineTextFormatsTest : public slide_text_test::SlideTextFixture {
protected:
  std::vector<std::string> RollLines() const { return LinesOf(*W().RichEdit2); }

  // A roll put into the window and its first page loaded, as the roll loader leaves it.
  void LoadRoll(const std::vector<std::u8string>& lines) const {
    W().RichEdit2->Lines().Assign(slide_text_test::Sj(lines));
    // Both bounds at 0 and the caption "0" stand for no page shown yet, so ShowNextPage arrives at
    // the first page.
    W().PageStartLine = 0;
    W().PageEndLine = 0;
    W().Label2->SetCaption("0");
    W().ShowNextPage();
  }

  // Calls the importer directly, with no file and no loop. It hands back the roll even when the
  // result code is not the expected one, so a failing case still shows what was built.
  std::vector<std::string> Imported(const std::vector<std::u8string>& body, int expectedResult = 0) {
    std::vector<std::string> roll;
    EXPECT_EQ(W().ImportTextRoll(slide_text_test::Sj(body), roll), expectedResult);
    return slide_text_test::Utf8Lines(roll);
  }
};

// The body of a text keeps each line's text, ruby mark and colour and each
// page's time; a page without lines disappears, so of page lines that
// follow one another only the last one's time counts. Everything else comes
// back from the defaults the file carries, and titles are the first texts.
TEST_F(SlideEngineTextFormatsTest, ExportThenImportKeepsTextsRubyMarksColoursAndPageTimes) {
  LoadRoll({
      u8"-p1,,,,,,,,,,,,,00:00:05:000,,,",
      u8"一行目,,20,,clRed,c,c,,,,",
      u8"るび,o0,o-20,18,255,c,c,,,,",
      u8"三行目,,r1,,,c,c,,,,",
      u8"-p2,,,,,,,,,,,,,00:01:00:000,,,",
      u8"-p3,,,,,,,,,,,,,,,,",
      u8"＊-abc,,20,,clBlue,,,,,,",
  });
  // This separator differs from the empty creation default, so it has to appear in the written
  // settings and in the page lines.
  W().Edit19->SetText(hanaso_test::Sj(u8"／"));
  // Unticked, the colours given in the lines count; ticked, the import would replace clRed and 255
  // with the defaults' colours.
  W().CheckBox10->SetChecked(false);
  // The written text names the time of conversion, so the clock is fixed to make that line
  // predictable.
  loop.SetLocalTime({2026, 3, 4, 13, 2, 9, 0});
  Pick(u8"変換.txt");
  W().Button35Click(W().Button35);

  text::Strings golden;
  golden.SetText(slide_text_test::GoldenDefaultsFile());
  std::vector<std::string> expected = slide_text_test::Utf8Lines(golden.Lines());
  // The stored defaults file was made with an empty separator, so its line for 1403 is the one
  // that has to be adjusted.
  for (std::string& line : expected)
    if (line == U(u8"$設定$,1403,,[保存ページ]ページ区切り記号")) line = U(u8"$設定$,1403,／,[保存ページ]ページ区切り記号");
  // A line shrinks to text, ruby mark and colour: "るび,o0,o-20,18,255" becomes "るび,ルビ,255".
  // Positions such as 20 or r1 are not written; the import takes them from the defaults again. A
  // last separator closes the body.
  for (const char8_t* line : {
           u8"$設定$,1000,,－－－－－－－－－－－－－－－－－－－－－－－－－－－",
           u8"$設定$,1000,,＜ページ指定行＞「区切り記号」，「時間指定」（両方無い時は、「，」になる。）",
           u8"$設定$,1000,,＜行指定行＞「文」，「ルビ」，「行の色指定」",
           u8"$設定$,1000,,「行の色指定」が「何も無い（null）」の時は、規定値を適用する",
           u8"$設定$,1000,,2026/03/04の13:02:09にスライド前ロールから変換された。",
           u8"$設定$,1000,,－－－－－ここから下が前ロール－－－－－－－－－－－－",
           u8"／,00:00:05:000",
           u8"一行目,,clRed",
           u8"るび,ルビ,255",
           u8"三行目,,",
           u8"／,00:01:00:000",
           u8"／,",
           u8"＊-abc,,clBlue",
           u8"／",
       })
    expected.push_back(U(line));
  text::Strings file;
  file.SetText(FileBytes(u8"変換.txt"));
  EXPECT_EQ(slide_text_test::Utf8Lines(file.Lines()), expected);
  EXPECT_TRUE(file.EndsWithLineBreak());
  EXPECT_EQ(TextOf(*W().Label19), U(u8"変換.txt"));

  const std::string help = W().RichEdit4->Text();
  // Empties the separator again, so finding it in the window after the import shows that it came
  // from the file.
  SetCreationDefaults();
  Pick(u8"変換.txt");
  W().Button34Click(W().Button34);
  UntilRead();
  EXPECT_EQ(TextOf(*W().Edit19), U(u8"／")) << "the file's defaults apply";
  // Three pages come back as two. The page line with one minute is followed at once by another
  // without a time, so the second page has no time. Titles are now the first texts, which is why
  // "-p1" is gone.
  EXPECT_EQ(RollLines(), ULines({
                             u8"-一行目,,,,,,,,,,,0,0,00:00:05:000",
                             u8"一行目,,20,,clRed,c,c,,,,,,,",
                             u8"るび,o0,o-20,18,255,c,c,,,,,,,",
                             u8"三行目,,r1,,,c,c,,,,,,,",
                             u8"-＊-abc,,,,,,,,,,,0,0,",
                             u8"＊-abc,,20,,clBlue,c,c,,,,,,,",
                         }));
  // The defaults reader reports lines it does not know in this box, so an unchanged text means
  // that it accepted the file's own settings lines.
  EXPECT_EQ(W().RichEdit4->Text(), help);
}

struct TextImportCase {
  const char* what;
  std::u8string separator;
  bool defaultColours;  // "各行の色指定より規定値を優先"
  std::vector<std::u8string> body;
  // Serves as the expected return value and also as the number of refusal notices: 0 with a roll,
  // 1 with an empty one.
  int result;
  std::vector<std::u8string> roll;
};

TEST_F(SlideEngineTextFormatsTest, TextImportBuildsPagesFromPageLinesAndDefaults) {
  // The defaults show in the third field: 20 for the first line of a page, r1 for a later one,
  // o-20 with o0 before it for a ruby line. In the second case the two page lines in a row leave
  // one page with the later time, 3 seconds, and "b" gets 20 despite its ruby mark.
  const TextImportCase cases[] = {
      {"the empty separator: empty lines and lines beginning with a comma divide pages",
       u8"", true, {u8"", u8"a", u8",,", u8"b", u8","}, 0,
       {u8"-a,,,,,,,,,,,0,0,", u8"a,,20,,,c,c,,,,,,,", u8"-b,,,,,,,,,,,0,0,", u8"b,,20,,,c,c,,,,,,,"}},
      {"a separator divides pages; an empty line is a full-width space, and the first line of a page takes "
       "the first-line default even as a ruby line",
       u8"／", true, {u8"／,00:00:01:000", u8"", u8"a", u8"／", u8"／,00:00:03:000", u8"b,ルビ"}, 0,
       {u8"-,,,,,,,,,,,0,0,00:00:01:000", u8"　,,20,,,c,c,,,,,,,", u8"a,,r1,,,c,c,,,,,,,",
        u8"-b,,,,,,,,,,,0,0,00:00:03:000", u8"b,,20,,,c,c,,,,,,,"}},
      {"the lines' colours count while the defaults do not win",
       u8"", false, {u8"", u8"a,,clRed", u8"b,ルビ,255", u8"c"}, 0,
       {u8"-a,,,,,,,,,,,0,0,", u8"a,,20,,clRed,c,c,,,,,,,", u8"b,o0,o-20,18,255,c,c,,,,,,,", u8"c,,r1,,,c,c,,,,,,,"}},
      {"the defaults' colours win",
       u8"", true, {u8"", u8"a,,clRed", u8"b,ルビ,255"}, 0,
       {u8"-a,,,,,,,,,,,0,0,", u8"a,,20,,,c,c,,,,,,,", u8"b,o0,o-20,18,,c,c,,,,,,,"}},
      {"a text starting with \"-\" never becomes a header",
       u8"", true, {u8"", u8"-abc", u8"-def"}, 0,
       {u8"--abc,,,,,,,,,,,0,0,", u8"＊-abc,,20,,,c,c,,,,,,,", u8"＊-def,,r1,,,c,c,,,,,,,"}},
      {"a body that does not begin with a page line", u8"", true, {u8"abc", u8"", u8"d"}, 1, {}},
      {"an empty body", u8"／", true, {}, 1, {}},
  };
  for (const TextImportCase& c : cases) {
    SCOPED_TRACE(c.what);
    W().Edit19->SetText(hanaso_test::Sj(c.separator));
    W().CheckBox10->SetChecked(c.defaultColours);
    // The log keeps the notices of earlier cases, so the difference is compared and not the total.
    const int refusals = LogCount(u8"一行目がページ区切り記号ではない。");
    EXPECT_EQ(Imported(c.body, c.result), ULines(c.roll));
    EXPECT_EQ(LogCount(u8"一行目がページ区切り記号ではない。") - refusals, c.result);
  }
}

TEST_F(SlideEngineTextFormatsTest, InputRecordLineBecomesOneTimedPage) {
  std::vector<std::string> roll;
  // The first field of the record becomes the last field of the header, the bracketed second field
  // is dropped, and the third serves as both title and line.
  EXPECT_EQ(W().ImportTimedInputRecord({hanaso_test::Sj(u8"12:10:01:000,[自分],今日は良い天気です。")}, roll), 0);
  EXPECT_EQ(slide_text_test::Utf8Lines(roll), ULines({
                                                  u8"-今日は良い天気です。,,,,,,,,,,,0,0,12:10:01:000",
                                                  u8"今日は良い天気です。,,20,,,c,c,,,,,,,",
                                              }));
}

// Times are normalised; every line, an empty one too, is a page of one line.
TEST_F(SlideEngineTextFormatsTest, InputRecordTimesAndTexts) {
  // The parts of a time are padded to two digits, the last one to three, but longer parts are not
  // cut: 123:4:5:6789 becomes 123:04:05:6789. Three parts or letters give zero time. The text ends
  // at the next comma, so "a,b" yields "a", and a leading "-" gets a mark before it in the line
  // but not in the title.
  const struct {
    std::u8string record, header, line;
  } cases[] = {
      {u8"1:2:3:4,[a],x", u8"-x,,,,,,,,,,,0,0,01:02:03:004", u8"x,,20,,,c,c,,,,,,,"},
      {u8"123:4:5:6789,[a],x", u8"-x,,,,,,,,,,,0,0,123:04:05:6789", u8"x,,20,,,c,c,,,,,,,"},
      {u8"1:2:3,[a],x", u8"-x,,,,,,,,,,,0,0,00:00:00:000", u8"x,,20,,,c,c,,,,,,,"},
      {u8"a:b:c:d,[a],x", u8"-x,,,,,,,,,,,0,0,00:00:00:000", u8"x,,20,,,c,c,,,,,,,"},
      {u8"", u8"-,,,,,,,,,,,0,0,00:00:00:000", u8"　,,20,,,c,c,,,,,,,"},
      {u8"12:00:00:000,[a],-abc", u8"--abc,,,,,,,,,,,0,0,12:00:00:000", u8"＊-abc,,20,,,c,c,,,,,,,"},
      {u8"12:00:00:000,[a],a,b", u8"-a,,,,,,,,,,,0,0,12:00:00:000", u8"a,,20,,,c,c,,,,,,,"},
  };
  // The seven records go through one call, so the expected roll alternates header and line,
  // fourteen in all. This also shows that a bad time or an empty line does not disturb the records
  // after it.
  std::vector<std::u8string> record, expected;
  for (const auto& c : cases) {
    record.push_back(c.record);
    expected.push_back(c.header);
    expected.push_back(c.line);
  }
  std::vector<std::string> roll;
  EXPECT_EQ(W().ImportTimedInputRecord(slide_text_test::Sj(record), roll), 0);
  EXPECT_EQ(slide_text_test::Utf8Lines(roll), ULines(expected));
}

// "新頁のタイトルに頁数を自動付加": both importers number the titles from 1.
// Every file the window opens is read off the loop: the click returns with the
// window as it was, and the file is taken only when its read hands over.
TEST_F(SlideEngineTextFormatsTest, EveryFileIsTakenWhenItsReadHandsOverNotWithinTheClick) {
  const struct {
    std::u8string file;
    std::vector<std::u8string> lines;
    // Pointers to members let one loop press four different buttons and read the label that
    // belongs to each.
    void (TF_slide_mae_9s::*button)(forms::Component*);
    forms::Label* TF_slide_mae_9s::*label;  // shows the file's name once taken
  } cases[] = {
      {u8"roll.sl1", {u8"-p,,,", u8"a,,20,,,,,,,,,,,"}, &TF_slide_mae_9s::Button3Click, &TF_slide_mae_9s::Label1},
      {u8"text.txt", {u8"", u8"a"}, &TF_slide_mae_9s::Button34Click, &TF_slide_mae_9s::Label19},
      {u8"record.txt", {u8"1:0:0:0,[x],a"}, &TF_slide_mae_9s::Button36Click, &TF_slide_mae_9s::Label70},
      {u8"defaults.txt", {u8"$設定$,1000,,"}, &TF_slide_mae_9s::Button30Click, &TF_slide_mae_9s::Label44},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U(c.file));
    WriteFile(U(c.file), FileOf(c.lines));
    const std::string before = (W().*c.label)->Caption();
    Pick(c.file);
    (W().*c.button)(nullptr);
    // Checked before the loop has run: a changed name here would mean that the file was taken
    // within the click.
    EXPECT_EQ((W().*c.label)->Caption(), before);
    UntilRead();
    EXPECT_EQ(TextOf(*(W().*c.label)), U(c.file));
  }
}

TEST_F(SlideEngineTextFormatsTest, ImportedTitlesTakeThePageNumber) {
  // The second line of the first page must not give a title or use up a number, so "b" is page 2.
  WriteFile("text.txt", FileOf({u8"", u8"a", u8"a2", u8"", u8"b"}));
  WriteFile("record.txt", FileOf({u8"1:0:0:0,[x],a", u8"2:0:0:0,[x],b"}));
  const struct {
    std::u8string file;
    void (TF_slide_mae_9s::*button)(forms::Component*);
    forms::Label* TF_slide_mae_9s::*label;
  } cases[] = {
      {u8"text.txt", &TF_slide_mae_9s::Button34Click, &TF_slide_mae_9s::Label19},
      {u8"record.txt", &TF_slide_mae_9s::Button36Click, &TF_slide_mae_9s::Label70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U(c.file));
    W().CheckBox4->SetChecked(true);
    W().Edit24->SetText("----");
    Pick(c.file);
    (W().*c.button)(nullptr);
    UntilRead();
    std::vector<std::string> titles;
    // Picks the headers out of the roll and keeps their first field. The expected "-----1ページ:a" is
    // the header's own "-", the four dashes from Edit24, the number with its word, and the first
    // text.
    for (const std::string& line : W().RichEdit2->Lines().Lines())
      if (TF_slide_mae_9s::IsPageHeader(line)) titles.push_back(text::ToUtf8(SplitSlideFields(line)[0]));
    EXPECT_EQ(titles, ULines({u8"-----1ページ:a", u8"-----2ページ:b"}));
    EXPECT_EQ(TextOf(*(W().*c.label)), U(c.file));
  }
}

// A line whose first byte is "$" goes to the defaults reader wherever it
// stands: missing from the roll, and reported when it is no setting.
TEST_F(SlideEngineTextFormatsTest, DollarLinesOfATextGoToTheDefaultsReader) {
  WriteFile("text.txt", FileOf({u8"", u8"a", u8"$x,1", u8"b"}));
  Pick(u8"text.txt");
  W().Button34Click(W().Button34);
  UntilRead();
  // Removing the "$" line does not divide the page: "b" follows "a" directly and takes the default
  // of a later line, r1.
  EXPECT_EQ(RollLines(), ULines({u8"-a,,,,,,,,,,,0,0,", u8"a,,20,,,c,c,,,,,,,", u8"b,,r1,,,c,c,,,,,,,"}));
  EXPECT_EQ(LinesOf(*W().RichEdit4).back(), U(u8"$設定$ではない：$x,1,"));
}

// A failed import leaves the roll, the page being shown and the contents
// list as they were, and names no file.
TEST_F(SlideEngineTextFormatsTest, FailedImportKeepsRollPageAndContents) {
  const struct {
    const char* what;
    void (TF_slide_mae_9s::*button)(forms::Component*);
    std::u8string file;
    // Without a value no file is written, and the read itself has to fail.
    std::optional<std::string> content;
    std::u8string notice;
  } cases[] = {
      {"no leading page line", &TF_slide_mae_9s::Button34Click, u8"nopage.txt", FileOf({u8"a", u8"", u8"b"}),
       u8"一行目がページ区切り記号ではない。"},
      {"a conversion error in the attached defaults", &TF_slide_mae_9s::Button34Click, u8"badnumber.txt",
       FileOf({u8"$設定$,x,1", u8"", u8"a"}), u8"規定値の番号が数字ではないので"},
      {"an unreadable text", &TF_slide_mae_9s::Button34Click, u8"missing.txt", std::nullopt,
       u8"ファイルを読み込めませんでした："},
      {"a text too large", &TF_slide_mae_9s::Button34Click, u8"large.txt", std::string((4u << 20) + 1, '\n'),
       u8"ファイルが大きすぎるので読み込みません"},
      {"an unreadable record", &TF_slide_mae_9s::Button36Click, u8"missing.txt", std::nullopt,
       u8"ファイルを読み込めませんでした："},
      {"a record whose roll would grow too large", &TF_slide_mae_9s::Button36Click, u8"empty_lines.txt",
       std::string(3000, '\n'), u8"変換した前ロールが大きすぎる"},
      {"attached defaults before a body that does not begin with their separator", &TF_slide_mae_9s::Button34Click,
       u8"defaults_then_nopage.txt",
       FileOf({u8"$設定$,1001,clBlack", u8"$設定$,1402,##", u8"$設定$,1403,／", u8"$設定$,1999", u8"a", u8"／", u8"b"}),
       u8"一行目がページ区切り記号ではない。"},
      {"a conversion error after attached defaults were applied", &TF_slide_mae_9s::Button34Click,
       u8"defaults_then_badnumber.txt", FileOf({u8"$設定$,1001,clBlack", u8"$設定$,1999", u8"$設定$,x,1", u8"", u8"a"}),
       u8"規定値の番号が数字ではないので"},
  };
  // A long font name in the first-line default makes a page of each empty
  // record line, about 300 characters: 3 000 of them pass the roll's 655 360.
  W().Edit23->SetText(",,20,,,c,c,,,," + std::string(250, 'F'));
  const std::vector<std::u8string> roll = {u8"-old,,,,,,,,,,,,,,,,", u8"old,,20,,,c,c,,,,"};
  const std::vector<std::u8string> contents = {u8"0,1,-old", u8"2,●前ロール最後●"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.content) WriteFile(U(c.file), *c.content);
    W().RichEdit2->Lines().Assign(slide_text_test::Sj(roll));
    W().Edit7->SetText(slide_text_test::Sj(roll)[0]);
    W().RichEdit1->Lines().Assign({slide_text_test::Sj(roll)[1]});
    W().RichEdit3->Lines().Assign(slide_text_test::Sj(contents));
    W().PageStartLine = 0;
    W().PageEndLine = 2;
    W().Label2->SetCaption("1");
    const int notices = LogCount(c.notice);
    Pick(c.file);
    (W().*c.button)(nullptr);
    UntilRead();
    // Exactly one notice: a refusal must be reported, and reported once.
    EXPECT_EQ(LogCount(c.notice) - notices, 1);
    EXPECT_EQ(RollLines(), ULines(roll));
    EXPECT_EQ(TextOf(*W().Edit7), U(roll[0]));
    EXPECT_EQ(LinesOf(*W().RichEdit1), ULines({roll[1]}));
    EXPECT_EQ(LinesOf(*W().RichEdit3), ULines(contents));
    EXPECT_EQ(W().PageEndLine, 2);
    EXPECT_EQ(TextOf(*W().Label2), "1");
    // Neither label may name the refused file, so both keep the text that says nothing was read.
    EXPECT_EQ(TextOf(*W().Label19), U(u8"読み込みなし"));
    EXPECT_EQ(TextOf(*W().Label70), U(u8"読み込みなし"));
    EXPECT_EQ(W().Edit22->Text(), ",,,,,,,,,,,0,0,,,,") << "no default of a refused file is applied";
    EXPECT_EQ(W().Edit24->Text(), "----");
    // One refused file sets this separator through 1403 before its body fails, so an empty field
    // shows that the setting did not stay behind.
    EXPECT_EQ(W().Edit19->Text(), "");
  }
}

}  // namespace
