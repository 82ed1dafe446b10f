// The member search by broadcast on the channel's search port.
#include "main_window/talk2e.h"
#include "platform/net/ipv4.h"
#include "platform/text/cp932.h"

namespace {

// The broadcast address of the own address's class (A, B or C).
std::string ClassfulBroadcast(const std::string& own) {
  const uint32_t address = net::ParseIPv4(own).value_or(0);
  const uint32_t first = address >> 24;
  const uint32_t host = first < 128 ? 0x00FFFFFFu : first < 192 ? 0x0000FFFFu : 0x000000FFu;
  return net::FormatIPv4(address | host);
}

}  // namespace

void Ttalk2e::SearchMembers() {
  const std::string own = Edit35->Text();
  if (CheckIpAddress(own) != 0) return;
  const std::string broadcast = ClassfulBroadcast(own);
  try {
    IdUDPServer6->SendBuffer(broadcast, static_cast<uint16_t>(SearchAnswerPort), "$UPP1$");
    IdUDPServer8->SendBuffer(broadcast, static_cast<uint16_t>(BroadcastSearchPort),
                             own + "," + Edit30->Text() + ",Req," + std::to_string(TeamNumber));
  } catch (const net::SocketError&) {
    PostMessageLog(sj(u8"【通信エラー】【31】LANケーブルが外れたりルータが切れた可能性あり。"));
  }
}
