#include "main_window/udp_start.h"

#include <string>

#include "main_window/message_log.h"
#include "platform/text/cp932.h"

void StartUdpServer(net::UdpServer& server, int port, bool active) {
  server.DefaultPort = static_cast<uint16_t>(port);
  if (!active) return;
  try {
    server.SetActive(true);
  } catch (const net::SocketError&) {
    PostNotice(sj(u8"【通信エラー】【") + std::to_string(port) +
               sj(u8"】LANケーブルが外れたりルータが切れた可能性あり。"));
  }
}
