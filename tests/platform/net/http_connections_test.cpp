#include "platform/net/http_connections.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

using Id = net::HttpConnections::Id;

// Each connection's socket is one end of a pair; the test holds the other
// end, the client's, and sees there when the account shuts a connection down.
class HttpConnectionsTest : public ::testing::Test {
protected:
  ~HttpConnectionsTest() override {
    for (const int fd : fds_) close(fd);
  }
  std::optional<Id> Admit(net::HttpConnections& account, uint32_t address) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return std::nullopt;
    fds_.insert(fds_.end(), {pair[0], pair[1]});
    const std::optional<Id> id = account.Admit(pair[0], address);
    if (id) {
      account.Added(*id, true);
      clientEnds_[*id] = pair[1];
    }
    return id;
  }
  // Whether the connection's socket was shut down here (the client reads its end).
  bool ShutDown(Id id) {
    pollfd client{clientEnds_.at(id), POLLIN, 0};
    return poll(&client, 1, 0) == 1;
  }
  // A request read and answered; the connection then awaits the next one
  // (kept), or ends and lingers.
  static void Hold(net::HttpConnections& account, Id id) {
    account.RequestBegan(id);
    ASSERT_EQ(account.Answering(id), net::HttpConnections::Answer::Now);
    ASSERT_TRUE(account.Held(id));
  }
  static void Answer(net::HttpConnections& account, Id id, bool ends) {
    account.RequestBegan(id);
    ASSERT_EQ(account.Answering(id), net::HttpConnections::Answer::Now);
    if (ends)
      account.Lingering(id);
    else
      account.AnswerSent(id);
  }

  std::vector<int> fds_;
  std::unordered_map<Id, int> clientEnds_;
  std::vector<Id> resumed_;
  net::HttpConnections::Resume resume_ = [this](const std::vector<Id>& ids) {
    resumed_.insert(resumed_.end(), ids.begin(), ids.end());
  };
  std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::now();
  std::function<std::chrono::steady_clock::time_point()> clock_ = [this] { return now_; };
};

// Connections that gave their slots back keep their sockets until the server
// closes them: past the sockets the server may hold, a new client is refused
// though room could be made, and taken again once one has closed.
TEST_F(HttpConnectionsTest, NoMoreSocketsThanTheServerMayHold) {
  net::HttpConnections account({.MaxConnections = 4, .MaxPerAddress = 4, .MaxSockets = 6}, resume_, clock_);
  std::vector<Id> held;
  for (uint32_t address = 1; address <= 4; ++address) {
    held.push_back(*Admit(account, address));
    Hold(account, held.back());
  }
  ASSERT_TRUE(Admit(account, 5));
  ASSERT_TRUE(Admit(account, 6));
  EXPECT_EQ(resumed_, (std::vector<Id>{held[0], held[1]}));
  EXPECT_FALSE(account.SocketsLeft());
  EXPECT_FALSE(Admit(account, 7));
  EXPECT_EQ(resumed_.size(), 2u);
  account.Closed(held[0]);
  EXPECT_TRUE(account.SocketsLeft());
  EXPECT_TRUE(Admit(account, 7));
}

// Lingering connections hold no slot, and are bounded on their own: beyond
// an address's bound its own oldest is shut down, beyond the bound in all
// the oldest of all; the slots stay free for new clients.
TEST_F(HttpConnectionsTest, LingeringConnectionsAreBoundedOnTheirOwn) {
  net::HttpConnections account({.MaxConnections = 16, .MaxPerAddress = 8, .MaxSockets = 64}, resume_, clock_);
  const Id otherAddress = *Admit(account, 2);
  Answer(account, otherAddress, true);
  std::vector<Id> lingering;
  for (int i = 0; i < 3; ++i) {
    lingering.push_back(*Admit(account, 1));
    Answer(account, lingering.back(), true);
  }
  // An address lingers with at most a quarter of its share: 2.
  EXPECT_TRUE(ShutDown(lingering[0]));
  EXPECT_FALSE(ShutDown(lingering[1]));
  EXPECT_FALSE(ShutDown(otherAddress));
  for (uint32_t address = 3; address <= 5; ++address) Answer(account, *Admit(account, address), true);
  // In all, at most a quarter of the slots: 4 of the 6 lingering now.
  EXPECT_TRUE(ShutDown(otherAddress));
  EXPECT_TRUE(ShutDown(lingering[1]));
  EXPECT_FALSE(ShutDown(lingering[2]));
  for (uint32_t address = 10; address < 26; ++address) EXPECT_TRUE(Admit(account, address)) << address;
}

// A held request whose slot a new client needs gives way before a kept
// connection is shut down: it is handed to the server to be answered at
// once, and it may not be held again.
TEST_F(HttpConnectionsTest, HeldRequestsGiveWayFirst) {
  net::HttpConnections account({.MaxConnections = 8, .MaxPerAddress = 2, .MaxSockets = 16}, resume_, clock_);
  const Id kept = *Admit(account, 1);
  Answer(account, kept, false);
  const Id held = *Admit(account, 1);
  Hold(account, held);
  ASSERT_TRUE(Admit(account, 1));
  EXPECT_EQ(resumed_, std::vector<Id>{held});
  EXPECT_FALSE(ShutDown(kept));
  EXPECT_FALSE(ShutDown(held));
  EXPECT_FALSE(account.Held(held));
  EXPECT_EQ(account.Answering(held), net::HttpConnections::Answer::GivingWay);
}

}  // namespace
