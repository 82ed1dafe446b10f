// One routed caption line on a 1920x1080 main window: the live slot filed,
// the whole fixed-form page rebuilt from the thirty slots and the designer's
// layout, the header pass reading the JPEG background and stretching it over
// the surface, and the thirty frame lines drawn.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "platform/text/cp932.h"

namespace {

void BM_RouteLineToFixedForm(benchmark::State& state) {
  BenchProgram program;
  WriteBackground(talk2e->ProgramFolder + sj(u8"背景.jpg"));
  talk2e->SetBounds(0, 0, 1920, 1080);
  TFtabletennis2& designer = *Ftabletennis2;
  designer.Edit92->SetText(sj(u8"背景.jpg"));
  designer.Edit48->SetText("1920");
  designer.Edit49->SetText("1080");
  TFtabletennis1& slides = *Ftabletennis1;
  slides.CheckBox4->SetChecked(true);
  for (const FixedFrame& frame : kFixedFrames) slides.RouteInputToFrame(std::string(1, frame.Key) + sj(u8"山田　太郎"));
  const std::string line = sj(u8"3鈴木　一郎（東京）");
  CallTimer timer;
  for (auto _ : state) timer.Time([&] { slides.RouteInputToFrame(line); });
  state.counters["median_ms"] = timer.Median() / 1000;
}
BENCHMARK(BM_RouteLineToFixedForm)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
