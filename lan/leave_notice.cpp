// The leave notice to every enabled member.
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

void Ttalk2e::SendLeaveNotice() {
  const std::string notice = Edit35->Text() + "," + Edit30->Text() + "," + sj(u8"離脱");
  try {
    for (int k = 0; k < 8; ++k)
      if (MemberEnable[k]->Checked())
        IdUDPServer10->SendBuffer(MemberAddress[k]->Text(), static_cast<uint16_t>(LeavePort), notice);
  } catch (const net::SocketError&) {
    PostMessageLog(sj(u8"【通信エラー】【33】LANケーブルが外れたりルータが切れた可能性あり。"));
  }
}
