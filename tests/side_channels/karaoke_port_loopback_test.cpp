// The picture karaoke port on real sockets: this PC bound to a loopback
// address of its own, members at 127.0.0.2 and 127.0.0.3 probing it.
#include <gtest/gtest.h>

#include <string>

#include "main_window/talk2e.h"
#include "platform/net/udp_server.h"
#include "side_channels/karaoke.h"
#include "tests/platform/net/udp_test_support.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {
namespace {

constexpr uint16_t kPicturePort = 6728;

class KaraokePortLoopback : public AppFixture {
protected:
  static constexpr const char* kOwn = "127.0.0.87";

  void SetUp() override {
    Start(kOwn);
    net::SetBackend(nullptr);
    net::UdpServer& server = *Fkaraoke->IdUDPServer1;
    server.SetActive(false);
    server.Bindings = {{kOwn, kPicturePort}};
    server.SetActive(true);
    const auto read = server.OnUDPRead;
    server.OnUDPRead = [this, read](net::UdpServer* s, const std::string& data, const std::string& ip, uint16_t port) {
      read(s, data, ip, port);
      ++handled;
    };
    for (nettest::Receiver* member : {&member2, &member3}) member->server.SetActive(true);
  }
  void TearDown() override {
    for (nettest::Receiver* member : {&member2, &member3}) member->server.SetActive(false);
  }
  nettest::Receiver member2{"member2", "127.0.0.2", kPicturePort};
  nettest::Receiver member3{"member3", "127.0.0.3", kPicturePort};
  int handled = 0;
};

TEST_F(KaraokePortLoopback, AProbeToAPageThatDoesNotReceiveGetsNoAnswer) {
  ASSERT_FALSE(Fkaraoke->CheckBox60->Checked());
  member2.server.SendBuffer(kOwn, kPicturePort, "$UPP1$");
  ASSERT_TRUE(loop.RunUntil([&] { return handled == 1; }));
  // An answer would have been sent while the probe was handled, so it would
  // reach member 2 before the answer that member 3 now gets.
  Fkaraoke->CheckBox60->SetChecked(true);
  member3.server.SendBuffer(kOwn, kPicturePort, "$UPP1$");
  ASSERT_TRUE(loop.RunUntil([&] { return !member3.got.empty(); }));
  EXPECT_EQ(member3.got.front(), (nettest::Got{"$UPP2$", kOwn, kPicturePort}));
  EXPECT_TRUE(member2.got.empty());
}

}  // namespace
}  // namespace hanaso_test
