// Real sockets on loopback addresses, each 127.0.0.x standing for one PC.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include "platform/loop/event_loop.h"
#include "platform/net/udp_server.h"
#include "tests/platform/net/udp_test_support.h"

namespace {

using nettest::FreePort;
using nettest::Got;
using nettest::Receiver;

// Makes a loop of its own the current one for each test. Servers are locals of the test body, so
// they are gone before the destructor withdraws the loop.
class LoopbackUdp : public ::testing::Test {
protected:
  LoopbackUdp() {
    evloop::SetCurrent(&loop);
    net::SetBackend(nullptr);
  }
  ~LoopbackUdp() override { evloop::SetCurrent(nullptr); }

  // Stops at count or more, so a test that must rule out extra datagrams checks the size of got
  // itself.
  bool WaitFor(const Receiver& r, size_t count) {
    return loop.RunUntil([&] { return r.got.size() >= count; });
  }

  evloop::ManualLoop loop;
  // Shared by the PCs of a test, which then differ by address alone.
  const uint16_t port = FreePort();
};

TEST_F(LoopbackUdp, TwoPcsOnOnePortTalkFromTheirOwnAddresses) {
  Receiver a("A", "127.0.0.2", port), b("B", "127.0.0.3", port);
  a.server.SetActive(true);
  b.server.SetActive(true);

  a.server.Send("127.0.0.3", port, "ping");
  ASSERT_TRUE(WaitFor(b, 1));
  EXPECT_EQ(b.got[0], (Got{"ping", "127.0.0.2", port}));

  // Answers to the source that B saw, so the pong arrives only if that is where A listens.
  b.server.Send(b.got[0].ip, b.got[0].port, "pong");
  ASSERT_TRUE(WaitFor(a, 1));
  EXPECT_EQ(a.got, (std::vector<Got>{{"pong", "127.0.0.3", port}}));
  EXPECT_EQ(b.got.size(), 1u);
}

// Hundreds of caption lines may arrive while the UI thread is busy; the
// socket keeps them until it is served.
TEST_F(LoopbackUdp, ABurstWaitingForTheLoopIsKeptWholeAndInOrder) {
  Receiver a("A", "127.0.0.2", port), b("B", "127.0.0.3", port);
  a.server.SetActive(true);
  b.server.SetActive(true);
  constexpr size_t kBurst = 600;
  for (size_t i = 0; i < kBurst; ++i) a.server.Send("127.0.0.3", port, "line " + std::to_string(i));
  ASSERT_TRUE(WaitFor(b, kBurst)) << b.got.size();
  for (size_t i = 0; i < kBurst; ++i) EXPECT_EQ(b.got[i].data, "line " + std::to_string(i));
}

TEST_F(LoopbackUdp, DeliversLargeDatagramsWhole) {
  Receiver a("A", "127.0.0.2", port), b("B", "127.0.0.3", port);
  a.server.SetActive(true);
  b.server.SetActive(true);
  // 65507 is the largest UDP payload over IPv4: 65535 less 20 bytes of IP header and 8 of UDP
  // header.
  for (size_t size : {size_t{2000}, size_t{65507}}) {
    std::string payload(size, '\0');
    // Since 7 is odd, the bytes run through all 256 values before repeating. The first is zero, so
    // data cut at a NUL would show.
    for (size_t i = 0; i < size; ++i) payload[i] = static_cast<char>(i * 7);
    // Without this, the wait would end at once on the datagram of the previous size.
    b.got.clear();
    a.server.Send("127.0.0.3", port, payload);
    ASSERT_TRUE(WaitFor(b, 1)) << size;
    EXPECT_EQ(b.got[0].data, payload) << size;
  }
}

TEST_F(LoopbackUdp, WildcardBindingHearsEveryAddress) {
  net::UdpServer any(nullptr, "Any");
  any.DefaultPort = port;
  std::vector<std::string> from;
  any.OnUDPRead = [&](net::UdpServer*, const std::string& data, const std::string&, uint16_t) { from.push_back(data); };
  any.SetActive(true);
  Receiver sender("S", "127.0.0.9", 0);
  sender.server.Send("127.0.0.1", port, "one");
  sender.server.Send("127.0.0.5", port, "five");
  ASSERT_TRUE(loop.RunUntil([&] { return from.size() == 2; }));
  EXPECT_EQ(from, (std::vector<std::string>{"one", "five"}));
}

TEST_F(LoopbackUdp, InactiveServerSendsFromItsFirstBindingAddress) {
  Receiver b("B", "127.0.0.3", port);
  b.server.SetActive(true);
  Receiver a("A", "127.0.0.2", FreePort());
  a.server.Send("127.0.0.3", port, "hello");
  ASSERT_TRUE(WaitFor(b, 1));
  // Only the address is compared; the source port of an inactive sender is left open here.
  EXPECT_EQ(b.got[0].ip, "127.0.0.2");
  EXPECT_EQ(b.got[0].data, "hello");
  EXPECT_FALSE(a.server.Active());
}

TEST_F(LoopbackUdp, SecondServerOnTheSameAddressAndPortFails) {
  Receiver first("First", "127.0.0.2", port), second("Second", "127.0.0.2", port);
  first.server.SetActive(true);
  // Caught by hand because the error code matters too, which EXPECT_THROW would not show.
  try {
    second.server.SetActive(true);
    FAIL() << "the second bind succeeded";
  } catch (const net::SocketError& e) {
    EXPECT_EQ(e.Code(), EADDRINUSE);
  }
  EXPECT_FALSE(second.server.Active());
  EXPECT_TRUE(first.server.Active());
}

TEST_F(LoopbackUdp, FailedBindingClosesThoseAlreadyOpened) {
  const uint16_t taken = FreePort();
  Receiver occupant("Occupant", "127.0.0.3", taken);
  occupant.server.SetActive(true);
  net::UdpServer both(nullptr, "Both");
  // The free address comes first and the occupied one second, so a socket may already be open when
  // the failure comes.
  both.Bindings = {{"127.0.0.2", port}, {"127.0.0.3", taken}};
  EXPECT_THROW(both.SetActive(true), net::SocketError);
  EXPECT_FALSE(both.Active());

  Receiver again("Again", "127.0.0.2", port);
  EXPECT_NO_THROW(again.server.SetActive(true));
}

TEST_F(LoopbackUdp, DeactivationAndDestructionReleaseThePort) {
  Receiver first("First", "127.0.0.2", port);
  first.server.SetActive(true);
  first.server.SetActive(false);
  {
    // Still active at the end of its scope, so the port comes free through destruction, where the
    // first server gave it up by deactivation.
    Receiver second("Second", "127.0.0.2", port);
    second.server.SetActive(true);
    EXPECT_TRUE(second.server.Active());
  }
  Receiver third("Third", "127.0.0.2", port);
  third.server.SetActive(true);
  Receiver sender("S", "127.0.0.9", 0);
  sender.server.Send("127.0.0.2", port, "x");
  ASSERT_TRUE(WaitFor(third, 1));
  // The first server still exists with the same binding, but once inactive it must not receive
  // what is meant for the third.
  EXPECT_TRUE(first.got.empty());
}

TEST_F(LoopbackUdp, HandlerMayCloseItsOwnServer) {
  Receiver b("B", "127.0.0.3", port);
  // Takes the place of the receiver's own handler, so it has to record the datagram itself before
  // it closes the server that is calling it.
  b.server.OnUDPRead = [&](net::UdpServer* sender, const std::string& data, const std::string& ip, uint16_t p) {
    b.got.push_back({data, ip, p});
    sender->SetActive(false);
  };
  b.server.SetActive(true);
  Receiver a("A", "127.0.0.2", 0);
  a.server.Send("127.0.0.3", port, "1");
  // Both datagrams are sent before the loop runs, so the second may already be waiting when the
  // handler closes the server.
  a.server.Send("127.0.0.3", port, "2");
  ASSERT_TRUE(WaitFor(b, 1));
  // Gives the second datagram its chance to be delivered wrongly; without this turn of the loop
  // the count below would prove little.
  loop.RunPending();
  EXPECT_EQ(b.got.size(), 1u);
  EXPECT_FALSE(b.server.Active());
}

TEST_F(LoopbackUdp, BindingsThatCannotBeOpenedFail) {
  // The first text is no IPv4 address, as 300 exceeds an octet. The second is well formed but lies
  // in a range reserved for documentation, so a machine should not own it.
  const std::pair<const char*, int> cases[] = {
      {"300.1.1.1", EINVAL},
      {"192.0.2.1", EADDRNOTAVAIL},  // not an address of this machine
  };
  for (const auto& [ip, code] : cases) {
    Receiver r("R", ip, port);
    try {
      r.server.SetActive(true);
      // Does not end the test, unlike FAIL, so the remaining case still runs.
      ADD_FAILURE() << ip << " was opened";
    } catch (const net::SocketError& e) {
      EXPECT_EQ(e.Code(), code) << ip;
    }
  }
}

// A lookup would block the UI thread: a name that the hosts file alone
// would resolve fails like an unreachable host, from an open socket and from
// a closed server alike.
TEST_F(LoopbackUdp, ANameIsNeverLookedUp) {
  for (const bool active : {true, false}) {
    Receiver sender("S", "127.0.0.2", 0);
    // With false the server stays closed, and Send has to refuse the name without an open socket.
    sender.server.SetActive(active);
    try {
      sender.server.Send("localhost", port, "ping");
      ADD_FAILURE() << "sent to a name, active " << active;
    } catch (const net::SocketError& error) {
      EXPECT_EQ(error.Code(), EHOSTUNREACH) << active;
    }
  }
}

}  // namespace
