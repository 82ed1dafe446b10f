// One tick of the smooth scroll with the captions on the second-monitor
// window over a background picture: the main window's 1920 x 1080 display
// copied scaled onto a 1280 x 720 window, beside the same copy unscaled onto
// a window of the main window's size.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_program.h"
#include "main_window/sub_disp.h"
#include "platform/text/cp932.h"

namespace {

class SecondMonitorDisplay : public BenchProgram {
public:
  explicit SecondMonitorDisplay(bool scaled) {
    talk2e->SetBounds(0, 0, 1920, 1080);
    talk2e->CheckBox5->SetChecked(false);
    talk2e->CheckBox67->SetChecked(false);
    talk2e->Edit8->SetText("6");
    talk2e->Edit12->SetText("180");
    talk2e->CheckBox_9s_38->SetChecked(true);
    if (scaled) {
      Fsub_disp->SetBounds(1920, 0, 1280, 720);
      talk2e->CheckBox_9s_40->SetChecked(true);
    } else {
      Fsub_disp->SetBounds(1920, 0, 1920, 1080);
      talk2e->Button_9s_93->Click();  // the built-in background
    }
    text::Strings& lines = talk2e->RichEdit2->Lines();
    lines.BeginUpdate();
    for (int i = 0; i < 10000; ++i)
      lines.Add(sj(u8"字幕の表示を試す行です。") + std::to_string(i) + sj(u8"番の行、ここで終わります。"));
    lines.EndUpdate();
    talk2e->Scroll.LineTotal = lines.Count();
    talk2e->Scroll.BottomLine = 100;
    talk2e->Scroll.ScrollPhase = 0;
    TakePendingLogEntries();
  }
};

void BM_SecondMonitorScrollTick(benchmark::State& state) {
  const bool scaled = state.range(0) != 0;
  SecondMonitorDisplay display(scaled);
  for (auto _ : state) talk2e->Timer1Timer(nullptr);
  state.SetLabel(scaled ? "scaled 1920x1080 to 1280x720" : "unscaled 1920x1080");
}

}  // namespace

BENCHMARK(BM_SecondMonitorScrollTick)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
