#pragma once
// What the display receiver remembers in anti-drop mode, where every line
// arrives two to four times with the same sequence digit in front.
#include <array>
#include <string>

// Per member slot the last and the previous display text accepted (digit
// included), and one last text shared by every sender outside the slots.
struct AntiDropState {
  std::array<std::string, 8> LastText, PrevText;
  std::string NonMemberLastText;

  // slot 0 to 7: a slot that now holds another PC compares with nothing.
  void Forget(int slot) {
    LastText[static_cast<size_t>(slot)].clear();
    PrevText[static_cast<size_t>(slot)].clear();
  }
};

// Per member slot: withhold display texts (first row) or eight-person
// monitor texts (second row) from that member.
struct MemberSendSuppression {
  std::array<bool, 8> NoDisplay{}, NoEightMonitor{};
};
