// The member search by broadcast on the channel's search port.
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

void Ttalk2e::SearchMembers() {
  const std::string own = Edit35->Text();
  if (CheckIpAddress(own) != 0) return;
  const std::string broadcast = ClassfulBroadcastAddress(own);
  try {
    IdUDPServer6->SendBuffer(broadcast, static_cast<uint16_t>(SearchAnswerPort), "$UPP1$");
    IdUDPServer8->SendBuffer(broadcast, static_cast<uint16_t>(BroadcastSearchPort),
                             own + "," + Edit30->Text() + ",Req," + std::to_string(TeamNumber));
  } catch (const net::SocketError&) {
    PostMessageLog(sj(u8"【通信エラー】【31】LANケーブルが外れたりルータが切れた可能性あり。"));
  }
}
