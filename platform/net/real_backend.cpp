// UDP on POSIX sockets, read on the UI thread through the loop's watchers.
//
// A binding to a loopback address (127/8 has no broadcasts) gets a socket
// bound to exactly that address, so that several 127.0.0.x "PCs" of one
// process can share a port. Any other own address X listens on 0.0.0.0:P,
// where broadcasts arrive, and keeps X as send source and as filter; the
// bindings of one process on the same port share that socket, since the
// kernel would hand each unicast datagram to only one of several sockets
// bound to 0.0.0.0:P. SO_REUSEADDR is left off: with it Linux lets a second
// socket bind the very same address and port, and a port in use would go
// unnoticed.
//
// A binding to every address may share its port with bindings to single own
// addresses: a datagram sent to X goes to X's binding only, every other one
// (other addresses, broadcasts) to the binding to every address. Without
// such a binding beside them, the address bindings also take the broadcasts
// of their networks. Two bindings to every address, or two to one address,
// still refuse each other. So that the system shows (and sends from) each
// own address where it is bound, a binding to X also has a socket bound to
// X:P, which takes the datagrams sent to X; it and the port's 0.0.0.0
// socket then carry SO_REUSEADDR, which the system needs to let them share.
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/net/ipv4.h"
#include "platform/net/udp_server.h"

namespace net {

namespace {

constexpr uint32_t kAnyAddress = 0;
constexpr uint32_t kLimitedBroadcast = 0xFFFFFFFF;
constexpr int kReceiveBufferBytes = 1 << 20;

bool IsLoopback(uint32_t ip) { return (ip >> 24) == 127; }

uint32_t ClassfulMask(uint32_t ip) {
  if (ip < 0x80000000u) return 0xFF000000u;
  if (ip < 0xC0000000u) return 0xFFFF0000u;
  return 0xFFFFFF00u;
}

uint32_t HostOrder(const sockaddr* address) {
  return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

sockaddr_in SocketAddress(uint32_t ip, uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(ip);
  address.sin_port = htons(port);
  return address;
}

// An address of one of this machine's interfaces, with what its filter needs.
struct OwnAddress {
  uint32_t ip;
  uint32_t broadcast;
  unsigned ifindex;
};

std::optional<OwnAddress> FindOwnAddress(uint32_t ip) {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return std::nullopt;
  std::optional<OwnAddress> found;
  for (const ifaddrs* a = list; a && !found; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || HostOrder(a->ifa_addr) != ip) continue;
    const uint32_t mask = a->ifa_netmask ? HostOrder(a->ifa_netmask) : ClassfulMask(ip);
    found = OwnAddress{ip, ip | ~mask, if_nametoindex(a->ifa_name)};
  }
  freeifaddrs(list);
  return found;
}

uint32_t ParseBindingIP(const std::string& ip) {
  if (ip.empty()) return kAnyAddress;
  const auto parsed = ParseIPv4(ip);
  if (!parsed) ThrowSocketError(EINVAL);
  return *parsed;
}

// Names are never looked up: a lookup would block the UI thread, and every
// address the windows send to is a dotted one. Anything else fails like an
// unreachable host.
uint32_t Resolve(const std::string& host) {
  if (const auto ip = ParseIPv4(host)) return *ip;
  throw SocketError("Not a dotted IPv4 address: " + host, EHOSTUNREACH);
}

void SetOption(int fd, int level, int name, bool on) {
  const int value = on ? 1 : 0;
  if (setsockopt(fd, level, name, &value, sizeof value) != 0) ThrowSocketError(errno);
}

class UniqueFd {
public:
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() {
    if (fd_ >= 0) close(fd_);
  }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&&) = delete;
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

private:
  int fd_;
};

UniqueFd NewUdpSocket() {
  UniqueFd fd(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (fd.Get() < 0) ThrowSocketError(errno);
  return fd;
}

void Bind(int fd, uint32_t ip, uint16_t port) {
  const sockaddr_in address = SocketAddress(ip, port);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ThrowSocketError(errno);
}

// How closely a binding matches a datagram's destination: of the bindings
// sharing a socket, only the closest take the datagram.
enum class Match { None, NetworkBroadcast, EveryAddress, OwnAddress };

// One binding. Without an own address it takes whatever reaches its socket:
// a wildcard binding, or a loopback address whose socket is bound to it.
struct Endpoint {
  UdpServer* server;
  int fd;                    // the socket it sends from
  std::vector<int> sockets;  // the sockets it listens on, fd among them
  std::optional<OwnAddress> own;

  Match MatchOf(uint32_t destination, unsigned ifindex) const {
    if (!own) return Match::EveryAddress;
    if (destination == own->ip) return Match::OwnAddress;
    if (destination == own->broadcast || (destination == kLimitedBroadcast && ifindex == own->ifindex))
      return Match::NetworkBroadcast;
    return Match::None;
  }
  bool ConflictsWith(const Endpoint& other) const {
    if (own.has_value() != other.own.has_value()) return false;
    return !own || own->ip == other.own->ip;
  }
};

struct Socket {
  evloop::EventLoop* loop;
  evloop::WatchId watch;
  uint16_t port;
  bool broadcast;
  std::vector<int> handles;
};

struct Received {
  std::string data;
  uint32_t peerIP = 0;
  uint16_t peerPort = 0;
  uint32_t destination = 0;
  unsigned ifindex = 0;
};

class RealBackend final : public UdpBackend {
public:
  std::optional<std::string> NetworkBroadcastOf(const std::string& ownIP) const override {
    const std::optional<uint32_t> ip = ParseIPv4(ownIP);
    if (!ip || IsLoopback(*ip)) return std::nullopt;
    const std::optional<OwnAddress> own = FindOwnAddress(*ip);
    if (!own) return std::nullopt;
    return FormatIPv4(own->broadcast);
  }

  int Open(UdpServer& server, const Binding& binding, bool broadcast) override {
    const uint32_t ip = ParseBindingIP(binding.IP);
    Endpoint endpoint{&server, -1, {}, std::nullopt};
    if (IsLoopback(ip)) {
      endpoint.fd = OpenSocket(ip, binding.Port, broadcast);
    } else {
      if (ip != kAnyAddress) endpoint.own = FindOwnAddress(ip);
      if (ip != kAnyAddress && !endpoint.own) ThrowSocketError(EADDRNOTAVAIL);
      endpoint.fd = PortSocket(endpoint, binding.Port, broadcast);
      if (endpoint.own && binding.Port != 0) {
        endpoint.sockets.push_back(endpoint.fd);
        endpoint.fd = AddressSocket(endpoint.fd, ip, binding.Port, broadcast);
      }
    }
    endpoint.sockets.push_back(endpoint.fd);
    const int handle = next_++;
    endpoints_.emplace(handle, endpoint);
    for (int fd : endpoint.sockets) sockets_.at(fd).handles.push_back(handle);
    return handle;
  }

  void Close(int handle) override {
    const auto it = endpoints_.find(handle);
    if (it == endpoints_.end()) return;
    const std::vector<int> listening = it->second.sockets;
    endpoints_.erase(it);
    for (int fd : listening) {
      Socket& socket = sockets_.at(fd);
      std::erase(socket.handles, handle);
      if (socket.handles.empty()) CloseSocket(fd);
    }
    if (listening.size() > 1) SharePortOnlyWhileNeeded(listening.front());
  }

  void SendFrom(int handle, const std::string& sourceIP, const std::string& host, uint16_t port,
                const std::string& data, bool broadcast) override {
    const uint32_t destination = Resolve(host);
    const auto it = endpoints_.find(handle);
    if (it == endpoints_.end()) {
      SendFromTemporarySocket(ParseBindingIP(sourceIP), destination, port, data, broadcast);
      return;
    }
    SetBroadcast(it->second.fd, broadcast);
    Endpoint endpoint = it->second;
    if (!endpoint.own && !sourceIP.empty()) endpoint.own = FindOwnAddress(ParseBindingIP(sourceIP));
    Send(endpoint, destination, port, data);
  }

private:
  // Creates a socket bound to ip:port and watched by the UI loop; with
  // reuseAddress it may share the port with the 0.0.0.0 socket.
  int OpenSocket(uint32_t ip, uint16_t port, bool broadcast, bool reuseAddress = false) {
    evloop::EventLoop& loop = evloop::Current();
    UniqueFd fd = NewUdpSocket();
    SetOption(fd.Get(), SOL_SOCKET, SO_REUSEADDR, reuseAddress);
    SetOption(fd.Get(), SOL_SOCKET, SO_BROADCAST, broadcast);
    SetOption(fd.Get(), IPPROTO_IP, IP_PKTINFO, true);
    // Room for a burst of lines while the UI thread is busy (the system
    // caps it at its own maximum).
    const int receiveBuffer = kReceiveBufferBytes;
    setsockopt(fd.Get(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    Bind(fd.Get(), ip, port);
    const int raw = fd.Release();
    const evloop::WatchId watch = loop.WatchReadable(raw, [this, raw] { Receive(raw); });
    sockets_.emplace(raw, Socket{&loop, watch, port, broadcast, {}});
    return raw;
  }

  // The 0.0.0.0 socket of a port, shared by the non-loopback bindings of the
  // process; a port of 0 always gets a fresh one.
  int PortSocket(const Endpoint& endpoint, uint16_t port, bool broadcast) {
    const auto shared = port == 0 ? sharedByPort_.end() : sharedByPort_.find(port);
    if (shared == sharedByPort_.end()) {
      const int fd = OpenSocket(kAnyAddress, port, broadcast);
      if (port != 0) sharedByPort_.emplace(port, fd);
      return fd;
    }
    for (int other : sockets_.at(shared->second).handles) {
      if (endpoint.ConflictsWith(endpoints_.at(other))) ThrowSocketError(EADDRINUSE);
    }
    return shared->second;
  }

  // The socket of an own address beside the port's 0.0.0.0 socket, which
  // goes again when it has no binding left.
  int AddressSocket(int portSocket, uint32_t ip, uint16_t port, bool broadcast) {
    try {
      SetOption(portSocket, SOL_SOCKET, SO_REUSEADDR, true);
      return OpenSocket(ip, port, broadcast, true);
    } catch (...) {
      if (sockets_.at(portSocket).handles.empty()) CloseSocket(portSocket);
      throw;
    }
  }

  // Once no address socket is left beside it, the 0.0.0.0 socket no longer
  // lets another socket share its port, so that a port in use is noticed.
  void SharePortOnlyWhileNeeded(int portSocket) {
    const auto socket = sockets_.find(portSocket);
    if (socket == sockets_.end()) return;
    for (int handle : socket->second.handles)
      if (endpoints_.at(handle).own) return;
    SetOption(portSocket, SOL_SOCKET, SO_REUSEADDR, false);
  }

  void CloseSocket(int fd) {
    const Socket& socket = sockets_.at(fd);
    socket.loop->Unwatch(socket.watch);
    const auto shared = sharedByPort_.find(socket.port);
    if (shared != sharedByPort_.end() && shared->second == fd) sharedByPort_.erase(shared);
    sockets_.erase(fd);
    close(fd);
  }

  void SetBroadcast(int fd, bool on) {
    Socket& socket = sockets_.at(fd);
    if (socket.broadcast == on) return;
    SetOption(fd, SOL_SOCKET, SO_BROADCAST, on);
    socket.broadcast = on;
  }

  // Sends from the endpoint's socket; a shared socket names the endpoint's own
  // address as source, and its interface for the limited broadcast.
  static void Send(const Endpoint& endpoint, uint32_t destination, uint16_t port, const std::string& data) {
    sockaddr_in to = SocketAddress(destination, port);
    iovec iov{const_cast<char*>(data.data()), data.size()};
    msghdr message{};
    message.msg_name = &to;
    message.msg_namelen = sizeof to;
    message.msg_iov = &iov;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    if (endpoint.own) {
      message.msg_control = control;
      message.msg_controllen = sizeof control;
      cmsghdr* header = CMSG_FIRSTHDR(&message);
      header->cmsg_level = IPPROTO_IP;
      header->cmsg_type = IP_PKTINFO;
      header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
      auto* info = reinterpret_cast<in_pktinfo*>(CMSG_DATA(header));
      info->ipi_spec_dst.s_addr = htonl(endpoint.own->ip);
      info->ipi_ifindex = destination == kLimitedBroadcast ? static_cast<int>(endpoint.own->ifindex) : 0;
    }
    if (sendmsg(endpoint.fd, &message, 0) < 0) ThrowSocketError(errno);
  }

  static void SendFromTemporarySocket(uint32_t source, uint32_t destination, uint16_t port, const std::string& data,
                                      bool broadcast) {
    UniqueFd fd = NewUdpSocket();
    SetOption(fd.Get(), SOL_SOCKET, SO_BROADCAST, broadcast);
    if (source != kAnyAddress) Bind(fd.Get(), source, 0);
    const sockaddr_in to = SocketAddress(destination, port);
    if (sendto(fd.Get(), data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0)
      ThrowSocketError(errno);
  }

  // One datagram per call: the loop calls again while more are waiting.
  // MSG_TRUNC makes recvmsg return the true length; anything past
  // kMaxDatagram (more than IPv4 can carry anyway) is cut off.
  std::optional<Received> ReadDatagram(int fd) {
    sockaddr_in from{};
    iovec iov{buffer_.data(), buffer_.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
    msghdr message{};
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &iov;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t length = recvmsg(fd, &message, MSG_TRUNC | MSG_DONTWAIT);
    if (length < 0) return std::nullopt;
    Received received;
    received.data.assign(buffer_.data(), std::min(static_cast<size_t>(length), buffer_.size()));
    received.peerIP = ntohl(from.sin_addr.s_addr);
    received.peerPort = ntohs(from.sin_port);
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
      if (header->cmsg_level != IPPROTO_IP || header->cmsg_type != IP_PKTINFO) continue;
      const auto* info = reinterpret_cast<const in_pktinfo*>(CMSG_DATA(header));
      received.destination = ntohl(info->ipi_addr.s_addr);
      received.ifindex = static_cast<unsigned>(info->ipi_ifindex);
    }
    return received;
  }

  void Receive(int fd) {
    const auto received = ReadDatagram(fd);
    if (!received) return;
    std::vector<int> targets;
    Match closest = Match::None;
    for (int handle : sockets_.at(fd).handles) {
      const Match match = endpoints_.at(handle).MatchOf(received->destination, received->ifindex);
      if (match == Match::None || match < closest) continue;
      if (match > closest) targets.clear();
      closest = match;
      targets.push_back(handle);
    }
    const std::string peerIP = FormatIPv4(received->peerIP);
    // A handler may close any endpoint, its own included.
    for (int handle : targets) {
      const auto it = endpoints_.find(handle);
      if (it != endpoints_.end()) it->second.server->Deliver(received->data, peerIP, received->peerPort);
    }
  }

  std::map<int, Endpoint> endpoints_;
  std::map<int, Socket> sockets_;
  std::map<uint16_t, int> sharedByPort_;
  int next_ = 1;
  std::vector<char> buffer_ = std::vector<char>(kMaxDatagram);
};

}  // namespace

std::unique_ptr<UdpBackend> MakeRealBackend() { return std::make_unique<RealBackend>(); }

}  // namespace net
