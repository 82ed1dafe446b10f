// Two home PCs, each behind a router of its own that masquerades and lets
// in only the UDP flows it has seen leave, and the address-exchange server
// outside: each PC learns its router's address from the echo page, both
// join one room and find each other in its list, and lines cross once both
// have punched the other's router address. Everything lives in network
// namespaces the test makes (as root, with nftables); nothing leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/lan_end_to_end/driven_network.h"
#include "tests/support/machine_lacks.h"

namespace {

using driven::ChildProcess;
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

// An outside network (a bridge in its own namespace, which holds the
// server's address 198.51.100.100) with two routers on it, 198.51.100.1 and
// .2, each with one home PC behind it, 10.1.0.2 and 10.2.0.2.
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
        !Run("ip -n " + Outside() + " address add " + ServerAddress() + "/24 dev br0") ||
        !Run("ip -n " + Outside() + " link set br0 up"))
      return "cannot make the outside network";
    const fs::path rules = folder / "router.nft";
    std::ofstream(rules) << kRouterRules;
    for (int side = 1; side <= 2; ++side)
      if (!AddHome(side, rules)) return "cannot wire home network " + std::to_string(side) + " behind its router";
    return {};
  }

  std::string Outside() const { return prefix_ + "-out"; }
  std::string Home(int side) const { return prefix_ + "-home" + std::to_string(side); }
  static std::string ServerAddress() { return "198.51.100.100"; }
  static std::string HomeAddress(int side) { return "10." + std::to_string(side) + ".0.2"; }
  static std::string RouterAddress(int side) { return "198.51.100." + std::to_string(side); }

private:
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

constexpr const char* kRoom = "Hanaso-ML";  // the room the window names by default
constexpr const char* kAccessCode = "nat-room";

class InternetWindowPunchNat : public ::testing::Test {
protected:
  // The server in the outside namespace with one empty room; each PC named
  // pc1 or pc2, its program folder naming the server, resting with an empty
  // member list.
  static void SetUpTestSuite() {
    folder_ = fs::temp_directory_path() / ("hanaso-nat-e2e-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    network_ = std::make_unique<NatNetwork>("hnat");
    skipReason_ = network_->Make(folder_);
    if (!skipReason_.empty()) return;
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"ip", "netns", "exec", network_->Outside(), HANASO_ROOM_SERVER_BINARY, "80", kRoom,
                                 kAccessCode},
        folder_ / "server_stderr.txt");
    if (std::string ready; !server_->ReadLine(ready) || ready != "ready") {
      std::ifstream log(folder_ / "server_stderr.txt");
      problem_ = "the address-exchange server did not start: " + std::string(std::istreambuf_iterator<char>(log), {});
      return;
    }
    for (int side = 1; side <= 2; ++side) {
      const fs::path pcFolder = folder_ / ("pc" + std::to_string(side));
      fs::create_directories(pcFolder);
      const std::string server = "http://" + NatNetwork::ServerAddress();
      std::ofstream(pcFolder / "address_server.txt")
          << "echo_page=" << server << "/remote_address.shtml\ncgi_folder=" << server << "/cgi-bin/\n";
      pcs_.push_back(
          std::make_unique<DrivenProgram>(network_->Home(side), NatNetwork::HomeAddress(side), pcFolder));
    }
    for (int side = 1; side <= 2; ++side) {
      DrivenProgram& pc = Pc(side);
      pc.Command("started");
      pc.Command("click RadioButton18");
      pc.Command("click Button53");  // rests: the search at start adds nobody
      pc.Command("awaitmembers");
      pc.Command("set Edit30 " + Name(side));
      // The room group comes back when the camera page's "web_LANを遠隔操作"
      // is left; Edit1 keeps the LAN address until the global one is fetched.
      pc.Command("check Fip_list.CheckBox28 1");
      pc.Command("check Fip_list.CheckBox28 0");
    }
  }
  static void TearDownTestSuite() {
    pcs_.clear();
    server_.reset();
    network_.reset();
    fs::remove_all(folder_);
  }
  void SetUp() override {
    if (!skipReason_.empty()) HANASO_SKIP_FOR_LACK() << skipReason_;
    if (!problem_.empty()) FAIL() << problem_;
  }

  static DrivenProgram& Pc(int side) { return *pcs_[static_cast<size_t>(side - 1)]; }
  static std::string Name(int side) { return "pc" + std::to_string(side); }

  // The state lines of a control ("visible 1", "text ...", one per item of a list).
  static std::vector<std::string> State(int side, const std::string& control) {
    return Pc(side).Command("state " + control);
  }
  // Whether the control's state has the line, with the state it has when not.
  static ::testing::AssertionResult Holds(int side, const std::string& control, const std::string& line) {
    const std::vector<std::string> state = State(side, control);
    if (std::find(state.begin(), state.end(), line) != state.end()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << control << " has no \"" << line << "\" in "
                                         << ::testing::PrintToString(state);
  }

  // Picks the other PC's entry of the online list and sets it into the
  // search list, as the user does; false when the list does not hold it.
  static bool SearchTheOther(int side) {
    const std::string entry = "text " + Name(3 - side) + "," + NatNetwork::RouterAddress(3 - side);
    std::vector<std::string> items;
    for (const std::string& line : State(side, "Fip_list.ListBox1"))
      if (line.starts_with("text ")) items.push_back(line);
    const auto found = std::find(items.begin(), items.end(), entry);
    if (found == items.end()) return false;
    Pc(side).Command("choose Fip_list.ListBox1 " + std::to_string(found - items.begin()));
    Pc(side).Command("click Fip_list.Button13");
    return true;
  }

  static inline std::unique_ptr<NatNetwork> network_;
  static inline std::unique_ptr<ChildProcess> server_;
  static inline std::string skipReason_, problem_;
  static inline fs::path folder_;
  static inline std::vector<std::unique_ptr<DrivenProgram>> pcs_;
};

// Both join one room with one access code, which also keys their cipher.
// A line sent before the far router has seen a flow leave is dropped there
// for good; the lines after both punches show that the path was open.
TEST_F(InternetWindowPunchNat, PcsFindTheirRoutersThroughTheServerAndLinesCrossOnlyOnceBothHavePunched) {
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(Name(side));
    Pc(side).Command("click Fip_list.Button18");
    EXPECT_TRUE(Holds(side, "Fip_list.Edit1", "text " + NatNetwork::RouterAddress(side)));
    Pc(side).Command("set Fip_list.Edit29 " + std::string(kAccessCode));
    Pc(side).Command("click Fip_list.Button20");
    EXPECT_TRUE(Holds(side, "Fip_list.GroupBox5", "visible 1")) << "the home typist's group";
  }
  Pc(1).Command("click Fip_list.Button6");  // pc1 joined alone: its list now holds pc2 too
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(Name(side));
    ASSERT_TRUE(SearchTheOther(side)) << "the online list holds the other PC under its router's address";
    EXPECT_TRUE(Holds(side, "Fip_list.Edit2", "text " + NatNetwork::RouterAddress(3 - side)));
    EXPECT_TRUE(Holds(side, "Fip_list.CheckBox1", "checked 1"));
    // The periodic punch that the join started would open the path on its own
    // within a minute; here the user punches by hand.
    Pc(side).Command("check Fip_list.CheckBox41 0");
    // Member slot 1 as the member search over the opened path would fill it.
    Pc(side).Command("set Edit3 " + NatNetwork::RouterAddress(3 - side));
    Pc(side).Command("check CheckBox1 1");
  }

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
