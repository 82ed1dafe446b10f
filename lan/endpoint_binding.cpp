/*
 * Swaps a UDP server's bindings only while it is inactive, since starting comes last, after the
 * new binding.
 */
#include "lan/endpoint_binding.h"

void StopEndpoint(net::UdpServer& server) {
  server.SetActive(false);
  server.Bindings.clear();
}

void BindEndpoint(net::UdpServer& server, const std::string& address, int port) {
  StopEndpoint(server);
  server.DefaultPort = static_cast<uint16_t>(port);
  server.Bindings.push_back({address, static_cast<uint16_t>(port)});
  server.SetActive(true);
}
