// Contact texts from other PCs, the reception flash, and the window's
// options and buttons.
#include "lan/receive_pattern.h"
#include "side_channels/renraku_9i.h"

// PLACEHOLDER (foundation): the contact chat helper writes these.
void TFrenraku_9i::CreateContactReceiver() {}
// The text goes into the history exactly as passed: a leading sequence digit, a team marker or
// "$改行$" stays visible, so "3'abc" is shown as "3'abc". Sender and origin flag are unnamed because
// the result does not depend on them. A program can link only one definition of this member,
// either this one or that in contact_receive.cpp.
void TFrenraku_9i::HandleContact(const std::string& text, const std::string&, bool) { RichEdit2->Lines().Add(text); }
void TFrenraku_9i::CheckContactSequence(int, int, const std::string&, const std::string&) {}
void TFrenraku_9i::FlashReception() {}
void TFrenraku_9i::PaintBoundaries() {}
void TFrenraku_9i::ResetBoundaries() {}
void TFrenraku_9i::FormCreate(forms::Component*) {}
void TFrenraku_9i::FormActivate(forms::Component*) {}
// The close action is a reference; left untouched, it keeps the value the caller put in.
void TFrenraku_9i::FormClose(forms::Component*, forms::CloseAction&) {}
void TFrenraku_9i::FormResize(forms::Component*) {}
// Key stays as it came, so Enter is not swallowed here; setting it to 0 would do that.
void TFrenraku_9i::RichEdit1KeyPress(forms::Component*, char&) {}
void TFrenraku_9i::RichEdit1KeyDown(forms::Component*, uint16_t&, forms::ShiftState) {}
// Datagrams end here and do not reach HandleContact.
void TFrenraku_9i::IdUDPServer1UDPRead(net::UdpServer*, const std::string&, const std::string&, uint16_t) {}
void TFrenraku_9i::Timer1Timer(forms::Component*) {}
void TFrenraku_9i::Timer4Timer(forms::Component*) {}
void TFrenraku_9i::Timer5Timer(forms::Component*) {}
void TFrenraku_9i::Splitter1Moved(forms::Component*) {}
void TFrenraku_9i::Button1Click(forms::Component*) {}
void TFrenraku_9i::Button2Click(forms::Component*) {}
void TFrenraku_9i::Button3Click(forms::Component*) {}
void TFrenraku_9i::Button4Click(forms::Component*) {}
void TFrenraku_9i::Button11Click(forms::Component*) {}
void TFrenraku_9i::Button12Click(forms::Component*) {}
void TFrenraku_9i::CheckBox9Click(forms::Component*) {}
void TFrenraku_9i::CheckBox10Click(forms::Component*) {}
void TFrenraku_9i::CheckBox11Click(forms::Component*) {}
void TFrenraku_9i::CheckBox12Click(forms::Component*) {}
void TFrenraku_9i::CheckBox13Click(forms::Component*) {}
