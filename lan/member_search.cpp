// The member search by broadcast on the channel's search port.
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// False when the socket refused the datagram.
bool Sent(net::UdpServer& server, const std::string& host, int port, const std::string& data) {
  try {
    server.SendBuffer(host, static_cast<uint16_t>(port), data);
    return true;
  } catch (const net::SocketError&) {
    return false;
  }
}

}  // namespace

// The first search runs while the window is created; broadcast failures are
// reported only once start-up is complete.
void Ttalk2e::SearchMembers() {
  const std::string own = Edit35->Text();
  if (CheckIpAddress(own) != 0) {
    PostMessageLog(sj(u8"自分のＩＰアドレスが間違っています。"));
    return;
  }
  const std::string broadcast = ClassfulBroadcastAddress(own);
  if (!Sent(*IdUDPServer6, broadcast, SearchAnswerPort, "$UPP1$")) {
    if (StartupComplete) PostMessageLog(sj(u8"【通信エラー】通常Broadcast。"));
    return;
  }
  const std::string request = own + "," + Edit30->Text() + ",Req," + std::to_string(TeamNumber);
  if (!Sent(*IdUDPServer8, broadcast, BroadcastSearchPort, request) && StartupComplete)
    PostMessageLog(SocketErrorNotice("2"));
}
