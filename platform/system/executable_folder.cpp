/*
 * Finds the running program's folder and name through the /proc/self/exe link, independent of the
 * working directory.
 */
#include <unistd.h>

#include <filesystem>

#include "platform/system/system.h"

namespace sys {

namespace {

std::string ExecutablePath() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  path.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return path;
}

}  // namespace

std::string ExecutableFolder() {
  const std::string path = ExecutablePath();
  if (path.empty()) return "./";
  // Keeps the last slash, so a file name can be appended directly: "/opt/a/prog" gives "/opt/a/".
  return path.substr(0, path.rfind('/') + 1);
}

std::string ExecutableStem() { return std::filesystem::path(ExecutablePath()).stem().string(); }

}  // namespace sys
