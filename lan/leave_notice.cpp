// Leaving the input team: the leave notice to every enabled member, the rest
// behind "お休み", and the members' side that empties the leaver's slot.
#include "base/notice_text.h"
#include "internet/ip_list.h"
#include "lan/datagram_fields.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// The leave port of a member reached through the bridge, whatever the channel.
constexpr uint16_t kBridgeLeavePort = 6724;

}  // namespace

// The relay program carries the notice as well, for members reached over TCP
// only. The first socket error ends the notice at that slot.
void Ttalk2e::SendLeaveNotice() {
  const std::string tail = "," + Edit30->Text() + "," + sj(u8"離脱");
  const std::string notice = Edit35->Text() + tail;
  if (TcpRelayMode()) RelayLeaveNotice(kAllMembers, LeavePort, notice);
  try {
    for (int k = 1; k <= 8; ++k) {
      const MemberSlot& member = Members[static_cast<size_t>(k - 1)];
      if (!member.Enable->Checked()) continue;
      if (BridgeRouteTo(k))
        Fip_list->IdUDPServer12->SendBuffer(member.Address->Text(), kBridgeLeavePort, Fip_list->Edit1->Text() + tail);
      else
        IdUDPServer10->SendBuffer(member.Address->Text(), static_cast<uint16_t>(LeavePort), notice);
    }
  } catch (const net::SocketError&) {
    PostMessageLog(SocketErrorNotice("33"));
  }
}

// From now on this PC answers no search and takes no leave notice until
// "メンバーを探す" unticks "ﾒﾝﾊﾞｰ固定" again.
void Ttalk2e::TakeRest() {
  CancelMemberScan();
  StartOverWithoutPartner();
  CheckBox6->SetChecked(true);
  SendLeaveNotice();
  ClearMemberSlots();
  // Members reached through the bridge leave the list as well.
  if (OnClearBridgedMembers) OnClearBridgedMembers();
  PostMessageLog(sj(u8"◆「お休み」ボタンを押した。"));
}

void Ttalk2e::Button53Click(forms::Component*) { TakeRest(); }

// The pairing stays as it is: a partner that left is released by its own
// release notice or by this PC's typist.
void Ttalk2e::ProcessLeaveNotice(const std::string& text) {
  if (const int k = EnabledMemberSlot(DatagramFields(text)[0])) EmptyMemberSlot(k);
}
