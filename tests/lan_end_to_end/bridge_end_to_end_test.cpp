// A bridge PC between a LAN and the internet side, each PC a copy of the
// program in a network namespace of its own: A on the LAN, the bridge PC B
// with a leg on each, the remote PC R on the internet side as B's bridged
// member. The test makes the namespaces (as root) and removes them; no
// traffic leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/lan_end_to_end/driven_network.h"
#include "tests/support/machine_lacks.h"
#include "tests/support/udp_listeners.h"

namespace {

using driven::BridgedNetwork;
using driven::DrivenProgram;
namespace fs = std::filesystem;

// The LAN ports whose roles the bridge servers take on the internet address.
constexpr int kBridgePorts[] = {6711, 6712, 6714, 6715, 6718, 6719, 6721, 6722, 6723, 6724, 6727};

class BridgeRelayEndToEndTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    network_ = std::make_unique<BridgedNetwork>("hbrg");
    skipReason_ = network_->Make();
    if (!skipReason_.empty()) return;
    folder_ = fs::temp_directory_path() / ("hanaso-bridge-e2e-" + std::to_string(getpid()));
    a_ = std::make_unique<DrivenProgram>(network_->A(), BridgedNetwork::kLanA, folder_ / "a");
    b_ = std::make_unique<DrivenProgram>(
        network_->B(), std::string(BridgedNetwork::kLanB) + "," + BridgedNetwork::kInternetB, folder_ / "b");
    r_ = std::make_unique<DrivenProgram>(network_->R(), BridgedNetwork::kInternetR, folder_ / "r");
    for (DrivenProgram* pc : All()) {
      pc->Command("started");
      pc->Command("click RadioButton18");  // every option shows
    }
    RestWithEmptyMemberLists();
  }
  // Every PC rests: its member list is empty and stays so, whatever of a
  // search is still on its way.
  static void RestWithEmptyMemberLists() {
    for (DrivenProgram* pc : All()) pc->Command("click Button53");
    for (DrivenProgram* pc : All()) pc->Command("awaitmembers");
  }
  static void TearDownTestSuite() {
    a_.reset();
    b_.reset();
    r_.reset();
    network_.reset();
    if (!folder_.empty()) fs::remove_all(folder_);
    folder_.clear();
  }
  void SetUp() override {
    if (!skipReason_.empty()) HANASO_SKIP_FOR_LACK() << skipReason_;
  }

  static std::vector<DrivenProgram*> All() { return {a_.get(), b_.get(), r_.get()}; }

  // A and B are LAN members of each other; R knows B by its internet
  // address; B bridges with its internet address and holds R in a bridged row.
  static void JoinThroughTheBridge() {
    a_->Command("set Edit3 " + std::string(BridgedNetwork::kLanB));
    a_->Command("check CheckBox1 1");
    r_->Command("set Edit3 " + std::string(BridgedNetwork::kInternetB));
    r_->Command("check CheckBox1 1");
    b_->Command("set Edit3 " + std::string(BridgedNetwork::kLanA));
    b_->Command("check CheckBox1 1");
    b_->Command("set Fip_list.Edit1 " + std::string(BridgedNetwork::kInternetB));
    b_->Command("check Fip_list.CheckBox40 1");
    b_->Command("set Edit13 " + std::string(BridgedNetwork::kInternetR));
    b_->Command("check CheckBox2 1");
    b_->Command("check CheckBox91 1");
  }

  static bool BridgeTicked() {
    const std::vector<std::string> state = b_->Command("state Fip_list.CheckBox40");
    return std::find(state.begin(), state.end(), "checked 1") != state.end();
  }

  // Each bridge port has a socket on the internet address and one of the LAN
  // servers (on every address or on the LAN address) beside it.
  static void ExpectBridgeServersBesideTheLanServers() {
    const std::vector<std::string> listed = hanaso_test::ListeningUdpSockets(network_->B());
    const auto holds = [&](const std::string& local) {
      return std::find(listed.begin(), listed.end(), local) != listed.end();
    };
    for (const int port : kBridgePorts) {
      const std::string p = ":" + std::to_string(port);
      EXPECT_TRUE(holds(BridgedNetwork::kInternetB + p)) << "no bridge server at " << port << " in "
                                                          << ::testing::PrintToString(listed);
      EXPECT_TRUE(holds("0.0.0.0" + p) || holds(BridgedNetwork::kLanB + p))
          << "no LAN server at " << port << " in " << ::testing::PrintToString(listed);
    }
  }

  // Waits until pc shows line; false, with the failure reported, when it
  // does not come.
  static bool Awaited(DrivenProgram& pc, const std::string& line) {
    const auto failures = [] {
      return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int before = failures();
    pc.Command("await " + line);
    return failures() == before;
  }

  static void CheckOnAll(const std::string& box, bool on) {
    for (DrivenProgram* pc : All()) pc->Command("check " + box + (on ? " 1" : " 0"));
  }

  // R's lines show once on A, B and R itself; A's lines reach R through B
  // and show there once, and once on B.
  static void ExpectLinesCrossTheBridgeOnce(const std::string& tag) {
    const std::vector<std::string> fromR{"r-" + tag + "-1", "r-" + tag + "-2"};
    const std::vector<std::string> fromA{"a-" + tag + "-1", "a-" + tag + "-2"};
    for (const std::string& line : fromR) r_->Command("commit " + line);
    for (const std::string& line : fromA) a_->Command("commit " + line);
    // A line that does not come fails the test after ten seconds; the rest
    // of the round need not wait as long.
    for (const std::string& line : fromR)
      if (!Awaited(*a_, line) | !Awaited(*b_, line)) return;
    for (const std::string& line : fromA)
      if (!Awaited(*b_, line) | !Awaited(*r_, line)) return;
    // Anti-drop copies follow their first 50 ms later: a line from each
    // sender after them lets a copy that would show twice arrive first.
    r_->Command("commit r-" + tag + "-end");
    a_->Command("commit a-" + tag + "-end");
    if (!Awaited(*a_, "r-" + tag + "-end") | !Awaited(*b_, "r-" + tag + "-end") | !Awaited(*b_, "a-" + tag + "-end") |
        !Awaited(*r_, "a-" + tag + "-end"))
      return;
    for (const std::string& line : fromR) {
      EXPECT_EQ(a_->Shown(line), 1) << line << " on A";
      EXPECT_EQ(b_->Shown(line), 1) << line << " on B";
      // B passes R's line on to its LAN, not back to R.
      EXPECT_EQ(r_->Shown(line), 1) << line << " on R";
    }
    for (const std::string& line : fromA) {
      EXPECT_EQ(b_->Shown(line), 1) << line << " on B";
      EXPECT_EQ(r_->Shown(line), 1) << line << " on R";
    }
  }

  static inline std::unique_ptr<BridgedNetwork> network_;
  static inline std::string skipReason_;
  static inline fs::path folder_;
  static inline std::unique_ptr<DrivenProgram> a_, b_, r_;
};

// Bridging is ticked before any channel change, while the LAN servers of B
// still listen on every address. (The next test changes the channel.)
TEST_F(BridgeRelayEndToEndTest, BesideLanServersOnEveryAddressEachLineCrossesTheBridgeOnce) {
  JoinThroughTheBridge();
  ASSERT_TRUE(BridgeTicked()) << "the bridge box did not stay ticked";
  ExpectBridgeServersBesideTheLanServers();
  ExpectLinesCrossTheBridgeOnce("wild");
  CheckOnAll("CheckBox99", true);
  ExpectLinesCrossTheBridgeOnce("wild-anti-drop");
  CheckOnAll("CheckBox99", false);
}

// Choosing the LAN address changes the channel: the LAN servers of B move to
// that address and the bridge box is unticked; ticked again, it binds the
// bridge servers beside them.
TEST_F(BridgeRelayEndToEndTest, BesideLanServersOnTheLanAddressEachLineCrossesTheBridgeOnce) {
  b_->Command("choose ListBox2 0");
  b_->Command("awaitstate Fip_list.CheckBox40 checked 0");
  RestWithEmptyMemberLists();
  JoinThroughTheBridge();
  ASSERT_TRUE(BridgeTicked()) << "the bridge box did not stay ticked";
  ExpectBridgeServersBesideTheLanServers();
  ExpectLinesCrossTheBridgeOnce("own");
  CheckOnAll("CheckBox99", true);
  ExpectLinesCrossTheBridgeOnce("own-anti-drop");
  CheckOnAll("CheckBox99", false);
}

}  // namespace
