// The palette: a text from another process over loopback into its pane,
// with the pane's monitor and sync datagrams sent to eight members, on the
// real loop and sockets; Enter in a pane to the line in DisplayBuffer, on the
// manual loop.
//
// The members are loopback addresses, and every loopback address is this
// machine's: until a channel change binds them to the own address, the
// palette's monitor and sync servers take their ports on all of them, so the
// eight members are the program itself and each sync datagram comes back into
// pane 1. What the members do with them is their work, not the sender's: the
// loop settles them before the next text, and only the text just sent counts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "bench/real_program.h"
#include "bench/sender_process.h"
#include "correction/kakunin.h"
#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"

namespace {

constexpr uint16_t kPaletteTextPort = 6730;

// Every palette text carries its number and its send time.
std::string PaletteText(char) {
  static int sent = 0;
  return std::to_string(++sent) + ":" + std::to_string(MonotonicNanos());
}

// Runs what is waiting: the members' copies that came back among it.
void Settle(evloop::RealLoop& loop) {
  constexpr int kTurns = 64;
  for (int i = 0; i < kTurns; ++i) loop.RunOnce(0);
}

void BM_PaletteTextFromAnotherProcessIntoItsPaneWithMonitorAndSync(benchmark::State& state) {
  RealProgram program("127.0.0.1");
  if (!Fkakunin->IdUDPServer1->Active()) return state.SkipWithError("the palette text port is taken");
  for (size_t k = 0; k < talk2e->Members.size(); ++k) {
    talk2e->Members[k].Address->SetText("127.0.0." + std::to_string(k + 2));
    talk2e->Members[k].Enable->SetChecked(true);
  }
  talk2e->CheckBox30->SetChecked(true);
  talk2e->CheckBox31->SetChecked(true);
  Fkakunin->Show();
  std::vector<std::string> shown;
  Fkakunin->RichEdit1->OnChange = [&, change = Fkakunin->RichEdit1->OnChange](forms::Component* sender) {
    change(sender);
    if (!Fkakunin->RichEdit1->Text().empty()) shown.push_back(Fkakunin->RichEdit1->Text());
  };
  SenderProcess sender("127.0.0.1", kPaletteTextPort, PaletteText);
  if (!sender.Started()) return state.SkipWithError("cannot start the sender process");
  std::vector<double> micros;
  int number = 0;
  for (auto _ : state) {
    Fkakunin->RichEdit1->SetText("");
    Settle(program.Loop());
    shown.clear();
    const std::string prefix = std::to_string(++number) + ":";
    const auto sentNow = [&] { return !shown.empty() && shown.back().starts_with(prefix); };
    if (!sender.Request(1)) return state.SkipWithError("the sender stopped");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!sentNow() && std::chrono::steady_clock::now() < deadline) program.Loop().RunOnce(10);
    if (!sentNow()) return state.SkipWithError("palette text lost");
    // The change handler has sent the monitor and sync datagrams by now.
    const int64_t latency = MonotonicNanos() - std::strtoll(shown.back().c_str() + prefix.size(), nullptr, 10);
    state.SetIterationTime(static_cast<double>(latency) * 1e-9);
    micros.push_back(static_cast<double>(latency) / 1000.0);
    Settle(program.Loop());
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
}
BENCHMARK(BM_PaletteTextFromAnotherProcessIntoItsPaneWithMonitorAndSync)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_EnterInAPaneToTheLineInDisplayBuffer(benchmark::State& state) {
  BenchProgram program;
  Fkakunin->Show();
  forms::RichEdit& pane = *Fkakunin->RichEdit1;
  const std::string line = sj(u8"確認して直した字幕の一行です。");
  CallTimer timer;
  for (auto _ : state) {
    pane.SetText(line);
    pane.SetSelStart(static_cast<int>(line.size()));
    timer.Time([&] { forms::AsUser(pane).Press(forms::vk::Return); });
    if (talk2e->Display->LastLine() != line) return state.SkipWithError("the line did not reach DisplayBuffer");
  }
  state.counters["median_us"] = timer.Median();
}
BENCHMARK(BM_EnterInAPaneToTheLineInDisplayBuffer)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
