// Display lines passed on to the members reached through the bridge.
#include <string>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"

namespace {

// Bridged members listen at the first channel's display port.
constexpr uint16_t kBridgedDisplayPort = 6711;

}  // namespace

void TFip_list::RelayDisplayText(const std::string& text) {
  if (!talk2e->CheckBox99->Checked()) return SendDisplayToBridged(text);
  RelaySequenceDigit = (RelaySequenceDigit + 1) % 10;
  const std::string line = std::to_string(RelaySequenceDigit) + text;
  SendDisplayToBridged(line);
  forms::App()->Loop().Pause(50);
  SendDisplayToBridged(line);
}

void TFip_list::SendDisplayToBridged(const std::string& text) {
  const std::string datagram = talk2e->EncipherIfEnabled(text);
  talk2e->ForEachEnabledMember("ip19", [&](int, const MemberSlot& member) {
    if (member.Bridge->Checked()) IdUDPServer4->SendBuffer(member.Address->Text(), kBridgedDisplayPort, datagram);
  });
}
