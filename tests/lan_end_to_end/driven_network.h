#pragma once
// Copies of the program in network namespaces of their own, joined by a
// bridge in a further namespace: 192.168.77.1 and up /24, driven over their
// standard input and output. The namespaces are made (as root) and removed by
// the test; no traffic leaves them.
#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/machine_lacks.h"

extern char** environ;

namespace driven {

namespace fs = std::filesystem;

// Runs a command quietly; true when it succeeds.
inline bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// The program's text encoding (code page 932) of a UTF-8 text; empty when it
// does not convert.
inline std::string ToCp932(const std::string& utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in = utf8, out(utf8.size() * 2 + 1, '\0');
  char *from = in.data(), *to = out.data();
  size_t left = in.size(), room = out.size();
  const bool converted = iconv(cd, &from, &left, &to, &room) != static_cast<size_t>(-1);
  iconv_close(cd);
  return converted ? out.substr(0, out.size() - room) : std::string();
}

// The start-up file "自動読込表示設定.dp9" in folder: the settings header and
// the given settings lines (UTF-8).
inline void WriteStartupFile(const fs::path& folder, const std::vector<std::string>& lines) {
  std::string text = ToCp932("999:＜番号付き表示設定ファイル２＞") + "\r\n";
  for (const std::string& line : lines) text += ToCp932(line) + "\r\n";
  std::ofstream(folder / u8"自動読込表示設定.dp9", std::ios::binary) << text;
}

// Network namespaces whose names start with a tag (two suites may hold
// networks at the same time), removed again with everything in them.
class NamedNamespaces {
public:
  explicit NamedNamespaces(const std::string& tag) : prefix_(tag + std::to_string(getpid() % 100000)) {}
  ~NamedNamespaces() {
    for (const std::string& ns : made_) Run("ip netns delete " + ns);
  }
  NamedNamespaces(const NamedNamespaces&) = delete;
  NamedNamespaces& operator=(const NamedNamespaces&) = delete;

  // Why namespaces cannot be made here; empty when they can.
  static std::string Unavailable() {
    if (geteuid() != 0) return "needs root to make network namespaces";
    if (!Run("ip -V")) return "the ip command is missing";
    return {};
  }
  // The full name of the set's namespace called name.
  std::string Name(const std::string& name) const { return prefix_ + "-" + name; }
  bool Add(const std::string& ns) {
    if (!Run("ip netns add " + ns)) return false;
    made_.push_back(ns);
    return true;
  }

private:
  std::string prefix_;
  std::vector<std::string> made_;
};

// The hub namespace with the bridge and one namespace per PC, removed again
// with everything in them.
class TestNetwork {
public:
  static constexpr int kPcs = 3;

  explicit TestNetwork(const std::string& tag) : namespaces_(tag) {}

  // Empty on success, else why the network could not be made.
  std::string Make() {
    if (std::string why = NamedNamespaces::Unavailable(); !why.empty()) return why;
    if (!Add(Hub())) return "cannot make a network namespace here";
    if (!Run("ip -n " + Hub() + " link add br0 type bridge") || !Run("ip -n " + Hub() + " link set br0 up"))
      return "cannot make a bridge in the hub namespace";
    for (int pc = 1; pc <= kPcs; ++pc) {
      const std::string ns = Pc(pc), port = "v" + std::to_string(pc);
      if (!Add(ns) || !Run("ip -n " + Hub() + " link add " + port + " type veth peer name eth0 netns " + ns) ||
          !Run("ip -n " + Hub() + " link set " + port + " master br0 up") ||
          !Run("ip -n " + ns + " address add " + Address(pc) + "/24 broadcast + dev eth0") ||
          !Run("ip -n " + ns + " link set eth0 up") || !Run("ip -n " + ns + " link set lo up"))
        return "cannot wire namespace " + ns + " to the bridge";
    }
    return {};
  }

  std::string Pc(int pc) const { return namespaces_.Name("pc" + std::to_string(pc)); }
  static std::string Address(int pc) { return "192.168.77." + std::to_string(pc); }

private:
  std::string Hub() const { return namespaces_.Name("hub"); }
  bool Add(const std::string& ns) { return namespaces_.Add(ns); }

  NamedNamespaces namespaces_;
};

// Two segments, each a bridge in a hub namespace: the LAN, 192.168.77.0/24,
// and an "internet" side, 203.0.113.0/24. A is on the LAN only, the bridge
// PC B has a leg on each, R is on the internet side. Removed again with
// everything in them.
class BridgedNetwork {
public:
  static constexpr const char* kLanA = "192.168.77.1";
  static constexpr const char* kLanB = "192.168.77.2";
  static constexpr const char* kInternetB = "203.0.113.2";
  static constexpr const char* kInternetR = "203.0.113.3";

  explicit BridgedNetwork(const std::string& tag) : namespaces_(tag) {}

  // Empty on success, else why the network could not be made.
  std::string Make() {
    if (std::string why = NamedNamespaces::Unavailable(); !why.empty()) return why;
    if (!Add(Hub())) return "cannot make a network namespace here";
    for (const char* segment : {"lan", "net"})
      if (!Run("ip -n " + Hub() + " link add " + segment + " type bridge") ||
          !Run("ip -n " + Hub() + " link set " + segment + " up"))
        return "cannot make a bridge in the hub namespace";
    if (!Add(A()) || !Add(B()) || !Add(R())) return "cannot make a network namespace here";
    if (!Wire(A(), "eth0", "lan", kLanA) || !Wire(B(), "eth0", "lan", kLanB) ||
        !Wire(B(), "eth1", "net", kInternetB) || !Wire(R(), "eth0", "net", kInternetR))
      return "cannot wire the PCs to their segments";
    return {};
  }

  std::string A() const { return namespaces_.Name("a"); }
  std::string B() const { return namespaces_.Name("b"); }
  std::string R() const { return namespaces_.Name("r"); }

private:
  std::string Hub() const { return namespaces_.Name("hub"); }
  bool Add(const std::string& ns) { return namespaces_.Add(ns); }
  // A leg of ns named device on the segment, holding address/24; its hub end
  // is named after both.
  bool Wire(const std::string& ns, const std::string& device, const std::string& segment, const std::string& address) {
    const std::string port = ns.substr(ns.rfind('-') + 1) + device;
    return Run("ip -n " + Hub() + " link add " + port + " type veth peer name " + device + " netns " + ns) &&
           Run("ip -n " + Hub() + " link set " + port + " master " + segment + " up") &&
           Run("ip -n " + ns + " address add " + address + "/24 broadcast + dev " + device) &&
           Run("ip -n " + ns + " link set " + device + " up") && Run("ip -n " + ns + " link set lo up");
  }

  NamedNamespaces namespaces_;
};

// A process of the test's with its standard input and output on pipes and
// its standard error in a file. At the end its input is closed, its output
// read to its end (which comes when it ends), and one that still runs then
// is stopped; either way it is reaped.
class ChildProcess {
public:
  ChildProcess(std::vector<std::string> args, const fs::path& errorLog) {
    int toChild[2], fromChild[2];
    EXPECT_EQ(pipe2(toChild, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(fromChild, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    const std::string log = errorLog.string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawnp(&pid_, argv.front(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    close(in_);
    if (pid_ > 0) {
      for (std::string rest; ReadLine(rest);) {
      }
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_);
  }

  bool Started() const { return pid_ > 0; }
  bool WriteLine(const std::string& text) {
    const std::string line = text + "\n";
    return write(in_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  }
  // The next line of the output; false when none comes within 30 seconds or
  // the output ends.
  bool ReadLine(std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
        line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return true;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      pollfd p{out_, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return false;
      char chunk[4096];
      const ssize_t got = read(out_, chunk, sizeof chunk);
      if (got <= 0) return false;
      buffer_.append(chunk, static_cast<size_t>(got));
    }
  }

private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string buffer_;
};

// One driven copy of the program in its namespace (none: this machine's),
// with its own folder and, when startupLines has any, its start-up file.
class DrivenProgram {
public:
  DrivenProgram(const std::string& ns, const std::string& address, const fs::path& folder,
                const std::vector<std::string>& startupLines = {})
      : process_(Arguments(ns, address, PrepareFolder(folder, startupLines)), folder / "stderr.txt") {}
  ~DrivenProgram() {
    if (process_.Started()) Command("quit");
  }

  // Sends one command; the "= " lines of the answer, or an error thrown as a
  // test failure.
  std::vector<std::string> Command(const std::string& command) {
    if (!process_.WriteLine(command)) {
      ADD_FAILURE() << "the program does not take commands: " << command;
      return {};
    }
    std::vector<std::string> lines;
    for (std::string answer; process_.ReadLine(answer);) {
      if (answer == "ok") return lines;
      if (answer.rfind("= ", 0) == 0) {
        lines.push_back(answer.substr(2));
        continue;
      }
      ADD_FAILURE() << command << ": " << answer;
      return lines;
    }
    ADD_FAILURE() << command << ": no answer";
    return lines;
  }

  // How many DisplayBuffer lines contain text.
  int Shown(const std::string& text) {
    int count = 0;
    for (const std::string& line : Command("display"))
      if (line.find(text) != std::string::npos) ++count;
    return count;
  }

private:
  // The folder with the start-up file and the program's copy, which is
  // returned.
  static fs::path PrepareFolder(const fs::path& folder, const std::vector<std::string>& startupLines) {
    fs::create_directories(folder);
    if (!startupLines.empty()) WriteStartupFile(folder, startupLines);
    const fs::path binary = folder / "HanasoMainDriven";
    fs::copy_file(HANASO_DRIVEN_BINARY, binary, fs::copy_options::overwrite_existing);
    return binary;
  }
  // Without a namespace the program runs on this machine's own network.
  static std::vector<std::string> Arguments(const std::string& ns, const std::string& address, const fs::path& binary) {
    const std::string folder = binary.parent_path().string();
    std::vector<std::string> args;
    if (!ns.empty()) args = {"ip", "netns", "exec", ns};
    args.insert(args.end(), {"env", "-i", "PATH=/usr/sbin:/usr/bin:/sbin:/bin", "HANASO_FAKE_IPV4=" + address,
                             "HANASO_LOCK_DIR=" + folder, "HANASO_DDE_DIR=" + folder, binary.string(), "--headless"});
    return args;
  }

  ChildProcess process_;
};

// A suite's three driven programs on a network of their own, made once for
// the suite and started; every test is skipped, with the reason, where the
// network cannot be made.
class ThreePcSuite : public ::testing::Test {
protected:
  // tag names the namespaces, so that two suites' networks never meet;
  // startupFiles gives PCs (1 to 3) the settings lines of a start-up file.
  static void StartThreePcs(const std::string& tag, const std::map<int, std::vector<std::string>>& startupFiles = {}) {
    network_ = std::make_unique<TestNetwork>(tag);
    skipReason_ = network_->Make();
    if (!skipReason_.empty()) return;
    folder_ = fs::temp_directory_path() / ("hanaso-" + tag + "-e2e-" + std::to_string(getpid()));
    for (int pc = 1; pc <= TestNetwork::kPcs; ++pc) {
      const auto startup = startupFiles.find(pc);
      pcs_.push_back(std::make_unique<DrivenProgram>(
          network_->Pc(pc), TestNetwork::Address(pc), folder_ / ("pc" + std::to_string(pc)),
          startup == startupFiles.end() ? std::vector<std::string>{} : startup->second));
    }
    for (auto& pc : pcs_) {
      pc->Command("started");
      pc->Command("click RadioButton18");  // every option shows, the team controls too
    }
  }
  static void TearDownTestSuite() {
    pcs_.clear();
    network_.reset();
    if (!folder_.empty()) fs::remove_all(folder_);
    folder_.clear();
  }
  void SetUp() override {
    if (!skipReason_.empty()) HANASO_SKIP_FOR_LACK() << skipReason_;
  }

  // Waits until pc holds exactly the PCs named (1 to 3), in any order.
  static void AwaitMembers(DrivenProgram& pc, const std::vector<int>& members) {
    std::string command = "awaitmembers";
    for (int member : members) command += " " + TestNetwork::Address(member);
    pc.Command(command);
  }
  // Every PC rests: its member list is empty and stays so, whatever of the
  // search at start is still on its way, until the test fills it or searches.
  static void EmptyMemberLists() {
    for (auto& pc : pcs_) pc->Command("click Button53");
    for (auto& pc : pcs_) AwaitMembers(*pc, {});
  }
  // pc holds the PC numbered other in its member slot 1 or 2, enabled.
  static void HoldMember(DrivenProgram& pc, int slot, int other) {
    static const char* const kSlotControls[][2] = {{"Edit3", "CheckBox1"}, {"Edit13", "CheckBox2"}};
    const auto& [address, enable] = kSlotControls[slot - 1];
    pc.Command(std::string("set ") + address + " " + TestNetwork::Address(other));
    pc.Command(std::string("check ") + enable + " 1");
  }
  // Team Ａ of all three, whatever came before: a PC of another team moves
  // (a move leaves and searches, so a PC already in team Ａ is left alone);
  // after the rest every PC searches, each finding the PCs that searched
  // before it.
  static void FormTeamOfThree() {
    for (auto& pc : pcs_) {
      const std::vector<std::string> teamA = pc->Command("state RadioButton6");
      if (std::find(teamA.begin(), teamA.end(), "checked 1") == teamA.end()) pc->Command("click RadioButton6");
    }
    EmptyMemberLists();
    for (auto& pc : pcs_) pc->Command("click Button47");
    AwaitMembers(A(), {2, 3});
    AwaitMembers(B(), {1, 3});
    AwaitMembers(C(), {1, 2});
  }

  static DrivenProgram& Pc(int pc) { return *pcs_[static_cast<size_t>(pc - 1)]; }
  static DrivenProgram& A() { return Pc(1); }
  static DrivenProgram& B() { return Pc(2); }
  static DrivenProgram& C() { return Pc(3); }

  static inline std::unique_ptr<TestNetwork> network_;
  static inline std::string skipReason_;
  static inline fs::path folder_;
  static inline std::vector<std::unique_ptr<DrivenProgram>> pcs_;
};

}  // namespace driven
