#pragma once
// The operating-system services the windows call.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sys {

// A named single-copy lock, held for the life of the object: a lock file
// with flock, released by the kernel when the process dies. The file goes
// into the first of the lock folders that takes it, so that a folder named
// but missing is passed over rather than read as a running copy.
class NamedMutex {
public:
  explicit NamedMutex(const std::string& name);
  ~NamedMutex();
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;
  bool Acquired() const { return fd_ >= 0; }
  // Another process holds it (the "already exists" error).
  bool HeldElsewhere() const { return heldElsewhere_; }
  // Why no lock folder took the file ("<file>: <reason>" for each folder
  // tried); empty when it was acquired or is held elsewhere.
  const std::string& Failure() const { return failure_; }

private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
  std::string failure_;
};

// The folders for the lock files, in the order they are tried:
// HANASO_LOCK_DIR, XDG_RUNTIME_DIR, then TMPDIR or else /tmp (those set).
std::vector<std::string> LockDirectories();

// Host name and the IPv4 addresses of the interfaces that are up, loopback
// left out. Tests of the program simulate the interfaces with the environment
// variable HANASO_FAKE_IPV4: a comma-separated list of dotted addresses that
// replaces the interface list (an empty value means no address at all).
struct HostAddresses {
  std::string HostName;
  std::vector<std::string> IPv4;  // non-loopback, interface order
  bool LookupFailed = false;
};
HostAddresses ReadHostAddresses();

// Folder of the running executable, with one trailing "/" (UTF-8).
std::string ExecutableFolder();
// The running executable's file name without folder and extension (UTF-8).
std::string ExecutableStem();

// The clipboard: the front end may install a real one; otherwise a
// process-local text.
class Clipboard {
public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& cp932) = 0;
  virtual std::string Text() = 0;
};
Clipboard& TheClipboard();
void SetClipboard(Clipboard* clipboard);

// The system's default beep: the front end may install its own; otherwise
// beeps are only counted, which headless runs and tests read.
class Beeper {
public:
  virtual ~Beeper() = default;
  virtual void Beep() = 0;
};
void Beep();
void SetBeeper(Beeper* beeper);
// Beeps given while no beeper was installed.
int RecordedBeeps();

// Starts a program without waiting; false (and errno kept) when it cannot start.
// A path without "/" is searched in PATH; args follow argv[0] (the path) and
// every string is passed as it is. The program runs in workingFolder when one
// is given (a relative path is then taken from there), else in ours.
bool StartProgram(const std::string& path, const std::vector<std::string>& args,
                  const std::string& workingFolder = {});

// Runs a program as StartProgram does and waits for it; its standard output,
// cut at kMaxProgramOutput bytes, or nullopt (errno kept) when it cannot start.
constexpr size_t kMaxProgramOutput = 64 * 1024;
std::optional<std::string> ProgramOutput(const std::string& path, const std::vector<std::string>& args);

// The program listening on a TCP port of the calling thread's network
// namespace (IPv4 or IPv6), when it can be found: the process's number and
// its command name. It reads the open files of every process (only those
// this one may read are found), which takes long on a crowded machine: the
// search gives up after kPortHolderSearchTime, and belongs off the loop.
struct PortHolder {
  int Pid = 0;
  std::string Name;
};
constexpr auto kPortHolderSearchTime = std::chrono::seconds(10);
std::optional<PortHolder> TcpPortHolder(uint16_t port);

}  // namespace sys
