/*
 * Checks how a rich edit keeps character attributes in runs over byte positions and an alignment
 * for each line, and how both follow edits, restoring, loading and saving. The formatting tests
 * build an edit from a short text, select a part, format it and compare the outcome as a string
 * with one character per byte or per line, which can be read against the text. Formats act on the
 * current selection, so selecting comes first. Further tests count scroll and selection events and
 * try the wheel handlers.
 */
#include <filesystem>
#include <functional>
#include <string>

#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"

#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

using RichEditRunsTest = FormsTest;
using Attributes = RichEdit::TextAttributes;

// The style of every byte: '.' where it is drawn as the font, else the
// digit of its flags (1 bold, 2 italic, 4 underline).
std::string Styles(const RichEdit& edit) {
  std::string styles;
  const int length = edit.TextLength();
  // Positions are bytes, so a line break takes two characters of the result and so does a two-byte
  // CP932 character.
  for (int pos = 0; pos < length; ++pos) {
    const Attributes a = edit.AttributesAt(pos);
    // The dot needs colour and size to match the font too. A byte that differs only in those gives
    // 0, and the three flags add up to 7 at most, so one digit is enough.
    styles += a == edit.BaseAttributes() ? '.' : static_cast<char>('0' + a.Bold + 2 * a.Italic + 4 * a.Underline);
  }
  return styles;
}

// The alignment of every shown line: L, C or R.
std::string Alignments(const RichEdit& edit) {
  std::string aligned;
  // The alignment's value picks the letter, so Center has to be 1 and Right 2.
  for (int line = 0; line < edit.Lines().ShownCount(); ++line)
    aligned += "LCR"[static_cast<int>(edit.ParagraphAlignment(line))];
  return aligned;
}

// The start goes first because the length counts from it. Each setter can raise its own
// OnSelectionChange, which the test of that event counts.
void Select(RichEdit& edit, int start, int length) {
  edit.SetSelStart(start);
  edit.SetSelLength(length);
}

// The form makes the edit, and callers get a reference they must not delete. The table tests put
// several edits on one form and number their names.
RichEdit& MakeRich(Form& form, const std::string& name, std::string_view text) {
  auto* edit = form.Make<RichEdit>(name);
  edit->SetParent(&form);
  edit->SetText(text);
  return *edit;
}

TEST_F(RichEditRunsTest, EachFormatChangesItsAttributeInEveryPartAndKeepsTheOthers) {
  struct Case {
    const char* name;
    std::function<void(RichEdit&)> format;
    // Each case starts from "113322..", bold on bytes 0 to 3 and italic on 2 to 5. Underlining
    // bytes 1 to 6 adds 4 to each digit there, giving 5, 7, 7, 6, 6, 4. Colouring everything turns
    // the last two dots into 0, since those bytes then differ from the font without having a flag.
    std::string styles;
  };
  // "abcdefgh": bold on "abcd", italic on "cdef" over it.
  const Case cases[] = {
      {"underline over both runs and plain text",
       [](RichEdit& e) { Select(e, 1, 6), e.SetSelStyle(gfx::fsUnderline, true); }, "1577664."},
      {"bold removed from part of a run", [](RichEdit& e) { Select(e, 1, 2), e.SetSelStyle(gfx::fsBold, false); },
       "1.2322.."},
      {"italic added where it partly is", [](RichEdit& e) { Select(e, 0, 8), e.SetSelStyle(gfx::fsItalic, true); },
       "33332222"},
      {"a colour keeps the styles", [](RichEdit& e) { Select(e, 0, 8), e.SetSelColor(gfx::kRed); }, "11332200"},
      {"a size keeps the styles", [](RichEdit& e) { Select(e, 3, 5), e.SetSelSize(20); }, "11332200"},
      {"strike-out is not a run's style", [](RichEdit& e) { Select(e, 0, 8), e.SetSelStyle(gfx::fsStrikeOut, true); },
       "113322.."},
      {"restored to the font", [](RichEdit& e) { Select(e, 1, 6), e.RestoreSelFormat(); }, "1......."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's number is its distance from the start of the array, so c has to be a reference
    // and not a copy.
    RichEdit& edit = MakeRich(*form, "RichEdit" + std::to_string(&c - cases), "abcdefgh");
    Select(edit, 0, 4), edit.SetSelStyle(gfx::fsBold, true);
    Select(edit, 2, 4), edit.SetSelStyle(gfx::fsItalic, true);
    c.format(edit);
    EXPECT_EQ(Styles(edit), c.styles);
    // Starting at 1 skips the check for no run or a single one. Runs must be in order of position;
    // they may touch but not overlap.
    for (size_t k = 1; k < edit.AttributeRuns().size(); ++k) {
      const RichEdit::AttributeRun& before = edit.AttributeRuns()[k - 1];
      EXPECT_LE(before.Start + before.Length, edit.AttributeRuns()[k].Start) << "runs overlap";
    }
  }
}

TEST_F(RichEditRunsTest, RestoreGivesTheFontsColourAndFlagsAndKeepsTheSize) {
  RichEdit& edit = MakeRich(*form, "RichEdit1", "abcd");
  gfx::Font font = edit.Font();
  // With italic and blue in the font itself, restoring can be told from merely clearing the flags,
  // which would leave italic off.
  font.Style = gfx::fsItalic;
  font.Color = gfx::kBlue;
  edit.SetFont(font);
  Select(edit, 0, 4);
  edit.SetSelColor(gfx::kRed), edit.SetSelStyle(gfx::fsBold, true), edit.SetSelStyle(gfx::fsItalic, false);
  edit.SetSelSize(20);
  // Only bytes 1 and 2 are restored, so byte 0 still shows the red set before.
  Select(edit, 1, 2);
  edit.RestoreSelFormat();
  EXPECT_EQ(edit.ColorAt(0), gfx::kRed);
  const Attributes restored = edit.AttributesAt(1);
  EXPECT_EQ(restored.Color, gfx::kBlue);
  EXPECT_FALSE(restored.Bold);
  EXPECT_TRUE(restored.Italic);
  // The size is not restored. The table above gets dots after its restore because no size was
  // changed there.
  EXPECT_EQ(restored.Size, 20);
}

TEST_F(RichEditRunsTest, RunsMoveWithEveryKindOfEdit) {
  struct Case {
    const char* name;
    std::function<void(RichEdit&)> edit;
    // In the starting text "cd" is at bytes 4 and 5 and "e" at 8, which gives "....11..1.". An x
    // typed at 5 splits the first run and stays plain itself, so the styles become "....1.1..1.".
    std::string text, styles;
  };
  // Bold on "cd" (line 1) and on "e" (line 2).
  const Case cases[] = {
      {"typed before", [](RichEdit& e) { e.SetSelStart(4), AsUser(e).Type("x"); }, "ab\r\nxcd\r\nef", ".....11..1."},
      {"typed inside: no run", [](RichEdit& e) { e.SetSelStart(5), AsUser(e).Type("x"); }, "ab\r\ncxd\r\nef",
       "....1.1..1."},
      {"selection replaced across lines", [](RichEdit& e) { Select(e, 5, 4), e.SetSelText("Z"); }, "ab\r\ncZf",
       "....1.."},
      {"line inserted above", [](RichEdit& e) { e.Lines().Insert(0, "zz"); }, "zz\r\nab\r\ncd\r\nef", "........11..1."},
      {"line deleted above", [](RichEdit& e) { e.Lines().Delete(0); }, "cd\r\nef", "11..1."},
      {"line put with a new head", [](RichEdit& e) { e.Lines().Put(1, "Xcd"); }, "ab\r\nXcd\r\nef", ".....11..1."},
      {"lines set with a changed tail", [](RichEdit& e) { e.Lines().SetText("ab\r\ncdY\r\nef"); }, "ab\r\ncdY\r\nef",
       "....11...1."},
      {"line put over a run", [](RichEdit& e) { e.Lines().Put(1, "CD"); }, "ab\r\nCD\r\nef", "........1."},
      {"line added below", [](RichEdit& e) { e.Lines().Add("g"); }, "ab\r\ncd\r\nef\r\ng", "....11..1...."},
      {"last line deleted", [](RichEdit& e) { e.Lines().Delete(2); }, "ab\r\ncd", "....11"},
      {"text set with the same head", [](RichEdit& e) { e.SetText("ab\r\ncd\r\nXY"); }, "ab\r\ncd\r\nXY", "....11...."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichEdit& edit = MakeRich(*form, "RichEdit" + std::to_string(&c - cases), "ab\r\ncd\r\nef");
    // Two runs with plain text between them show whether a later run shifts along with an earlier
    // one.
    Select(edit, 4, 2), edit.SetSelStyle(gfx::fsBold, true);
    Select(edit, 8, 1), edit.SetSelStyle(gfx::fsBold, true);
    // Rows that put a line or set the whole text expect formatting to survive where old and new
    // text share a head or tail. Putting "Xcd" over "cd" keeps the bold on "cd", while "CD" shares
    // nothing with it and loses the run.
    c.edit(edit);
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(Styles(edit), c.styles);
  }
}

TEST_F(RichEditRunsTest, TextTypedAtTheCaretTakesTheTypingAttributesUntilTypedElsewhere) {
  RichEdit& edit = MakeRich(*form, "RichEdit1", "abc");
  edit.SetSelStart(3);
  // With only a caret, the format is held as typing attributes and no run is made until text
  // arrives.
  edit.SetSelStyle(gfx::fsBold, true);
  edit.SetSelColor(gfx::kRed);
  EXPECT_TRUE(edit.AttributeRuns().empty()) << "nothing selected formats no text";
  ASSERT_TRUE(edit.TypingAttributes());
  EXPECT_TRUE(edit.TypingAttributes()->Bold);
  AsUser(edit).Type("xy");
  // Text put in through SetSelText takes the typing attributes just as typed keys do.
  edit.SetSelText("z");
  EXPECT_EQ(edit.Text(), "abcxyz");
  EXPECT_EQ(Styles(edit), "...111");
  EXPECT_EQ(edit.ColorAt(4), gfx::kRed);
  // The caret moves away from where the attributes were set, so the w comes out plain and pushes
  // the bold part one byte on.
  edit.SetSelStart(1);
  AsUser(edit).Type("w");
  EXPECT_EQ(Styles(edit), "....111");
  // This is read after the typing, so it does not tell whether the move or the key dropped the
  // attributes.
  EXPECT_FALSE(edit.TypingAttributes());
}

TEST_F(RichEditRunsTest, AlignmentBelongsToTheSelectedLinesAndMovesWithThem) {
  struct Case {
    const char* name;
    std::function<void(RichEdit&)> edit;
    // Line starts are at bytes 0, 4, 8 and 12. A selection of 4 bytes from 0 ends exactly where
    // "l1" begins and so leaves that line centred, giving "RCCL". Enter inside a centred line
    // leaves both halves centred.
    std::string aligned;
  };
  // Lines "l0" to "l3"; the selection from inside "l1" to inside "l2" is centred.
  const Case cases[] = {
      {"as set", [](RichEdit&) {}, "LCCL"},
      {"line inserted above", [](RichEdit& e) { e.Lines().Insert(0, "n"); }, "LLCCL"},
      {"line deleted above", [](RichEdit& e) { e.Lines().Delete(0); }, "CCL"},
      {"line typed into", [](RichEdit& e) { e.SetSelStart(5), AsUser(e).Type("x"); }, "LCCL"},
      {"line split by Enter", [](RichEdit& e) { e.SetSelStart(5), AsUser(e).Type("\r"); }, "LCCCL"},
      {"selection ending at a line's start",
       [](RichEdit& e) { Select(e, 0, 4), e.SetParagraphAlignment(RichEdit::Alignment::Right); }, "RCCL"},
      {"caret alone", [](RichEdit& e) { Select(e, 13, 0), e.SetParagraphAlignment(RichEdit::Alignment::Right); },
       "LCCR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichEdit& edit = MakeRich(*form, "RichEdit" + std::to_string(&c - cases), "l0\r\nl1\r\nl2\r\nl3");
    // Bytes 5 to 8 reach from the second character of "l1" to the first of "l2", so both lines
    // count although neither is wholly selected.
    Select(edit, 5, 4);
    edit.SetParagraphAlignment(RichEdit::Alignment::Center);
    c.edit(edit);
    EXPECT_EQ(Alignments(edit), c.aligned);
  }
}

TEST_F(RichEditRunsTest, VScrollRunsWhenTheTopLineChanges) {
  RichEdit& edit = MakeRich(*form, "RichEdit1", "");
  // A view about three lines high under ten lines of text leaves room to scroll.
  edit.SetHeight(3 * edit.Font().Height());
  for (int n = 0; n < 10; ++n) edit.Lines().Add(std::to_string(n));
  int scrolls = 0;
  // The handler is set after the lines are added, so only the scrolling below is counted.
  edit.OnVScroll = Counter(scrolls);
  edit.LineScroll(0);
  EXPECT_EQ(scrolls, 0) << "no change, no event";
  edit.LineScroll(2);
  EXPECT_EQ(scrolls, 1);
  // Moving the caret and scrolling to it must together raise one event, not two.
  edit.SetSelStart(edit.LineIndex(9));
  edit.ScrollCaret();
  EXPECT_EQ(scrolls, 2);
  // The view is scrolled down at this point, so emptying the text has to bring the top line back
  // to 0, which counts as a scroll.
  edit.Lines().Clear();
  EXPECT_EQ(edit.TopLine(), 0);
  EXPECT_EQ(scrolls, 3) << "lines gone take the view with them";
}

TEST_F(RichEditRunsTest, SelectionChangeRunsForEveryMoveOfTheCaretOrSelection) {
  RichEdit& edit = MakeRich(*form, "RichEdit1", "abc\r\ndef");
  int changes = 0;
  edit.OnSelectionChange = Counter(changes);
  Select(edit, 1, 2);
  EXPECT_EQ(changes, 2) << "the caret, then the length";
  edit.SetSelLength(2);
  EXPECT_EQ(changes, 2) << "no move, no event";
  // The x replaces "bc", so the start goes from 1 to 2 and the length from 2 to 0, yet this counts
  // as one change.
  AsUser(edit).Type("x");
  EXPECT_EQ(changes, 3) << "typing over the selection leaves the caret behind it";
}

TEST_F(RichEditRunsTest, WheelTurnsReachTheirHandlerWhichMayTakeThem) {
  RichEdit& edit = MakeRich(*form, "RichEdit1", "");
  std::string turns;
  edit.OnMouseWheelUp = [&turns](Component*, ShiftState, int x, int, bool& handled) {
    turns += "up" + std::to_string(x) + " ";
    handled = true;
  };
  edit.OnMouseWheelDown = [&turns](Component*, ShiftState, int, int, bool&) { turns += "down "; };
  // A turn of 2 runs the handler once, as the single "up7" shows; the 7 is the x passed here. The
  // result tells whether the handler took the turn.
  EXPECT_TRUE(AsUser(edit).TurnWheel(2, 0, 7, 9));
  EXPECT_FALSE(AsUser(edit).TurnWheel(-1, 0, 0, 0));
  // A turn of zero runs neither handler.
  EXPECT_FALSE(AsUser(edit).TurnWheel(0, 0, 0, 0));
  EXPECT_EQ(turns, "up7 down ");
}

// A note: bold "ab", a red "い", the second line centred, in a font and on a background of its own.
RichEdit& FormattedNote(Form& form, const std::string& name) {
  RichEdit& edit = MakeRich(form, name, "abc\r\n" + sj(u8"あい") + "\r\nxyz");
  gfx::Font font = edit.Font();
  font.Size = 14;
  font.Color = gfx::kBlue;
  edit.SetFont(font);
  edit.SetColor(gfx::RGB(250, 240, 230));
  Select(edit, 0, 2);
  edit.SetSelStyle(gfx::fsBold, true);
  // The first line and its break take bytes 0 to 4 and each Japanese character two, so "い" is at 7
  // and 8.
  Select(edit, 7, 2);
  edit.SetSelColor(gfx::kRed);
  // The selection still lies in the second line, so only that line is centred.
  edit.SetParagraphAlignment(RichEdit::Alignment::Center);
  return edit;
}

TEST_F(RichEditRunsTest, ADocumentRoundTripKeepsTextRunsAlignmentsFontAndBackground) {
  RichEdit& source = FormattedNote(*form, "RichEdit1");
  const rtf::Document document = source.RichDocument();
  EXPECT_EQ(document.BaseFont.Size, 14);
  EXPECT_EQ(document.Background, gfx::RGB(250, 240, 230));
  RichEdit& copy = MakeRich(*form, "RichEdit2", "old\r\ntext");
  // The copy gets text and an italic run of its own first, so anything the load failed to replace
  // would show.
  Select(copy, 0, 3);
  copy.SetSelStyle(gfx::fsItalic, true);
  copy.LoadRichDocument(document);
  EXPECT_EQ(copy.Text(), source.Text());
  EXPECT_EQ(copy.AttributeRuns(), source.AttributeRuns()) << "the old runs are gone";
  EXPECT_EQ(Alignments(copy), "LCL");
  EXPECT_EQ(copy.Font().Size, 14);
  EXPECT_EQ(copy.Font().Color, gfx::kBlue);
  EXPECT_EQ(copy.Color(), gfx::RGB(250, 240, 230));

  // The loaded runs and alignments follow later edits as typed ones do.
  Select(copy, 0, 0);
  // Text typed in front of the bold run stays plain and moves the run from byte 0 to 2.
  AsUser(copy).Type("zz");
  EXPECT_EQ(Styles(copy).substr(0, 4), "..11");
  copy.Lines().Insert(0, "top");
  EXPECT_EQ(Alignments(copy), "LLCL");
}

TEST_F(RichEditRunsTest, FilesHoldRichTextUnlessPlainAndReadOnlyWhatTheyMay) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "rich_edit_files_test";
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "note.doc").string();
  RichEdit& source = FormattedNote(*form, "RichEdit1");
  ASSERT_TRUE(source.SaveToFile(file));
  RichEdit& copy = MakeRich(*form, "RichEdit2", "");
  ASSERT_TRUE(copy.LoadFromFile(file, 1 << 20));
  EXPECT_EQ(copy.RichDocument(), source.RichDocument());

  copy.SetPlainText(true);
  ASSERT_TRUE(copy.SaveToFile(file));
  // The source was not set to plain text and the file has kept its name, so the load has to
  // recognise plain lines by the content.
  ASSERT_TRUE(source.LoadFromFile(file, 1 << 20));
  EXPECT_EQ(source.Lines().Lines(), copy.Lines().Lines()) << "plain lines read as plain lines";
  EXPECT_TRUE(source.AttributeRuns().empty());

  // Each refused load below must leave the present text as it is.
  const std::string before = source.Text();
  EXPECT_FALSE(source.LoadFromFile(file, 4)) << "longer than allowed";
  EXPECT_FALSE(source.LoadFromFile((folder / "missing.doc").string(), 1 << 20));
  EXPECT_FALSE(source.LoadFromFile(folder.string(), 1 << 20)) << "a folder";
  EXPECT_EQ(source.Text(), before);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace forms::test
