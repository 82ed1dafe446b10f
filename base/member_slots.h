#pragma once
// The member slots: the rows of the main window's partner page through which
// every sender addresses the other PCs of the input team and every receiver
// tells which of them sent a datagram.
#include <array>
#include <string>

#include "platform/forms/forms.h"

// One member row: the slot is in use while its enable box is ticked; the name
// edit holds the member's PC name, the address edit its dotted IPv4 address;
// the bridge flag marks a member reached through the internet window's bridge.
struct MemberSlot {
  forms::CheckBox* Enable = nullptr;
  forms::Edit* Name = nullptr;
  forms::Edit* Address = nullptr;
  forms::CheckBox* Bridge = nullptr;
};

// The eight rows, slot 1 first.
struct MemberSlots : std::array<MemberSlot, 8> {
  // The first slot, 1 to 8, whose address edit equals address exactly; 0 when
  // none. The enable boxes are not consulted.
  int Find(const std::string& address) const;
};
