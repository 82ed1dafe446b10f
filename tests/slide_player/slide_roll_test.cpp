// The slide roll: field splitting, headers and lines between the roll and
// the format controls, the page steps, storing a page, the contents list and
// when a pending edit is stored.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "slide_player/slide_fields.h"
#include "tests/slide_player/slide_roll_support.h"
#include "tests/support/notice_count.h"

namespace hanaso_test {
namespace {

using Button = forms::RadioButton* SlideEngine::*;
using Box = forms::Edit* SlideEngine::*;

// "f0,f1,...,f<last>"
std::string NumberedFields(int last) {
  // Each field holds its own index, so a field split into the wrong place shows in the value read
  // back. NumberedFields(25) has 25 commas and 26 fields.
  std::string line = "f0";
  for (int n = 1; n <= last; ++n) line += ",f" + std::to_string(n);
  return line;
}

// The length in bytes is that of the piece times the count: a double-byte character repeated 128
// times gives 256 bytes.
std::string Repeated(const std::string& piece, int times) {
  std::string out;
  for (int n = 0; n < times; ++n) out += piece;
  return out;
}

// Fields 0 to 19 can be read whatever the line holds, and those the line never reaches are empty.
// Once field 19 is reached, each further comma empties it and starts it again, so with 25 commas
// it ends as f25 and ExtraCommas is 25 - 19 = 6. A field keeps at most 255 bytes and never half a
// character: 128 double-byte characters are 256 bytes, so 127 of them (254 bytes) stay, while one
// "a" before them makes the kept part exactly 255.
TEST(SlideEngineFields, SplitsAtEveryCommaRestartsFieldNineteenAndCutsLongFieldsOnCharacters) {
  const std::string a = sj(u8"あ");
  const std::string hyou = sj(u8"表");  // its trail byte is "\"
  // Only the fields listed are compared. A pair with an empty string is a check too: it shows that
  // the field was left blank.
  struct Case {
    std::string name, line;
    std::vector<std::pair<size_t, std::string>> fields;
    int extraCommas;
  } const cases[] = {
      {"three fields", "a,,c", {{0, "a"}, {1, ""}, {2, "c"}, {3, ""}, {19, ""}}, 0},
      {"empty line", "", {{0, ""}, {19, ""}}, 0},
      {"nineteen commas", NumberedFields(19), {{18, "f18"}, {19, "f19"}}, 0},
      {"twenty-five commas", NumberedFields(25), {{0, "f0"}, {13, "f13"}, {18, "f18"}, {19, "f25"}}, 6},
      {"a double-byte field of 256 bytes", "x," + Repeated(a, 128) + ",y", {{1, Repeated(a, 127)}, {2, "y"}}, 0},
      {"a field of 257 bytes ending inside a character", "a" + Repeated(a, 128), {{0, "a" + Repeated(a, 127)}}, 0},
      {"trail bytes that look like backslashes", Repeated(hyou, 130) + "," + hyou,
       {{0, Repeated(hyou, 127)}, {1, hyou}}, 0},
      {"255 single bytes and more", Repeated("z", 300), {{0, Repeated("z", 255)}}, 0},
  };
  // One splitter call per case gives both results, the fields and the count of commas beyond the
  // nineteenth.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SlideFields fields = SplitSlideFields(c.line);
    EXPECT_EQ(fields.ExtraCommas, c.extraCommas);
    for (const auto& [index, value] : c.fields) EXPECT_EQ(fields[index], value) << "field " << index;
  }
}

// The comma itself stays in the result, so the rest can be put behind another title without adding
// one. A line with no comma has nothing after its first field and gives an empty string. The
// search must go by characters, not bytes: a trail byte equal to a backslash right before the
// comma must not hide that comma.
TEST(SlideEngineFields, WithoutFirstFieldKeepsEverythingFromTheFirstComma) {
  const std::string hyou = sj(u8"表");
  struct Case {
    std::string name, line, expected;
  } const cases[] = {
      {"a title with its dash", "-" + hyou + ",clBlack,,5", ",clBlack,,5"},
      {"a title typed without its dash", hyou + ",,x", ",,x"},
      {"an empty title", ",a", ",a"},
      {"a single field", hyou, ""},
      {"a trail byte that looks like a backslash before the comma", hyou + hyou + ",o0", ",o0"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutFirstField(c.line), c.expected) << c.name;
}

// Headers travel through Edit7: parsing spreads its text over the controls and composing writes it
// back there. Lines travel through the page in RichEdit1, at the line number that stands in Edit1.
// The helpers below wrap these two round trips.
class SlideEngineFormat : public SlideRollFixture {
protected:
  // Every radio button that composes a header field.
  static std::vector<Button> HeaderChoices() {
    // The composing test unticks all of these and then expects sixteen bare commas after the
    // title. A button that composes a field but is not listed here could stay ticked and put its
    // value into that header.
    return {&SlideEngine::RadioButton15, &SlideEngine::RadioButton16, &SlideEngine::RadioButton17,
            &SlideEngine::RadioButton38, &SlideEngine::RadioButton39, &SlideEngine::RadioButton18,
            &SlideEngine::RadioButton19, &SlideEngine::RadioButton20, &SlideEngine::RadioButton24,
            &SlideEngine::RadioButton25, &SlideEngine::RadioButton26, &SlideEngine::RadioButton27,
            &SlideEngine::RadioButton28, &SlideEngine::RadioButton29, &SlideEngine::RadioButton30,
            &SlideEngine::RadioButton31, &SlideEngine::RadioButton50, &SlideEngine::RadioButton51,
            &SlideEngine::RadioButton52, &SlideEngine::RadioButton42, &SlideEngine::RadioButton43,
            &SlideEngine::RadioButton44, &SlideEngine::RadioButton45, &SlideEngine::RadioButton53,
            &SlideEngine::RadioButton54, &SlideEngine::RadioButton55, &SlideEngine::RadioButton56,
            &SlideEngine::RadioButton57, &SlideEngine::RadioButton47, &SlideEngine::RadioButton58,
            &SlideEngine::RadioButton49, &SlideEngine::RadioButton60, &SlideEngine::RadioButton62};
  }
  // The text goes in first because ParseHeaderToEditor takes no argument and reads the header from
  // Edit7.
  void ParseHeader(const std::string& header) {
    Slides().Edit7->SetText(header);
    Slides().ParseHeaderToEditor();
  }
  // Composing replaces whatever ParseHeader put in Edit7, so the parsed header can no longer be
  // read there afterwards.
  std::string ComposedHeader() {
    Slides().ComposeHeaderFromEditor();
    return Slides().Edit7->Text();
  }
  // The page's only line parsed into the controls.
  void ParseLine(const std::string& line) {
    // The line goes in before its number, because a number beyond the page's last line is set
    // back: on a page without lines, "1" would become "0".
    Slides().RichEdit1->Lines().Assign({line});
    Slides().Edit1->SetText("1");
    // The direct call parses the new line even when Edit1 already held "1" and its text did not
    // change.
    Slides().ParseLineToEditor();
  }
  // Line number 1 is index 0 of the page. at(0) throws on an empty page, which fails the test
  // instead of reading past the end.
  std::string ComposedLine() {
    Slides().ComposeLineFromEditor();
    return PageLines().at(0);
  }
  // Only the listed buttons are checked. One that is ticked by mistake shows up in the composed
  // text, not here. The name in the message tells which member pointer failed.
  void ExpectTicked(const std::vector<Button>& buttons) {
    for (const Button button : buttons) EXPECT_TRUE((Slides().*button)->Checked()) << (Slides().*button)->Name();
  }
  void ExpectBoxes(const std::vector<std::pair<Box, std::u8string>>& boxes) {
    for (const auto& [box, text] : boxes) EXPECT_EQ((Slides().*box)->Text(), Sj(text)) << (Slides().*box)->Name();
  }
};

// Each composed header sets its choices and boxes and composes back to itself.
TEST_F(SlideEngineFormat, HeadersSetTheirChoicesAndComposeBackUnchanged) {
  // A composed header has 17 fields, that is 16 commas. A box can show more than its field holds:
  // in the first case field 13 is empty, Edit31 shows 00:00:00:000, and composing leaves the field
  // empty again.
  struct Case {
    std::u8string header;
    std::vector<Button> ticked;
    std::vector<std::pair<Box, std::u8string>> boxes;
  } const cases[] = {
      {u8"-----１ページ：,,,,,,,,,0,0,0,0,,,,",
       {&SlideEngine::RadioButton39, &SlideEngine::RadioButton18, &SlideEngine::RadioButton24,
        &SlideEngine::RadioButton26, &SlideEngine::RadioButton28, &SlideEngine::RadioButton30,
        &SlideEngine::RadioButton50, &SlideEngine::RadioButton52, &SlideEngine::RadioButton54,
        &SlideEngine::RadioButton56, &SlideEngine::RadioButton47, &SlideEngine::RadioButton49,
        &SlideEngine::RadioButton60},
       {{&SlideEngine::Edit8, u8"-----１ページ："},
        {&SlideEngine::Edit33, u8"0"},
        {&SlideEngine::Edit31, u8"00:00:00:000"}}},
      {u8"-t,stay,同じ,0,0,640,480,movie.mpg,play,10,20,240,320,00:01:04:672,,,",
       {&SlideEngine::RadioButton15, &SlideEngine::RadioButton19, &SlideEngine::RadioButton25,
        &SlideEngine::RadioButton27, &SlideEngine::RadioButton29, &SlideEngine::RadioButton31,
        &SlideEngine::RadioButton51, &SlideEngine::RadioButton42, &SlideEngine::RadioButton54,
        &SlideEngine::RadioButton56, &SlideEngine::RadioButton47, &SlideEngine::RadioButton49,
        &SlideEngine::RadioButton62},
       {{&SlideEngine::Edit12, u8"0"},
        {&SlideEngine::Edit14, u8"640"},
        {&SlideEngine::Edit15, u8"480"},
        {&SlideEngine::Edit32, u8"movie.mpg"},
        {&SlideEngine::Edit33, u8"10"},
        {&SlideEngine::Edit34, u8"20"},
        {&SlideEngine::Edit35, u8"240"},
        {&SlideEngine::Edit36, u8"320"},
        {&SlideEngine::Edit31, u8"00:01:04:672"}}},
      {u8"-表紙,clWhite,表紙.jpg,,,,,,stop,,,,,,,,",
       {&SlideEngine::RadioButton16, &SlideEngine::RadioButton20, &SlideEngine::RadioButton44,
        &SlideEngine::RadioButton53, &SlideEngine::RadioButton55, &SlideEngine::RadioButton57,
        &SlideEngine::RadioButton58},
       {{&SlideEngine::Edit9, u8"表紙.jpg"}}},
      {u8"-t,clBlack,,,,,,,pause,,,,,,,,", {&SlideEngine::RadioButton17, &SlideEngine::RadioButton43}, {}},
      {u8"-t,16711680,,,,,,,prev,,,,,,,,",
       {&SlideEngine::RadioButton38, &SlideEngine::RadioButton45},
       {{&SlideEngine::Edit18, u8"16711680"}}},
  };
  // The cases run on one window with no reset between them, so a field left empty must also undo
  // the choice the header before it made. Otherwise the old value would come back in the composed
  // text.
  for (const Case& c : cases) {
    // The trace needs plain char text; the cast hands over the UTF-8 bytes as they are.
    SCOPED_TRACE(reinterpret_cast<const char*>(c.header.c_str()));
    ParseHeader(Sj(c.header));
    ExpectTicked(c.ticked);
    ExpectBoxes(c.boxes);
    EXPECT_EQ(ComposedHeader(), Sj(c.header));
  }
}

// The first header fills the boxes and the second leaves those fields empty. The choices follow
// the second header while the colour, window and video boxes keep 16711680, 5 and 7. The time box
// is the exception and falls back to zero. "jump" is no known operation, so "play" from the first
// header stays ticked.
TEST_F(SlideEngineFormat, AnEmptyOrUnknownHeaderFieldKeepsWhatItNeedNotChange) {
  ParseHeader(Sj(u8"-t,16711680,a.bmp,5,,,,,play,7,,,,00:00:09:000,,,"));
  ParseHeader(Sj(u8"-t,,,,,,,,jump,,,,,,,,"));
  EXPECT_TRUE(Slides().RadioButton39->Checked());
  EXPECT_EQ(Slides().Edit18->Text(), "16711680") << "an empty choice leaves its box";
  EXPECT_EQ(Slides().Edit12->Text(), "5");
  EXPECT_EQ(Slides().Edit33->Text(), "7");
  EXPECT_TRUE(Slides().RadioButton42->Checked()) << "an unknown video operation changes nothing";
  EXPECT_TRUE(Slides().RadioButton60->Checked());
  EXPECT_EQ(Slides().Edit31->Text(), "00:00:00:000") << "no time shows the zero time";
}

TEST_F(SlideEngineFormat, ComposingAHeaderWritesSeventeenFieldsFromWhateverIsTicked) {
  // No choice ticked: the title alone, with its "-" put in front.
  for (const Button button : HeaderChoices()) (Slides().*button)->SetChecked(false);
  // The title is typed without its "-", which composing must add, since a roll line is taken as a
  // header by that first character.
  Slides().Edit8->SetText(Sj(u8"タイトル"));
  EXPECT_EQ(ComposedHeader(), Sj(u8"-タイトル") + ",,,,,,,,,,,,,,,,");
  // An empty window box is written as "0" and shows it; the video height
  // without the video width.
  Slides().RadioButton25->SetChecked(true);
  // Ticking RadioButton25 asks for field 3 to be written from Edit12, so the emptied box has to
  // yield a number.
  Slides().Edit12->SetText("");
  Slides().RadioButton47->SetChecked(true);
  Slides().Edit35->SetText("240");
  Slides().Edit36->SetText("320");  // a value typed ticks "指定する"; "動かさない" after it
  Slides().RadioButton58->SetChecked(true);
  // Composing has to run before Edit12 is read below, because it is composing that writes the "0"
  // back into the box.
  const SlideFields fields = SplitSlideFields(ComposedHeader());
  EXPECT_EQ(fields[3], "0");
  EXPECT_EQ(Slides().Edit12->Text(), "0");
  // Field 11 comes from Edit35 and field 12 from Edit36. With RadioButton58 ticked last, the 320
  // still standing in Edit36 is not written.
  EXPECT_EQ(fields[11], "240");
  EXPECT_EQ(fields[12], "");
}

// Each composed line sets its choices and boxes and composes back to itself.
TEST_F(SlideEngineFormat, LinesSetTheirChoicesAndComposeBackUnchanged) {
  // A composed line has 11 fields, that is 10 commas. The letter before a position goes into the
  // choice and only the number into the box: "r1.5" shows as 1.5, "o-20" as -20 and a plain "100"
  // as 100. Composing has to put the letter back.
  struct Case {
    std::u8string line;
    std::vector<Button> ticked;
    std::vector<std::pair<Box, std::u8string>> boxes;
  } const cases[] = {
      {u8"文,,,,,,,,,,",
       {&SlideEngine::RadioButton1, &SlideEngine::RadioButton4, &SlideEngine::RadioButton7,
        &SlideEngine::RadioButton9, &SlideEngine::RadioButton22, &SlideEngine::RadioButton32,
        &SlideEngine::RadioButton35, &SlideEngine::RadioButton36},
       {{&SlideEngine::Edit5, u8"文"},
        {&SlideEngine::Edit2, u8""},
        {&SlideEngine::Edit3, u8""},
        {&SlideEngine::Edit4, u8""}}},
      {u8"t,c,c,40,clBlack,c,c,j,,,ＭＳ 明朝",
       {&SlideEngine::RadioButton2, &SlideEngine::RadioButton64, &SlideEngine::RadioButton8,
        &SlideEngine::RadioButton11, &SlideEngine::RadioButton21, &SlideEngine::RadioButton59,
        &SlideEngine::RadioButton37},
       {{&SlideEngine::Edit4, u8"40"}, {&SlideEngine::Edit17, u8"ＭＳ 明朝"}}},
      {u8"t,r1.5,r2,,clBlue,255,3,45,,,",
       {&SlideEngine::RadioButton48, &SlideEngine::RadioButton5, &SlideEngine::RadioButton14,
        &SlideEngine::RadioButton23, &SlideEngine::RadioButton33},
       {{&SlideEngine::Edit2, u8"1.5"},
        {&SlideEngine::Edit3, u8"2"},
        {&SlideEngine::Edit10, u8"255"},
        {&SlideEngine::Edit11, u8"3"},
        {&SlideEngine::Edit16, u8"45"}}},
      {u8"t,o10,o-20,,clYellow,,,,,,",
       {&SlideEngine::RadioButton46, &SlideEngine::RadioButton40, &SlideEngine::RadioButton13},
       {{&SlideEngine::Edit2, u8"10"}, {&SlideEngine::Edit3, u8"-20"}}},
      {u8"t,100,200,,clWhite,,,-90,,,",
       {&SlideEngine::RadioButton3, &SlideEngine::RadioButton6, &SlideEngine::RadioButton41,
        &SlideEngine::RadioButton33},
       {{&SlideEngine::Edit2, u8"100"}, {&SlideEngine::Edit3, u8"200"}, {&SlideEngine::Edit16, u8"-90"}}},
      {u8"表紙.jpg,0,0,,clRed,,,,320,240,",
       {&SlideEngine::RadioButton12, &SlideEngine::RadioButton34},
       {{&SlideEngine::Edit20, u8"320"}, {&SlideEngine::Edit21, u8"240"}}},
      {u8"t,,,,65280,,,,,,", {&SlideEngine::RadioButton10}, {{&SlideEngine::Edit6, u8"65280"}}},
  };
  // As with the headers, the cases share one window, so each line has to replace the choices the
  // one before it left behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.line.c_str()));
    ParseLine(Sj(c.line));
    ExpectTicked(c.ticked);
    ExpectBoxes(c.boxes);
    EXPECT_EQ(ComposedLine(), Sj(c.line));
  }
}

// Field 5, the edge colour, also becomes the colour the dialog starts from, here 16711680.
TEST_F(SlideEngineFormat, AnEdgeColourPresetsTheEdgeDialogAndAnUnknownColourNameChangesNothing) {
  ParseLine("t,,,,clRed,16711680,2,,,,");
  EXPECT_EQ(Slides().ColorDialog2->SelColor, 16711680);
  // clGreen has no choice of its own, so the clRed button ticked by the line before stays ticked.
  ParseLine("t,,,,clGreen,,,,,,");
  EXPECT_TRUE(Slides().RadioButton12->Checked());
}

// A roll line that starts with "-" heads a page, so such a text stored as it stands would split
// the page in two. The full-width asterisk in front prevents that, and the text box is updated to
// show what was stored.
TEST_F(SlideEngineFormat, ATextStartingWithAHyphenIsStoredBehindAnAsterisk) {
  ParseLine("t,,,,,,,,,,");
  Slides().Edit5->SetText("-abc");
  EXPECT_EQ(ComposedLine(), Sj(u8"＊-abc,,,,,,,,,,"));
  EXPECT_EQ(Slides().Edit5->Text(), Sj(u8"＊-abc"));
}

// With 25 commas the six after the nineteenth give six messages, worded differently for headers
// and for lines. The fields before the nineteenth still reach their controls: f13 the time box,
// f10 the font box.
TEST_F(SlideEngineFormat, EveryCommaPastTheNineteenthPostsItsReadersMessageOnce) {
  struct Case {
    bool header;
    std::u8string message;
  } const cases[] = {{true, u8"このページ指示にはカンマが多すぎる!"},  //
                     {false, u8"この行はカンマが多すぎる!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.message.c_str()));
    const std::string line = (c.header ? "-" : "") + NumberedFields(25);
    if (c.header) {
      ParseHeader(line);
      EXPECT_EQ(Slides().Edit8->Text(), "-f0");
      EXPECT_EQ(Slides().Edit31->Text(), "f13");
    } else {
      ParseLine(line);
      EXPECT_EQ(Slides().Edit5->Text(), "f0");
      EXPECT_EQ(Slides().Edit17->Text(), "f10");
    }
    EXPECT_EQ(NoticesPosted(Sj(c.message)), 6);
  }
}

TEST_F(SlideEngineFormat, TheLineNumberSettlesOnTheLastLineAndAnythingButANumberChangesNothing) {
  ShowRoll({u8"-p", u8"l1,,,,,,,,,,", u8"l2,,,,,,,,,,"});
  struct Case {
    const char* typed;
    const char* settled;
    const char* text;
  } const cases[] = {
      {"1", "1", "l1"},
      {"9", "2", "l2"},
      {"1", "1", "l1"},
      {"1000000", "2", "l2"},  // set back at once, not one by one
      {"abc", "abc", "l2"},
      {"99999999999", "99999999999", "l2"},
      {"0", "0", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Setting the text is enough: the change itself settles the number and parses the line, with
    // no direct call as in ParseLine.
    Slides().Edit1->SetText(c.typed);
    EXPECT_EQ(Slides().Edit1->Text(), c.settled);
    EXPECT_EQ(Slides().Edit5->Text(), c.text);
  }
  // One notice each for "abc" and "99999999999"; the numbers that were set back to 2 post none.
  EXPECT_EQ(NoticesPosted(Sj(u8"編集行が数字ではありません")), 2);
  // A page without lines settles on 0; a line number 1 left standing writes
  // the page's first line.
  Slides().RichEdit1->Lines().Clear();
  // With no lines to settle on, the number drops to 0, and composing at 0 must not add a line.
  Slides().Edit1->SetText("1");
  EXPECT_EQ(Slides().Edit1->Text(), "0");
  Slides().Edit5->SetText("x");
  Slides().ComposeLineFromEditor();
  EXPECT_TRUE(PageLines().empty()) << "line 0 is no line";
  // This line exists only so that "1" is accepted. Clearing the page afterwards leaves the number
  // at 1 with no line behind it, and composing then creates that line.
  Slides().RichEdit1->Lines().Assign({"y"});
  Slides().Edit1->SetText("1");
  Slides().RichEdit1->Lines().Clear();
  Slides().Edit5->SetText("x");
  Slides().ComposeLineFromEditor();
  ASSERT_EQ(PageLines().size(), 1u);
  // Only the text is compared, as the other fields depend on the choices ticked at that moment.
  EXPECT_TRUE(PageLines()[0].starts_with("x,"));
}

class SlideEnginePages : public SlideRollFixture {
protected:
  // Start is the roll index of the page's header and end is one past its last line, both counted
  // from 0. A page without lines therefore has end = start + 1. The number is the caption of
  // Label2.
  struct Window {
    std::u8string header;
    std::vector<std::u8string> lines;
    int start, end;
    const char* number;
  };
  void ExpectWindow(const Window& w) {
    EXPECT_EQ(Slides().Edit7->Text(), Sj(w.header));
    EXPECT_EQ(PageLines(), Lines(w.lines));
    EXPECT_EQ(Slides().PageStartLine, w.start);
    EXPECT_EQ(Slides().PageEndLine, w.end);
    EXPECT_EQ(Slides().Label2->Caption(), w.number);
  }
  // Both steps return 0 when the page changed and 1 when there was no page to go to.
  int Next() { return Slides().ShowNextPage(); }
  int Previous() { return Slides().ShowPreviousPage(); }
};

TEST_F(SlideEnginePages, StepsMoveByWholePagesAndStopAtTheEnds) {
  struct Roll {
    const char* name;
    std::vector<std::u8string> lines;
    struct Step {
      bool forward;  // ShowNextPage, else ShowPreviousPage
      int result;
      Window window;
    };
    std::vector<Step> steps;
  } const rolls[] = {
      {"a header on the last line is the last page",
       {u8"-p1", u8"a", u8"b", u8"-p2", u8"c", u8"-p3"},
       {{false, 1, {u8"-p1", {u8"a", u8"b"}, 0, 3, "1"}},
        {true, 0, {u8"-p2", {u8"c"}, 3, 5, "2"}},
        {true, 0, {u8"-p3", {}, 5, 6, "3"}},
        {true, 1, {u8"-p3", {}, 5, 6, "3"}},
        {false, 0, {u8"-p2", {u8"c"}, 3, 5, "2"}}}},
      {"pages without lines",
       {u8"-p1", u8"-p2", u8"-p3", u8"x"},
       {{true, 0, {u8"-p2", {}, 1, 2, "2"}},
        {true, 0, {u8"-p3", {u8"x"}, 2, 4, "3"}},
        {false, 0, {u8"-p2", {}, 1, 2, "2"}}}},
      {"line 0 heads the first page whatever it holds",
       {u8"x", u8"y", u8"-p2", u8"z"},
       {{true, 0, {u8"-p2", {u8"z"}, 2, 4, "2"}},
        {false, 0, {u8"x", {u8"y"}, 0, 2, "1"}},
        {false, 1, {u8"x", {u8"y"}, 0, 2, "1"}}}},
  };
  for (const Roll& roll : rolls) {
    SCOPED_TRACE(roll.name);
    // Showing the roll resets the window and lands on page 1, so the first step of each roll
    // starts from there.
    ShowRoll(roll.lines);
    for (size_t n = 0; n < roll.steps.size(); ++n) {
      SCOPED_TRACE("step " + std::to_string(n));
      // The step must run before the window is compared, and its index in the trace tells which
      // one failed.
      EXPECT_EQ(roll.steps[n].forward ? Next() : Previous(), roll.steps[n].result);
      ExpectWindow(roll.steps[n].window);
    }
  }
}

// Storing replaces the roll lines from PageStartLine up to PageEndLine with Edit7 and the page's
// lines, then moves PageEndLine to the new end. Emptied, page 1 shrinks from 3 roll lines to 1;
// with three new lines it grows to 4, so the next header is found at 4. With an outdated end, the
// second store would overwrite "-p2" or the next step would miss it.
TEST_F(SlideEnginePages, AStoredPageReplacesItsLinesAndTheNextPageStaysReachable) {
  ShowRoll({u8"-p1", u8"a", u8"b", u8"-p2", u8"c"});
  Slides().RichEdit1->Lines().Clear();
  Slides().StoreCurrentPage();
  EXPECT_EQ(Roll(), Lines({u8"-p1", u8"-p2", u8"c"}));
  EXPECT_EQ(Slides().PageEndLine, Slides().PageStartLine + 1);
  Slides().Edit7->SetText("-q1");
  Slides().RichEdit1->Lines().Assign({"n1", "n2", "n3"});
  Slides().StoreCurrentPage();
  EXPECT_EQ(Roll(), Lines({u8"-q1", u8"n1", u8"n2", u8"n3", u8"-p2", u8"c"}));
  EXPECT_EQ(Next(), 0);
  ExpectWindow({u8"-p2", {u8"c"}, 4, 6, "2"});
}

// A roll replaced under the window (an import fills it directly) is never
// read past its end: the window is taken at the roll's end.
TEST_F(SlideEnginePages, AWindowPastTheRollsEndStaysInsideTheRoll) {
  ShowRoll({u8"-p1", u8"a", u8"-p2", u8"b", u8"c", u8"-p3", u8"d"});
  Next();
  Next();
  Slides().RichEdit2->Lines().Assign({"-q1", "x"});
  EXPECT_EQ(Next(), 1);
  EXPECT_EQ(Previous(), 0);
  // The number is counted down from 3, not worked out again from the roll, so the only page shows
  // as 2.
  ExpectWindow({u8"-q1", {u8"x"}, 0, 2, "2"});
  // Both ends lie beyond the two-line roll and are taken as 2. Nothing is replaced then, and the
  // page is added at the end, which leaves the window at 2 to 4.
  Slides().PageStartLine = 7;
  Slides().PageEndLine = 9;
  Slides().StoreCurrentPage();
  EXPECT_EQ(Roll(), Lines({u8"-q1", u8"x", u8"-q1", u8"x"}));
  EXPECT_EQ(Slides().PageStartLine, 2);
  EXPECT_EQ(Slides().PageEndLine, 4);
}

// The second roll line is already parsed into the controls, so its field 2 stands in Edit3 as 20.
// The texts in Edit22 to Edit43 start at the first comma and have no title or text of their own:
// 16 commas for the header, 10 for each of the lines.
TEST_F(SlideEnginePages, TheFreshWindowShowsPageOneOfItsTwoLineRoll) {
  EXPECT_EQ(Roll(), Lines({u8"-----１ページ：,,,,,,,,,0,0,0,0,,,,", u8",,20,,,c,c,,,,"}));
  ExpectWindow({u8"-----１ページ：,,,,,,,,,0,0,0,0,,,,", {u8",,20,,,c,c,,,,"}, 0, 2, "1"});
  EXPECT_EQ(Slides().Edit8->Text(), Sj(u8"-----１ページ："));
  EXPECT_EQ(Slides().Edit3->Text(), "20");
  EXPECT_TRUE(Slides().RadioButton6->Checked());
  EXPECT_EQ(Slides().Edit22->Text(), ",,,,,,,,,,,0,0,,,,");
  EXPECT_EQ(Slides().Edit23->Text(), ",,20,,,c,c,,,,");
  EXPECT_EQ(Slides().Edit25->Text(), ",,r1,,,c,c,,,,");
  EXPECT_EQ(Slides().Edit43->Text(), ",o0,o-20,18,,c,c,,,,");
  EXPECT_EQ(Slides().PageControl1->ActivePage(), Slides().TabSheet2);
}

class SlideEngineContents : public SlideRollFixture {};

TEST_F(SlideEngineContents, OneEntryPerHeaderAndAClosingEntry) {
  const std::string a = sj(u8"あ");
  struct Case {
    const char* name;
    std::vector<std::string> roll;
    bool wholeHeader;
    std::vector<std::string> entries;
  } const cases[] = {
      {"titles up to the first comma",
       Lines({u8"-----１ページ：,,,,,,,,,0,0,0,0,,,,", u8"a", u8"b", u8"-p2,clWhite", u8"c"}),
       false,
       Lines({u8"0,1,-----１ページ：", u8"3,2,-p2", u8"5,●前ロール最後●"})},
      {"whole headers",
       Lines({u8"-----１ページ：,,,,,,,,,0,0,0,0,,,,", u8"a", u8"b", u8"-p2,clWhite", u8"c"}),
       true,
       Lines({u8"0,1,-----１ページ：,,,,,,,,,0,0,0,0,,,,", u8"3,2,-p2,clWhite", u8"5,●前ロール最後●"})},
      {"an empty roll", {}, false, Lines({u8"0,●前ロール最後●"})},
      {"lines before the first header",
       Lines({u8"x", u8"-p", u8"y"}),
       false,
       Lines({u8"1,1,-p", u8"3,●前ロール最後●"})},
      {"a title cut before the character that passes 255 bytes",
       {"-a" + Repeated(a, 200) + ",clWhite"},
       false,
       {"0,1,-a" + Repeated(a, 126), "1," + Sj(u8"●前ロール最後●")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The roll is assigned without showing a page: the list is built from RichEdit2 and the check
    // box alone, so the box has to be set before the call.
    Slides().RichEdit2->Lines().Assign(c.roll);
    Slides().CheckBox3->SetChecked(c.wholeHeader);
    Slides().BuildSlideContents();
    EXPECT_EQ(Contents(), c.entries);
  }
}

// Applying composes the line and the header from the controls and stores the page, but only while
// TabSheet1 is active. On another tab the roll stays as it is and the flag stays up, so the edit
// is not lost.
TEST_F(SlideEngineContents, APendingEditIsStoredOnlyOnTheEditingTab) {
  ShowRoll({u8"-p1", u8"a,,,,,,,,,,", u8"-p2"});
  Slides().Edit5->SetText("b");
  // The test raises the flag itself, since setting Edit5 from code does not; the last step, where
  // "c" is never stored, relies on that.
  Slides().PendingEdit = true;
  Slides().PageControl1->SetActivePage(Slides().TabSheet2);
  Slides().ApplyPendingEdit();
  EXPECT_EQ(Roll()[1], "a,,,,,,,,,,");
  EXPECT_TRUE(Slides().PendingEdit) << "kept for the editing tab";
  Slides().PageControl1->SetActivePage(Slides().TabSheet1);
  Slides().ApplyPendingEdit();
  EXPECT_EQ(Roll()[1], "b,,,,,,,,,,");
  EXPECT_EQ(Roll()[0], "-p1,,,,,,,,,,,,,,,,") << "the header recomposed";
  EXPECT_FALSE(Slides().PendingEdit);
  Slides().Edit5->SetText("c");
  Slides().ApplyPendingEdit();
  EXPECT_EQ(Roll()[1], "b,,,,,,,,,,") << "nothing pending";
}

}  // namespace
}  // namespace hanaso_test
