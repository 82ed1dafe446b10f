// Edits, memos and rich edits: the model's text, caret and selection shown
// by a TextView; keys and the input method go to the model, and so does the
// selection a user makes with the mouse.
#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>

#include "platform/forms/extended_controls.h"
#include "platform/qt/qt_ime.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_style.h"
#include "platform/qt/qt_peer_text_view.h"

namespace qtview {
namespace {

using P = forms::Property;

class TextPeer final : public ControlPeer {
public:
  TextPeer(forms::TextControl& text, PeerRegistry& registry)
      : ControlPeer(text, new TextView([this](const QInputMethodEvent& event) { TakeInput(event); }), registry),
        text_(text),
        memo_(dynamic_cast<forms::CustomMemo*>(&text)),
        rich_(dynamic_cast<forms::RichEdit*>(&text)),
        composer_(text) {
    View().SetScrollBarsAllowed(memo_ != nullptr);
    if (memo_) View().SetLineSource(ModelLines());
    if (rich_) View().onScrolled = [this](int line) { ScrolledAsUser(line); };
  }

protected:
  bool KeepsKeys() const override { return true; }
  QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole TextRole() const override { return QPalette::Text; }
  void SyncOwn(const forms::PropertySet& changes) override {
    if (memo_ && changes.Has(P::WordWrap)) View().SetWordWrap(memo_->WordWrap());
    const bool textChanged = changes.Has(P::Text) || changes.Has(P::LinesAppended);
    const bool allLinesShown = textChanged && ShowText();
    const bool caretMoved = (textChanged || changes.Has(P::Selection)) &&
                            View().SetSelection(PointAt(text_.SelStart()), PointAt(SelEnd()));
    if (changes.Has(P::ReadOnly)) View().SetReadOnly(text_.ReadOnly());
    if (changes.Has(P::PasswordChar))
      if (auto* edit = dynamic_cast<forms::Edit*>(&text_)) View().SetMask(QChar::fromLatin1(edit->PasswordChar()));
    if (changes.Has(P::TextHint))
      if (auto* edit = dynamic_cast<forms::Edit*>(&text_)) View().SetPlaceholder(ToView(edit->TextHint()));
    if (changes.Has(P::CompositionColors)) ShowPreedit();
    // An edit of formatted text reports ColorRuns; one of plain text leaves
    // the view's colours and alignments (none) as they are.
    if (rich_ && (allLinesShown || changes.Has(P::ColorRuns))) ShowColors(), ShowAlignments();
    if (rich_ && changes.Has(P::CaretShape))
      View().SetBlockCaret(QSize(rich_->CaretShape().Width, rich_->CaretShape().Height));
    if (changes.Has(P::Composition) && !text_.Composing()) DropPreedit();
    // A memo the program scrolled shows its top line, also when it changed
    // the text behind a caret that stayed; else the view follows the caret.
    if (memo_ && (changes.Has(P::TopLine) || (textChanged && !caretMoved && memo_->TopLine() > 0)))
      View().SetTopLine(memo_->TopLine());
    else if (caretMoved)
      View().KeepCaretInView();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Widget()) SelectWithMouse(*event);
    return ControlPeer::eventFilter(watched, event);
  }

private:
  TextView& View() const { return static_cast<TextView&>(*Widget()); }
  int SelEnd() const { return text_.SelStart() + text_.SelLength(); }

  void TakeInput(const QInputMethodEvent& event) {
    if (Syncing()) return;
    composer_.Take(event);
    ShowPreedit();
    View().KeepCaretInView();
  }

  // The left button places the caret, a drag selects from where it went
  // down, Shift extends the selection and a double-click selects a word:
  // in the model before its mouse events run, as a text box places its
  // caret before a handler sees the press. The caret stays while composing.
  void SelectWithMouse(const QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove) return;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (!(mouse.buttons() & Qt::LeftButton) || (type != QEvent::MouseMove && mouse.button() != Qt::LeftButton)) return;
    if (Syncing() || text_.Composing() || !text_.CanFocus()) return;
    const TextPoint at = View().PointAt(mouse.position().toPoint());
    if (type == QEvent::MouseButtonDblClick) {
      const auto [from, to] = View().WordAt(at);
      anchor_ = PositionOf(from);
      return Select(PositionOf(to));
    }
    if (type == QEvent::MouseButtonPress)
      anchor_ = mouse.modifiers() & Qt::ShiftModifier ? text_.SelStart() : PositionOf(at);
    Select(PositionOf(at));
  }

  void Select(int caret) {
    text_.SetSelStart(std::min(anchor_, caret));
    text_.SetSelLength(std::abs(caret - anchor_));
  }

  // A place in the view as a byte position of the model's text.
  int PositionOf(TextPoint point) const {
    const int bytes = Cp932Length(View().Line(point.line).left(point.column));
    return memo_ ? std::max(0, memo_->LineIndex(point.line)) + bytes : bytes;
  }

  // A user's scrolling moves the rich edit's top line, which runs its OnVScroll.
  void ScrolledAsUser(int line) {
    if (!Syncing()) rich_->LineScroll(line - rich_->TopLine());
  }

  void ShowPreedit() { View().SetPreedit(composer_.Shown(), Target()); }

  void DropPreedit() {
    if (!composer_.Drop()) return;
    if (View().hasFocus()) QGuiApplication::inputMethod()->reset();
    ShowPreedit();
  }

  // Rich edits paint the clause being converted in their own colours.
  std::optional<TargetColors> Target() const {
    auto* rich = dynamic_cast<const forms::RichEdit*>(&text_);
    if (!rich) return std::nullopt;
    const forms::CompositionColor& colors = rich->CompositionColors()[forms::kClauseTargetConverted];
    return TargetColors{ToQColor(colors.Text), ToQColor(colors.Background)};
  }

  // A memo's view is told which lines changed since the last sync; a view
  // that does not match the change (the first sync) takes every line anew.
  // True when every line was taken. The view reads the lines it shows.
  bool ShowText() {
    if (!memo_) {
      View().SetLines(QStringList{ToView(text_.Text())});
      return true;
    }
    const text::Strings& lines = memo_->Lines();
    const text::LineChange change = memo_->ChangedLines();
    viewVersion_ = lines.Version();
    if (View().LineCount() - change.Removed + change.Added == lines.ShownCount()) {
      View().ReplaceLines(change.First, change.Removed, change.Added);
      return false;
    }
    View().SetLineCount(lines.ShownCount());
    return true;
  }

  TextView::LineSource ModelLines() const {
    return {[this](int line) -> std::optional<QString> {
              const std::string* text = ViewedLine(line);
              return text ? std::optional(ToView(*text)) : std::nullopt;
            },
            [this](int line) {
              const std::string* text = ViewedLine(line);
              return text ? static_cast<int>(text->size()) : 0;  // a byte a cell
            }};
  }

  // The model's line the view numbers line: once the model changed after
  // the view took its lines, the lines after the change have moved, and the
  // lines of the change are none of the view's yet (null).
  const std::string* ViewedLine(int line) const {
    const text::Strings& lines = memo_->Lines();
    if (lines.Version() != viewVersion_) {
      const text::LineChange change = memo_->ChangedLines();
      if (line >= change.First + change.Removed) line += change.Added - change.Removed;
      else if (line >= change.First) return nullptr;
    }
    return line >= 0 && line < lines.ShownCount() ? &lines.Shown(line) : nullptr;
  }

  // The runs' colours and styles, kept in bytes of the whole text, as columns
  // of the lines they cross (line breaks are not drawn); one walk over the lines.
  void ShowColors() {
    const text::Strings& lines = rich_->Lines();
    LineColors colors;
    int line = 0, lineStart = 0;
    for (const forms::RichEdit::AttributeRun& run : rich_->AttributeRuns()) {
      const forms::RichEdit::TextAttributes& a = run.Attributes;
      const int end = run.Start + run.Length;
      for (int pos = run.Start; pos < end && line < lines.Count();) {
        const std::string& text = lines[line];
        const int lineEnd = lineStart + static_cast<int>(text.size());
        if (pos < lineEnd) {
          const int to = std::min(end, lineEnd);
          colors[line].push_back({ColumnOf(text, pos - lineStart), ColumnOf(text, to - lineStart),
                                  ToQColor(a.Color, Widget()->palette()), a.Bold, a.Italic, a.Underline});
          pos = to;
        }
        if (pos >= lineEnd) {
          pos = std::max(pos, lineEnd + 2);
          lineStart = lineEnd + 2;
          ++line;
        }
      }
    }
    View().SetLineColors(std::move(colors));
  }

  void ShowAlignments() {
    LineAlignments alignments;
    for (int line = 0; line < rich_->Lines().ShownCount(); ++line) {
      const forms::RichEdit::Alignment a = rich_->ParagraphAlignment(line);
      if (a != forms::RichEdit::Alignment::Left)
        alignments[line] = a == forms::RichEdit::Alignment::Center ? Qt::AlignHCenter : Qt::AlignRight;
    }
    View().SetLineAlignments(std::move(alignments));
  }

  static int ColumnOf(const std::string& line, int bytes) {
    return static_cast<int>(ToView(line.substr(0, static_cast<size_t>(bytes))).size());
  }

  // A byte position of the model's text as a line and a column of the view.
  TextPoint PointAt(int position) const {
    if (!memo_) return {0, static_cast<int>(ToView(text_.Text().substr(0, static_cast<size_t>(position))).size())};
    const text::Strings& lines = memo_->Lines();
    if (lines.ShownCount() == 0) return {};
    const int line = std::clamp(memo_->LineFromChar(position), 0, lines.ShownCount() - 1);
    const int column = std::max(0, position - memo_->LineIndex(line));
    return {line, static_cast<int>(ToView(lines.Shown(line).substr(0, static_cast<size_t>(column))).size())};
  }

  forms::TextControl& text_;
  forms::CustomMemo* memo_;
  forms::RichEdit* rich_;
  Composer composer_;
  int anchor_ = 0;  // where a mouse selection started, in bytes
  uint64_t viewVersion_ = 0;  // of the memo's lines when the view took them
};

}  // namespace

std::unique_ptr<forms::Peer> MakeTextPeer(forms::Control& control, PeerRegistry& registry) {
  auto* text = dynamic_cast<forms::TextControl*>(&control);
  return text ? StartPeer<TextPeer>(*text, registry) : nullptr;
}

}  // namespace qtview
