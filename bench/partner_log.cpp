// Normalising and building a two-hour practice log (72,000 rows of 100 ms)
// into the partner window's table: an utterance every five seconds, a
// displayed line every three, in-progress input every 300 ms, the other rows
// empty. The resident memory afterwards includes the table's 2.47 million
// cells, allocated with the window.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "partner/partner.h"
#include "partner/partner_program.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kRows = 72000;
constexpr int kStartMs = 9 * 3600000;

std::string TimeText(int ms) {
  return std::to_string(ms / 3600000) + ":" + std::to_string(ms / 60000 % 60) + ":" + std::to_string(ms / 1000 % 60) +
         ":" + std::to_string(ms % 1000);
}

// A row of 33 fields: the utterance in field 1, the trainee's display and
// in-progress texts in fields 12 and 13, the tags last.
std::string Row(int i) {
  std::string cells[33];
  cells[0] = TimeText(kStartMs + 100 * i);
  if (i % 50 == 0) cells[1] = sj(u8"今日は、とてもいい天気になりましたね。") + std::to_string(i);
  if (i % 30 == 0) {
    cells[12] = sj(u8"今日はとてもいい天気") + std::to_string(i);
    cells[13] = "$null$";
    cells[32] = sj(u8"[表示t][経過t]");
  } else if (i % 3 == 0) {
    cells[13] = sj(u8"きょうは");
    cells[32] = sj(u8"[経過t]");
  }
  if (cells[32].empty()) cells[32] = sj(u8"[空行]");
  std::string line = cells[0];
  for (int k = 1; k < 33; ++k) line += "," + cells[k];
  return line;
}

std::vector<std::string> TwoHourLog() {
  std::vector<std::string> lines{sj(u8"<-- 時間 -->") + std::string(31, ',') + sj(u8",データ順番")};
  for (int i = 0; i < kRows; ++i) lines.push_back(Row(i));
  return lines;
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void BM_NormaliseAndBuildTwoHourLog(benchmark::State& state) {
  evloop::ManualLoop loop;
  forms::ScriptedDialogs dialogs;
  auto app = std::make_unique<forms::Application>(loop);
  app->SetDialogs(&dialogs);
  CreatePartnerWindow(*app, {"HanasoMain"});
  Fpartner->PartnerFolder = "/nonexistent/";
  const std::vector<std::string> log = TwoHourLog();
  for (auto _ : state) {
    state.PauseTiming();
    Fpartner->RichEdit9->Lines().Assign(log);
    state.ResumeTiming();
    Fpartner->Button6Click(nullptr);
    if (Fpartner->Table.RowCount != kRows + 1) state.SkipWithError("the log was not built whole");
  }
  state.counters["rows"] = kRows;
  state.counters["speech rate"] = Fpartner->Table.SpeechRate;
  state.counters["resident MB"] = ResidentMegabytes();
  app.reset();
  Fpartner = nullptr;
}
BENCHMARK(BM_NormaliseAndBuildTwoHourLog)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
