// The manuscript line link: a leading PC sends the new current line of a
// manuscript roll to every member, and each following PC moves its own roll
// to that line.
#include <optional>
#include <string>

#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "platform/text/numbers.h"
#include "preroll/genkou_mae.h"

namespace {

// Nine digits at most: a line number that fits an int.
constexpr size_t kMaxLineNumberDigits = 9;

// Only the first ticked roll follows; -1 for none.
int FollowingRoll() {
  for (int roll = 0; roll < 3; ++roll)
    if (Fgenkou_mae->Rolls[static_cast<size_t>(roll)].Box->Checked()) return roll;
  return -1;
}

}  // namespace

void Ttalk2e::LinkManuscriptRolls() {
  Fgenkou_mae->OnSendManuscriptLine = [this](const std::string& number) { SendManuscriptLine(number); };
}

void Ttalk2e::SendManuscriptLine(const std::string& number) {
  SendToAllOnManuscriptChannel(number);
  F_DLL_main->RelaySendPacket("2", "6740", number);
}

void Ttalk2e::SendToAllOnManuscriptChannel(const std::string& text) {
  if (TcpRelayMode()) return RelayManuscriptText(kAllMembers, ManuscriptPort, text);
  SendToMembers(*IdUDPServer5, ManuscriptPort, text, "36");
}

void Ttalk2e::IdUDPServer5UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*ManuscriptRoute, data, peerIP);
}

void Ttalk2e::ApplyManuscriptLine(const std::string&, const std::string& number) {
  const int roll = FollowingRoll();
  if (roll < 0) return;
  const TFgenkou_mae::Roll& r = Fgenkou_mae->Rolls[static_cast<size_t>(roll)];
  r.LastNumber->SetText(number);
  const std::optional<int> n = text::ParseDigits(number, kMaxLineNumberDigits);
  if (!n || *n < 1 || *n > r.Source->Lines().Count()) return;
  if (OnManuscriptLineReceived) OnManuscriptLineReceived(roll, *n);
}
