// A display line from another process over loopback to the line shown from
// DisplayBuffer, anti-drop off: the whole program on the real loop and real
// sockets, its display port bound as at creation. A child process stamps each
// datagram's text with CLOCK_MONOTONIC just before sending it. Each line
// alternates with the same datagram read by a plain socket (the floor), so
// that the ratio between them comes from one run under one load. Every
// figure is given with its tail: the mean, the 99th and 99.9th percentiles
// and the worst line, the floor's beside them.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/real_program.h"
#include "bench/sender_process.h"
#include "bench/udp_loopback_floor.h"
#include "main_window/talk2e.h"
#include "platform/loop/event_loop.h"
#include "platform/net/udp_server.h"
#include "platform/text/work_file.h"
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

// The median, the mean, the tail and the worst of micros, named after prefix.
void ReportLatencies(benchmark::State& state, const std::string& prefix, const std::vector<double>& micros) {
  if (micros.empty()) return;
  state.counters[prefix + "median_us"] = Percentile(micros, 0.5);
  state.counters[prefix + "mean_us"] =
      std::accumulate(micros.begin(), micros.end(), 0.0) / static_cast<double>(micros.size());
  state.counters[prefix + "p99_us"] = Percentile(micros, 0.99);
  state.counters[prefix + "p999_us"] = Percentile(micros, 0.999);
  state.counters[prefix + "max_us"] = *std::max_element(micros.begin(), micros.end());
}

// The process that sends the display its lines and, beside it, the floor:
// the same datagrams from another process, read by a plain socket.
struct SendersWithFloor {
  SenderProcess sender{"127.0.0.1", kDisplayPort, LineDatagram};
  uint16_t floorPort = nettest::FreePort();
  PlainReceiver floor{kFloorIP, floorPort};
  SenderProcess floorSender{kFloorIP, floorPort, LineDatagram};

  // Why they cannot run; nullptr when they can.
  const char* Fault() const {
    if (!floor.Bound()) return "cannot bind the plain socket";
    if (!sender.Started() || !floorSender.Started()) return "cannot start the sender processes";
    return nullptr;
  }
  // The microseconds of one datagram to the plain socket, read as soon as
  // it is there; nothing when another datagram came or the sender is gone.
  std::optional<double> FloorMicros() {
    if (!floorSender.Request(1)) return std::nullopt;
    const std::string text = floor.Next();
    if (!IsStamp(text)) return std::nullopt;
    return static_cast<double>(NanosSinceStamp(text)) / 1000.0;
  }
};

void BM_DisplayDatagramFromAnotherProcessToDisplayBuffer(benchmark::State& state) {
  RealProgram program;
  if (!talk2e->IdUDPServer1->Active()) return state.SkipWithError("the display port is taken");
  std::vector<std::string> shown;
  talk2e->OnLineShown = [&](const std::string& entry) { shown.push_back(entry); };
  SendersWithFloor senders;
  if (const char* fault = senders.Fault()) return state.SkipWithError(fault);
  std::vector<double> micros, floorMicros;
  for (auto _ : state) {
    // Both sides read the clock as soon as the text is theirs, and check it
    // afterwards: the line in the display, the plain read's datagram.
    shown.clear();
    if (!senders.sender.Request(1) || !WaitForLines(program, shown, 1)) return state.SkipWithError("line lost");
    const int64_t latency = NanosSinceStamp(shown.front());
    if (!IsStamp(shown.front()) || talk2e->Display->LastLine() != shown.front())
      return state.SkipWithError("the line is not in the display as sent");
    state.SetIterationTime(static_cast<double>(latency) * 1e-9);
    micros.push_back(static_cast<double>(latency) / 1000.0);
    const std::optional<double> floorLatency = senders.FloorMicros();
    if (!floorLatency) return state.SkipWithError("the plain socket read no datagram of its sender");
    floorMicros.push_back(*floorLatency);
  }
  ReportLatencies(state, "", micros);
  ReportLatencies(state, "floor_", floorMicros);
  state.counters["median_over_floor"] = Percentile(micros, 0.5) / Percentile(floorMicros, 0.5);
}
BENCHMARK(BM_DisplayDatagramFromAnotherProcessToDisplayBuffer)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The loop turned without waiting, each turn timed: what a turn did is its
// whole time, unless the system gave the processor to another thread
// meanwhile. A turn over 5 ms in which the loop's thread gave up the
// processor itself (a voluntary switch: it waited for the disk or a lock)
// is counted apart from one it lost to others (a loaded machine).
class TurnTimes {
public:
  explicit TurnTimes(evloop::RealLoop& loop) : loop_(loop) {}
  void Turn() {
    const long waitsBefore = VoluntarySwitches();
    const auto start = std::chrono::steady_clock::now();
    loop_.RunOnce(0);
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    longest_ = std::max(longest_, micros);
    if (micros <= 5000) return;
    ++over5ms_;
    if (VoluntarySwitches() == waitsBefore) return;
    ++waitedOver5ms_;
    longestWaited_ = std::max(longestWaited_, micros);
  }
  void Report(benchmark::State& state) const {
    state.counters["longest_turn_ms"] = longest_ / 1000;
    state.counters["turns_over_5ms"] = over5ms_;
    state.counters["waited_turns_over_5ms"] = waitedOver5ms_;
    state.counters["longest_waited_turn_ms"] = longestWaited_ / 1000;
  }

private:
  static long VoluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
  }

  evloop::RealLoop& loop_;
  double longest_ = 0, longestWaited_ = 0;
  int over5ms_ = 0, waitedOver5ms_ = 0;
};

// Every sync of a work file takes 100 ms longer while it stands.
class SlowSyncs {
public:
  SlowSyncs() {
    text::WorkFile::SetStepHook([](text::WorkFile::Step step) {
      if (step == text::WorkFile::Step::Sync) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
  }
  ~SlowSyncs() { text::WorkFile::SetStepHook(nullptr); }
  SlowSyncs(const SlowSyncs&) = delete;
  SlowSyncs& operator=(const SlowSyncs&) = delete;
};

// A hundred lines a second for a minute while every sync of a work file
// takes 100 ms, as on a slow disk: every line is kept in the captions'
// journal, which is synced within the second. The loop turns between lines
// (timers, the journal's writes and syncs); every turn is timed, and each
// line's time to the display is given beside the floor's, read after it.
// The loop turns without waiting: give the benchmark two cores, so that
// the sender processes have one.
void BM_HundredLinesASecondOverASlowDisk(benchmark::State& state) {
  using namespace std::chrono_literals;
  constexpr int kLines = 6000;
  constexpr auto kSpacing = 10ms;
  const SlowSyncs slowSyncs;
  RealProgram program;
  if (!talk2e->IdUDPServer1->Active()) return state.SkipWithError("the display port is taken");
  // The deferred start runs before the lines, as on a display PC that started a while ago.
  const auto started = std::chrono::steady_clock::now();
  while (!talk2e->StartupComplete && std::chrono::steady_clock::now() - started < 30s) program.Loop().RunOnce(10);
  std::vector<std::string> shown;
  talk2e->OnLineShown = [&](const std::string& entry) { shown.push_back(entry); };
  SendersWithFloor senders;
  if (const char* fault = senders.Fault()) return state.SkipWithError(fault);
  for (auto _ : state) {
    TurnTimes turns(program.Loop());
    std::vector<double> micros, floorMicros;
    const auto begun = std::chrono::steady_clock::now();
    auto slot = begun;
    for (int i = 0; i < kLines; ++i, slot += kSpacing) {
      shown.clear();
      if (!senders.sender.Request(1)) return state.SkipWithError("sender process gone");
      const auto asked = std::chrono::steady_clock::now();
      while (shown.empty() && std::chrono::steady_clock::now() - asked < 5s) turns.Turn();
      if (shown.empty()) return state.SkipWithError("line lost");
      micros.push_back(static_cast<double>(NanosSinceStamp(shown.front())) / 1000.0);
      if (!IsStamp(shown.front()) || talk2e->Display->LastLine() != shown.front())
        return state.SkipWithError("the line is not in the display as sent");
      const std::optional<double> floorLatency = senders.FloorMicros();
      if (!floorLatency) return state.SkipWithError("the plain socket read no datagram of its sender");
      floorMicros.push_back(*floorLatency);
      while (std::chrono::steady_clock::now() < slot + kSpacing) turns.Turn();
    }
    // Every line is in the journal: the file the next start would keep.
    talk2e->ShownCaptions.Flush();
    if (talk2e->ShownCaptions.File().LineCount() < kLines) return state.SkipWithError("lines missing in the journal");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    ReportLatencies(state, "", micros);
    ReportLatencies(state, "floor_", floorMicros);
    turns.Report(state);
  }
}
BENCHMARK(BM_HundredLinesASecondOverASlowDisk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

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
