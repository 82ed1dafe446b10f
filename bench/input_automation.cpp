// RichEdit1Change with every automation option that leaves the text in the
// box ticked, on a 200-byte input that commits nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"

namespace {

void BM_InputChangeAllAutomation(benchmark::State& state) {
  BenchProgram program;
  for (forms::CheckBox* option : {talk2e->CheckBox15, talk2e->CheckBox23, talk2e->CheckBox51, talk2e->CheckBox54,
                                  talk2e->CheckBox61, talk2e->CheckBox65, talk2e->CheckBox59})
    option->SetChecked(true);
  talk2e->Edit21->SetText("300");
  std::string input;
  for (int i = 0; i < 100; ++i) input += sj(u8"あ");
  talk2e->RichEdit1->SetText(input);

  CallTimer timer;
  for (auto _ : state) timer.Time([&] { talk2e->RichEdit1Change(talk2e->RichEdit1); });
  state.counters["median_us"] = timer.Median();
  state.counters["input_bytes"] = static_cast<double>(talk2e->RichEdit1->Text().size());
}
BENCHMARK(BM_InputChangeAllAutomation)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
