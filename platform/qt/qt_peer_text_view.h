#pragma once
// The widget of an edit, memo or rich edit. It only shows: the model's
// lines, caret and selection, and the input method's preedit at the caret
// (the selected clause in the target colours when there are any, the other
// clauses underlined). Keys and input-method events go to the model.
#include <QColor>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/qt_ime.h"

namespace qtview {

struct TextPoint {
  int line = 0, column = 0;  // column in UTF-16 units of the line
  bool operator==(const TextPoint&) const = default;
};

struct TargetColors {
  QColor text, background;
};

// Columns [from, to) of one line drawn in a colour of their own.
struct ColumnColor {
  int from = 0, to = 0;
  QColor color;
};
// Per line, its coloured columns in order; lines absent are in the text colour.
using LineColors = std::map<int, std::vector<ColumnColor>>;

class TextView final : public QWidget {
public:
  explicit TextView(std::function<void(const QInputMethodEvent&)> onInput);

  // The shown lines; call Shown() after changing them.
  QStringList& Lines() { return lines_; }
  void Shown() { update(); }
  // Selection from start to end; the caret sits at end and stays in view.
  void SetSelection(TextPoint start, TextPoint end);
  void SetPreedit(const Preedit& preedit, std::optional<TargetColors> target);
  // A password character shows in place of every character (null: none).
  void SetMask(QChar mask);
  // The model's first line shown, at the top of the widget.
  void SetTopLine(int line);
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  void SetLineColors(LineColors colors);

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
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
  };
  static Run Plain(QString text, QColor color);
  QString LineShown(int line) const;
  std::vector<Run> RunsOf(int line) const;
  std::vector<Run> ColoredLine(int line) const;
  // The runs before a column and from it, a run across it cut in two.
  static std::pair<std::vector<Run>, std::vector<Run>> CutAt(const std::vector<Run>& runs, int column);
  std::vector<Run> PreeditRuns() const;
  int RowHeight() const;
  int VisibleRows() const;
  // The caret's rectangle in the widget: after the preedit's caret while one shows.
  QRect CaretRect() const;
  void KeepCaretInView();

  std::function<void(const QInputMethodEvent&)> onInput_;
  QStringList lines_;
  TextPoint selStart_, selEnd_;
  Preedit preedit_;
  std::optional<TargetColors> target_;
  LineColors lineColors_;
  QChar mask_;
  bool readOnly_ = false;
  int topLine_ = 0;
};

}  // namespace qtview
