// The telop port on real sockets: this PC bound to a loopback address of its
// own, a member's socket at 127.0.0.2 on the telop port probing it and
// sending it a block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/net/udp_server.h"
#include "side_channels/oshirase_9i.h"
#include "tests/platform/net/udp_test_support.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {
namespace {

constexpr uint16_t kTelopPort = 6731;

class TelopPortLoopback : public AppFixture {
protected:
  static constexpr const char* kOwn = "127.0.0.86";
  static constexpr const char* kMember = "127.0.0.2";

  void SetUp() override {
    Start(kOwn);
    net::SetBackend(nullptr);
    net::UdpServer& server = *Foshirase_9i->IdUDPServer1;
    server.SetActive(false);
    server.Bindings = {{kOwn, kTelopPort}};
    server.SetActive(true);
    member.server.SetActive(true);
  }
  void TearDown() override { member.server.SetActive(false); }
  nettest::Receiver member{"member", kMember, kTelopPort};
};

TEST_F(TelopPortLoopback, AProbeIsAnsweredFromTheTelopPortAndABlockStartsTheTicker) {
  member.server.SendBuffer(kOwn, kTelopPort, "$UPP1$");
  ASSERT_TRUE(loop.RunUntil([&] { return !member.got.empty(); }));
  EXPECT_EQ(member.got.front(), (nettest::Got{"$UPP2$", kOwn, kTelopPort}));

  Foshirase_9i->CheckBox12->SetChecked(false);
  for (const std::string& line : {Sj(u8"999:＜番号付き表示設定ファイル２＞"), Sj(u8"504:会場から:表示文字列"),
                                  Sj(u8"900:true:表示"), std::string("$end$")})
    member.server.SendBuffer(kOwn, kTelopPort, line);
  ASSERT_TRUE(loop.RunUntil([] { return Foshirase_9i->TelopShowing(); }));
  EXPECT_EQ(Foshirase_9i->Edit1->Text(), Sj(u8"会場から"));
}

}  // namespace
}  // namespace hanaso_test
