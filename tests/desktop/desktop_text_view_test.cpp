// A memo's view as a user meets it: long lines wrapped or scrolled sideways,
// scroll bars where the text exceeds the view, selection with the mouse,
// the wheel, and the caret kept in view while typing.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/standard_controls.h"
#include "platform/text/cp932.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

using hanaso_test::DesktopViewTest;
using hanaso_test::OnScreen;
using hanaso_test::PaintedAfresh;
using hanaso_test::Q;
using hanaso_test::Sj;

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int k = 0; k < times; ++k) all += text;
  return all;
}

std::string Lines(const std::string& line, int count) { return Repeated(line + "\r\n", count - 1) + line; }

// Lines [first, first + count) of a text of thousands, too long for a view
// to lay out whole: every fifth a long one of kanji and words of wide
// letters, wider than its length makes it seem, each numbered.
std::string ManyLines(int first, int count) {
  std::string text;
  for (int n = first; n < first + count; ++n) {
    const std::string line = n % 5 == 4 ? Repeated("WMW MWM " + Sj(u8"長い行"), 6) : Sj(u8"行の文字です");
    text += (n > first ? "\r\n" : "") + line + std::to_string(n);
  }
  return text;
}

// The parts of a widget its paint events asked for, since it was made or cleared.
class PaintedParts : public QObject {
public:
  explicit PaintedParts(QWidget& widget) { widget.installEventFilter(this); }
  const QRegion& Painted() const { return painted_; }
  void Clear() { painted_ = {}; }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
    return false;
  }

private:
  QRegion painted_;
};

class DesktopTextViewTest : public DesktopViewTest {
protected:
  DesktopTextViewTest() : memo_(TestMemo()) {}

  // The tests' memo at 200 x 80 pixels, holding text, focused.
  forms::Memo& ShowMemo(const std::string& text, bool wrap) {
    forms::Memo& memo = TestMemo();
    memo.SetBounds(8, 8, 200, 80);
    memo.SetWordWrap(wrap);
    memo.SetText(text);
    memo.SetFocus();
    memo.SetSelStart(0);
    Settle();
    return memo;
  }
  qtview::TextView& View() const { return *Shown<qtview::TextView>(memo_); }
  QScrollBar& Bar(Qt::Orientation orientation) const {
    for (QScrollBar* bar : View().findChildren<QScrollBar*>())
      if (bar->orientation() == orientation) return *bar;
    throw std::logic_error("the view has no such scroll bar");
  }
  bool Shows(Qt::Orientation orientation) const { return !Bar(orientation).isHidden(); }
  QRect Caret() const { return View().inputMethodQuery(Qt::ImCursorRectangle).toRect(); }
  // The row of the text the caret stands on: the rows scrolled past and those above it in the view.
  int CaretRow() const { return Bar(Qt::Vertical).value() + Caret().top() / Caret().height(); }
  // The part of the view the text shows in, beside the scroll bars.
  QRect TextArea() const {
    return View().rect().adjusted(0, 0, Shows(Qt::Vertical) ? -Bar(Qt::Vertical).width() : 0,
                                  Shows(Qt::Horizontal) ? -Bar(Qt::Horizontal).height() : 0);
  }
  // The point where the caret stands at a byte position.
  QPoint PointAt(forms::Memo& memo, int position) {
    memo.SetSelStart(position);
    Settle();
    return Caret().center();
  }
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = {}) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(View().mapToGlobal(at)), button, held, modifiers);
    Send(TestMemo(), event);
  }
  // Whether the view took the turn of the wheel.
  bool Wheel(int notches) {
    const QPoint at = View().rect().center();
    QWheelEvent event(QPointF(at), QPointF(View().mapToGlobal(at)), {}, {0, notches * 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    Send(TestMemo(), event);
    return event.isAccepted();
  }
  // The line shown at the top of the view.
  int TopLine() const { return View().PointAt({4, 4}).line; }
  // The rows the view shows whole, and where the text stands at the start and at the end of each.
  int RowHeight() const { return Caret().height(); }
  int FullRows() const { return (TextArea().height() - 2 * forms::kMemoTextMargin) / RowHeight(); }
  int RowCentre(int row) const { return forms::kMemoTextMargin + row * RowHeight() + RowHeight() / 2; }
  qtview::TextPoint RowStart(int row) const { return View().PointAt({forms::kMemoTextMargin, RowCentre(row)}); }
  qtview::TextPoint RowEnd(int row) const { return View().PointAt({TextArea().right() - 1, RowCentre(row)}); }
  // The row of the view the caret stands on.
  int CaretRowShown() const { return (Caret().center().y() - forms::kMemoTextMargin) / RowHeight(); }
  // Pages down to the end of the text as a user does on the scroll bar.
  void PageThrough() {
    QScrollBar& bar = Bar(Qt::Vertical);
    while (bar.value() < bar.maximum()) {
      bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
      Settle();
    }
  }

  forms::Memo& memo_;
};

TEST_F(DesktopTextViewTest, LongLinesWrapOrScrollSidewaysAndScrollBarsShowWhereTheTextExceedsTheView) {
  const std::string longLine = Repeated(Sj(u8"長い行"), 40);
  struct Case {
    const char* name;
    bool wrap;
    std::string text;
    int lines;
    bool wrapped, vertical, horizontal;
  };
  const std::vector<Case> cases = {
      {"two short lines", false, "a\r\nb", 2, false, false, false},
      {"a long line wrapped", true, longLine, 1, true, true, false},
      {"a long line unwrapped", false, longLine, 1, false, false, true},
      {"many short lines", true, Lines("a", 30), 30, false, true, false},
      {"many long lines unwrapped", false, Lines(longLine, 30), 30, false, true, true},
  };
  for (const Case& c : cases) {
    ShowMemo(c.text, c.wrap);
    EXPECT_EQ(View().RowCount() > c.lines, c.wrapped) << c.name << ": " << View().RowCount() << " rows";
    EXPECT_EQ(Shows(Qt::Vertical), c.vertical) << c.name;
    EXPECT_EQ(Shows(Qt::Horizontal), c.horizontal) << c.name;
  }
}

TEST_F(DesktopTextViewTest, AWrappedLineKeepsEveryRowWithinTheView) {
  ShowMemo(Repeated(Sj(u8"長い行"), 40), true);
  const int rows = View().RowCount();
  ASSERT_GT(rows, 1);
  forms::Memo& memo = TestMemo();
  // The caret walks the line: it never stands right of the text area and
  // goes down a row at a time.
  int lastTop = Caret().top();
  for (int position = 0; position <= memo.TextLength(); position += 2) {
    memo.SetSelStart(position);
    Settle();
    EXPECT_LE(Caret().right(), TextArea().right()) << position;
    EXPECT_GE(Caret().top(), TextArea().top()) << position;
    EXPECT_LE(Caret().bottom(), TextArea().bottom()) << position;
    EXPECT_LE(Caret().top() - lastTop, Caret().height()) << position;
    lastTop = Caret().top();
  }
}

// The view counts the rows of the lines an edit touches; counting them all
// again (wrapping off and on) gives the same.
TEST_F(DesktopTextViewTest, RowsCountedEditByEditAgreeWithRowsCountedAfresh) {
  const std::string longLine = Repeated(Sj(u8"長い行"), 20);
  forms::Memo& memo = ShowMemo(Lines("short", 10), true);
  auto replace = [&](int fromLine, int toLine, const std::string& text) {
    memo.SetSelStart(memo.LineIndex(fromLine));
    memo.SetSelLength(memo.LineIndex(toLine) - memo.LineIndex(fromLine));
    memo.SetSelText(text);
  };
  struct Edit {
    const char* name;
    std::function<void()> make;
  };
  const std::vector<Edit> edits = {
      {"a long line put in", [&] { replace(3, 3, longLine + "\r\n"); }},
      {"two more after it", [&] { replace(5, 5, longLine + "\r\n" + longLine + "\r\n"); }},
      {"the first long line made short", [&] { replace(3, 4, "x\r\n"); }},
      {"lines before the long ones gone", [&] { replace(0, 3, ""); }},
      {"a long line added at the end", [&] { memo.Lines().Add(longLine); }},
      {"a preedit that wraps its line", [&] {
         memo.SetSelStart(memo.LineIndex(1));
         Settle();
         Preedit(memo, Q(u8"とても長い読みがなをまだ変換していないところです"));
       }},
      {"its commit", [&] { Commit(memo, Q(u8"とても長い読みがなをまだ変換していないところです")); }},
      {"everything but one long line gone", [&] { memo.SetText(longLine); }},
  };
  // The row each line starts on (the caret put there, while no preedit
  // goes with it).
  auto firstRows = [&] {
    std::vector<int> rows;
    for (int line = 0; !memo.Composing() && line < memo.Lines().Count(); ++line) {
      memo.SetSelStart(memo.LineIndex(line));
      Settle();
      rows.push_back(CaretRow());
    }
    return rows;
  };
  for (const Edit& edit : edits) {
    edit.make();
    Settle();
    const int rows = View().RowCount();
    const bool composing = memo.Composing();
    const std::vector<int> starts = firstRows();
    memo.SetWordWrap(false);
    Settle();
    memo.SetWordWrap(true);
    Settle();
    EXPECT_EQ(View().RowCount(), rows) << edit.name;
    EXPECT_EQ(firstRows(), starts) << edit.name;
    EXPECT_GT(rows, memo.Lines().Count() + (composing ? 1 : 0)) << edit.name << ": some line wraps";
  }
}

// Edits in the middle of a long text: the view keeps the model's lines, an
// edit within a line repaints that row alone (the scroll bar aside), and the
// screen shows what a whole new paint would.
TEST_F(DesktopTextViewTest, AnEditInALongTextRepaintsItsRowsAndTheViewKeepsTheModelsText) {
  forms::Memo& memo = ShowMemo(Lines(Sj(u8"行の文字です"), 3000), false);
  memo.SetBounds(8, 8, 200, 160);
  memo.LineScroll(1496);
  memo.SetSelStart(memo.LineIndex(1500) + 4);
  Settle();
  ASSERT_EQ(TopLine(), 1496) << "the caret's line in the middle of the view";
  PaintedParts parts(View());
  const int rowHeight = Caret().height();
  struct Edit {
    const char* name;
    std::function<void()> make;
    bool withinItsRow;
  };
  const std::vector<Edit> edits = {
      {"a key typed", [&] { PressKey(memo, Qt::Key_A, "a"); }, true},
      {"a kanji committed", [&] { Commit(memo, Q(u8"漢字")); }, true},
      {"a preedit", [&] { Preedit(memo, Q(u8"かな")); }, true},
      {"its commit", [&] { Commit(memo, Q(u8"仮名")); }, true},
      {"the character before deleted", [&] { PressKey(memo, Qt::Key_Backspace); }, true},
      {"the caret moved a line down", [&] { PressKey(memo, Qt::Key_Down); }, false},
      {"a line broken", [&] { PressKey(memo, Qt::Key_Return, "\r"); }, false},
      {"lines joined", [&] { PressKey(memo, Qt::Key_Backspace); }, false},
      {"undone", [&] {
         QKeyEvent ctrlZ(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1A)));
         Send(memo, ctrlZ);
       }, false},
      {"three lines replaced by one", [&] {
         memo.SetSelStart(memo.LineIndex(1499));
         memo.SetSelLength(memo.LineIndex(1502) - memo.LineIndex(1499));
         memo.SetSelText(Sj(u8"一行\r\n"));
       }, false},
  };
  for (const Edit& edit : edits) {
    Settle();
    parts.Clear();
    edit.make();
    Settle();
    const QRect painted = (parts.Painted() & TextArea()).boundingRect();
    EXPECT_EQ(ShownLines(memo).join("\r\n").toStdString(), text::ToUtf8(memo.Text())) << edit.name;
    EXPECT_EQ(OnScreen(View()), PaintedAfresh(View())) << edit.name;
    EXPECT_FALSE(painted.isEmpty()) << edit.name;
    if (edit.withinItsRow) EXPECT_LE(painted.height(), rowHeight) << edit.name;
    else EXPECT_LT(painted.height(), View().height()) << edit.name << ": the rows above stay";
  }
}

// Keys typed across line ends in a memo taller and wider than its view:
// lines grow past the right edge (or wrap onto new rows), break, join at
// either end, and the rows below them move. After every key the screen
// shows what a whole new paint of the view shows, scroll bars included.
TEST_F(DesktopTextViewTest, EveryKeyTypedAcrossLineEndsLeavesTheScreenAsAWholeNewPaint) {
  struct Stroke {
    int key;
    QString text;
  };
  const Stroke letter{Qt::Key_A, "a"}, enter{Qt::Key_Return, "\r"}, backSpace{Qt::Key_Backspace, "\b"},
      end{Qt::Key_End, {}}, del{Qt::Key_Delete, {}};
  // One pass: a line grown, broken, joined again at its start, broken once
  // more, then joined with the line after it at its end.
  std::vector<Stroke> pass(12, letter);
  for (const Stroke& stroke : {enter, backSpace, enter, end, del, letter, letter}) pass.push_back(stroke);
  for (const bool wrap : {false, true}) {
    forms::Memo& memo = ShowMemo(Lines(Sj(u8"行の文字です"), 40), wrap);
    memo.SetSelStart(memo.LineIndex(3) + 4);
    Settle();
    for (int k = 0; k < 4 * static_cast<int>(pass.size()); ++k) {
      const Stroke& stroke = pass[static_cast<size_t>(k) % pass.size()];
      PressKey(memo, stroke.key, stroke.text);
      ASSERT_TRUE(OnScreen(View()) == PaintedAfresh(View()))
          << (wrap ? "wrapped" : "unwrapped") << ", key " << k + 1 << " of the passes";
    }
    EXPECT_EQ(ShownLines(memo).join("\r\n").toStdString(), text::ToUtf8(memo.Text()));
    EXPECT_EQ(memo.Lines()[3], Sj(u8"行の") + std::string(12, 'a')) << "the first pass broke the line";
  }
}

TEST_F(DesktopTextViewTest, PressAndDragSelectInTheModelBeforeItsMouseEventsRun) {
  forms::Memo& memo = ShowMemo("abcdef\r\nghijkl", false);
  std::vector<int> caretAtPress;
  memo.OnMouseDown = [&](forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
    caretAtPress.push_back(memo.SelStart() + memo.SelLength());
  };
  struct Case {
    const char* name;
    int pressAt, dragTo;
    Qt::KeyboardModifiers modifiers;
    int selStart, selLength;
  };
  const std::vector<Case> cases = {
      {"a click places the caret", 3, -1, {}, 3, 0},
      {"a drag down selects across the line break", 1, 11, {}, 1, 10},
      {"a drag up selects the same", 11, 1, {}, 1, 10},
      {"shift and a click select from the caret", 12, -1, Qt::ShiftModifier, 2, 10},
  };
  for (const Case& c : cases) {
    memo.SetSelStart(2);
    const QPoint press = PointAt(memo, c.pressAt);
    const QPoint drag = c.dragTo >= 0 ? PointAt(memo, c.dragTo) : press;
    memo.SetSelStart(2);
    Settle();
    caretAtPress.clear();
    Mouse(QEvent::MouseButtonPress, press, Qt::LeftButton, c.modifiers);
    if (c.dragTo >= 0) Mouse(QEvent::MouseMove, drag, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, drag, Qt::NoButton);
    EXPECT_EQ(memo.SelStart(), c.selStart) << c.name;
    EXPECT_EQ(memo.SelLength(), c.selLength) << c.name;
    ASSERT_EQ(caretAtPress.size(), 1u) << c.name;
    EXPECT_EQ(caretAtPress[0], c.modifiers ? c.selStart + c.selLength : c.pressAt) << c.name;
  }
}

TEST_F(DesktopTextViewTest, ADoubleClickSelectsTheRunOfCharactersOfOneKind) {
  // "abc_1 日本語のカタカナ。" in bytes: "abc_1" 0-5, space 5, 日本語 6-12,
  // の 12-14, カタカナ 14-22, 。 22-24.
  forms::Memo& memo = ShowMemo("abc_1 " + Sj(u8"日本語のカタカナ。"), false);
  struct Case {
    const char* name;
    int clickAt;
    int selStart, selLength;
  };
  const std::vector<Case> cases = {
      {"letters, digits and underscore", 2, 0, 5},     {"kanji", 8, 6, 6},
      {"hiragana", 12, 12, 2},                         {"katakana", 18, 14, 8},
      {"a punctuation mark alone", 22, 22, 2},
  };
  for (const Case& c : cases) {
    const QPoint at = PointAt(memo, c.clickAt);
    memo.SetSelStart(0);
    Settle();
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(memo.SelStart(), c.selStart) << c.name;
    EXPECT_EQ(memo.SelLength(), c.selLength) << c.name;
  }
}

TEST_F(DesktopTextViewTest, TheWheelScrollsThreeRowsANotchWithinTheText) {
  ShowMemo(Lines("line", 40), false);
  ASSERT_EQ(TopLine(), 0);
  EXPECT_FALSE(Wheel(1)) << "a turn up at the first line goes on to the window";
  EXPECT_TRUE(Wheel(-1));
  EXPECT_EQ(TopLine(), 3);
  EXPECT_EQ(Bar(Qt::Vertical).value(), 3) << "the bar follows";
  Wheel(-2);
  EXPECT_EQ(TopLine(), 9);
  Wheel(5);
  EXPECT_EQ(TopLine(), 0) << "no further than the first line";
  Wheel(-100);
  EXPECT_EQ(Bar(Qt::Vertical).value(), Bar(Qt::Vertical).maximum());
  EXPECT_EQ(View().PointAt({4, TextArea().bottom() - 4}).line, 39) << "the last line shows at the bottom";
  Bar(Qt::Vertical).setValue(5);
  EXPECT_EQ(TopLine(), 5) << "the bar scrolls the view";
}

TEST_F(DesktopTextViewTest, TheCaretStaysInViewWhileTyping) {
  struct Case {
    const char* name;
    bool wrap;
    int key;
    QString typed;
  };
  const std::vector<Case> cases = {
      {"line after line", true, Qt::Key_Return, "\r"},
      {"a long unwrapped line", false, Qt::Key_A, "a"},
      {"a long wrapped line", true, Qt::Key_A, "a"},
  };
  for (const Case& c : cases) {
    forms::Memo& memo = ShowMemo("", c.wrap);
    for (int k = 0; k < 60; ++k) {
      PressKey(memo, Qt::Key_B, "b");
      PressKey(memo, c.key, c.typed);
      ASSERT_TRUE(TextArea().contains(Caret())) << c.name << " after " << k + 1 << " strokes";
    }
    EXPECT_EQ(memo.SelStart(), memo.TextLength()) << c.name;
  }
}

}  // namespace

namespace {

// A text of thousands of lines: the view lays out the lines it shows and
// estimates the rows of the others from their length until they show.

// The program may show the last line at the top.
TEST_F(DesktopTextViewTest, ScrolledToTheEndALongTextShowsItsLastLineWhole) {
  for (const bool wrap : {false, true}) {
    forms::Memo& memo = ShowMemo("", wrap);
    memo.SetBounds(8, 8, 200, 160);
    memo.SetText(ManyLines(0, 3000));
    Settle();
    Bar(Qt::Vertical).triggerAction(QAbstractSlider::SliderToMaximum);
    Settle();
    const int last = memo.Lines().Count() - 1;
    ASSERT_EQ(RowStart(FullRows() - 1).line, last) << wrap;
    if (wrap) EXPECT_EQ(RowEnd(FullRows() - 1).column, View().Line(last).size()) << "its end";
    bool startShows = false;
    for (int row = 0; row < FullRows(); ++row) startShows |= RowStart(row) == qtview::TextPoint{last, 0};
    EXPECT_TRUE(startShows) << wrap << ": its first row";
    EXPECT_EQ(OnScreen(View()), PaintedAfresh(View())) << wrap;

    memo.SetText("");
    Settle();
    memo.SetText(ManyLines(0, 3000));
    memo.LineScroll(memo.Lines().Count());
    Settle();
    EXPECT_EQ(TopLine(), last) << wrap << ": the program's top line";
    EXPECT_EQ(OnScreen(View()), PaintedAfresh(View())) << wrap;
  }
}

// Paged through, a long text has the rows of its parts each laid out whole
// (a text of a few hundred lines is), and the scroll bar ranges over them.
TEST_F(DesktopTextViewTest, ALongTextPagedThroughHasTheRowsOfItsPartsLaidOutWhole) {
  constexpr int kParts = 6, kPartLines = 500;
  forms::Memo& memo = ShowMemo("", true);
  memo.SetBounds(8, 8, 200, 160);
  int rows = 0;
  for (int part = 0; part < kParts; ++part) {
    memo.SetText(ManyLines(part * kPartLines, kPartLines));
    Settle();
    rows += View().RowCount();
  }
  memo.SetText(ManyLines(0, kParts * kPartLines));
  memo.SetSelStart(0);
  Settle();
  PageThrough();
  EXPECT_EQ(View().RowCount(), rows);
  EXPECT_EQ(Bar(Qt::Vertical).maximum(), rows - FullRows());
  EXPECT_EQ(RowStart(FullRows() - 1).line, kParts * kPartLines - 1);
}

// The caret moved by bytes into a long line of words and double-byte
// characters that has not shown yet: from the top of the text, back from
// its end, and up from a view of the lines just below it. It stands on the
// row and at the x where it stands in the line alone, the screen shows
// what a whole new paint does, and a click there puts the caret where it
// is, double-byte characters whole.
TEST_F(DesktopTextViewTest, ACaretMovedIntoLinesNotShownYetStandsWhereItsCharacterIs) {
  const std::string line = "abc " + Repeated(Sj(u8"漢字とかな ") + "ab ", 10);
  const int inLine = 4 + 3 * 14 + 6;  // bytes: "abc ", three times "漢字とかな ab ", then "漢字と"
  // Lines after it, so that the scroll bar narrows the rows as in the long text.
  forms::Memo& memo = ShowMemo(line + "\r\n" + Lines("x", 20), true);
  memo.SetBounds(8, 8, 200, 160);
  memo.SetSelStart(inLine);
  Settle();
  const QRect alone = Caret();
  const int aloneRowStart = RowStart(CaretRowShown()).column;
  ASSERT_GT(aloneRowStart, 0) << "the caret stands on a row after the first";
  constexpr int kAt = 2000;
  const std::string text = ManyLines(0, kAt) + "\r\n" + line + "\r\n" + ManyLines(kAt + 1, 1000);
  enum From { kTop, kEnd, kJustBelow };
  for (const From from : {kTop, kEnd, kJustBelow}) {
    memo.SetText("");
    Settle();
    memo.SetText(text);
    memo.SetSelStart(from == kEnd ? memo.TextLength() : 0);
    if (from == kJustBelow) memo.LineScroll(kAt + 2);
    Settle();
    memo.SetSelStart(memo.LineIndex(kAt) + inLine);
    Settle();
    ASSERT_TRUE(TextArea().contains(Caret())) << from;
    EXPECT_EQ(Caret().left(), alone.left()) << from;
    EXPECT_EQ(RowStart(CaretRowShown()), (qtview::TextPoint{kAt, aloneRowStart})) << from;
    EXPECT_EQ(OnScreen(View()), PaintedAfresh(View())) << from;
    const QPoint at = Caret().center();
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(memo.SelStart(), memo.LineIndex(kAt) + inLine) << from;
  }
}

// The view reads lines as they show, while the model may have changed
// since its last sync: a line it reads then is the line it numbers so,
// and the lines of the change come with the sync.
TEST_F(DesktopTextViewTest, ALineReadBeforeTheViewIsToldOfAChangeIsTheViewsOwn) {
  forms::Memo& memo = ShowMemo(ManyLines(0, 3000), false);
  const auto numbered = [](int n) { return Q(u8"行の文字です") + QString::number(n); };
  memo.Lines().Put(10, "replaced");
  memo.Lines().Insert(20, "inserted");
  EXPECT_EQ(View().Line(5), numbered(5)) << "before the sync: a line before the change";
  EXPECT_TRUE(View().Line(15).isEmpty()) << "before the sync: a line of the change";
  EXPECT_EQ(View().Line(2000), numbered(2000)) << "before the sync: a line after the change";
  Settle();
  EXPECT_EQ(View().Line(10), "replaced");
  EXPECT_EQ(View().Line(15), numbered(15));
  EXPECT_EQ(View().Line(20), "inserted");
  EXPECT_EQ(View().Line(2001), numbered(2000));
  EXPECT_EQ(ShownLines(memo).join("\r\n").toStdString(), text::ToUtf8(memo.Text()));
}

}  // namespace
