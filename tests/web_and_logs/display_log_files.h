#pragma once
// The display logs a test finds in the program folder, and the periodic
// checks that write them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/loop/event_loop.h"
#include "web_and_logs/display_log_saving.h"

namespace hanaso_test {

// A minute of the loop's clock, the step of the periodic saves.
constexpr int kMinute = 60000;

// Runs the checks due within ms; each save they start is taken to its end.
inline void AdvanceThroughSaves(evloop::ManualLoop& loop, evloop::Millis ms) {
  loop.Advance(ms);
  FinishDisplayLogSave();
}

// The display log's exit save, taken to its end; whether a file holds the record.
inline bool SavedAtExit() {
  bool saved = false;
  talk2e->SaveDisplayLogAtExit([&saved](Ttalk2e::ExitSaveResult result) {
    saved = result == Ttalk2e::ExitSaveResult::Saved;
  });
  FinishDisplayLogSave();
  return saved;
}

// The ".txt" files of folder, by name.
inline std::vector<std::string> DisplayLogsIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace hanaso_test
