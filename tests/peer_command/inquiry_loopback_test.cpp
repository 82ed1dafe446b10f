// The inquiry port over real sockets: a test socket at 127.0.0.2 asks for
// the settings report and sends numbered commands, and reads the lines that
// come back to its port 6715.
#include <gtest/gtest.h>

#include <string>

#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "peer_command/peer_command_datagram.h"
#include "side_channels/renraku_9i.h"
#include "tests/platform/net/udp_test_support.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {
namespace {

constexpr const char* kOwn = "127.0.0.79";
constexpr const char* kLoopbackAsker = "127.0.0.2";

class PeerCommandLoopbackTest : public AppFixture {
protected:
  void SetUp() override {
    Start(kOwn);
    talk2e->Edit30->SetText("PC-L");
    talk2e->Members[0].Name->SetText("member1");
    talk2e->Members[0].Address->SetText("127.0.0.80");
    talk2e->Members[0].Enable->SetChecked(true);
    net::SetBackend(nullptr);
    // The inquiry server on the own address only, so that the asker can
    // listen at the same port on its own.
    Fip_list->IdUDPServer2->SetActive(false);
    Fip_list->IdUDPServer2->Bindings = {{kOwn, static_cast<uint16_t>(Fip_list->InquiryPort)}};
    Fip_list->IdUDPServer2->SetActive(true);
    asker.server.SetActive(true);
  }
  void TearDown() override { asker.server.SetActive(false); }
  void Ask(const std::string& text) { asker.server.SendBuffer(kOwn, static_cast<uint16_t>(Fip_list->InquiryPort), text); }
  bool Received(size_t count) {
    return loop.RunUntil([&] { return asker.got.size() >= count; });
  }
  nettest::Receiver asker{"asker", kLoopbackAsker, kPeerCommandPort};
};

TEST_F(PeerCommandLoopbackTest, ARequestBringsTheReportAndACommandItsAnswer) {
  Ask(std::string("Req,asker,") + kLoopbackAsker);
  ASSERT_TRUE(Received(1));
  EXPECT_EQ(asker.got[0].data, "Ans,PC-L" + Sj(u8"：ﾒﾝﾊﾞ：") + "member1,127.0.0.80");
  EXPECT_EQ(asker.got[0].port, kPeerCommandPort) << "from the inquiry server";

  Ask(std::string("3,,,") + kLoopbackAsker);
  ASSERT_TRUE(Received(2));
  EXPECT_TRUE(asker.got[1].data.starts_with("Ans," + Sj(u8"【応答】【「入力班内のみ連絡」チェツクon】PC-L(L)")))
      << asker.got[1].data;
  EXPECT_TRUE(Frenraku_9i->CheckBox9->Checked());
}

}  // namespace
}  // namespace hanaso_test
