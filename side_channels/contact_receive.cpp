// Contact texts from other PCs: the receive chain, the sequence check, the
// history line, and the reception flash.
#include "lan/receive_pattern.h"
#include "side_channels/renraku_9i.h"

// PLACEHOLDER (foundation): the contact receive helper writes these.
void TFrenraku_9i::CreateContactReceiver() {}
void TFrenraku_9i::HandleContact(const std::string& text, const std::string&, bool) { RichEdit2->Lines().Add(text); }
void TFrenraku_9i::CheckContactSequence(int, int, const std::string&, const std::string&) {}
void TFrenraku_9i::FlashReception() {}
void TFrenraku_9i::PaintBoundaries() {}
void TFrenraku_9i::ResetBoundaries() {}
void TFrenraku_9i::IdUDPServer1UDPRead(net::UdpServer*, const std::string&, const std::string&, uint16_t) {}
void TFrenraku_9i::Timer1Timer(forms::Component*) {}
void TFrenraku_9i::CheckBox13Click(forms::Component*) {}
