// Creating the thirty windows and running the main window's FormCreate
// (the deferred start is not run).
#include <benchmark/benchmark.h>

#include "bench/bench_program.h"

static void BM_CreateAllWindows(benchmark::State& state) {
  BenchProgram program(false);
  for (auto _ : state) {
    state.PauseTiming();
    program.Destroy();
    state.ResumeTiming();
    program.Create();
  }
}
BENCHMARK(BM_CreateAllWindows)->Unit(benchmark::kMillisecond);
