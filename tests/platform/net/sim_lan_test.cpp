#include "platform/net/sim_lan.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/loop/event_loop.h"
#include "tests/platform/net/udp_test_support.h"

namespace net {

bool operator==(const SimLan::Datagram& x, const SimLan::Datagram& y) {
  return x.FromIP == y.FromIP && x.FromPort == y.FromPort && x.ToIP == y.ToIP && x.ToPort == y.ToPort &&
         x.Data == y.Data;
}

void PrintTo(const SimLan::Datagram& d, std::ostream* os) {
  *os << d.FromIP << ":" << d.FromPort << " -> " << d.ToIP << ":" << d.ToPort << " \"" << d.Data << "\"";
}

}  // namespace net

namespace {

using nettest::Got;
using nettest::Receiver;

constexpr uint16_t kPort = 6000;

// Two PCs of the program on 192.168.1.0/24, a third on another network, and
// a peer PC outside the program.
class SimLanTest : public ::testing::Test {
protected:
  SimLanTest() {
    evloop::SetCurrent(&loop);
    net::SetBackend(&lan);
    lan.AddHost("192.168.1.50");
    for (Receiver* r : {&a, &b, &far}) r->server.SetActive(true);
  }
  ~SimLanTest() override {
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
  EXPECT_EQ(lan.Sent(), expected);
  lan.ClearSent();
  EXPECT_TRUE(lan.Sent().empty());
}

TEST_F(SimLanTest, DatagramToAPeerReachesNoServer) {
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
  EXPECT_EQ(lan.OpenCount(kPort), 3);
}

TEST_F(SimLanTest, FailedBindingLeavesNothingOpen) {
  net::UdpServer both(nullptr, "Both");
  both.Bindings = {{"192.168.1.30", kPort}, {"192.168.1.10", kPort}};
  EXPECT_THROW(both.SetActive(true), net::SocketError);
  EXPECT_FALSE(both.Active());
  EXPECT_EQ(lan.OpenCount(kPort), 3);
}

TEST_F(SimLanTest, HandlerExceptionsAreReportedByTheApplicationAndDeliveryGoesOn) {
  forms::Application app(loop);
  forms::ScriptedDialogs dialogs;
  app.SetDialogs(&dialogs);
  b.server.OnUDPRead = [&](net::UdpServer*, const std::string& data, const std::string&, uint16_t) {
    if (data == "bad") throw std::runtime_error("bad datagram");
    b.got.push_back({data, "", 0});
  };
  a.server.Send("192.168.1.11", kPort, "bad");
  a.server.Send("192.168.1.11", kPort, "good");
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
  net::SetLimitedBroadcastSource("");
  loop.RunPending();
  EXPECT_EQ(far.got, (std::vector<Got>{{"to all", "10.0.0.5", 6001}}));
  EXPECT_TRUE(b.got.empty());
  // Other destinations keep the system's choice of source.
  EXPECT_EQ(a.got, (std::vector<Got>{{"to A", "127.0.0.1", 6001}}));
}

}  // namespace
