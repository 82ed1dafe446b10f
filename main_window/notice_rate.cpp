#include "main_window/notice_rate.h"

#include <algorithm>

#include "platform/text/cp932.h"

bool NoticeRate::Admit(const std::string& kind, const std::string& text, evloop::Millis now) {
  auto [entry, added] = kinds_.try_emplace(kind);
  Kind& state = entry->second;
  if (added) state.refilled = now;
  Refill(state, now);
  // Behind held notices a new one waits too, so that the log keeps their order.
  if (state.held == 0 && state.allowance > 0) {
    --state.allowance;
    return true;
  }
  ++state.held;
  state.newestHeld = text;
  return false;
}

std::vector<std::string> NoticeRate::TakeDueLines(evloop::Millis now) {
  std::vector<std::string> lines;
  for (auto& [name, state] : kinds_) {
    if (state.held == 0) continue;
    Refill(state, now);
    if (state.allowance == 0) continue;
    --state.allowance;
    lines.push_back(LineFor(state));
    state.held = 0;
    state.newestHeld.clear();
  }
  return lines;
}

bool NoticeRate::Holding() const {
  return std::ranges::any_of(kinds_, [](const auto& entry) { return entry.second.held > 0; });
}

void NoticeRate::Refill(Kind& kind, evloop::Millis now) {
  const evloop::Millis periods = (now - kind.refilled) / kPeriod;
  if (periods <= 0) return;
  kind.allowance = static_cast<int>(std::min<evloop::Millis>(kBurst, kind.allowance + periods));
  kind.refilled += periods * kPeriod;
}

// The count goes after the notice's first line, which names what happened.
std::string NoticeRate::LineFor(const Kind& kind) {
  std::string line = kind.newestHeld;
  if (kind.held == 1) return line;
  const size_t firstLineEnd = std::min(line.find('\n'), line.size());
  line.insert(firstLineEnd, sj(u8"（ほか ") + std::to_string(kind.held - 1) + sj(u8" 件）"));
  return line;
}
