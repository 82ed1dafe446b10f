#include "main_window/notice_rate.h"

#include <algorithm>

#include "platform/text/cp932.h"

std::vector<std::string> NoticeRate::Admit(const std::string& kind, const std::string& sender,
                                           const std::string& text, evloop::Millis now) {
  auto [entry, added] = kinds_.try_emplace(kind);
  Kind& state = entry->second;
  if (added) state.refilled = now;
  Refill(state, now);
  std::vector<std::string> lines;
  const FoldKey key{kind, sender};
  if (const auto fold = folds_.find(key); fold != folds_.end()) {
    TakeDueFold(fold->second, state, now, lines);
    if (fold->second.Takes(text, now)) {
      ++fold->second.repeats;
      return lines;
    }
    TakeEndedFold(fold->second, lines);
  }
  TakeDueHeld(state, lines);
  // Behind held notices a new one waits too, so that the log keeps their order.
  if (state.held == 0 && state.allowance > 0) {
    --state.allowance;
    if (!sender.empty()) RememberFold(key, text, now);
    lines.push_back(text);
    return lines;
  }
  ++state.held;
  state.newestHeld = text;
  return lines;
}

std::vector<std::string> NoticeRate::TakeDueLines(evloop::Millis now) {
  std::vector<std::string> lines;
  for (auto& [name, state] : kinds_) Refill(state, now);
  for (auto& [key, fold] : folds_) TakeDueFold(fold, kinds_[key.first], now, lines);
  for (auto& [name, state] : kinds_) TakeDueHeld(state, lines);
  DropIdleFolds(now);
  return lines;
}

bool NoticeRate::Holding() const {
  return std::ranges::any_of(kinds_, [](const auto& entry) { return entry.second.held > 0; }) ||
         std::ranges::any_of(folds_, [](const auto& entry) { return entry.second.repeats > 0; });
}

// Repeats still counted wait for their line even past the second.
bool NoticeRate::Fold::Takes(const std::string& notice, evloop::Millis now) const {
  return notice == text && (repeats > 0 || now - since < kPeriod);
}

void NoticeRate::Refill(Kind& kind, evloop::Millis now) {
  const evloop::Millis periods = (now - kind.refilled) / kPeriod;
  if (periods <= 0) return;
  kind.allowance = static_cast<int>(std::min<evloop::Millis>(kBurst, kind.allowance + periods));
  kind.refilled += periods * kPeriod;
}

// The line of the repeats starts the next second of folding, so that a
// steady stream of one notice gets one line a second.
void NoticeRate::TakeDueFold(Fold& fold, Kind& kind, evloop::Millis now, std::vector<std::string>& lines) {
  if (fold.repeats == 0 || now - fold.since < kPeriod || kind.allowance == 0) return;
  --kind.allowance;
  lines.push_back(WithCountOfOthers(fold.text, fold.repeats - 1));
  fold.since = now;
  fold.repeats = 0;
}

// Another notice of the sender ends the fold: its repeats get their line
// now, before the fold is given to the new text.
void NoticeRate::TakeEndedFold(Fold& fold, std::vector<std::string>& lines) {
  if (fold.repeats == 0) return;
  lines.push_back(WithCountOfOthers(fold.text, fold.repeats - 1));
  fold.repeats = 0;
}

void NoticeRate::TakeDueHeld(Kind& kind, std::vector<std::string>& lines) {
  if (kind.held == 0 || kind.allowance == 0) return;
  --kind.allowance;
  lines.push_back(WithCountOfOthers(kind.newestHeld, kind.held - 1));
  kind.held = 0;
  kind.newestHeld.clear();
}

void NoticeRate::RememberFold(const FoldKey& key, const std::string& text, evloop::Millis now) {
  if (folds_.size() >= kMaxFolds && !folds_.contains(key)) DropIdleFolds(now);
  if (folds_.size() >= kMaxFolds && !folds_.contains(key)) return;
  folds_[key] = {text, now, 0};
}

void NoticeRate::DropIdleFolds(evloop::Millis now) {
  std::erase_if(folds_, [now](const auto& entry) {
    return entry.second.repeats == 0 && now - entry.second.since >= kPeriod;
  });
}

std::string WithCountOfOthers(std::string text, int others) {
  if (others <= 0) return text;
  const size_t firstLineEnd = std::min(text.find('\n'), text.size());
  text.insert(firstLineEnd, sj(u8"（ほか ") + std::to_string(others) + sj(u8" 件）"));
  return text;
}
