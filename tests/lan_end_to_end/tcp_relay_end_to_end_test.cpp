// Two PCs in TCP mode: each program starts its stand-in of the TCP relay
// program from its own folder, PC 1's stand-in is the TCP server and PC 2's
// connects to it, and the caption lines travel over that connection only.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/lan_end_to_end/driven_network.h"
#include "tests/support/machine_lacks.h"

namespace {

using driven::DrivenProgram;
using driven::TestNetwork;
namespace fs = std::filesystem;

constexpr const char* kReceivedMark = "【DDE受信】";

class ExternalToolsTcpRelayEndToEnd : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    network_ = std::make_unique<TestNetwork>("tcprelay");
    skipReason_ = network_->Make();
    if (!skipReason_.empty()) return;
    folder_ = fs::temp_directory_path() / ("hanaso-tcprelay-e2e-" + std::to_string(getpid()));
    server_ = StartInTcpMode(1, true);
    client_ = StartInTcpMode(2, false);
  }
  static void TearDownTestSuite() {
    client_.reset();
    server_.reset();
    network_.reset();
    if (!folder_.empty()) fs::remove_all(folder_);
    folder_.clear();
  }
  void SetUp() override {
    if (!skipReason_.empty()) HANASO_SKIP_FOR_LACK() << skipReason_;
    ASSERT_TRUE(server_ && client_);
  }

  // PC pc with the relay program beside it, started through Button22 and in
  // TCP mode once the handshake is answered: the TCP server, or a client of
  // PC 1.
  static std::unique_ptr<DrivenProgram> StartInTcpMode(int pc, bool server) {
    const fs::path folder = folder_ / ("pc" + std::to_string(pc));
    fs::create_directories(folder);
    fs::copy_file(HANASO_TCP_RELAY_BINARY, folder / "Hanaso_tcp_ip", fs::copy_options::overwrite_existing);
    auto program = std::make_unique<DrivenProgram>(network_->Pc(pc), TestNetwork::Address(pc), folder);
    for (const std::string& command :
         {std::string("started"), std::string("check CheckBox22 1"), std::string("check F_DLL_main.CheckBox10 1"),
          std::string("check F_DLL_main.CheckBox9 ") + (server ? "1" : "0"),
          "set F_DLL_main.Edit9 " + TestNetwork::Address(1),
          std::string("show F_DLL_main.TabSheet5"), std::string("show F_DLL_main.GroupBox12"),
          std::string("click F_DLL_main.Button22"), std::string("awaitstate F_DLL_main.CheckBox8 checked 1")})
      program->Command(command);
    return program;
  }

  // The line of pc's received-frames memo that carries payload; empty when
  // none does.
  static std::string ReceivedFrameWith(DrivenProgram& pc, const std::string& payload) {
    for (const std::string& state : pc.Command("state F_DLL_main.Memo102"))
      if (state.starts_with(std::string("line ") + kReceivedMark) && state.ends_with(payload)) return state.substr(5);
    return {};
  }

  // Commits line on from, waits until to shows it and until from's relay
  // program has handed from's own frame back (the frame to received); the
  // frame.
  static std::string CommitAndAwaitBothWays(DrivenProgram& from, DrivenProgram& to, const std::string& line) {
    from.Command("commit " + line);
    to.Command("await " + line);
    const std::string frame = ReceivedFrameWith(to, line);
    EXPECT_FALSE(frame.empty()) << line << " did not come through the relay program";
    from.Command("awaitline F_DLL_main.Memo102 " + frame);
    return frame;
  }

  // The lines of pc's display from the one containing first to the one
  // containing last.
  static std::vector<std::string> DisplayBetween(DrivenProgram& pc, const std::string& first, const std::string& last) {
    const std::vector<std::string> lines = pc.Command("display");
    const auto contains = [](const std::string& text) {
      return [text](const std::string& line) { return line.find(text) != std::string::npos; };
    };
    const auto from = std::find_if(lines.begin(), lines.end(), contains(first));
    const auto to = std::find_if(from, lines.end(), contains(last));
    if (to == lines.end()) return {};
    return {from, to + 1};
  }

  static DrivenProgram& Server() { return *server_; }
  static DrivenProgram& Client() { return *client_; }

  static inline std::unique_ptr<TestNetwork> network_;
  static inline std::string skipReason_;
  static inline fs::path folder_;
  static inline std::unique_ptr<DrivenProgram> server_, client_;
};

// Either way a committed line shows once on each PC: the sender's own frame,
// handed back by its relay program, is not shown a second time.
TEST_F(ExternalToolsTcpRelayEndToEnd, ACommittedLineShowsOnceOnBothPcs) {
  struct Case {
    DrivenProgram& (*from)();
    DrivenProgram& (*to)();
    const char* line;
  };
  for (const Case& c : {Case{&Server, &Client, "サーバーからの行"}, Case{&Client, &Server, "クライアントからの行"}}) {
    SCOPED_TRACE(c.line);
    const std::string frame = CommitAndAwaitBothWays(c.from(), c.to(), c.line);
    EXPECT_TRUE(frame.starts_with(std::string(kReceivedMark) + "21"));
    EXPECT_EQ(c.to().Shown(c.line), 1);
    EXPECT_EQ(c.from().Shown(c.line), 1);
  }
}

// An empty commit travels through the relay programs as the line-break
// marker and shows as the same empty line on the other PC as on the sender.
TEST_F(ExternalToolsTcpRelayEndToEnd, AnEmptyCommitArrivesAsAnEmptyLine) {
  Server().Command("commit 空行の前");
  Server().Command("commit ");
  CommitAndAwaitBothWays(Server(), Client(), "空行の後");
  const std::vector<std::string> sent = DisplayBetween(Server(), "空行の前", "空行の後");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1], "");
  EXPECT_FALSE(ReceivedFrameWith(Client(), "$改行$").empty());
  EXPECT_EQ(DisplayBetween(Client(), "空行の前", "空行の後"), sent);
}

}  // namespace
