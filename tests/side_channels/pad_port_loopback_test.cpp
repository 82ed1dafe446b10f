// The pad port on real sockets: this PC bound to a loopback address of its
// own, the partner's socket at 127.0.0.2 on the pad port sending strokes.
#include <gtest/gtest.h>

#include <string>

#include "main_window/talk2e.h"
#include "platform/net/udp_server.h"
#include "side_channels/pad_input.h"
#include "tests/platform/net/udp_test_support.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {
namespace {

constexpr uint16_t kPadPort = 6737;

class HandwritingPadLoopback : public AppFixture {
protected:
  static constexpr const char* kOwn = "127.0.0.87";
  static constexpr const char* kPartner = "127.0.0.2";

  void SetUp() override {
    Start(kOwn);
    net::SetBackend(nullptr);
    net::UdpServer& server = *Fpad_input->IdUDPServer1;
    server.SetActive(false);
    server.Bindings = {{kOwn, kPadPort}};
    server.SetActive(true);
    partner.server.SetActive(true);
  }
  void TearDown() override { partner.server.SetActive(false); }
  nettest::Receiver partner{"partner", kPartner, kPadPort};
};

TEST_F(HandwritingPadLoopback, StrokesFromThePartnersSocketDrawOnTheStage) {
  talk2e->PartnerLinkFlag = true;
  talk2e->PartnerAddress = kPartner;
  talk2e->CheckBox22->SetChecked(true);
  Fpad_input->CheckBox1->SetChecked(true);
  Fpad_input->RadioButton3->SetChecked(true);  // red
  Fpad_input->RadioButton6->SetChecked(true);  // width 1
  const gfx::Bitmap& stage = Fpad_input->Image1->Picture();
  partner.server.SendBuffer(kOwn, kPadPort, "-100010");
  partner.server.SendBuffer(kOwn, kPadPort, "300010");
  ASSERT_TRUE(loop.RunUntil([&] { return stage.Pixel(20, 10) == gfx::kRed; }));
  EXPECT_NE(stage.Pixel(20, 11), gfx::kRed) << "one pixel wide";
}

}  // namespace
}  // namespace hanaso_test
