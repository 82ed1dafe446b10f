#include <algorithm>
#include <cstdint>

#include "platform/forms/detail.h"
#include "platform/forms/extended_controls.h"
#include "platform/text/cp932.h"

namespace forms {
namespace {

// pos clamped into text and moved back to the start of the character it falls in.
int Boundary(std::string_view text, int64_t pos) {
  return static_cast<int>(text::CharStart(text, static_cast<size_t>(std::max<int64_t>(pos, 0))));
}

bool EndsWithLineBreak(std::string_view s) { return !s.empty() && (s.back() == '\n' || s.back() == '\r'); }

// Start of the character before pos; a CR LF before it counts as one.
int PreviousCharStart(std::string_view text, int pos) {
  if (pos >= 2 && text.substr(static_cast<size_t>(pos) - 2, 2) == "\r\n") return pos - 2;
  return Boundary(text, pos - 1);
}

bool IsControlChar(unsigned char c) { return c < 0x20 || c == 0x7F; }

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

void TextControl::PlaceSelection(std::string_view text, int start, int length) {
  const int first = Boundary(text, start);
  const int last = std::max(first, Boundary(text, int64_t{start} + std::max(length, 0)));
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
    inserted = text::CutBytes(v, room);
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
  RunOnChange();
}

void TextControl::RunOnChange() {
  if (committing_) {
    changeHeld_ = true;
    return;
  }
  if (OnChange) OnChange(this);
}

void TextControl::InsertTyped(const std::string& character) {
  if (readOnly_) return;
  if (character == "\b") return TypeBackspace();
  if ((character == "\r" && TakesReturns()) || (character == "\t" && TakesTabs()))
    return SetSelText(character == "\r" ? "\r\n" : character);
  if (!IsControlChar(static_cast<unsigned char>(character[0]))) SetSelText(character);
}

void TextControl::TypeBackspace() {
  if (selLength_ == 0) {
    if (selStart_ == 0) return;
    const int start = PreviousCharStart(Text(), selStart_);
    selLength_ = selStart_ - start;
    selStart_ = start;
  }
  SetSelText("");
}

void TextControl::StartComposition() {
  if (Replace(composing_, true) && OnCompositionStart) OnCompositionStart(this);
}

void TextControl::UpdateComposition(std::string_view preedit, int caret) {
  StartComposition();
  if (OnCompositionUpdate) OnCompositionUpdate(this, std::string(preedit), Boundary(preedit, caret));
}

// The commit event sees the result in the text, caret after it, before
// OnChange reports that change, as the input method's message reaches the
// application before the control reports its change.
void TextControl::CommitComposition(std::string_view result, std::string_view reading) {
  StartComposition();
  committing_ = true;
  if (!readOnly_) SetSelText(result);
  committing_ = false;
  const bool changed = std::exchange(changeHeld_, false);
  if (OnCompositionCommit) OnCompositionCommit(this, std::string(result), std::string(reading));
  if (changed && OnChange) OnChange(this);
}

void TextControl::EndComposition() {
  if (Replace(composing_, false) && OnCompositionEnd) OnCompositionEnd(this);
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

void CustomMemo::LinesChanged() {
  ClampSelectionToLines();
  ReportLines();
  RunOnChange();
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

}  // namespace forms
