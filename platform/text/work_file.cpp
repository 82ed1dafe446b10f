// Work files: lines kept on disk until a save joins them with a list.
#include "platform/text/work_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/text/cp932.h"
#include "platform/text/file_write.h"
#include "platform/text/numbers.h"
#include "platform/text/work_file_view.h"

namespace text {

namespace {

constexpr const char* kSuffix = ".work";
constexpr int kNamesPerFolder = 100;

std::string& FolderSetting() {
  static std::string folder;
  return folder;
}

std::function<void(WorkFile::Step)>& StepHook() {
  static std::function<void(WorkFile::Step)> hook;
  return hook;
}

void BeforeStep(WorkFile::Step step) {
  if (StepHook()) StepHook()(step);
}

// "<name>.<process id>.<n>.work"
bool IsWorkFileName(std::string_view file, std::string_view name) {
  if (!file.starts_with(name) || !file.ends_with(kSuffix)) return false;
  file.remove_prefix(name.size());
  file.remove_suffix(std::char_traits<char>::length(kSuffix));
  if (!file.starts_with('.')) return false;
  file.remove_prefix(1);
  const size_t dot = file.find('.');
  return dot != std::string_view::npos && AllDigits(file.substr(0, dot)) && AllDigits(file.substr(dot + 1));
}

// A file with lines that no process holds locked. An empty one is passed
// over: it may be one that its run has just made and not locked yet.
bool IsAbandoned(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool abandoned = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
                         flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return abandoned;
}

// Copies the first bytes of from (read at their offsets) into to.
bool CopyBytes(int from, int64_t bytes, int to) {
  std::string chunk(1 << 16, '\0');
  for (int64_t done = 0; done < bytes;) {
    const size_t want = static_cast<size_t>(std::min<int64_t>(bytes - done, static_cast<int64_t>(chunk.size())));
    const ssize_t got = pread(from, chunk.data(), want, done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || !WriteAllBytes(to, std::string_view(chunk.data(), static_cast<size_t>(got)))) return false;
    done += got;
  }
  return true;
}

// Replaces fileName by the first bytes of from (none without it) and held.
bool SaveBytesJoined(int from, int64_t bytes, std::string_view held, const std::string& fileName) {
  return ReplaceFileWith(fileName, [&](int out) {
    return (from < 0 || CopyBytes(from, bytes, out)) && WriteAllBytes(out, held);
  });
}

}  // namespace

struct WorkFileView::Descriptor {
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() { close(fd); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  const int fd;
};

// The file's own descriptor stays with the work file: the view opens the
// file anew, and reads only the bytes it held when taken.
WorkFileView::WorkFileView(const WorkFile& file) : lines_(file.LineCount()) {
  if (file.Path().empty()) return;
  const int fd = open(ToSystemPath(file.Path()).c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || fstat(fd, &info) != 0) {
    if (fd >= 0) close(fd);
    unreadable_ = true;
    return;
  }
  file_ = std::make_shared<const Descriptor>(fd);
  bytes_ = info.st_size;
}

bool WorkFileView::SaveJoined(std::string_view held, const std::string& fileName) const {
  return !unreadable_ && SaveBytesJoined(file_ ? file_->fd : -1, bytes_, held, fileName);
}

std::optional<std::vector<std::string>> WorkFileView::ReadLines(size_t maxLines) const {
  if (unreadable_) return std::nullopt;
  if (!file_) return std::vector<std::string>{};
  const auto total = static_cast<size_t>(bytes_);
  std::string bytes;
  if (maxLines == SIZE_MAX) bytes.reserve(total);
  std::string chunk(size_t{1} << 16, '\0');
  // Every line of the file is ended by CR LF.
  for (size_t lineEnds = 0; bytes.size() < total && lineEnds < maxLines;) {
    const ssize_t got = pread(file_->fd, chunk.data(), std::min(chunk.size(), total - bytes.size()),
                              static_cast<off_t>(bytes.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    lineEnds += static_cast<size_t>(std::count(chunk.begin(), chunk.begin() + got, '\n'));
    bytes.append(chunk, 0, static_cast<size_t>(got));
  }
  Strings lines;
  lines.SetText(bytes);
  std::vector<std::string> first = lines.Lines();
  if (first.size() > maxLines) first.resize(maxLines);
  return first;
}

WorkFile::WorkFile(std::string name) : name_(std::move(name)) {}

WorkFile::~WorkFile() {
  if (fd_ >= 0) close(fd_);
}

void WorkFile::SetFolder(std::string folder) { FolderSetting() = std::move(folder); }

void WorkFile::SetStepHook(std::function<void(Step)> hook) { StepHook() = std::move(hook); }

std::string WorkFile::TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = tmp && *tmp ? FromUtf8(tmp) : std::string("/tmp");
  if (folder.back() != '/') folder += '/';
  return folder;
}

bool WorkFile::Open() {
  std::vector<std::string> folders{TemporaryFolder()};
  if (!FolderSetting().empty()) folders.insert(folders.begin(), FolderSetting());
  const std::string stem = name_ + "." + std::to_string(getpid()) + ".";
  for (const std::string& folder : folders) {
    for (int n = 0; n < kNamesPerFolder; ++n) {
      const std::string path = folder + stem + std::to_string(n) + kSuffix;
      const int fd = open(ToSystemPath(path).c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0 && errno == EEXIST) continue;
      if (fd < 0) break;  // this folder takes no file: the next one
      if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        continue;
      }
      fd_ = fd;
      path_ = path;
      return true;
    }
  }
  return false;
}

bool WorkFile::Append(std::span<const std::string> lines) {
  if (lines.empty()) return true;
  if (fd_ < 0 && !Open()) return false;
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) bytes.append(line).append("\r\n");
  BeforeStep(Step::Write);
  // Written through to the system at once, so that the lines outlive a
  // crash of the program; a write that stops halfway is taken back.
  if (!WriteAllBytes(fd_, bytes)) {
    [[maybe_unused]] const int undone = ftruncate(fd_, bytes_);
    return false;
  }
  bytes_ += static_cast<int64_t>(bytes.size());
  lines_ += static_cast<int64_t>(lines.size());
  return true;
}

bool WorkFile::Sync() const {
  if (fd_ < 0) return true;
  BeforeStep(Step::Sync);
  return fdatasync(fd_) == 0;
}

bool WorkFile::MoveOut(Strings& lines, int count) {
  count = std::clamp(count, 0, lines.Count());
  if (count == 0) return true;
  const std::vector<std::string>& all = lines.Lines();
  const bool kept = Append(std::span<const std::string>(all.data(), static_cast<size_t>(count)));
  lines.Assign(std::vector<std::string>(all.begin() + count, all.end()), lines.EndsWithLineBreak());
  return kept;
}

bool WorkFile::KeepWithin(Strings& lines, int maxLines) {
  return lines.Count() <= maxLines || MoveOut(lines, lines.Count() - maxLines * 9 / 10);
}

bool WorkFile::SaveJoined(const Strings& held, const std::string& fileName) const {
  return SaveBytesJoined(fd_, bytes_, held.Text(), fileName);
}

bool WorkFile::Discard() {
  if (fd_ < 0) return true;
  const bool gone = unlink(ToSystemPath(path_).c_str()) == 0 || errno == ENOENT || ftruncate(fd_, 0) == 0;
  close(fd_);
  fd_ = -1;
  path_.clear();
  bytes_ = lines_ = 0;
  return gone;
}

std::vector<std::string> WorkFile::Leftovers(const std::string& folder, const std::string& name) {
  std::vector<std::string> found;
  std::error_code error;
  const std::string utf8Name = ToUtf8(name);
  for (std::filesystem::directory_iterator entry(ToSystemPath(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string file = entry->path().filename().string();
    if (IsWorkFileName(file, utf8Name) && IsAbandoned(entry->path())) found.push_back(folder + FromUtf8(file));
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace text
