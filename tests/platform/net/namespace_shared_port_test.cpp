// One port held by a binding to every address and by bindings to single own
// addresses, on a PC with two legs: a LAN and an internet segment, each with
// a peer of its own. The test thread moves into a network namespace of its
// own, which needs root; elsewhere the tests skip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/net/udp_server.h"
#include "tests/platform/net/private_network.h"
#include "tests/support/machine_lacks.h"
#include "tests/support/udp_listeners.h"
#include "tests/platform/net/udp_test_support.h"

namespace {

using ::testing::UnorderedElementsAre;
using nettest::FreePort;
using nettest::Got;
using nettest::PrivateNetwork;
using nettest::Receiver;

constexpr const char* kLanOwn = "10.78.1.1";
constexpr const char* kLanPeer = "10.78.1.9";
constexpr const char* kInternetOwn = "10.78.2.1";
constexpr const char* kInternetPeer = "10.78.2.9";
// Bounds only the wait for a datagram that is lost: load does not reach it.
constexpr evloop::Millis kDatagramWait = 60000;

class NamespaceSharedPort : public ::testing::Test {
protected:
  void SetUp() override {
    network = PrivateNetwork::Enter();
    if (!network) HANASO_SKIP_FOR_LACK() << "needs root and network namespaces";
    if (!network->AddSegment("lan0", kLanOwn, kLanPeer) || !network->AddSegment("wan0", kInternetOwn, kInternetPeer))
      HANASO_SKIP_FOR_LACK() << "cannot wire two segments (iproute2 missing?)";
    evloop::SetCurrent(&loop);
    net::SetBackend(nullptr);
    port = FreePort();
    lanPeer = network->PeerSocket("lan0", port);
    internetPeer = network->PeerSocket("wan0", port);
    ASSERT_GE(lanPeer, 0);
    ASSERT_GE(internetPeer, 0);
  }
  void TearDown() override {
    evloop::SetCurrent(nullptr);
    network.reset();
  }

  // Runs the loop until the peer's socket has brought count datagrams.
  bool AwaitPeer(int peer, std::vector<Got>& got, size_t count) {
    return loop.RunUntil([&] {
      nettest::ReadPeer(peer, got);
      return got.size() >= count;
    }, kDatagramWait);
  }

  std::unique_ptr<PrivateNetwork> network;
  evloop::ManualLoop loop;
  uint16_t port = 0;
  int lanPeer = -1, internetPeer = -1;
};

// A datagram goes to one binding only, so it is handled once: any that
// reached the wrong one would be there by the time the right ones are.
TEST_F(NamespaceSharedPort, TheAddressBindingGetsItsAddressAndTheEveryAddressBindingAllTheRest) {
  Receiver everyAddress("EveryAddress", "", port), internet("Internet", kInternetOwn, port);
  everyAddress.server.SetActive(true);
  internet.server.SetActive(true);

  ASSERT_TRUE(nettest::SendFromPeer(lanPeer, kLanOwn, port, "lan unicast"));
  ASSERT_TRUE(nettest::SendFromPeer(lanPeer, "255.255.255.255", port, "lan limited broadcast"));
  ASSERT_TRUE(nettest::SendFromPeer(internetPeer, kInternetOwn, port, "internet unicast"));
  ASSERT_TRUE(nettest::SendFromPeer(internetPeer, "10.78.2.255", port, "internet broadcast"));
  ASSERT_TRUE(loop.RunUntil([&] { return everyAddress.got.size() >= 3 && !internet.got.empty(); }, kDatagramWait))
      << ::testing::PrintToString(everyAddress.got) << ::testing::PrintToString(internet.got);
  EXPECT_THAT(everyAddress.got, UnorderedElementsAre(Got{"lan unicast", kLanPeer, port},
                                                     Got{"lan limited broadcast", kLanPeer, port},
                                                     Got{"internet broadcast", kInternetPeer, port}));
  EXPECT_EQ(internet.got, (std::vector<Got>{{"internet unicast", kInternetPeer, port}}));
}

// Beside the binding to every address, an address binding sends from its
// address, and its limited broadcast leaves through its own leg only: the
// other leg sends nothing at all meanwhile.
TEST_F(NamespaceSharedPort, AnAddressBindingSendsFromItsAddressAndBroadcastsThroughItsOwnLeg) {
  struct Case {
    const char* own;
    const char* peerAddress;
    int peer;
    const char* otherLeg;
  };
  for (const Case c : {Case{kInternetOwn, kInternetPeer, internetPeer, "lan0"},
                       Case{kLanOwn, kLanPeer, lanPeer, "wan0"}}) {
    SCOPED_TRACE(c.own);
    Receiver everyAddress("EveryAddress", "", port), sender("Sender", c.own, port);
    everyAddress.server.SetActive(true);
    sender.server.SetActive(true);
    const long long otherLegBefore = PrivateNetwork::SentBy(c.otherLeg);
    ASSERT_GE(otherLegBefore, 0);

    sender.server.Send("255.255.255.255", port, "to the segment");
    EXPECT_EQ(PrivateNetwork::SentBy(c.otherLeg), otherLegBefore);
    sender.server.Send(c.peerAddress, port, "to the peer");
    std::vector<Got> got;
    ASSERT_TRUE(AwaitPeer(c.peer, got, 2)) << ::testing::PrintToString(got);
    EXPECT_THAT(got, UnorderedElementsAre(Got{"to the segment", c.own, port}, Got{"to the peer", c.own, port}));
    EXPECT_EQ(PrivateNetwork::SentBy(c.otherLeg), otherLegBefore);
  }
}

// As a PC's own tools show them: each address where it is bound, beside
// every address; gone again with its binding.
TEST_F(NamespaceSharedPort, TheSystemListsEachAddressBindingOnItsAddress) {
  const std::string p = ":" + std::to_string(port);
  auto everyAddress = std::make_unique<Receiver>("EveryAddress", "", port);
  auto lan = std::make_unique<Receiver>("Lan", kLanOwn, port);
  auto internet = std::make_unique<Receiver>("Internet", kInternetOwn, port);
  for (Receiver* r : {everyAddress.get(), lan.get(), internet.get()}) r->server.SetActive(true);
  EXPECT_THAT(hanaso_test::ListeningUdpSockets(), UnorderedElementsAre("0.0.0.0" + p, kLanOwn + p, kInternetOwn + p));

  internet.reset();
  EXPECT_THAT(hanaso_test::ListeningUdpSockets(), UnorderedElementsAre("0.0.0.0" + p, kLanOwn + p));
  everyAddress.reset();
  lan.reset();
  EXPECT_THAT(hanaso_test::ListeningUdpSockets(), ::testing::IsEmpty());
}

// Sharing lets a socket of another program that asks for it take the port
// too; once the binding to every address is alone again, it is refused.
TEST_F(NamespaceSharedPort, AloneAgainTheBindingToEveryAddressKeepsItsPortToItself) {
  Receiver everyAddress("EveryAddress", "", port);
  everyAddress.server.SetActive(true);
  {
    Receiver internet("Internet", kInternetOwn, port);
    internet.server.SetActive(true);
  }
  const int other = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  EXPECT_NE(bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(errno, EADDRINUSE);
  close(other);
}

TEST_F(NamespaceSharedPort, OnlyTwoBindingsToEveryAddressOrToOneAddressConflict) {
  struct Case {
    const char* first;
    const char* second;
    bool conflicts;
  };
  for (const Case c : {Case{"", "", true}, Case{"", "0.0.0.0", true}, Case{kInternetOwn, kInternetOwn, true},
                       Case{"", kInternetOwn, false}, Case{kInternetOwn, "", false},
                       Case{kLanOwn, kInternetOwn, false}}) {
    SCOPED_TRACE(std::string("\"") + c.first + "\" then \"" + c.second + "\"");
    Receiver first("First", c.first, port), second("Second", c.second, port);
    first.server.SetActive(true);
    EXPECT_EQ(nettest::OpenedOrRefused(second), c.conflicts ? EADDRINUSE : 0);
    EXPECT_TRUE(first.server.Active());
    EXPECT_EQ(second.server.Active(), !c.conflicts);
  }
}

}  // namespace
