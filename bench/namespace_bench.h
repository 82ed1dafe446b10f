#pragma once
// What the figures with the program in this process and driven copies in
// network namespaces share: entering a namespace and running the real loop
// until a state is reached.
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "bench/real_program.h"
#include "bench/sender_process.h"
#include "main_window/talk2e.h"

// Moves this thread (and what it starts after) into the network namespace ns.
inline bool EnterNamespace(const std::string& ns) {
  const int fd = open(("/var/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool entered = setns(fd, CLONE_NEWNET) == 0;
  close(fd);
  return entered;
}

// Runs the program's loop until done holds or timeoutNanos have passed;
// done's answer.
template <typename Done>
bool RunUntil(RealProgram& program, Done done, int64_t timeoutNanos) {
  const int64_t deadline = MonotonicNanos() + timeoutNanos;
  while (!done()) {
    if (MonotonicNanos() > deadline) return false;
    program.Loop().RunOnce(0);
  }
  return true;
}

inline bool LastLineIs(const std::string& text) { return std::string(talk2e->Display->LastLine()) == text; }
