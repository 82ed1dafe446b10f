// Writing and reading the whole settings text: the header and every key,
// from and into the windows as the deferred start leaves them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

static void BM_ApplySettingsLines(benchmark::State& state) {
  BenchProgram program;
  talk2e->Memo5->Lines().Clear();
  talk2e->WriteSettingsLines();
  const std::vector<std::string> text = talk2e->Memo5->Lines().Lines();
  for (auto _ : state) {
    state.PauseTiming();
    talk2e->Memo5->Lines().Assign(text);
    state.ResumeTiming();
    talk2e->ApplySettingsLines();
  }
}
BENCHMARK(BM_ApplySettingsLines)->Unit(benchmark::kMillisecond);
