// One tick of the telop ticker over a full-width main window: the picture,
// 1920 pixels wide and as high as the 48-pixel font makes the ticker, blanked
// and the whole text drawn once through FreeType.
#include <benchmark/benchmark.h>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "side_channels/oshirase_9i.h"

namespace {

void BM_TelopTick(benchmark::State& state) {
  BenchProgram program;
  talk2e->SetBounds(0, 0, 1920, 1080);
  TFoshirase_9i& telop = *Foshirase_9i;
  // 22 characters, about 1050 pixels: wholly in view from the 352nd tick to the 640th.
  telop.Edit1->SetText(sj(u8"次の講演は１０時３０分から会場Ａで始まります"));
  telop.Show();
  telop.StartTelopDisplay();
  for (int tick = 0; tick < 400; ++tick) telop.Timer1Timer(telop.Timer1);
  CallTimer timer;
  for (auto _ : state) timer.Time([&] { telop.Timer1Timer(telop.Timer1); });
  state.counters["median_ms"] = timer.Median() / 1000;
  state.counters["width"] = telop.Image2->Picture().Width();
  state.counters["height"] = telop.Image2->Picture().Height();
}
BENCHMARK(BM_TelopTick)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
