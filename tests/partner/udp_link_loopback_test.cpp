// The UDP link on real sockets: a probe from another loopback address is
// answered from port 6725. In a network namespace of its own when root, so
// that nothing else on the machine holds the port; the suite runs apart from
// the others under the port lock.
#include <memory>
#include <string>

#include "platform/text/cp932.h"
#include "tests/partner/partner_fixture.h"
#include "tests/platform/net/private_network.h"
#include "tests/platform/net/udp_test_support.h"
#include "tests/support/machine_lacks.h"

namespace partner_test {
namespace {

class PartnerUdpLinkLoopbackTest : public PartnerFixture {};

TEST_F(PartnerUdpLinkLoopbackTest, AProbeFromAnotherLoopbackAddressGetsItsAnswerFromPort6725) {
  const std::unique_ptr<nettest::PrivateNetwork> privateNetwork = nettest::PrivateNetwork::Enter();
  if (privateNetwork) {
    ASSERT_TRUE(nettest::PrivateNetwork::Run("ip link set lo up"));
  }
  net::SetBackend(nullptr);
  Start();
  // The window on 127.0.0.1 alone, so that the prober's socket on 127.0.0.2
  // can hold the same port beside it.
  net::UdpServer& server = *Window().IdUDPServer1;
  server.SetActive(false);
  server.Bindings = {{"127.0.0.1", kUdpLinkPort}};
  try {
    server.SetActive(true);
  } catch (const net::SocketError& error) {
    HANASO_SKIP_FOR_LACK() << "port 6725 on 127.0.0.1 is held by another program: " << error.what();
  }
  nettest::Receiver prober("prober", "127.0.0.2", kUdpLinkPort);
  try {
    prober.server.SetActive(true);
  } catch (const net::SocketError& error) {
    HANASO_SKIP_FOR_LACK() << "port 6725 on 127.0.0.2 is held by another program: " << error.what();
  }
  Window().RadioButton53->SetChecked(true);

  prober.server.Send("127.0.0.1", kUdpLinkPort, "$UPP1$");
  ASSERT_TRUE(loop.RunUntil([&] { return !prober.got.empty(); }, 5000));
  EXPECT_EQ(prober.got[0], (nettest::Got{"$UPP2$", "127.0.0.1", kUdpLinkPort}));
  const std::vector<std::string> marks = LinesOf(*Window().Memo18);
  EXPECT_TRUE(marks.back().ends_with(Sj(u8"●127.0.0.2"))) << Utf8(marks.back());
}

}  // namespace
}  // namespace partner_test
