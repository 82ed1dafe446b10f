// HanasoMain as a separate process: the single-copy question, the orderly
// end on SIGTERM, and the desktop it opens or does without. No own address is given to the program, so it
// sends nothing on the network.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/system.h"
#include "tests/platform/net/private_network.h"
#include "tests/support/machine_lacks.h"
#ifdef HANASO_DESKTOP
#include "tests/program/x_screen.h"
#endif

extern char** environ;

namespace {

class RunningProgram {
public:
  RunningProgram(const std::string& lockDir, const std::string& folder, std::vector<std::string> args,
                 const std::vector<std::string>& moreEnv) {
    int pipeFds[2];
    EXPECT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    const std::string binary = folder + "/HanasoMain";
    std::filesystem::copy_file(HANASO_MAIN_BINARY, binary, std::filesystem::copy_options::overwrite_existing);
    std::vector<std::string> env = {"HANASO_LOCK_DIR=" + lockDir, "HANASO_FAKE_IPV4=", "PATH=/usr/bin:/bin"};
    env.insert(env.end(), moreEnv.begin(), moreEnv.end());
    // In the sanitizer build the program needs the same options as its test
    // (the leak suppressions), unless moreEnv sets them itself.
    const auto given = [&](const std::string& name) {
      return std::any_of(moreEnv.begin(), moreEnv.end(), [&](const std::string& e) { return e.starts_with(name + "="); });
    };
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
      if (const char* value = getenv(name); value && !given(name)) env.push_back(std::string(name) + "=" + value);
    args.insert(args.begin(), binary);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    out_ = pipeFds[0];
  }
  ~RunningProgram() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_);
  }

  // Reads standard error until it contains what, or the time is up.
  bool WaitForOutput(const std::string& what, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (output_.find(what) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      char buf[4096];
      const ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) return output_.find(what) != std::string::npos;
      output_.append(buf, static_cast<size_t>(n));
    }
    return true;
  }

  // Reads standard error to its end (the program has exited).
  void ReadAll() {
    char buf[4096];
    ssize_t n;
    while ((n = read(out_, buf, sizeof buf)) > 0) output_.append(buf, static_cast<size_t>(n));
  }

  int WaitForExit() {
    int status = 0;
    waitpid(pid_, &status, 0);
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  pid_t Pid() const { return pid_; }
  const std::string& Output() const { return output_; }

private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool exited_ = false;
  std::string output_;
};

class ProcessTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("hanaso-process-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "locks");
    std::filesystem::create_directories(dir_ / "program");
    setenv("HANASO_LOCK_DIR", (dir_ / "locks").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("HANASO_LOCK_DIR");
    std::filesystem::remove_all(dir_);
  }
  // The program sees no display unless moreEnv names one.
  RunningProgram Run(std::vector<std::string> args, const std::vector<std::string>& moreEnv = {}) {
    return RunningProgram((dir_ / "locks").string(), (dir_ / "program").string(), std::move(args), moreEnv);
  }
  std::filesystem::path dir_;
  // Each case's programs bind the real ports in a namespace of their own
  // (as root; elsewhere in the machine's).
  const std::unique_ptr<nettest::PrivateNetwork> network_ = nettest::EnterOwnLoopback();
};

bool UdpPortFree(int port) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  const bool free = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return free;
}

TEST_F(ProcessTest, SecondCopyAnsweredYesStopsWithCodeOne) {
  sys::NamedMutex firstCopy("Hanaso");
  ASSERT_TRUE(firstCopy.Acquired());
  RunningProgram second = Run({"--headless", "--answers", "yes"});
  EXPECT_EQ(second.WaitForExit(), 1);
  second.ReadAll();
  EXPECT_NE(second.Output().find("もう起動されています。"), std::string::npos) << second.Output();
  EXPECT_EQ(second.Output().find("ＩＰアドレスの読込に失敗しました。"), std::string::npos) << "no window was created";
}

TEST_F(ProcessTest, SecondCopyAnsweredNoIsWarnedAndRuns) {
  sys::NamedMutex firstCopy("Hanaso");
  ASSERT_TRUE(firstCopy.Acquired());
  RunningProgram second = Run({"--headless", "--answers", "no"});
  EXPECT_TRUE(second.WaitForOutput("１チャンネルを指定してあると二重起動できません。")) << second.Output();
  EXPECT_TRUE(second.WaitForOutput("ＩＰアドレスの読込に失敗しました。")) << second.Output();
  kill(second.Pid(), SIGTERM);
  EXPECT_EQ(second.WaitForExit(), 0);
}

size_t CountOf(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

// A second copy run on purpose finds the first one's ports taken: one notice
// names them and what they carry, with the advice for two copies.
TEST_F(ProcessTest, ASecondCopyNamesTheFirstOnesPortsInOneNotice) {
  RunningProgram first = Run({"--headless"});
  ASSERT_TRUE(first.WaitForOutput("ＩＰアドレスの読込に失敗しました。")) << first.Output();
  std::filesystem::create_directories(dir_ / "second");
  RunningProgram second((dir_ / "locks").string(), (dir_ / "second").string(), {"--headless", "--answers", "no"}, {});
  ASSERT_TRUE(second.WaitForOutput("受信できません")) << second.Output();
  for (RunningProgram* program : {&second, &first}) {
    kill(program->Pid(), SIGTERM);
    EXPECT_EQ(program->WaitForExit(), 0);
  }
  second.ReadAll();
  EXPECT_EQ(CountOf(second.Output(), "受信できません"), 1u) << second.Output();
  EXPECT_NE(second.Output().find("【通信エラー】ポート6711（字幕の表示）、6712（パートナーのモニターと設定）、"), std::string::npos)
      << second.Output();
  EXPECT_NE(second.Output().find("は、もう一つ起動しているＨａｎａｓｏが使っているので受信できません。\n"
                                 "Hanasoを２つ起動する場合は、"),
            std::string::npos)
      << second.Output();
  EXPECT_EQ(second.Output().find("IdUDPServer"), std::string::npos);
}

// A lock folder that does not exist is no second copy: the lock goes into
// the next folder that takes it; where none does, the run says so and goes on.
TEST_F(ProcessTest, AMissingLockFolderIsNoSecondCopy) {
  const std::string missing = (dir_ / "missing").string();
  std::filesystem::create_directories(dir_ / "tmp");
  const struct {
    std::string temporary;
    bool lockMade;
  } cases[] = {{(dir_ / "tmp").string(), true}, {missing + "/tmp", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.temporary);
    std::filesystem::remove(dir_ / "tmp" / "Hanaso.lock");
    RunningProgram program(missing + "/lock", (dir_ / "program").string(), {"--headless"},
                           {"XDG_RUNTIME_DIR=" + missing + "/runtime", "TMPDIR=" + c.temporary});
    ASSERT_TRUE(program.WaitForOutput("ＩＰアドレスの読込に失敗しました。")) << program.Output();
    EXPECT_EQ(std::filesystem::exists(dir_ / "tmp" / "Hanaso.lock"), c.lockMade);
    if (!c.lockMade) EXPECT_TRUE(program.WaitForOutput("もう一つ起動していても確かめられません。")) << program.Output();
    kill(program.Pid(), SIGTERM);
    EXPECT_EQ(program.WaitForExit(), 0);
    program.ReadAll();
    EXPECT_EQ(program.Output().find("もう起動されています"), std::string::npos) << program.Output();
    const std::string notice = "２つ目の起動を確かめるためのファイルを作れませんでした（" + missing +
                               "/lock/Hanaso.lock: No such file or directory; " + missing +
                               "/runtime/Hanaso.lock: No such file or directory; " + c.temporary +
                               "/Hanaso.lock: No such file or directory）。もう一つ起動していても確かめられません。";
    EXPECT_EQ(CountOf(program.Output(), notice), c.lockMade ? 0u : 1u) << program.Output();
  }
}

TEST_F(ProcessTest, SigtermClosesTheWindowAndReleasesThePorts) {
  RunningProgram program = Run({"--headless"});
  ASSERT_TRUE(program.WaitForOutput("ＩＰアドレスの読込に失敗しました。")) << program.Output();
  EXPECT_FALSE(UdpPortFree(6711));
  kill(program.Pid(), SIGTERM);
  EXPECT_EQ(program.WaitForExit(), 0);
  for (int port : {6711, 6719, 6724, 6730, 6740}) EXPECT_TRUE(UdpPortFree(port)) << port;
  sys::NamedMutex after("Hanaso");
  EXPECT_TRUE(after.Acquired()) << "the single-copy lock is released";
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The files of folder whose names hold part, with their text.
std::vector<std::pair<std::filesystem::path, std::string>> FilesNamed(const std::filesystem::path& folder,
                                                                      const std::string& part) {
  std::vector<std::pair<std::filesystem::path, std::string>> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().find(part) != std::string::npos)
      found.emplace_back(entry.path(), FileText(entry.path()));
  return found;
}

// Waits until a file of folder whose name holds part holds what; false
// when none does in time.
bool WaitForFileWith(const std::filesystem::path& folder, const std::string& part, const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const auto& [file, text] : FilesNamed(folder, part))
      if (text.find(what) != std::string::npos) return true;
    poll(nullptr, 0, 20);
  }
  return false;
}

// The program's work files in a temporary folder of the test's.
class CrashedRun : public ProcessTest {
protected:
  void SetUp() override {
    ProcessTest::SetUp();
    std::filesystem::create_directories(dir_ / "tmp");
  }
  RunningProgram Start() { return Run({"--headless"}, {"TMPDIR=" + (dir_ / "tmp").string()}); }
  static void SendTo(uint16_t port, const std::string& data) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(sendto(fd, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
              static_cast<ssize_t>(data.size()));
    close(fd);
  }
};

// A run killed outright (as a crash, an out-of-memory kill or a power cut
// ends it) saves nothing at exit: the caption lines it was given are on disk
// already, and the next start keeps them in a file of their own.
TEST_F(CrashedRun, CaptionLinesOfAKilledRunAreKeptByTheNextStart) {
  RunningProgram first = Start();
  ASSERT_TRUE(first.WaitForOutput("ＩＰアドレスの読込に失敗しました。")) << first.Output();
  std::string expected;
  constexpr int kLines = 200;
  for (int i = 0; i < kLines; ++i) {
    const std::string line = "caption line " + std::to_string(1000 + i);
    SendTo(6711, line);
    expected += line + "\r\n";
  }
  const std::filesystem::path folder = dir_ / "program";
  ASSERT_TRUE(WaitForFileWith(folder, ".work", "caption line " + std::to_string(1000 + kLines - 1)))
      << first.Output();
  kill(first.Pid(), SIGKILL);
  first.WaitForExit();

  RunningProgram second = Start();
  ASSERT_TRUE(second.WaitForOutput("前回の終了時に保存されなかった")) << second.Output();
  const auto kept = FilesNamed(folder, "（前回終了時の未保存分）");
  const auto holding = std::find_if(kept.begin(), kept.end(), [&](const auto& file) {
    return file.second.find("caption line") != std::string::npos;
  });
  ASSERT_NE(holding, kept.end()) << second.Output();
  EXPECT_NE(holding->second.find(expected), std::string::npos) << "every line, in order";
  EXPECT_TRUE(FilesNamed(folder, ".work").empty()) << "no leftover is left behind";
  kill(second.Pid(), SIGTERM);
  EXPECT_EQ(second.WaitForExit(), 0);
}

// A headless display PC serves phones when started with "--serve-captions":
// a real browser reads the caption page from it.
TEST_F(ProcessTest, ServeCaptionsTicksSendingOnceStartedAndABrowserReadsThePage) {
  constexpr const char* kChromium = "/usr/bin/chromium";
  if (!std::filesystem::exists(kChromium)) HANASO_SKIP_FOR_LACK() << "no Chromium at " << kChromium;
  RunningProgram program = Run({"--headless", "--http-port", "8089", "--serve-captions"});
  ASSERT_TRUE(program.WaitForOutput("ブラウザーのアドレス欄に", 60)) << program.Output();

  const std::string profile = (dir_ / "chromium-profile").string();
  const std::optional<std::string> dom = sys::ProgramOutput(
      kChromium, {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--user-data-dir=" + profile, "--dump-dom", "http://127.0.0.1:8089/"});
  ASSERT_TRUE(dom.has_value()) << "Chromium did not start";
  EXPECT_NE(dom->find("<title>①Refreshリロード</title>"), std::string::npos) << *dom;

  kill(program.Pid(), SIGTERM);
  EXPECT_EQ(program.WaitForExit(), 0);
}

// Without a Japanese font every text would be boxes: the run says so once and
// names the package; with the fonts the set-up installs it says nothing.
TEST_F(ProcessTest, AMissingJapaneseFontIsNamedOnceWithItsPackage) {
  const std::filesystem::path noFonts = dir_ / "fonts.conf";
  std::ofstream(noFonts) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (dir_ / "no-fonts").string()
                         << "</dir><cachedir>" << (dir_ / "font-cache").string() << "</cachedir></fontconfig>\n";
  for (const bool fontsThere : {false, true}) {
    SCOPED_TRACE(fontsThere ? "installed fonts" : "no fonts");
    std::vector<std::string> env;
    if (!fontsThere) env.push_back("FONTCONFIG_FILE=" + noFonts.string());
    RunningProgram program = Run({"--headless"}, env);
    ASSERT_TRUE(program.WaitForOutput("ＩＰアドレスの読込に失敗しました。")) << program.Output();
    kill(program.Pid(), SIGTERM);
    EXPECT_EQ(program.WaitForExit(), 0);
    program.ReadAll();
    EXPECT_EQ(CountOf(program.Output(), "fonts-ipafont-gothic"), fontsThere ? 0u : 1u) << program.Output();
  }
}

#ifdef HANASO_DESKTOP

using DesktopViewProgram = ProcessTest;

constexpr const char* kNoDisplayNotice = "no display opened";

TEST_F(DesktopViewProgram, WithoutAnXServerTheRunIsHeadlessAfterOneNotice) {
  const std::string display = xtest::UnusedDisplay();
  RunningProgram program = Run({}, {"DISPLAY=" + display});
  ASSERT_TRUE(program.WaitForOutput("ＩＰアドレスの読込に失敗しました。")) << program.Output();
  kill(program.Pid(), SIGTERM);
  const int code = program.WaitForExit();
  program.ReadAll();
  EXPECT_EQ(code, 0) << program.Output();
  EXPECT_EQ(CountOf(program.Output(), kNoDisplayNotice), 1u) << program.Output();
  EXPECT_NE(program.Output().find("\"" + display + "\""), std::string::npos) << "the notice names the display";
}

// With no address of its own the program says so in a modal box while the
// main window is being made; the box is closed as a user would, and the main
// window shows.
TEST_F(DesktopViewProgram, UnderAnXServerTheMainWindowShowsAndSigtermEndsTheRun) {
  const xtest::OwnXServer server;
  if (!server.Started()) HANASO_SKIP_FOR_LACK() << "no Xvfb to show the windows on";
  xtest::XScreen screen(server.Display());
  ASSERT_TRUE(screen.Connected());
  RunningProgram program = Run({}, server.ProgramEnvironment());

  const auto box = screen.WaitForWindow([](const xtest::TopWindow& w) { return w.dialog; }, 60);
  ASSERT_TRUE(box) << program.Output();
  screen.Close(box->id);
  const auto main = screen.WaitForWindow([](const xtest::TopWindow& w) { return w.name == "Hanaso1.0.0 (ctrl+d)"; }, 60);
  ASSERT_TRUE(main) << program.Output();

  kill(program.Pid(), SIGTERM);
  const int code = program.WaitForExit();
  program.ReadAll();
  EXPECT_EQ(code, 0) << program.Output();
  EXPECT_EQ(program.Output().find(kNoDisplayNotice), std::string::npos) << program.Output();
}

#endif

}  // namespace
