// Telop lines from other PCs: collected into a block and applied at its end
// marker; and the continuous geometry send to the partner.
#include "lan/receive_pattern.h"
#include "side_channels/oshirase_9i.h"

// PLACEHOLDER (foundation): the telop channel helper writes these.
void TFoshirase_9i::CreateTelopReceiver() {}
void TFoshirase_9i::ReceiveTelopLine(const std::string&, const std::string&) {}
void TFoshirase_9i::ApplyTelopBlock() {}
void TFoshirase_9i::IdUDPServer1UDPRead(net::UdpServer*, const std::string&, const std::string&, uint16_t) {}
void TFoshirase_9i::SendTelopGeometry() {}
void TFoshirase_9i::SendTelopToPartner(const std::string&) {}
void TFoshirase_9i::AppendTelopSpecLine() {}
void TFoshirase_9i::Button5Click(forms::Component*) { SendTelop(); }
void TFoshirase_9i::Button6Click(forms::Component*) { SendTelopStop(); }
void TFoshirase_9i::Button7Click(forms::Component*) { AppendTelopSpecLine(); }
void TFoshirase_9i::CheckBox6Click(forms::Component*) {}
void TFoshirase_9i::CheckBox12Click(forms::Component*) {}
