// The leave notice to every enabled member.
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

void Ttalk2e::SendLeaveNotice() {
  const std::string notice = Edit35->Text() + "," + Edit30->Text() + "," + sj(u8"離脱");
  try {
    for (const MemberSlot& member : Members)
      if (member.Enable->Checked())
        IdUDPServer10->SendBuffer(member.Address->Text(), static_cast<uint16_t>(LeavePort), notice);
  } catch (const net::SocketError&) {
    PostMessageLog(SocketErrorNotice("33"));
  }
}
