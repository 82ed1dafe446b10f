#include "platform/text/strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/text/cp932.h"
#include "platform/text/file_read.h"

namespace text {

// One pass over the bytes: find_first_of("\r\n") looks each byte up in its
// set with a call of its own, a large part of a received line's cost.
size_t FindLineBreak(std::string_view text, size_t from) {
  if (from >= text.size()) return std::string_view::npos;
  const auto at = std::find_if(text.begin() + static_cast<ptrdiff_t>(from), text.end(),
                               [](char c) { return c == '\r' || c == '\n'; });
  return at == text.end() ? std::string_view::npos : static_cast<size_t>(at - text.begin());
}

std::vector<std::string> SplitAtBreaks(std::string_view text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t end; (end = FindLineBreak(text, start)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

namespace {

// Index must lie in [0, count).
void CheckIndex(int index, size_t count) {
  if (index < 0 || static_cast<size_t>(index) >= count) throw std::out_of_range("Strings index out of range");
}

// Only a line break at the very end ends the text with one.
bool EndsWithBreak(std::string_view text) { return !text.empty() && (text.back() == '\n' || text.back() == '\r'); }

// The pieces between breaks but for the empty one after a final break (or
// of an empty text). Split here, not by SplitAtBreaks and a pop: the piece
// more would double the list's room at every power of two, as a text of
// nothing but line breaks shows.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = FindLineBreak(text, start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

const std::string kNoLine;

// The index of line starts holds the nodes of the first lines that are
// built; lines inserted or removed leave those of the lines before them as
// they are, and the rest are built when the index is next walked, so that
// an edit costs the lines behind it, not the whole list.
size_t NodesHeld(const std::vector<int64_t>& index) { return index.empty() ? 0 : index.size() - 1; }

// Keeps the nodes of the lines before line, of count lines now; complete
// tells whether they are every line's.
void KeepNodesBefore(std::vector<int64_t>& index, bool& complete, size_t line, size_t count) {
  index.resize(std::min({NodesHeld(index), line, count}) + 1);
  complete = NodesHeld(index) == count;
}

}  // namespace

void Strings::ChangeSpan::Add(int countBefore, int first, int removed) {
  const int tail = countBefore - first - removed;
  if (!any_) {
    any_ = true;
    head_ = first;
    tail_ = tail;
    countAtReset_ = countBefore;
    return;
  }
  head_ = std::min(head_, first);
  tail_ = std::min(tail_, tail);
}

LineChange Strings::ChangeSpan::Get(int countNow) const {
  if (!any_) return {countNow, 0, 0};
  return {head_, countAtReset_ - head_ - tail_, countNow - head_ - tail_};
}

void Strings::Add(std::string line) {
  const int before = ShownCount();
  Counted(line, 1);
  lines_.push_back(std::move(line));
  IndexAppend();
  Changed(before, Count() - 1, 0);
}

void Strings::Insert(int index, std::string line) {
  CheckIndex(index, lines_.size() + 1);
  const int before = ShownCount();
  Counted(line, 1);
  lines_.insert(lines_.begin() + index, std::move(line));
  KeepNodesBefore(index_, indexValid_, static_cast<size_t>(index), lines_.size());
  Changed(before, index, 0);
}

void Strings::Delete(int index) {
  CheckIndex(index, lines_.size());
  const int before = ShownCount();
  Counted(lines_[static_cast<size_t>(index)], -1);
  lines_.erase(lines_.begin() + index);
  KeepNodesBefore(index_, indexValid_, static_cast<size_t>(index), lines_.size());
  // The last line gone takes the final line break with it.
  const bool breakGone = lines_.empty() && std::exchange(endsWithBreak_, false);
  Changed(before, index, breakGone ? 2 : 1);
}

void Strings::Put(int index, std::string line) {
  CheckIndex(index, lines_.size());
  const int before = ShownCount();
  std::string& old = lines_[static_cast<size_t>(index)];
  IndexUpdate(index, static_cast<int64_t>(line.size()) - static_cast<int64_t>(old.size()));
  if (line != old) {
    Counted(old, -1);
    Counted(line, 1);
  }
  old = std::move(line);
  Changed(before, index, 1);
}

std::vector<std::string> Strings::TakeFirst(int count) {
  count = std::clamp(count, 0, Count());
  if (count == 0) return {};
  const int before = ShownCount();
  const auto end = lines_.begin() + count;
  std::vector<std::string> taken(std::make_move_iterator(lines_.begin()), std::make_move_iterator(end));
  // The characters of the lines taken are counted only when asked for next.
  charsKnown_ = false;
  for (const std::string& line : taken) Counted(line, -1);
  lines_.erase(lines_.begin(), end);
  KeepNodesBefore(index_, indexValid_, 0, lines_.size());
  // The last line gone takes the final line break with it.
  const bool breakGone = lines_.empty() && std::exchange(endsWithBreak_, false);
  Changed(before, 0, count + (breakGone ? 1 : 0));
  return taken;
}

void Strings::Clear() {
  const int before = ShownCount();
  lines_.clear();
  endsWithBreak_ = false;
  Recount();
  KeepNodesBefore(index_, indexValid_, 0, 0);
  Changed(before, 0, before);
}

std::pair<int, int> Strings::KeptAround(const std::vector<std::string>& lines, bool breakAfter) const {
  const auto head = static_cast<int>(
      std::mismatch(lines_.begin(), lines_.end(), lines.begin(), lines.end()).first - lines_.begin());
  const int keepable = std::min(Count(), static_cast<int>(lines.size())) - head;
  int tail = 0;
  if (breakAfter == endsWithBreak_)
    while (tail < keepable && lines_[lines_.size() - 1 - static_cast<size_t>(tail)] ==
                                  lines[lines.size() - 1 - static_cast<size_t>(tail)])
      ++tail;
  if (breakAfter && endsWithBreak_) ++tail;  // the empty line after the break stays too
  return {head, tail};
}

void Strings::Assign(std::vector<std::string> lines, bool endsWithLineBreak) {
  const int before = ShownCount();
  const bool breakAfter = endsWithLineBreak && !lines.empty();
  const auto [head, tail] = KeptAround(lines, breakAfter);
  // Only the lines between those kept at both ends change the counts: they
  // are counted out and in, unless counting the new lines afresh costs less.
  // The empty line after a final break that both have is no line of either.
  const int linesTail = tail - (breakAfter && endsWithBreak_ ? 1 : 0);
  const size_t kept = static_cast<size_t>(head + linesTail);
  const bool recount = lines_.size() - kept + lines.size() - kept >= lines.size();
  if (!recount) CountedBetween(head, linesTail, -1);
  TakeLines(std::move(lines));
  endsWithBreak_ = breakAfter;
  if (recount)
    Recount();
  else
    CountedBetween(head, linesTail, 1);
  KeepNodesBefore(index_, indexValid_, static_cast<size_t>(head), lines_.size());
  Changed(before, head, before - head - tail);
}

void Strings::Assign(const Strings& other) {
  if (&other != this) Assign(other.lines_, other.endsWithBreak_);
}

void Strings::Assign(Strings&& other) {
  if (&other == this) return;
  const int before = ShownCount();
  const auto [head, tail] = KeptAround(other.lines_, other.endsWithBreak_);
  TakeLines(std::exchange(other.lines_, {}));
  endsWithBreak_ = std::exchange(other.endsWithBreak_, false);
  bytes_ = std::exchange(other.bytes_, 0);
  chars_ = std::exchange(other.chars_, 0);
  charsKnown_ = std::exchange(other.charsKnown_, true);
  TakeIndex(std::exchange(other.index_, {}));
  indexValid_ = std::exchange(other.indexValid_, false);
  other.roomBefore_ = 0;
  Changed(before, head, before - head - tail);
}

void Strings::AddStrings(const Strings& other) {
  if (other.lines_.empty()) return;
  std::vector<std::string> added = other.lines_;
  if (other.endsWithBreak_) added.emplace_back();
  // The final line break of this list, if any, becomes the break before the added lines.
  ReplaceShown(Count(), endsWithBreak_ ? 1 : 0, std::move(added));
}

void Strings::AddStrings(Strings&& other) {
  if (&other == this) return AddStrings(std::as_const(other));
  const size_t room = other.RoomFor(lines_.size());
  if (other.lines_.size() == room) return;
  const int before = ShownCount();
  const int first = Count();
  // The final line break of this list, if any, becomes the break before the added lines.
  const int removed = std::exchange(endsWithBreak_, std::exchange(other.endsWithBreak_, false)) ? 1 : 0;
  bytes_ += std::exchange(other.bytes_, 0);
  chars_ += std::exchange(other.chars_, 0);
  charsKnown_ = std::exchange(other.charsKnown_, true) && charsKnown_;
  if (room == lines_.size()) {
    const bool indexed = std::exchange(other.indexValid_, false) && (room == 0 || indexValid_);
    if (indexed && room > 0) CarryIndexInto(other.index_);
    std::move(lines_.begin(), lines_.end(), other.lines_.begin());
    TakeLines(std::exchange(other.lines_, {}));
    TakeIndex(std::exchange(other.index_, {}));
    KeepNodesBefore(index_, indexValid_, indexed ? lines_.size() : 0, lines_.size());
  } else {
    lines_.reserve(lines_.size() + other.lines_.size());
    for (std::string& line : other.lines_) {
      lines_.push_back(std::move(line));
      IndexAppend();
    }
    other.lines_.clear();
    KeepNodesBefore(other.index_, other.indexValid_, 0, 0);
  }
  Changed(before, first, removed);
}

void Strings::MakeRoomBefore(int count) {
  const int before = ShownCount();
  const auto room = static_cast<size_t>(std::max(count, 0));
  lines_.insert(lines_.begin(), room, std::string());
  KeepNodesBefore(index_, indexValid_, 0, lines_.size());
  BuildIndex();
  Changed(before, 0, 0);
  roomBefore_ = room;
}

// Nodes that end within this list's lines are its own; those that reach
// past them weighed its lines as empty ones, each its line break alone.
void Strings::CarryIndexInto(std::vector<int64_t>& roomIndex) const {
  const size_t count = lines_.size();
  std::copy(index_.begin(), index_.end(), roomIndex.begin());
  const int64_t weight = LineStart(Count());
  for (size_t i = count + (count & (~count + 1)); i < roomIndex.size(); i += i & (~i + 1)) {
    const size_t from = i - (i & (~i + 1));
    roomIndex[i] += weight - LineStart(static_cast<int>(from)) - 2 * static_cast<int64_t>(count - from);
  }
}

size_t Strings::RoomFor(size_t count) {
  size_t room = std::min(std::exchange(roomBefore_, 0), lines_.size());
  const size_t surplus = room >= count ? room - count : room;
  if (surplus > 0) {
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(surplus));
    KeepNodesBefore(index_, indexValid_, 0, lines_.size());
    room -= surplus;
  }
  return room;
}

void Strings::DropFinalLineBreak() {
  if (!endsWithBreak_) return;
  const int before = ShownCount();
  endsWithBreak_ = false;
  Changed(before, Count(), 1);
}

const std::string& Strings::Shown(int i) const {
  CheckIndex(i, static_cast<size_t>(ShownCount()));
  return i < Count() ? lines_[static_cast<size_t>(i)] : kNoLine;
}

void Strings::ReplaceShown(int first, int removed, std::vector<std::string> added) {
  const int before = ShownCount();
  CheckIndex(first, static_cast<size_t>(before) + 1);
  removed = std::clamp(removed, 0, before - first);
  const bool reachesEnd = first + removed == before;
  // Work on the shown lines: the empty line after a final break becomes real.
  const bool hadBreak = std::exchange(endsWithBreak_, false);
  if (hadBreak) {
    lines_.emplace_back();
    IndexAppend();
  }
  const auto at = static_cast<size_t>(first);
  const size_t common = std::min(static_cast<size_t>(removed), added.size());
  for (size_t i = 0; i < common; ++i) {
    IndexUpdate(first + static_cast<int>(i),
                static_cast<int64_t>(added[i].size()) - static_cast<int64_t>(lines_[at + i].size()));
    Counted(lines_[at + i], -1);
    Counted(added[i], 1);
    lines_[at + i] = std::move(added[i]);
  }
  if (static_cast<size_t>(removed) > common) {
    for (size_t i = common; i < static_cast<size_t>(removed); ++i) Counted(lines_[at + i], -1);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at + common),
                 lines_.begin() + static_cast<std::ptrdiff_t>(at) + removed);
    KeepNodesBefore(index_, indexValid_, at + common, lines_.size());
  } else if (added.size() > common) {
    for (size_t i = common; i < added.size(); ++i) Counted(added[i], 1);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at + common),
                  std::make_move_iterator(added.begin() + static_cast<std::ptrdiff_t>(common)),
                  std::make_move_iterator(added.end()));
    KeepNodesBefore(index_, indexValid_, at + common, lines_.size());
  }
  // A last empty line is the final line break; a text of one empty line is no line.
  if ((reachesEnd || hadBreak) && !lines_.empty() && lines_.back().empty()) {
    lines_.pop_back();
    KeepNodesBefore(index_, indexValid_, lines_.size(), lines_.size());
    endsWithBreak_ = !lines_.empty();
  }
  Changed(before, first, removed);
}

std::string Strings::Text() const {
  std::string text;
  text.reserve(bytes_ + 2 * lines_.size());
  for (const auto& line : lines_) text.append(line).append("\r\n");
  return text;
}

void Strings::SetText(std::string_view text) { Assign(SplitLines(text), EndsWithBreak(text)); }

int64_t Strings::LineStart(int line) const {
  CheckIndex(line, lines_.size() + 1);
  BuildIndex();
  int64_t start = 0;
  for (auto i = static_cast<size_t>(line); i > 0; i &= i - 1) start += index_[i];
  return start;
}

int Strings::LineAt(int64_t pos) const {
  if (lines_.empty() || pos <= 0) return 0;
  BuildIndex();
  // The most lines whose sizes add up to pos or less: the binary descent of the tree.
  size_t count = 0;
  size_t step = 1;
  while (step * 2 <= lines_.size()) step *= 2;
  for (; step > 0; step /= 2) {
    if (count + step <= lines_.size() && index_[count + step] <= pos) {
      count += step;
      pos -= index_[count];
    }
  }
  return static_cast<int>(std::min(count, lines_.size() - 1));
}

void Strings::Counted(const std::string& line, int sign) {
  if (sign > 0)
    bytes_ += line.size();
  else
    bytes_ -= line.size();
  if (!charsKnown_) return;
  if (sign > 0)
    chars_ += CharCount(line);
  else
    chars_ -= CharCount(line);
}

size_t Strings::Chars() const {
  if (!charsKnown_) {
    chars_ = 0;
    for (const auto& line : lines_) chars_ += CharCount(line);
    charsKnown_ = true;
  }
  return chars_;
}

void Strings::CountedBetween(int head, int tail, int sign) {
  const size_t end = lines_.size() - static_cast<size_t>(tail);
  for (auto i = static_cast<size_t>(head); i < end; ++i) Counted(lines_[i], sign);
}

void Strings::Recount() {
  bytes_ = chars_ = 0;
  charsKnown_ = true;
  for (const auto& line : lines_) Counted(line, 1);
}

// Nodes not built yet take the line's size when they are.
void Strings::IndexUpdate(int line, int64_t delta) {
  if (delta == 0) return;
  for (auto i = static_cast<size_t>(line) + 1; i < index_.size(); i += i & (~i + 1)) index_[i] += delta;
}

// The new last node covers the lines of its range, found as prefix sums.
void Strings::IndexAppend() {
  if (!indexValid_) return;
  const size_t i = lines_.size();
  const size_t low = i & (~i + 1);
  int64_t node = LineSize(i - 1);
  for (size_t j = i - 1; j > i - low; j &= j - 1) node += index_[j];
  index_.push_back(node);
}

// Each node built is its line's size and the nodes below it; of the nodes
// held, those below a node built are those a walk to the first line built
// visits.
void Strings::BuildIndex() const {
  if (indexValid_) return;
  const size_t count = lines_.size(), kept = std::min(NodesHeld(index_), count);
  index_.resize(count + 1);
  for (size_t i = kept + 1; i <= count; ++i) index_[i] = LineSize(i - 1);
  const auto addToParent = [this, count](size_t i) {
    const size_t parent = i + (i & (~i + 1));
    if (parent <= count) index_[parent] += index_[i];
  };
  for (size_t i = kept; i > 0; i &= i - 1) addToParent(i);
  for (size_t i = kept + 1; i <= count; ++i) addToParent(i);
  indexValid_ = true;
}

void Strings::Reserve(int lines) {
  reserved_ = static_cast<size_t>(std::max(lines, 0));
  lines_.reserve(reserved_);
  index_.reserve(reserved_ + 1);
}

void Strings::TakeLines(std::vector<std::string>&& lines) {
  if (reserved_ == 0 || lines.size() > lines_.capacity()) {
    lines_ = std::move(lines);
    return;
  }
  lines_.clear();
  lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

void Strings::TakeIndex(std::vector<int64_t>&& index) {
  if (reserved_ == 0 || index.size() > index_.capacity()) {
    index_ = std::move(index);
    return;
  }
  index_.assign(index.begin(), index.end());
}

int Strings::IndexOf(std::string_view line) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i] == line) return static_cast<int>(i);
  return -1;
}

namespace {

// Reads from fd until its end or until more than maxBytes came; a read
// error leaves it Unreadable. content changes only when the file was read.
FileRead ReadOpenFile(int fd, size_t expected, size_t maxBytes, std::string& content) {
  FileRead read{FileRead::Result::Unreadable, 0, maxBytes};
  std::string bytes;
  bytes.reserve(expected);
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return read;
    if (got == 0) break;
    bytes.append(chunk, static_cast<size_t>(got));
    if (bytes.size() > maxBytes) {
      read.result = FileRead::Result::TooLarge;
      read.size = bytes.size();
      return read;
    }
  }
  read.result = FileRead::Result::Read;
  read.size = bytes.size();
  content = std::move(bytes);
  return read;
}

}  // namespace

FileRead ReadFileWithin(const std::string& fileName, size_t maxBytes, std::string& content) {
  FileRead read{FileRead::Result::Unreadable, 0, maxBytes};
  // Opened without waiting, so that a pipe cannot block the open itself.
  const int fd = open(ToSystemPath(fileName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return read;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
      read.result = FileRead::Result::TooLarge;
      read.size = static_cast<uint64_t>(info.st_size);
    } else {
      read = ReadOpenFile(fd, static_cast<size_t>(info.st_size), maxBytes, content);
    }
  }
  close(fd);
  return read;
}

FileRead SizeWithin(const std::string& fileName, size_t maxBytes) {
  struct stat info {};
  if (stat(ToSystemPath(fileName).c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<uint64_t>(info.st_size) > maxBytes)
    return FileRead{FileRead::Result::TooLarge, static_cast<uint64_t>(info.st_size), maxBytes};
  return FileRead{FileRead::Result::Read, static_cast<uint64_t>(info.st_size), maxBytes};
}

FileRead LoadLinesWithin(Strings& lines, const std::string& fileName, size_t maxBytes) {
  std::string content;
  const FileRead read = ReadFileWithin(fileName, maxBytes, content);
  if (read) lines.SetText(content);
  return read;
}

bool ReadWholeFile(const std::string& fileName, size_t maxBytes, std::string& content) {
  return static_cast<bool>(ReadFileWithin(fileName, maxBytes, content));
}

bool Strings::LoadFromFile(const std::string& fileName, size_t maxBytes) {
  return static_cast<bool>(LoadLinesWithin(*this, fileName, maxBytes));
}

bool Strings::SaveToFile(const std::string& fileName) const { return WriteWholeFile(fileName, Text()); }

void Strings::BeginUpdate() { ++updateDepth_; }

void Strings::EndUpdate() {
  if (updateDepth_ == 0 || --updateDepth_ > 0 || !changedInUpdate_) return;
  changedInUpdate_ = false;
  Notify();
}

void Strings::Changed(int countBefore, int first, int removed) {
  if (static_cast<size_t>(first) < roomBefore_) roomBefore_ = 0;
  sinceForget_.Add(countBefore, first, removed);
  sinceNotice_.Add(countBefore, first, removed);
  ++version_;
  if (updateDepth_ > 0) {
    changedInUpdate_ = true;
    return;
  }
  Notify();
}

void Strings::Notify() {
  lastChange_ = sinceNotice_.Get(ShownCount());
  sinceNotice_.Reset();
  if (OnChange) OnChange();
}

bool FileExists(const std::string& fileName) {
  struct stat info {};
  return stat(ToSystemPath(fileName).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ToSystemPath(const std::string& fileName) { return ToUtf8(fileName); }

}  // namespace text
