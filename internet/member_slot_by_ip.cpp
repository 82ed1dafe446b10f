/*
 * Converts FindMemberSlot's one-based result to zero-based: 3 becomes 2, 0 kNoMemberSlot.
 */
#include "internet/ip_list.h"
#include "main_window/talk2e.h"

int TFip_list::MemberSlotByIp(const std::string& address) const {
  const int slot = talk2e->FindMemberSlot(address);
  return slot == 0 ? kNoMemberSlot : slot - 1;
}
