// Latency from a datagram leaving another process to the receive handler on
// the UI thread: a child process stamps each datagram with CLOCK_MONOTONIC
// (shared by all processes) just before sending it, on request; the handler
// runs from a RealLoop blocked in epoll_wait(), as in the program; and the same
// datagram read by a bare poll() and recv(), the floor under both.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/sender_process.h"
#include "bench/udp_loopback_floor.h"
#include "platform/loop/event_loop.h"
#include "platform/net/udp_server.h"
#include "tests/platform/net/udp_test_support.h"

namespace {

constexpr const char* kServerIP = "127.0.0.2";

void BM_DatagramFromAnotherProcessToHandler(benchmark::State& state) {
  evloop::RealLoop loop;
  evloop::SetCurrent(&loop);
  const uint16_t port = nettest::FreePort();
  net::UdpServer server(nullptr, "Bench");
  server.Bindings = {{kServerIP, port}};
  int64_t latencyNanos = -1;
  server.OnUDPRead = [&](net::UdpServer*, const std::string& data, const std::string&, uint16_t) {
    int64_t stamp;
    std::memcpy(&stamp, data.data(), sizeof stamp);
    latencyNanos = MonotonicNanos() - stamp;
  };
  server.SetActive(true);
  SenderProcess sender(kServerIP, port, [](char) {
    const int64_t stamp = MonotonicNanos();
    return std::string(reinterpret_cast<const char*>(&stamp), sizeof stamp);
  });
  if (!sender.Started()) {
    state.SkipWithError("cannot start the sender process");
    return;
  }

  std::vector<double> micros;
  for (auto _ : state) {
    latencyNanos = -1;
    if (!sender.Request(1)) {
      state.SkipWithError("sender process gone");
      break;
    }
    while (latencyNanos < 0) loop.RunOnce(1000);
    state.SetIterationTime(static_cast<double>(latencyNanos) * 1e-9);
    micros.push_back(static_cast<double>(latencyNanos) / 1000.0);
  }
  if (!micros.empty()) {
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
  }
  evloop::SetCurrent(nullptr);
}
BENCHMARK(BM_DatagramFromAnotherProcessToHandler)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same from a plain socket read where poll() wakes: the least any
// handler can cost, without the loop, the server or the program.
void BM_DatagramFromAnotherProcessToPlainRecv(benchmark::State& state) {
  const uint16_t port = nettest::FreePort();
  PlainReceiver receiver(kServerIP, port);
  if (!receiver.Bound()) return state.SkipWithError("cannot bind the socket");
  SenderProcess sender(kServerIP, port, [](char) {
    const int64_t stamp = MonotonicNanos();
    return std::string(reinterpret_cast<const char*>(&stamp), sizeof stamp);
  });
  if (!sender.Started()) return state.SkipWithError("cannot start the sender process");
  std::vector<double> micros;
  for (auto _ : state) {
    if (!sender.Request(1)) return state.SkipWithError("sender process gone");
    const std::string data = receiver.Next();
    if (data.size() != sizeof(int64_t)) return state.SkipWithError("not the datagram sent");
    int64_t stamp;
    std::memcpy(&stamp, data.data(), sizeof stamp);
    const int64_t latencyNanos = MonotonicNanos() - stamp;
    state.SetIterationTime(static_cast<double>(latencyNanos) * 1e-9);
    micros.push_back(static_cast<double>(latencyNanos) / 1000.0);
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
}
BENCHMARK(BM_DatagramFromAnotherProcessToPlainRecv)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
