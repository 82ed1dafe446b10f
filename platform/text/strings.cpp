#include "platform/text/strings.h"

#include <sys/stat.h>

#include <fstream>
#include <stdexcept>

#include "platform/text/cp932.h"

namespace text {

namespace {

// Index must lie in [0, count).
void CheckIndex(int index, size_t count) {
  if (index < 0 || static_cast<size_t>(index) >= count) throw std::out_of_range("Strings index out of range");
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// Reads the whole file unless it is longer than maxBytes.
bool ReadBounded(const std::string& path, size_t maxBytes, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    content.append(chunk, static_cast<size_t>(in.gcount()));
    if (content.size() > maxBytes) return false;
  }
  return in.eof();
}

}  // namespace

void Strings::Add(std::string line) {
  bytes_ += line.size();
  lines_.push_back(std::move(line));
  Changed(Count() - 1);
}

void Strings::Insert(int index, std::string line) {
  CheckIndex(index, lines_.size() + 1);
  bytes_ += line.size();
  lines_.insert(lines_.begin() + index, std::move(line));
  Changed(index);
}

void Strings::Delete(int index) {
  CheckIndex(index, lines_.size());
  bytes_ -= lines_[static_cast<size_t>(index)].size();
  lines_.erase(lines_.begin() + index);
  Changed(index);
}

void Strings::Put(int index, std::string line) {
  CheckIndex(index, lines_.size());
  bytes_ += line.size();
  bytes_ -= lines_[static_cast<size_t>(index)].size();
  lines_[static_cast<size_t>(index)] = std::move(line);
  Changed(index);
}

void Strings::Clear() {
  lines_.clear();
  bytes_ = 0;
  Changed(0);
}

void Strings::Assign(std::vector<std::string> lines) {
  const auto [firstDifferent, unused] = std::mismatch(lines_.begin(), lines_.end(), lines.begin(), lines.end());
  const int firstLine = static_cast<int>(firstDifferent - lines_.begin());
  lines_ = std::move(lines);
  bytes_ = 0;
  for (const auto& line : lines_) bytes_ += line.size();
  Changed(firstLine);
}

std::string Strings::Text() const {
  std::string text;
  for (const auto& line : lines_) text.append(line).append("\r\n");
  return text;
}

void Strings::SetText(std::string_view text) { Assign(SplitLines(text)); }

int Strings::IndexOf(std::string_view line) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i] == line) return static_cast<int>(i);
  return -1;
}

bool Strings::LoadFromFile(const std::string& fileName, size_t maxBytes) {
  std::string content;
  if (!ReadBounded(ToSystemPath(fileName), maxBytes, content)) return false;
  SetText(content);
  return true;
}

bool Strings::SaveToFile(const std::string& fileName) const { return WriteWholeFile(fileName, Text()); }

void Strings::BeginUpdate() { ++updateDepth_; }

void Strings::EndUpdate() {
  if (updateDepth_ == 0 || --updateDepth_ > 0 || !changedInUpdate_) return;
  changedInUpdate_ = false;
  if (OnChange) OnChange();
}

void Strings::Changed(int firstLine) {
  firstChanged_ = std::min(firstChanged_, firstLine);
  ++version_;
  if (updateDepth_ > 0) {
    changedInUpdate_ = true;
    return;
  }
  if (OnChange) OnChange();
}

bool FileExists(const std::string& fileName) {
  struct stat info {};
  return stat(ToSystemPath(fileName).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ToSystemPath(const std::string& fileName) { return ToUtf8(fileName); }

}  // namespace text
