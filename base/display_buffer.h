#pragma once
// The caption display's text addressed by bytes. The text counts CR LF after
// every line, as typist positions and undo lengths do, and every edit here is
// one change of the control, so its change handler runs once per edit.
// Positions are found among the starts of the lines, which every edit here
// keeps from the line it edits onwards: edits near the end of the text
// (where typists write) and the trim of the oldest lines cost the same
// whatever the buffer's length, and a position anywhere is found by a
// binary search.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/text/work_file.h"

// Lone CR and LF become CR LF, the only line break the display keeps.
std::string WithCrLf(std::string_view text);
// The bytes text takes in the display: WithCrLf(text).size(), uncopied.
int SizeWithCrLf(std::string_view text);

class DisplayBuffer {
public:
  // Bytes kept at most; beyond it the oldest lines give way (MakeRoom).
  static constexpr int kCapacity = 655360;
  // What MakeRoom keeps, so that trimming happens once per many lines.
  static constexpr int kTrimTarget = kCapacity * 3 / 4;

  struct Point {
    int line = 0;
    int column = 0;
  };
  struct Trim {
    int lines = 0;
    int bytes = 0;
  };

  // onTrimmedLinesLost runs on the work files' writer when lines that left
  // the screen could not be written to the record's work file.
  explicit DisplayBuffer(forms::RichEdit& edit, std::function<void()> onTrimmedLinesLost = {});

  const text::Strings& Lines() const { return edit_.Lines(); }
  int LineCount() const { return edit_.Lines().Count(); }
  // The last line, or "" when there is none.
  std::string_view LastLine() const;
  // Bytes of the text with CR LF after every line.
  int Length() const;

  // Line and byte column of an offset; the end of the text is {LineCount, 0}.
  // Nothing for offsets outside the text or between CR and LF.
  std::optional<Point> PointAt(int offset) const;
  // Up to count bytes from offset ("" when offset is outside the text).
  std::string Slice(int offset, int count) const;
  bool HasAt(int offset, std::string_view what) const {
    return Slice(offset, static_cast<int>(what.size())) == what;
  }
  // Whether a whole character starts at offset (line ends count as one).
  bool IsCharStart(int offset) const;
  // Where a search over the last `lines` lines starts: the line break in
  // front of them (0 when the buffer holds no more than that).
  int LastLinesStart(int lines) const;
  // The first occurrence of what that starts at a character at or after
  // from (a from below 0 reads as 0); -1 when there is none.
  int Find(std::string_view what, int from) const;
  // Bytes of the character that ends at offset: 2 for CR LF or a
  // double-byte character, 1 otherwise, 0 at the start of the text.
  int CharLengthBefore(int offset) const;

  // Each of these is one change; text may hold line breaks.
  void AddLine(std::string_view text);
  void JoinToLastLine(std::string_view text);
  // Inserts in front of the byte at offset; returns the bytes inserted
  // (0 when the offset is not a character start).
  int Insert(int offset, std::string_view text);
  // Removes count bytes from offset when both ends are character starts and
  // the removal leaves every line ended; returns the bytes removed.
  int Erase(int offset, int count);
  // Replaces the whole text by lines (one change); the record starts anew
  // with them, so lines trimmed before are not kept twice.
  void Assign(std::vector<std::string> lines);
  // The same with lines made off the loop, taken over without a copy or a
  // walk of their text; the display keeps no final line break of theirs.
  void Assign(text::Strings&& lines);

  // Removes the oldest lines when incoming more bytes would pass the
  // capacity, down to kTrimTarget; one change, or none when nothing goes.
  // The lines removed leave the screen but stay in the record: they go to
  // its work file's writer, which puts them on disk.
  Trim MakeRoom(int incoming);
  // Saves every line shown into fileName: the lines trimmed so far, then
  // the lines held now. False when the file could not be written.
  bool SaveRecord(const std::string& fileName) const;
  // Forgets the trimmed lines, once a save holds them for good, and waits
  // until their file is gone; false when it stays with them
  // (WorkFile::Discard).
  bool DiscardTrimmedLines() { return trimmed_.Discard(); }
  const text::WorkFile& TrimmedLines() const { return trimmed_; }
  // Bytes shown and not taken back: the text held now and what MakeRoom and
  // a shorter Assign moved out of view. Erase lowers it; it is never negative.
  int64_t ShownBytes() const { return movedOut_ + Length(); }

private:
  text::Strings& Edited() { return edit_.Lines(); }
  // Runs an edit of delta bytes that leaves the lines before firstLine as
  // they were as one change, keeping the cached length and line starts.
  template <class F>
  void Change(int delta, int firstLine, F&& edit);
  // The start of every line, as a position counted from origin_; made anew
  // when the lines were changed other than through this buffer.
  const std::deque<int64_t>& LineStarts() const;
  // Counts the starts of the lines after line again.
  void KeepStartsAfter(int line) const;
  // The line that holds offset (0 <= offset < Length()).
  int LineOf(int offset) const;
  int StartOf(int line) const { return static_cast<int>(starts_[static_cast<size_t>(line)] - origin_); }

  forms::RichEdit& edit_;
  text::WorkFile trimmed_;
  int64_t movedOut_ = 0;
  mutable int length_ = 0;
  mutable uint64_t lengthVersion_ = UINT64_MAX;
  mutable std::deque<int64_t> starts_;
  // The position of the text's first byte: the trim of the oldest lines
  // moves it instead of every start.
  mutable int64_t origin_ = 0;
  mutable uint64_t startsVersion_ = UINT64_MAX;
};
