// Leaving the input team: the leave notice to every enabled member, the rest
// behind "お休み", and the members' side that empties the leaver's slot.
#include "base/notice_text.h"
#include "lan/datagram_fields.h"
#include "lan/receive_pattern.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// The leave port of a member reached through the bridge, whatever the channel.
constexpr uint16_t kBridgeLeavePort = 6724;

// "<own address>,<own name>,離脱"; the bridge route names the global address.
std::string LeaveNoticeFrom(const std::string& ownAddress) {
  return ownAddress + "," + talk2e->Edit30->Text() + "," + sj(u8"離脱");
}

}  // namespace

// What is still paced goes out first: nothing follows the leave notice. The
// relay program carries the notice as well, for members reached over TCP
// only. A member whose send fails is reported; the others still get theirs.
void Ttalk2e::SendLeaveNotice() {
  FinishPacedSends();
  if (TcpRelayMode()) RelayLeaveNotice(kAllMembers, LeavePort, LeaveNoticeFrom(Edit35->Text()));
  ForEachEnabledMember("33", [this](int slot, const MemberSlot& member) {
    if (BridgeRouteTo(slot + 1))
      Fip_listShared->IdUDPServer12->SendBuffer(member.Address->Text(), kBridgeLeavePort,
                                                LeaveNoticeFrom(Fip_listShared->Edit1->Text()));
    else
      SendLeaveNoticeTo(member.Address->Text());
  });
}

void Ttalk2e::SendLeaveNoticeTo(const std::string& address) {
  IdUDPServer10->SendBuffer(address, static_cast<uint16_t>(LeavePort), LeaveNoticeFrom(Edit35->Text()));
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

void Ttalk2e::IdUDPServer10UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*LeaveRoute, data, peerIP);
}

// A partner that left takes no more input or settings from this PC, and
// hears no release: it is gone.
void Ttalk2e::ProcessLeaveNotice(const std::string& text) {
  const int k = EnabledMemberSlot(DatagramFields(text)[0]);
  if (!k) return;
  if (k == PartnerSlot) {
    UnmarkPartner(k);
    ForgetPartner();
  }
  EmptyMemberSlot(k);
}
