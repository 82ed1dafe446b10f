/*
 * Runs real UdpServer objects over a simulated LAN and checks who receives what, from which
 * address, and which bindings are refused. Servers send through the backend that the fixture
 * installs; the LAN logs the datagram at once and delivers it when the loop runs its pending work.
 * Tests therefore send or inject first, call RunPending, and then compare what each Receiver
 * collected. The loop and the backend are global settings, which the fixture sets before any
 * server opens and clears after its own have closed.
 */
#include "platform/net/sim_lan.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/loop/event_loop.h"
#include "tests/platform/net/udp_test_support.h"

namespace net {

// Stands in namespace net so that argument-dependent lookup finds it when vectors of datagrams are
// compared.
bool operator==(const SimLan::Datagram& x, const SimLan::Datagram& y) {
  return x.FromIP == y.FromIP && x.FromPort == y.FromPort && x.ToIP == y.ToIP && x.ToPort == y.ToPort &&
         x.Data == y.Data;
}

// GoogleTest finds this by the same lookup and prints a readable datagram when a comparison fails.
void PrintTo(const SimLan::Datagram& d, std::ostream* os) {
  *os << d.FromIP << ":" << d.FromPort << " -> " << d.ToIP << ":" << d.ToPort << " \"" << d.Data << "\"";
}

}  // namespace net

namespace {

using nettest::Got;
using nettest::Receiver;

// The fixture's three servers hold this port; tests that need one free of them take kPort + 1.
constexpr uint16_t kPort = 6000;

// Two PCs of the program on 192.168.1.0/24, a third on another network, and
// a peer PC outside the program.
class SimLanTest : public ::testing::Test {
protected:
  SimLanTest() {
    evloop::SetCurrent(&loop);
    // Must come before the SetActive calls, which open their bindings through the current backend.
    net::SetBackend(&lan);
    lan.AddHost("192.168.1.50");
    for (Receiver* r : {&a, &b, &far}) r->server.SetActive(true);
  }
  ~SimLanTest() override {
    // Closes the servers while the backend they opened on is still installed.
    for (Receiver* r : {&a, &b, &far}) r->server.SetActive(false);
    net::SetBackend(nullptr);
    evloop::SetCurrent(nullptr);
  }

  evloop::ManualLoop loop;
  net::SimLan lan;
  Receiver a{"A", "192.168.1.10", kPort};
  Receiver b{"B", "192.168.1.11", kPort};
  Receiver far{"Far", "10.0.0.5", kPort};
};

TEST_F(SimLanTest, UnicastReachesOnlyTheAddressedPcAndOnlyOnTheLoop) {
  a.server.Send("192.168.1.11", kPort, "hi");
  // Send delivers nothing itself: the receiver's handler runs from the loop.
  EXPECT_TRUE(b.got.empty());
  loop.RunPending();
  EXPECT_EQ(b.got, (std::vector<Got>{{"hi", "192.168.1.10", kPort}}));
  EXPECT_TRUE(a.got.empty());
  EXPECT_TRUE(far.got.empty());
}

TEST_F(SimLanTest, UnicastToAnotherPortIsLost) {
  a.server.Send("192.168.1.11", kPort + 1, "hi");
  loop.RunPending();
  EXPECT_TRUE(b.got.empty());
}

TEST_F(SimLanTest, BroadcastReachesEveryPcOfTheNetworkWithTheSender) {
  for (const char* to : {"255.255.255.255", "192.168.1.255"}) {
    a.got.clear();
    b.got.clear();
    a.server.Send(to, kPort, "all");
    loop.RunPending();
    const std::vector<Got> expected{{"all", "192.168.1.10", kPort}};
    EXPECT_EQ(a.got, expected) << to;
    EXPECT_EQ(b.got, expected) << to;
    EXPECT_TRUE(far.got.empty()) << to;
  }
}

TEST_F(SimLanTest, BroadcastNeedsTheBroadcastOption) {
  a.server.BroadcastEnabled = false;
  try {
    a.server.Send("192.168.1.255", kPort, "all");
    FAIL() << "broadcast sent";
  } catch (const net::SocketError& e) {
    EXPECT_EQ(e.Code(), EACCES);
  }
  // The refused datagram is not logged either.
  EXPECT_TRUE(lan.Sent().empty());
}

TEST_F(SimLanTest, SentLogsEverythingOnTheLanInOrder) {
  a.server.Send("192.168.1.50", 7000, "to peer");
  b.server.Send("255.255.255.255", kPort, "all");
  lan.Inject("192.168.1.50", 7000, "192.168.1.10", kPort, "from peer");
  const std::vector<net::SimLan::Datagram> expected{
      {"192.168.1.10", kPort, "192.168.1.50", 7000, "to peer"},
      {"192.168.1.11", kPort, "255.255.255.255", kPort, "all"},
      {"192.168.1.50", 7000, "192.168.1.10", kPort, "from peer"},
  };
  // The loop has not run, so the log is written on sending, not on delivery. A broadcast is one
  // entry under its broadcast address, however many servers it reaches.
  EXPECT_EQ(lan.Sent(), expected);
  lan.ClearSent();
  EXPECT_TRUE(lan.Sent().empty());
}

TEST_F(SimLanTest, DatagramToAPeerReachesNoServer) {
  // Listens on every address at the very port the datagram goes to, so it is the peer's address
  // alone that keeps the datagram away.
  Receiver anyAddress("Any", "", kPort + 1);
  anyAddress.server.SetActive(true);
  a.server.Send("192.168.1.50", kPort + 1, "to peer");
  loop.RunPending();
  EXPECT_TRUE(anyAddress.got.empty());
  EXPECT_EQ(lan.Sent().size(), 1u);
}

TEST_F(SimLanTest, InjectedDatagramArrivesFromThePeer) {
  lan.Inject("192.168.1.50", 7000, "192.168.1.11", kPort, "news");
  loop.RunPending();
  EXPECT_EQ(b.got, (std::vector<Got>{{"news", "192.168.1.50", 7000}}));
  EXPECT_TRUE(a.got.empty());
}

TEST_F(SimLanTest, WildcardBindingReceivesAnyAddressAndSendsFromTheDefault) {
  // The address a server bound to every address counts as having: it takes datagrams sent there
  // and shows it as their source when it sends.
  lan.SetDefaultIP("192.168.1.20");
  Receiver anyAddress("Any", "0.0.0.0", kPort + 1);
  anyAddress.server.SetActive(true);
  lan.Inject("192.168.1.50", 7000, "192.168.1.20", kPort + 1, "x");
  loop.RunPending();
  ASSERT_EQ(anyAddress.got.size(), 1u);

  anyAddress.server.Send("192.168.1.50", 7000, "reply");
  EXPECT_EQ(lan.Sent().back(), (net::SimLan::Datagram{"192.168.1.20", kPort + 1, "192.168.1.50", 7000, "reply"}));
}

TEST_F(SimLanTest, DatagramQueuedForAClosedServerIsDropped) {
  a.server.Send("192.168.1.11", kPort, "late");
  // The datagram is already queued here, so whether the server is open is decided at delivery.
  b.server.SetActive(false);
  loop.RunPending();
  EXPECT_TRUE(b.got.empty());
}

TEST_F(SimLanTest, SameAddressAndPortTwiceIsInUse) {
  Receiver twin("Twin", "192.168.1.10", kPort);
  try {
    twin.server.SetActive(true);
    FAIL() << "opened twice";
  } catch (const net::SocketError& e) {
    EXPECT_EQ(e.Code(), EADDRINUSE);
  }
  // The fixture's a, b and far; the refused twin adds nothing.
  EXPECT_EQ(lan.OpenCount(kPort), 3);
}

TEST_F(SimLanTest, OnlyTwoBindingsToEveryAddressOrToOneAddressConflict) {
  struct Case {
    const char* first;
    const char* second;
    bool conflicts;
  };
  for (const Case c : {Case{"", "", true}, Case{"", "0.0.0.0", true}, Case{"203.0.113.5", "203.0.113.5", true},
                       Case{"", "203.0.113.5", false}, Case{"203.0.113.5", "", false},
                       Case{"192.168.1.20", "203.0.113.5", false}}) {
    SCOPED_TRACE(std::string("\"") + c.first + "\" then \"" + c.second + "\"");
    // Both go at the end of the round, which leaves the port free for the next case.
    Receiver first("First", c.first, kPort + 1), second("Second", c.second, kPort + 1);
    first.server.SetActive(true);
    EXPECT_EQ(nettest::OpenedOrRefused(second), c.conflicts ? EADDRINUSE : 0);
    EXPECT_EQ(lan.OpenCount(kPort + 1), c.conflicts ? 1 : 2);
  }
}

// The program's LAN servers listen on every address of its PC, 192.168.1.20
// and its internet address 203.0.113.5; a server bound to the internet
// address beside them takes the datagrams sent to that address only, and its
// broadcasts reach the internet side alone.
TEST_F(SimLanTest, AnAddressBindingBesideOneToEveryAddressTakesOnlyWhatIsSentToItsAddress) {
  lan.SetDefaultIP("192.168.1.20");
  constexpr uint16_t kShared = kPort + 1;
  Receiver everyAddress("EveryAddress", "", kShared), internet("Internet", "203.0.113.5", kShared);
  Receiver remote("Remote", "203.0.113.9", kPort);
  for (Receiver* r : {&everyAddress, &internet, &remote}) r->server.SetActive(true);

  lan.Inject("192.168.1.50", 7000, "192.168.1.20", kShared, "lan unicast");
  lan.Inject("192.168.1.50", 7000, "255.255.255.255", kShared, "lan broadcast");
  lan.Inject("203.0.113.9", 7000, "203.0.113.5", kShared, "internet unicast");
  lan.Inject("203.0.113.9", 7000, "203.0.113.255", kShared, "internet broadcast");
  internet.server.Send("255.255.255.255", kPort, "to the internet side");
  loop.RunPending();
  EXPECT_EQ(everyAddress.got, (std::vector<Got>{{"lan unicast", "192.168.1.50", 7000},
                                                {"lan broadcast", "192.168.1.50", 7000},
                                                {"internet broadcast", "203.0.113.9", 7000}}));
  EXPECT_EQ(internet.got, (std::vector<Got>{{"internet unicast", "203.0.113.9", 7000}}));
  EXPECT_EQ(remote.got, (std::vector<Got>{{"to the internet side", "203.0.113.5", kShared}}));
  EXPECT_TRUE(a.got.empty());
  EXPECT_TRUE(b.got.empty());
}

TEST_F(SimLanTest, FailedBindingLeavesNothingOpen) {
  net::UdpServer both(nullptr, "Both");
  // The first address is free and the second is held by a, so the failure comes with one binding
  // already open. The count of 3 below shows that it was closed again.
  both.Bindings = {{"192.168.1.30", kPort}, {"192.168.1.10", kPort}};
  EXPECT_THROW(both.SetActive(true), net::SocketError);
  EXPECT_FALSE(both.Active());
  EXPECT_EQ(lan.OpenCount(kPort), 3);
}

TEST_F(SimLanTest, HandlerExceptionsAreReportedByTheApplicationAndDeliveryGoesOn) {
  forms::Application app(loop);
  forms::ScriptedDialogs dialogs;
  app.SetDialogs(&dialogs);
  // Replaces the Receiver's own handler, so the entry kept has no address and port 0.
  b.server.OnUDPRead = [&](net::UdpServer*, const std::string& data, const std::string&, uint16_t) {
    if (data == "bad") throw std::runtime_error("bad datagram");
    b.got.push_back({data, "", 0});
  };
  a.server.Send("192.168.1.11", kPort, "bad");
  a.server.Send("192.168.1.11", kPort, "good");
  // One run delivers both: the exception from "bad" ends up as a dialog record, and "good" still
  // arrives after it.
  EXPECT_NO_THROW(loop.RunPending());
  EXPECT_EQ(b.got.size(), 1u);
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(dialogs.Records[0].Text, "bad datagram");
}

TEST_F(SimLanTest, ALimitedBroadcastFromEveryAddressLeavesFromTheChosenOwnAddress) {
  Receiver wildcard("Wildcard", "", 6001);
  wildcard.server.SetActive(true);
  net::SetLimitedBroadcastSource("10.0.0.5");
  wildcard.server.Send("255.255.255.255", kPort, "to all");
  wildcard.server.Send("192.168.1.10", kPort, "to A");
  // The setting is global, so it is put back for later tests. Doing so before delivery loses
  // nothing, as the source was fixed on sending: far still sees 10.0.0.5.
  net::SetLimitedBroadcastSource("");
  loop.RunPending();
  EXPECT_EQ(far.got, (std::vector<Got>{{"to all", "10.0.0.5", 6001}}));
  EXPECT_TRUE(b.got.empty());
  // Other destinations keep the system's choice of source.
  EXPECT_EQ(a.got, (std::vector<Got>{{"to A", "127.0.0.1", 6001}}));
}

}  // namespace
