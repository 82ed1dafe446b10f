#pragma once
// The test thread in a network namespace of its own, which needs root; the
// tests skip elsewhere. Segments join it by veth pairs to further namespaces,
// each holding one peer; no datagram leaves these namespaces.
#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <linux/if_link.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/net/udp_test_support.h"

namespace nettest {

// Holds the calling thread in a fresh network namespace until destroyed.
class PrivateNetwork {
public:
  static std::unique_ptr<PrivateNetwork> Enter() {
    if (geteuid() != 0) return nullptr;
    const int original = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (original < 0) return nullptr;
    if (unshare(CLONE_NEWNET) != 0) {
      close(original);
      return nullptr;
    }
    return std::unique_ptr<PrivateNetwork>(new PrivateNetwork(original));
  }
  ~PrivateNetwork() {
    for (int fd : peerSockets_) close(fd);
    for (const std::string& ns : segments_) Run("ip netns delete " + ns);
    setns(original_, CLONE_NEWNET);
    close(original_);
  }
  // Runs a shell command inside the namespace.
  static bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

  // A segment: the leg (a veth end of this namespace) holding own/24, its
  // other end in a namespace of its own holding peer/24. IPv6 stays off, so
  // that the legs carry only what the test sends. An end passes datagrams
  // once the system has noticed its link up, which it does later, and the
  // later the more loaded it is, for the end whose partner comes up second:
  // before that it drops what it is to send. The leg comes up second, so
  // that it passes at once, and the segment is ready once the peer's end is
  // noticed up too.
  bool AddSegment(const std::string& leg, const std::string& own, const std::string& peer) {
    const std::string ns = SegmentName(leg);
    Run("sysctl -qw net.ipv6.conf.all.disable_ipv6=1 net.ipv6.conf.default.disable_ipv6=1");
    if (!Run("ip netns add " + ns)) return false;
    segments_.push_back(ns);
    return Run("ip netns exec " + ns + " sysctl -qw net.ipv6.conf.all.disable_ipv6=1 "
               "net.ipv6.conf.default.disable_ipv6=1 || true") &&
           Run("ip link add " + leg + " type veth peer name peer0 netns " + ns) &&
           Run("ip address add " + own + "/24 broadcast + dev " + leg) && Run("ip link set lo up") &&
           Run("ip -n " + ns + " address add " + peer + "/24 broadcast + dev peer0") &&
           Run("ip -n " + ns + " link set peer0 up") && Run("ip link set " + leg + " up") &&
           AwaitLinkNoticedUp("ip -n " + ns + " link show peer0");
  }

  // A socket of the leg's peer on every address of its namespace at port,
  // broadcasts allowed; -1 when it cannot be made.
  int PeerSocket(const std::string& leg, uint16_t port) {
    int fd = -1;
    std::thread inSegment([&] {
      const int ns = open(("/var/run/netns/" + SegmentName(leg)).c_str(), O_RDONLY | O_CLOEXEC);
      if (ns < 0) return;
      const bool entered = setns(ns, CLONE_NEWNET) == 0;
      close(ns);
      if (!entered) return;
      fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      const int on = 1;
      setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
      // Its one link carries its limited broadcasts: the namespace has no route for them.
      setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, "peer0", sizeof "peer0");
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(port);
      if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        fd = -1;
      }
    });
    inSegment.join();
    if (fd >= 0) peerSockets_.push_back(fd);
    return fd;
  }

  // Packets the leg has sent so far; -1 when the system does not tell.
  static long long SentBy(const std::string& leg) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return -1;
    long long sent = -1;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
      if (a->ifa_addr && a->ifa_addr->sa_family == AF_PACKET && a->ifa_data && leg == a->ifa_name)
        sent = static_cast<const rtnl_link_stats*>(a->ifa_data)->tx_packets;
    }
    freeifaddrs(list);
    return sent;
  }

private:
  // Polls what show prints for the link's state up; false after kLinkUpWaitMs.
  static bool AwaitLinkNoticedUp(const std::string& show) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLinkUpWaitMs);
    while (!Run(show + " | grep -q 'state UP'")) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // Bounds only a system that never notices the link: load does not reach it.
  static constexpr int kLinkUpWaitMs = 60000;

  explicit PrivateNetwork(int original) : original_(original) {}
  static std::string SegmentName(const std::string& leg) { return "hnet" + std::to_string(getpid()) + "-" + leg; }

  int original_;
  std::vector<std::string> segments_;
  std::vector<int> peerSockets_;
};

// The calling thread, and the programs it starts, in a network namespace of
// its own with only its loopback up: the real ports are the test's alone.
// Null where the test may not make one (not root): the thread stays where it is.
inline std::unique_ptr<PrivateNetwork> EnterOwnLoopback() {
  auto network = PrivateNetwork::Enter();
  if (network) PrivateNetwork::Run("ip link set lo up");
  return network;
}

// What has reached a peer's socket so far.
inline void ReadPeer(int fd, std::vector<Got>& got) {
  char buffer[2048];
  sockaddr_in from{};
  socklen_t length = sizeof from;
  for (ssize_t n; (n = recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length)) >= 0;
       length = sizeof from) {
    char ip[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &from.sin_addr, ip, sizeof ip);
    got.push_back({std::string(buffer, static_cast<size_t>(n)), ip, ntohs(from.sin_port)});
  }
}

// Sends data from a peer's socket to ip:port.
inline bool SendFromPeer(int fd, const std::string& ip, uint16_t port, const std::string& data) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  inet_pton(AF_INET, ip.c_str(), &to.sin_addr);
  return sendto(fd, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
         static_cast<ssize_t>(data.size());
}

}  // namespace nettest
