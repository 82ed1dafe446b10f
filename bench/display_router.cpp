// ShowReceivedLine in the parallel display with eight typists over a buffer
// of growing length, plain received lines appended in a row, and a long run
// of them through the display's capacity trims with the loop turning between
// them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"

namespace {

std::string Member(int k) { return "192.168.1." + std::to_string(21 + k); }

// The started program with eight member slots filled.
class RunningProgram : public BenchProgram {
public:
  RunningProgram() {
    for (int k = 0; k < 8; ++k) talk2e->Members[static_cast<size_t>(k)].Address->SetText(Member(k));
  }
  // Old captions, added without the change handling, up to about `bytes`.
  static void Prefill(int bytes) {
    std::vector<std::string> lines = talk2e->RichEdit2->Lines().Lines();
    const std::string old(38, 'o');
    for (int total = 0; total < bytes; total += 40) lines.push_back(old);
    talk2e->DisplayChangeMuted = true;
    talk2e->Display->Assign(std::move(lines));
    talk2e->DisplayChangeMuted = false;
  }
};

// A 40-byte caption.
const std::string& Caption() {
  static const std::string caption = sj(u8"今日の会議の議題は三つあります。まず予算");
  return caption;
}

void BM_ShowReceivedLineParallel(benchmark::State& state) {
  RunningProgram program;
  RunningProgram::Prefill(static_cast<int>(state.range(0)));
  talk2e->CheckBox9->SetChecked(true);
  // An undo leaves the display's caret at its end: changes must stay cheap then too.
  if (state.range(1) != 0) talk2e->RichEdit2->SetSelStart(talk2e->Display->Length());
  CallTimer timer;
  int n = 0;
  for (auto _ : state) {
    const int typist = n % 8;
    // Each typist closes its block now and then, so new blocks open at the end.
    const bool close = n % 40 >= 32;
    timer.Time([&] { talk2e->ShowReceivedLine(Member(typist), close ? std::string() : Caption(), false, false); });
    ++n;
  }
  state.counters["median_us"] = timer.Median();
  state.counters["buffer_kB"] = talk2e->Display->Length() / 1024.0;
}
BENCHMARK(BM_ShowReceivedLineParallel)
    ->ArgsProduct({{0, 64 << 10, 256 << 10, 600 << 10}, {0, 1}})
    ->ArgNames({"prefill", "caret_at_end"})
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
    for (int i = 0; i < lines; ++i) talk2e->ShowReceivedLine(Member(i % 8), Caption(), false, false);
    micros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["per_line_us"] = micros / (static_cast<double>(lines) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReceivedLinesInARow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The processor time this thread has taken, in microseconds: unlike the
// time on the clock, it does not count while other work on a loaded machine
// holds the processor.
double ThreadMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// A hundred thousand captions from an empty display, the argument's
// milliseconds apart on the loop's clock: the buffer fills to its capacity
// and trims again and again, after every change the relay feeds follow it,
// and between lines the loop turns (the captions' journal writes and syncs,
// the scroll ticks). Per call and per turn, in processor time: the longest
// call, the calls over 5, 10 and 30 ms, the longest turn, and the mean cost
// of a line over the first and the last tenth; and the longest of each on
// the clock.
void BM_HundredThousandLinesThroughTrims(benchmark::State& state) {
  constexpr int kLines = 100000;
  const evloop::Millis spacing = state.range(0);
  for (auto _ : state) {
    RunningProgram program;
    std::vector<double> micros, clockMicros;
    micros.reserve(kLines);
    clockMicros.reserve(kLines);
    double longestTurn = 0, longestClockTurn = 0;
    const auto clockMicrosSince = [](std::chrono::steady_clock::time_point start) {
      return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < kLines; ++i) {
      auto start = std::chrono::steady_clock::now();
      double cpuStart = ThreadMicros();
      talk2e->ShowReceivedLine(Member(i % 8), Caption(), false, false);
      micros.push_back(ThreadMicros() - cpuStart);
      clockMicros.push_back(clockMicrosSince(start));
      start = std::chrono::steady_clock::now();
      cpuStart = ThreadMicros();
      program.Loop().Advance(spacing);
      longestTurn = std::max(longestTurn, ThreadMicros() - cpuStart);
      longestClockTurn = std::max(longestClockTurn, clockMicrosSince(start));
    }
    if (talk2e->Display->LastLine() != Caption()) return state.SkipWithError("the last caption is not the last line");
    const auto over = [&](double ms) {
      return static_cast<double>(std::count_if(micros.begin(), micros.end(), [&](double us) { return us > ms * 1000; }));
    };
    const auto mean = [](auto first, auto last) { return std::accumulate(first, last, 0.0) / static_cast<double>(last - first); };
    state.counters["longest_ms"] = *std::max_element(micros.begin(), micros.end()) / 1000;
    state.counters["longest_clock_ms"] = *std::max_element(clockMicros.begin(), clockMicros.end()) / 1000;
    state.counters["longest_turn_ms"] = longestTurn / 1000;
    state.counters["longest_clock_turn_ms"] = longestClockTurn / 1000;
    state.counters["over_5ms"] = over(5);
    state.counters["over_10ms"] = over(10);
    state.counters["over_30ms"] = over(30);
    state.counters["first_tenth_us"] = mean(micros.begin(), micros.begin() + kLines / 10);
    state.counters["last_tenth_us"] = mean(micros.end() - kLines / 10, micros.end());
  }
}
BENCHMARK(BM_HundredThousandLinesThroughTrims)
    ->Arg(1)
    ->Arg(20)
    ->ArgName("ms_apart")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
