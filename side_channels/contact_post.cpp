// Contact messages that other windows post: shown in the history and, on
// request, sent to the members' contact windows.
#include <string>

#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "side_channels/renraku_9i.h"

void TFrenraku_9i::PostContact(int send, const std::string& text) {
  RichEdit2->Lines().Add(text);
  if (send != 1) return;
  try {
    for (const MemberSlot& member : talk2e->Members)
      if (member.Enable->Checked())
        IdUDPServer1->SendBuffer(member.Address->Text(), static_cast<uint16_t>(ContactPort), text);
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice("renraku"));
  }
}
