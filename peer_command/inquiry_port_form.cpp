// The inquiry port's receive steps and the dispatcher behind both inquiry servers.
#include "internet/ip_list.h"
#include "lan/receive_pattern.h"

void TFip_list::CreateInquiryControls() {
  const auto answering = [this](const std::string&, const std::string&) { return CheckBox5->Checked(); };
  InquiryRoute = NewRoute(IdUDPServer2, InquiryPort, {answering}, u8"ｎ）⑩ＩＰ教えて（６７１５）", "ip4");
  InquiryRoute->PunchColumn = PunchStatusTable::kInquiryColumn;
  InquiryRoute->Parse = [this](const std::string& text, const std::string& sender) {
    HandlePeerCommand(text, false, sender);
  };
  IdUDPServer2->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peerIP,
                                   uint16_t peerPort) { IdUDPServer2UDPRead(server, data, peerIP, peerPort); };
  // Answers go to addresses that a datagram names: a subnet's broadcast
  // address, which no address check can tell, fails on the socket instead.
  IdUDPServer2->BroadcastEnabled = false;
  PeerCommandHook = [this](const std::string& text, bool throughBridge, const std::string& sender) {
    HandlePeerCommand(text, throughBridge, sender);
  };
}
