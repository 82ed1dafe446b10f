// Display lines passed on to the members reached through the bridge.
#include <string>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"

namespace {

// Bridged members listen at the first channel's display port.
constexpr uint16_t kBridgedDisplayPort = 6711;
// The anti-drop copy follows its line this much later.
constexpr evloop::Millis kRelayRepeatGap = 50;

}  // namespace

// Both copies go through the queue, so that a line's copies never overtake
// the copy of the line before.
void TFip_list::RelayDisplayText(const std::string& text) {
  if (!talk2e->CheckBox99->Checked()) return SendDisplayToBridged(text);
  RelaySequenceDigit = (RelaySequenceDigit + 1) % 10;
  const std::string line = std::to_string(RelaySequenceDigit) + text;
  RelayPacing.Add(0, [this, line] { SendDisplayToBridged(line); });
  RelayPacing.Add(kRelayRepeatGap, [this, line] { SendDisplayToBridged(line); });
}

void TFip_list::SendDisplayToBridged(const std::string& text) {
  const std::string datagram = talk2e->EncipherIfEnabled(text);
  talk2e->ForEachEnabledMember("ip19", [&](int, const MemberSlot& member) {
    if (member.Bridge->Checked()) IdUDPServer4->SendBuffer(member.Address->Text(), kBridgedDisplayPort, datagram);
  });
}
