// Creating the thirty windows and running the main window's FormCreate
// (the deferred start is not run).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>

#include "main_window/message_log.h"
#include "main_window/program.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"

static void BM_CreateAllWindows(benchmark::State& state) {
  setenv("HANASO_FAKE_IPV4", "192.168.1.10", 1);
  evloop::ManualLoop loop;
  net::SimLan lan;
  net::SetBackend(&lan);
  forms::ScriptedDialogs dialogs;
  for (auto _ : state) {
    auto app = std::make_unique<forms::Application>(loop);
    app->SetDialogs(&dialogs);
    CreateAllWindows(*app);
    benchmark::DoNotOptimize(app.get());
    state.PauseTiming();
    app.reset();
    ForgetAllWindows();
    TakePendingLogEntries();
    state.ResumeTiming();
  }
  net::SetBackend(nullptr);
}
BENCHMARK(BM_CreateAllWindows)->Unit(benchmark::kMillisecond);
