// The partner streams: a live-input datagram from another process over
// loopback to the text of the monitor line, on the real loop and sockets;
// and "初期値に戻す" with every window, on the manual loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "bench/real_program.h"
#include "bench/sender_process.h"
#include "main_window/talk2e.h"

namespace {

constexpr uint16_t kMonitorPort = 6712;

// Every live-input datagram carries its send time.
std::string LiveInputDatagram(char) { return std::to_string(MonotonicNanos()); }

void BM_LiveInputFromAnotherProcessToTheMonitorLine(benchmark::State& state) {
  RealProgram program;
  if (!talk2e->IdUDPServer2->Active()) return state.SkipWithError("the monitor port is taken");
  std::vector<std::string> shown;
  talk2e->RichEdit27->OnChange = [&](forms::Component*) { shown.push_back(talk2e->RichEdit27->Text()); };
  SenderProcess sender("127.0.0.1", kMonitorPort, LiveInputDatagram);
  if (!sender.Started()) return state.SkipWithError("cannot start the sender process");
  std::vector<double> micros;
  for (auto _ : state) {
    shown.clear();
    if (!sender.Request(1)) return state.SkipWithError("the sender stopped");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (shown.empty() && std::chrono::steady_clock::now() < deadline) program.Loop().RunOnce(10);
    if (shown.empty()) return state.SkipWithError("live input lost");
    const int64_t latency = MonotonicNanos() - std::strtoll(shown.front().c_str(), nullptr, 10);
    state.SetIterationTime(static_cast<double>(latency) * 1e-9);
    micros.push_back(static_cast<double>(latency) / 1000.0);
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
}
BENCHMARK(BM_LiveInputFromAnotherProcessToTheMonitorLine)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ResetToDefaults(benchmark::State& state) {
  BenchProgram program;
  CallTimer timer;
  for (auto _ : state) timer.Time([] { talk2e->ResetToDefaults(); });
  state.counters["median_ms"] = timer.Median() / 1000.0;
}
BENCHMARK(BM_ResetToDefaults)->Unit(benchmark::kMillisecond);

}  // namespace
