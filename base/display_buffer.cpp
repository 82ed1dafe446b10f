// DisplayBuffer: byte-addressed edits of the caption display's lines.
#include "base/display_buffer.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/line_breaks.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace {

int Size(const std::string& s) { return static_cast<int>(s.size()); }

// Calls piece with text in order: the runs between line breaks as they
// stand, and CR LF for each line break (lone CR, lone LF or CR LF).
template <class Piece>
void ForEachPieceWithCrLf(std::string_view text, Piece piece) {
  size_t start = 0;
  for (size_t at = text::FindLineBreak(text); at != std::string_view::npos; at = text::FindLineBreak(text, start)) {
    piece(text.substr(start, at - start));
    piece(kCrLf);
    // A CR at the very end of text compares unequal to CR LF and is skipped as one byte.
    start = at + (text.compare(at, 2, kCrLf) == 0 ? 2 : 1);
  }
  piece(text.substr(start));
}

}  // namespace

std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachPieceWithCrLf(text, [&](std::string_view piece) { out += piece; });
  return out;
}

// Adds up the same pieces that WithCrLf joins, so the two agree on every text.
int SizeWithCrLf(std::string_view text) {
  size_t size = 0;
  ForEachPieceWithCrLf(text, [&](std::string_view piece) { size += piece.size(); });
  return static_cast<int>(size);
}

// Every line takes at least its line break: the room for that many lines is
// kept from the start, so that the list never moves its lines to grow.
DisplayBuffer::DisplayBuffer(forms::RichEdit& edit, std::function<void()> onTrimmedLinesLost)
    : edit_(edit), trimmed_(sj(u8"表示の記録"), std::move(onTrimmedLinesLost)) {
  Edited().Reserve(kCapacity / 2);
}

std::string_view DisplayBuffer::LastLine() const {
  const auto& lines = Lines().Lines();
  return lines.empty() ? std::string_view() : std::string_view(lines.back());
}

int DisplayBuffer::Length() const {
  // The cached length counts only for the list version it was taken at; after a change made past
  // this buffer the lines are counted again. "ab" and "c" give 4 + 3 = 7.
  if (lengthVersion_ != Lines().Version()) {
    int total = 0;
    for (const std::string& line : Lines().Lines()) total += Size(line) + 2;
    length_ = total;
    lengthVersion_ = Lines().Version();
  }
  return length_;
}

const std::deque<int64_t>& DisplayBuffer::LineStarts() const {
  if (startsVersion_ != Lines().Version()) {
    starts_.clear();
    KeepStartsAfter(-1);
    startsVersion_ = Lines().Version();
  }
  return starts_;
}

void DisplayBuffer::KeepStartsAfter(int line) const {
  const auto& lines = Lines().Lines();
  starts_.resize(std::min({starts_.size(), lines.size(), static_cast<size_t>(std::max(line + 1, 0))}));
  if (starts_.empty() && !lines.empty()) starts_.push_back(origin_);
  for (size_t i = starts_.size(); i < lines.size(); ++i) starts_.push_back(starts_.back() + Size(lines[i - 1]) + 2);
}

int DisplayBuffer::LineOf(int offset) const {
  const std::deque<int64_t>& starts = LineStarts();
  return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), origin_ + offset) - starts.begin()) - 1;
}

std::optional<DisplayBuffer::Point> DisplayBuffer::PointAt(int offset) const {
  const int length = Length();
  if (offset < 0 || offset > length) return std::nullopt;
  if (offset == length) return Point{LineCount(), 0};
  // LineOf must come before StartOf: it brings starts_ up to date, and StartOf reads starts_
  // without a check.
  const int line = LineOf(offset);
  const int column = offset - StartOf(line);
  if (column > Size(Lines()[line])) return std::nullopt;  // between CR and LF
  return Point{line, column};
}

std::string DisplayBuffer::Slice(int offset, int count) const {
  const std::optional<Point> at = PointAt(offset);
  if (!at || count <= 0) return "";
  const auto& lines = Lines().Lines();
  std::string out;
  // Stops at the line that reaches count bytes, so a short slice of a long buffer copies few
  // lines; the surplus is cut off below.
  for (int i = at->line; i < LineCount() && Size(out) < count; ++i) {
    const std::string& line = lines[static_cast<size_t>(i)];
    out += i == at->line ? line.substr(static_cast<size_t>(at->column)) : line;
    out += kCrLf;
  }
  if (Size(out) > count) out.resize(static_cast<size_t>(count));
  return out;
}

bool DisplayBuffer::IsCharStart(int offset) const {
  const std::optional<Point> at = PointAt(offset);
  if (!at) return false;
  if (at->line == LineCount()) return true;
  const std::string& line = Lines()[at->line];
  // A column at the line's size is its CR LF. Elsewhere CharStart gives a smaller column for the
  // second byte of a double-byte character, and the offset is refused.
  return at->column == Size(line) || text::CharStart(line, static_cast<size_t>(at->column)) == static_cast<size_t>(at->column);
}

int DisplayBuffer::LastLinesStart(int lines) const {
  int start = Length() - 2;
  for (int i = LineCount() - 1; i >= 0 && i >= LineCount() - lines; --i) start -= Size(Lines()[i]) + 2;
  return std::max(start, 0);
}

int DisplayBuffer::Find(std::string_view what, int from) const {
  from = std::max(from, 0);
  if (what.empty() || from >= Length()) return -1;
  // Search from the start of from's line, so that characters are told apart
  // from their second bytes.
  std::optional<Point> at = PointAt(from);
  // from is inside the text here, so PointAt can have failed only between CR and LF, and one step
  // on is a line start or the end of the text.
  if (!at) at = PointAt(++from);  // between CR and LF
  const int lineStart = from - at->column;
  const std::string tail = Slice(lineStart, Length() - lineStart);
  // A line break is one character: no match starts or ends between its CR and LF.
  const auto splitsLineBreak = [&](size_t at) { return at > 0 && at < tail.size() && tail.compare(at - 1, 2, kCrLf) == 0; };
  size_t found = text::FindText(tail, what, static_cast<size_t>(at->column));
  // Both ends of a match are tested, so a search for a lone LF finds nothing inside a CR LF; the
  // search then goes on one byte further.
  while (found != std::string::npos && (splitsLineBreak(found) || splitsLineBreak(found + what.size())))
    found = text::FindText(tail, what, found + 1);
  return found == std::string::npos ? -1 : lineStart + static_cast<int>(found);
}

int DisplayBuffer::CharLengthBefore(int offset) const {
  const std::optional<Point> at = PointAt(offset);
  if (!at || offset == 0) return 0;
  if (at->column == 0) return 2;  // the line break of the line before
  const std::string_view head = std::string_view(Lines()[at->line]).substr(0, static_cast<size_t>(at->column));
  return static_cast<int>(head.size() - text::LastCharStart(head));
}

// Every edit of the lines goes through here. delta must be the exact change in bytes, CR LF
// included: it is not checked, and a wrong one would stay in Length() through later edits. Lines
// before firstLine must stay untouched, as their starts are not counted again.
template <class F>
void DisplayBuffer::Change(int delta, int firstLine, F&& edit) {
  const int before = Length();
  text::Strings& lines = Edited();
  // Read before the edit moves the version. Starts that were already stale are left so, for
  // LineStarts to make anew when next asked.
  const bool startsKept = startsVersion_ == lines.Version();
  lines.BeginUpdate();
  edit(lines);
  // Both caches are set before EndUpdate, so whatever it sets off finds positions that match the
  // new lines.
  length_ = before + delta;
  lengthVersion_ = lines.Version();
  if (startsKept) {
    KeepStartsAfter(firstLine);
    startsVersion_ = lines.Version();
  }
  lines.EndUpdate();
}

void DisplayBuffer::AddLine(std::string_view text) {
  std::vector<std::string> parts = text::SplitAtBreaks(text);
  int delta = 0;
  // Summed before the edit, which moves the parts away and leaves nothing to measure.
  for (const std::string& part : parts) delta += Size(part) + 2;
  Change(delta, LineCount(), [&](text::Strings& lines) {
    for (std::string& part : parts) lines.Add(std::move(part));
  });
}

void DisplayBuffer::JoinToLastLine(std::string_view text) {
  if (LineCount() == 0) return AddLine(text);
  std::vector<std::string> parts = text::SplitAtBreaks(text);
  int delta = 0;
  for (const std::string& part : parts) delta += Size(part) + 2;
  delta -= 2;  // the first part joins the last line
  // The last line is the first one changed; its own start stays, and only lines added behind it
  // need new ones.
  Change(delta, LineCount() - 1, [&](text::Strings& lines) {
    const int last = lines.Count() - 1;
    lines.Put(last, lines[last] + parts.front());
    for (size_t k = 1; k < parts.size(); ++k) lines.Add(std::move(parts[k]));
  });
}

int DisplayBuffer::Insert(int offset, std::string_view text) {
  if (text.empty() || !IsCharStart(offset)) return 0;
  const Point at = *PointAt(offset);
  const std::string inserted = WithCrLf(text);
  if (at.line == LineCount()) {
    AddLine(inserted);
    // Text put at the end becomes lines of its own, so the result counts a closing CR LF as well:
    // "ab" returns 4.
    return Size(inserted) + 2;
  }
  // Only the inserted text is split: the line's own bytes stay in it.
  const std::string& line = Lines()[at.line];
  std::vector<std::string> parts = text::SplitAtBreaks(inserted);
  // The first part takes the bytes before the column and the last part those from it on: "X", line
  // break, "Y" put into "abcd" at column 2 gives "abX" and "Ycd", 4 bytes more. A single part is
  // both first and last and gets both halves.
  parts.front().insert(0, line, 0, static_cast<size_t>(at.column));
  parts.back().append(line, static_cast<size_t>(at.column));
  Change(Size(inserted), at.line, [&](text::Strings& lines) {
    lines.Put(at.line, std::move(parts.front()));
    for (size_t k = 1; k < parts.size(); ++k) lines.Insert(at.line + static_cast<int>(k), std::move(parts[k]));
  });
  return Size(inserted);
}

int DisplayBuffer::Erase(int offset, int count) {
  // IsCharStart is true only where PointAt has a point, so both can be dereferenced below.
  if (count <= 0 || !IsCharStart(offset) || !IsCharStart(offset + count)) return 0;
  const Point from = *PointAt(offset);
  const Point to = *PointAt(offset + count);
  // Removing up to the end of the text must take whole lines, or the last
  // line would lose its line break.
  if (to.line == LineCount() && from.column != 0) return 0;
  const auto& lines = Lines().Lines();
  // Copied before the edit deletes the lines it comes from. With "abc" and "def", erasing 5 bytes
  // from offset 2 leaves "ab" + "f" = "abf".
  const std::string joined = to.line == LineCount() ? std::string()
                                                    : lines[static_cast<size_t>(from.line)].substr(0, static_cast<size_t>(from.column)) +
                                                          lines[static_cast<size_t>(to.line)].substr(static_cast<size_t>(to.column));
  Change(-count, from.line, [&](text::Strings& edited) {
    if (to.line == edited.Count()) {
      for (int i = edited.Count() - 1; i >= from.line; --i) edited.Delete(i);
      return;
    }
    // Deletes from the back, so the indexes still to be deleted do not shift.
    for (int i = to.line; i > from.line; --i) edited.Delete(i);
    edited.Put(from.line, joined);
  });
  return count;
}

void DisplayBuffer::Assign(std::vector<std::string> lines) {
  text::Strings counted;
  counted.Assign(std::move(lines));
  Assign(std::move(counted));
}

void DisplayBuffer::Assign(text::Strings&& lines) {
  lines.DropFinalLineBreak();
  // Measured after the final line break is dropped and before the lines are moved into the edit.
  const int delta = static_cast<int>(lines.Bytes()) + 2 * lines.Count() - Length();
  // A shorter text adds what it lacks to movedOut_, so ShownBytes does not fall: from 100 bytes to
  // 40, movedOut_ grows by 60.
  if (delta < 0) movedOut_ -= delta;
  Change(delta, -1, [&](text::Strings& edited) { edited.Assign(std::move(lines)); });
  trimmed_.DiscardInBackground();
}

DisplayBuffer::Trim DisplayBuffer::MakeRoom(int incoming) {
  const int length = Length();
  if (length + incoming <= kCapacity) return {};
  const auto& lines = Lines().Lines();
  Trim trim;
  // Leaves room for the incoming bytes as well: with 1000 of them the lines are cut to at most
  // 490520 bytes, so the text ends within kTrimTarget, 491520. An incoming size above the target
  // takes out every line.
  const int target = kTrimTarget - incoming;
  while (trim.lines < LineCount() && length - trim.bytes > target) {
    trim.bytes += Size(lines[static_cast<size_t>(trim.lines)]) + 2;
    ++trim.lines;
  }
  // Length() falls by the same number, so ShownBytes stays as it was.
  movedOut_ += trim.bytes;
  // The lines that stay keep their starts, counted from further on.
  Change(-trim.bytes, LineCount(), [&](text::Strings& edited) {
    trimmed_.Append(edited.TakeFirst(trim.lines));
    // starts_ may hold fewer entries than the lines trimmed, or none if no position was asked for
    // yet, hence the min.
    starts_.erase(starts_.begin(), starts_.begin() + std::min(static_cast<size_t>(trim.lines), starts_.size()));
    // Moves together with the erased starts: after 100 bytes are trimmed, a start kept as 250
    // reads as offset 150 without being rewritten.
    origin_ += trim.bytes;
  });
  return trim;
}

bool DisplayBuffer::SaveRecord(const std::string& fileName) const { return trimmed_.SaveJoined(Lines(), fileName); }
