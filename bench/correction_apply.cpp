// A received correction applied to a display of 600 KB: the search over the
// last visible lines and the replacement of the last match.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "correction/teisei.h"
#include "platform/text/cp932.h"

namespace {

void BM_CorrectionApply(benchmark::State& state) {
  BenchProgram program;
  talk2e->CheckBox66->SetChecked(true);
  const std::string line = sj(u8"今日の入力部は、ここで表示されています。あいうえおかきくけこ");
  CallTimer timer;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> lines;
    for (int size = 0; size < 600 * 1024; size += static_cast<int>(line.size()) + 2) lines.push_back(line);
    talk2e->Display->Assign(std::move(lines));
    state.ResumeTiming();
    timer.Time([&] { F_teisei->ProcessCorrectionDatagram("192.168.1.21", sj(u8"入力部,にゅうりょくぶ,false,1,0")); });
  }
  if (talk2e->Display->LastLine().find(sj(u8"にゅうりょくぶ")) == std::string::npos)
    return state.SkipWithError("the correction was not applied");
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_CorrectionApply)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
