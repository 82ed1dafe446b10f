// Latency from a datagram leaving another process to the receive handler on
// the UI thread: a child process stamps each datagram with CLOCK_MONOTONIC
// (shared by all processes) just before sending it, on request; the handler
// runs from a RealLoop blocked in poll(), as in the program.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/net/udp_server.h"
#include "tests/platform/net/udp_test_support.h"

namespace {

constexpr const char* kServerIP = "127.0.0.2";

int64_t MonotonicNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// A child process with a plain socket that sends one stamped datagram to the
// server per byte it reads from its control socket, and ends at end of file.
class SenderProcess {
public:
  explicit SenderProcess(uint16_t port) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      Serve(fds[1], port);
      _exit(0);
    }
    close(fds[1]);
    control_ = fds[0];
  }
  ~SenderProcess() {
    if (control_ >= 0) close(control_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool Started() const { return pid_ > 0 && control_ >= 0; }
  bool RequestDatagram() {
    const char request = 1;
    return write(control_, &request, 1) == 1;
  }

private:
  static void Serve(int control, uint16_t port) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, kServerIP, &to.sin_addr);
    char request;
    while (read(control, &request, 1) == 1) {
      const int64_t stamp = MonotonicNanos();
      sendto(fd, &stamp, sizeof stamp, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
  }
  pid_t pid_ = -1;
  int control_ = -1;
};

double Percentile(std::vector<double> values, double fraction) {
  const size_t k = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
  std::nth_element(values.begin(), values.begin() + k, values.end());
  return values[k];
}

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
  SenderProcess sender(port);
  if (!sender.Started()) {
    state.SkipWithError("cannot start the sender process");
    return;
  }

  std::vector<double> micros;
  for (auto _ : state) {
    latencyNanos = -1;
    if (!sender.RequestDatagram()) {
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

}  // namespace
