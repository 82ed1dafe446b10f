// The practice table and its time texts.
#include "partner/partner.h"

LogTable::LogTable()
    : Cells(kColumns, std::vector<std::string>(kRows)), RowTime(kRows, 0) {}

// Four groups of ASCII digits joined by ":", each within its range.
int TFpartner::LogTimeToMs(std::string_view text) {
  constexpr int kLimits[4] = {23, 59, 59, 999};
  int groups[4] = {};
  int group = 0;
  size_t digits = 0;
  for (const char c : text) {
    if (c == ':') {
      if (digits == 0 || ++group == 4) return -1;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      groups[group] = groups[group] * 10 + (c - '0');
      if (groups[group] > kLimits[group]) return -1;
      ++digits;
    } else {
      return -1;
    }
  }
  if (digits == 0 || group != 3) return -1;
  return ((groups[0] * 60 + groups[1]) * 60 + groups[2]) * 1000 + groups[3];
}

// PLACEHOLDER (foundation)
std::string TFpartner::MsToLogTime(int) { return {}; }
