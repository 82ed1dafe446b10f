#pragma once
// The slide port on real sockets, in a network namespace of the test's own
// where it may make one: this PC at a loopback address of its own and
// member 1 at 127.0.0.2, each bound to its own address only.
#include <cstdint>
#include <memory>

#include "main_window/talk2e.h"
#include "platform/net/udp_server.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/platform/net/private_network.h"
#include "tests/platform/net/udp_test_support.h"
#include "tests/slide_player/slide_test_constants.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {

class SlidePortLoopback : public AppFixture {
protected:
  static constexpr const char* kMember = "127.0.0.2";
  explicit SlidePortLoopback(const char* own) : own_(own) {}
  void SetUp() override {
    Start(own_);
    talk2e->Members[0].Address->SetText(kMember);
    talk2e->Members[0].Enable->SetChecked(true);
    net::SetBackend(nullptr);
    net::UdpServer& server = *F_slide_mae_9s->IdUDPServer1;
    server.SetActive(false);
    server.Bindings = {{own_, kSlidePort}};
    server.SetActive(true);
    member.server.SetActive(true);
  }
  void TearDown() override { member.server.SetActive(false); }
  const char* Own() const { return own_; }
  // Entered before the sockets below are made, left after they are closed.
  const std::unique_ptr<nettest::PrivateNetwork> network_ = nettest::EnterOwnLoopback();
  nettest::Receiver member{"member", kMember, kSlidePort};

private:
  const char* own_;
};

}  // namespace hanaso_test
