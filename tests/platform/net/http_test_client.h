#pragma once
// A browser of the tests: raw HTTP/1.1 over a loopback socket, from a chosen
// 127.0.0.x address, read until the server closes or a deadline passes, or
// answer by answer on a connection the server keeps open.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

namespace http_test {

using Clock = std::chrono::steady_clock;

struct Reply {
  int Status = 0;  // 0: no answer before the deadline
  std::string Head;
  std::string Body;
  std::string Header(const std::string& name) const {
    const std::string key = "\r\n" + name + ": ";
    const size_t at = Head.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    return Head.substr(from, Head.find("\r\n", from) - from);
  }
};

// A connection that is open and may have sent part of a request.
class Connection {
public:
  // A connect time limit of zero waits as long as the system does; a
  // receive buffer of zero is the system's own size.
  Connection(uint16_t port, const std::string& fromIP = "127.0.0.1",
             std::chrono::milliseconds connectWithin = std::chrono::milliseconds(0),
             const std::string& toIP = "127.0.0.1", int receiveBuffer = 0) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (connectWithin.count() > 0) {
      const timeval limit{.tv_sec = 0, .tv_usec = static_cast<suseconds_t>(connectWithin.count() * 1000)};
      setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    }
    sockaddr_in source{};
    source.sin_family = AF_INET;
    inet_pton(AF_INET, fromIP.c_str(), &source.sin_addr);
    bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    inet_pton(AF_INET, toIP.c_str(), &server.sin_addr);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0 ||
                 (errno == EINTR && Finished(connectWithin));
  }
  ~Connection() {
    if (fd_ >= 0) close(fd_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool Connected() const { return connected_; }
  bool Send(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }
  // Whether an answer has begun to arrive, or the server has closed the
  // connection (without waiting).
  bool Answered() {
    pollfd p{fd_, POLLIN, 0};
    return poll(&p, 1, 0) == 1;
  }
  // Reads until the server closes the connection or the deadline passes.
  Reply Read(std::chrono::milliseconds within) {
    const Clock::time_point deadline = Clock::now() + within;
    std::string bytes;
    while (ReadMore(bytes, deadline)) {
    }
    return closed_ ? Parse(bytes) : Reply{};
  }

  // Reads one answer with its "Content-Length" bytes, leaving the connection
  // open; none when the deadline passes first.
  Reply ReadAnswer(std::chrono::milliseconds within) {
    const Clock::time_point deadline = Clock::now() + within;
    std::string bytes;
    while (!Complete(bytes))
      if (!ReadMore(bytes, deadline)) return Reply{};
    return Parse(bytes);
  }

  // Closes this side: the client sends nothing more.
  void HangUp() { shutdown(fd_, SHUT_WR); }
  // Whether the server's system takes the hang-up (acknowledges it) before
  // the deadline: from then on the server can see that the client is gone.
  bool HangUpTaken(std::chrono::milliseconds within) {
    const Clock::time_point deadline = Clock::now() + within;
    for (;;) {
      tcp_info info{};
      socklen_t length = sizeof info;
      if (getsockopt(fd_, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return false;
      if (info.tcpi_state != TCP_FIN_WAIT1) return true;
      if (Clock::now() > deadline) return false;
      std::this_thread::yield();
    }
  }

  // Whether the server closes the connection before the deadline, without
  // an answer.
  bool ClosedUnanswered(std::chrono::milliseconds within) {
    char byte;
    return Ready(POLLIN, Clock::now() + within) && recv(fd_, &byte, 1, 0) <= 0;
  }

private:
  // Appends what arrives before the deadline; false once the server has
  // closed or the deadline passed.
  bool ReadMore(std::string& bytes, Clock::time_point deadline) {
    if (!Ready(POLLIN, deadline)) return false;
    char buffer[65536];
    ssize_t n;
    do n = recv(fd_, buffer, sizeof buffer, 0);
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
      closed_ = true;
      return false;
    }
    bytes.append(buffer, static_cast<size_t>(n));
    return true;
  }
  // Whether the socket is ready before the deadline. A signal (the fuzzers'
  // timers send them) only interrupts the wait, which goes on.
  bool Ready(short events, Clock::time_point deadline) {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd p{fd_, events, 0};
      const int ready = poll(&p, 1, static_cast<int>(left));
      if (ready >= 0 || errno != EINTR) return ready == 1;
    }
  }
  // A connect that a signal interrupted goes on by itself: its outcome.
  bool Finished(std::chrono::milliseconds within) {
    const auto wait = within.count() > 0 ? within : std::chrono::milliseconds(60000);
    int error = 0;
    socklen_t length = sizeof error;
    return Ready(POLLOUT, Clock::now() + wait) && getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
           error == 0;
  }
  static bool Complete(const std::string& bytes) {
    const size_t end = bytes.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    const std::string length = Parse(bytes).Header("Content-Length");
    return !length.empty() && bytes.size() - (end + 4) >= std::stoul(length);
  }
  static Reply Parse(const std::string& bytes) {
    Reply reply;
    const size_t end = bytes.find("\r\n\r\n");
    if (bytes.compare(0, 9, "HTTP/1.1 ") != 0 || end == std::string::npos) return reply;
    reply.Status = std::stoi(bytes.substr(9, 3));
    reply.Head = bytes.substr(0, end + 2);
    reply.Body = bytes.substr(end + 4);
    return reply;
  }
  int fd_ = -1;
  bool connected_ = false;
  bool closed_ = false;
};

// A request after which the server closes the connection.
inline std::string GetRequest(const std::string& target, const std::string& extraHeaders = "") {
  return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + extraHeaders + "\r\n";
}

inline Reply Get(uint16_t port, const std::string& target, const std::string& extraHeaders = "",
                 const std::string& fromIP = "127.0.0.1",
                 std::chrono::milliseconds within = std::chrono::milliseconds(5000)) {
  Connection connection(port, fromIP);
  if (!connection.Connected() || !connection.Send(GetRequest(target, extraHeaders))) return Reply{};
  return connection.Read(within);
}

// "Authorization: Basic ..." for user and password.
inline std::string BasicAuthHeader(const std::string& user, const std::string& password) {
  static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string plain = user + ":" + password;
  std::string encoded;
  for (size_t i = 0; i < plain.size(); i += 3) {
    uint32_t group = static_cast<unsigned char>(plain[i]) << 16;
    if (i + 1 < plain.size()) group |= static_cast<unsigned char>(plain[i + 1]) << 8;
    if (i + 2 < plain.size()) group |= static_cast<unsigned char>(plain[i + 2]);
    for (size_t k = 0; k < 4; ++k)
      encoded += k <= plain.size() - i ? alphabet[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return "Authorization: Basic " + encoded + "\r\n";
}

}  // namespace http_test
