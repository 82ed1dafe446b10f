#include "base/member_slots.h"

int MemberSlots::Find(const std::string& address) const {
  for (size_t k = 0; k < size(); ++k)
    if ((*this)[k].Address->Text() == address) return static_cast<int>(k) + 1;
  return 0;
}
