// A display line from another process over loopback to the line shown from
// DisplayBuffer, anti-drop off: the whole program on the real loop and real
// sockets, its display port bound as at creation. A child process stamps each
// datagram's text with CLOCK_MONOTONIC just before sending it. Each line
// alternates with the same datagram read by a plain socket (the floor), so
// that the ratio between them comes from one run under one load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/real_program.h"
#include "bench/sender_process.h"
#include "bench/udp_loopback_floor.h"
#include "main_window/talk2e.h"
#include "platform/loop/event_loop.h"
#include "platform/net/udp_server.h"
#include "tests/platform/net/udp_test_support.h"

namespace {

constexpr uint16_t kDisplayPort = 6711;
constexpr const char* kFloorIP = "127.0.0.2";

// The datagram of one request: 1 the send time, 2 the next number of a
// running count (kept in the sender process).
std::string LineDatagram(char request) {
  static int64_t count = 0;
  return std::to_string(request == 1 ? MonotonicNanos() : count++);
}

// Runs the loop until shown holds count entries or a second passes without one.
bool WaitForLines(RealProgram& program, const std::vector<std::string>& shown, size_t count) {
  size_t seen = shown.size();
  auto lastProgress = std::chrono::steady_clock::now();
  while (shown.size() < count) {
    program.Loop().RunOnce(10);
    if (shown.size() != seen) {
      seen = shown.size();
      lastProgress = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - lastProgress > std::chrono::seconds(1)) {
      return false;
    }
  }
  return true;
}

// Nanoseconds since the stamp a datagram's text carries.
int64_t NanosSinceStamp(const std::string& text) { return MonotonicNanos() - std::strtoll(text.c_str(), nullptr, 10); }

bool IsStamp(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

void BM_DisplayDatagramFromAnotherProcessToDisplayBuffer(benchmark::State& state) {
  RealProgram program;
  if (!talk2e->IdUDPServer1->Active()) return state.SkipWithError("the display port is taken");
  std::vector<std::string> shown;
  talk2e->OnLineShown = [&](const std::string& entry) { shown.push_back(entry); };
  SenderProcess sender("127.0.0.1", kDisplayPort, LineDatagram);
  const uint16_t floorPort = nettest::FreePort();
  PlainReceiver floor(kFloorIP, floorPort);
  SenderProcess floorSender(kFloorIP, floorPort, LineDatagram);
  if (!floor.Bound()) return state.SkipWithError("cannot bind the plain socket");
  if (!sender.Started() || !floorSender.Started()) return state.SkipWithError("cannot start the sender processes");
  std::vector<double> micros, floorMicros;
  for (auto _ : state) {
    // Both sides read the clock as soon as the text is theirs, and check it
    // afterwards: the line in the display, the plain read's datagram.
    shown.clear();
    if (!sender.Request(1) || !WaitForLines(program, shown, 1)) return state.SkipWithError("line lost");
    const int64_t latency = NanosSinceStamp(shown.front());
    if (!IsStamp(shown.front()) || talk2e->Display->LastLine() != shown.front())
      return state.SkipWithError("the line is not in the display as sent");
    state.SetIterationTime(static_cast<double>(latency) * 1e-9);
    micros.push_back(static_cast<double>(latency) / 1000.0);
    if (!floorSender.Request(1)) return state.SkipWithError("sender process gone");
    const std::string floorText = floor.Next();
    const int64_t floorLatency = NanosSinceStamp(floorText);
    if (!IsStamp(floorText)) return state.SkipWithError("the plain socket read another datagram");
    floorMicros.push_back(static_cast<double>(floorLatency) / 1000.0);
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["floor_median_us"] = Percentile(floorMicros, 0.5);
  state.counters["median_over_floor"] = Percentile(micros, 0.5) / Percentile(floorMicros, 0.5);
}
BENCHMARK(BM_DisplayDatagramFromAnotherProcessToDisplayBuffer)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A thousand lines in a row, the argument's microseconds apart (0: back to
// back): how many are shown, in order, and at what rate.
void BM_ThousandLinesInARow(benchmark::State& state) {
  constexpr size_t kLines = 1000;
  RealProgram program;
  if (!talk2e->IdUDPServer1->Active()) return state.SkipWithError("the display port is taken");
  std::vector<std::string> shown;
  talk2e->OnLineShown = [&](const std::string& entry) { shown.push_back(entry); };
  SenderProcess sender("127.0.0.1", kDisplayPort, LineDatagram, static_cast<int>(state.range(0)));
  if (!sender.Started()) return state.SkipWithError("cannot start the sender process");
  int64_t last = -1;
  size_t lost = 0, reordered = 0;
  for (auto _ : state) {
    shown.clear();
    const auto start = std::chrono::steady_clock::now();
    sender.Request(2, kLines);
    WaitForLines(program, shown, kLines);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    lost += kLines - shown.size();
    for (const std::string& entry : shown) {
      const int64_t number = std::strtoll(entry.c_str(), nullptr, 10);
      if (number <= last) ++reordered;
      last = std::max(last, number);
    }
  }
  state.counters["lost"] = static_cast<double>(lost);
  state.counters["out_of_order"] = static_cast<double>(reordered);
  state.counters["lines_per_s"] =
      benchmark::Counter(static_cast<double>(kLines * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThousandLinesInARow)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
