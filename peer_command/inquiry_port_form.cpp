// The inquiry port's receive steps and the dispatcher behind both inquiry servers.
#include "internet/ip_list.h"
#include "lan/receive_pattern.h"

void TFip_list::CreateInquiryControls() {
  const auto answering = [this](const std::string&, const std::string&) { return CheckBox5->Checked(); };
  InquiryRoute = NewRoute(IdUDPServer2, InquiryPort, {answering}, u8"ｎ）⑩ＩＰ教えて（６７１５）", "ip4");
  InquiryRoute->PunchColumn = PunchStatusTable::kInquiryColumn;
  InquiryRoute->Parse = [this](const std::string& text, const std::string&) { HandlePeerCommand(text, false); };
  IdUDPServer2->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peerIP,
                                   uint16_t peerPort) { IdUDPServer2UDPRead(server, data, peerIP, peerPort); };
  PeerCommandHook = [this](const std::string& text, bool throughBridge) { HandlePeerCommand(text, throughBridge); };
}
