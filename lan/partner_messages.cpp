// Partner datagrams received from the members: requests, acceptances,
// releases and re-assertions, and the repair of a second partner.
#include "lan/datagram_fields.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Tags of the bridge route's acceptance failures, slot 1 first.
const char* const kAcceptTags[8] = {"41", "42", "43", "44", "45", "46", "47", "48"};

}  // namespace

void Ttalk2e::IdUDPServer4UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*PartnerRoute, data, peerIP);
}

// Only a known command from an enabled member changes anything: a stranger's
// or a garbled datagram leaves the link to the partner up. Every enabled slot
// that holds the sender acts, slot 1 first. A request or acceptance from the
// partner itself does not release it first: that release would reach it after
// its own acceptance and leave both unpaired when both asked at once.
void Ttalk2e::ProcessPartnerMessage(const std::string& text) {
  const DatagramFields fields(text);
  const std::string &sender = fields[0], &command = fields[3], &kind = fields[4];
  bool acted = false;
  for (int k = 1; k <= 8; ++k) {
    const MemberSlot& slot = Members[static_cast<size_t>(k - 1)];
    if (!slot.Enable->Checked() || slot.Address->Text() != sender) continue;
    if (command == "Req-Partner") {
      if (k != PartnerSlot) ReleasePartner();
      MarkPartner(k);
      if (kind == "Req") SendPartnerDatagram(k, "Req-Partner,Ans", BridgeRouteTo(k), kAcceptTags[k - 1]);
    } else if (command == "Can-Partner") {
      // A member that is not the partner only takes back its own mark.
      if (k == PartnerSlot) ForgetPartner();
      UnmarkPartner(k);
    } else if (command == "nen_oshi") {
      PostMessageLog(sj(u8"★パートナーから念押し通信を受信した。"));
      MarkPartner(k);
    } else {
      continue;
    }
    acted = true;
  }
  if (!acted) return;
  int marked = 0;
  for (const forms::Button* release : PartnerReleaseButtons) marked += release->Visible() ? 1 : 0;
  if (marked < 2) return;
  for (int k = 1; k <= 8; ++k)
    if (k != PartnerSlot) UnmarkPartner(k);
  PostMessageLog(sj(u8"【エラー】■パートナの数が2個以上■になっていたの強制的に戻した。"));
}
