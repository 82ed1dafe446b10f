// The manuscript pre-roll: Enter near the end of a 10,000-line roll with the
// views in step, and building the views of a 1 MB roll.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "preroll/genkou_mae.h"

namespace {

// Fills RichEdit7 with numbered lines and has RebuildRollA build the views from them. One
// benchmark then sends Enter keys to the roll's key handler, the other repeats the rebuild itself.
// In both, CallTimer wraps just the call under study, so median_us leaves out the setup around it.
std::vector<std::string> RollLines(int count) {
  const std::string text = sj(u8"本日はお集まりいただきありがとうございます。");
  std::vector<std::string> lines;
  for (int k = 0; k < count; ++k) lines.push_back(text + std::to_string(k));
  return lines;
}

void BM_ManuscriptEnterNearTheEnd(benchmark::State& state) {
  BenchProgram program;
  talk2e->CheckBox22->SetChecked(false);
  Fgenkou_mae->RichEdit7->Lines().Assign(RollLines(10000));
  Fgenkou_mae->RebuildRollA();
  Fgenkou_mae->Edit48->SetText("9000");
  Fgenkou_mae->Button38->Click();
  CallTimer timer;
  for (auto _ : state) {
    uint16_t key = forms::vk::Return;
    timer.Time([&] { Fgenkou_mae->EditorKeyDown(TFgenkou_mae::kRollA, key); });
  }
  state.counters["median_us"] = timer.Median();
  state.counters["line_reached"] = talk2e->ManuscriptLines[TFgenkou_mae::kRollA];
  state.counters["display_lines"] = talk2e->RichEdit2->Lines().Count();
}
BENCHMARK(BM_ManuscriptEnterNearTheEnd)->Iterations(900)->Unit(benchmark::kMicrosecond);

void BM_ManuscriptBuildViewsOfOneMegabyte(benchmark::State& state) {
  BenchProgram program;
  // Each line is 44 bytes of text plus its number, so 20,000 lines come to about 969,000 bytes
  // before line ends.
  const std::vector<std::string> lines = RollLines(20000);
  CallTimer timer;
  for (auto _ : state) {
    Fgenkou_mae->RichEdit7->Lines().Assign(lines);
    timer.Time([&] { Fgenkou_mae->RebuildRollA(); });
  }
  state.counters["median_us"] = timer.Median();
  state.counters["roll_kB"] = Fgenkou_mae->RichEdit7->Text().size() / 1024.0;
}
BENCHMARK(BM_ManuscriptBuildViewsOfOneMegabyte)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
