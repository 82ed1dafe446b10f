#pragma once
// What the display receiver remembers in anti-drop mode, where every line
// arrives two to four times with the same sequence digit in front.
#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <utility>

// The last text of each sender outside the member slots, for the senders
// heard most recently: one sender's copies never hide another's line.
class OutsideSenderTexts {
public:
  static constexpr size_t kMaxSenders = 64;

  // True when text is a copy of the last text of sender; otherwise text
  // becomes that sender's last text.
  bool Repeats(const std::string& sender, const std::string& text) {
    const auto known = Find(sender);
    if (known != texts_.end()) {
      if (known->second == text) return true;
      known->second = text;
      return false;
    }
    if (texts_.size() == kMaxSenders) texts_.pop_front();
    texts_.emplace_back(sender, text);
    return false;
  }
  // The last text of sender, taken out: the sender has taken a member slot
  // since, and the slot compares with it from now on.
  std::optional<std::string> Take(const std::string& sender) {
    const auto known = Find(sender);
    if (known == texts_.end()) return std::nullopt;
    std::string text = std::move(known->second);
    texts_.erase(known);
    return text;
  }
  size_t size() const { return texts_.size(); }

private:
  std::deque<std::pair<std::string, std::string>>::iterator Find(const std::string& sender) {
    return std::find_if(texts_.begin(), texts_.end(), [&](const auto& entry) { return entry.first == sender; });
  }
  std::deque<std::pair<std::string, std::string>> texts_;
};

// Per member slot the last and the previous display text accepted (digit
// included), and the last text of each sender outside the slots.
struct AntiDropState {
  std::array<std::string, 8> LastText, PrevText;
  static constexpr size_t kMaxNonMembers = OutsideSenderTexts::kMaxSenders;
  OutsideSenderTexts NonMemberLastText;

  // True when text is a copy of the last text of sender, a PC in no slot;
  // otherwise text becomes that sender's last text.
  bool RepeatsNonMember(const std::string& sender, const std::string& text) {
    return NonMemberLastText.Repeats(sender, text);
  }

  // sender, now in slot (0 to 7), was heard outside the slots: a PC that
  // took its slot between the copies of a line sends the rest of them as a
  // member, and they are copies still.
  void Seat(int slot, const std::string& sender) {
    std::optional<std::string> last = NonMemberLastText.Take(sender);
    if (!last) return;
    LastText[static_cast<size_t>(slot)] = std::move(*last);
    PrevText[static_cast<size_t>(slot)].clear();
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
