// The caption display on a 1920 x 1080 screen: one tick of the smooth scroll
// and one redraw at rest, six rows of 48-pixel text with colour codes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "main_window/message_log.h"
#include "main_window/program.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"
#include "platform/text/cp932.h"

namespace {

// The started program with a display full of markup lines and a backlog
// long enough that the scroll never comes to rest while measured.
class RunningDisplay {
public:
  explicit RunningDisplay(bool markup) {
    setenv("HANASO_FAKE_IPV4", "192.168.1.10", 1);
    folder_ = std::filesystem::temp_directory_path() / ("hanaso-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    SetProgramFileFolder(folder_.string());
    net::SetBackend(&lan_);
    app_ = std::make_unique<forms::Application>(loop_);
    app_->SetDialogs(&dialogs_);
    CreateAllWindows(*app_);
    loop_.Advance(5000);
    MessageLogEcho() = nullptr;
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
    talk2e->LineTotal = lines.Count();
    talk2e->BottomLine = 100;
    talk2e->ScrollPhase = 0;
    TakePendingLogEntries();
  }
  ~RunningDisplay() {
    app_.reset();
    ForgetAllWindows();
    TakePendingLogEntries();
    net::SetBackend(nullptr);
    SetProgramFileFolder("");
    std::filesystem::remove_all(folder_);
  }

private:
  std::filesystem::path folder_;
  evloop::ManualLoop loop_;
  net::SimLan lan_;
  forms::ScriptedDialogs dialogs_;
  std::unique_ptr<forms::Application> app_;
};

void BM_ScrollTick(benchmark::State& state) {
  RunningDisplay display(state.range(0) != 0);
  for (auto _ : state) talk2e->Timer1Timer(nullptr);
  state.SetLabel(state.range(0) ? "markup" : "plain");
}

void BM_RedrawAtRest(benchmark::State& state) {
  RunningDisplay display(state.range(0) != 0);
  for (auto _ : state) talk2e->RenderDisplay();
  state.SetLabel(state.range(0) ? "markup" : "plain");
}

}  // namespace

BENCHMARK(BM_ScrollTick)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedrawAtRest)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
