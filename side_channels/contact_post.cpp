// Contact messages of this PC: the history line, the numbered send to the
// members, the subnet broadcast, the plug-in copies; the input box, the
// window's options and buttons.
#include <string>

#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "side_channels/renraku_9i.h"

// PLACEHOLDER (foundation): the contact post helper writes these.
void TFrenraku_9i::PostContact(int send, const std::string& text) {
  RichEdit2->Lines().Add(text);
  if (send == 1) SendContactNumbered(text, true, true);
}
void TFrenraku_9i::SendContactNumbered(const std::string& text, bool toDirect, bool toBridged) {
  SendContactToMembers(text, toDirect, toBridged);
}
void TFrenraku_9i::SendContactToMembers(const std::string& text, bool, bool) {
  try {
    for (const MemberSlot& member : talk2e->Members)
      if (member.Enable->Checked())
        IdUDPServer1->SendBuffer(member.Address->Text(), static_cast<uint16_t>(ContactPort), text);
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice("renraku1"));
  }
}
void TFrenraku_9i::BroadcastContact(const std::string&) {}
void TFrenraku_9i::FormCreate(forms::Component*) {}
void TFrenraku_9i::FormActivate(forms::Component*) {}
void TFrenraku_9i::FormClose(forms::Component*, forms::CloseAction&) { CheckBox2->SetChecked(false); }
void TFrenraku_9i::FormResize(forms::Component*) {}
void TFrenraku_9i::RichEdit1KeyPress(forms::Component*, char&) {}
void TFrenraku_9i::RichEdit1KeyDown(forms::Component*, uint16_t&, forms::ShiftState) {}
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
