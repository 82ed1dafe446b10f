// Two driven programs whose only link is their relay companions and the hub
// of the test between them: each runs in a network namespace of its own with
// no way out, so whatever one program shows of the other came through the
// companions, whose receive threads hand it to the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "test_folders.h"
#include "tests/lan_end_to_end/relay_hub.h"
#include "tests/support/machine_lacks.h"

namespace driven {
namespace {

// Builds the hub, the namespaces and both programs once for the suite, and the tests then share
// them. A line committed on one side goes through that side's companion to the hub, which passes
// it to the other companion but not back to the sender. Displays keep what earlier cases brought,
// so each case commits text of its own and looks only for that.
class ExternalToolsRelayHubEndToEnd : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    skipReason_ = NamedNamespaces::Unavailable();
    if (!skipReason_.empty()) return;
    namespaces_ = std::make_unique<NamedNamespaces>("hrh");
    folder_ = fs::temp_directory_path() / ("hanaso-relay-hub-e2e-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    hub_ = std::make_unique<RelayHub>(folder_ / "hub.sock");
    if (!hub_->Running()) {
      skipReason_ = "cannot open the hub's socket";
      return;
    }
    for (int pc = 1; pc <= 2; ++pc) {
      const std::string ns = namespaces_->Name("pc" + std::to_string(pc));
      const std::string address = "192.168.78." + std::to_string(pc);
      if (!AddIsolatedNamespace(*namespaces_, ns, address)) {
        // A first program may already run when the second namespace fails; SetUp then skips before
        // B() could index past the end.
        skipReason_ = "cannot make a network namespace here";
        return;
      }
      const fs::path pcFolder = folder_ / ("pc" + std::to_string(pc));
      fs::create_directories(pcFolder);
      // The companion library and the hub's path must lie in the folder before the program starts
      // there.
      hub_->Furnish(pcFolder, HANASO_TEST_PLUGINS);
      pcs_.push_back(std::make_unique<DrivenProgram>(ns, address, pcFolder));
    }
    for (auto& pc : pcs_) {
      pc->Command("started");
      pc->Command("check CheckBox22 1");  // "入力をＬＡＮに流す。"
      pc->Command("click F_DLL_main.Button49");
    }
  }
  // Programs end first, while their hub and namespaces still exist; the folder goes last because
  // it holds the hub's socket.
  static void TearDownTestSuite() {
    pcs_.clear();
    hub_.reset();
    namespaces_.reset();
    if (!folder_.empty()) fs::remove_all(folder_);
    folder_.clear();
  }
  void SetUp() override {
    if (!skipReason_.empty()) HANASO_SKIP_FOR_LACK() << skipReason_;
    // The hub passes datagrams only to companions that have arrived, so a line committed earlier
    // would be lost.
    ASSERT_TRUE(hub_->AwaitCompanions(2)) << "the companions did not reach the hub";
  }

  static DrivenProgram& A() { return *pcs_[0]; }
  static DrivenProgram& B() { return *pcs_[1]; }

  static inline std::unique_ptr<NamedNamespaces> namespaces_;
  static inline std::unique_ptr<RelayHub> hub_;
  static inline std::string skipReason_;
  static inline fs::path folder_;
  static inline std::vector<std::unique_ptr<DrivenProgram>> pcs_;
};

TEST_F(ExternalToolsRelayHubEndToEnd, CommittedLinesShowOnTheOtherProgramOnce) {
  struct Case {
    DrivenProgram& from;
    DrivenProgram& to;
    std::string line;
  };
  const std::vector<Case> cases = {
      {A(), B(), "hub-line-from-a"},
      {A(), B(), "中継で届く一行"},
      {B(), A(), "hub-line-from-b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    c.from.Command("commit " + c.line);
    c.to.Command("await " + c.line);
    EXPECT_EQ(c.to.Shown(c.line), 1);
  }
}

// An empty line gives nothing to await, so the line committed after it marks its arrival. With
// that marker at index 5, the empty line must be at 4 and the first one at 3.
TEST_F(ExternalToolsRelayHubEndToEnd, EmptyCommitArrivesAsAnEmptyLine) {
  A().Command("commit hub-before-empty");
  A().Command("commit ");
  A().Command("commit hub-after-empty");
  B().Command("await hub-after-empty");
  const std::vector<std::string> shown = B().Command("display");
  const auto after = std::find_if(shown.begin(), shown.end(),
                                  [](const std::string& line) { return line.find("hub-after-empty") != std::string::npos; });
  ASSERT_NE(after, shown.end());
  // Keeps after - 2 from pointing before the first line.
  ASSERT_GE(after - shown.begin(), 2);
  EXPECT_EQ(*(after - 1), "");
  EXPECT_NE((after - 2)->find("hub-before-empty"), std::string::npos);
}

}  // namespace
}  // namespace driven
