// Two home PCs, each behind a router of its own that masquerades and lets
// in only the UDP flows it has seen leave: lines cross once both PCs have
// punched the other's router address. Everything lives in network
// namespaces the test makes (as root, with nftables); nothing leaves them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/lan_end_to_end/driven_network.h"

namespace {

using driven::DrivenProgram;
using driven::Run;
namespace fs = std::filesystem;

// A router that masquerades its home network behind its outside address,
// forwards inbound only what belongs to a flow that left, and drops what
// nobody asked for before it makes a flow of its own.
constexpr const char* kRouterRules = R"(
table ip nat {
  chain before { type nat hook prerouting priority dstnat; policy accept; }
  chain after { type nat hook postrouting priority srcnat; policy accept; oifname "wan" masquerade; }
}
table ip filter {
  chain arriving { type filter hook input priority filter; policy accept; iifname "wan" ct state new drop; }
  chain passing {
    type filter hook forward priority filter; policy drop;
    iifname "lan" accept
    ct state established,related accept
  }
}
)";

// An outside network (a bridge in its own namespace) with two routers on
// it, 198.51.100.1 and .2, each with one home PC behind it, 10.1.0.2 and
// 10.2.0.2.
class NatNetwork {
public:
  explicit NatNetwork(const std::string& tag) : prefix_(tag + std::to_string(getpid() % 100000)) {}
  ~NatNetwork() {
    for (const std::string& ns : made_) Run("ip netns delete " + ns);
  }

  // Empty on success, else why the network could not be made.
  std::string Make(const fs::path& folder) {
    if (geteuid() != 0) return "needs root to make network namespaces";
    if (!Run("ip -V")) return "the ip command is missing";
    if (!Run("nft --version")) return "nftables is missing (scripts/setup.sh installs it)";
    if (!Add(Outside()) || !Run("ip -n " + Outside() + " link add br0 type bridge") ||
        !Run("ip -n " + Outside() + " link set br0 up"))
      return "cannot make the outside network";
    const fs::path rules = folder / "router.nft";
    std::ofstream(rules) << kRouterRules;
    for (int side = 1; side <= 2; ++side)
      if (!AddHome(side, rules)) return "cannot wire home network " + std::to_string(side) + " behind its router";
    return {};
  }

  std::string Home(int side) const { return prefix_ + "-home" + std::to_string(side); }
  static std::string HomeAddress(int side) { return "10." + std::to_string(side) + ".0.2"; }
  static std::string RouterAddress(int side) { return "198.51.100." + std::to_string(side); }

private:
  std::string Outside() const { return prefix_ + "-out"; }
  std::string Router(int side) const { return prefix_ + "-rt" + std::to_string(side); }
  bool Add(const std::string& ns) {
    if (!Run("ip netns add " + ns)) return false;
    made_.push_back(ns);
    return true;
  }
  bool AddHome(int side, const fs::path& rules) {
    const std::string router = Router(side), home = Home(side), n = std::to_string(side);
    const std::string gateway = "10." + n + ".0.1";
    return Add(router) && Add(home) &&
           Run("ip -n " + Outside() + " link add w" + n + " type veth peer name wan netns " + router) &&
           Run("ip -n " + Outside() + " link set w" + n + " master br0 up") &&
           Run("ip -n " + router + " address add " + RouterAddress(side) + "/24 dev wan") &&
           Run("ip -n " + router + " link set wan up") &&
           Run("ip -n " + router + " link add lan type veth peer name eth0 netns " + home) &&
           Run("ip -n " + router + " address add " + gateway + "/24 dev lan") &&
           Run("ip -n " + router + " link set lan up") &&
           Run("ip -n " + home + " address add " + HomeAddress(side) + "/24 broadcast + dev eth0") &&
           Run("ip -n " + home + " link set eth0 up") && Run("ip -n " + home + " link set lo up") &&
           Run("ip -n " + home + " route add default via " + gateway) &&
           Run("ip netns exec " + router + " sysctl -qw net.ipv4.ip_forward=1") &&
           Run("ip netns exec " + router + " nft -f " + rules.string());
  }

  std::string prefix_;
  std::vector<std::string> made_;
};

class InternetWindowPunchNat : public ::testing::Test {
protected:
  // Each PC holds the other's router address in member slot 1 and in the
  // first row of the search list; the global addresses are set by hand.
  static void SetUpTestSuite() {
    folder_ = fs::temp_directory_path() / ("hanaso-nat-e2e-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    network_ = std::make_unique<NatNetwork>("hnat");
    skipReason_ = network_->Make(folder_);
    if (!skipReason_.empty()) return;
    for (int side = 1; side <= 2; ++side)
      pcs_.push_back(std::make_unique<DrivenProgram>(network_->Home(side), NatNetwork::HomeAddress(side),
                                                     folder_ / ("pc" + std::to_string(side))));
    for (int side = 1; side <= 2; ++side) {
      DrivenProgram& pc = Pc(side);
      const std::string other = NatNetwork::RouterAddress(3 - side);
      pc.Command("started");
      pc.Command("click RadioButton18");
      pc.Command("click Button53");  // rests: the search at start adds nobody
      pc.Command("awaitmembers");
      pc.Command("set Fip_list.Edit1 " + NatNetwork::RouterAddress(side));
      pc.Command("set Edit3 " + other);
      pc.Command("check CheckBox1 1");
      pc.Command("set Fip_list.Edit2 " + other);
      pc.Command("check Fip_list.CheckBox1 1");
      pc.Command("show Fip_list.GroupBox5");  // as a home typist's room reply shows it
    }
  }
  static void TearDownTestSuite() {
    pcs_.clear();
    network_.reset();
    fs::remove_all(folder_);
  }
  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
  }

  static DrivenProgram& Pc(int side) { return *pcs_[static_cast<size_t>(side - 1)]; }

  static inline std::unique_ptr<NatNetwork> network_;
  static inline std::string skipReason_;
  static inline fs::path folder_;
  static inline std::vector<std::unique_ptr<DrivenProgram>> pcs_;
};

// A line sent before the far router has seen a flow leave is dropped there
// for good; the lines after both punches show that the path was open.
TEST_F(InternetWindowPunchNat, LinesCrossBothRoutersOnlyOnceBothPcsHavePunched) {
  DrivenProgram& a = Pc(1);
  DrivenProgram& b = Pc(2);
  a.Command("commit nat-before-any-punch");
  a.Command("click Fip_list.Button26");
  a.Command("commit nat-after-one-punch");
  b.Command("click Fip_list.Button26");
  a.Command("commit nat-from-a");
  b.Command("await nat-from-a");
  b.Command("commit nat-from-b");
  a.Command("await nat-from-b");
  EXPECT_EQ(b.Shown("nat-before-any-punch"), 0);
  EXPECT_EQ(b.Shown("nat-after-one-punch"), 0);
  EXPECT_EQ(b.Shown("nat-from-a"), 1);
  EXPECT_EQ(a.Shown("nat-from-b"), 1);
}

}  // namespace
