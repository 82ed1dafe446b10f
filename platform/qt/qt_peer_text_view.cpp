/*
 * Shows lines of text in a scrolling widget, while the text itself, the selection and the input
 * belong to the peer that feeds it. Lines come from a line source on demand into fits_; until one
 * is laid out its rows are estimated from its cells, and tallLines_ with extraRows_ turn lines
 * into rows and back. Setters change this state, recount rows and then go through Relayout to
 * ScrollTo, which lays out the lines in view, places the bars and picks what to repaint. Painting,
 * the caret and hit testing read the same fits, so row counts must be current before they run. A
 * preedit is laid over the caret's line in a fit of its own.
 */
#include "platform/qt/qt_peer_text_view.h"

#include "platform/forms/standard_controls.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace qtview {
namespace {

// Wrapping, painting and hit testing all subtract this same margin, so a click lands on the
// character drawn there.
constexpr int kMargin = forms::kMemoTextMargin;
constexpr int kRowsPerWheelStep = 3;
constexpr int kWheelStep = 120;  // angle delta of one notch
// Texts of up to this many lines are laid out whole as they come (a few
// milliseconds); longer ones a line at a time as their lines show.
constexpr int kLaidOutWhole = 1000;

// Cells a text takes: ASCII and half-width katakana one, any other
// character two.
int CellsOf(const QString& text) {
  // A surrogate pair counts through its high half, which is neither ASCII nor half-width, so the
  // pair takes two cells; "a" followed by a kana takes three.
  int cells = 0;
  for (const QChar c : text) {
    if (c.isLowSurrogate()) continue;
    const bool halfWidth = c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F);
    cells += halfWidth ? 1 : 2;
  }
  return cells;
}

// Pixels a cell takes in a font: half a kana.
double CellWidthOf(const QFont& font) { return QFontMetricsF(font).horizontalAdvance(QChar(u'\u3042')) / 2; }

// The columns where the rows after the first start when text wraps at
// width: between words, or anywhere in a word wider than the row.
std::vector<int> BreaksOf(const QString& text, const QFont& font, int width) {
  // The first row starts at column 0 and adds no break, so a text of n rows yields n - 1 breaks.
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  std::vector<int> breaks;
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    row.setLineWidth(width);
    if (row.textStart() > 0) breaks.push_back(row.textStart());
  }
  layout.endLayout();
  return breaks;
}

// A double-click selects a run of neighbours of one kind; Other characters are selected singly.
enum class CharKind { Space, Word, Kanji, Hiragana, Katakana, Other };

// Unicode gives U+30FC the script Common, so it is tested before the switch; otherwise a katakana
// word would split at its long vowels.
CharKind KindOf(QChar c) {
  if (c.isSpace()) return CharKind::Space;
  if (c.unicode() == u'\u30FC') return CharKind::Katakana;  // the long-vowel mark
  if (c.unicode() == u'\u3005') return CharKind::Kanji;     // the repetition mark
  switch (c.script()) {
    case QChar::Script_Han: return CharKind::Kanji;
    case QChar::Script_Hiragana: return CharKind::Hiragana;
    case QChar::Script_Katakana: return CharKind::Katakana;
    default: break;
  }
  return c.isLetterOrNumber() || c == u'_' ? CharKind::Word : CharKind::Other;
}

}  // namespace

TextView::Run TextView::Plain(QString text, QColor color) { return {std::move(text), color, std::nullopt, false}; }

TextView::TextView(std::function<void(const QInputMethodEvent&)> onInput)
    : onInput_(std::move(onInput)),
      vertical_(new QScrollBar(Qt::Vertical, this)),
      horizontal_(new QScrollBar(Qt::Horizontal, this)) {
  setAttribute(Qt::WA_InputMethodEnabled);
  // Qt no longer clears the background, so paintEvent has to fill the widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
  for (QScrollBar* bar : {vertical_, horizontal_}) {
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setCursor(Qt::ArrowCursor);
    bar->hide();
  }
  // SetBar blocks the bars' signals, so these run for a bar the user moves and not for values
  // ScrollTo sets. The vertical one reports the new top line through onScrolled, the horizontal
  // one reports nothing.
  connect(vertical_, &QScrollBar::valueChanged, this, [this](int row) { ScrollAsUser(row, left_); });
  connect(horizontal_, &QScrollBar::valueChanged, this, [this](int left) { ScrollTo(topRow_, left); });
  // Row estimates multiply by this width, so it is set before the first lines are counted.
  cellWidth_ = CellWidthOf(font());
  SetLines({});
}

// === The text ===

void TextView::SetLineSource(LineSource source) { source_ = std::move(source); }

// The view keeps these lines itself and becomes its own line source, replacing one set before. A
// line out of range reads as an empty string.
void TextView::SetLines(QStringList lines) {
  ownLines_ = std::move(lines);
  SetLineSource({[this](int line) -> std::optional<QString> { return ownLines_.value(line); },
                 [this](int line) { return CellsOf(ownLines_.value(line)); }});
  SetLineCount(static_cast<int>(ownLines_.size()));
}

// An empty text still shows one row for the caret, so fits_ holds at least one entry even when
// count_ is 0.
int TextView::LinesShown() const { return std::max(1, count_); }

// Starts over: clearing fits_ before resizing drops the texts already read, which resize alone
// would keep. Rows are recounted before Relayout because scrolling is clamped to the row count.
void TextView::SetLineCount(int count) {
  count_ = count;
  fits_.clear();
  fits_.resize(LinesShown());
  widths_.clear();
  RefitAll();
  Relayout();
  update();
}

// Swaps the entries of the changed lines and leaves the others' texts and layouts in place. With
// first 2, removed 1 and added 3, entry 2 is reset, two fresh ones go in at 3, and the old entry 5
// becomes 7.
void TextView::ReplaceLines(int first, int removed, int added) {
  const int rowsBefore = RowCount();
  // The line that held the preedit counts its own rows until the preedit is placed anew.
  if (const int line = std::exchange(preeditLine_, -1); line >= 0) CountRows(line);
  const int countAfter = count_ - removed + added;
  // With no lines, fits_ holds one entry that stands for no line of the text, so a change from or
  // to an empty text rebuilds the entries.
  if (count_ == 0 || countAfter == 0) return SetLineCount(countAfter);
  // The old widths are given back while the old entries still hold them; the next steps overwrite
  // or erase those entries.
  for (int line = first; line < first + removed; ++line) ForgetWidth(fits_[line]);
  // Lines replaced one for one keep their places: a keystroke moves no other line's.
  const int common = std::min(removed, added);
  std::fill_n(fits_.begin() + first, common, LineFit{});
  if (removed > common) fits_.erase(fits_.begin() + first + common, fits_.begin() + first + removed);
  if (added > common) {
    std::vector<LineFit> fresh(added - common);
    fits_.insert(fits_.begin() + first + common, std::make_move_iterator(fresh.begin()),
                 std::make_move_iterator(fresh.end()));
  }
  // The entries and the count must be new before the rows are counted, and MoveTallLines must
  // clear the range first, since CountRowsOf adds to the list without looking for older records.
  count_ = countAfter;
  MoveTallLines(first, removed, added);
  CountRowsOf(first, added);
  if (count_ <= kLaidOutWhole)
    for (int line = first; line < first + added; ++line) FitOf(line);
  FitPreedit();
  Relayout();
  // A pure removal passes a last line before the first; the flag is true then, and everything from
  // the first line down is repainted.
  RepaintLines(first, first + added - 1, removed != added || RowCount() != rowsBefore);
}

QString TextView::Line(int line) const { return line >= 0 && line < count_ ? TextOf(line) : QString(); }

// A preedit hides the placeholder as typed text would, although the model's text is still empty.
bool TextView::ShowsPlaceholder() const {
  const bool empty = count_ == 0 || (count_ == 1 && TextOf(0).isEmpty());
  return !placeholder_.isEmpty() && empty && preeditLine_ < 0;
}

// Returns false when nothing changed; the peer uses that to tell whether the view should follow
// the caret.
bool TextView::SetSelection(TextPoint start, TextPoint end) {
  if (start == selStart_ && end == selEnd_) return false;
  const TextPoint oldStart = selStart_, oldEnd = selEnd_;
  const int rowsBefore = RowCount();
  // CaretRect reads the current selection, so the old caret's place is marked before the selection
  // moves and the new one's at the end.
  RepaintBlockCaret();
  selStart_ = start;
  selEnd_ = end;
  // The preedit stands at the selection's end and moves with it, perhaps to another line.
  if (preeditLine_ >= 0) FitPreedit();
  Relayout();
  const bool rowsMoved = RowCount() != rowsBefore;
  RepaintLines(std::min(oldStart.line, oldEnd.line), std::max(oldStart.line, oldEnd.line), rowsMoved);
  RepaintLines(std::min(start.line, end.line), std::max(start.line, end.line), rowsMoved);
  RepaintBlockCaret();
  return true;
}

void TextView::SetPreedit(const Preedit& preedit, std::optional<TargetColors> target) {
  // FitPreedit overwrites preeditLine_, so the old line is kept to repaint it without its preedit.
  const int oldLine = preeditLine_, rowsBefore = RowCount();
  RepaintBlockCaret();
  preedit_ = preedit;
  target_ = std::move(target);
  FitPreedit();
  Relayout();
  const bool rowsMoved = RowCount() != rowsBefore;
  if (oldLine >= 0) RepaintLines(oldLine, oldLine, rowsMoved);
  RepaintLines(selEnd_.line, selEnd_.line, rowsMoved);
  RepaintBlockCaret();
}

void TextView::SetMask(QChar mask) {
  if (mask == mask_) return;
  mask_ = mask;
  // Masked characters have other widths than the text's own, so the measurements go; the texts
  // already read stay.
  ForgetLayouts();
  RefitAll();
  Relayout();
  update();
}

void TextView::SetPlaceholder(const QString& text) {
  if (text == placeholder_) return;
  placeholder_ = text;
  update();
}

void TextView::SetLineColors(LineColors colors) {
  // The old map is compared before it is replaced, so setting equal colours again repaints
  // nothing.
  RepaintDiffering(lineColors_, colors);
  lineColors_ = std::move(colors);
}

void TextView::SetLineAlignments(LineAlignments alignments) {
  RepaintDiffering(lineAlignments_, alignments);
  lineAlignments_ = std::move(alignments);
}

template <class ByLine>
void TextView::RepaintDiffering(const ByLine& old, const ByLine& fresh) {
  int first = -1, last = -1;
  const auto differs = [&](int line) {
    if (first < 0) first = line;
    last = line;
  };
  auto a = old.begin(), b = fresh.begin();
  while (a != old.end() || b != fresh.end()) {
    if (b == fresh.end() || (a != old.end() && a->first < b->first)) differs((a++)->first);
    else if (a == old.end() || b->first < a->first) differs((b++)->first);
    else {
      if (a->second != b->second) differs(a->first);
      ++a, ++b;
    }
  }
  if (first >= 0) RepaintLines(first, last, false);
}

void TextView::SetBlockCaret(QSize size) {
  // An empty size brings back the thin caret, as CaretRect tests for it.
  blockCaret_ = size;
  update();
}

void TextView::SetWordWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  // Measured widths do not depend on wrapping and are kept; the rows are counted again.
  RefitAll();
  Relayout();
  update();
}

void TextView::SetScrollBarsAllowed(bool allowed) {
  barsAllowed_ = allowed;
  Relayout();
  update();
}

// The reference points into fits_, so it must not be held across a change of the lines. A line out
// of range gives an empty string.
const QString& TextView::TextOf(int line) const {
  static const QString none;
  if (line < 0 || line >= count_) return none;
  Read(fits_[line], line);
  return fits_[line].text;
}

// The mask stands once for each UTF-16 unit, so columns of the shown line are columns of the text
// as well.
QString TextView::LineShown(int line) const {
  const QString& text = TextOf(line);
  return mask_.isNull() ? text : QString(text.size(), mask_);
}

QString TextView::LineDrawn(int line) const {
  QString drawn = LineShown(line);
  // The text may have become shorter than the column the selection still names, hence the clamp.
  if (HoldsPreedit(line)) drawn.insert(std::clamp(selEnd_.column, 0, static_cast<int>(drawn.size())), preedit_.text);
  return drawn;
}

// === Rows ===

// The line is measured as it is laid out for its paint and the caret.
void TextView::FitLine(LineFit& fit, const QString& drawn, int wrapWidth) const {
  // A width of -1 means not measured, and a wrapWidth of -1 that no breaks are held. Breaks are
  // kept with the width they were made for, so the same line at the same width is not wrapped
  // again.
  if (fit.width < 0) {
    fit.width = WidthOf(LaidOut(drawn, font()));
    fit.wrapWidth = -1;
  }
  if (!wrap_ || fit.width <= wrapWidth) {
    fit.breaks.clear();
    fit.wrapWidth = -1;
  } else if (fit.wrapWidth != wrapWidth) {
    fit.wrapWidth = wrapWidth;
    fit.breaks = BreaksOf(drawn, font(), wrapWidth);
  }
}

// A line that fits the width stays fitted however the width changes, as long as it still fits; a
// wrapped one is stale once the wrap width differs from the one its breaks were made for.
bool TextView::Fitted(const LineFit& fit) const {
  return fit.width >= 0 && (!wrap_ || fit.width <= WrapWidth() || fit.wrapWidth == WrapWidth());
}

void TextView::Read(LineFit& fit, int line) const {
  // When the source has no text for the line, read stays false, so the next call asks again.
  if (fit.read) return;
  std::optional<QString> text = source_.text(line);
  if (!text) return;  // the line shows empty until the change it is in arrives
  fit.text = std::move(*text);
  fit.read = true;
}

// Replaces a line's estimated rows with its real ones and keeps the text in view where it is. This
// runs from const readers such as FitOf, so topRow_ may change during a call that looks like a
// query.
void TextView::LayOut(int line) const {
  LineFit& fit = fits_[line];
  Read(fit, line);
  if (!fit.read) return;
  const int rowsBefore = RowsOf(line);
  const bool measured = fit.width >= 0;
  FitLine(fit, LineShown(line), WrapWidth());
  // A line enters the width counts once, when it is first measured; wrapping it anew for another
  // width must not count it again.
  if (!measured) ++widths_[fit.width];
  const int rows = RowsOf(line);
  if (rows == rowsBefore) return;
  // Both lookups read the tall lines, so the place of the top row is taken before CountRows
  // changes them.
  const int top = LineOfRow(topRow_), intoTop = topRow_ - FirstRowOf(top);
  CountRows(line);
  if (line < top) {
    // If a line above the view turns out to have 3 rows and not the estimated 2, a topRow_ of 40
    // becomes 41 and shows the same text. topShifts_ lets ScrollTo see that nothing moved on the
    // screen.
    topRow_ += rows - rowsBefore;
    topShifts_ += rows - rowsBefore;
  } else if (line == top) topRow_ = FirstRowOf(top) + std::min(intoTop, rows - 1);
}

void TextView::RefitAll() {
  tallLines_.clear();
  extraRows_ = 0;
  // The line that held the preedit is counted as plain text here; FitPreedit then puts the preedit
  // back and corrects that line's rows.
  preeditLine_ = -1;
  CountRowsOf(0, LinesShown());
  if (count_ <= kLaidOutWhole)
    for (int line = 0; line < count_; ++line) FitOf(line);
  FitPreedit();
}

void TextView::FitShownLines() const {
  const int bottom = topRow_ + VisibleRows() + 1;  // a row cut by the bottom edge shows too
  // The loop adds the rows found by laying out, so if lines prove shorter than estimated it goes
  // on until the view is full.
  for (int line = LineOfRow(topRow_), row = FirstRowOf(line); line < count_ && row < bottom; ++line)
    row += FitOf(line).Rows();
  FitOf(selEnd_.line);
}

// Keeps each line's text and cell count, which do not depend on the font. The recorded rows are
// stale afterwards, so RefitAll must follow.
void TextView::ForgetLayouts() {
  for (LineFit& fit : fits_) {
    fit.width = fit.wrapWidth = -1;
    fit.breaks.clear();
  }
  widths_.clear();
  cellWidth_ = CellWidthOf(font());
}

// The caret's line with the preedit in it stands in for the line itself.
void TextView::FitPreedit() {
  // The preedit's line counts the rows of preeditFit_, so preeditLine_ is set before CountRows
  // runs for the new line, and the old line then goes back to its own rows. An old line past the
  // end has no entry left to count.
  const int line = preedit_.text.isEmpty() ? -1 : std::clamp(selEnd_.line, 0, LinesShown() - 1);
  const int old = std::exchange(preeditLine_, line);
  if (line >= 0) {
    preeditFit_ = {};
    FitLine(preeditFit_, LineDrawn(line), WrapWidth());
    CountRows(line);
  }
  if (old >= 0 && old != line && old < LinesShown()) CountRows(old);
}

// Readers that need breaks or exact rows come through here, and the line is laid out if its fit is
// stale. With an empty text the lone entry is returned as it is: no breaks, one row.
const TextView::LineFit& TextView::FitOf(int line) const {
  if (HoldsPreedit(line)) return preeditFit_;
  line = std::clamp(line, 0, LinesShown() - 1);
  if (line < count_ && !Fitted(fits_[line])) LayOut(line);
  return fits_[line];
}

// Asks the source for cells without reading the text, and asks once for each entry. Ten cells of
// 7.5 pixels give 75.
int TextView::EstimatedWidth(int line) const {
  LineFit& fit = fits_[line];
  if (fit.cells < 0) fit.cells = source_.cells(line);
  return static_cast<int>(std::ceil(fit.cells * cellWidth_));
}

// Counts rows without laying anything out, so a long text can be counted whole. A line too wide
// and not yet wrapped is estimated by rounding up: 250 pixels at a wrap width of 100 make 3 rows.
int TextView::RowsOf(int line) const {
  if (HoldsPreedit(line)) return preeditFit_.Rows();
  if (!wrap_) return 1;
  const LineFit& fit = fits_[line];
  const int width = fit.width >= 0 ? fit.width : EstimatedWidth(line), wrapWidth = WrapWidth();
  if (width <= wrapWidth) return 1;
  if (Fitted(fit)) return fit.Rows();
  return (width + wrapWidth - 1) / wrapWidth;
}

void TextView::CountRows(int line) const {
  // tallLines_ is sorted by line and holds the rows past the first, for lines with more than one;
  // extraRows_ is their sum. Listed extras are at least 1, so the pair {line, 0} finds the line's
  // own entry. A line going from 3 rows to 2 has its entry drop from 2 to 1, and extraRows_ drops
  // by 1.
  const auto at = std::lower_bound(tallLines_.begin(), tallLines_.end(), std::pair{line, 0});
  const int extra = RowsOf(line) - 1;
  const bool listed = at != tallLines_.end() && at->first == line;
  extraRows_ += extra - (listed ? at->second : 0);
  if (listed && extra > 0) at->second = extra;
  else if (listed) tallLines_.erase(at);
  else if (extra > 0) tallLines_.insert(at, {line, extra});
}

// Expects no entry for these lines in the list yet, or their rows would count twice. The entries
// are inserted as one block, already in line order.
void TextView::CountRowsOf(int first, int count) const {
  std::vector<std::pair<int, int>> tall;
  for (int line = first; line < first + count; ++line)
    if (const int extra = RowsOf(line) - 1; extra > 0) {
      tall.push_back({line, extra});
      extraRows_ += extra;
    }
  const auto at = std::lower_bound(tallLines_.begin(), tallLines_.end(), std::pair{first, 0});
  tallLines_.insert(at, tall.begin(), tall.end());
}

// Lines [first, first + removed) became count lines: theirs go, and those
// after them move.
void TextView::MoveTallLines(int first, int removed, int count) {
  std::erase_if(tallLines_, [&](const std::pair<int, int>& tall) {
    const bool gone = tall.first >= first && tall.first < first + removed;
    if (gone) extraRows_ -= tall.second;
    return gone;
  });
  for (auto& tall : tallLines_)
    if (tall.first >= first + removed) tall.first += count - removed;
}

// widths_ counts how many lines have each width, so removing one of two equally wide lines leaves
// the widest as it was.
void TextView::ForgetWidth(const LineFit& fit) {
  if (fit.width < 0) return;
  const auto counted = widths_.find(fit.width);
  if (counted != widths_.end() && --counted->second == 0) widths_.erase(counted);
}

// Lines not yet measured are left out, so the width to scroll over can grow as more lines are laid
// out.
int TextView::Widest() const {
  const int widest = widths_.empty() ? 0 : widths_.rbegin()->first;
  return std::max(widest, preeditLine_ >= 0 ? preeditFit_.width : 0);
}

int TextView::RowCount() const { return LinesShown() + extraRows_; }

int TextView::FirstRowOf(int line) const {
  line = std::clamp(line, 0, LinesShown());
  int row = line;
  for (auto tall = tallLines_.begin(); tall != tallLines_.end() && tall->first < line; ++tall) row += tall->second;
  return row;
}

int TextView::LineOfRow(int row) const {
  int extra = 0;  // rows that the tall lines before add
  for (const auto& [line, rows] : tallLines_) {
    if (row < line + extra) break;
    if (row <= line + extra + rows) return line;
    extra += rows;
  }
  return std::clamp(row - extra, 0, LinesShown() - 1);
}

std::pair<int, int> TextView::RowSpan(int line, int row) const {
  // Breaks 5 and 9 in a line of 12 columns give the spans 0 to 5, 5 to 9 and 9 to 12. The columns
  // are those of the drawn line, preedit included.
  const std::vector<int>& breaks = FitOf(line).breaks;
  const int start = row == 0 ? 0 : breaks[row - 1];
  const int end = row < static_cast<int>(breaks.size()) ? breaks[row] : static_cast<int>(LineDrawn(line).size());
  return {start, end};
}

int TextView::RowOfColumn(int line, int column) const {
  // A column equal to a break belongs to the row that starts there: with breaks 5 and 9, column 4
  // is on row 0 and column 5 on row 1.
  const std::vector<int>& breaks = FitOf(line).breaks;
  return static_cast<int>(std::upper_bound(breaks.begin(), breaks.end(), column) - breaks.begin());
}

// === Scrolling ===

void TextView::Relayout() { ScrollTo(topRow_, left_); }

void TextView::RepaintLines(int first, int last, bool rowsBelowMoved) {
  const QRect area = TextArea();
  const int top = kMargin + (FirstRowOf(first) - topRow_) * RowHeight();
  const int bottom = rowsBelowMoved ? area.bottom() : kMargin + (FirstRowOf(last + 1) - topRow_) * RowHeight() - 1;
  // The margin above the first row and below the last belongs to them.
  const QRect rows(QPoint(area.left(), top <= kMargin ? area.top() : top),
                   QPoint(area.right(), bottom >= area.bottom() - kMargin ? area.bottom() : bottom));
  update(rows & area);
}

// A block caret may reach past its row; a thin one stays within it.
void TextView::RepaintBlockCaret() {
  if (!blockCaret_.isEmpty()) update(CaretRect());
}

// Returns true when the vertical bar came or went while wrapping, which changed the wrap width and
// so the rows; the caller then places the bars once more.
bool TextView::PlaceScrollBars() {
  const int extent = forms::kScrollBarExtent;  // the width the model wraps for
  bool vertical = false, horizontal = false;
  // Each bar narrows the room the other one measures.
  for (int pass = 0; barsAllowed_ && pass < 2; ++pass) {
    const int rows = std::max(1, (height() - (horizontal ? extent : 0) - 2 * kMargin) / RowHeight());
    vertical = RowCount() > rows;
    horizontal = !wrap_ && Widest() + 2 * kMargin > width() - (vertical ? extent : 0);
  }
  // True when the bar is about to change between shown and hidden, so it has to be worked out
  // before setVisible.
  const bool narrowed = vertical == vertical_->isHidden();
  vertical_->setVisible(vertical);
  horizontal_->setVisible(horizontal);
  vertical_->setGeometry(width() - extent, 0, extent, height() - (horizontal ? extent : 0));
  horizontal_->setGeometry(0, height() - extent, width() - (vertical ? extent : 0), extent);
  if (!narrowed || !wrap_) return false;
  RefitAll();
  return true;
}

// isHidden tells what was asked of the bar itself, so the area is right even while the window is
// not yet on the screen, when isVisible would be false.
QRect TextView::TextArea() const {
  return QRect(0, 0, width() - (vertical_->isHidden() ? 0 : vertical_->width()),
               height() - (horizontal_->isHidden() ? 0 : horizontal_->height()));
}

int TextView::RowHeight() const { return QFontMetrics(font()).height(); }

int TextView::VisibleRows() const { return std::max(1, (TextArea().height() - 2 * kMargin) / RowHeight()); }

// RowsOf divides by this width, so it stays at least 1 even in a box narrower than its margins.
int TextView::WrapWidth() const { return std::max(1, TextArea().width() - 2 * kMargin); }

void TextView::FitRowsEndingAt(int line, int row) const {
  // Goes up from the given row, laying out lines until a full view is known; with estimates left
  // among them, the top row reckoned from the bottom would be off.
  for (int rows = row + 1; line > 0 && rows < VisibleRows();) rows += FitOf(--line).Rows();
}

// The last view's lines are laid out before the rows are counted, as this may change the count.
// 100 rows with 20 visible give 80.
int TextView::LastTopRow() const {
  const int last = LinesShown() - 1;
  FitRowsEndingAt(last, FitOf(last).Rows() - 1);
  return std::max(0, RowCount() - VisibleRows());
}

// The program may show its last line at the top; a user scrolls no further
// than to the last full view. The lines shown are laid out before the bars
// are placed for them: their rows and widths are known then.
void TextView::ScrollTo(int topRow, int left) {
  const QRect area = TextArea();
  // Laying out lines above the view moves topRow_ without moving the picture, so the shifts made
  // during this call are taken into account before old and new tops are compared.
  const int shiftsBefore = topShifts_, oldLeft = left_;
  int oldTop = topRow_;
  topRow_ = std::clamp(topRow, 0, std::max(0, RowCount() - 1));
  FitShownLines();
  // A vertical bar that comes or goes changes the width rows wrap at once;
  // either changes the rows shown.
  if (PlaceScrollBars()) PlaceScrollBars();
  // A bar that came or went has changed the room and perhaps the row count, so the top is clamped
  // and the lines shown are laid out again.
  if (TextArea() != area) {
    topRow_ = std::clamp(topRow_, 0, std::max(0, RowCount() - 1));
    FitShownLines();
  }
  const int lastTop = LastTopRow();
  const int room = std::max(0, SidewaysExtent() - TextArea().width());
  left_ = wrap_ ? 0 : std::clamp(left, 0, room);
  // The range stretches to topRow_ when the program has scrolled past the last full view;
  // otherwise the bar would clamp its value and disagree with the view.
  SetBar(*vertical_, std::max(lastTop, topRow_), VisibleRows(), 1, topRow_);
  SetBar(*horizontal_, room, TextArea().width(), RowHeight(), left_);
  // Where the rows shown before are now, lines above them laid out since.
  oldTop += topShifts_ - shiftsBefore;
  // The bars repaint themselves where their values changed. Rows that stay
  // in view move on the screen as they are; only the rows they uncover paint.
  if (TextArea() != area) update();
  else if (left_ != oldLeft || std::abs(topRow_ - oldTop) >= VisibleRows()) update(TextArea());
  else if (topRow_ != oldTop) scroll(0, (oldTop - topRow_) * RowHeight(), RowsArea());
}

// Leaves out the top margin and the one-pixel frame, which scroll() would otherwise drag along
// with the rows.
QRect TextView::RowsArea() const { return TextArea().adjusted(0, kMargin, 0, 0) & rect().adjusted(1, 1, -1, -1); }

int TextView::SidewaysStep() const { return std::max(1, TextArea().width() / 4); }

// Past the view's width the room to scroll sideways grows a step at a time:
// a line typed longer at the right edge moves the bar and the text once a
// step, not at every key.
int TextView::SidewaysExtent() const {
  // The extra pixel leaves room for the thin caret after the last character. In a view 400 wide
  // with a step of 100, a widest extent of 430 gives 500.
  const int widest = Widest() + 2 * kMargin + 1, width = TextArea().width();
  if (wrap_ || widest <= width) return widest;
  const int step = SidewaysStep();
  return width + (widest - width + step - 1) / step * step;
}

// A bar repaints whenever its steps are set: they are set only when they differ.
void TextView::SetBar(QScrollBar& bar, int maximum, int pageStep, int singleStep, int value) {
  // Without the blocker, setting the value would call back into ScrollTo. The range goes first
  // because setValue clamps to it.
  const QSignalBlocker blocker(bar);
  bar.setRange(0, maximum);
  if (bar.pageStep() != pageStep) bar.setPageStep(pageStep);
  if (bar.singleStep() != singleStep) bar.setSingleStep(singleStep);
  bar.setValue(value);
}

// Tells onScrolled when the top line changes, not when the view moves between rows of one wrapped
// line. SetTopLine and KeepCaretInView use ScrollTo directly, so their scrolling is not reported.
void TextView::ScrollAsUser(int topRow, int left) {
  const int line = LineOfRow(topRow_);
  ScrollTo(topRow, left);
  if (onScrolled && LineOfRow(topRow_) != line) onScrolled(LineOfRow(topRow_));
}

void TextView::SetTopLine(int line) { ScrollTo(FirstRowOf(std::clamp(line, 0, LinesShown() - 1)), left_); }

void TextView::KeepCaretInView() {
  // The rows of the lines a view ending with the caret's row shows are
  // known before the view is placed by them.
  const int caretRow = RowOfColumn(selEnd_.line, CaretColumn());
  FitRowsEndingAt(selEnd_.line, caretRow);
  const int row = FirstRowOf(selEnd_.line) + caretRow;
  // Read after the lines above were laid out, which may have shifted topRow_. With top 10 and 20
  // visible rows, a caret on row 35 gives a top of 16, the least move that shows it.
  int top = topRow_;
  if (row < top) top = row;
  if (row >= top + VisibleRows()) top = row - VisibleRows() + 1;
  // Its vertical place still belongs to the old top row; just its left and right edges are used
  // here.
  const QRect caret = CaretRect();
  const QRect area = TextArea().adjusted(kMargin, 0, -kMargin, 0);
  // A caret that leaves sideways takes a step of room in with it.
  int left = left_;
  if (caret.left() < area.left()) left -= area.left() - caret.left() + SidewaysStep();
  if (caret.right() > area.right()) left += caret.right() - area.right() + SidewaysStep();
  ScrollTo(top, left);
}

// A turn that scrolls nothing goes on to the parent, which may scroll.
void TextView::wheelEvent(QWheelEvent* event) {
  const QPoint steps = event->angleDelta();
  // A notch away from the user is +120 and gives -3 rows, towards the start of the text.
  const int rows = -steps.y() * kRowsPerWheelStep / kWheelStep;
  const int pixels = -steps.x() * kRowsPerWheelStep * RowHeight() / kWheelStep;
  const int top = topRow_, left = left_;
  // Where the program has scrolled past the last full view, the limit is the present top, so
  // turning further down does not pull the view back.
  ScrollAsUser(std::min(topRow_ + rows, std::max(LastTopRow(), topRow_)), left_ + pixels);
  event->setAccepted(topRow_ != top || left_ != left);
}

void TextView::resizeEvent(QResizeEvent*) {
  // Unwrapped rows do not depend on the width, so they need no recount.
  if (wrap_) RefitAll();
  Relayout();
  update();
}

void TextView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // The cached layout's key holds the style bits and the text but not the family or size, so it
    // would still match after a font change.
    laidOut_.reset();
    ForgetLayouts();
    RefitAll();
    Relayout();
    update();
  }
  QWidget::changeEvent(event);
}

// === Painting ===

std::vector<TextView::Run> TextView::PreeditRuns() const {
  std::vector<Run> runs;
  const QColor text = palette().color(QPalette::Text);
  for (const PreeditClause& clause : preedit_.clauses) {
    // A clause is underlined unless it is the one being converted and the peer gave colours for
    // it.
    Run run{preedit_.text.mid(clause.start, clause.length), text, std::nullopt, true};
    if (clause.target && target_) {
      run.foreground = target_->text;
      run.background = target_->background;
      run.underline = false;
    }
    runs.push_back(std::move(run));
  }
  return runs;
}

// The line in the colours the model gave its columns, the rest in the text colour.
std::vector<TextView::Run> TextView::ColoredLine(int line) const {
  const QString shown = LineShown(line);
  const QColor text = palette().color(QPalette::Text);
  const auto colored = lineColors_.find(line);
  if (colored == lineColors_.end()) return {Plain(shown, text)};
  std::vector<Run> runs;
  const int length = static_cast<int>(shown.size());
  int at = 0;
  for (const ColumnColor& column : colored->second) {
    // The clamps keep the runs in order and within the line even if the columns overlap or reach
    // past its end. Together the runs cover the whole line, which CutAt needs to cut by column:
    // columns 2 to 5 of 10 give the pieces 0 to 2, 2 to 5 and 5 to 10.
    const int from = std::clamp(column.from, at, length), to = std::clamp(column.to, from, length);
    if (from > at) runs.push_back(Plain(shown.mid(at, from - at), text));
    if (to > from)
      runs.push_back({shown.mid(from, to - from), column.color, std::nullopt, column.underline, column.bold,
                      column.italic});
    at = to;
  }
  runs.push_back(Plain(shown.mid(at), text));
  return runs;
}

std::pair<std::vector<TextView::Run>, std::vector<TextView::Run>> TextView::CutAt(const std::vector<Run>& runs,
                                                                                  int column) {
  // A run across the cut is split in two with the same colours and style, and empty runs drop out.
  // Runs of 4 and 6 characters cut at 7 give 4 and 3 before, 3 after.
  std::vector<Run> before, after;
  int at = 0;
  for (const Run& run : runs) {
    const int size = static_cast<int>(run.text.size());
    const int cut = std::clamp(column - at, 0, size);
    if (cut > 0) before.push_back(run), before.back().text = run.text.left(cut);
    if (cut < size) after.push_back(run), after.back().text = run.text.mid(cut);
    at += size;
  }
  return {std::move(before), std::move(after)};
}

// The line as runs in its colours: the preedit inserted at the caret while
// one shows, else the selected part highlighted.
std::vector<TextView::Run> TextView::RunsOf(int line) const {
  std::vector<Run> runs = ColoredLine(line);
  if (HoldsPreedit(line)) {
    auto [before, after] = CutAt(runs, selEnd_.column);
    for (Run& run : PreeditRuns()) before.push_back(std::move(run));
    before.insert(before.end(), after.begin(), after.end());
    return before;
  }
  // The selection is highlighted while the view has the focus; lines between its first and last
  // are highlighted whole.
  const bool selected = hasFocus() && selStart_ != selEnd_ && line >= selStart_.line && line <= selEnd_.line;
  if (!selected) return runs;
  const QString shown = LineShown(line);
  const int from = line == selStart_.line ? selStart_.column : 0;
  const int to = line == selEnd_.line ? selEnd_.column : static_cast<int>(shown.size());
  auto [head, rest] = CutAt(runs, from);
  // rest begins at column from, so its cut is at to - from. The selected runs change colours but
  // keep their bold, italic and underline.
  auto tail = CutAt(rest, to - from).second;
  for (Run& run : CutAt(rest, to - from).first) {
    run.foreground = palette().color(QPalette::HighlightedText);
    run.background = palette().color(QPalette::Highlight);
    head.push_back(std::move(run));
  }
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

QFont TextView::FontOf(const Run& run) const {
  // A run's style adds to the widget's font: a bold font stays bold under a run that is not.
  QFont font = this->font();
  font.setUnderline(run.underline || font.underline());
  font.setBold(run.bold || font.bold());
  font.setItalic(run.italic || font.italic());
  return font;
}

int TextView::RowIndent(int line, int row) const {
  const auto aligned = lineAlignments_.find(line);
  if (aligned == lineAlignments_.end()) return 0;
  // Each row of a wrapped line is aligned by its own width. Painting, CaretRect and PointAt add
  // this same indent, so it has to give one answer for all three.
  const auto [from, to] = RowSpan(line, row);
  const int width = QFontMetrics(font()).horizontalAdvance(LineDrawn(line).mid(from, to - from));
  const int room = TextArea().width() - 2 * kMargin - width;
  if (room <= 0) return 0;
  return aligned->second & Qt::AlignHCenter ? room / 2 : aligned->second & Qt::AlignRight ? room : 0;
}

// Only the rows the event names are laid out and drawn.
void TextView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const QRect area = TextArea();
  painter.setClipRect(area);
  const QFontMetrics metrics(font());
  const int rowHeight = RowHeight();
  const QRect dirty = event->rect() & area;
  // Rows above the dirty area are skipped by arithmetic: with 16-pixel rows, an area starting 50
  // pixels below the margin skips 3.
  const int skipped = std::max(0, (dirty.top() - kMargin) / rowHeight);
  int line = LineOfRow(topRow_ + skipped);
  std::vector<Run> runs = RunsOf(line);
  for (int row = topRow_ + skipped, top = kMargin + skipped * rowHeight;
       row < RowCount() && top < area.bottom() && top <= dirty.bottom(); ++row, top += rowHeight) {
    // The runs are built once for each line and cut anew for each of its rows.
    if (row >= FirstRowOf(line + 1)) runs = RunsOf(++line);
    const auto [from, to] = RowSpan(line, row - FirstRowOf(line));
    int x = kMargin - left_ + RowIndent(line, row - FirstRowOf(line));
    const std::vector<Run> rowRuns = CutAt(CutAt(runs, from).second, to - from).first;
    for (const Run& run : rowRuns) {
      const QFont font = FontOf(run);
      // This refers to the one cached layout, so it is valid until the next call of LaidOut and
      // must be used up before then.
      const QTextLayout& laid = LaidOut(run.text, font);
      const int width = WidthOf(laid);
      if (run.background) painter.fillRect(x, top, width, rowHeight, *run.background);
      painter.setFont(font);
      painter.setPen(run.foreground);
      // An underline drawn from laid-out text lands off its glyphs: underlined runs are drawn as text.
      if (font.underline()) painter.drawText(x, top + metrics.ascent(), run.text);
      else laid.draw(&painter, QPointF(x, top));
      x += width;
    }
  }
  if (ShowsPlaceholder()) {
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(kMargin, kMargin + metrics.ascent(), placeholder_);
  }
  if (hasFocus()) painter.fillRect(CaretRect(), palette().color(QPalette::Text));
  // A thin frame marks the box off from a page of the same colour.
  painter.setClipping(false);
  painter.setPen(palette().color(QPalette::Mid));
  // drawRect draws its right and bottom edges one pixel beyond the rectangle's size, hence the
  // adjustment.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

const QTextLayout& TextView::LaidOut(const QString& text, const QFont& font) const {
  // One layout is cached, so measuring a line and then drawing it shapes the text once. The style
  // bits are bold 1, italic 2 and underline 4, so bold underlined text has 5 in its key.
  const QString key = QString::number(font.bold() | font.italic() << 1 | font.underline() << 2) + QChar(0) + text;
  if (laidOut_ && key == laidOutKey_) return *laidOut_;
  laidOut_ = std::make_unique<QTextLayout>(text, font);
  laidOutKey_ = key;
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  laidOut_->setTextOption(option);
  laidOut_->setCacheEnabled(true);
  laidOut_->beginLayout();
  laidOut_->createLine();
  laidOut_->endLayout();
  return *laidOut_;
}

// A column of the drawn line, where the preedit's own caret counts from the place the preedit was
// inserted.
int TextView::CaretColumn() const {
  return selEnd_.column + (HoldsPreedit(selEnd_.line) ? preedit_.caret : 0);
}

QRect TextView::CaretRect() const {
  const int line = selEnd_.line, column = CaretColumn();
  const int row = RowOfColumn(line, column);
  const auto [start, end] = RowSpan(line, row);
  // The row is laid out by itself, so the caret's column is taken from the row's start.
  const QTextLine laid = LaidOut(LineDrawn(line).mid(start, end - start), font()).lineAt(0);
  const int x = kMargin - left_ + RowIndent(line, row) + qRound(laid.cursorToX(column - start));
  const int top = kMargin + (FirstRowOf(line) + row - topRow_) * RowHeight();
  if (!blockCaret_.isEmpty()) return QRect(x, top, blockCaret_.width(), blockCaret_.height());
  return QRect(x, top, 1, RowHeight());
}

// === Places in the text ===

TextPoint TextView::PointAt(QPoint at) const {
  const int offset = at.y() - kMargin;
  // Division rounds towards zero, so a point just above the text would count as the top row; -1
  // gives the row before it, which lets a drag above the box reach earlier text.
  const int row = topRow_ + (offset < 0 ? -1 : offset / RowHeight());
  if (row < 0) return {};
  const int last = LinesShown() - 1;
  if (row >= RowCount()) return {last, static_cast<int>(LineShown(last).size())};
  const int line = LineOfRow(row);
  const int lineRow = row - FirstRowOf(line);
  return {line, ModelColumn(line, ColumnAt(line, lineRow, at.x() - kMargin + left_ - RowIndent(line, lineRow)))};
}

int TextView::ColumnAt(int line, int row, int x) const {
  const QString drawn = LineDrawn(line);
  const auto [from, to] = RowSpan(line, row);
  const QFontMetrics metrics(font());
  int left = 0;
  for (int column = from; column < to;) {
    // A surrogate pair is stepped over whole, so no place falls between its halves.
    const int next = column + (drawn[column].isHighSurrogate() && column + 1 < to ? 2 : 1);
    const int right = metrics.horizontalAdvance(drawn.mid(from, next - from));
    // The nearer edge wins: for a character from pixel 20 to 30, x 24 gives the column before it
    // and 25 the one after.
    if (x < (left + right) / 2) return column;
    left = right;
    column = next;
  }
  return to;
}

// A place within the preedit is the caret's, where the preedit stands.
int TextView::ModelColumn(int line, int drawnColumn) const {
  if (!HoldsPreedit(line) || drawnColumn <= selEnd_.column) return drawnColumn;
  // With the caret at column 4 and a preedit of 3 characters, drawn column 6 gives 4 and drawn
  // column 9 gives 6.
  const int length = static_cast<int>(preedit_.text.size());
  return std::max(selEnd_.column, drawnColumn - length);
}

std::pair<TextPoint, TextPoint> TextView::WordAt(TextPoint at) const {
  const QString& text = TextOf(at.line);
  const int size = static_cast<int>(text.size());
  if (size == 0) return {at, at};
  // A masked line is taken as a single word.
  if (!mask_.isNull()) return {{at.line, 0}, {at.line, size}};
  // A place after the last character takes that character, so a double-click past the end selects
  // the last word.
  int column = std::clamp(at.column, 0, size - 1);
  if (text[column].isLowSurrogate() && column > 0) --column;
  const CharKind kind = KindOf(text[column]);
  if (kind == CharKind::Other) return {{at.line, column}, {at.line, column + (text[column].isHighSurrogate() ? 2 : 1)}};
  int from = column, to = column + 1;
  while (from > 0 && KindOf(text[from - 1]) == kind) --from;
  while (to < size && KindOf(text[to]) == kind) ++to;
  return {{at.line, from}, {at.line, to}};
}

// === Input ===

QSize TextView::sizeHint() const { return {160, RowHeight() + 2 * kMargin}; }

void TextView::inputMethodEvent(QInputMethodEvent* event) {
  // Nothing is changed here: the peer hands the event to its composer, and the result comes back
  // through SetPreedit and the line setters.
  if (onInput_) onInput_(*event);
  event->accept();
}

QVariant TextView::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled: return !readOnly_;
    case Qt::ImCursorRectangle: return CaretRect();
    case Qt::ImFont: return font();
    case Qt::ImCursorPosition: return selEnd_.column;
    // The surrounding text is the caret's line alone, so a selection begun on another line is
    // reported as starting at column 0.
    case Qt::ImAnchorPosition: return selStart_.line == selEnd_.line ? selStart_.column : 0;
    // The shown line goes out, so a masked text reaches the input method as its mask characters.
    case Qt::ImSurroundingText: return LineShown(selEnd_.line);
    case Qt::ImCurrentSelection: return QString();
    case Qt::ImHints: return static_cast<int>(mask_.isNull() ? Qt::ImhNone : Qt::ImhHiddenText);
    default: return QWidget::inputMethodQuery(query);
  }
}

// Keys reach the model through the peer; the view never edits.
void TextView::keyPressEvent(QKeyEvent* event) { event->accept(); }

// The peer places the selection; the press stays here.
void TextView::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace qtview
