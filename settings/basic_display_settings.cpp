// Reading the basic display settings: the window's size and place, the
// display font and colours and the outline, for the return from slides.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/settings_text.h"
#include "main_window/talk2e.h"

namespace {

constexpr int kBasicDisplayKeysRead[] = {0, 1, 2, 3, 7, 8, 9, 10, 12, 274, 275, 276};

}  // namespace

bool Ttalk2e::HoldsBasicDisplaySettingsOnly() const {
  const std::vector<std::string>& lines = Memo5->Lines().Lines();
  if (lines.empty() || lines[0] != SettingsHeader()) return false;
  return std::ranges::all_of(lines.begin() + 1, lines.end(), [](const std::string& line) {
    const std::optional<SettingsLine> read = ParseSettingsLine(line);
    return !read || std::ranges::find(kBasicDisplayKeysRead, read->key) != std::end(kBasicDisplayKeysRead);
  });
}

void Ttalk2e::ApplyBasicDisplaySettings() {
  const std::optional<std::vector<std::string>> lines = SettingsLinesToApply();
  if (!lines) {
    RichEdit3->Lines().Add(SettingsVersionNotice());
    return;
  }
  int skippedLines = 0;
  for (size_t i = 1; i < lines->size(); ++i) {
    const std::string& line = (*lines)[i];
    const std::optional<SettingsKeyValue> read = CheckedSettingsLine(static_cast<int>(i) + 1, line, skippedLines);
    if (!read) continue;
    // A key of the full text shows up in the explanation text instead.
    if (std::ranges::find(kBasicDisplayKeysRead, read->key) == std::end(kBasicDisplayKeysRead))
      RichEdit3->Lines().Add(line.substr(0, line.find(':')) + ":" + read->value);
    else
      ApplySettingsKey(read->key, read->value);
  }
  FitPlacedWindows();
  ReportSkippedLines(skippedLines);
}
