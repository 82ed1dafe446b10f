// Choosing a usage level: every control of the visibility table shown or
// hidden, in the windows as the deferred start leaves them.
#include <benchmark/benchmark.h>

#include "bench/bench_program.h"

static void BM_ApplyPresetLevel(benchmark::State& state) {
  BenchProgram program;
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // From the other end, so that every control of the table changes.
    talk2e->ApplyPresetLevel(level == 0 ? 4 : 0);
    benchmark::DoNotOptimize(talk2e->ApplyPresetLevel(level));
  }
}
BENCHMARK(BM_ApplyPresetLevel)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
