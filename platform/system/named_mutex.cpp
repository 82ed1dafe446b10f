#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/system/system.h"
#include "platform/text/strings.h"

namespace sys {

namespace {

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string LockDirectory() {
  for (const char* name : {"HANASO_LOCK_DIR", "XDG_RUNTIME_DIR"})
    if (std::string dir = EnvOrEmpty(name); !dir.empty()) return dir;
  return "/tmp";
}

// O_CLOEXEC keeps started programs from inheriting, and so holding, the lock.
NamedMutex::NamedMutex(const std::string& name) {
  const std::string path = LockDirectory() + "/" + text::ToSystemPath(name) + ".lock";
  const int fd = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return;
  }
  fd_ = fd;
}

NamedMutex::~NamedMutex() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace sys
