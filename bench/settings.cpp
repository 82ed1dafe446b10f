// Writing the whole settings text: the header and every key, from the
// windows as the deferred start leaves them.
#include <benchmark/benchmark.h>

#include "bench/bench_program.h"

static void BM_WriteSettingsLines(benchmark::State& state) {
  BenchProgram program;
  for (auto _ : state) {
    talk2e->Memo5->Lines().Clear();
    talk2e->WriteSettingsLines();
    benchmark::DoNotOptimize(talk2e->Memo5->Lines().Count());
  }
}
BENCHMARK(BM_WriteSettingsLines)->Unit(benchmark::kMillisecond);
