// The bridge inquiry server: peer commands from the internet side of a PC
// that bridges, handed to the dispatcher with the came-through-bridge flag.
#include "internet/ip_list.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"

void TFip_list::CreateBridgeInquiryRoute() {
  BridgeInquiryRoute = NewBridgeRoute(IdUDPServer1);
  // Its answers and commands go to single PCs only: a subnet's broadcast
  // address named in a datagram fails on the socket.
  IdUDPServer1->BroadcastEnabled = false;
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peerIP,
                                   uint16_t peerPort) { IdUDPServer1UDPRead(server, data, peerIP, peerPort); };
}

// Unlike the inquiry port it serves whether or not "聞かれたら教える" is ticked.
void TFip_list::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*BridgeInquiryRoute, data, peerIP);
}
