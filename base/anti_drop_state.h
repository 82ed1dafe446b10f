#pragma once
// What the display receiver remembers in anti-drop mode, where every line
// arrives two to four times with the same sequence digit in front.
#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <utility>

// Per member slot the last and the previous display text accepted (digit
// included), and the last text of each sender outside the slots.
struct AntiDropState {
  std::array<std::string, 8> LastText, PrevText;
  // Sender and last text, for the senders outside the slots first heard most
  // recently: one sender's copies never hide another's line.
  static constexpr size_t kMaxNonMembers = 64;
  std::deque<std::pair<std::string, std::string>> NonMemberLastText;

  // True when text is a copy of the last text of sender, a PC in no slot;
  // otherwise text becomes that sender's last text.
  bool RepeatsNonMember(const std::string& sender, const std::string& text) {
    const auto known = std::find_if(NonMemberLastText.begin(), NonMemberLastText.end(),
                                    [&](const auto& entry) { return entry.first == sender; });
    if (known != NonMemberLastText.end()) {
      if (known->second == text) return true;
      known->second = text;
      return false;
    }
    if (NonMemberLastText.size() == kMaxNonMembers) NonMemberLastText.pop_front();
    NonMemberLastText.emplace_back(sender, text);
    return false;
  }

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
