#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/system/system.h"

extern char** environ;

namespace sys {

namespace {

// A detached waiter per child keeps finished programs from staying zombies
// without touching the process-wide SIGCHLD disposition.
void ReapWhenDone(pid_t pid) {
  std::thread([pid] {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

// Spawns path with args (searched in PATH); the error number, or 0.
int Spawn(pid_t& pid, const std::string& path, const std::vector<std::string>& args,
          const posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  return posix_spawnp(&pid, path.c_str(), actions, nullptr, argv.data(), environ);
}

}  // namespace

bool StartProgram(const std::string& path, const std::vector<std::string>& args,
                  const std::string& workingFolder) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  pid_t pid = 0;
  const int error = Spawn(pid, path, args, &actions);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    errno = error;
    return false;
  }
  ReapWhenDone(pid);
  return true;
}

std::optional<std::string> ProgramOutput(const std::string& path, const std::vector<std::string>& args) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  pid_t pid = 0;
  const int error = Spawn(pid, path, args, &actions);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (error != 0) {
    close(pipeEnds[0]);
    errno = error;
    return std::nullopt;
  }
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // What is past the limit is read and dropped, so that the program can finish.
    output.append(buffer, std::min(static_cast<size_t>(n), kMaxProgramOutput - output.size()));
  }
  close(pipeEnds[0]);
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  return output;
}

}  // namespace sys
