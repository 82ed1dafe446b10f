/*
 * Runs the built programs as real child processes in a short-lived directory and lets a test write
 * to their input, collect their output and wait for their end. The fixture sets the lock and DDE
 * directories for the test itself and hands the same ones to each child, which is how the two
 * sides meet. While a test waits on DDE traffic it has to turn the loop through ServeUntil, or its
 * own server would not answer the child. On the way out, partners still running from the test's
 * program folder are ended before the directory is removed.
 */
#include "tests/partner/partner_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <utility>

#include "platform/system/system.h"

namespace partner_test {

ProgramProcess::ProgramProcess(const std::string& binary, std::vector<std::string> args,
                               const std::vector<std::string>& env) {
  int outFds[2], inFds[2];
  // Close-on-exec keeps these pipe ends out of the child except as the copies made by dup2, which
  // do not carry the flag. A second program started by the same test does not inherit them either,
  // so it cannot hold the first one's pipes open.
  EXPECT_EQ(pipe2(outFds, O_CLOEXEC), 0);
  EXPECT_EQ(pipe2(inFds, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFds[1], STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&actions, outFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, inFds[0], STDIN_FILENO);
  args.insert(args.begin(), binary);
  std::vector<std::string> environment = env;
  std::vector<char*> argv, envp;
  // The argument and environment arrays point into the strings of args and environment, so neither
  // vector may change until posix_spawn has returned.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  EXPECT_EQ(posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copies of these ends. If the test kept the writing end open, reading the
  // output would never reach its end.
  close(outFds[1]);
  close(inFds[0]);
  out_ = outFds[0];
  in_ = inFds[1];
  // Reading must not block, because Output is called while the child is still running and may have
  // nothing to say.
  fcntl(out_, F_SETFL, O_NONBLOCK);
}

ProgramProcess::~ProgramProcess() {
  // Once WaitForExit has reaped the child its id may belong to another process, so nothing is
  // killed then. Otherwise the wait after the kill keeps a zombie from staying behind.
  if (pid_ > 0 && !exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(out_);
  close(in_);
}

const std::string& ProgramProcess::Output() {
  char buf[4096];
  ssize_t n;
  while ((n = read(out_, buf, sizeof buf)) > 0) output_.append(buf, static_cast<size_t>(n));
  return output_;
}

// Gives the exit code, or 128 plus the signal number for a child ended by a signal, so SIGKILL,
// number 9, gives 137. When the limit passes first the result is -1 and the child goes on running.
int ProgramProcess::WaitForExit(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (!exited_) {
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      exited_ = true;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    pollfd p{out_, POLLIN, 0};
    poll(&p, 1, 20);
    // The output is drained while waiting: a child that fills the pipe would block in its write
    // and never exit.
    Output();
  }
  Output();
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ProgramProcess::Tell(const std::string& line) {
  const std::string bytes = line + "\n";
  EXPECT_EQ(write(in_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

namespace {

// Short: a socket's path below it is at most 107 bytes.
std::filesystem::path FreshDirectory() {
  static int count = 0;
  const std::filesystem::path dir = "/tmp/hp" + std::to_string(getpid()) + "x" + std::to_string(++count);
  std::filesystem::remove_all(dir);
  for (const char* sub : {"locks", "dde", "program"}) std::filesystem::create_directories(dir / sub);
  return dir;
}

// A partner that a main program started from the test's folder and that did
// not end with the test: found by its program file, ended by its id.
void EndPartnersStartedFrom(const std::filesystem::path& folder) {
  const std::string partner = (folder / "Hanaso_Vuzevoz8").string();
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
    const std::string pid = entry.path().filename().string();
    // Only the entries of /proc with purely numeric names are processes, and only those can be
    // turned into an id below.
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string exe = std::filesystem::read_symlink(entry.path() / "exe", ignored).string();
    // The match is on the beginning of the path, since Linux adds a note to the link once the
    // program file has been deleted. A process whose link cannot be read gives an empty text and
    // is passed over.
    if (exe.rfind(partner, 0) == 0) kill(std::stoi(pid), SIGKILL);
  }
}

}  // namespace

PartnerProcessFixture::PartnerProcessFixture() : dir_(FreshDirectory()), network_(nettest::EnterOwnLoopback()) {
  evloop::SetCurrent(&loop_);
  // These are for the test's own DDE server and lock probe; the children get the same two
  // directories through Environment.
  setenv("HANASO_LOCK_DIR", (dir_ / "locks").c_str(), 1);
  setenv("HANASO_DDE_DIR", (dir_ / "dde").c_str(), 1);
}

PartnerProcessFixture::~PartnerProcessFixture() {
  EndPartnersStartedFrom(dir_ / "program");
  unsetenv("HANASO_LOCK_DIR");
  unsetenv("HANASO_DDE_DIR");
  evloop::SetCurrent(nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

// This is the child's complete environment, not an addition to the test's own, so a variable
// missing here is unset in the child.
std::vector<std::string> PartnerProcessFixture::Environment() const {
  std::vector<std::string> env = {"HANASO_LOCK_DIR=" + (dir_ / "locks").string(),
                                  "HANASO_DDE_DIR=" + (dir_ / "dde").string(), "HANASO_FAKE_IPV4=",
                                  "PATH=/usr/bin:/bin", "HOME=" + dir_.string()};
  // In the sanitizer build the programs need the same options as their test (the leak suppressions).
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
    if (const char* value = getenv(name)) env.push_back(std::string(name) + "=" + value);
  return env;
}

std::string PartnerProcessFixture::CopyIntoProgramFolder(const std::string& built, const std::string& name) {
  const std::filesystem::path copy = dir_ / "program" / name;
  std::filesystem::copy_file(built, copy, std::filesystem::copy_options::overwrite_existing);
  return copy.string();
}

ProgramProcess PartnerProcessFixture::StartPartner(const std::vector<std::string>& args) {
  return ProgramProcess(CopyIntoProgramFolder(HANASO_PARTNER_BINARY, "Hanaso_Vuzevoz8"), args, Environment());
}

ProgramProcess PartnerProcessFixture::StartDrivenMainProgram() {
  // The main program starts the partner beside itself, so both copies go into one folder. That
  // also lets the destructor recognise such a partner by its path.
  CopyIntoProgramFolder(HANASO_PARTNER_BINARY, "Hanaso_Vuzevoz8");
  const std::string main = CopyIntoProgramFolder(HANASO_DRIVEN_BINARY, "HanasoMainDriven");
  const std::filesystem::path speech = dir_ / "program" / "softalk" / "SofTalk.exe";
  std::filesystem::create_directories(speech.parent_path());
  // The speech tool here does nothing and reports success, so a speech call of the main program
  // finds a program to run.
  std::ofstream(speech) << "#!/bin/sh\nexit 0\n";
  std::filesystem::permissions(speech, std::filesystem::perms::owner_all);
  return ProgramProcess(main, {"--headless"}, Environment());
}

bool PartnerProcessFixture::ServeUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!pred()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // Each turn of the loop is short, so that conditions the loop knows nothing about, such as a
    // child's output or a freed lock, are looked at again soon.
    loop_.RunOnce(20);
  }
  return true;
}

// The probe is a temporary that lives only for this statement, so a test can ask repeatedly.
bool PartnerProcessFixture::PartnerLockFree() const { return sys::NamedMutex("Hanaso_Partner").Acquired(); }

PeerServer::PeerServer(const std::string& service) : server_(service, "DdeServerConv2") {
  server_.OnPoke = [this](const std::string& item, const std::string& data) {
    if (item == "DdeServerItem2") Received.push_back(data);
  };
}

}  // namespace partner_test
