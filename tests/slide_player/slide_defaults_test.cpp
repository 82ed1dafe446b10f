// The format slots and the defaults file "スライド前ロール規定値.txt".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/slide_player/slide_text_fixture.h"

namespace {

using slide_text_test::FileOf;
using slide_text_test::U;
using slide_text_test::ULines;

// These tests drive the slide window's controls as an operator would: fill the edit boxes, pick a
// file, click save (Button31) or read (Button30), then check the boxes and the page being edited.
// The saved text passes through Memo1, where ReadDefaultsFile gathers numbered values and puts
// them into the default boxes at a 1999 line. After a reading without error the button hands those
// defaults on to the current page. The last test checks LoadFormatSlots, which splits one line
// into the slots that hold its fields.
class SlideEngineDefaultsTest : public slide_text_test::SlideTextFixture {
protected:
  // A page being edited: its header and title, two lines, the second one in the line editor.
  void EditSecondLineOfPage() const {
    // The header box holds the title together with the format fields, while Edit8 holds the title
    // alone. A test can therefore see the header replaced and the title kept.
    W().Edit7->SetText(hanaso_test::Sj(u8"-表紙,clBlack,,,,,,,,,,,,,,,"));
    W().Edit8->SetText(hanaso_test::Sj(u8"-表紙"));
    W().RichEdit1->Lines().Assign({hanaso_test::Sj(u8"表題,,20,,,c,c,,,,"), hanaso_test::Sj(u8"二行目,,r1,,,c,c,,,,")});
    // Lines count from 1 here, so "2" makes the second of the two lines current. Edit5 has to hold
    // that same line's text.
    W().Edit1->SetText("2");
    W().Edit5->SetText(hanaso_test::Sj(u8"二行目"));
  }
};

// No box is set beforehand, so the file shows the defaults the fixture starts with. The comparison
// is by bytes, which makes encoding and line ends part of the expected format.
TEST_F(SlideEngineDefaultsTest, SavingTheCreationDefaultsWritesTheGoldenFile) {
  Pick(u8"保存した規定値.txt");
  W().Button31Click(W().Button31);
  EXPECT_EQ(FileBytes(u8"保存した規定値.txt"), slide_text_test::GoldenDefaultsFile());
  EXPECT_EQ(TextOf(*W().Label44), U(u8"保存した規定値.txt"));
}

// Read back, the page default has fourteen fields, the video's height and
// width "0" as at creation; the current page takes the new defaults and
// keeps its title and the line its text.
TEST_F(SlideEngineDefaultsTest, ReadingTheGoldenFileRestoresTheDefaultsIntoTheCurrentPage) {
  WriteFile("golden.txt", slide_text_test::GoldenDefaultsFile());
  // Each default is moved away from its expected value before the read, so that a box left
  // untouched would fail the checks.
  W().Edit22->SetText(",clWhite,,1,2,3,4,,,,,,,,,,");
  W().Edit23->SetText(",100,200,,,,,,,,");
  W().Edit25->SetText(",c,c,,,,,,,,");
  W().Edit43->SetText(",,,,,,,,,,");
  W().CheckBox4->SetChecked(true);
  W().Edit24->SetText("##");
  W().Edit19->SetText(hanaso_test::Sj(u8"／"));
  EditSecondLineOfPage();
  // The reader adds lines it does not know to this help page, so equal text before and after means
  // that none was reported.
  const std::string help = W().RichEdit4->Text();

  Pick(u8"golden.txt");
  W().Button30Click(W().Button30);
  // The checks below hold only once the picked file has been read, hence the wait after the click.
  UntilRead();

  EXPECT_EQ(TextOf(*W().Edit22), ",,,,,,,,,,,0,0,");
  EXPECT_EQ(TextOf(*W().Edit23), ",,20,,,c,c,,,,");
  EXPECT_EQ(TextOf(*W().Edit25), ",,r1,,,c,c,,,,");
  EXPECT_EQ(TextOf(*W().Edit43), ",o0,o-20,18,,c,c,,,,");
  EXPECT_FALSE(W().CheckBox4->Checked());
  EXPECT_EQ(TextOf(*W().Edit24), "----");
  EXPECT_EQ(TextOf(*W().Edit19), "");
  EXPECT_EQ(TextOf(*W().Label44), "golden.txt");
  EXPECT_EQ(W().RichEdit4->Text(), help) << "the writer's lines are all known";

  EXPECT_EQ(TextOf(*W().Edit7), ",,,,,,,,,,,0,0,");
  EXPECT_EQ(TextOf(*W().Edit8), U(u8"-表紙"));
  EXPECT_EQ(LinesOf(*W().RichEdit1), ULines({u8"表題,,20,,,c,c,,,,", u8",,20,,,c,c,,,,"}));
  EXPECT_EQ(TextOf(*W().Edit5), U(u8"二行目"));
}

// Every field of the four defaults survives a save and a read: the page's
// video, its place and its time, the lines' picture sizes.
TEST_F(SlideEngineDefaultsTest, SavedDefaultsReadBackWithEveryField) {
  // Exactly fourteen fields, 0 to 13, with the time in the last one. A longer text could not come
  // back equal, because a read gives fourteen. The three line formats below have eleven fields
  // each.
  const std::string page = ",clWhite,,0,0,800,600,a.mpg,play,1,2,3,4,00:00:01:000";
  const std::string firstLine = ",20,20,36,clBlack,255,2,j,120,90," + hanaso_test::Sj(u8"ＭＳ Ｐゴシック");
  const std::string addedLine = ",,r1.5,,,c,c,45,80,60,";
  const std::string rubyLine = ",o0,o-20,18,,c,c,,10,10,";
  W().Edit22->SetText(page);
  W().Edit23->SetText(firstLine);
  W().Edit25->SetText(addedLine);
  W().Edit43->SetText(rubyLine);
  Pick(u8"every_field.txt");
  W().Button31Click(W().Button31);
  // The creation values go back in between the save and the read, so the final texts can only have
  // come from the file.
  SetCreationDefaults();

  Pick(u8"every_field.txt");
  W().Button30Click(W().Button30);
  UntilRead();

  EXPECT_EQ(W().Edit22->Text(), page);
  EXPECT_EQ(W().Edit23->Text(), firstLine);
  EXPECT_EQ(W().Edit25->Text(), addedLine);
  EXPECT_EQ(W().Edit43->Text(), rubyLine);
}

// One run of the reader over the given lines. The result is 0 when it reaches the end and 1 when a
// malformed number stops it.
struct ReaderCase {
  const char* what;
  std::vector<std::u8string> lines;
  int result;
  std::u8string pageDefault, pageMark;
  bool numberTitles;
  std::vector<std::u8string> help;  // lines added to the help page
};

// Numbers from 1001 up address the page field of the same offset: 1003,10 fills field 3 and 1011,5
// fills field 11. An apply replaces the whole default, so fields never read turn empty, even the
// two "0" of the creation value, and so does the page mark.
TEST_F(SlideEngineDefaultsTest, ReaderAppliesWhatItReadAtEvery1999Line) {
  const std::u8string creationPage = u8",,,,,,,,,,,0,0,,,,";
  // "表" ends in the byte of "\": 150 of them are 300 bytes, 127 fit with the "a".
  std::u8string hyoFields, hyoCut;
  for (int i = 0; i < 150; ++i) hyoFields += u8"表";
  // One byte for "a" and 254 for the characters make exactly 255, so the kept value ends in that
  // backslash byte, which must not be taken for a separator or dropped.
  for (int i = 0; i < 127; ++i) hyoCut += u8"表";
  // Gathered values outlive an apply line: in the third row clWhite is still there at the second
  // 1999, joined by 10, while the 20 after it is lost. In the last row the 10 was read but not yet
  // applied when "12a" ended the reading, so only clWhite remains. Reported lines are put together
  // again from three fields, which is why an empty line appears as ",,". Number 1000 is a remark:
  // it changes no field and is not reported.
  const ReaderCase cases[] = {
      {"a line without a value field empties the field",
       {u8"$設定$,1003,10", u8"$設定$,1005,700", u8"$設定$,1005", u8"$設定$,1999"},
       0, u8",,,10,,,,,,,,,,", u8"", false, {}},
      {"without a 1999 line nothing changes",
       {u8"$設定$,1001,clWhite", u8"$設定$,1402,##"},
       0, creationPage, u8"----", false, {}},
      {"each 1999 line applies what was read up to it, later values nothing",
       {u8"$設定$,1001,clWhite", u8"$設定$,1999", u8"$設定$,1003,10", u8"$設定$,1402,##", u8"$設定$,1999",
        u8"$設定$,1004,20", u8"$設定$,1402,@@"},
       0, u8",clWhite,,10,,,,,,,,,,", u8"##", false, {}},
      {"only \"on\" ticks the page numbers, \"ON\" unticks them",
       {u8"$設定$,1401,on", u8"$設定$,1999", u8"$設定$,1401,ON", u8"$設定$,1999"},
       0, u8",,,,,,,,,,,,,", u8"", false, {}},
      {"\"on\" ticks the page numbers", {u8"$設定$,1401,on", u8"$設定$,1999"}, 0, u8",,,,,,,,,,,,,", u8"", true, {}},
      {"a value is cut at its comma", {u8"$設定$,1402,ab,cd,ef", u8"$設定$,1999"}, 0, u8",,,,,,,,,,,,,", u8"ab", false, {}},
      {"a value over 255 bytes keeps whole characters",
       {u8"$設定$,1402,a" + hyoFields, u8"$設定$,1999"},
       0, u8",,,,,,,,,,,,,", u8"a" + hyoCut, false, {}},
      {"lines without the marker and unknown numbers are reported, reading goes on",
       {u8"abc,1001,x", u8"", u8"$設定$,1500,y", u8"$設定$,1000,comment,more", u8"$設定$,1011,5", u8"$設定$,1999"},
       0, u8",,,,,,,,,,,5,,", u8"", false,
       {u8"$設定$ではない：abc,1001,x", u8"$設定$ではない：,,", u8"未定義の番号：$設定$,1500,y"}},
      {"a number that is not a decimal integer ends the reading",
       {u8"$設定$,1001,clWhite", u8"$設定$,1999", u8"$設定$,1003,10", u8"$設定$,12a,x", u8"$設定$,1004,20",
        u8"$設定$,1999"},
       1, u8",clWhite,,,,,,,,,,,,", u8"", false,
       {u8"規定値の番号が数字ではないので、ここで読込を中止しました：$設定$,12a,x"}},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows share one window, so the defaults and the help page are reset each time. Otherwise a
    // row could pass on what the row before it left.
    SetCreationDefaults();
    W().RichEdit4->Lines().Clear();
    // The reader takes its lines from Memo1, so these cases need neither a file nor a dialog.
    W().Memo1->Lines().Assign(slide_text_test::Sj(c.lines));
    EXPECT_EQ(W().ReadDefaultsFile(), c.result);
    EXPECT_EQ(TextOf(*W().Edit22), U(c.pageDefault));
    EXPECT_EQ(TextOf(*W().Edit24), U(c.pageMark));
    EXPECT_EQ(W().CheckBox4->Checked(), c.numberTitles);
    EXPECT_EQ(LinesOf(*W().RichEdit4), ULines(c.help));
  }
}

// A conversion error is told once in the message log too, never in a
// dialog, and the current page keeps what it had.
TEST_F(SlideEngineDefaultsTest, ConversionErrorStopsTheButtonBeforeThePage) {
  WriteFile("bad.txt", FileOf({u8"$設定$,1001,clWhite", u8"$設定$,1999", u8"$設定$,abc,x"}));
  EditSecondLineOfPage();
  // Picking a file is itself recorded as a dialog, so the count is compared with this start value
  // plus one.
  const size_t dialogsBefore = dialogs.Records.size();
  Pick(u8"bad.txt");
  W().Button30Click(W().Button30);
  UntilRead();
  // The 1999 line came before the bad number, so the default box already has the new colour. Only
  // the step from the defaults to the page is left out.
  EXPECT_EQ(TextOf(*W().Edit22), ",clWhite,,,,,,,,,,,,");
  EXPECT_EQ(TextOf(*W().Edit7), U(u8"-表紙,clBlack,,,,,,,,,,,,,,,"));
  EXPECT_EQ(LinesOf(*W().RichEdit1), ULines({u8"表題,,20,,,c,c,,,,", u8"二行目,,r1,,,c,c,,,,"}));
  EXPECT_EQ(LogCount(u8"規定値の番号が数字ではないので"), 1);
  EXPECT_EQ(dialogs.Records.size(), dialogsBefore + 1) << "only the file dialog";
}

// Without a 1999 line the defaults stay, and the button still gives them to the page.
TEST_F(SlideEngineDefaultsTest, FileWithoutApplyLineStillReappliesTheDefaults) {
  WriteFile("no1999.txt", FileOf({u8"$設定$,1001,clWhite"}));
  EditSecondLineOfPage();
  Pick(u8"no1999.txt");
  W().Button30Click(W().Button30);
  UntilRead();
  // Seventeen fields are the creation value; a default applied by the reader would have fourteen.
  // The length alone shows that nothing was applied.
  EXPECT_EQ(TextOf(*W().Edit22), ",,,,,,,,,,,0,0,,,,");
  EXPECT_EQ(TextOf(*W().Edit7), ",,,,,,,,,,,0,0,,,,");
  EXPECT_EQ(LinesOf(*W().RichEdit1), ULines({u8"表題,,20,,,c,c,,,,", u8",,20,,,c,c,,,,"}));
}

TEST_F(SlideEngineDefaultsTest, FileThatCannotBeReadChangesNothing) {
  // 4u << 20 is 4194304, the largest size accepted, so this file is one byte over the limit.
  WriteFile("large.txt", std::string((4u << 20) + 1, '\n'));
  const struct {
    std::u8string file, notice;
  } cases[] = {
      {u8"missing.txt", u8"ファイルを読み込めませんでした："},
      {u8"large.txt", u8"ファイルが大きすぎるので読み込みません（4194305バイト、4194304バイトまで）："},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U(c.file));
    // Memo1 is given valid lines with an apply line. If the button ran the reader on old lines
    // after a failed load, clWhite would show up in Edit22.
    W().Memo1->Lines().Assign({hanaso_test::Sj(u8"$設定$,1001,clWhite"), hanaso_test::Sj(u8"$設定$,1999")});
    EditSecondLineOfPage();
    Pick(c.file);
    W().Button30Click(W().Button30);
    UntilRead();
    EXPECT_EQ(LogCount(c.notice), 1);
    EXPECT_EQ(TextOf(*W().Edit22), ",,,,,,,,,,,0,0,,,,");
    EXPECT_EQ(TextOf(*W().Edit7), U(u8"-表紙,clBlack,,,,,,,,,,,,,,,"));
    EXPECT_EQ(TextOf(*W().Label44), U(u8"読み込みなし"));
  }
}

// What one split must give: the slots in order, whether the ruby mark is set, and how many times
// the comma notice is logged.
struct SlotsCase {
  std::u8string text;
  std::vector<std::u8string> slots;  // slots 0 to 13
  bool ruby;
  int extraCommas;
};

// Every split starts from empty fields, so a short line leaves nothing of the
// line before it; the ruby mark follows the offset positions and "ルビ".
TEST_F(SlideEngineDefaultsTest, FormatSlotsHoldFieldsZeroToThirteenAndTheRubyMark) {
  // The first row has 23 fields. Fields 14 to 22 find no slot, yet three notices are expected, so
  // the notices do not count the dropped fields. An offset in field 1 ("o5") or field 2 ("o-20")
  // sets the mark, as does exactly "ルビ" in field 1; "ルビx" and an "o" in field 3 do not.
  const SlotsCase cases[] = {
      {u8"0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22",
       {u8"0", u8"1", u8"2", u8"3", u8"4", u8"5", u8"6", u8"7", u8"8", u8"9", u8"10", u8"11", u8"12", u8"13"},
       false, 3},
      {u8"表,,o-20,18",
       {u8"表", u8"", u8"o-20", u8"18", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8""},
       true, 0},
      {u8"a,o5", {u8"a", u8"o5", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8""}, true, 0},
      {u8"a,ルビ,clRed",
       {u8"a", u8"ルビ", u8"clRed", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8""},
       true, 0},
      {u8"a,ルビx,x,o", {u8"a", u8"ルビx", u8"x", u8"o", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8"", u8""},
       false, 0},
  };
  for (const SlotsCase& c : cases) {
    SCOPED_TRACE(U(c.text));
    // The log keeps the notices of earlier rows, so each row counts only what it adds.
    const int before = LogCount(u8"このページ指示にはカンマが多すぎる!");
    EXPECT_EQ(W().LoadFormatSlots(hanaso_test::Sj(c.text)), 0);
    EXPECT_EQ(slide_text_test::Utf8Lines({W().FormatSlots.begin(), W().FormatSlots.end()}), ULines(c.slots));
    // The last row follows three that set the mark, so it also shows that a split clears an old
    // one.
    EXPECT_EQ(W().RubyMark, c.ruby ? hanaso_test::Sj(u8"ルビ") : "");
    EXPECT_EQ(LogCount(u8"このページ指示にはカンマが多すぎる!") - before, c.extraCommas);
  }
}

}  // namespace
