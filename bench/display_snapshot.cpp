// The snapshot of a 1920x1080 display served to browsers in picture mode:
// copying the display into a picture of the window's size, encoding it as a
// JPEG, writing "sld_mae.jpg" and handing the bytes to the caption server.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"

namespace {

void BM_SaveDisplaySnapshot(benchmark::State& state) {
  BenchProgram program;
  talk2e->SetBounds(0, 0, 1920, 1080);
  talk2e->FontDialog1->Font.Size = 36;
  talk2e->Button1->Click();
  std::vector<std::string> lines(20, sj(u8"`1本日の会議は`0十時から`3第二会議室`0で始めます。"));
  talk2e->Display->Assign(std::move(lines));
  talk2e->Scroll.LineTotal = talk2e->Scroll.BottomLine = talk2e->Display->LineCount();
  talk2e->RenderDisplay();
  CallTimer timer;
  for (auto _ : state) timer.Time([] { talk2e->SaveDisplaySnapshot(); });
  state.counters["median_ms"] = timer.Median() / 1000;
  state.counters["width"] = talk2e->ClientWidth();
  state.counters["height"] = talk2e->ClientHeight();
}
BENCHMARK(BM_SaveDisplaySnapshot)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
