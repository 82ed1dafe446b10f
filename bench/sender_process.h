#pragma once
// Another process that sends datagrams on request, and what the latency
// figures need: a clock all processes share and percentiles.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline int64_t MonotonicNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

inline double Percentile(std::vector<double> values, double fraction) {
  const size_t k = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
  std::nth_element(values.begin(), values.begin() + k, values.end());
  return values[k];
}

// A child process with a plain socket that sends datagram(request) to ip:port
// for every request byte it reads from its control socket, spacingMicros
// after the one before, and ends at end of file.
class SenderProcess {
public:
  using Datagram = std::function<std::string(char request)>;
  SenderProcess(const char* ip, uint16_t port, Datagram datagram, int spacingMicros = 0) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      Serve(fds[1], ip, port, datagram, spacingMicros);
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
  bool Request(char request, size_t count = 1) {
    const std::string requests(count, request);
    return write(control_, requests.data(), requests.size()) == static_cast<ssize_t>(requests.size());
  }

private:
  static void Serve(int control, const char* ip, uint16_t port, const Datagram& datagram, int spacingMicros) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, ip, &to.sin_addr);
    char request;
    while (read(control, &request, 1) == 1) {
      if (spacingMicros > 0) usleep(static_cast<useconds_t>(spacingMicros));
      const std::string data = datagram(request);
      sendto(fd, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
  }
  pid_t pid_ = -1;
  int control_ = -1;
};
