// A headless program takes a palette text that another process sends to
// 127.0.0.1 into its first pane. The program is given no own address, so it
// sends nothing onto the network; the case runs on a loopback of its own
// where it may (as root), so that the port is its alone.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "tests/lan_end_to_end/driven_network.h"
#include "tests/platform/net/private_network.h"
#include "tests/support/machine_lacks.h"

namespace {

constexpr uint16_t kPaletteTextPort = 6730;

sockaddr_in Loopback(uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// Whether nothing on this machine holds the port.
bool PortFree(uint16_t port) {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in any = Loopback(port);
  any.sin_addr.s_addr = htonl(INADDR_ANY);
  const bool free = bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) == 0;
  close(fd);
  return free;
}

bool SendToLoopback(uint16_t port, const std::string& data) {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in to = Loopback(port);
  const bool sent = sendto(fd, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
                    static_cast<ssize_t>(data.size());
  close(fd);
  return sent;
}

TEST(PaletteLoopback, ATextSentTo127001FillsTheFirstPaneOfAHeadlessProgram) {
  const auto network = nettest::EnterOwnLoopback();
  if (!PortFree(kPaletteTextPort)) HANASO_SKIP_FOR_LACK() << "port 6730 is in use on this machine";
  const auto folder = driven::fs::temp_directory_path() / ("hanaso-palette-loopback-" + std::to_string(getpid()));
  {
    driven::DrivenProgram program("", "", folder);
    program.Command("started");
    program.Command("click RadioButton18");  // every option shows, the palette's button too
    program.Command("click Button23");
    ASSERT_TRUE(SendToLoopback(kPaletteTextPort, "\x8a\x6d\x94\x46\x95\xb6"));  // 確認文
    program.Command("awaittext Fkakunin.RichEdit1 確認文");
    const std::vector<std::string> pane2 = program.Command("state Fkakunin.RichEdit2");
    EXPECT_EQ(pane2.back(), "text ") << "one text fills one pane";
  }
  driven::fs::remove_all(folder);
}

}  // namespace
