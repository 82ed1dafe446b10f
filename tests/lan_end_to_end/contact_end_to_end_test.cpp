// "全員送信" of the contact window on a driven program in a network namespace
// of its own: the subnet broadcast reaches the contact port of a PC in
// another namespace, here a socket of the test's.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "tests/lan_end_to_end/driven_network.h"
#include "tests/support/machine_lacks.h"

namespace {

using driven::DrivenProgram;
using driven::TestNetwork;

constexpr uint16_t kContactPort = 6727;

// A UDP socket bound to every address of a network namespace at port: a
// thread enters the namespace to make it, and it stays there when the thread ends.
class NamespaceSocket {
public:
  NamespaceSocket(const std::string& ns, uint16_t port) {
    std::thread([&] {
      const int space = open(("/var/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
      if (space < 0) return;
      if (setns(space, CLONE_NEWNET) == 0) {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
          close(fd_);
          fd_ = -1;
        }
      }
      close(space);
    }).join();
  }
  ~NamespaceSocket() {
    if (fd_ >= 0) close(fd_);
  }
  NamespaceSocket(const NamespaceSocket&) = delete;
  NamespaceSocket& operator=(const NamespaceSocket&) = delete;

  bool Bound() const { return fd_ >= 0; }
  // The next datagram; empty when none comes within ten seconds.
  std::string Receive() const {
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, 10000) <= 0) return {};
    char data[2048];
    const ssize_t got = recv(fd_, data, sizeof data, 0);
    return got > 0 ? std::string(data, static_cast<size_t>(got)) : std::string();
  }

private:
  int fd_ = -1;
};

TEST(ContactChatEndToEnd, SendToAllReachesTheContactPortOfAPcInAnotherNamespace) {
  TestNetwork network("hnct");
  if (const std::string why = network.Make(); !why.empty()) HANASO_SKIP_FOR_LACK() << why;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hanaso-hnct-e2e-" + std::to_string(getpid()));
  const NamespaceSocket other(network.Pc(2), kContactPort);
  ASSERT_TRUE(other.Bound());
  {
    DrivenProgram sender(network.Pc(1), TestNetwork::Address(1), folder / "pc1");
    sender.Command("started");
    sender.Command("check Frenraku_9i.CheckBox1 1");
    sender.Command("lines Frenraku_9i.RichEdit1 全員への連絡");
    sender.Command("press Frenraku_9i.RichEdit1 13");
    EXPECT_EQ(other.Receive(), driven::ToCp932("全員への連絡"));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
