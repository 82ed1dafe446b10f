// The picture karaoke at rest on a 1920 x 1080 display: six rows of 48-point
// text drawn again and the colour wipe merged over them, as each move of the
// karaoke slider draws it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "side_channels/karaoke.h"

namespace {

void BM_DrawPictureKaraoke(benchmark::State& state) {
  BenchProgram program;
  talk2e->SetBounds(0, 0, 1920, 1080);
  talk2e->CheckBox67->SetChecked(false);
  talk2e->Edit8->SetText("6");
  talk2e->Edit12->SetText("170");
  gfx::Font font = talk2e->RichEdit2->Font();
  font.Size = 48;
  talk2e->RichEdit2->SetFont(font);
  Fkaraoke->CheckBox58->SetChecked(true);
  std::vector<std::string> lines;
  for (int i = 0; i < 20; ++i)
    lines.push_back(sj(u8"歌詞の行を左から順に色変わりさせる試しの行です。") + std::to_string(i) + sj(u8"番の行"));
  talk2e->RestartDisplayWith(lines);
  talk2e->KaraokeLine = talk2e->Scroll.BottomLine - 3;
  Fkaraoke->TrackBar1->SetPosition(40);
  CallTimer timer;
  for (auto _ : state) timer.Time([] { talk2e->DrawPictureKaraoke(); });
  state.counters["median_ms"] = timer.Median() / 1000;
  state.counters["rows"] = talk2e->Scroll.VisibleLines;
  state.counters["width"] = talk2e->Image1->Picture().Width();
  state.counters["height"] = talk2e->Image1->Picture().Height();
}
BENCHMARK(BM_DrawPictureKaraoke)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
