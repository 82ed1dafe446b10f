#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "platform/system/system.h"

namespace sys {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kListening = "0A";

// The inodes of the sockets listening on port in one of the kernel's tables
// (tcp and tcp6 of the calling thread's network namespace): lines of "sl local rem st ... inode",
// the local address ending in ":" and the port in four hex digits.
void AddListeningInodes(const char* table, uint16_t port, std::set<unsigned long>& inodes) {
  std::ifstream in(table);
  std::string line;
  std::getline(in, line);  // the heading
  char portText[8];
  std::snprintf(portText, sizeof portText, ":%04X", port);
  while (std::getline(in, line)) {
    char local[64], remote[64], state[8];
    unsigned long inode = 0;
    if (std::sscanf(line.c_str(), "%*s %63s %63s %7s %*s %*s %*s %*s %*s %lu", local, remote, state, &inode) != 4)
      continue;
    const std::string address = local;
    if (std::string(state) == kListening && address.size() > 5 && address.ends_with(portText)) inodes.insert(inode);
  }
}

bool IsNumber(const char* name) {
  if (*name == '\0') return false;
  for (; *name; ++name)
    if (*name < '0' || *name > '9') return false;
  return true;
}

std::string CommandName(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

// Whether one of the process's open files is one of the sockets.
bool HoldsSocket(const std::string& pid, const std::set<unsigned long>& inodes, Clock::time_point giveUp) {
  const std::string folder = "/proc/" + pid + "/fd/";
  DIR* fds = opendir(folder.c_str());
  if (!fds) return false;
  bool holds = false;
  while (const dirent* fd = readdir(fds)) {
    if (Clock::now() > giveUp) break;
    char target[64];
    const ssize_t length = readlink((folder + fd->d_name).c_str(), target, sizeof target - 1);
    if (length <= 0) continue;
    target[length] = '\0';
    unsigned long inode = 0;
    if (std::sscanf(target, "socket:[%lu]", &inode) == 1 && inodes.contains(inode)) {
      holds = true;
      break;
    }
  }
  closedir(fds);
  return holds;
}

}  // namespace

std::optional<PortHolder> TcpPortHolder(uint16_t port) {
  std::set<unsigned long> inodes;
  AddListeningInodes("/proc/thread-self/net/tcp", port, inodes);
  AddListeningInodes("/proc/thread-self/net/tcp6", port, inodes);
  if (inodes.empty()) return std::nullopt;
  const Clock::time_point giveUp = Clock::now() + kPortHolderSearchTime;
  DIR* processes = opendir("/proc");
  if (!processes) return std::nullopt;
  std::optional<PortHolder> holder;
  while (const dirent* process = readdir(processes)) {
    if (Clock::now() > giveUp) break;
    if (!IsNumber(process->d_name) || !HoldsSocket(process->d_name, inodes, giveUp)) continue;
    holder = PortHolder{std::atoi(process->d_name), CommandName(process->d_name)};
    break;
  }
  closedir(processes);
  return holder;
}

}  // namespace sys
