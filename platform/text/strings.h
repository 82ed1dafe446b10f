#pragma once
// A list of CP932 lines: the Lines of memos and rich edits and the Items of
// list and combo boxes, loaded from and saved to Shift-JIS text files.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace text {

class Strings {
public:
  // Runs once after every change (or once per outermost BeginUpdate/EndUpdate).
  std::function<void()> OnChange;

  int Count() const { return static_cast<int>(lines_.size()); }
  // Bytes of all lines, line breaks not counted.
  size_t Bytes() const { return bytes_; }
  const std::string& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }
  const std::vector<std::string>& Lines() const { return lines_; }

  void Add(std::string line);
  void Insert(int index, std::string line);
  void Delete(int index);
  void Put(int index, std::string line);
  void Clear();
  void Assign(std::vector<std::string> lines);

  // Every line followed by CR LF.
  std::string Text() const;
  // Splits at CR LF, LF or CR; a final line break adds no empty line.
  void SetText(std::string_view text);

  int IndexOf(std::string_view line) const;

  // The file name is CP932 and converted to UTF-8 for the file system.
  // Load returns false (and leaves the list unchanged) when the file cannot be read.
  bool LoadFromFile(const std::string& fileName, size_t maxBytes = 64u << 20);
  bool SaveToFile(const std::string& fileName) const;

  void BeginUpdate();
  void EndUpdate();

  // Counts every change, also inside an update group, so that views of the
  // lines can tell when they are stale.
  uint64_t Version() const { return version_; }

  // The first line added, changed or removed since the last ForgetChanges
  // (Count() when none), so that a view can tell lines added at the end from
  // lines changed before them. Assign and SetText count only from the first
  // line that differs.
  int FirstChangedLine() const { return std::min(firstChanged_, Count()); }
  void ForgetChanges() { firstChanged_ = std::numeric_limits<int>::max(); }

private:
  void Changed(int firstLine);
  std::vector<std::string> lines_;
  int updateDepth_ = 0;
  bool changedInUpdate_ = false;
  uint64_t version_ = 0;
  size_t bytes_ = 0;
  int firstChanged_ = std::numeric_limits<int>::max();
};

// File helpers shared by every reader of program files (CP932 names).
bool FileExists(const std::string& fileName);
std::string ToSystemPath(const std::string& fileName);
// Replaces the file by the bytes, written beside it first and renamed over it;
// false when it could not be written, and then the old file is as it was.
bool WriteWholeFile(const std::string& fileName, std::string_view bytes);

}  // namespace text
