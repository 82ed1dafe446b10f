#pragma once
// A list of CP932 lines: the Lines of memos and rich edits and the Items of
// list and combo boxes, loaded from and saved to Shift-JIS text files.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace text {

// The first CR or LF at or after from, or npos.
size_t FindLineBreak(std::string_view text, size_t from = 0);
// The text between line breaks (CR LF, LF or CR): one piece more than it has breaks.
std::vector<std::string> SplitAtBreaks(std::string_view text);

// Lines changed, as positions in the shown lines (the lines, and the empty
// line after a final line break): lines [First, First + Removed) of before
// became lines [First, First + Added) of now.
struct LineChange {
  int First = 0, Removed = 0, Added = 0;
  bool Any() const { return Removed > 0 || Added > 0; }
};

class Strings {
public:
  // Runs once after every change (or once per outermost BeginUpdate/EndUpdate).
  std::function<void()> OnChange;

  int Count() const { return static_cast<int>(lines_.size()); }
  // Bytes of all lines, line breaks not counted.
  size_t Bytes() const { return bytes_; }
  // CP932 characters of all lines, line breaks not counted.
  size_t Chars() const;
  const std::string& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }
  const std::vector<std::string>& Lines() const { return lines_; }

  void Add(std::string line);
  void Insert(int index, std::string line);
  void Delete(int index);
  void Put(int index, std::string line);
  // Removes the first count lines as one change and gives them back.
  std::vector<std::string> TakeFirst(int count);
  void Clear();
  // Assign and SetText are one change, reported from the first line that
  // differs to the last that differs.
  void Assign(std::vector<std::string> lines, bool endsWithLineBreak = false);
  // The other's lines and its final line break.
  void Assign(const Strings& other);
  // The same, taking over the other's lines, counts and index of line starts
  // without a copy: lines made on a worker cost the loop no walk of their
  // text. The other is left empty, its change not reported.
  void Assign(Strings&& other);
  // The other's lines added at the end as one change; its final line break too.
  void AddStrings(const Strings& other);
  // The same, taking over the other's lines and counts without a copy or a
  // walk of their text: what the loop does costs the count of lines, not
  // their bytes. The other is left empty, its change not reported.
  void AddStrings(Strings&& other);
  // Readies lines made off the loop for AddStrings(Strings&&) to a list of
  // count lines: that many empty lines go before them, and once added the
  // list's own lines move into their place, so that the list's storage and
  // index do not grow on the loop (for a long list, fresh memory costs more
  // than a tick). A list that has more lines by then moves them into fresh
  // storage after all. Until they are added the empty lines are lines of
  // these, and no longer room once a change reaches them.
  void MakeRoomBefore(int count);

  // Every line followed by CR LF.
  std::string Text() const;
  // Splits at CR LF, LF or CR; a final line break adds no line but is kept
  // (EndsWithLineBreak), so that a text can be given back byte for byte.
  void SetText(std::string_view text);
  // Whether the text set or edited last ended in a line break. Assigning
  // lines without it, clearing or deleting every line drops it.
  bool EndsWithLineBreak() const { return endsWithBreak_; }
  // The lines stay, without the final line break (one change when it had one).
  void DropFinalLineBreak();

  // The lines a text view shows: every line and, after a final line break,
  // an empty one that the count does not count.
  int ShownCount() const { return Count() + (endsWithBreak_ ? 1 : 0); }
  const std::string& Shown(int i) const;
  // Replaces shown lines [first, first + removed) by added as one change.
  // When the change reaches the end, an empty last line becomes the final
  // line break again, as SetText gives it.
  void ReplaceShown(int first, int removed, std::vector<std::string> added);

  // Position of a line's start in the lines joined by CR LF (line may be
  // Count(): the position after the last line's line break), and the line
  // that holds a position (0 to Count() - 1, clamped). Both walk an index
  // of line starts, not the lines.
  int64_t LineStart(int line) const;
  int LineAt(int64_t pos) const;
  // Builds that index now (it is otherwise built when first walked), so
  // that lines made on a worker come with it.
  void IndexLineStarts() const { BuildIndex(); }

  int IndexOf(std::string_view line) const;

  // Keeps room for that many lines and their index of line starts from now
  // on: growing up to them, and lines assigned or taken over up to them,
  // take no fresh memory, so that no single change moves every line.
  void Reserve(int lines);

  // The file name is CP932 and converted to UTF-8 for the file system.
  // Load returns false (and leaves the list unchanged) when the file cannot be read.
  bool LoadFromFile(const std::string& fileName, size_t maxBytes = 64u << 20);
  bool SaveToFile(const std::string& fileName) const;

  void BeginUpdate();
  void EndUpdate();

  // Counts every change, also inside an update group, so that views of the
  // lines can tell when they are stale.
  uint64_t Version() const { return version_; }

  // The shown lines changed since the last ForgetChanges, so that a view
  // converts only those.
  LineChange ChangedLines() const { return sinceForget_.Get(ShownCount()); }
  void ForgetChanges() { sinceForget_.Reset(); }
  // The shown lines changed by the change OnChange reports (valid while it runs).
  LineChange LastChange() const { return lastChange_; }

private:
  // Changes merged into one span: the lines kept before and after it.
  class ChangeSpan {
  public:
    void Add(int countBefore, int first, int removed);
    LineChange Get(int countNow) const;
    void Reset() { any_ = false; }

  private:
    bool any_ = false;
    int head_ = 0, tail_ = 0, countAtReset_ = 0;
  };

  // Shown lines at the start and at the end that stay when the lines become
  // lines (with a final line break when breakAfter).
  std::pair<int, int> KeptAround(const std::vector<std::string>& lines, bool breakAfter) const;
  // Records a change of shown lines [first, first + removed) of the
  // ShownCount() countBefore; what they became follows from the count now.
  void Changed(int countBefore, int first, int removed);
  void Notify();
  // Drops the room made before the lines but for count empty lines; how
  // many are left: count, or none when the room was smaller.
  size_t RoomFor(size_t count);
  // Makes the index of lines made with room for these lines right for them.
  void CarryIndexInto(std::vector<int64_t>& roomIndex) const;
  void Counted(const std::string& line, int sign);
  // Counts the lines after the first head and before the last tail in (sign 1) or out (-1).
  void CountedBetween(int head, int tail, int sign);
  void Recount();
  // Index of line starts: a Fenwick tree over line sizes plus their line
  // break, rebuilt after lines were inserted or removed.
  void IndexUpdate(int line, int64_t delta);
  void IndexAppend();
  void BuildIndex() const;
  int64_t LineSize(size_t i) const { return static_cast<int64_t>(lines_[i].size()) + 2; }
  // Makes lines (and index) the list's own, in the room reserved when they fit.
  void TakeLines(std::vector<std::string>&& lines);
  void TakeIndex(std::vector<int64_t>&& index);

  std::vector<std::string> lines_;
  bool endsWithBreak_ = false;
  int updateDepth_ = 0;
  bool changedInUpdate_ = false;
  uint64_t version_ = 0;
  size_t bytes_ = 0;
  // Counted as lines come and go while known; the removal of the first
  // lines leaves them to be counted when next asked for.
  mutable size_t chars_ = 0;
  mutable bool charsKnown_ = true;
  ChangeSpan sinceForget_, sinceNotice_;
  LineChange lastChange_;
  mutable std::vector<int64_t> index_;  // 1-based Fenwick tree
  mutable bool indexValid_ = false;
  size_t roomBefore_ = 0;  // empty lines in front made by MakeRoomBefore
  size_t reserved_ = 0;    // lines Reserve keeps room for
};

// File helpers shared by every reader of program files (CP932 names).
bool FileExists(const std::string& fileName);
std::string ToSystemPath(const std::string& fileName);
// Reads a regular file whole into content; false when it cannot be read, is
// not a regular file (a pipe or a device would block or never end) or is
// longer than maxBytes.
bool ReadWholeFile(const std::string& fileName, size_t maxBytes, std::string& content);
// Replaces the file by the bytes, written beside it first and renamed over it;
// false when it could not be written, and then the old file is as it was.
bool WriteWholeFile(const std::string& fileName, std::string_view bytes);

}  // namespace text
