// Normalising and building a two-hour practice log (72,000 rows of 100 ms)
// into the partner window's table: an utterance every five seconds, a
// displayed line every three, in-progress input every 300 ms, the other rows
// empty. The resident memory afterwards includes the table's 2.47 million
// cells, allocated with the window. And what the end of a two-hour recording
// costs: its raw log of 30,000 lines marked, converted and built.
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
#include "platform/net/sim_lan.h"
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

// The partner window on a manual loop, as long as the benchmark runs.
class BenchWindow {
public:
  BenchWindow() {
    net::SetBackend(&lan_);
    app_ = std::make_unique<forms::Application>(loop_);
    app_->SetDialogs(&dialogs_);
    CreatePartnerWindow(*app_, {"HanasoMain"});
    Fpartner->PartnerFolder = "/nonexistent/";
  }
  ~BenchWindow() {
    app_.reset();
    Fpartner = nullptr;
    net::SetBackend(nullptr);
  }

private:
  evloop::ManualLoop loop_;
  // The window's UDP port on a simulated LAN, never on the machine's network.
  net::SimLan lan_;
  forms::ScriptedDialogs dialogs_;
  std::unique_ptr<forms::Application> app_;
};

void BM_NormaliseAndBuildTwoHourLog(benchmark::State& state) {
  BenchWindow window;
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
}
BENCHMARK(BM_NormaliseAndBuildTwoHourLog)->Unit(benchmark::kMillisecond)->Iterations(3);


constexpr int kRawLines = 30000;
constexpr int kRawLineMs = 2 * 3600000 / kRawLines;

// A recording as the log function writes it, one line every 240 ms: the
// trainee's and typist a1's input and displays, with an utterance among them
// every six seconds.
std::vector<std::string> TwoHourRawLog() {
  std::vector<std::string> lines{sj(u8"<-- 時間 -->") + std::string(31, ',') + sj(u8",データ順番")};
  for (int i = 0; i < kRawLines; ++i) {
    const std::string time = TimeText(kStartMs + kRawLineMs * i);
    static const std::string kInput[] = {sj(u8",[経過t],きょうは"), sj(u8",[表示t],今日はとてもいい天気"),
                                         sj(u8",[経過t],きょうはとても"), sj(u8",[表示a1],いい天気ですね"),
                                         sj(u8",[経過a1],いい")};
    const std::string& kind =
        i % 25 == 4 ? sj(u8",[音声],今日は、とてもいい天気になりましたね。") : kInput[i % 5];
    lines.push_back(time + kind + std::to_string(i));
  }
  return lines;
}

// The log function's stop: the step marks, the conversion and the build.
void BM_ConvertAndBuildTwoHourRawLog(benchmark::State& state) {
  BenchWindow window;
  const std::vector<std::string> raw = TwoHourRawLog();
  for (auto _ : state) {
    state.PauseTiming();
    Fpartner->RichEdit4->Lines().Assign(raw);
    state.ResumeTiming();
    Fpartner->InsertRawLogTicks();
    Fpartner->RichEdit4->Lines().Assign(Fpartner->RichEdit9->Lines());
    Fpartner->ConvertRawLogToCoordinationLog();
    Fpartner->sub_hairetsu_henkan();
    if (Fpartner->Table.RowCount < 2) state.SkipWithError("the log was not built");
  }
  state.counters["raw lines"] = kRawLines;
  state.counters["rows"] = Fpartner->Table.RowCount;
}
BENCHMARK(BM_ConvertAndBuildTwoHourRawLog)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
