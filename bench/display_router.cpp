// ShowReceivedLine in the parallel display with eight typists over a buffer
// of growing length, and plain received lines appended in a row.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "main_window/message_log.h"
#include "main_window/program.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"
#include "platform/text/cp932.h"

namespace {

// The whole program after its deferred start, with eight member slots filled.
class RunningProgram {
public:
  RunningProgram() {
    setenv("HANASO_FAKE_IPV4", "192.168.1.10", 1);
    net::SetBackend(&lan_);
    app_ = std::make_unique<forms::Application>(loop_);
    app_->SetDialogs(&dialogs_);
    CreateAllWindows(*app_);
    loop_.Advance(5000);
    for (int k = 0; k < 8; ++k) talk2e->MemberAddress[static_cast<size_t>(k)]->SetText(Member(k));
  }
  ~RunningProgram() {
    app_.reset();
    ForgetAllWindows();
    TakePendingLogEntries();
    net::SetBackend(nullptr);
  }
  static std::string Member(int k) { return "192.168.1." + std::to_string(21 + k); }
  // Old captions, added without the change handling, up to about `bytes`.
  static void Prefill(int bytes) {
    std::vector<std::string> lines = talk2e->RichEdit2->Lines().Lines();
    const std::string old(38, 'o');
    for (int total = 0; total < bytes; total += 40) lines.push_back(old);
    talk2e->DisplayChangeMuted = true;
    talk2e->Display->Assign(std::move(lines));
    talk2e->DisplayChangeMuted = false;
  }

private:
  evloop::ManualLoop loop_;
  net::SimLan lan_;
  forms::ScriptedDialogs dialogs_;
  std::unique_ptr<forms::Application> app_;
};

// A 40-byte caption.
const std::string& Caption() {
  static const std::string caption = sj(u8"今日の会議の議題は三つあります。まず予算");
  return caption;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

void BM_ShowReceivedLineParallel(benchmark::State& state) {
  RunningProgram program;
  RunningProgram::Prefill(static_cast<int>(state.range(0)));
  talk2e->CheckBox9->SetChecked(true);
  std::vector<double> micros;
  int n = 0;
  for (auto _ : state) {
    const int typist = n % 8;
    // Each typist closes its block now and then, so new blocks open at the end.
    const bool close = n % 40 >= 32;
    const auto start = std::chrono::steady_clock::now();
    talk2e->ShowReceivedLine(RunningProgram::Member(typist), close ? std::string() : Caption(), false, false);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    ++n;
  }
  state.counters["median_us"] = Median(micros);
  state.counters["buffer_kB"] = talk2e->Display->Length() / 1024.0;
}
BENCHMARK(BM_ShowReceivedLineParallel)
    ->Arg(0)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Arg(600 << 10)
    ->Iterations(4000)
    ->Unit(benchmark::kMicrosecond);

void BM_ReceivedLinesInARow(benchmark::State& state) {
  RunningProgram program;
  const int lines = static_cast<int>(state.range(0));
  const std::vector<std::string> initial = talk2e->RichEdit2->Lines().Lines();
  double micros = 0;
  for (auto _ : state) {
    state.PauseTiming();
    talk2e->Display->Assign(initial);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < lines; ++i) talk2e->ShowReceivedLine(RunningProgram::Member(i % 8), Caption(), false, false);
    micros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["per_line_us"] = micros / (static_cast<double>(lines) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReceivedLinesInARow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
