/*
 * Sets a server's port and, if asked, starts it listening, turning a socket error into a notice.
 */
#include "main_window/udp_start.h"

#include <string>

#include "base/notice_text.h"
#include "main_window/message_log.h"

void StartUdpServer(net::UdpServer& server, int port, bool active) {
  server.DefaultPort = static_cast<uint16_t>(port);
  if (!active) return;
  try {
    server.SetActive(true);
  } catch (const net::SocketError&) {
    PostNotice(SocketErrorNotice(std::to_string(port)));
  }
}
