// The bridge inquiry server: peer commands from the internet side of a PC
// that bridges, handed to the dispatcher with the came-through-bridge flag.
#include "internet/ip_list.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"

namespace {

// Probe answers of this server go to the inquiry port of the first channel.
constexpr int kProbeAnswerPort = kPeerCommandPort;

}  // namespace

void TFip_list::CreateBridgeInquiryRoute() {
  BridgeInquiryRoute = NewRoute(IdUDPServer1, kProbeAnswerPort, {},
                                u8"ｎ）⑩ＩＰ教えて（６７１５）", "ip36");
  BridgeInquiryRoute->PunchColumn = PunchStatusTable::kInquiryColumn;
  BridgeInquiryRoute->Parse = [this](const std::string& text, const std::string&) {
    if (PeerCommandHook) PeerCommandHook(text, true);
  };
  // Its answers and commands go to single PCs only: a subnet's broadcast
  // address named in a datagram fails on the socket.
  IdUDPServer1->BroadcastEnabled = false;
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peerIP,
                                   uint16_t peerPort) { IdUDPServer1UDPRead(server, data, peerIP, peerPort); };
}

// Unlike the inquiry port it serves whether or not "聞かれたら教える" is ticked,
// and passes its texts on cleaned of bytes a screen cannot show.
void TFip_list::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  if (data.size() >= kPeerDatagramLimit) return;
  if (CheckBox43->Checked() && NotInBridgeList(peerIP) == 1) return;
  ReceiveByPattern(*BridgeInquiryRoute, SanitizeText(data), peerIP);
}
