// One stroke received from the partner on a 1920 x 1080 frameless display at
// rest: decoded, drawn on the stage with a pen of width 4, and the display
// redrawn over the stage with six rows of 48-pixel captions.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "side_channels/pad_input.h"

namespace {

void BM_ReceivedStrokeAtRest(benchmark::State& state) {
  BenchProgram program;
  talk2e->SetBounds(0, 0, 1920, 1080);
  talk2e->CheckBox67->SetChecked(false);
  talk2e->Edit8->SetText("6");
  for (int i = 0; i < 6; ++i) talk2e->RichEdit2->Lines().Add(sj(u8"手書きの下に表示される字幕の行です。") + std::to_string(i));
  talk2e->ToggleFrameless();
  talk2e->CheckBox22->SetChecked(true);
  // The strokes come from the partner: no other PC draws here.
  talk2e->PartnerLinkFlag = true;
  talk2e->PartnerAddress = "192.168.1.21";
  TFpad_input& pad = *Fpad_input;
  pad.CheckBox1->SetChecked(true);
  pad.CheckBox4->SetChecked(true);
  pad.ApplyPadStroke("-1000100", "192.168.1.21");
  CallTimer timer;
  int x = 100;
  for (auto _ : state) {
    x = x >= 1800 ? 100 : x + 7;
    const std::string stroke = std::to_string(x * 10000 + 100 + x / 4);
    timer.Time([&] { pad.ApplyPadStroke(stroke, "192.168.1.21"); });
  }
  state.counters["median_ms"] = timer.Median() / 1000;
  state.counters["at_rest"] = talk2e->Timer1->Interval() == 0;
}
BENCHMARK(BM_ReceivedStrokeAtRest)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
