// Replacing a file without ever leaving it half written: the bytes go to a
// new file in the same folder, reach the disk, and only then is that file
// renamed over the old one. A write that fails on the way (full disk, a
// file-size limit) leaves the old file as it was.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text/file_write.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace text {

namespace {

constexpr const char* kTemporarySuffix = ".tmp";

// A link is followed, so that the file it names is replaced and the link stays.
std::string ResolvedTarget(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// A hidden name beside target that no other file has yet, opened for writing
// with the usual permissions (the process's umask applies).
int CreateTemporaryBeside(const std::string& target, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + "." + base + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + kTemporarySuffix;
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    // Held while it is written: a start that clears the temporaries of
    // ended runs leaves it alone.
    if (fd >= 0) flock(fd, LOCK_EX | LOCK_NB);
    return fd;
  }
  return -1;
}

// The bare name of the file whose temporary file is, and the id of the
// process that made it; nothing for any other name.
std::optional<std::pair<std::string, pid_t>> TemporaryOf(std::string_view file) {
  if (!file.starts_with('.') || !file.ends_with(kTemporarySuffix)) return std::nullopt;
  file.remove_prefix(1);
  file.remove_suffix(std::char_traits<char>::length(kTemporarySuffix));
  const size_t counterDot = file.rfind('.');
  if (counterDot == std::string_view::npos || counterDot == 0 || !AllDigits(file.substr(counterDot + 1)))
    return std::nullopt;
  const size_t pidDot = file.rfind('.', counterDot - 1);
  if (pidDot == std::string_view::npos || pidDot == 0) return std::nullopt;
  const std::string_view pid = file.substr(pidDot + 1, counterDot - pidDot - 1);
  if (!AllDigits(pid) || pid.size() > 9) return std::nullopt;
  return std::pair{std::string(file.substr(0, pidDot)), static_cast<pid_t>(std::stol(std::string(pid)))};
}

bool ProcessRuns(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

// A regular file that no one holds locked; its size.
std::optional<int64_t> UnheldFileSize(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  const bool unheld = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return unheld ? std::optional<int64_t>(info.st_size) : std::nullopt;
}

// The new file takes the old one's permission bits.
bool KeepMode(int fd, const std::string& target) {
  struct stat old {};
  if (stat(target.c_str(), &old) != 0) return true;
  return fchmod(fd, old.st_mode & 07777) == 0;
}

// So that the rename itself survives a power cut; a folder that cannot be
// synced does not make the save fail.
void SyncFolderOf(const std::string& target) {
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool WriteAllBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool WriteWholeFile(const std::string& fileName, std::string_view bytes) {
  return ReplaceFileWith(fileName, [bytes](int fd) { return WriteAllBytes(fd, bytes); });
}

bool ReplaceFileWith(const std::string& fileName, const std::function<bool(int fd)>& fill) {
  const std::string target = ResolvedTarget(ToSystemPath(fileName));
  std::string temporary;
  const int fd = CreateTemporaryBeside(target, temporary);
  if (fd < 0) return false;
  const bool written = fill(fd) && KeepMode(fd, target) && fsync(fd) == 0;
  if (close(fd) != 0 || !written || rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  SyncFolderOf(target);
  return true;
}

RemovedTemporaries RemoveStaleTemporaries(const std::string& folder,
                                          const std::function<bool(const std::string& name)>& ours) {
  RemovedTemporaries removed;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(ToSystemPath(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string file = entry->path().filename().string();
    const auto temporary = TemporaryOf(file);
    if (!temporary || (ProcessRuns(temporary->second) && temporary->second != getpid()) ||
        !ours(FromUtf8(temporary->first)))
      continue;
    const std::string path = entry->path().string();
    const std::optional<int64_t> size = UnheldFileSize(path);
    if (!size || unlink(path.c_str()) != 0) continue;
    ++removed.Files;
    removed.Bytes += *size;
  }
  return removed;
}

}  // namespace text
