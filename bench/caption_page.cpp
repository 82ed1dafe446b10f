// BuildCaptionPage, run on every change of the display while browsers are
// served: a 600 KB buffer of captions with markup, the newest six lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kBufferBytes = 600 << 10;

// Captions with ruby, colour codes and characters the page escapes, up to kBufferBytes.
void FillDisplay() {
  const std::vector<std::string> captions = {sj(u8"`rきょう`s今日の会議の議題は三つあります。"),
                                             sj(u8"`3予算<案>と\"決算\" & 100%の報告"), sj(u8"～`1赤い字幕`0元の色")};
  std::vector<std::string> lines;
  for (int total = 0, i = 0; total < kBufferBytes; ++i) {
    lines.push_back(captions[static_cast<size_t>(i) % captions.size()]);
    total += static_cast<int>(lines.back().size()) + 2;
  }
  talk2e->DisplayChangeMuted = true;
  talk2e->Display->Assign(std::move(lines));
  talk2e->DisplayChangeMuted = false;
}

void BM_BuildCaptionPage(benchmark::State& state) {
  BenchProgram program;
  FillDisplay();
  talk2e->Edit8->SetText("6");
  CallTimer timer;
  for (auto _ : state) {
    timer.Time([] { talk2e->BuildCaptionPage(); });
    benchmark::DoNotOptimize(talk2e->CaptionPage.data());
  }
  state.counters["median_us"] = timer.Median();
  state.counters["buffer_kB"] = talk2e->Display->Length() / 1024.0;
  state.counters["page_bytes"] = static_cast<double>(talk2e->CaptionPage.size());
}
BENCHMARK(BM_BuildCaptionPage)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
