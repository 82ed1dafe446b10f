#pragma once
// A UDP server that keeps what it receives, and a free port to give it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/net/udp_server.h"

namespace nettest {

struct Got {
  std::string data;
  std::string ip;
  uint16_t port = 0;
  bool operator==(const Got&) const = default;
};

inline void PrintTo(const Got& g, std::ostream* os) {
  *os << g.ip << ":" << g.port << " \"" << (g.data.size() > 40 ? g.data.substr(0, 40) + "..." : g.data) << "\" ("
      << g.data.size() << " bytes)";
}

struct Receiver {
  Receiver(const std::string& name, const std::string& ip, uint16_t port) : server(nullptr, name) {
    server.Bindings = {{ip, port}};
    server.OnUDPRead = [this](net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t peerPort) {
      got.push_back({data, peerIP, peerPort});
    };
  }
  net::UdpServer server;
  std::vector<Got> got;
};

// Activates a receiver; the code of the socket error that refuses it, 0 when
// it opens.
inline int OpenedOrRefused(Receiver& receiver) {
  try {
    receiver.server.SetActive(true);
    return 0;
  } catch (const net::SocketError& e) {
    return e.Code();
  }
}

// A port the kernel has just found free on every address (UDP, or TCP with SOCK_STREAM).
inline uint16_t FreePort(int socketType = SOCK_DGRAM) {
  const int fd = socket(AF_INET, socketType, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

}  // namespace nettest
