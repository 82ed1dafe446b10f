/*
 * Holds and edits the text of single-line, multi-line and formatted text controls, with positions
 * counted in bytes of CP932 text and kept on character boundaries. User edits pass through
 * ReplaceAsUser, which applies the limits and records the undo, then through SelectAndReplace to
 * the control's own ReplaceText; edits from code skip the first step. Edit keeps one string.
 * CustomMemo keeps lines and hears of their changes in LinesChanged, which repairs view and
 * selection, lets RichEdit move its formatting, reports to the peer and runs OnChange last, so
 * that handlers find the state settled.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/detail.h"
#include "platform/forms/extended_controls.h"
#include "platform/graphics/font_engine.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace forms {
namespace {

// pos clamped into text and moved back to the start of the character it falls in.
int Boundary(std::string_view text, int64_t pos) {
  // The lower bound is applied before the cast, which would turn a negative position into a huge
  // one.
  return static_cast<int>(text::CharStart(text, static_cast<size_t>(std::max<int64_t>(pos, 0))));
}

constexpr std::string_view kLineBreak = "\r\n";

// The application's hook first; false when it handled the message.
bool PassHook(ImeMessage::Kind kind, TextControl* target, std::string_view reading = {}) {
  // Without an application there is no hook, so the message counts as not handled and the
  // control's own event still runs.
  Application* app = App();
  return !app || !app->HookMessage(ImeMessage{kind, target, std::string(reading)});
}

// Whether the memo's Text() is v, compared line by line where the lines lie:
// a long text is not first joined into a copy.
bool HoldsText(const CustomMemo& memo, std::string_view v) {
  if (static_cast<size_t>(memo.TextLength()) != v.size()) return false;
  const text::Strings& lines = memo.Lines();
  size_t at = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    // compare throws when at lies past the end of v. It cannot get there, since at moves only over
    // bytes that have just matched.
    if (v.compare(at, lines[i].size(), lines[i]) != 0) return false;
    at += lines[i].size();
    // The last line carries a break only when the lines end with one: "a" and "b" make 4 bytes
    // without it and 6 with it.
    if (i + 1 == lines.Count() && !lines.EndsWithLineBreak()) break;
    if (v.compare(at, kLineBreak.size(), kLineBreak) != 0) return false;
    at += kLineBreak.size();
  }
  return at == v.size();
}

// Start of the character before pos; a CR LF before it counts as one.
int PreviousCharStart(std::string_view text, int pos) {
  // In "a\r\nb", position 3 gives 1, not 2, so an erase or a caret move takes the whole break. At
  // position 0 the call below gets -1, which Boundary turns into 0.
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
  // A break takes two bytes, so none can end before position 2. The search starts at pos - 2 so
  // that the break it finds ends at or before pos: in "ab\r\ncd", position 5 finds the break at 2
  // and gives 4.
  if (pos < 2) return 0;
  const size_t at = text.rfind(kLineBreak, static_cast<size_t>(pos) - 2);
  return at == std::string_view::npos ? 0 : static_cast<int>(at + kLineBreak.size());
}

// pos has to be a character boundary: from between CR and LF the search would miss that break and
// run on to the next one.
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
  // limit has to be a character boundary, as the end of a line or of the text is; otherwise the
  // last step would pass it.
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
  // Going up, lineStart less the break is the end of the line above, from which LineStart finds
  // its start. In "abcd\r\nef\r\nghij" a caret at 13 is in column 3; the line above starts at 6
  // and ends at 8, so the caret lands on 8, the end of the shorter line.
  const int targetStart = above ? LineStart(text, lineStart - breakSize) : lineEnd + breakSize;
  return ColumnOnLine(text, targetStart, CharsBetween(text, lineStart, caret));
}

// Characters of text, a CR LF counting as one.
int64_t CharsOf(std::string_view text) {
  int64_t count = 0;
  for (int pos = 0; pos < static_cast<int>(text.size()); pos = NextCharEnd(text, pos)) ++count;
  return count;
}

// The parameter is unsigned so that the lead bytes of double-byte characters, 0x81 and up, do not
// compare as negative numbers and pass for control characters.
bool IsControlChar(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The characters Ctrl and a letter type.
constexpr char kCtrlC = 0x03, kCtrlV = 0x16, kCtrlX = 0x18, kCtrlZ = 0x1A;

}  // namespace

std::string detail::MemoText(const text::Strings& lines) {
  std::string text = lines.Text();
  // Text() ends the last line with a break as well, which goes when the lines do not end with one.
  // The test for empty text keeps the size from wrapping below zero.
  if (!lines.EndsWithLineBreak() && !text.empty()) text.resize(text.size() - kLineBreak.size());
  return text;
}

using detail::Replace;

// Setting the start drops the selected length, so a caller who wants both sets the length second.
void TextControl::SetSelStart(int v) { PlaceSelection(v, 0); }

void TextControl::SetSelLength(int v) { PlaceSelection(selStart_, v); }

std::string TextControl::SelText() const { return TextRange(selStart_, selLength_); }

void TextControl::SelectAll() { PlaceSelection(0, TextLength()); }

// Puts the present selection through the boundary checks again. The text setters call it after a
// change, when the old positions may lie past the end or inside a character.
void TextControl::ClampSelection() { PlaceSelection(selStart_, selLength_); }

void TextControl::PlaceSelection(int start, int length) {
  const int first = BoundaryIn(start);
  // The end is added up in 64 bits, because start and length may both be near the int limit, and
  // it is taken from the requested start, not from first. A negative length counts as 0.
  const int last = std::max(first, BoundaryIn(int64_t{start} + std::max(length, 0)));
  // Cleared even when the selection stays the same. MoveCaret relies on this order and sets the
  // flag again after its call.
  caretAtStart_ = false;
  if (first == selStart_ && last - first == selLength_) return;
  selStart_ = first;
  selLength_ = last - first;
  Changed(Property::Selection);
}

void TextControl::SetSelText(std::string_view v) {
  // Neither readOnly_ nor maxLength_ is looked at here: they bind the user's edits, not those made
  // from code. The caret ends up behind the inserted text.
  SelectAndReplace(selStart_, selLength_, v, selStart_ + static_cast<int>(v.size()), 0);
}

// The selection first: handlers that OnChange runs read it.
void TextControl::SelectAndReplace(int start, int length, std::string_view v, int selStart, int selLength) {
  // Stored directly instead of through PlaceSelection, because the positions belong to the text as
  // it will be after ReplaceText. Clamping them against the old text could cut them short.
  if (selStart != selStart_ || selLength != selLength_) {
    selStart_ = selStart;
    selLength_ = selLength;
    Changed(Property::Selection);
  }
  ReplaceText(start, length, v);
}

// For a control whose change is a single Text report. CustomMemo reports its lines itself and
// calls TextEdited alone.
void TextControl::TextChanged() {
  Changed(Property::Text);
  TextEdited();
}

// A change made from code (a handler's included) leaves nothing to take back,
// as setting a text control's text empties its undo.
void TextControl::TextEdited() {
  // An edit by the user has left its record in userEdit_, which now becomes the undo; without a
  // record the undo is emptied. The record is taken out before OnChange runs, so a change the
  // handler makes counts as one from code.
  undo_ = std::exchange(userEdit_, std::nullopt);
  // CommitComposition runs OnChange itself, after the commit event.
  if (committing_) {
    changeHeld_ = true;
    return;
  }
  if (OnChange) OnChange(this);
}

void TextControl::InsertTyped(const std::string& character) {
  // The first byte decides, as the control characters are single bytes; a double-byte character
  // falls through to the default case and goes in whole. An empty string reads as a zero byte and
  // is dropped there.
  const char c = character[0];
  // Tested before readOnly_, so that the text of a read-only control can still be copied.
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
  const std::string_view admitted = Admitted(start, length, v);
  // Recorded before the replacement, while TextRange can still read the text about to go and the
  // selection is still the old one. TextEdited picks the record up during the call below.
  userEdit_ = UserEdit{start, TextRange(start, length), std::string(admitted), selStart_, selLength_};
  SelectAndReplace(start, length, admitted, start + static_cast<int>(admitted.size()), 0);
  // When the replacement left the text as it was, TextEdited did not run and the record is still
  // here. Left in place, it would become the undo of a later change from code.
  userEdit_.reset();
}

std::string_view TextControl::Admitted(int start, int length, std::string_view v) const {
  if (!TakesLines()) v = v.substr(0, std::min(v.size(), text::FindLineBreak(v)));
  if (maxLength_ <= 0) return v;
  // The limit counts characters, not bytes, and the replaced text makes room. With a limit of 10,
  // a text of 8 characters and 3 of them selected, 5 are kept, so the first 5 characters of a
  // paste go in. Room stops at 0 because code may have set a text longer than the limit.
  const int64_t kept = CharCount() - CharsOf(TextRange(start, length));
  const int64_t room = std::max<int64_t>(maxLength_ - kept, 0);
  // Room is first capped at the bytes of v, which are no fewer than its characters, so it fits an
  // int. Stepping by characters keeps a double-byte one from being cut in half.
  const int fit = AdvanceChars(v, 0, static_cast<int>(std::min<int64_t>(room, static_cast<int64_t>(v.size()))),
                               static_cast<int>(v.size()));
  return v.substr(0, static_cast<size_t>(fit));
}

void TextControl::EraseAsUser(bool forward) {
  if (selLength_ > 0) return ReplaceSelectionAsUser("");
  // Positions inside near.Text count from near.Offset, so the offset comes off on the way in and
  // is added again for ReplaceAsUser. At either end of the text start equals end and nothing is
  // erased.
  const Surroundings near = Around(selStart_);
  const int caret = selStart_ - near.Offset;
  const int end = forward ? NextCharEnd(near.Text, caret) : caret;
  const int start = forward ? caret : PreviousCharStart(near.Text, caret);
  if (start < end) ReplaceAsUser(near.Offset + start, end - start, "");
}

void TextControl::CopySelection() const {
  // With nothing selected the clipboard keeps what it holds.
  if (selLength_ > 0) sys::TheClipboard().SetText(SelText());
}

void TextControl::CutSelection() {
  if (selLength_ == 0) return;
  CopySelection();
  ReplaceSelectionAsUser("");
}

void TextControl::PasteClipboard() { ReplaceSelectionAsUser(sys::TheClipboard().Text()); }

// The change taken back becomes the one a second Ctrl+Z takes back.
void TextControl::UndoAsUser() {
  if (!undo_) return;
  // A copy, because TextEdited overwrites undo_ while the replacement runs.
  const UserEdit undo = *undo_;
  // Removed and Inserted change places. If "X" was typed over "ab" at 3, this puts "ab" back over
  // the one byte at 3 and records "X" as the removed text, so the next undo brings "X" back.
  userEdit_ = UserEdit{undo.Start, undo.Inserted, undo.Removed, selStart_, selLength_};
  SelectAndReplace(undo.Start, static_cast<int>(undo.Inserted.size()), undo.Removed, undo.SelStart, undo.SelLength);
  userEdit_.reset();
}

void TextControl::OwnKeyDown(uint16_t key, ShiftState shift) {
  if (key == vk::Delete) {
    if (!readOnly_) EraseAsUser(true);
    return;
  }
  const bool extend = (shift & ssShift) != 0;
  if (const std::optional<int> target = CaretTarget(key, extend)) MoveCaret(*target, extend);
}

std::optional<int> TextControl::CaretTarget(uint16_t key, bool extend) const {
  const bool selected = selLength_ > 0;
  // Without Shift, Left and Right first collapse a selection to its near or far end instead of
  // stepping one character from the caret.
  if (key == vk::Left && selected && !extend) return selStart_;
  if (key == vk::Right && selected && !extend) return selStart_ + selLength_;
  const bool lineKey = key == vk::Up || key == vk::Down;
  const bool caretKey = key == vk::Left || key == vk::Right || key == vk::Home || key == vk::End;
  if (!(caretKey || (lineKey && TakesLines()))) return std::nullopt;
  // The caret's line and its neighbours are all these keys can reach, so a memo need not join its
  // whole text. Keys that do not move the caret have returned before this.
  const Surroundings near = Around(Caret());
  const std::string_view text = near.Text;
  const int caret = Caret() - near.Offset;
  std::optional<int> target;
  switch (key) {
    case vk::Left: target = PreviousCharStart(text, caret); break;
    case vk::Right: target = NextCharEnd(text, caret); break;
    case vk::Home: target = LineStart(text, caret); break;
    case vk::End: target = LineEnd(text, caret); break;
    default: target = LineAboveOrBelow(text, caret, key == vk::Up);
  }
  if (!target) return std::nullopt;
  return *target + near.Offset;
}

void TextControl::MoveCaret(int pos, bool extend) {
  if (!extend) return PlaceSelection(pos, 0);
  // The anchor, the end that stays put, is read before PlaceSelection changes the selection it
  // comes from. With the anchor at 5 and pos at 2, the selection becomes start 2, length 3, and
  // the flag records that the caret is at its start, so the next Shift+arrow moves that end.
  const int anchor = Anchor();
  PlaceSelection(std::min(anchor, pos), std::abs(pos - anchor));
  caretAtStart_ = pos < anchor;
}

void TextControl::StartComposition() {
  // Only the first call of a composition gets past this line, which lets UpdateComposition and
  // CommitComposition call the method without checking whether a start was reported.
  if (!Replace(composing_, true)) return;
  if (PassHook(ImeMessage::Kind::StartComposition, this) && OnCompositionStart) OnCompositionStart(this);
}

// The preedit string goes to the event only; the control's text stays as it is until
// CommitComposition. The caret is moved to a character start within the preedit.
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
  // Cleared before the hook and the commit event, so that a change of the text made by either
  // reports its own OnChange at once.
  committing_ = false;
  // Set only if TextEdited ran during the replacement. A result that leaves the text unchanged
  // still raises the commit event, but no OnChange.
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
  // EndComposition raises the event but does not report the property, so hiding the control
  // reports it here.
  Changed(Property::Composition);
}

void Edit::SetText(std::string_view v) {
  // Setting the same text raises no event and leaves the undo in place.
  if (text_ == v) return;
  text_ = v;
  // Done before the change is reported, so that handlers read a selection that fits the new text.
  ClampSelection();
  TextChanged();
}

std::string Edit::TextRange(int start, int length) const {
  // substr throws for a start past the end, hence the clamp; a length that runs past the end is
  // cut by substr itself.
  const auto from = static_cast<size_t>(std::clamp(start, 0, TextLength()));
  return text_.substr(from, static_cast<size_t>(std::max(length, 0)));
}

int Edit::BoundaryIn(int64_t pos) const { return Boundary(text_, pos); }

int64_t Edit::CharCount() const { return CharsOf(text_); }

void Edit::ReplaceText(int start, int length, std::string_view v) {
  // Works on a copy so that SetText can compare old with new, and clamp and report in one place.
  std::string text = text_;
  const auto from = static_cast<size_t>(std::clamp(start, 0, TextLength()));
  text.replace(from, static_cast<size_t>(std::max(length, 0)), v);
  SetText(text);
}

CustomMemo::CustomMemo(Component* owner, std::string name) : TextControl(owner, std::move(name)) {
  // Changes made by SetText, TakeLines and ReplaceText come back through this handler, so those
  // methods report nothing themselves.
  lines_.OnChange = [this] { LinesChanged(); };
}

std::string CustomMemo::Text() const {
  // Built only when asked, and kept until the lines change.
  if (textVersion_ != lines_.Version() || !textValid_) {
    text_ = detail::MemoText(lines_);
    textVersion_ = lines_.Version();
    // Before the first build textVersion_ belongs to no text, so a version that happens to match
    // proves nothing without this flag.
    textValid_ = true;
  }
  return text_;
}

void CustomMemo::SetText(std::string_view v) {
  if (HoldsText(*this, v)) return;
  lines_.SetText(v);
}

void CustomMemo::TakeLines(text::Strings&& lines) {
  // The cheap comparisons go first, and the lines themselves are compared only when the byte
  // counts agree. Equal lines are not taken over, so no change is reported for them.
  const bool same = lines.Bytes() == lines_.Bytes() && lines.EndsWithLineBreak() == lines_.EndsWithLineBreak() &&
                    lines.Lines() == lines_.Lines();
  if (!same) lines_.Assign(std::move(lines));
}

int CustomMemo::TextLength() const {
  const int shown = lines_.ShownCount();
  if (shown == 0) return 0;
  // The start of the last shown line plus its size, without joining the text. After a final break
  // the last shown line is an empty one: "a\r\n" shows two lines, the second starts at 3, and the
  // length is 3.
  return static_cast<int>(lines_.LineStart(shown - 1) + static_cast<int64_t>(lines_.Shown(shown - 1).size()));
}

std::string CustomMemo::TextRange(int start, int length) const {
  const int size = TextLength();
  const int from = std::clamp(start, 0, size);
  const int to = static_cast<int>(std::clamp<int64_t>(int64_t{from} + std::max(length, 0), from, size));
  std::string range;
  const int last = LineFromChar(to);
  for (int line = LineFromChar(from); line <= last && from < to; ++line) {
    const int64_t lineStart = lines_.LineStart(line);
    std::string piece = lines_.Shown(line);
    if (line + 1 < lines_.ShownCount()) piece += kLineBreak;
    // Both cuts are relative to the line, whose piece includes its break. For "ab\r\ncd", start 1
    // and length 4, the first line gives "b\r\n" (bytes 1 to 4 of its piece) and the second gives
    // "c" (bytes 0 to 1).
    const auto cutFrom = static_cast<size_t>(std::max<int64_t>(from - lineStart, 0));
    const auto cutTo = static_cast<size_t>(std::min<int64_t>(to - lineStart, static_cast<int64_t>(piece.size())));
    if (cutFrom < cutTo) range.append(piece, cutFrom, cutTo - cutFrom);
  }
  return range;
}

int CustomMemo::LineFromChar(int pos) const {
  const int count = lines_.Count();
  if (lines_.EndsWithLineBreak() && pos >= lines_.LineStart(count)) return count;
  return lines_.LineAt(pos);
}

int CustomMemo::LineIndex(int line) const {
  if (line == 0) return 0;
  if (line < 0 || line >= lines_.ShownCount()) return -1;
  return static_cast<int>(lines_.LineStart(line));
}

// A position inside a line break goes back to its start: CR LF is one character.
int CustomMemo::BoundaryIn(int64_t pos) const {
  // The start, where a memo's caret mostly stays while lines are added.
  if (pos <= 0) return 0;
  const int clamped = static_cast<int>(std::clamp<int64_t>(pos, 0, TextLength()));
  if (lines_.ShownCount() == 0) return 0;
  const int line = LineFromChar(clamped);
  const int lineStart = LineIndex(line);
  // Shown() has no break, so a position between CR and LF lies past the line's bytes and comes
  // back to its end: in "ab\r\ncd", position 3 gives 2.
  return lineStart + static_cast<int>(text::CharStart(lines_.Shown(line), static_cast<size_t>(clamped - lineStart)));
}

TextControl::Surroundings CustomMemo::Around(int pos) const {
  const int shown = lines_.ShownCount();
  if (shown == 0) return {};
  const int line = LineFromChar(std::clamp(pos, 0, TextLength()));
  // One line to each side is enough for Up and Down, and for a step or an erase across a line
  // break. At the first or last line there is no neighbour to add, so LineAboveOrBelow reads the
  // edge of this piece correctly as the edge of the text.
  const int first = std::max(line - 1, 0);
  const int last = std::min(line + 1, shown - 1);
  Surroundings near{{}, LineIndex(first)};
  for (int i = first; i <= last; ++i) {
    if (i > first) near.Text += kLineBreak;
    near.Text += lines_.Shown(i);
  }
  return near;
}

int64_t CustomMemo::CharCount() const {
  // Each break between shown lines counts as one character, as in CharsOf, so maxLength_ means the
  // same for a memo and an edit. With no lines the count stays at 0.
  const int breaks = std::max(lines_.ShownCount() - 1, 0);
  return static_cast<int64_t>(lines_.Chars()) + breaks;
}

// Only the lines from the one that holds start to the one that holds its end change.
void CustomMemo::ReplaceText(int start, int length, std::string_view v) {
  const int size = TextLength();
  const int from = std::clamp(start, 0, size);
  const int to = static_cast<int>(std::clamp<int64_t>(int64_t{from} + std::max(length, 0), from, size));
  // Replacing a range with the same bytes changes no line and reports nothing.
  if (TextRange(from, to - from) == v) return;
  const bool empty = lines_.ShownCount() == 0;
  const int first = LineFromChar(from);
  const int last = LineFromChar(to);
  std::string joined;
  if (!empty) {
    const std::string& head = lines_.Shown(first);
    const std::string& tail = lines_.Shown(last);
    const auto headBytes = std::min(static_cast<size_t>(from - LineIndex(first)), head.size());
    const auto tailFrom = std::min(static_cast<size_t>(to - LineIndex(last)), tail.size());
    joined.reserve(headBytes + v.size() + tail.size() - tailFrom);
    joined.append(head, 0, headBytes).append(v).append(tail, tailFrom);
  } else {
    joined = v;
  }
  // LinesChanged takes this during the call below and passes it on to LinesEdited. A change made
  // through the lines directly leaves it empty, which tells the two kinds apart.
  pendingEdit_ = TextEdit{from, to - from, static_cast<int>(v.size())};
  lines_.ReplaceShown(first, empty ? 0 : last - first + 1, text::SplitAtBreaks(joined));
  pendingEdit_.reset();
}

// Added in 64 bits, so that a huge scroll count is clamped by ShowFromLine instead of overflowing.
void CustomMemo::LineScroll(int lines) { ShowFromLine(int64_t{topLine_} + lines); }

void CustomMemo::ScrollCaret() {
  const int line = LineFromChar(selStart_);
  const int shown = std::max(VisibleLines(), 1);
  if (line < topLine_)
    ShowFromLine(line);
  else if (line >= topLine_ + shown)
    ShowFromLine(int64_t{line} - shown + 1);
}

// The added pixel lets a last line that is one pixel short count as visible: 149 pixels at a line
// height of 15 give 10 lines. The lower bound of 1 prevents a division by zero.
int CustomMemo::VisibleLines() const { return (ClientHeight() + 1) / std::max(Font().Height(), 1); }

namespace {

// Advances of the characters of one font, each measured once.
class CharWidths {
public:
  // Keeps a reference, so the font has to outlive this object.
  explicit CharWidths(const gfx::Font& font) : font_(font) {}
  int Of(std::string_view ch) {
    // A double-byte character becomes lead byte times 256 plus trail byte. The casts to unsigned
    // char keep bytes above 0x7F from being sign-extended and spoiling the key.
    const uint16_t code = ch.size() == 2 ? static_cast<uint16_t>(static_cast<unsigned char>(ch[0]) << 8 |
                                                                 static_cast<unsigned char>(ch[1]))
                                         : static_cast<unsigned char>(ch[0]);
    auto [it, added] = widths_.try_emplace(code, 0);
    if (added) it->second = gfx::fonts::LayOut(font_, ch).width;
    return it->second;
  }

private:
  const gfx::Font& font_;
  std::unordered_map<uint16_t, int> widths_;
};

// A row may end after a blank and on either side of a double-byte
// character; a word of single-byte letters stays whole while it fits a row.
void WrapLine(std::string_view line, int width, CharWidths& widths, std::vector<std::string>& rows) {
  size_t rowStart = 0, lastBreak = 0;
  int x = 0;
  for (size_t pos = 0; pos < line.size();) {
    const size_t length = text::CharLength(line, pos);
    // Set before the overflow test, so that a double-byte character that does not fit can itself
    // start the next row.
    if (length == 2) lastBreak = pos;
    const int advance = widths.Of(line.substr(pos, length));
    // The second condition gives each row at least one character, without which a width smaller
    // than a character would keep the loop here forever.
    if (x + advance > width && pos > rowStart) {
      // With width 5 and advances of 1, "ab cdef" overflows at "e". The last break is 3, so the
      // row is "ab " and "cd" moves down, giving "cdef". Without a break in the row the cut falls
      // at pos, and "abcdefg" becomes "abcde" and "fg".
      const size_t cut = lastBreak > rowStart ? lastBreak : pos;
      rows.emplace_back(line.substr(rowStart, cut - rowStart));
      rowStart = cut;
      x = 0;
      // The characters carried over to the new row have been passed already, so their widths are
      // added up again here.
      for (size_t k = cut; k < pos; k += text::CharLength(line, k)) x += widths.Of(line.substr(k, text::CharLength(line, k)));
      continue;  // the character is measured again against the new row
    }
    x += advance;
    pos += length;
    if (length == 2 || line[pos - 1] == ' ') lastBreak = pos;
  }
  // Also gives an empty line its one empty row.
  rows.emplace_back(line.substr(rowStart));
}

std::vector<std::string> WrapLines(const std::vector<std::string>& lines, int width, CharWidths& widths) {
  std::vector<std::string> rows;
  rows.reserve(lines.size());
  for (const std::string& line : lines) WrapLine(line, width, widths, rows);
  return rows;
}

// The rows at the client width; when they are more than the height shows,
// the scroll bar takes its room and the rows are wrapped again.
struct Wrapping {
  int width = 1;
  std::vector<std::string> rows;
};

Wrapping WrapAsShown(const std::vector<std::string>& lines, int clientWidth, int visibleLines, const gfx::Font& font) {
  CharWidths widths(font);
  const int whole = std::max(1, clientWidth - 2 * kMemoTextMargin);
  Wrapping wrapping{whole, WrapLines(lines, whole, widths)};
  // Rows that exactly fill the height need no scroll bar. TextWidth and WrappedLines both come
  // through here, so the width one reports is the width the other wrapped at.
  if (static_cast<int>(wrapping.rows.size()) <= visibleLines) return wrapping;
  wrapping.width = std::max(1, whole - kScrollBarExtent);
  wrapping.rows = WrapLines(lines, wrapping.width, widths);
  return wrapping;
}

}  // namespace

int CustomMemo::TextWidth() const {
  if (!wordWrap_) return std::max(1, ClientWidth() - 2 * kMemoTextMargin);
  return WrapAsShown(lines_.Lines(), ClientWidth(), VisibleLines(), Font()).width;
}

std::vector<std::string> CustomMemo::WrappedLines() const {
  if (!wordWrap_) return lines_.Lines();
  return WrapAsShown(lines_.Lines(), ClientWidth(), VisibleLines(), Font()).rows;
}

void CustomMemo::ShowFromLine(int64_t line) {
  // topLine_ counts lines of the text, not wrapped rows, and the last line may stand at the top.
  // With no lines the range is just 0.
  const int last = std::max(lines_.ShownCount() - 1, 0);
  SetProperty(topLine_, static_cast<int>(std::clamp<int64_t>(line, 0, last)), Property::TopLine);
}

void CustomMemo::LinesChanged() {
  // Lines gone from the end take the view with them.
  ShowFromLine(topLine_);
  ClampSelection();
  // Moved over after the view and selection are repaired, and kept only while LinesEdited runs, so
  // that the edit is not mistaken for a later one.
  lastTextEdit_ = std::exchange(pendingEdit_, std::nullopt);
  LinesEdited();
  lastTextEdit_.reset();
  // Follows LinesEdited, so that the formatting already fits the new lines when the peer hears of
  // them; OnChange comes after both, from TextEdited.
  ReportLines();
  TextEdited();
}

// Lines only added at the end since the peer's last sync are news to it
// alone; anything else changes the lines ChangedLines() names.
void CustomMemo::ReportLines() {
  const text::LineChange change = lines_.ChangedLines();
  if (!change.Any()) return;
  // With 10 lines synced, a line inserted at 10 is an append, while one inserted at 4 or any line
  // removed is reported as Text.
  Changed(change.Removed == 0 && change.First >= linesSynced_ ? Property::LinesAppended : Property::Text);
}

void CustomMemo::PeerSynced() {
  // Both steps belong together: the record of changed lines starts afresh, and the line count it
  // is measured against becomes the present one.
  lines_.ForgetChanges();
  linesSynced_ = lines_.ShownCount();
}

int RichEdit::FindText(std::string_view what, int start, int length) const {
  const std::string all = Text();
  if (start < 0 || length < 0 || static_cast<size_t>(start) > all.size()) return -1;
  // The text is cut at the end of the range, so a match has to lie wholly inside it. The front is
  // kept, so the result is a position in the whole text.
  const size_t end = std::min(all.size(), static_cast<size_t>(start) + static_cast<size_t>(length));
  const size_t at = text::FindText(std::string_view(all).substr(0, end), what, static_cast<size_t>(start));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// === Find with choices (text_controls.cpp) ===
int RichEdit::FindText(std::string_view what, int start, int length, bool matchCase, bool wholeWord) const {
  const std::string all = Text();
  if (start < 0 || length < 0 || static_cast<size_t>(start) > all.size()) return -1;
  // The search sees nothing behind the cut, so with wholeWord the characters that follow the range
  // play no part.
  const size_t end = std::min(all.size(), static_cast<size_t>(start) + static_cast<size_t>(length));
  const size_t at = text::FindText(std::string_view(all).substr(0, end), what, static_cast<size_t>(start), matchCase,
                                   wholeWord);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

RichEdit::TextAttributes RichEdit::BaseAttributes() const {
  // Read from the font on each call, so text outside the runs follows a later change of the font,
  // while runs keep the attributes they were given.
  const gfx::Font& font = Font();
  return {font.Color, (font.Style & gfx::fsBold) != 0, (font.Style & gfx::fsItalic) != 0,
          (font.Style & gfx::fsUnderline) != 0, 0, {}};
}

RichEdit::TextAttributes RichEdit::AttributesAt(int pos) const {
  // runs_ is sorted by start and its runs do not overlap, so only the last run starting at or
  // before pos can hold it. With runs at 2 to 5 and 8 to 10, position 6 finds the first run, which
  // has ended, and gets the base attributes.
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), pos,
                                      [](int at, const AttributeRun& run) { return at < run.Start; });
  if (after != runs_.begin() && pos < std::prev(after)->Start + std::prev(after)->Length)
    return std::prev(after)->Attributes;
  return BaseAttributes();
}

std::vector<RichEdit::ColorRun> RichEdit::ColorRuns() const {
  std::vector<ColorRun> colors;
  colors.reserve(runs_.size());
  for (const AttributeRun& run : runs_) colors.push_back({run.Start, run.Length, run.Attributes.Color});
  return colors;
}

void RichEdit::SetSelColor(gfx::Color c) {
  FormatSelection([c](TextAttributes& a) { a.Color = c; });
}

void RichEdit::SetSelStyle(gfx::FontStyle style, bool on) {
  bool TextAttributes::*flag = style == gfx::fsBold     ? &TextAttributes::Bold
                               : style == gfx::fsItalic ? &TextAttributes::Italic
                               : style == gfx::fsUnderline ? &TextAttributes::Underline
                                                           : nullptr;
  // A style with no flag in TextAttributes changes nothing.
  if (flag) FormatSelection([flag, on](TextAttributes& a) { a.*flag = on; });
}

void RichEdit::SetSelSize(int points) {
  FormatSelection([points](TextAttributes& a) { a.Size = points; });
}

void RichEdit::SetSelFontName(const std::string& name) {
  FormatSelection([&name](TextAttributes& a) { a.Name = name; });
}

void RichEdit::RestoreSelFormat() {
  const TextAttributes base = BaseAttributes();
  FormatSelection([&base](TextAttributes& a) {
    a.Color = base.Color;
    a.Bold = base.Bold, a.Italic = base.Italic, a.Underline = base.Underline;
  });
}

void RichEdit::FormatSelection(const std::function<void(TextAttributes&)>& change) {
  if (selLength_ > 0) {
    if (FormatRange(selStart_, selLength_, change)) Changed(Property::ColorRuns);
    return;
  }
  // With nothing selected, the change is kept for text typed at this spot. Further changes at the
  // same caret add up, such as bold and then a colour; at another position they start again from
  // the base attributes.
  if (!typing_ || typingAt_ != selStart_) typing_ = BaseAttributes();
  change(*typing_);
  typingAt_ = selStart_;
}

// The parts of runs outside the range keep their attributes; each part
// inside, and each gap between runs there, takes the change. False when
// the runs stay as they were.
bool RichEdit::FormatRange(int start, int length, const std::function<void(TextAttributes&)>& change) {
  const int end = start + length;
  const auto changed = [&change](TextAttributes a) {
    change(a);
    return a;
  };
  // Runs that end at or before start are copied as they are. With a red run at 2 to 6 and bold set
  // on 4 to 9, the loop gives red at 2 to 4 and red bold at 4 to 6, and the rest, 6 to 9, becomes
  // the base attributes with bold.
  auto it = std::partition_point(runs_.begin(), runs_.end(),
                                 [start](const AttributeRun& r) { return r.Start + r.Length <= start; });
  std::vector<AttributeRun> runs(runs_.begin(), it);
  runs.reserve(runs_.size() + 2);
  int pos = start;
  for (; it != runs_.end() && it->Start < end; ++it) {
    const int runEnd = it->Start + it->Length;
    if (it->Start < start) runs.push_back({it->Start, start - it->Start, it->Attributes});
    if (it->Start > pos) runs.push_back({pos, it->Start - pos, changed(BaseAttributes())});
    const int from = std::max(it->Start, start), to = std::min(runEnd, end);
    runs.push_back({from, to - from, changed(it->Attributes)});
    if (runEnd > end) runs.push_back({end, runEnd - end, it->Attributes});
    pos = to;
  }
  if (pos < end) runs.push_back({pos, end - pos, changed(BaseAttributes())});
  runs.insert(runs.end(), it, runs_.end());
  if (runs == runs_) return false;
  // runsText_ is the text that the run positions refer to, and FollowEdit needs it to tell what an
  // edit removed. It is kept only while there are runs, so the first run takes the copy.
  if (runs_.empty()) runsText_ = Text();
  runs_ = std::move(runs);
  return true;
}

void RichEdit::SetParagraphAlignment(Alignment a) {
  // An empty list stands for left alignment throughout, so the list is built only when another
  // alignment is first set.
  if (alignments_.empty() && a == Alignment::Left) return;
  alignments_.resize(static_cast<size_t>(std::max(Lines().ShownCount(), 1)), Alignment::Left);
  const int first = LineFromChar(selStart_);
  const int last = std::min(LineFromChar(selLength_ > 0 ? selStart_ + selLength_ - 1 : selStart_),
                            static_cast<int>(alignments_.size()) - 1);
  if (std::all_of(alignments_.begin() + first, alignments_.begin() + last + 1, [a](Alignment b) { return a == b; }))
    return;
  std::fill(alignments_.begin() + first, alignments_.begin() + last + 1, a);
  Changed(Property::ColorRuns);
}

RichEdit::Alignment RichEdit::ParagraphAlignment(int line) const {
  return line >= 0 && line < static_cast<int>(alignments_.size()) ? alignments_[static_cast<size_t>(line)]
                                                                   : Alignment::Left;
}

void RichEdit::PropertyChanged(Property p) {
  CustomMemo::PropertyChanged(p);
  if (p == Property::TopLine && OnVScroll) OnVScroll(this);
  if (p == Property::Selection && OnSelectionChange) OnSelectionChange(this);
}

// An edit of the selection names its bytes. For a change made through Lines
// they lie within the lines it replaced, found from the lengths before and
// after and the unchanged lines behind them, less what those lines kept at
// their head and tail: no edit walks the whole text.
CustomMemo::TextEdit RichEdit::FollowEdit() {
  TextEdit edit;
  if (LastTextEdit()) {
    edit = *LastTextEdit();
  } else {
    const text::Strings& lines = Lines();
    const text::LineChange change = lines.LastChange();
    const int was = static_cast<int>(runsText_.size()), length = TextLength();
    const int after = change.First + change.Added;
    const int tail = after < lines.ShownCount() ? length - LineIndex(after) : 0;
    const int head = static_cast<int>(lines.LineStart(std::min(change.First, lines.Count())));
    // When the last lines go, the break before them goes too. From "aa\r\nbb" to "aa", length -
    // tail caps the start at 2, and the 4 bytes "\r\nbb" count as removed.
    const int start = std::max(0, std::min({head, was - tail, length - tail}));
    edit = {start, std::max(was - tail - start, 0), std::max(length - tail - start, 0)};
  }
  const std::string now = TextRange(edit.Start, edit.Added);
  const std::string_view old = std::string_view(runsText_).substr(static_cast<size_t>(edit.Start),
                                                                   static_cast<size_t>(edit.Removed));
  const size_t shorter = std::min(old.size(), now.size());
  const size_t same = static_cast<size_t>(std::mismatch(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(shorter),
                                                        now.begin()).first - old.begin());
  // The tail may use only what the head has left, so no byte counts twice: from "aa" to "aaa" the
  // head takes 2, the tail 0, and one byte is added at the end.
  size_t sameTail = 0;
  while (sameTail < shorter - same && old[old.size() - 1 - sameTail] == now[now.size() - 1 - sameTail]) ++sameTail;
  // Brings the copy up to date for the next edit, so this method must run exactly once for each
  // change while there are runs.
  runsText_.replace(static_cast<size_t>(edit.Start), static_cast<size_t>(edit.Removed), now);
  const int kept = static_cast<int>(same + sameTail);
  return {edit.Start + static_cast<int>(same), edit.Removed - kept, edit.Added - kept};
}

// Runs before the edit stay, runs behind it move by the change of length,
// and the parts of runs inside it go with the text they formatted.
void RichEdit::MoveRuns(const TextEdit& edit) {
  const int editEnd = edit.Start + edit.Removed;
  const int shift = edit.Added - edit.Removed;
  const auto first = std::partition_point(runs_.begin(), runs_.end(),
                                          [&edit](const AttributeRun& r) { return r.Start + r.Length <= edit.Start; });
  auto last = first;
  std::vector<AttributeRun> pieces;
  for (; last != runs_.end() && last->Start < editEnd; ++last) {
    const int runEnd = last->Start + last->Length;
    // A run at 2 to 8 with 2 bytes replaced by 5 at 4 leaves pieces at 2 to 4 and 6 to 8. The
    // second moves by 3 to 9 to 11, and the new text between them has no run. Text inserted at the
    // edge of a run does not join it either.
    if (last->Start < edit.Start) pieces.push_back({last->Start, edit.Start - last->Start, last->Attributes});
    if (runEnd > editEnd) pieces.push_back({editEnd, runEnd - editEnd, last->Attributes});
  }
  for (auto it = last; it != runs_.end(); ++it) it->Start += shift;
  for (AttributeRun& piece : pieces)
    if (piece.Start >= editEnd) piece.Start += shift;
  const auto at = runs_.erase(first, last);
  runs_.insert(at, pieces.begin(), pieces.end());
}

// Lines inserted on their own are left-aligned; lines that replace others
// (a line edited, split or joined) take the first replaced line's alignment.
void RichEdit::MoveAlignments() {
  if (alignments_.empty()) return;
  const text::LineChange change = Lines().LastChange();
  // Both bounds are cut to the list, which may be shorter than the line numbers in the change.
  const auto first = static_cast<size_t>(std::min(change.First, static_cast<int>(alignments_.size())));
  const auto removed = std::min(static_cast<size_t>(change.Removed), alignments_.size() - first);
  const Alignment kept = removed > 0 ? alignments_[first] : Alignment::Left;
  const auto at = alignments_.erase(alignments_.begin() + static_cast<std::ptrdiff_t>(first),
                                    alignments_.begin() + static_cast<std::ptrdiff_t>(first + removed));
  alignments_.insert(at, static_cast<size_t>(change.Added), kept);
  alignments_.resize(static_cast<size_t>(std::max(Lines().ShownCount(), 1)), Alignment::Left);
}

// Text inserted where the typing attributes were set takes them, and they
// follow it; any other change of the text drops them.
void RichEdit::TakeTypingAttributes() {
  if (!typing_) return;
  const std::optional<TextEdit>& edit = LastTextEdit();
  // A change made through Lines has no edit to compare and drops the attributes as well.
  if (!edit || edit->Start != typingAt_) return typing_.reset();
  if (edit->Added == 0) return;
  const TextAttributes typed = *typing_;
  FormatRange(edit->Start, edit->Added, [&typed](TextAttributes& a) { a = typed; });
  // After one byte typed at 4 the spot moves to 5, so the next character takes the same
  // attributes. A deletion that starts at the spot has returned above and keeps them.
  typingAt_ += edit->Added;
}

void RichEdit::LinesEdited() {
  // Noted first, because the steps below may remove the last run or the typing attributes, and the
  // change still has to be reported then.
  const bool formatted = !runs_.empty() || typing_ || !alignments_.empty();
  // The old runs have to reach their new positions before TakeTypingAttributes formats the
  // inserted range, which is given in positions of the new text.
  if (!runs_.empty()) MoveRuns(FollowEdit());
  TakeTypingAttributes();
  MoveAlignments();
  if (runs_.empty()) runsText_.clear();
  if (formatted) Changed(Property::ColorRuns);
}

}  // namespace forms
