#include "platform/qt/qt_peer_text_view.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace qtview {
namespace {

constexpr int kMargin = 2;

}  // namespace

TextView::Run TextView::Plain(QString text, QColor color) { return {std::move(text), color, std::nullopt, false}; }

TextView::TextView(std::function<void(const QInputMethodEvent&)> onInput) : onInput_(std::move(onInput)) {
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
}

void TextView::SetSelection(TextPoint start, TextPoint end) {
  if (start == selStart_ && end == selEnd_) return;
  selStart_ = start;
  selEnd_ = end;
  KeepCaretInView();
  update();
}

void TextView::SetPreedit(const Preedit& preedit, std::optional<TargetColors> target) {
  preedit_ = preedit;
  target_ = std::move(target);
  update();
}

void TextView::SetMask(QChar mask) {
  mask_ = mask;
  update();
}

QSize TextView::sizeHint() const { return {160, RowHeight() + 2 * kMargin}; }

int TextView::RowHeight() const { return QFontMetrics(font()).height(); }

int TextView::VisibleRows() const { return std::max(1, (height() - 2 * kMargin) / RowHeight()); }

void TextView::KeepCaretInView() {
  const int line = selEnd_.line;
  if (line < topLine_) topLine_ = line;
  if (line >= topLine_ + VisibleRows()) topLine_ = line - VisibleRows() + 1;
}

QString TextView::LineShown(int line) const {
  if (line < 0 || line >= lines_.size()) return {};
  const QString& text = lines_[line];
  return mask_.isNull() ? text : QString(text.size(), mask_);
}

std::vector<TextView::Run> TextView::PreeditRuns() const {
  std::vector<Run> runs;
  const QColor text = palette().color(QPalette::Text);
  for (const PreeditClause& clause : preedit_.clauses) {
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

void TextView::SetLineColors(LineColors colors) {
  lineColors_ = std::move(colors);
  update();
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
    const int from = std::clamp(column.from, at, length), to = std::clamp(column.to, from, length);
    if (from > at) runs.push_back(Plain(shown.mid(at, from - at), text));
    if (to > from) runs.push_back(Plain(shown.mid(from, to - from), column.color));
    at = to;
  }
  runs.push_back(Plain(shown.mid(at), text));
  return runs;
}

std::pair<std::vector<TextView::Run>, std::vector<TextView::Run>> TextView::CutAt(const std::vector<Run>& runs,
                                                                                  int column) {
  std::vector<Run> before, after;
  int at = 0;
  for (const Run& run : runs) {
    const int size = static_cast<int>(run.text.size());
    const int cut = std::clamp(column - at, 0, size);
    if (cut > 0) before.push_back({run.text.left(cut), run.foreground, run.background, run.underline});
    if (cut < size) after.push_back({run.text.mid(cut), run.foreground, run.background, run.underline});
    at += size;
  }
  return {std::move(before), std::move(after)};
}

// The line as runs in its colours: the preedit inserted at the caret while
// one shows, else the selected part highlighted.
std::vector<TextView::Run> TextView::RunsOf(int line) const {
  std::vector<Run> runs = ColoredLine(line);
  if (!preedit_.text.isEmpty() && line == selEnd_.line) {
    auto [before, after] = CutAt(runs, selEnd_.column);
    for (Run& run : PreeditRuns()) before.push_back(std::move(run));
    before.insert(before.end(), after.begin(), after.end());
    return before;
  }
  const bool selected = hasFocus() && selStart_ != selEnd_ && line >= selStart_.line && line <= selEnd_.line;
  if (!selected) return runs;
  const QString shown = LineShown(line);
  const int from = line == selStart_.line ? selStart_.column : 0;
  const int to = line == selEnd_.line ? selEnd_.column : static_cast<int>(shown.size());
  auto [head, rest] = CutAt(runs, from);
  auto tail = CutAt(rest, to - from).second;
  head.push_back(
      {shown.mid(from, to - from), palette().color(QPalette::HighlightedText), palette().color(QPalette::Highlight)});
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

void TextView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const QFontMetrics metrics(font());
  const int rowHeight = RowHeight();
  // An empty text still has the caret's line, where a preedit shows.
  const int lineCount = std::max(1, static_cast<int>(lines_.size()));
  for (int row = 0; row < VisibleRows() + 1 && topLine_ + row < lineCount; ++row) {
    const int top = kMargin + row * rowHeight;
    int x = kMargin;
    for (const Run& run : RunsOf(topLine_ + row)) {
      const int width = metrics.horizontalAdvance(run.text);
      if (run.background) painter.fillRect(x, top, width, rowHeight, *run.background);
      QFont font = this->font();
      font.setUnderline(run.underline || font.underline());
      painter.setFont(font);
      painter.setPen(run.foreground);
      painter.drawText(x, top + metrics.ascent(), run.text);
      x += width;
    }
  }
  if (hasFocus()) painter.fillRect(CaretRect(), palette().color(QPalette::Text));
}

QRect TextView::CaretRect() const {
  const QFontMetrics metrics(font());
  QString before = LineShown(selEnd_.line).left(selEnd_.column);
  if (!preedit_.text.isEmpty()) before += preedit_.text.left(preedit_.caret);
  const int x = kMargin + metrics.horizontalAdvance(before);
  return QRect(x, kMargin + (selEnd_.line - topLine_) * RowHeight(), 1, RowHeight());
}

void TextView::inputMethodEvent(QInputMethodEvent* event) {
  if (onInput_) onInput_(*event);
  event->accept();
}

QVariant TextView::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled: return !readOnly_;
    case Qt::ImCursorRectangle: return CaretRect();
    case Qt::ImFont: return font();
    case Qt::ImCursorPosition: return selEnd_.column;
    case Qt::ImAnchorPosition: return selStart_.line == selEnd_.line ? selStart_.column : 0;
    case Qt::ImSurroundingText: return LineShown(selEnd_.line);
    case Qt::ImCurrentSelection: return QString();
    case Qt::ImHints: return static_cast<int>(mask_.isNull() ? Qt::ImhNone : Qt::ImhHiddenText);
    default: return QWidget::inputMethodQuery(query);
  }
}

// Keys reach the model through the peer; the view never edits.
void TextView::keyPressEvent(QKeyEvent* event) { event->accept(); }

void TextView::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TextView::SetTopLine(int line) {
  topLine_ = std::clamp(line, 0, std::max(0, static_cast<int>(lines_.size()) - 1));
  update();
}

void TextView::wheelEvent(QWheelEvent* event) {
  const int rows = -event->angleDelta().y() / 40;
  topLine_ = std::clamp(topLine_ + rows, 0, std::max(0, static_cast<int>(lines_.size()) - VisibleRows()));
  update();
  event->accept();
}

}  // namespace qtview
