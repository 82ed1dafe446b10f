// One slide page drawn on a 1920x1080 main window: the header pass reads the
// JPEG background and stretches it over the surface, the lines pass draws 20
// edged text lines (each nine times: eight for its edge, once itself), and
// the page is copied into the preview.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"

namespace {

void BM_RenderSlidePage(benchmark::State& state) {
  BenchProgram program;
  WriteBackground(talk2e->ProgramFolder + sj(u8"背景.jpg"));
  talk2e->SetBounds(0, 0, 1920, 1080);
  TF_slide_mae_9s& slides = *F_slide_mae_9s;
  slides.Edit7->SetText(sj(u8"-会議,clBlack,背景.jpg,0,0,1920,1080"));
  std::vector<std::string> lines;
  for (int i = 0; i < 20; ++i)
    lines.push_back(sj(u8"本日の会議は十時から第二会議室で始めます。,60,") + std::to_string(40 + i * 50) +
                    sj(u8",36,clWhite,0,3,,,,ＭＳ Ｐゴシック"));
  slides.RichEdit1->Lines().Assign(lines);
  slides.CheckBox11->SetChecked(true);
  CallTimer timer;
  for (auto _ : state) timer.Time([&slides] { slides.RenderCurrentPage(); });
  state.counters["median_ms"] = timer.Median() / 1000;
}
BENCHMARK(BM_RenderSlidePage)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
