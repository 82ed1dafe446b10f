// The replies to the member search: requests on the search port and answers
// on the answer port place the other PC into a member slot and answer it, so
// that both PCs end up in each other's member table.
#include "base/notice_text.h"
#include "lan/datagram_fields.h"
#include "lan/receive_pattern.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"

namespace {

// The bridge servers send search answers to this port on every channel.
constexpr uint16_t kBridgeAnswerPort = 6718;

// Tags of the send errors per slot (1 to 8): the answer to a request for a
// new member and again, and the answer to an answer for a new member and again.
const char* const kRequestNewTags[8] = {"69", "70", "71", "72", "73", "74", "75", "76"};
const char* const kRequestAgainTags[8] = {"78", "79", "81", "82", "83", "84", "85", "86"};
const char* const kAnswerNewTags[8] = {"51", "52", "53", "54", "55", "56", "57", "58"};
const char* const kAnswerAgainTags[8] = {"59", "60", "61", "62", "63", "64", "65", "66"};
const char* const kFullTag = "77";
const char* const kLeaveTag = "33";

bool Bridging() { return Fip_listShared->CheckBox40->Checked(); }

}  // namespace

void Ttalk2e::IdUDPServer8UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*SearchRequestRoute, data, peerIP);
}

void Ttalk2e::IdUDPServer6UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*SearchAnswerRoute, data, peerIP);
}

void Ttalk2e::ProcessSearchRequest(const std::string& data) {
  const DatagramFields fields(data);
  if (CheckIpAddress(fields[0]) != 0) {
    RecordIrregularSearch(sj(u8"不正ＩＰ受信：") + fields[0]);
    return;
  }
  if (fields[0] == Edit35->Text()) return;
  if (!fields.Has(3) || fields[3] == std::to_string(TeamNumber))
    AnswerMemberSearch(fields[0], fields[1], fields[2], fields[3], false);
}

// Answers name the team they answer for. One of another team comes from a
// PC that took this one in on a search made before a team change: it is told
// that this PC left. "Ful" of the own team is taken whatever the other fields
// hold.
void Ttalk2e::ProcessSearchAnswer(const std::string& data) {
  const DatagramFields fields(data);
  const bool otherTeam = fields.Has(4) && fields[4] != std::to_string(TeamNumber);
  if (fields[3] == "Ful") {
    if (otherTeam) return;
    NoteTeamFull(fields[2], fields[0]);
    RecordIrregularSearch(sj(u8"満員通知受信：") + data);
    return;
  }
  for (size_t i : {0, 1}) {
    if (CheckIpAddress(fields[i]) == 0) continue;
    RecordIrregularSearch(sj(u8"不正ＩＰ受信：") + fields[i]);
    return;
  }
  if (fields[0] == Edit35->Text()) return;
  if (!otherTeam) return AcceptSearchAnswer(fields[0], fields[1], fields[2], fields[3], false);
  try {
    SendLeaveNoticeTo(fields[0]);
  } catch (const net::SocketError&) {
    PostMessageLog(SocketErrorNotice(kLeaveTag));
  }
}

void Ttalk2e::NoteTeamFull(const std::string& name, const std::string& address) {
  TeamFullFlag = true;
  PostMessageLog(name + "(" + address + sj(u8")です。") + "\n" +
                 NoticeText({u8"今この入力班は満員です。", u8"どうしてもこの班に入りたい時は、連絡してください。"}));
}

void Ttalk2e::AnswerMemberSearch(const std::string& address, const std::string& name, const std::string& kind,
                                 const std::string&, bool bridged) {
  if (RefreshKnownMember(address, name, kind, bridged, kRequestAgainTags)) return;
  if (const int k = PlaceNewMember(address, name, bridged)) {
    SendSearchAnswer(k, bridged && Bridging(), kRequestNewTags[k - 1]);
    return;
  }
  const std::string own = Bridging() ? Fip_listShared->Edit1->Text() : Edit35->Text();
  const std::string full = own + "," + address + "," + Edit30->Text() + ",Ful," + std::to_string(TeamNumber);
  try {
    if (Bridging())
      Fip_listShared->IdUDPServer9->SendBuffer(address, kBridgeAnswerPort, full);
    else
      IdUDPServer6->SendBuffer(address, static_cast<uint16_t>(SearchAnswerPort), full);
  } catch (const net::SocketError&) {
    PostMessageLog(SocketErrorNotice(kFullTag));
  }
}

// A full table ignores the answer.
void Ttalk2e::AcceptSearchAnswer(const std::string& address, const std::string&, const std::string& name,
                                 const std::string& kind, bool bridged) {
  if (RefreshKnownMember(address, name, kind, bridged, kAnswerAgainTags)) return;
  if (const int k = PlaceNewMember(address, name, bridged))
    SendSearchAnswer(k, bridged && Bridging(), kAnswerNewTags[k - 1]);
}

// A member has its name refreshed in the first slot with its address and,
// when asked, is answered again (a bridged member only through the bridge).
bool Ttalk2e::RefreshKnownMember(const std::string& address, const std::string& name, const std::string& kind,
                                 bool bridged, const char* const (&againTags)[8]) {
  const int member = EnabledMemberSlot(address);
  if (member == 0) return false;
  Members[static_cast<size_t>(Members.Find(address) - 1)].Name->SetText(name);
  if (kind != "Req") return true;
  const bool throughBridge = Members[static_cast<size_t>(member - 1)].Bridge->Checked();
  if (!throughBridge || (bridged && Bridging())) SendSearchAnswer(member, throughBridge, againTags[member - 1]);
  return true;
}

int Ttalk2e::PlaceNewMember(const std::string& address, const std::string& name, bool bridged) {
  for (size_t k = 0; k < Members.size(); ++k) {
    const MemberSlot& slot = Members[k];
    if (slot.Enable->Checked()) continue;
    slot.Address->SetText(address);
    slot.Name->SetText(name);
    slot.Enable->SetChecked(true);
    if (bridged && Bridging()) slot.Bridge->SetChecked(true);
    return static_cast<int>(k) + 1;
  }
  return 0;
}

void Ttalk2e::SendSearchAnswer(int k, bool throughBridge, const std::string& tag) {
  const std::string& slotAddress = Members[static_cast<size_t>(k - 1)].Address->Text();
  const std::string own = throughBridge ? Fip_listShared->Edit1->Text() : Edit35->Text();
  const std::string answer = own + "," + slotAddress + "," + Edit30->Text() + ",Ans," + std::to_string(TeamNumber);
  try {
    if (throughBridge)
      Fip_listShared->IdUDPServer9->SendBuffer(slotAddress, kBridgeAnswerPort, answer);
    else
      IdUDPServer6->SendBuffer(slotAddress, static_cast<uint16_t>(SearchAnswerPort), answer);
  } catch (const net::SocketError&) {
    PostMessageLog(SocketErrorNotice(tag));
  }
}

void Ttalk2e::RecordIrregularSearch(const std::string& what) {
  const text::DateTime now = forms::App()->Loop().LocalTime();
  RichEdit3->Lines().Add(text::FormatShortDate(now) + "-" + text::FormatLongTime(now) + ":" + what);
}
