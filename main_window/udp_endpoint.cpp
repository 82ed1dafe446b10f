#include "main_window/udp_endpoint.h"

#include <string>

#include "base/notice_text.h"
#include "main_window/message_log.h"

net::UdpServer* MakeUdpEndpoint(forms::Component& owner, const char* name, int port, bool listening) {
  net::UdpServer* server = owner.Make<net::UdpServer>(name);
  server->DefaultPort = static_cast<uint16_t>(port);
  if (!listening) return server;
  try {
    server->SetActive(true);
  } catch (const net::SocketError&) {
    PostNotice(SocketErrorNotice(std::to_string(port)));
  }
  return server;
}
