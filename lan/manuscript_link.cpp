// The manuscript line link: a leading PC sends the new current line of a
// manuscript roll to every member, and each following PC moves its own roll
// to that line.
#include <string>

#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"

void Ttalk2e::SendManuscriptLine(const std::string& number) {
  SendToAllOnManuscriptChannel(number);
  F_DLL_main->RelaySendPacket("2", "6740", number);
}

void Ttalk2e::SendToAllOnManuscriptChannel(const std::string& text) {
  if (TcpRelayMode()) return RelayManuscriptText(kAllMembers, ManuscriptPort, text);
  SendToMembers(*IdUDPServer5, ManuscriptPort, text, "36");
}

void Ttalk2e::IdUDPServer5UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*ManuscriptRoute, data, peerIP);
}

void Ttalk2e::ApplyManuscriptLine(const std::string&, const std::string& number) {
  if (OnManuscriptLineReceived) OnManuscriptLineReceived(number);
}
