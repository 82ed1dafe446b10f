#include <algorithm>
#include <cstdint>

#include "platform/forms/forms.h"
#include "platform/text/cp932.h"

namespace forms {
namespace {

// pos clamped into text and moved back to the start of the character it falls in.
int Boundary(std::string_view text, int64_t pos) {
  return static_cast<int>(text::CharStart(text, static_cast<size_t>(std::max<int64_t>(pos, 0))));
}

bool EndsWithLineBreak(std::string_view s) { return !s.empty() && (s.back() == '\n' || s.back() == '\r'); }

}  // namespace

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
  Changed();
}

void TextControl::SetSelText(std::string_view v) {
  std::string text = Text();
  std::string_view inserted = v;
  if (MaxLength > 0) {
    const size_t kept = text.size() - static_cast<size_t>(selLength_);
    const size_t room = kept < static_cast<size_t>(MaxLength) ? MaxLength - kept : 0;
    inserted = text::CutBytes(v, room);
  }
  text.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_), inserted);
  // The caret is already after the insertion when OnChange runs: handlers read it.
  selStart_ += static_cast<int>(inserted.size());
  selLength_ = 0;
  if (text == Text())
    Changed();
  else
    SetText(text);
}

void TextControl::TextChanged() {
  Changed();
  if (OnChange) OnChange(this);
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
  // A caret at the start needs no clamping; skipping it keeps appends to a
  // long document from rebuilding its whole text.
  if (selStart_ != 0 || selLength_ != 0) ClampSelection();
  TextChanged();
}

int RichEdit::FindText(std::string_view what, int start, int length) const {
  const std::string all = Text();
  if (start < 0 || length < 0 || static_cast<size_t>(start) > all.size()) return -1;
  const size_t end = std::min(all.size(), static_cast<size_t>(start) + static_cast<size_t>(length));
  const size_t at = text::FindText(std::string_view(all).substr(0, end), what, static_cast<size_t>(start));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace forms
