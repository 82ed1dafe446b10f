// Contact messages of this PC: the history line, the numbered send to the
// members, the subnet broadcast, and the plug-in copies.
#include <string>

#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "side_channels/renraku_9i.h"

// PLACEHOLDER (foundation): the contact chat helper writes these.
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
