#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/system/system.h"

namespace sys {
namespace {

// A socket of this process on a free port: listening, or only bound.
struct HeldPort {
  HeldPort(int family, bool listening) {
    fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_storage address{};
    socklen_t length = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    address.ss_family = static_cast<sa_family_t>(family);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    if (listening) EXPECT_EQ(listen(fd, 1), 0);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&address)->sin_port
                                   : reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
  }
  ~HeldPort() { close(fd); }
  int fd;
  uint16_t port;
};

std::string OwnCommandName() {
  std::ifstream in("/proc/self/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

TEST(PortHolderTest, TheProgramListeningOnThePortIsNamed) {
  struct Case {
    const char* what;
    int family;
    bool listening;
  } cases[] = {{"IPv4", AF_INET, true}, {"IPv6", AF_INET6, true}, {"bound, not listening", AF_INET, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HeldPort held(c.family, c.listening);
    const std::optional<PortHolder> holder = TcpPortHolder(held.port);
    ASSERT_EQ(holder.has_value(), c.listening);
    if (!holder) continue;
    EXPECT_EQ(holder->Pid, getpid());
    EXPECT_EQ(holder->Name, OwnCommandName());
  }
}

}  // namespace
}  // namespace sys
