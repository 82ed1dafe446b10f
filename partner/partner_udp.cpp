// The UDP link on port 6725: modes, texts, probes and the partner's address.
#include <string>

#include "partner/partner.h"

void TFpartner::OpenUdpLink() {}
void TFpartner::SendUdpText(const std::string&) {}
void TFpartner::SendUdpPunch(const std::string&) {}
void TFpartner::IdUDPServer1UDPRead(net::UdpServer*, const std::string&, const std::string&, uint16_t) {}
void TFpartner::StorePartnerAddress(const std::string&) {}
void TFpartner::Timer5Timer(forms::Component*) {}
void TFpartner::CheckBox31Click(forms::Component*) {}
void TFpartner::Button44Click(forms::Component*) {}
void TFpartner::RadioButton52Click(forms::Component*) {}
void TFpartner::RadioButton53Click(forms::Component*) {}
void TFpartner::RadioButton54Click(forms::Component*) {}
void TFpartner::RadioButton55Click(forms::Component*) {}
void TFpartner::CheckBox26Click(forms::Component*) {}
void TFpartner::Button45Click(forms::Component*) {}
void TFpartner::Button42Click(forms::Component*) {}
void TFpartner::Button43Click(forms::Component*) {}
