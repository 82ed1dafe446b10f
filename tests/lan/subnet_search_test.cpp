// The member search on a subnet narrower than its address class, over a real
// (virtual) Ethernet link: the test thread moves into a network namespace of
// its own, which needs root; elsewhere the test skips.
#include <gtest/gtest.h>
#include <poll.h>

#include <memory>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "tests/lan/lan_ports.h"
#include "tests/platform/net/private_network.h"
#include "tests/support/app_fixture.h"
#include "tests/support/machine_lacks.h"

namespace hanaso_test {
namespace {

constexpr const char* kOwn = "10.1.2.1";

// This PC on 10.1.2.1/24 inside 10.0.0.0/8, one peer on 10.1.2.2 listening
// for search requests.
class SubnetMemberSearch : public AppFixture {
protected:
  void SetUp() override {
    network = nettest::PrivateNetwork::Enter();
    if (!network) HANASO_SKIP_FOR_LACK() << "needs root and network namespaces";
    if (!network->AddSegment("hs0", kOwn, "10.1.2.2")) HANASO_SKIP_FOR_LACK() << "cannot set up a veth link";
    peer = network->PeerSocket("hs0", kSearchRequestPort);
    ASSERT_GE(peer, 0);
    net::SetBackend(nullptr);
    Start(kOwn);
  }
  void TearDown() override {
    app.reset();
    network.reset();
  }
  // Waits (two seconds of real time at most) for the peer's next datagram.
  bool PeerReceives(std::vector<nettest::Got>& got) const {
    const size_t before = got.size();
    pollfd ready{peer, POLLIN, 0};
    if (poll(&ready, 1, 2000) != 1) return false;
    nettest::ReadPeer(peer, got);
    return got.size() > before;
  }

  std::unique_ptr<nettest::PrivateNetwork> network;
  int peer = -1;
};

TEST_F(SubnetMemberSearch, TheRequestReachesThePeerThroughTheSubnetsBroadcast) {
  const std::string request = std::string(kOwn) + "," + talk2e->Edit30->Text() + ",Req,";
  std::vector<nettest::Got> got;
  // The search that runs as the window is made, then one of the button.
  ASSERT_TRUE(PeerReceives(got));
  forms::AsUser(*talk2e->Button47).Click();
  ASSERT_TRUE(PeerReceives(got));
  for (const nettest::Got& datagram : got) {
    EXPECT_EQ(datagram.ip, kOwn);
    EXPECT_EQ(datagram.data.rfind(request, 0), 0u) << datagram.data;
  }
}

}  // namespace
}  // namespace hanaso_test
