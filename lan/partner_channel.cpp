// The partner channel: monitor sends and the release of the partner.
#include "base/notice_text.h"
#include "main_window/talk2e.h"

void Ttalk2e::SendMonitorChannel(const std::string& host, int port, const std::string& data) {
  try {
    IdUDPServer2->SendBuffer(host, static_cast<uint16_t>(port), data);
  } catch (const net::SocketError&) {
    PostMessageLog(SocketErrorNotice("35b"));
  }
}

void Ttalk2e::ReleasePartner() {
  if (PartnerSlot >= 1 && PartnerSlot <= 8) {
    const std::string member = Members[static_cast<size_t>(PartnerSlot - 1)].Address->Text();
    if (CheckIpAddress(member) == 0)
      SendMonitorChannel(member, PartnerPort,
                         Edit35->Text() + "," + member + "," + Edit30->Text() + ",Can-Partner,Ans");
  }
  PartnerSlot = 0;
  PartnerLinkFlag = false;
}
