// Broadcasts and own-address filtering on a real (virtual) Ethernet link.
// The test thread moves into a network namespace of its own, which needs
// root; elsewhere the tests skip.
#include <gtest/gtest.h>

#include <memory>

#include "platform/loop/event_loop.h"
#include "platform/net/udp_server.h"
#include "tests/platform/net/private_network.h"
#include "tests/platform/net/udp_test_support.h"
#include "tests/support/machine_lacks.h"

namespace {

using nettest::FreePort;
using nettest::Got;
using nettest::PrivateNetwork;
using nettest::Receiver;

// One veth end carrying two own addresses of 10.77.0.0/24, each a PC.
class NamespaceBroadcast : public ::testing::Test {
protected:
  void SetUp() override {
    network = PrivateNetwork::Enter();
    if (!network) HANASO_SKIP_FOR_LACK() << "needs root and network namespaces";
    if (!PrivateNetwork::Run("ip link set lo up && ip link add hv0 type veth peer name hv1 && "
                             "ip addr add 10.77.0.1/24 dev hv0 && ip addr add 10.77.0.2/24 dev hv0 && "
                             "ip link set hv0 up && ip link set hv1 up"))
      HANASO_SKIP_FOR_LACK() << "cannot set up a veth link (iproute2 missing?)";
    evloop::SetCurrent(&loop);
    net::SetBackend(nullptr);
    port = FreePort();
    a = std::make_unique<Receiver>("A", "10.77.0.1", port);
    b = std::make_unique<Receiver>("B", "10.77.0.2", port);
    a->server.SetActive(true);
    b->server.SetActive(true);
  }
  void TearDown() override {
    a.reset();
    b.reset();
    evloop::SetCurrent(nullptr);
    network.reset();
  }

  std::unique_ptr<PrivateNetwork> network;
  evloop::ManualLoop loop;
  uint16_t port = 0;
  std::unique_ptr<Receiver> a, b;
};

// 10.77.0.1 is the link's primary address, the kernel's own choice of
// source; B's datagrams show that each PC sends from its own address.
TEST_F(NamespaceBroadcast, UnicastReachesOnlyTheAddressedPc) {
  a->server.Send("10.77.0.2", port, "for B");
  ASSERT_TRUE(loop.RunUntil([&] { return !b->got.empty(); }));
  EXPECT_EQ(b->got, (std::vector<Got>{{"for B", "10.77.0.1", port}}));

  b->server.Send("10.77.0.1", port, "for A");
  ASSERT_TRUE(loop.RunUntil([&] { return !a->got.empty(); }));
  EXPECT_EQ(a->got, (std::vector<Got>{{"for A", "10.77.0.2", port}}));
  EXPECT_EQ(b->got.size(), 1u);
}

TEST_F(NamespaceBroadcast, BroadcastReachesBothPcsWithTheSenderAsSource) {
  for (const char* to : {"10.77.0.255", "255.255.255.255"}) {
    a->got.clear();
    b->got.clear();
    b->server.Send(to, port, "all");
    ASSERT_TRUE(loop.RunUntil([&] { return a->got.size() == 1 && b->got.size() == 1; })) << to;
    const std::vector<Got> expected{{"all", "10.77.0.2", port}};
    EXPECT_EQ(a->got, expected) << to;
    EXPECT_EQ(b->got, expected) << to;
  }
}

// The namespace has no default route: without a chosen address the system
// finds no interface for 255.255.255.255.
TEST_F(NamespaceBroadcast, LimitedBroadcastFromEveryAddressLeavesThroughTheChosenOwnAddress) {
  Receiver wildcard("Wildcard", "", FreePort());
  wildcard.server.SetActive(true);
  net::SetLimitedBroadcastSource("");
  EXPECT_THROW(wildcard.server.Send("255.255.255.255", port, "nowhere"), net::SocketError);

  net::SetLimitedBroadcastSource("10.77.0.2");
  wildcard.server.Send("255.255.255.255", port, "all");
  ASSERT_TRUE(loop.RunUntil([&] { return a->got.size() == 1 && b->got.size() == 1; }));
  const std::vector<Got> expected{{"all", "10.77.0.2", wildcard.server.Bindings.front().Port}};
  EXPECT_EQ(a->got, expected);
  EXPECT_EQ(b->got, expected);
  net::SetLimitedBroadcastSource("");
}

TEST_F(NamespaceBroadcast, DatagramToAnotherOwnAddressIsFilteredOut) {
  Receiver outsider("Outsider", "127.0.0.9", 0);
  outsider.server.Send("127.0.0.1", port, "not for A or B");
  // Loopback delivery is done by the time send returns.
  loop.RunPending();
  EXPECT_TRUE(a->got.empty());
  EXPECT_TRUE(b->got.empty());
}

TEST_F(NamespaceBroadcast, SameOwnAddressTwiceIsInUse) {
  Receiver twin("Twin", "10.77.0.1", port);
  EXPECT_THROW(twin.server.SetActive(true), net::SocketError);
}

}  // namespace
