// The layout of the windows, headless: every window of the started program
// laid out once, and a resize of the main window between its designed size
// and a 1920 x 1080 screen with its caption display redrawn.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_program.h"
#include "platform/forms/application.h"
#include "platform/forms/layout.h"

namespace {

void BM_LayOutEveryWindow(benchmark::State& state) {
  BenchProgram program;
  const std::vector<forms::Form*> forms = forms::App()->Forms();
  for (auto _ : state)
    for (forms::Form* form : forms) forms::Layout::WholeForm(*form);
  state.counters["windows"] = static_cast<double>(forms.size());
}

// Each iteration is one resize, to the other size, and the loop's pending
// work; a pixel of a colour the display never has shows whether the display
// was drawn again.
void BM_ResizeMainWindowWithDisplayRedrawn(benchmark::State& state) {
  BenchProgram program;
  auto& loop = dynamic_cast<evloop::ManualLoop&>(evloop::Current());
  const int designedWidth = talk2e->Width(), designedHeight = talk2e->Height();
  gfx::Bitmap& display = talk2e->Image1->Picture();
  constexpr gfx::Color kNeverShown = gfx::RGB(1, 2, 3);
  int redrawn = 0;
  bool large = false;
  for (auto _ : state) {
    display.SetPixel(0, 0, kNeverShown);
    large = !large;
    talk2e->SetBounds(talk2e->Left(), talk2e->Top(), large ? 1920 : designedWidth, large ? 1080 : designedHeight);
    loop.RunPending();
    redrawn += display.Pixel(0, 0) != kNeverShown;
  }
  state.counters["redrawn"] = benchmark::Counter(redrawn, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_LayOutEveryWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeMainWindowWithDisplayRedrawn)->Unit(benchmark::kMillisecond);
