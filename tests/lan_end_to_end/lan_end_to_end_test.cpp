// Three copies of the program, each in a network namespace of its own,
// joined by a bridge in a fourth namespace: 192.168.77.1 to .3/24. The test
// makes the namespaces (as root) and removes them; no traffic leaves them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/lan_end_to_end/driven_network.h"

namespace {

namespace fs = std::filesystem;
using driven::DrivenProgram;
using driven::TestNetwork;

class LanEndToEnd : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    network_ = std::make_unique<TestNetwork>("hnso");
    skipReason_ = network_->Make();
    if (!skipReason_.empty()) return;
    folder_ = fs::temp_directory_path() / ("hanaso-lan-e2e-" + std::to_string(getpid()));
    for (int pc = 1; pc <= TestNetwork::kPcs; ++pc)
      pcs_.push_back(std::make_unique<DrivenProgram>(network_->Pc(pc), TestNetwork::Address(pc),
                                                     folder_ / ("pc" + std::to_string(pc))));
    // Each PC holds the other two in member slots 1 and 2.
    for (int pc = 1; pc <= TestNetwork::kPcs; ++pc) {
      DrivenProgram& program = *pcs_[static_cast<size_t>(pc - 1)];
      program.Command("started");
      const char* const slots[][2] = {{"Edit3", "CheckBox1"}, {"Edit13", "CheckBox2"}};
      int slot = 0;
      for (int other = 1; other <= TestNetwork::kPcs; ++other) {
        if (other == pc) continue;
        program.Command(std::string("set ") + slots[slot][0] + " " + TestNetwork::Address(other));
        program.Command(std::string("check ") + slots[slot][1] + " 1");
        ++slot;
      }
    }
  }
  static void TearDownTestSuite() {
    pcs_.clear();
    network_.reset();
    if (!folder_.empty()) fs::remove_all(folder_);
  }
  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
  }

  static DrivenProgram& A() { return *pcs_[0]; }
  static DrivenProgram& B() { return *pcs_[1]; }
  static DrivenProgram& C() { return *pcs_[2]; }
  // Sets a box on all three.
  static void CheckOnAll(const std::string& box, bool on) {
    for (auto& pc : pcs_) pc->Command("check " + box + (on ? " 1" : " 0"));
  }

  static std::unique_ptr<TestNetwork> network_;
  static std::string skipReason_;
  static fs::path folder_;
  static std::vector<std::unique_ptr<DrivenProgram>> pcs_;
};

std::unique_ptr<TestNetwork> LanEndToEnd::network_;
std::string LanEndToEnd::skipReason_;
fs::path LanEndToEnd::folder_;
std::vector<std::unique_ptr<DrivenProgram>> LanEndToEnd::pcs_;

TEST_F(LanEndToEnd, ALineOfAShowsOnBAndC) {
  A().Command("commit line-from-a");
  B().Command("await line-from-a");
  C().Command("await line-from-a");
  EXPECT_EQ(B().Shown("line-from-a"), 1);
  EXPECT_EQ(C().Shown("line-from-a"), 1);
  EXPECT_EQ(A().Shown("line-from-a"), 1);
}

TEST_F(LanEndToEnd, AllTeamsModeReachesBAndCAndComesBackToA) {
  A().Command("check CheckBox73 1");
  A().Command("commit to-all-teams");
  A().Command("check CheckBox73 0");
  // In this mode the own line shows only when the broadcast comes back.
  A().Command("await to-all-teams");
  B().Command("await to-all-teams");
  C().Command("await to-all-teams");
  EXPECT_EQ(A().Shown("to-all-teams"), 1);
}

TEST_F(LanEndToEnd, AntiDropOnAllThreeShowsEachLineOnce) {
  CheckOnAll("CheckBox99", true);
  for (const char* line : {"drop-guarded-1", "drop-guarded-2", "drop-guarded-3"})
    A().Command(std::string("commit ") + line);
  // Every copy of the earlier lines went out before this one.
  A().Command("commit drop-guarded-end");
  for (DrivenProgram* pc : {&B(), &C()}) {
    pc->Command("await drop-guarded-end");
    for (const char* line : {"drop-guarded-1", "drop-guarded-2", "drop-guarded-3"}) EXPECT_EQ(pc->Shown(line), 1);
  }
  CheckOnAll("CheckBox99", false);
}

TEST_F(LanEndToEnd, TheCipherOnAllThreeShowsTheText) {
  for (auto& pc : pcs_) pc->Command("set Edit1 共通の合言葉");
  CheckOnAll("CheckBox42", true);
  A().Command("commit 暗号で届く行");
  B().Command("await 暗号で届く行");
  C().Command("await 暗号で届く行");
  CheckOnAll("CheckBox42", false);
}

}  // namespace
