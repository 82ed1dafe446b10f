#pragma once
// The widget of an edit, memo or rich edit. It only shows: the model's
// lines, caret and selection, and the input method's preedit at the caret
// (the selected clause in the target colours when there are any, the other
// clauses underlined). Keys and input-method events go to the model.
//
// It draws the text itself rather than through a Qt text widget: such a
// widget keeps a document of its own and edits it on keys, input-method
// events, drops and undo, while here the model owns the text, the selection
// and the composition. And this view paints the preedit inside the model's
// line at the model's caret, in the model's colours for the clause being
// converted, beside the rich edit's colour runs: a Qt text widget draws
// those only for a document and a composition of its own.
//
// A text of thousands of lines is read and laid out a line at a time as its
// lines show; the rows of the others are estimated from their length until
// they do. Loading, pasting or opening a long text costs what the lines on
// the screen cost.
#include <QColor>
#include <QTextLayout>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/qt_ime.h"

class QScrollBar;

namespace qtview {

struct TextPoint {
  int line = 0, column = 0;  // column in UTF-16 units of the line
  bool operator==(const TextPoint&) const = default;
};

struct TargetColors {
  QColor text, background;
};

// Columns [from, to) of one line drawn in a colour and style of their own.
struct ColumnColor {
  int from = 0, to = 0;
  QColor color;
  bool bold = false, italic = false, underline = false;
  bool operator==(const ColumnColor&) const = default;
};
// Per line, its coloured columns in order; lines absent are in the text colour.
using LineColors = std::map<int, std::vector<ColumnColor>>;
// Per line, its alignment when it is centred or right-aligned.
using LineAlignments = std::map<int, Qt::Alignment>;

class TextView final : public QWidget {
public:
  explicit TextView(std::function<void(const QInputMethodEvent&)> onInput);

  // Where the view reads its lines, each when it first lays it out: a text of
  // many lines costs what the lines it shows cost.
  struct LineSource {
    // A line's text; nullopt while the line belongs to a change the view
    // has not been told of yet.
    std::function<std::optional<QString>(int line)> text;
    // A line's width in character cells, a half-width character one and a
    // full-width one two: what the rows of a line not laid out yet are
    // estimated from.
    std::function<int(int line)> cells;
  };
  void SetLineSource(LineSource source);
  // The source's lines are all new: this many.
  void SetLineCount(int count);
  // Lines [first, first + removed) became added lines of the source; the
  // others keep what they measured.
  void ReplaceLines(int first, int removed, int added);
  // Lines the view holds itself, for a text of a line or a few.
  void SetLines(QStringList lines);
  int LineCount() const { return count_; }
  // A line as the source gives it (no preedit, no mask); empty past the last.
  QString Line(int line) const;
  // Selection from start to end, the caret at end; true when it moved.
  bool SetSelection(TextPoint start, TextPoint end);
  // Scrolls the least that shows the caret.
  void KeepCaretInView();
  void SetPreedit(const Preedit& preedit, std::optional<TargetColors> target);
  // A password character shows in place of every character (null: none).
  void SetMask(QChar mask);
  // Drawn greyed while there is no text and no composition.
  void SetPlaceholder(const QString& text);
  const QString& Placeholder() const { return placeholder_; }
  bool ShowsPlaceholder() const;
  // The model's first line shown, at the top of the widget.
  void SetTopLine(int line);
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  void SetLineColors(LineColors colors);
  void SetLineAlignments(LineAlignments alignments);
  // The caret as a filled block of this size; empty: the thin caret.
  void SetBlockCaret(QSize size);
  // Runs when a user scrolls the view, with the model's line now at the top.
  std::function<void(int line)> onScrolled;
  // Long lines break into rows at the width of the view; else the view
  // scrolls sideways.
  void SetWordWrap(bool wrap);
  // Whether scroll bars show where the text exceeds the view (a memo's do,
  // an edit's never).
  void SetScrollBarsAllowed(bool allowed);

  // The place in the text under a point of the widget: a point past a
  // line's end is its end, one below the text the end of the last line.
  TextPoint PointAt(QPoint at) const;
  // The run of characters of one kind (letters and digits, kanji, hiragana,
  // katakana, spaces) around a place; any other character alone.
  std::pair<TextPoint, TextPoint> WordAt(TextPoint at) const;
  // Rows shown for the whole text, wrapped lines counting each row (those
  // of a long text's lines not shown yet estimated).
  int RowCount() const;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  struct Run {
    QString text;
    QColor foreground;
    std::optional<QColor> background;
    bool underline = false;
    bool bold = false, italic = false;
  };
  // A line's text and its width in cells once read, and once laid out its
  // natural width and the columns where its rows after the first start when
  // it wraps at wrapWidth.
  struct LineFit {
    QString text;
    bool read = false;
    int cells = -1;  // -1: not read
    int width = -1;  // -1: not laid out
    int wrapWidth = -1;
    std::vector<int> breaks;
    int Rows() const { return static_cast<int>(breaks.size()) + 1; }
  };
  static Run Plain(QString text, QColor color);
  QFont FontOf(const Run& run) const;
  // Pixels a row starts right of the margin: room left by a centred or
  // right-aligned line.
  int RowIndent(int line, int row) const;
  // ScrollTo, then tells onScrolled when the top line changed.
  void ScrollAsUser(int topRow, int left);
  // Lines that take rows: the source's, or the one empty line of an empty text.
  int LinesShown() const;
  // The line's text, read from the source when first asked for.
  const QString& TextOf(int line) const;
  void Read(LineFit& fit, int line) const;
  QString LineShown(int line) const;
  // The line as drawn: with the preedit at the caret while one shows.
  QString LineDrawn(int line) const;
  bool HoldsPreedit(int line) const { return line == preeditLine_; }
  std::vector<Run> RunsOf(int line) const;
  std::vector<Run> ColoredLine(int line) const;
  // The runs before a column and from it, a run across it cut in two.
  static std::pair<std::vector<Run>, std::vector<Run>> CutAt(const std::vector<Run>& runs, int column);
  std::vector<Run> PreeditRuns() const;
  // A text laid out in a font on one row that never breaks, kept until
  // another text is: a key lays its line out once, and its width, the x of
  // the caret and the glyphs painted come from that one shaping.
  const QTextLayout& LaidOut(const QString& text, const QFont& font) const;
  static int WidthOf(const QTextLayout& laid) { return qRound(laid.lineAt(0).horizontalAdvance()); }

  // Scrolls within the text and places the scroll bars after a change.
  void Relayout();
  // Marks the rows of lines [first, last] to be painted again, and every
  // row below them when they moved.
  void RepaintLines(int first, int last, bool rowsBelowMoved);
  // Marks the caret's place to be painted again, where its row does not hold
  // it: where it was before a move and where it went.
  void RepaintBlockCaret();
  // Repaints the lines from the first to the last whose entries differ.
  template <class ByLine>
  void RepaintDiffering(const ByLine& old, const ByLine& fresh);
  // True when a scroll bar that came or went changed the width rows wrap at.
  bool PlaceScrollBars();
  // Measures a line not measured yet and wraps it at wrapWidth when it is wider.
  void FitLine(LineFit& fit, const QString& drawn, int wrapWidth) const;
  // Whether a line is laid out for the width rows wrap at now.
  bool Fitted(const LineFit& fit) const;
  // Reads the line and lays it out; its rows counted anew, and the view
  // kept on the text it shows when they were above it.
  void LayOut(int line) const;
  // Counts the rows of every line anew: a text of few lines is laid out
  // whole, the lines of a longer one estimated until they show.
  void RefitAll();
  // Lays out the lines from the top of the view to its bottom, and the caret's.
  void FitShownLines() const;
  // Drops every line's layout, as a new font or mask makes them wrong.
  void ForgetLayouts();
  void FitPreedit();
  // The line laid out (the preedit's line with the preedit in it).
  const LineFit& FitOf(int line) const;
  // The rows a line takes: as laid out, or else estimated.
  int RowsOf(int line) const;
  // The width a line not laid out yet is estimated to take.
  int EstimatedWidth(int line) const;
  // Brings a line's entry among the tall lines up to date.
  void CountRows(int line) const;
  // Entries for lines [first, first + count), which have none yet.
  void CountRowsOf(int first, int count) const;
  void MoveTallLines(int first, int removed, int count);
  void ForgetWidth(const LineFit& fit);
  // The widest line laid out so far: a user scrolls sideways over the lines
  // that have shown.
  int Widest() const;
  int FirstRowOf(int line) const;
  int LineOfRow(int row) const;
  // Columns [first, end) of a line's row.
  std::pair<int, int> RowSpan(int line, int row) const;
  int RowOfColumn(int line, int column) const;
  QRect TextArea() const;
  // The text area below the top margin and inside the frame: where rows show.
  QRect RowsArea() const;
  int RowHeight() const;
  int VisibleRows() const;
  int WrapWidth() const;
  // Lays out the lines above a row of a line that a view ending with that
  // row shows (the line itself is laid out).
  void FitRowsEndingAt(int line, int row) const;
  // The first row of the last full view; the lines it shows laid out.
  int LastTopRow() const;
  void ScrollTo(int topRow, int left);
  // Pixels a sideways scroll moves at the least, and the width it scrolls over.
  int SidewaysStep() const;
  int SidewaysExtent() const;
  static void SetBar(QScrollBar& bar, int maximum, int pageStep, int singleStep, int value);
  // The caret's rectangle in the widget: after the preedit's caret while one shows.
  QRect CaretRect() const;
  // The caret's column in the line as drawn.
  int CaretColumn() const;
  // The column under x pixels into a row of a line, in the line as drawn.
  int ColumnAt(int line, int row, int x) const;
  // A column of the line as drawn as a column of the model's line.
  int ModelColumn(int line, int drawnColumn) const;

  std::function<void(const QInputMethodEvent&)> onInput_;
  LineSource source_;
  QStringList ownLines_;  // the lines of SetLines
  int count_ = 0;
  // Per line shown, read and laid out when it first shows. Laying a line
  // out changes nothing on the screen (the view keeps the line at its top),
  // so that what only reads the view may lay lines out.
  mutable std::vector<LineFit> fits_;
  // The caret's line with the preedit in it, while one shows (else -1).
  int preeditLine_ = -1;
  LineFit preeditFit_;
  // The lines of more than one row, in order, with the rows each adds; a
  // change of a line touches only its entry, so that a keystroke costs what
  // its line costs.
  mutable std::vector<std::pair<int, int>> tallLines_;
  mutable int extraRows_ = 0;
  // How many of the lines laid out are of each width: the widest stays
  // known when the widest line goes.
  mutable std::map<int, int> widths_;
  // Pixels a cell takes in an estimate.
  double cellWidth_ = 1;
  TextPoint selStart_, selEnd_;
  Preedit preedit_;
  std::optional<TargetColors> target_;
  LineColors lineColors_;
  LineAlignments lineAlignments_;
  QSize blockCaret_;
  QChar mask_;
  QString placeholder_;
  bool readOnly_ = false;
  bool wrap_ = false;
  bool barsAllowed_ = false;
  // Moves with the rows of lines above it as they are laid out, so that the
  // same text stays at the top; by so many rows in all.
  mutable int topRow_ = 0;
  mutable int topShifts_ = 0;
  int left_ = 0;  // pixels scrolled sideways
  QScrollBar* vertical_;
  QScrollBar* horizontal_;
  // The text laid out last, by style and text, and its layout.
  mutable QString laidOutKey_;
  mutable std::unique_ptr<QTextLayout> laidOut_;
};

}  // namespace qtview
