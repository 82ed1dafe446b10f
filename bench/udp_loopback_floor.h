#pragma once
// The floor under every receive figure: a plain socket bound to ip:port and
// read with poll() and recv() the moment a datagram is there, with no loop,
// no server and no program around it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

class PlainReceiver {
public:
  PlainReceiver(const char* ip, uint16_t port) : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, ip, &address.sin_addr);
    bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~PlainReceiver() {
    if (fd_ >= 0) close(fd_);
  }
  PlainReceiver(const PlainReceiver&) = delete;
  PlainReceiver& operator=(const PlainReceiver&) = delete;
  bool Bound() const { return bound_; }

  // The next datagram's bytes (at most 64), waiting as long as it takes.
  std::string Next() {
    char buffer[64];
    ssize_t got = -1;
    pollfd ready{fd_, POLLIN, 0};
    while (got < 0) {
      if (poll(&ready, 1, 1000) == 1) got = recv(fd_, buffer, sizeof buffer, 0);
    }
    return std::string(buffer, static_cast<size_t>(got));
  }

private:
  int fd_;
  bool bound_ = false;
};
