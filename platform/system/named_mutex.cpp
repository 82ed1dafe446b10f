/*
 * Makes a named lock between processes from a non-blocking flock on a file. The constructor walks
 * LockDirectories in order and ends in one of three states: fd_ holds the lock, heldElsewhere_
 * says that another holder has it, or failure_ lists what went wrong in each folder.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/system/environment.h"
#include "platform/system/system.h"
#include "platform/text/strings.h"

namespace sys {

std::vector<std::string> LockDirectories() {
  std::vector<std::string> folders;
  for (const char* name : {"HANASO_LOCK_DIR", "XDG_RUNTIME_DIR"})
    if (std::string dir = EnvironmentOrEmpty(name); !dir.empty()) folders.push_back(std::move(dir));
  const std::string temporary = EnvironmentOrEmpty("TMPDIR");
  folders.push_back(temporary.empty() ? "/tmp" : temporary);
  return folders;
}

// O_CLOEXEC keeps started programs from inheriting, and so holding, the lock.
NamedMutex::NamedMutex(const std::string& name) {
  const auto failed = [this](const std::string& path, int error) {
    failure_ += (failure_.empty() ? "" : "; ") + path + ": " + std::strerror(error);
  };
  for (const std::string& folder : LockDirectories()) {
    const std::string path = folder + "/" + text::ToSystemPath(name) + ".lock";
    const int fd = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
      failed(path, errno);
      continue;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      failure_.clear();
      return;
    }
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) {
      heldElsewhere_ = true;
      // A held lock ends the search: in the next folder the same name might be free, and two
      // holders would result.
      failure_.clear();
      return;
    }
    failed(path, error);
  }
}

NamedMutex::~NamedMutex() {
  // Closing the descriptor releases the lock; the file itself stays for later holders.
  if (fd_ >= 0) close(fd_);
}

}  // namespace sys
