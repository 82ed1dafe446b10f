// The caption display on a 1920 x 1080 screen: one tick of the smooth scroll
// and one redraw at rest, six rows of 48-pixel text with colour codes, beside
// the copy of one full-HD frame of 32-bit pixels, their yardstick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"

namespace {

// The started program with a display full of markup lines and a backlog
// long enough that the scroll never comes to rest while measured.
class RunningDisplay : public BenchProgram {
public:
  explicit RunningDisplay(bool markup) {
    talk2e->SetBounds(0, 0, 1920, 1080);
    talk2e->CheckBox5->SetChecked(false);
    talk2e->CheckBox67->SetChecked(false);
    talk2e->Edit8->SetText("6");
    talk2e->Edit12->SetText("180");
    talk2e->CheckBox_9s_32->SetChecked(markup);
    text::Strings& lines = talk2e->RichEdit2->Lines();
    lines.BeginUpdate();
    for (int i = 0; i < 10000; ++i)
      lines.Add(sj(u8"`1字幕の表示を`0試す行です。`2色の変わる`0文字と") + std::to_string(i) +
                sj(u8"番の行、`5緑の文字`0で終わります。"));
    lines.EndUpdate();
    talk2e->Scroll.LineTotal = lines.Count();
    talk2e->Scroll.BottomLine = 100;
    talk2e->Scroll.ScrollPhase = 0;
    TakePendingLogEntries();
  }
};

// Whether the next tick draws what the same tick draws on a new picture:
// a tick redraws only what changed, and must leave the screen a whole
// drawing gives.
bool NextTickDrawsAsANewPicture() {
  gfx::Bitmap& picture = talk2e->Image1->Picture();
  const auto before = talk2e->Scroll;
  talk2e->Timer1Timer(nullptr);
  const std::vector<uint32_t> drawn = picture.Pixels();
  talk2e->Scroll = before;
  picture = gfx::Bitmap(picture.Width(), picture.Height());
  talk2e->Timer1Timer(nullptr);
  return picture.Pixels() == drawn;
}

void BM_ScrollTick(benchmark::State& state) {
  RunningDisplay display(state.range(0) != 0);
  for (auto _ : state) talk2e->Timer1Timer(nullptr);
  if (!NextTickDrawsAsANewPicture()) return state.SkipWithError("the tick's picture differs from a new drawing");
  const gfx::Bitmap& shown = talk2e->Image1->Picture();
  state.SetLabel((state.range(0) ? "markup " : "plain ") + std::to_string(shown.Width()) + "x" +
                 std::to_string(shown.Height()));
}

void BM_FullHdFrameCopy(benchmark::State& state) {
  const std::vector<uint32_t> from(size_t(1920) * 1080, 0xFF336699);
  std::vector<uint32_t> to(from.size());
  for (auto _ : state) {
    std::copy(from.begin(), from.end(), to.begin());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void BM_RedrawAtRest(benchmark::State& state) {
  RunningDisplay display(state.range(0) != 0);
  for (auto _ : state) talk2e->RenderDisplay();
  state.SetLabel(state.range(0) ? "markup" : "plain");
}

}  // namespace

BENCHMARK(BM_ScrollTick)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullHdFrameCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedrawAtRest)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
