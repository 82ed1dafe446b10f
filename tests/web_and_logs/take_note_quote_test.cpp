// Quoting the stopped display into the note: F1 with and without a marked
// passage, F2 and Esc over a mark, the mark's frame, and the pointer held
// inside the window while Shift is down.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/application.h"
#include "platform/forms/as_user.h"
#include "platform/forms/mouse_cursor.h"
#include "platform/graphics/canvas.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"
#include "web_and_logs/log_viewer1.h"

namespace {

using hanaso_test::Sj;

// A display log of numbered lines, some replaced by marked text, loaded
// into the stopped display at a view position of 100 (rows 0 to 5 show
// lines 94 to 99; the marker lies above line 97).
class TakeNoteQuoteTest : public hanaso_test::AppFixture {
protected:
  static constexpr int kLines = 120;
  static constexpr int kPosition = 100;

  void SetUp() override {
    Start();
    F_msg_box->Button2->Click();
    // Six rows, not as many as fit.
    talk2e->CheckBox67->SetChecked(false);
    // Going through "5" makes "6" a change of the field's text even when it already held "6".
    talk2e->Edit8->SetText("5");
    talk2e->Edit8->SetText("6");
    // Counted after the start-up steps, so TearDown compares only what the test itself adds.
    exceptionsBefore_ = forms::App()->ExceptionCount();
  }
  // A handler that throws is stopped by the application and would pass unseen.
  void TearDown() override { EXPECT_EQ(forms::App()->ExceptionCount(), exceptionsBefore_) << "a handler threw"; }
  // The display log picked in the dialog, read off the loop.
  void LoadPickedLog() {
    // The answer for the dialog must already be in dialogs.Answers when this click opens it.
    forms::AsUser(*talk2e->Button17).Click();
    ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(*talk2e); }));
  }
  // The keys of marked are line indexes counted from 0; a line without an entry becomes "line" and
  // its index. A test may call Load again to get back a fresh log, note and view, because quoting
  // and colouring change both the display's lines and the note.
  void Load(const std::map<int, std::string>& marked = {}) {
    std::string log;
    for (int i = 0; i < kLines; ++i) log += (marked.count(i) ? marked.at(i) : "line" + std::to_string(i)) + "\r\n";
    WriteFile("saved.txt", log);
    dialogs.Answers = {"ok:" + FolderSj() + "saved.txt"};
    LoadPickedLog();
    ASSERT_EQ(talk2e->RichEdit2->Lines().Count(), kLines);
    // A click toggles the box, so both boxes are clicked only when unchecked. Otherwise a second
    // Load in the same test would switch note taking and the stop off again.
    if (!talk2e->CheckBox81->Checked()) {
      talk2e->PageControl1->SetActivePage(talk2e->TabSheet10);
      forms::AsUser(*talk2e->CheckBox81).Click();
      talk2e->PageControl1->SetActivePage(talk2e->TabSheet1);
    }
    if (!talk2e->CheckBox82->Checked()) forms::AsUser(*talk2e->CheckBox82).Click();
    // The position comes after the load and the stop, because a log loaded while the display is
    // stopped moves the position field itself.
    MoveTo(kPosition);
    ASSERT_EQ(talk2e->Scroll.VisibleLines, 6);
    // The note holds two lines, the caret at the start of the first.
    Note().Lines().Assign({"first", "second"});
    // With the caret in the first line, a quote at the caret lands between "first" and "second"
    // and an appended one after "second", so the note's contents tell the two modes apart.
    Note().SetSelStart(0);
  }
  int exceptionsBefore_ = 0;
  static void MoveTo(int position) { talk2e->Edit26->SetText(std::to_string(position)); }
  static forms::RichEdit& Note() { return *Flog_viewer1->RichEdit8; }
  static std::vector<std::string> NoteLines() { return Note().Lines().Lines(); }
  static const std::string& Shown(int line) { return talk2e->RichEdit2->Lines()[line]; }
  static void Key(uint16_t key, forms::ShiftState shift = 0) { forms::AsUser(*talk2e->Edit26).KeyDown(key, shift); }
  // Measured on the display's own canvas, so the points used for marking follow the font set
  // there. Callers pass visible text only, without the colour codes, since those take no room in a
  // row.
  static int Width(const std::string& text) { return talk2e->Image1->Canvas().TextWidth(text); }
  // The x at which the last character of upTo is the first to reach.
  static int ReachedAtEndOf(const std::string& upTo) { return Width(upTo) + 10; }
  static int RowMiddle(int row) { return row * talk2e->Scroll.LinePitch + talk2e->Scroll.LinePitch / 2; }
  // A Shift-drag over the display from one row's point to another's.
  static void Mark(int fromRow, int fromX, int toRow, int toX) {
    forms::AsUser display(*talk2e->Image1);
    display.MouseDown(forms::MouseButton::Left, forms::ssShift | forms::ssLeft, fromX, RowMiddle(fromRow));
    // The first move stops half way across, so the mark has to follow more than one pointer
    // position before the button goes up.
    display.MouseMove(forms::ssShift | forms::ssLeft, (fromX + toX) / 2, RowMiddle(toRow));
    display.MouseMove(forms::ssShift | forms::ssLeft, toX, RowMiddle(toRow));
    // The left button is no longer held when it goes up, so only Shift is left in the state.
    display.MouseUp(forms::MouseButton::Left, forms::ssShift, toX, RowMiddle(toRow));
  }
  static bool Coloured(int noteLine) {
    // Looks at the first character of the note line only, and against the first user colour. It
    // therefore suits the cases that choose RadioButton4; RadioButton5 gives UserColours[1].
    return Note().AttributesAt(Note().LineIndex(noteLine)).Color == talk2e->UserColours[0];
  }
};

TEST_F(TakeNoteQuoteTest, MarkerLiesAboveTheFirstOfTheThreeLinesF1Quotes) {
  Load();
  const gfx::Bitmap& shown = talk2e->Image1->Picture();
  const int markerY = 3 * talk2e->Scroll.LinePitch;
  // Near the right edge, well past the end of the short numbered lines, so the pixel belongs to
  // the marker or the background and not to a letter.
  const int x = talk2e->Image1->Width() - 20;
  EXPECT_EQ(shown.Pixel(x, markerY), talk2e->RichEdit2->Font().Color);
  // One row lower the same x shows plain background, which proves that the mark is not drawn over
  // every row.
  EXPECT_EQ(shown.Pixel(x, markerY + talk2e->Scroll.LinePitch), talk2e->RichEdit2->Color());

  Flog_viewer1->CheckBox3->SetChecked(true);
  Key(forms::vk::F1);
  EXPECT_EQ(NoteLines(), (std::vector<std::string>{"first", "second", Sj(u8"【100】"), "line97", "line98", "line99"}));
  EXPECT_TRUE(Flog_viewer1->Visible());
  EXPECT_EQ(Note().SelStart(), Note().TextLength());
}

TEST_F(TakeNoteQuoteTest, F1WithoutAMarkQuotesInEitherModeOfTheNote) {
  const std::vector<std::string> atTheEnd = {"first", "second", Sj(u8"【100】"), "line97", "line98", "line99"};
  const std::vector<std::string> atTheCaret = {"first", Sj(u8"【100】"), "line97", "line98", "line99", "second"};
  // The note and the display are coloured independently: colourQuotes affects the quoted lines in
  // the note, colourSource writes codes into the display's lines.
  struct Case {
    bool appendAtEnd, colourQuotes, colourSource;
    forms::RadioButton* colour;  // nullptr: no colour chosen
    std::vector<std::string> note;
    int firstQuote;  // note line of "line97"
    std::string line97, line99;
  } cases[] = {
      {true, false, false, Flog_viewer1->RadioButton4, atTheEnd, 3, "line97", "line99"},
      {false, false, false, Flog_viewer1->RadioButton4, atTheCaret, 2, "line97", "line99"},
      {false, true, false, Flog_viewer1->RadioButton4, atTheCaret, 2, "line97", "line99"},
      {true, true, true, Flog_viewer1->RadioButton4, atTheEnd, 3, "`1line97", "line99`0"},
      {false, false, true, Flog_viewer1->RadioButton6, atTheCaret, 2, "`3line97", "line99`0"},
      {true, false, true, nullptr, atTheEnd, 3, "line97", "line99`0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "end " << c.appendAtEnd << " colour quotes " << c.colourQuotes
                                    << " colour source " << c.colourSource);
    // Codes on the display go before the lines reach the note.
    Load({{97, "line`29`07"}});
    // Each button is set on its own, so a case with nullptr matches none of them and leaves all
    // three unchecked.
    for (forms::RadioButton* button :
         {Flog_viewer1->RadioButton4, Flog_viewer1->RadioButton5, Flog_viewer1->RadioButton6})
      button->SetChecked(button == c.colour);
    Flog_viewer1->CheckBox3->SetChecked(c.appendAtEnd);
    Flog_viewer1->CheckBox7->SetChecked(c.colourQuotes);
    Flog_viewer1->CheckBox8->SetChecked(c.colourSource);
    Key(forms::vk::F1);
    EXPECT_EQ(NoteLines(), c.note);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Coloured(c.firstQuote + k), c.colourQuotes) << "quote " << k;
    EXPECT_FALSE(Coloured(c.firstQuote - 1)) << "the reference line";
    EXPECT_EQ(Shown(97), c.line97);
    EXPECT_EQ(Shown(98), "line98");
    EXPECT_EQ(Shown(99), c.line99);
  }
}

// The reference line's number stays; only lines in the buffer are quoted
// and written back.
TEST_F(TakeNoteQuoteTest, F1AtAPositionNearEitherEndQuotesOnlyLinesThatExist) {
  struct Case {
    int position;
    std::vector<std::string> quoted;
  } cases[] = {
      {2, {}},
      {3, {"line0", "line1", "line2"}},
      {kLines, {"line117", "line118", "line119"}},
      {kLines + 1, {"line118", "line119"}},
      {kLines + 2, {"line119"}},
      {kLines + 3, {}},
      {32767, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    Load();
    Flog_viewer1->CheckBox3->SetChecked(true);
    // Colouring the source makes F1 write to the display's lines, so a write outside the buffer
    // would show up in the comparison below.
    Flog_viewer1->CheckBox8->SetChecked(true);
    const std::vector<std::string> before = talk2e->RichEdit2->Lines().Lines();
    MoveTo(c.position);
    Key(forms::vk::F1);
    std::vector<std::string> note = {"first", "second", Sj(u8"【") + std::to_string(c.position) + Sj(u8"】")};
    note.insert(note.end(), c.quoted.begin(), c.quoted.end());
    EXPECT_EQ(NoteLines(), note);
    const std::vector<std::string>& after = talk2e->RichEdit2->Lines().Lines();
    // Writing back must not lengthen the buffer, also where some of the three lines asked for lie
    // past its end.
    ASSERT_EQ(after.size(), before.size());
    if (c.quoted.empty()) {
      EXPECT_EQ(after, before);
    }
  }
}

// The position field follows a log loaded while the display is stopped, so
// that F1 quotes what is shown.
TEST_F(TakeNoteQuoteTest, ALogLoadedWhileStoppedIsQuotedWhereItIsShown) {
  Load();
  WriteFile("short.txt", "one\r\ntwo\r\nthree\r\nfour\r\n");
  dialogs.Answers = {"ok:" + FolderSj() + "short.txt"};
  LoadPickedLog();
  EXPECT_EQ(talk2e->Edit26->Text(), "4");
  Flog_viewer1->CheckBox3->SetChecked(true);
  Key(forms::vk::F1);
  EXPECT_EQ(NoteLines(), (std::vector<std::string>{"first", "second", Sj(u8"【4】"), "two", "three", "four"}));
}

TEST_F(TakeNoteQuoteTest, F1NeedsTheStopAndRefusesShift) {
  Load();
  Key(forms::vk::F1, forms::ssShift);
  EXPECT_EQ(LogCount(u8"シフトキーを押しながらF1キーを押すことはできません。"), 1);
  EXPECT_EQ(NoteLines(), (std::vector<std::string>{"first", "second"}));

  // Load left the display stopped, so this click lets it run again.
  forms::AsUser(*talk2e->CheckBox82).Click();
  Key(forms::vk::F1);
  EXPECT_EQ(NoteLines(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(TakeNoteQuoteTest, AMarkOverTwoRowsIsColouredOnTheDisplayAndQuotedAsTwoLines) {
  Load({{97, Sj(u8"あい`3うえ`0お")}, {98, Sj(u8"かき`1くけ`0こ")}});
  Flog_viewer1->RadioButton5->SetChecked(true);
  Flog_viewer1->CheckBox3->SetChecked(true);
  Flog_viewer1->CheckBox7->SetChecked(true);
  Flog_viewer1->CheckBox8->SetChecked(true);
  Mark(3, ReachedAtEndOf(Sj(u8"あいう")), 4, ReachedAtEndOf(Sj(u8"かき")));
  ASSERT_TRUE(talk2e->NoteMarkShown);
  Key(forms::vk::F1);

  // The `0 inside the mark is dropped and `2 for RadioButton5 goes in before う. The old `3 stands
  // before the mark and stays. No closing code is needed here, since the mark goes on in the next
  // row.
  EXPECT_EQ(Shown(97), Sj(u8"あい`3`2うえお"));
  // The `1 right at the mark's end is dropped and the closing `0 takes its place; the later `0
  // lies outside the mark and stays.
  EXPECT_EQ(Shown(98), Sj(u8"かき`0くけ`0こ"));
  EXPECT_EQ(NoteLines(), (std::vector<std::string>{"first", "second", Sj(u8"【100】"), Sj(u8"うえお"), Sj(u8"かき")}));
  EXPECT_EQ(Note().AttributesAt(Note().LineIndex(3)).Color, talk2e->UserColours[1]);
  EXPECT_EQ(Note().AttributesAt(Note().LineIndex(4)).Color, talk2e->UserColours[1]);
  EXPECT_FALSE(talk2e->NoteMarkShown);
}

TEST_F(TakeNoteQuoteTest, MiddleRowsLoseTheirCodesAndRubyReachesTheNoteInBrackets) {
  Load({{96, "ab`1cd"}, {97, Sj(u8"`2`rよみ`s読む`0")}, {98, "ef`0gh"}});
  Flog_viewer1->CheckBox3->SetChecked(false);
  Mark(2, ReachedAtEndOf("abc"), 4, ReachedAtEndOf("ef"));
  Key(forms::vk::F1);

  // The `1 stands before c, where the mark starts, so it is outside the mark and stays.
  EXPECT_EQ(Shown(96), "ab`1cd");
  // The ruby codes are turned into brackets on the display as well, so that its line matches the
  // quoted text.
  EXPECT_EQ(Shown(97), Sj(u8"（よみ）読む"));
  EXPECT_EQ(Shown(98), "efgh");
  EXPECT_EQ(NoteLines(), (std::vector<std::string>{"first", Sj(u8"【99】"), "cd", Sj(u8"（よみ）読む"), "ef", "second"}));
}

TEST_F(TakeNoteQuoteTest, AMarkDraggedUpwardsQuotesNothingButTheStartRowsReference) {
  Load();
  Flog_viewer1->CheckBox3->SetChecked(true);
  Mark(4, ReachedAtEndOf("li"), 3, ReachedAtEndOf("lin"));
  const std::vector<std::string> before = talk2e->RichEdit2->Lines().Lines();
  Key(forms::vk::F1);
  EXPECT_EQ(NoteLines(), (std::vector<std::string>{"first", "second", Sj(u8"【101】")}));
  EXPECT_EQ(talk2e->RichEdit2->Lines().Lines(), before);
  EXPECT_FALSE(talk2e->NoteMarkShown);

  // Inside one row a mark that ends left of its start is empty too.
  Mark(3, ReachedAtEndOf("lin"), 3, ReachedAtEndOf("l"));
  Key(forms::vk::F1);
  EXPECT_EQ(NoteLines().back(), Sj(u8"【100】"));
  EXPECT_EQ(talk2e->RichEdit2->Lines().Lines(), before);
}

TEST_F(TakeNoteQuoteTest, F2ColoursAndEscFreesTheMarkedPassageOnly) {
  // The visible text is "abcdefgh" and the mark below covers "de", with the `0 between those two
  // letters inside it.
  const std::string line = "ab`1cd`0ef`2gh`0";
  struct Case {
    uint16_t key;
    forms::RadioButton* colour;
    // F2 drops the inner `0 and puts `3 before d and `0 after e. Esc drops the inner `0 and adds
    // nothing, so colour 1 now runs on to the `2 before g.
    std::string shown;
  } cases[] = {
      {forms::vk::F2, Flog_viewer1->RadioButton6, "ab`1c`3de`0f`2gh`0"},
      {forms::vk::Escape, Flog_viewer1->RadioButton6, "ab`1cdef`2gh`0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Load({{97, line}});
    c.colour->SetChecked(true);
    Mark(3, ReachedAtEndOf("abcd"), 3, ReachedAtEndOf("abcde"));
    Key(c.key);
    EXPECT_EQ(Shown(97), c.shown);
    EXPECT_EQ(NoteLines(), (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(talk2e->NoteMarkShown);
    EXPECT_EQ(talk2e->Scroll.BottomLine, kPosition) << "a mark's Esc keeps the view";
  }
  // Without a mark Esc goes to the newest lines and F2 does nothing.
  Key(forms::vk::F2);
  // The loop's last key removed the mark and left the view at 100, so both keys now act without
  // one.
  EXPECT_EQ(talk2e->Scroll.BottomLine, kPosition);
  Key(forms::vk::Escape);
  EXPECT_EQ(talk2e->Scroll.BottomLine, kLines);
  EXPECT_TRUE(talk2e->CheckBox82->Checked());
}

TEST_F(TakeNoteQuoteTest, TheFrameHasOneRectanglePerRowAndGoesWhenDrawnAgain) {
  Load();
  const int pitch = talk2e->Scroll.LinePitch;
  const int right = talk2e->Image1->Width() - 10;
  struct Case {
    // The rectangle keeps the drag's direction: Left and Top are where it started, so Left may be
    // greater than Right, as in the second case.
    gfx::Rect mark;  // start x, start y, end x, end y
    // A mark in one row gives one rectangle, with its sides put in order. Over several rows the
    // first runs from the start x to the right margin, those between run from margin to margin,
    // and the last ends at the end x.
    std::vector<gfx::Rect> rows;
  } cases[] = {
      {{30, RowMiddle(1), 80, RowMiddle(1)}, {{30, pitch, 80, 2 * pitch}}},
      {{80, RowMiddle(1), 30, RowMiddle(1)}, {{30, pitch, 80, 2 * pitch}}},
      {{30, RowMiddle(1), 50, RowMiddle(3)},
       {{30, pitch, right, 2 * pitch}, {4, 2 * pitch, right, 3 * pitch}, {4, 3 * pitch, 50, 4 * pitch}}},
  };
  for (const Case& c : cases) {
    // Set directly, without a drag, so that only the drawing is tested; the recording canvas
    // leaves the display's picture untouched.
    talk2e->NoteMarkRect = c.mark;
    gfx::RecordingCanvas canvas;
    talk2e->DrawNoteSelection(canvas);
    std::vector<gfx::Rect> drawn;
    for (const auto& call : canvas.Calls) {
      ASSERT_EQ(call.Op, "Rectangle");
      // NotXor is its own inverse: the same rectangle drawn twice restores the pixels beneath it.
      // Taking a frame off the display relies on this.
      EXPECT_EQ(call.Pen.Mode, gfx::PenMode::NotXor);
      EXPECT_EQ(call.Pen.Width, 4);
      EXPECT_EQ(call.Brush.Color, talk2e->UserColours[0]);
      drawn.push_back(call.Rect);
    }
    ASSERT_EQ(drawn.size(), c.rows.size());
    for (size_t k = 0; k < drawn.size(); ++k) {
      EXPECT_EQ(drawn[k].Left, c.rows[k].Left) << k;
      EXPECT_EQ(drawn[k].Top, c.rows[k].Top) << k;
      EXPECT_EQ(drawn[k].Right, c.rows[k].Right) << k;
      EXPECT_EQ(drawn[k].Bottom, c.rows[k].Bottom) << k;
    }
  }

  // On the display: a drag leaves only its last frame, which drawn again is gone.
  talk2e->RenderDisplay();
  // The picture without a frame, for comparison after the drag.
  const std::vector<uint32_t> plain = talk2e->Image1->Picture().Pixels();
  forms::AsUser display(*talk2e->Image1);
  display.MouseDown(forms::MouseButton::Left, forms::ssShift | forms::ssLeft, 30, RowMiddle(1));
  display.MouseMove(forms::ssShift | forms::ssLeft, 60, RowMiddle(4));
  EXPECT_NE(talk2e->Image1->Picture().Pixels(), plain);
  // The frame of the previous move must be drawn again at its old place before the new one is
  // drawn, or remains of it would stay on the picture.
  display.MouseMove(forms::ssShift | forms::ssLeft, 90, RowMiddle(2));
  display.MouseUp(forms::MouseButton::Left, forms::ssShift, 90, RowMiddle(2));
  // Letting go ends the drag but keeps the mark, which F1, F2 or Esc then acts on.
  EXPECT_FALSE(talk2e->NoteMarkDragging);
  EXPECT_TRUE(talk2e->NoteMarkShown);
  // One more drawing gives back the plain picture only if exactly one frame, the one for the
  // current mark, was left there.
  talk2e->DrawNoteSelection();
  EXPECT_EQ(talk2e->Image1->Picture().Pixels(), plain);

  // A drag far past the display's edge marks up to the edge.
  display.MouseDown(forms::MouseButton::Left, forms::ssShift | forms::ssLeft, 30, RowMiddle(1));
  display.MouseMove(forms::ssShift | forms::ssLeft, 1 << 30, 1 << 30);
  // The last valid pixel is the size minus 1. The button is still down here, so the limit already
  // holds during the drag.
  EXPECT_EQ(talk2e->NoteMarkRect.Right, talk2e->Image1->Width() - 1);
  EXPECT_EQ(talk2e->NoteMarkRect.Bottom, talk2e->Image1->Height() - 1);
}

TEST_F(TakeNoteQuoteTest, ShiftHoldsThePointerInsideTheWindowWhileStopped) {
  Load();
  forms::AsUser field(*talk2e->Edit26);
  field.KeyDown(forms::vk::Shift, forms::ssShift);
  ASSERT_TRUE(forms::Mouse().Clip().has_value());
  const gfx::Rect area = *forms::Mouse().Clip();
  EXPECT_EQ(area.Left, talk2e->Left());
  EXPECT_EQ(area.Top, talk2e->Top());
  EXPECT_EQ(area.Width(), talk2e->ClientWidth());
  EXPECT_EQ(area.Height(), talk2e->ClientHeight());
  EXPECT_EQ(talk2e->Image1->Cursor(), forms::cursor::HandPoint);
  // Letting go of Shift must undo both effects of pressing it, the pointer's limits and the hand
  // cursor.
  field.KeyUp(forms::vk::Shift);
  EXPECT_FALSE(forms::Mouse().Clip().has_value());
  EXPECT_EQ(talk2e->Image1->Cursor(), forms::cursor::Default);

  // Shift released where the field does not see it: leaving the field frees the pointer.
  field.KeyDown(forms::vk::Shift, forms::ssShift);
  ASSERT_TRUE(forms::Mouse().Clip().has_value());
  // The field has received no KeyUp at this point, so losing the focus alone has to free the
  // pointer.
  talk2e->RichEdit1->SetFocus();
  EXPECT_FALSE(forms::Mouse().Clip().has_value());
  EXPECT_EQ(talk2e->Image1->Cursor(), forms::cursor::Default);

  forms::AsUser(*talk2e->CheckBox82).Click();
  field.KeyDown(forms::vk::Shift, forms::ssShift);
  EXPECT_FALSE(forms::Mouse().Clip().has_value()) << "only while the display is stopped";

  // Note taking switched off frees it too.
  forms::AsUser(*talk2e->CheckBox82).Click();
  // The display is stopped again by the click before, so Shift takes hold of the pointer once
  // more.
  field.KeyDown(forms::vk::Shift, forms::ssShift);
  ASSERT_TRUE(forms::Mouse().Clip().has_value());
  talk2e->CheckBox81->SetChecked(false);
  EXPECT_FALSE(forms::Mouse().Clip().has_value());
}

TEST_F(TakeNoteQuoteTest, NoteButtonShowsTheNotePageAndStartsNoteTaking) {
  // Load is not called here, so note taking has not been switched on by the fixture. Starting from
  // the viewer's last page keeps the check of the active page from depending on the page it opens
  // with.
  Flog_viewer1->PageControl1->SetActivePage(Flog_viewer1->PageControl1->Pages().back());
  forms::AsUser(*talk2e->Button16).Click();
  EXPECT_TRUE(Flog_viewer1->Visible());
  EXPECT_EQ(Flog_viewer1->PageControl1->ActivePage(), Flog_viewer1->TabSheet5);
  EXPECT_TRUE(talk2e->CheckBox81->Checked());
  EXPECT_TRUE(talk2e->Panel5->Visible());
}

}  // namespace
