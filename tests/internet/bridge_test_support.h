#pragma once
// What the bridge and punching tests share: a member on the internet side,
// the echo-back port, and the port a server is bound to.
#include <cstdint>

#include "platform/net/udp_server.h"

namespace hanaso_test {

// A member on the internet side of the bridge.
constexpr const char* kFar = "203.0.113.7";
constexpr uint16_t kEchoPort = 6752;

// The port of a server's first binding, or its default port when it has none.
inline uint16_t PortOf(const net::UdpServer* server) {
  return server->Bindings.empty() ? server->DefaultPort : server->Bindings.front().Port;
}

}  // namespace hanaso_test
