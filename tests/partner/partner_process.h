#pragma once
// The built programs as processes of their own, each test in a folder with
// its own lock and conversation directories and, as root, in a network
// namespace of its own that the programs it starts share, against a test peer that serves
// the main program's DDE service from a real loop in the test.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/system/dde.h"
#include "tests/platform/net/private_network.h"

namespace partner_test {

// How long a test waits for what a started program must do: enough for a
// sanitized build on the busiest machine. A wait ends as soon as what it
// waits for happens, so this only bounds a failing test.
constexpr std::chrono::seconds kPatience{120};

// A started program; killed at the end of the test unless it exited.
class ProgramProcess {
public:
  // binary runs with args; its standard error (and output) is read here.
  ProgramProcess(const std::string& binary, std::vector<std::string> args, const std::vector<std::string>& env);
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  // Takes what the program wrote so far, without waiting.
  const std::string& Output();
  // The exit code, or -1 when it has not exited within the time.
  int WaitForExit(std::chrono::milliseconds limit);
  pid_t Pid() const { return pid_; }
  // Writes one line to the program's standard input.
  void Tell(const std::string& line);

private:
  pid_t pid_ = -1;
  int out_ = -1, in_ = -1;
  bool exited_ = false;
  std::string output_;
};

class PartnerProcessFixture : public ::testing::Test {
protected:
  PartnerProcessFixture();
  ~PartnerProcessFixture() override;

  // Hanaso_Vuzevoz8 of this build, copied into the test's program folder.
  ProgramProcess StartPartner(const std::vector<std::string>& args);
  // The driven test copy of the main program, headless, with the partner and
  // a speech program that does nothing beside it: it starts the partner when told.
  ProgramProcess StartDrivenMainProgram();
  // Copies a built program into the test's program folder; its path there.
  std::string CopyIntoProgramFolder(const std::string& built, const std::string& name);
  std::vector<std::string> Environment() const;

  // Serves the test's own servers and clients until pred holds or the real
  // time is up; true when it held.
  bool ServeUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit = kPatience);
  // Whether the partner's single-copy lock is free, taken and let go at once.
  bool PartnerLockFree() const;

  std::filesystem::path dir_;
  // Null where the test may not make one (not root): the real ports are
  // then shared with whatever else runs.
  std::unique_ptr<nettest::PrivateNetwork> network_;
  evloop::RealLoop loop_;
};

// The main program's server: what the partner pokes into it, in order.
class PeerServer {
public:
  explicit PeerServer(const std::string& service = "HanasoMain");
  bool Open() { return server_.Open(); }
  std::vector<std::string> Received;

private:
  sys::dde::Server server_;
};

}  // namespace partner_test
