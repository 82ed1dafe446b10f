// The partner pairing: requests and releases from this PC, the marking of the
// partner's slot on both windows, and the release of the partner.
#include "base/notice_text.h"
#include "main_window/ip_list_shared.h"
#include "main_window/moni8_9i_shared.h"
#include "main_window/talk2e.h"

namespace {

// The partner port of a member reached through the bridge, whatever the channel.
constexpr uint16_t kBridgePartnerPort = 6719;

// Tags of the bridge route's send failures, slot 1 first.
const char* const kRequestTags[8] = {"7", "12", "13", "14", "21", "22", "23", "24"};
const char* const kReleaseTags[8] = {"8", "5", "9", "11", "25", "26", "27", "28"};
const char* const kReleasePartnerTag = "29";

// The eight-person monitor's "な" and "パ" buttons of slot k (1 to 8).
forms::Button* MonitorRequestButton(int k) {
  forms::Button* const buttons[8] = {Fmoni8_9iShared->Button3,  Fmoni8_9iShared->Button5,  Fmoni8_9iShared->Button7,
                                     Fmoni8_9iShared->Button9,  Fmoni8_9iShared->Button11, Fmoni8_9iShared->Button13,
                                     Fmoni8_9iShared->Button15, Fmoni8_9iShared->Button17};
  return buttons[k - 1];
}

forms::Button* MonitorReleaseButton(int k) {
  forms::Button* const buttons[8] = {Fmoni8_9iShared->Button4,  Fmoni8_9iShared->Button6,  Fmoni8_9iShared->Button8,
                                     Fmoni8_9iShared->Button10, Fmoni8_9iShared->Button12, Fmoni8_9iShared->Button14,
                                     Fmoni8_9iShared->Button16, Fmoni8_9iShared->Button18};
  return buttons[k - 1];
}

}  // namespace

void Ttalk2e::RequestPartner1() { RequestPartnerInSlot(1); }
void Ttalk2e::RequestPartner2() { RequestPartnerInSlot(2); }
void Ttalk2e::RequestPartner3() { RequestPartnerInSlot(3); }
void Ttalk2e::RequestPartner4() { RequestPartnerInSlot(4); }
void Ttalk2e::RequestPartner5() { RequestPartnerInSlot(5); }
void Ttalk2e::RequestPartner6() { RequestPartnerInSlot(6); }
void Ttalk2e::RequestPartner7() { RequestPartnerInSlot(7); }
void Ttalk2e::RequestVuzevoz8() { RequestPartnerInSlot(8); }
void Ttalk2e::ReleasePartner1() { ReleasePartnerInSlot(1); }
void Ttalk2e::ReleasePartner2() { ReleasePartnerInSlot(2); }
void Ttalk2e::ReleasePartner3() { ReleasePartnerInSlot(3); }
void Ttalk2e::ReleasePartner4() { ReleasePartnerInSlot(4); }
void Ttalk2e::ReleasePartner5() { ReleasePartnerInSlot(5); }
void Ttalk2e::ReleasePartner6() { ReleasePartnerInSlot(6); }
void Ttalk2e::ReleasePartner7() { ReleasePartnerInSlot(7); }
void Ttalk2e::ReleaseVuzevoz8() { ReleasePartnerInSlot(8); }

void Ttalk2e::PartnerRequestClick(int k) {
  ReleasePartner();
  RequestPartnerInSlot(k);
}

void Ttalk2e::PartnerReleaseClick(int k) { ReleasePartnerInSlot(k); }

// The slot is marked only when the member's acceptance arrives.
void Ttalk2e::RequestPartnerInSlot(int k) {
  const MemberSlot& slot = Members[static_cast<size_t>(k - 1)];
  if (!PartnerRequestButtons[static_cast<size_t>(k - 1)]->Visible() || CheckBox7->Checked() ||
      !slot.Enable->Checked())
    return;
  // In remote mode the callers have released the partner already.
  if (!Fip_listShared->CheckBox48->Checked()) ReleasePartner();
  ForgetPartner();
  SendPartnerDatagram(k, "Req-Partner,Req", BridgeRouteTo(k), kRequestTags[k - 1]);
}

void Ttalk2e::ReleasePartnerInSlot(int k) {
  if (CheckBox7->Checked()) return;
  UnmarkPartner(k);
  ForgetPartner();
  if (Members[static_cast<size_t>(k - 1)].Enable->Checked())
    SendPartnerDatagram(k, "Can-Partner,Ans", BridgeRouteTo(k), kReleaseTags[k - 1]);
}

// Neither "ﾊﾟｰﾄﾅｰ固定" nor the enable box holds it back; an address that is
// no address gets no notice.
void Ttalk2e::ReleasePartner() {
  const int k = PartnerSlot;
  if (k >= 1 && k <= 8) {
    const MemberSlot& slot = Members[static_cast<size_t>(k - 1)];
    const bool notify = CheckIpAddress(slot.Address->Text()) == 0;
    UnmarkPartner(k);
    if (notify) SendPartnerDatagram(k, "Can-Partner,Ans", slot.Bridge->Checked(), kReleasePartnerTag, true);
  }
  ForgetPartner();
}

void Ttalk2e::MarkPartner(int k) {
  PartnerRequestButtons[static_cast<size_t>(k - 1)]->SetVisible(false);
  PartnerReleaseButtons[static_cast<size_t>(k - 1)]->SetVisible(true);
  MonitorRequestButton(k)->SetVisible(false);
  MonitorReleaseButton(k)->SetVisible(true);
  PartnerAddress = Members[static_cast<size_t>(k - 1)].Address->Text();
  PartnerLinkFlag = true;
  PartnerSlot = k;
  ShowPlainCaptions();
}

void Ttalk2e::UnmarkPartner(int k) {
  PartnerRequestButtons[static_cast<size_t>(k - 1)]->SetVisible(true);
  PartnerReleaseButtons[static_cast<size_t>(k - 1)]->SetVisible(false);
  MonitorRequestButton(k)->SetVisible(true);
  MonitorReleaseButton(k)->SetVisible(false);
}

void Ttalk2e::UnmarkAllPartners() {
  for (int k = 1; k <= static_cast<int>(Members.size()); ++k) UnmarkPartner(k);
  ForgetPartner();
}

// The captions never keep the name of a partner that is gone.
// Every start-over (rest, a team or channel change, a search restart) ends
// the pairing alike: unfixed, released, and both captions without a name.
void Ttalk2e::StartOverWithoutPartner() {
  CheckBox7->SetChecked(false);
  ReleasePartner();
  PartnerSlot = 0;
  ShowPlainCaptions();
  PartnerLinkFlag = false;
}

void Ttalk2e::ForgetPartner() {
  const bool hadPartner = PartnerSlot >= 1 && PartnerSlot <= 8;
  PartnerSlot = 0;
  PartnerLinkFlag = false;
  if (hadPartner) ShowPlainCaptions();
}

bool Ttalk2e::BridgeRouteTo(int k) const {
  return Fip_listShared->CheckBox40->Checked() && Members[static_cast<size_t>(k - 1)].Bridge->Checked();
}

void Ttalk2e::SendPartnerDatagram(int k, const std::string& command, bool bridgeRoute, const char* bridgeTag,
                                  bool monitorStream) {
  const std::string member = Members[static_cast<size_t>(k - 1)].Address->Text();
  const std::string tail = "," + member + "," + Edit30->Text() + "," + command;
  if (bridgeRoute) {
    try {
      Fip_listShared->IdUDPServer11->SendBuffer(member, kBridgePartnerPort, Fip_listShared->Edit1->Text() + tail);
    } catch (const net::SocketError&) {
      PostMessageLog(SocketErrorNotice(bridgeTag));
    }
  } else if (monitorStream) {
    SendMonitorChannel(member, PartnerPort, Edit35->Text() + tail);
  } else {
    SendPartnerChannel(member, PartnerPort, Edit35->Text() + tail);
  }
}
