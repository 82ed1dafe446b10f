// CommitText of a 40-byte line to the own display, sending to the LAN off.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"

namespace {

void BM_CommitTextOwnDisplay(benchmark::State& state) {
  BenchProgram program;
  talk2e->CheckBox22->SetChecked(false);
  talk2e->CheckBox8->SetChecked(state.range(0) != 0);  // blank-line-only joining

  const std::string caption = sj(u8"今日の会議の議題は三つあります。まず予算");
  CallTimer timer;
  for (auto _ : state) timer.Time([&] { benchmark::DoNotOptimize(talk2e->CommitText(caption)); });
  state.counters["median_us"] = timer.Median();
  state.counters["buffer_kB"] = talk2e->Display->Length() / 1024.0;
}
BENCHMARK(BM_CommitTextOwnDisplay)->Arg(0)->Arg(1)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
