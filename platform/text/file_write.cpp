// Replacing a file without ever leaving it half written: the bytes go to a
// new file in the same folder, reach the disk, and only then is that file
// renamed over the old one. A write that fails on the way (full disk, a
// file-size limit) leaves the old file as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/text/file_write.h"
#include "platform/text/strings.h"

namespace text {

namespace {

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
    temporary = folder + "." + base + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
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

}  // namespace text
