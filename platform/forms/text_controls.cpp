#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/forms/application.h"
#include "platform/forms/detail.h"
#include "platform/forms/extended_controls.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"

namespace forms {
namespace {

// pos clamped into text and moved back to the start of the character it falls in.
int Boundary(std::string_view text, int64_t pos) {
  return static_cast<int>(text::CharStart(text, static_cast<size_t>(std::max<int64_t>(pos, 0))));
}

bool EndsWithLineBreak(std::string_view s) { return !s.empty() && (s.back() == '\n' || s.back() == '\r'); }

constexpr std::string_view kLineBreak = "\r\n";

// The application's hook first; false when it handled the message.
bool PassHook(ImeMessage::Kind kind, TextControl* target, std::string_view reading = {}) {
  Application* app = App();
  return !app || !app->HookMessage(ImeMessage{kind, target, std::string(reading)});
}

// Start of the character before pos; a CR LF before it counts as one.
int PreviousCharStart(std::string_view text, int pos) {
  if (pos >= 2 && text.substr(static_cast<size_t>(pos) - 2, 2) == kLineBreak) return pos - 2;
  return Boundary(text, pos - 1);
}

// End of the character at pos (pos itself at the end); a CR LF counts as one.
int NextCharEnd(std::string_view text, int pos) {
  const auto at = static_cast<size_t>(pos);
  if (at >= text.size()) return pos;
  if (text.substr(at, 2) == kLineBreak) return pos + 2;
  return pos + static_cast<int>(text::CharLength(text, at));
}

// No trail byte is a CR or LF, so line breaks are found by plain search.
int LineStart(std::string_view text, int pos) {
  if (pos < 2) return 0;
  const size_t at = text.rfind(kLineBreak, static_cast<size_t>(pos) - 2);
  return at == std::string_view::npos ? 0 : static_cast<int>(at + kLineBreak.size());
}

int LineEnd(std::string_view text, int pos) {
  const size_t at = text.find(kLineBreak, static_cast<size_t>(pos));
  return static_cast<int>(at == std::string_view::npos ? text.size() : at);
}

int CharsBetween(std::string_view text, int from, int to) {
  int count = 0;
  for (int pos = from; pos < to; pos = NextCharEnd(text, pos)) ++count;
  return count;
}

// The position count characters after from, at most limit.
int AdvanceChars(std::string_view text, int from, int count, int limit) {
  int pos = from;
  for (; count > 0 && pos < limit; --count) pos = NextCharEnd(text, pos);
  return pos;
}

// The same character column on the line that starts at lineStart, or its end.
int ColumnOnLine(std::string_view text, int lineStart, int column) {
  return AdvanceChars(text, lineStart, column, LineEnd(text, lineStart));
}

// The same character column on the line above or below the caret's; nullopt
// on the first line going up or the last going down.
std::optional<int> LineAboveOrBelow(std::string_view text, int caret, bool above) {
  const int lineStart = LineStart(text, caret);
  const int lineEnd = LineEnd(text, caret);
  const int breakSize = static_cast<int>(kLineBreak.size());
  if (above ? lineStart == 0 : lineEnd == static_cast<int>(text.size())) return std::nullopt;
  const int targetStart = above ? LineStart(text, lineStart - breakSize) : lineEnd + breakSize;
  return ColumnOnLine(text, targetStart, CharsBetween(text, lineStart, caret));
}

// The longest prefix of v within room bytes that splits neither a character
// nor a line break.
std::string_view FitInto(std::string_view v, size_t room) {
  std::string_view fit = text::CutBytes(v, room);
  if (fit.size() < v.size() && fit.ends_with('\r') && v[fit.size()] == '\n') fit.remove_suffix(1);
  return fit;
}

bool IsControlChar(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The characters Ctrl and a letter type.
constexpr char kCtrlC = 0x03, kCtrlV = 0x16, kCtrlX = 0x18, kCtrlZ = 0x1A;

}  // namespace

using detail::Replace;

void TextControl::SetSelStart(int v) { PlaceSelection(Text(), v, 0); }

void TextControl::SetSelLength(int v) { PlaceSelection(Text(), selStart_, v); }

std::string TextControl::SelText() const {
  return Text().substr(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
}

void TextControl::SelectAll() {
  const std::string all = Text();
  PlaceSelection(all, 0, static_cast<int>(all.size()));
}

void TextControl::ClampSelection() { PlaceSelection(Text(), selStart_, selLength_); }

int TextControl::BoundaryIn(std::string_view text, int64_t pos) const { return Boundary(text, pos); }

void TextControl::PlaceSelection(std::string_view text, int start, int length, bool current) {
  const auto boundary = [&](int64_t pos) { return current ? BoundaryIn(text, pos) : Boundary(text, pos); };
  const int first = boundary(start);
  const int last = std::max(first, boundary(int64_t{start} + std::max(length, 0)));
  caretAtStart_ = false;
  if (first == selStart_ && last - first == selLength_) return;
  selStart_ = first;
  selLength_ = last - first;
  Changed(Property::Selection);
}

void TextControl::SetSelText(std::string_view v) {
  std::string text = Text();
  std::string_view inserted = v;
  if (maxLength_ > 0) {
    const size_t kept = text.size() - static_cast<size_t>(selLength_);
    const size_t room = kept < static_cast<size_t>(maxLength_) ? maxLength_ - kept : 0;
    inserted = FitInto(v, room);
  }
  text.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_), inserted);
  // The caret is already after the insertion when OnChange runs: handlers read it.
  const int caret = selStart_ + static_cast<int>(inserted.size());
  if (caret != selStart_ || selLength_ != 0) {
    selStart_ = caret;
    selLength_ = 0;
    Changed(Property::Selection);
  }
  if (text != Text()) SetText(text);
}

void TextControl::TextChanged() {
  Changed(Property::Text);
  TextEdited();
}

// A change made from code (a handler's included) leaves nothing to take back,
// as setting a text control's text empties its undo.
void TextControl::TextEdited() {
  undo_ = std::exchange(userEditBefore_, std::nullopt);
  if (committing_) {
    changeHeld_ = true;
    return;
  }
  if (OnChange) OnChange(this);
}

void TextControl::InsertTyped(const std::string& character) {
  const char c = character[0];
  if (c == kCtrlC) return CopySelection();
  if (readOnly_) return;
  switch (c) {
    case '\b': return EraseAsUser(false);
    case kCtrlX: return CutSelection();
    case kCtrlV: return PasteClipboard();
    case kCtrlZ: return UndoAsUser();
    case '\n':  // Ctrl+Enter
      if (TakesLines()) BreakLineAsUser();
      return;
    case '\r':
      if (TakesReturns()) BreakLineAsUser();
      return;
    case '\t':
      if (TakesTabs()) ReplaceSelectionAsUser(character);
      return;
    default:
      if (!IsControlChar(static_cast<unsigned char>(c))) ReplaceSelectionAsUser(character);
  }
}

void TextControl::ReplaceAsUser(int start, int length, std::string_view v) {
  if (readOnly_) return;
  userEditBefore_ = TextState{Text(), selStart_, selLength_};
  selStart_ = start;
  selLength_ = length;
  SetSelText(v);
  userEditBefore_.reset();
}

void TextControl::EraseAsUser(bool forward) {
  if (selLength_ > 0) return ReplaceSelectionAsUser("");
  const std::string text = Text();
  const int end = forward ? NextCharEnd(text, selStart_) : selStart_;
  const int start = forward ? selStart_ : PreviousCharStart(text, selStart_);
  if (start < end) ReplaceAsUser(start, end - start, "");
}

void TextControl::CopySelection() const {
  if (selLength_ > 0) sys::TheClipboard().SetText(SelText());
}

void TextControl::CutSelection() {
  if (selLength_ == 0) return;
  CopySelection();
  ReplaceSelectionAsUser("");
}

void TextControl::PasteClipboard() { ReplaceSelectionAsUser(sys::TheClipboard().Text()); }

void TextControl::UndoAsUser() {
  if (!undo_) return;
  const TextState before = *undo_;
  userEditBefore_ = TextState{Text(), selStart_, selLength_};
  // The selection first, so that OnChange already sees it.
  PlaceSelection(before.Text, before.SelStart, before.SelLength, false);
  SetText(before.Text);
  userEditBefore_.reset();
}

void TextControl::OwnKeyDown(uint16_t key, ShiftState shift) {
  if (key == vk::Delete) {
    if (!readOnly_) EraseAsUser(true);
    return;
  }
  const bool extend = (shift & ssShift) != 0;
  const std::string text = Text();
  if (const std::optional<int> target = CaretTarget(text, key, extend)) MoveCaret(text, *target, extend);
}

std::optional<int> TextControl::CaretTarget(std::string_view text, uint16_t key, bool extend) const {
  const int caret = Caret();
  const bool selected = selLength_ > 0;
  switch (key) {
    case vk::Left: return selected && !extend ? selStart_ : PreviousCharStart(text, caret);
    case vk::Right: return selected && !extend ? selStart_ + selLength_ : NextCharEnd(text, caret);
    case vk::Home: return LineStart(text, caret);
    case vk::End: return LineEnd(text, caret);
    case vk::Up:
    case vk::Down:
      if (TakesLines()) return LineAboveOrBelow(text, caret, key == vk::Up);
      return std::nullopt;
    default: return std::nullopt;
  }
}

void TextControl::MoveCaret(std::string_view text, int pos, bool extend) {
  if (!extend) return PlaceSelection(text, pos, 0);
  const int anchor = Anchor();
  PlaceSelection(text, std::min(anchor, pos), std::abs(pos - anchor));
  caretAtStart_ = pos < anchor;
}

void TextControl::StartComposition() {
  if (!Replace(composing_, true)) return;
  if (PassHook(ImeMessage::Kind::StartComposition, this) && OnCompositionStart) OnCompositionStart(this);
}

void TextControl::UpdateComposition(std::string_view preedit, int caret) {
  StartComposition();
  if (PassHook(ImeMessage::Kind::Composition, this) && OnCompositionUpdate)
    OnCompositionUpdate(this, std::string(preedit), Boundary(preedit, caret));
}

// The hook and the commit event see the result in the text, caret after it,
// before OnChange reports that change, as the input method's message reaches
// the application before the control reports its change.
void TextControl::CommitComposition(std::string_view result, std::string_view reading) {
  StartComposition();
  committing_ = true;
  ReplaceSelectionAsUser(result);
  committing_ = false;
  const bool changed = std::exchange(changeHeld_, false);
  if (PassHook(ImeMessage::Kind::Composition, this, reading) && OnCompositionCommit)
    OnCompositionCommit(this, std::string(result), std::string(reading));
  if (changed && OnChange) OnChange(this);
}

void TextControl::EndComposition() {
  if (!Replace(composing_, false)) return;
  if (PassHook(ImeMessage::Kind::EndComposition, this) && OnCompositionEnd) OnCompositionEnd(this);
}

void TextControl::VisibleChanged() {
  if (Visible() || !composing_) return;
  EndComposition();
  Changed(Property::Composition);
}

void Edit::SetText(std::string_view v) {
  if (text_ == v) return;
  text_ = v;
  ClampSelection();
  TextChanged();
}

CustomMemo::CustomMemo(Component* owner, std::string name) : TextControl(owner, std::move(name)) {
  lines_.OnChange = [this] { LinesChanged(); };
}

std::string CustomMemo::Text() const {
  // The display buffer is read far more often than it changes.
  if (textVersion_ != lines_.Version() || !textValid_) {
    text_ = lines_.Text();
    if (!text_.empty()) text_.resize(text_.size() - 2);  // no line break after the last line
    textVersion_ = lines_.Version();
    textValid_ = true;
  }
  return text_;
}

void CustomMemo::SetText(std::string_view v) {
  if (v == Text()) return;
  lines_.BeginUpdate();
  lines_.SetText(v);
  // A text ending in a line break ends on an empty line, so that Text() gives it back.
  if (EndsWithLineBreak(v)) lines_.Add("");
  lines_.EndUpdate();
}

int CustomMemo::BoundaryIn(std::string_view, int64_t pos) const { return CharBoundary(pos); }

int CustomMemo::LineFromChar(int pos) const {
  int nextLineStart = 0;
  for (int i = 0; i < lines_.Count(); ++i) {
    nextLineStart += static_cast<int>(lines_[i].size()) + 2;
    if (pos < nextLineStart) return i;
  }
  return std::max(lines_.Count() - 1, 0);
}

int CustomMemo::LineIndex(int line) const {
  if (line < 0 || line >= std::max(lines_.Count(), 1)) return -1;
  int start = 0;
  for (int i = 0; i < line; ++i) start += static_cast<int>(lines_[i].size()) + 2;
  return start;
}

void CustomMemo::LineScroll(int lines) { ShowFromLine(int64_t{topLine_} + lines); }

void CustomMemo::ScrollCaret() {
  const int line = LineFromChar(selStart_);
  const int shown = std::max(VisibleLines(), 1);
  if (line < topLine_)
    ShowFromLine(line);
  else if (line >= topLine_ + shown)
    ShowFromLine(int64_t{line} - shown + 1);
}

int CustomMemo::VisibleLines() const { return (ClientHeight() + 1) / std::max(Font().Height(), 1); }

void CustomMemo::ShowFromLine(int64_t line) {
  const int last = std::max(lines_.Count() - 1, 0);
  SetProperty(topLine_, static_cast<int>(std::clamp<int64_t>(line, 0, last)), Property::TopLine);
}

void CustomMemo::LinesChanged() {
  // Lines gone from the end take the view with them.
  ShowFromLine(topLine_);
  ClampSelectionToLines();
  LinesEdited();
  ReportLines();
  TextEdited();
}

// Lines only added at the end since the peer's last sync are news to it
// alone; anything else changes the text from FirstChangedLine() on.
void CustomMemo::ReportLines() {
  const int first = lines_.FirstChangedLine();
  if (first < linesSynced_)
    Changed(Property::Text);
  else if (first < lines_.Count())
    Changed(Property::LinesAppended);
}

void CustomMemo::PeerSynced() {
  lines_.ForgetChanges();
  linesSynced_ = lines_.Count();
}

// Clamps the selection as ClampSelection does, but through the lines alone,
// so that a change of a long document never rebuilds its whole text.
void CustomMemo::ClampSelectionToLines() {
  const int64_t length = TextLength();
  const int first = CharBoundary(std::min<int64_t>(selStart_, length));
  const int last = std::max(first, CharBoundary(std::min<int64_t>(int64_t{selStart_} + selLength_, length)));
  if (first == selStart_ && last - first == selLength_) return;
  selStart_ = first;
  selLength_ = last - first;
  Changed(Property::Selection);
}

int64_t CustomMemo::TextLength() const {
  const int count = lines_.Count();
  return count == 0 ? 0 : static_cast<int64_t>(lines_.Bytes()) + 2 * int64_t{count - 1};
}

// pos moved back to the start of the character it falls in. Only the line
// that holds it is walked, found from the nearer end of the document.
int CustomMemo::CharBoundary(int64_t pos) const {
  const int64_t length = TextLength();
  if (pos <= 0 || pos >= length) return static_cast<int>(std::clamp<int64_t>(pos, 0, length));
  const bool fromStart = pos < length / 2;
  const int count = lines_.Count();
  int64_t lineStart = fromStart ? 0 : length;
  for (int n = 0; n < count; ++n) {
    const std::string& line = lines_[fromStart ? n : count - 1 - n];
    const int64_t size = static_cast<int64_t>(line.size());
    if (!fromStart) lineStart -= size;
    if (pos >= lineStart && pos < lineStart + size)
      return static_cast<int>(lineStart + static_cast<int64_t>(text::CharStart(line, static_cast<size_t>(pos - lineStart))));
    if (pos >= lineStart + size && pos < lineStart + size + 2) return static_cast<int>(pos);  // in a line break
    lineStart = fromStart ? lineStart + size + 2 : lineStart - 2;
  }
  return static_cast<int>(pos);
}

int RichEdit::FindText(std::string_view what, int start, int length) const {
  const std::string all = Text();
  if (start < 0 || length < 0 || static_cast<size_t>(start) > all.size()) return -1;
  const size_t end = std::min(all.size(), static_cast<size_t>(start) + static_cast<size_t>(length));
  const size_t at = text::FindText(std::string_view(all).substr(0, end), what, static_cast<size_t>(start));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// === Find with choices (text_controls.cpp) ===
int RichEdit::FindText(std::string_view what, int start, int length, bool matchCase, bool wholeWord) const {
  const std::string all = Text();
  if (start < 0 || length < 0 || static_cast<size_t>(start) > all.size()) return -1;
  const size_t end = std::min(all.size(), static_cast<size_t>(start) + static_cast<size_t>(length));
  const size_t at = text::FindText(std::string_view(all).substr(0, end), what, static_cast<size_t>(start), matchCase,
                                   wholeWord);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

void RichEdit::SetSelColor(gfx::Color c) {
  if (selLength_ <= 0) return;
  if (colorRuns_.empty()) runsText_ = Text();
  PutRun({selStart_, selLength_, c});
  Changed(Property::ColorRuns);
}

gfx::Color RichEdit::ColorAt(int pos) const {
  for (const ColorRun& run : colorRuns_)
    if (pos >= run.Start && pos < run.Start + run.Length) return run.Color;
  return Font().Color;
}

// The run replaces whatever the runs held in its bytes.
void RichEdit::PutRun(ColorRun run) {
  std::vector<ColorRun> runs;
  const int end = run.Start + run.Length;
  for (const ColorRun& r : colorRuns_) {
    const int rEnd = r.Start + r.Length;
    if (r.Start < run.Start) runs.push_back({r.Start, std::min(rEnd, run.Start) - r.Start, r.Color});
    if (rEnd > end) runs.push_back({std::max(r.Start, end), rEnd - std::max(r.Start, end), r.Color});
  }
  runs.push_back(run);
  std::sort(runs.begin(), runs.end(), [](const ColorRun& a, const ColorRun& b) { return a.Start < b.Start; });
  colorRuns_ = std::move(runs);
}

// The edit is the span between the text's unchanged head and tail: runs
// before it stay, runs behind it move by the change of length, and the
// parts of runs inside it go with the text they coloured.
void RichEdit::LinesEdited() {
  if (colorRuns_.empty()) return;
  std::string now = Text();
  const std::string& was = runsText_;
  const size_t shorter = std::min(was.size(), now.size());
  const size_t head = std::mismatch(was.begin(), was.begin() + static_cast<std::ptrdiff_t>(shorter), now.begin()).first -
                      was.begin();
  size_t tail = 0;
  while (tail < shorter - head && was[was.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;
  const int editStart = static_cast<int>(head);
  const int editEnd = static_cast<int>(was.size() - tail);
  const int shift = static_cast<int>(now.size()) - static_cast<int>(was.size());
  std::vector<ColorRun> runs;
  for (const ColorRun& r : colorRuns_) {
    const int rEnd = r.Start + r.Length;
    if (r.Start < editStart) runs.push_back({r.Start, std::min(rEnd, editStart) - r.Start, r.Color});
    if (rEnd > editEnd) runs.push_back({std::max(r.Start, editEnd) + shift, rEnd - std::max(r.Start, editEnd), r.Color});
  }
  colorRuns_ = std::move(runs);
  runsText_ = colorRuns_.empty() ? std::string() : std::move(now);
  Changed(Property::ColorRuns);
}

}  // namespace forms
