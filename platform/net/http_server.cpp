#include "platform/net/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <thread>

#include "platform/net/http_connections.h"
#include "platform/net/ipv4.h"

namespace net {

namespace {

using Clock = std::chrono::steady_clock;

// How long Stop lets requests that are being answered finish.
constexpr auto kStopGrace = std::chrono::seconds(1);
// Polling threads: enough to serve a hall of phones at the rate a page server
// is expected to, few enough to leave the program's own work its cores.
constexpr unsigned kMostPollingThreads = 4;
// Connections taken from the listening socket at one wake of a polling thread.
constexpr int kAcceptsPerWake = 64;
constexpr int kEventsPerWake = 64;
// Descriptors the server leaves to the rest of the program: its files,
// journals and sockets.
constexpr rlim_t kReservedFiles = 256;
// The server's own descriptors beside its connections: the listening socket,
// the spare file, and for each polling thread its epoll set, its waking
// counter and the socket it has just accepted.
constexpr rlim_t kServerFiles = 2;
constexpr rlim_t kFilesPerPoller = 3;
// How long an accepted connection may have sent nothing: the system hands
// over a connection once its request has come, or after this long.
constexpr int kDeferAcceptSeconds = 1;
// Bytes read from a connection at once.
constexpr size_t kReadSize = 16 * 1024;
// After a refusal, what the client still sends is read and dropped (so that
// closing does not reset the connection before the answer is read), for this
// long and this much at most.
constexpr auto kLingerTime = std::chrono::seconds(2);
constexpr size_t kMostLingerBytes = 256 * 1024;
// How often a polling thread looks for connections on which nothing moved.
constexpr auto kSweepInterval = std::chrono::milliseconds(250);
// The epoll marks of the two sockets beside the connections.
constexpr uint64_t kWakeMark = 0;
constexpr uint64_t kListenMark = 1;

// Each new connection wakes one thread, which takes what has queued up.
epoll_event ListeningEvent() { return {EPOLLIN | EPOLLEXCLUSIVE, {.u64 = kListenMark}}; }

// The answer to a client beyond a limit: it is told to come back, and a
// browser does so by itself.
const std::string& BusyAnswer() {
  static const std::string page = "<html><head><meta http-equiv=\"Refresh\" content=\"1\"></head></html>\r\n";
  static const std::string answer =
      "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nRetry-After: 1\r\n"
      "Content-Type: text/html\r\nContent-Length: " +
      std::to_string(page.size()) + "\r\n\r\n" + page;
  return answer;
}

unsigned PollingThreads() {
  cpu_set_t usable;
  const int cores = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
  return std::clamp(static_cast<unsigned>(cores), 1u, kMostPollingThreads);
}

int ListenOnEveryAddress(uint16_t port, uint16_t& bound) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) ThrowSocketError(errno);
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // A browser sends its request as soon as it is connected: taken with it,
  // the connection is answered at once and never watched.
  setsockopt(fd, IPPROTO_TCP, TCP_DEFER_ACCEPT, &kDeferAcceptSeconds, sizeof kDeferAcceptSeconds);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(port);
  socklen_t length = sizeof address;
  // The system's largest queue of connections not yet accepted.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, SOMAXCONN) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    const int code = errno;
    close(fd);
    ThrowSocketError(code);
  }
  bound = ntohs(address.sin_port);
  return fd;
}

// The connections need their sockets: the process may open as many files as
// they, the server and the rest of the program take, up to what the system
// allows it. A connection that gives its slot back (shut down, lingering)
// keeps its socket a while longer: there are twice as many sockets as slots.
// Where the files are fewer, the slots shrink and the reserve stays whole.
struct FileBudget {
  unsigned Connections;
  unsigned Sockets;
};
FileBudget FilesForConnections(unsigned wanted, unsigned pollers) {
  const rlim_t own = kReservedFiles + kServerFiles + kFilesPerPoller * pollers;
  const rlim_t needed = own + 2 * static_cast<rlim_t>(wanted);
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return {wanted, 2 * wanted};
  if (files.rlim_cur < needed) {
    files.rlim_cur = std::min(needed, files.rlim_max);
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
  }
  if (files.rlim_cur >= needed) return {wanted, 2 * wanted};
  const unsigned sockets = files.rlim_cur > own + 2 ? static_cast<unsigned>(files.rlim_cur - own) : 2;
  return {sockets / 2, sockets};
}

const char* ReasonPhrase(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
  }
}

HttpResponse PlainAnswer(int status) { return HttpResponse{status, "text/plain", ReasonPhrase(status), "", ""}; }

// A header line from a name and a value that the handler gave; a line break
// in the value would start a header of its own, so there is none.
void AppendHeader(std::string& head, std::string_view name, std::string_view value) {
  head.append(name).append(": ");
  for (const char c : value)
    if (c != '\r' && c != '\n') head.push_back(c);
  head.append("\r\n");
}

void AppendNumber(std::string& text, uint64_t number) {
  char digits[24];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
  text.append(digits, end);
}

// A client beyond a limit gets the busy answer; what it sent is read first,
// so that closing does not reset the connection before the answer is read.
void TurnAway(int socket) {
  send(socket, BusyAnswer().data(), BusyAnswer().size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  char sink[4096];
  for (int reads = 0; reads < 16 && recv(socket, sink, sizeof sink, MSG_DONTWAIT) > 0; ++reads) {
  }
  shutdown(socket, SHUT_WR);
  close(socket);
}

}  // namespace

// One client's connection, served by one polling thread.
class HttpServer::Connection {
public:
  enum class Stage {
    Reading,    // a request (or the next one) is being read
    Held,       // its request waits for the handler; nothing is read or watched
    Writing,    // its answer is on its way
    Lingering,  // refused: what the client still sends is dropped until it closes
  };

  Connection(int socket, HttpConnections::Id id, uint32_t address, const HttpLimits& limits, Clock::time_point now)
      : Socket(socket), Id(id), Address(address), Reader(limits), Moved(now) {}

  int Socket;  // -1 once closed
  const HttpConnections::Id Id;
  const uint32_t Address;
  HttpRequestReader Reader;
  Stage Is = Stage::Reading;
  bool Counted = false;    // its request is one of those in flight (from its line to its answer)
  bool Continued = false;  // "100 Continue" went out for the request
  bool Refused = false;    // the answer on its way refuses the request: the connection ends
  bool GivingWay = false;  // its held request is answered at once: the connection ends
  HttpRequest Request;     // the request being answered or held
  std::string Unread;      // bytes read past the request being answered: the next one's
  std::string Out;         // the answer's head and its own body
  std::shared_ptr<const std::string> SharedOut;
  size_t OutSent = 0;   // of Out, then of SharedOut
  uint32_t Events = 0;  // what epoll watches it for; 0 while it is not in the set
  bool SentInParts = false;  // an answer did not go out at once: the client reads slowly
  bool MoreCame = false;     // bytes came after the request being answered
  Clock::time_point Moved;  // when something was last read or sent
  Clock::time_point LingerEnd;
  size_t Lingered = 0;
  size_t Slot = 0;  // its place among its poller's connections
};

class HttpServer::Engine {
public:
  Engine(HttpServer& server, const HttpLimits& limits, int listenSocket);
  ~Engine();

  void StopAccepting();
  // Adds the listening socket to a poller's set again, unless the server is stopping.
  void WatchListening(int epoll);
  void WaitForRequestsToEnd();

  // A connection that the polling threads may not take for want of files.
  void TurnAwayWithoutAFile();
  HttpServer& Server() { return server_; }
  const HttpLimits& Limits() const { return limits_; }
  HttpConnections& Connections() { return connections_; }
  int ListenSocket() const { return listen_; }

  void RequestBegan();
  void RequestEnded();

private:
  static HttpConnections::Limits AccountLimits(const HttpLimits& limits, unsigned pollers);

  HttpServer& server_;
  const HttpLimits limits_;
  int listen_;
  const unsigned pollerCount_;
  HttpConnections connections_;
  std::mutex acceptLock_;
  bool accepting_ = true;
  std::jthread watcher_;
  std::vector<std::unique_ptr<Poller>> pollers_;

  std::mutex spareLock_;
  int spare_ = -1;  // a file kept open, given up to take a connection when the files run out

  // From the request line to the answer sent or the connection lost; the
  // lock is taken only to tell a stop that the last has ended.
  std::atomic<unsigned> requests_{0};
  std::mutex requestsLock_;
  std::condition_variable requestsEnded_;
};

// A polling thread and the connections it accepted: it reads their
// requests, asks the handler and sends the answers.
class HttpServer::Poller {
public:
  explicit Poller(Engine& engine);
  ~Poller();
  void Start();
  void Exit();
  void StopAccepting();
  // Thread-safe: the held connection is asked again in this poller's thread,
  // once it is woken.
  void Resume(Connection& connection);
  void Wake();

private:
  void Release();
  void Run();
  void ResumeWaiting();
  void SweepStill(Clock::time_point now);
  void AcceptSome();
  void AcceptAgainIfRoom();
  void Take(int socket, const sockaddr_in& peer);
  void Ready(Connection& connection, uint32_t events);
  std::optional<size_t> ReadSome(Connection& connection);
  void ReadFrom(Connection& connection);
  void GoOn(Connection& connection);
  void Linger(Connection& connection);
  void Serve(Connection& connection, std::string_view bytes);
  void TellToGoOn(Connection& connection);
  void Complete(Connection& connection);
  HttpAnswer AskHandler(const HttpRequest& request);
  void Answer(Connection& connection, const HttpResponse& response);
  void Refuse(Connection& connection, int status);
  void Send(Connection& connection);
  void AnswerSent(Connection& connection);
  void Watch(Connection& connection, uint32_t events);
  void Unwatch(Connection& connection);
  void Close(Connection& connection);

  Engine& engine_;
  int epoll_ = -1;
  int wake_ = -1;
  std::atomic<bool> exit_{false};
  // Off while every socket the server may hold is taken: the listening
  // socket stays readable, and watching it then would wake this thread
  // again and again for connections it may not take.
  bool listening_ = true;
  std::thread thread_;
  std::vector<std::unique_ptr<Connection>> connections_;
  // Closed in this loop turn: an event later in the same turn may still name them.
  std::vector<std::unique_ptr<Connection>> closed_;
  std::mutex resumeLock_;
  std::vector<Connection*> resumed_;
  std::unique_ptr<char[]> readBuffer_ = std::make_unique<char[]>(kReadSize);
  class DateLine;
  std::unique_ptr<DateLine> date_;
  Clock::time_point now_ = Clock::now();
  Clock::time_point nextSweep_ = now_;
};

HttpServer::Engine::Engine(HttpServer& server, const HttpLimits& limits, int listenSocket)
    : server_(server),
      limits_(limits),
      listen_(listenSocket),
      pollerCount_(PollingThreads()),
      connections_(AccountLimits(limits, pollerCount_),
                   [&server](const std::vector<HttpConnections::Id>& ids) { server.ResumeHeld(ids); }, server.Now),
      watcher_([this](std::stop_token stop) { connections_.WatchDeadlines(stop); }) {
  for (unsigned i = pollerCount_; i > 0; --i) pollers_.push_back(std::make_unique<Poller>(*this));
  spare_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
  for (auto& poller : pollers_) poller->Start();
}

HttpConnections::Limits HttpServer::Engine::AccountLimits(const HttpLimits& limits, unsigned pollers) {
  const FileBudget files = FilesForConnections(limits.MaxConnections, pollers);
  HttpConnections::Limits account;
  account.MaxConnections = files.Connections;
  account.MaxPerAddress = limits.MaxConnectionsPerAddress;
  account.MaxSockets = files.Sockets;
  account.RequestTime = std::chrono::seconds(limits.RequestTimeoutSeconds);
  account.HoldTime = std::chrono::seconds(limits.HoldTimeoutSeconds);
  return account;
}

// The pollers close what connections are left when they end. The listening
// socket is closed last, when no thread can accept from it, so that its
// number is never taken for a socket opened since.
HttpServer::Engine::~Engine() {
  StopAccepting();
  for (auto& poller : pollers_) poller->Exit();
  pollers_.clear();
  watcher_ = {};
  if (spare_ >= 0) close(spare_);
  close(listen_);
}

// Connections not accepted yet are refused by the system from now on.
void HttpServer::Engine::StopAccepting() {
  {
    std::lock_guard<std::mutex> hold(acceptLock_);
    accepting_ = false;
    for (auto& poller : pollers_) poller->StopAccepting();
  }
  shutdown(listen_, SHUT_RDWR);
}

void HttpServer::Engine::WatchListening(int epoll) {
  std::lock_guard<std::mutex> hold(acceptLock_);
  if (!accepting_) return;
  epoll_event listening = ListeningEvent();
  epoll_ctl(epoll, EPOLL_CTL_ADD, listen_, &listening);
}

void HttpServer::Engine::WaitForRequestsToEnd() {
  std::unique_lock<std::mutex> hold(requestsLock_);
  requestsEnded_.wait_for(hold, kStopGrace, [this] { return requests_ == 0; });
}

void HttpServer::Engine::RequestBegan() { ++requests_; }

void HttpServer::Engine::RequestEnded() {
  if (--requests_ != 0) return;
  std::lock_guard<std::mutex> hold(requestsLock_);
  requestsEnded_.notify_all();
}

void HttpServer::Engine::TurnAwayWithoutAFile() {
  std::lock_guard<std::mutex> hold(spareLock_);
  if (spare_ >= 0) close(spare_);
  const int socket = accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (socket >= 0) TurnAway(socket);
  spare_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
}

// The "Date" header's line, made again when the second changes.
class HttpServer::Poller::DateLine {
public:
  std::string_view Now();

private:
  time_t second_ = -1;
  char text_[64] = {};
  size_t length_ = 0;
};

// In English whatever the program's locale, as HTTP has it.
std::string_view HttpServer::Poller::DateLine::Now() {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const time_t second = time(nullptr);
  if (second != second_) {
    second_ = second;
    tm utc{};
    gmtime_r(&second, &utc);
    const int length = std::snprintf(text_, sizeof text_, "Date: %s, %02d %s %04d %02d:%02d:%02d GMT\r\n",
                                     kDays[utc.tm_wday], utc.tm_mday, kMonths[utc.tm_mon], utc.tm_year + 1900,
                                     utc.tm_hour, utc.tm_min, utc.tm_sec);
    length_ = length > 0 ? std::min(static_cast<size_t>(length), sizeof text_ - 1) : 0;
  }
  return {text_, length_};
}

HttpServer::Poller::Poller(Engine& engine) : engine_(engine), date_(std::make_unique<DateLine>()) {
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  epoll_event listening = ListeningEvent();
  epoll_event woken{EPOLLIN, {.u64 = kWakeMark}};
  if (epoll_ < 0 || wake_ < 0 || epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &woken) != 0 ||
      epoll_ctl(epoll_, EPOLL_CTL_ADD, engine.ListenSocket(), &listening) != 0) {
    const int code = errno;
    Release();
    ThrowSocketError(code);
  }
}

HttpServer::Poller::~Poller() { Release(); }

void HttpServer::Poller::Release() {
  if (epoll_ >= 0) close(epoll_);
  if (wake_ >= 0) close(wake_);
  epoll_ = wake_ = -1;
}

void HttpServer::Poller::Start() {
  thread_ = std::thread([this] { Run(); });
}

void HttpServer::Poller::Exit() {
  exit_ = true;
  Wake();
  if (thread_.joinable()) thread_.join();
}

void HttpServer::Poller::Wake() {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
}

void HttpServer::Poller::StopAccepting() { epoll_ctl(epoll_, EPOLL_CTL_DEL, engine_.ListenSocket(), nullptr); }

void HttpServer::Poller::Resume(Connection& connection) {
  std::lock_guard<std::mutex> hold(resumeLock_);
  resumed_.push_back(&connection);
}

void HttpServer::Poller::Run() {
  epoll_event events[kEventsPerWake];
  while (!exit_) {
    // Sockets freed on other threads are looked for at the sweeps.
    const int waitMs = connections_.empty() && listening_ ? -1 : static_cast<int>(kSweepInterval.count());
    const int ready = epoll_wait(epoll_, events, kEventsPerWake, waitMs);
    now_ = Clock::now();
    for (int i = 0; i < ready; ++i) {
      if (events[i].data.u64 == kWakeMark) {
        uint64_t count;
        [[maybe_unused]] const ssize_t read = ::read(wake_, &count, sizeof count);
        ResumeWaiting();
      } else if (events[i].data.u64 == kListenMark) {
        AcceptSome();
      } else {
        Ready(*static_cast<Connection*>(events[i].data.ptr), events[i].events);
      }
    }
    if (now_ >= nextSweep_) SweepStill(now_);
    closed_.clear();
    AcceptAgainIfRoom();
  }
  while (!connections_.empty()) Close(*connections_.back());
  closed_.clear();
}

void HttpServer::Poller::ResumeWaiting() {
  std::vector<Connection*> resumed;
  {
    std::lock_guard<std::mutex> hold(resumeLock_);
    resumed.swap(resumed_);
  }
  // A held connection stays open and held until it is asked again here: no
  // event, sweep or stop closes it before.
  for (Connection* connection : resumed) {
    Complete(*connection);
    GoOn(*connection);
  }
}

// Connections on which nothing moved for the idle time (if there is one) are
// closed, and refused ones whose client has not closed within the linger time.
void HttpServer::Poller::SweepStill(Clock::time_point now) {
  nextSweep_ = now + kSweepInterval;
  const unsigned idleSeconds = engine_.Limits().IdleTimeoutSeconds;
  const auto idle = std::chrono::seconds(idleSeconds);
  for (size_t i = connections_.size(); i-- > 0;) {
    Connection& connection = *connections_[i];
    const bool lingeredOut = connection.Is == Connection::Stage::Lingering && now >= connection.LingerEnd;
    const bool still = idleSeconds > 0 && connection.Is != Connection::Stage::Held && now - connection.Moved >= idle;
    if (lingeredOut || still) Close(connection);
  }
}

// Connections are taken while they find a socket to hold; the others wait
// in the system's queue while the connections shut down meanwhile close.
void HttpServer::Poller::AcceptSome() {
  for (int i = 0; i < kAcceptsPerWake && engine_.Connections().SocketsLeft(); ++i) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int socket =
        accept4(engine_.ListenSocket(), reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket >= 0) {
      Take(socket, peer);
    } else if (errno == EMFILE || errno == ENFILE) {
      engine_.TurnAwayWithoutAFile();
    } else if (errno != ECONNABORTED && errno != EINTR) {
      return;  // none left, or the socket is closing
    }
  }
  if (!engine_.Connections().SocketsLeft()) {
    epoll_ctl(epoll_, EPOLL_CTL_DEL, engine_.ListenSocket(), nullptr);
    listening_ = false;
  }
}

void HttpServer::Poller::AcceptAgainIfRoom() {
  if (listening_ || !engine_.Connections().SocketsLeft()) return;
  engine_.WatchListening(epoll_);
  listening_ = true;
}

// A connection the account has room for is read at once: a browser sends its
// request as soon as it is connected, and often it is there already.
void HttpServer::Poller::Take(int socket, const sockaddr_in& peer) {
  HttpConnections& account = engine_.Connections();
  const std::optional<HttpConnections::Id> id = account.Admit(socket, peer.sin_addr.s_addr);
  if (!id) {
    TurnAway(socket);
    return;
  }
  account.Added(*id, true);
  auto connection = std::make_unique<Connection>(socket, *id, peer.sin_addr.s_addr, engine_.Limits(), now_);
  connection->Slot = connections_.size();
  connections_.push_back(std::move(connection));
  Connection& taken = *connections_.back();
  ReadFrom(taken);
  GoOn(taken);
}

void HttpServer::Poller::Ready(Connection& connection, uint32_t events) {
  if (connection.Socket < 0) return;
  switch (connection.Is) {
    case Connection::Stage::Reading:
      ReadFrom(connection);
      break;
    case Connection::Stage::Lingering:
      return Linger(connection);
    case Connection::Stage::Writing:
      if (events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) Send(connection);
      break;
    case Connection::Stage::Held:
      return;
  }
  GoOn(connection);
}

// A connection that reads again first takes up the bytes of its next
// requests that came with the last one, then waits for more.
void HttpServer::Poller::GoOn(Connection& connection) {
  if (connection.Socket < 0 || connection.Is != Connection::Stage::Reading) return;
  if (!connection.Unread.empty()) {
    const std::string unread = std::move(connection.Unread);
    connection.Unread.clear();
    Serve(connection, unread);
  }
  if (connection.Socket >= 0 && connection.Is == Connection::Stage::Reading) Watch(connection, EPOLLIN);
}

// One read a wake, into the poller's buffer: what is left is read at the
// next one. None while nothing has come; 0 when the client has gone (or the
// account shut the connection down).
std::optional<size_t> HttpServer::Poller::ReadSome(Connection& connection) {
  ssize_t got;
  do got = recv(connection.Socket, readBuffer_.get(), kReadSize, 0);
  while (got < 0 && errno == EINTR);
  if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return std::nullopt;
  return got > 0 ? static_cast<size_t>(got) : 0;
}

void HttpServer::Poller::ReadFrom(Connection& connection) {
  const std::optional<size_t> got = ReadSome(connection);
  if (!got) return;
  if (*got == 0) return Close(connection);
  connection.Moved = now_;
  Serve(connection, std::string_view(readBuffer_.get(), *got));
}

void HttpServer::Poller::Linger(Connection& connection) {
  const std::optional<size_t> got = ReadSome(connection);
  if (!got) return;
  connection.Lingered += *got;
  if (*got == 0 || connection.Lingered > kMostLingerBytes) Close(connection);
}

// Goes through the requests in bytes as long as the connection reads; what
// is left when it stops (an answer on its way, a request held) waits.
void HttpServer::Poller::Serve(Connection& connection, std::string_view bytes) {
  HttpRequestReader& reader = connection.Reader;
  while (connection.Socket >= 0 && connection.Is == Connection::Stage::Reading && !bytes.empty()) {
    bytes.remove_prefix(reader.Read(bytes));
    if (reader.LineRead() && !connection.Counted) {
      connection.Counted = true;
      engine_.RequestBegan();
      engine_.Connections().RequestBegan(connection.Id);
    }
    switch (reader.Is()) {
      case HttpRequestReader::State::Whole:
        connection.MoreCame = !bytes.empty();
        Complete(connection);
        break;
      case HttpRequestReader::State::Refused:
        return Refuse(connection, reader.Refusal());
      case HttpRequestReader::State::Body:
        if (reader.Head().ExpectContinue && !connection.Continued) TellToGoOn(connection);
        break;
      default:
        break;
    }
  }
  if (connection.Socket >= 0 && !bytes.empty()) connection.Unread.assign(bytes);
}

// "100 Continue" to a client that waits for it before its body. Where the
// socket has no room for it, the client sends its body after a wait of its
// own; a part of it would garble the answer, so the connection ends then.
void HttpServer::Poller::TellToGoOn(Connection& connection) {
  static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
  connection.Continued = true;
  const ssize_t sent = send(connection.Socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  if (sent >= 0 && static_cast<size_t>(sent) != kContinue.size()) Close(connection);
}

// The whole request is there: the handler answers it now or holds it. A
// connection shut down meanwhile (its client gone, or room made) is not
// answered; one that gives way is answered without being held, with the
// busy answer where the handler has none.
void HttpServer::Poller::Complete(Connection& connection) {
  HttpRequestReader& reader = connection.Reader;
  if (connection.Is == Connection::Stage::Reading) {
    const HttpRequestHead& head = reader.Head();
    connection.Request = HttpRequest{head.Method,      head.Path,   head.RawQuery, FormatIPv4(ntohl(connection.Address)),
                                     head.Credentials, head.Cookie, reader.TakeBody()};
  }
  HttpServer& server = engine_.Server();
  for (;;) {
    switch (engine_.Connections().Answering(connection.Id)) {
      case HttpConnections::Answer::Gone:
        return Close(connection);
      case HttpConnections::Answer::GivingWay:
        connection.GivingWay = true;
        connection.Request.MayBeHeld = false;
        break;
      case HttpConnections::Answer::Now:
        break;
    }
    const uint64_t round = server.ResumeRound();
    const HttpAnswer answer = AskHandler(connection.Request);
    if (answer) return Answer(connection, *answer);
    if (connection.GivingWay) return Refuse(connection, 503);
    switch (server.Hold(connection, *this, round)) {
      case Holding::Held:
        connection.Is = Connection::Stage::Held;
        Unwatch(connection);
        return;
      case Holding::Stopping:
        return Refuse(connection, 503);
      case Holding::AskAgain:
        break;
    }
  }
}

HttpAnswer HttpServer::Poller::AskHandler(const HttpRequest& request) {
  const auto& handler = engine_.Server().OnCommandGet;
  if (!handler) return PlainAnswer(404);
  try {
    return handler(request);
  } catch (...) {
    // What went wrong stays inside: the browser learns only that it did.
    return PlainAnswer(500);
  }
}

// An answer to HEAD carries the length of the body it leaves out; one that
// asks for a name and password carries none.
void HttpServer::Poller::Answer(Connection& connection, const HttpResponse& response) {
  const bool challenge = response.Status == 401 && !response.Realm.empty();
  const std::string_view body = challenge              ? std::string_view()
                                : response.SharedBody ? std::string_view(*response.SharedBody)
                                                       : std::string_view(response.Body);
  const bool keep = connection.Reader.Head().KeepAlive && !connection.Refused && !connection.GivingWay;
  std::string& head = connection.Out;
  head.assign("HTTP/1.1 ");
  AppendNumber(head, static_cast<uint64_t>(response.Status));
  head.append(" ").append(ReasonPhrase(response.Status)).append("\r\n").append(date_->Now());
  if (challenge) {
    AppendHeader(head, "WWW-Authenticate", "Basic realm=\"" + response.Realm + "\"");
  } else {
    AppendHeader(head, "Content-Type", response.ContentType);
    if (!response.SetCookie.empty()) AppendHeader(head, "Set-Cookie", response.SetCookie);
  }
  if (!keep) head.append("Connection: close\r\n");
  head.append("Content-Length: ");
  AppendNumber(head, body.size());
  head.append("\r\n\r\n");
  if (connection.Reader.Head().Method != "HEAD") {
    if (response.SharedBody && !challenge)
      connection.SharedOut = response.SharedBody;
    else
      head.append(body);
  }
  connection.Is = Connection::Stage::Writing;
  Send(connection);
}

// A refused request ends its connection: nothing more the client sends is read.
void HttpServer::Poller::Refuse(Connection& connection, int status) {
  engine_.Connections().Answering(connection.Id);
  connection.Refused = true;
  Answer(connection, PlainAnswer(status));
}

void HttpServer::Poller::Send(Connection& connection) {
  for (;;) {
    const std::string_view shared = connection.SharedOut ? *connection.SharedOut : std::string_view();
    const size_t total = connection.Out.size() + shared.size();
    if (connection.OutSent == total) return AnswerSent(connection);
    iovec parts[2];
    int count = 0;
    if (connection.OutSent < connection.Out.size())
      parts[count++] = {connection.Out.data() + connection.OutSent, connection.Out.size() - connection.OutSent};
    const size_t sharedFrom =
        connection.OutSent > connection.Out.size() ? connection.OutSent - connection.Out.size() : 0;
    if (sharedFrom < shared.size())
      parts[count++] = {const_cast<char*>(shared.data()) + sharedFrom, shared.size() - sharedFrom};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = static_cast<size_t>(count);
    const ssize_t sent = sendmsg(connection.Socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (sent <= 0) return Close(connection);
    connection.OutSent += static_cast<size_t>(sent);
    connection.Moved = now_;
  }
  // The rest goes out as the client reads; its last part need not wait for
  // the client's acknowledgement of the part before.
  if (!connection.SentInParts) {
    const int on = 1;
    setsockopt(connection.Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    connection.SentInParts = true;
  }
  Watch(connection, EPOLLOUT);
}

// A kept connection reads its next request. One that ends is closed at once
// unless its client may still be sending (a refusal, bytes after the request,
// a request with a body, after which some clients send a line end, an answer
// it read slowly): closing with bytes unread would reset the connection and
// lose what of the answer the client has not read yet, so it is read to its
// end first.
void HttpServer::Poller::AnswerSent(Connection& connection) {
  if (connection.Counted) {
    connection.Counted = false;
    engine_.RequestEnded();
  }
  const HttpRequestHead& head = connection.Reader.Head();
  const bool ends = connection.Refused || connection.GivingWay || !head.KeepAlive;
  const bool maySendOn = connection.Refused || connection.MoreCame || connection.SentInParts ||
                         head.Chunked || head.ContentLength > 0;
  if (ends && !maySendOn) return Close(connection);
  if (ends) {
    engine_.Connections().Lingering(connection.Id);
    shutdown(connection.Socket, SHUT_WR);
    connection.Is = Connection::Stage::Lingering;
    connection.LingerEnd = now_ + kLingerTime;
    return Watch(connection, EPOLLIN);
  }
  engine_.Connections().AnswerSent(connection.Id);
  connection.Is = Connection::Stage::Reading;
  connection.Reader.Next();
  connection.Continued = false;
  connection.MoreCame = false;
  connection.Request = HttpRequest{};
  connection.Out.clear();
  connection.SharedOut.reset();
  connection.OutSent = 0;
}

void HttpServer::Poller::Watch(Connection& connection, uint32_t events) {
  if (connection.Events == events) return;
  epoll_event event{events, {.ptr = &connection}};
  if (epoll_ctl(epoll_, connection.Events == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, connection.Socket, &event) != 0)
    return Close(connection);
  connection.Events = events;
}

void HttpServer::Poller::Unwatch(Connection& connection) {
  if (connection.Events != 0) epoll_ctl(epoll_, EPOLL_CTL_DEL, connection.Socket, nullptr);
  connection.Events = 0;
}

// The account lets go of the connection before its socket is closed, so
// that it never shuts down a number reused since.
void HttpServer::Poller::Close(Connection& connection) {
  if (connection.Socket < 0) return;
  if (connection.Counted) engine_.RequestEnded();
  connection.Counted = false;
  engine_.Connections().Closed(connection.Id);
  // A program started meanwhile may hold a copy of the socket until it has
  // started: closing alone would leave the socket in the set.
  Unwatch(connection);
  close(connection.Socket);
  connection.Socket = -1;
  const size_t slot = connection.Slot;
  closed_.push_back(std::move(connections_[slot]));
  if (slot + 1 != connections_.size()) {
    connections_[slot] = std::move(connections_.back());
    connections_[slot]->Slot = slot;
  }
  connections_.pop_back();
}

HttpServer::HttpServer(forms::Component* owner, std::string name) : forms::Component(owner, std::move(name)) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::SetActive(bool active) {
  if (active == Active()) return;
  if (active)
    Start();
  else
    Stop();
}

void HttpServer::Start() {
  uint16_t bound = 0;
  const int listenSocket = ListenOnEveryAddress(DefaultPort, bound);
  try {
    engine_ = std::make_unique<Engine>(*this, Limits, listenSocket);
  } catch (...) {
    close(listenSocket);
    throw;
  }
  boundPort_ = bound;
}

void HttpServer::Stop() {
  if (!engine_) return;
  {
    std::lock_guard<std::mutex> hold(heldLock_);
    stopping_ = true;
  }
  ResumeHeld();
  engine_->StopAccepting();
  engine_->WaitForRequestsToEnd();
  engine_.reset();
  boundPort_ = 0;
  std::lock_guard<std::mutex> hold(heldLock_);
  stopping_ = false;
}

// The polling threads are woken while the lock is held: a stop takes it
// before it ends them, and from then on no request is held.
void HttpServer::ResumeHeld() {
  std::lock_guard<std::mutex> hold(heldLock_);
  ++resumeRound_;
  std::vector<Poller*> owners;
  for (const HeldRequest& request : held_) {
    request.Owner->Resume(*request.Waiting);
    if (std::find(owners.begin(), owners.end(), request.Owner) == owners.end()) owners.push_back(request.Owner);
  }
  held_.clear();
  for (Poller* owner : owners) owner->Wake();
}

size_t HttpServer::HeldCount() const {
  std::lock_guard<std::mutex> hold(heldLock_);
  return held_.size();
}

uint64_t HttpServer::ResumeRound() const {
  std::lock_guard<std::mutex> hold(heldLock_);
  return resumeRound_;
}

// A hold decided before a resume would wait for a change already made: the
// handler is asked again instead, as it is for a connection that gave way or
// was shut down since it was asked. The account learns of the hold under the
// lock that its resumes take, so that none of them misses it.
HttpServer::Holding HttpServer::Hold(Connection& connection, Poller& poller, uint64_t roundAsked) {
  std::lock_guard<std::mutex> hold(heldLock_);
  if (stopping_) return Holding::Stopping;
  if (roundAsked != resumeRound_ || !engine_->Connections().Held(connection.Id)) return Holding::AskAgain;
  held_.push_back({&connection, &poller});
  return Holding::Held;
}

// The held requests of these connections are asked again; a connection not
// held (being asked already) learns what became of it when it is asked.
void HttpServer::ResumeHeld(const std::vector<HttpConnections::Id>& ids) {
  std::lock_guard<std::mutex> hold(heldLock_);
  std::vector<Poller*> owners;
  std::erase_if(held_, [&](const HeldRequest& request) {
    if (std::find(ids.begin(), ids.end(), request.Waiting->Id) == ids.end()) return false;
    request.Owner->Resume(*request.Waiting);
    if (std::find(owners.begin(), owners.end(), request.Owner) == owners.end()) owners.push_back(request.Owner);
    return true;
  });
  for (Poller* owner : owners) owner->Wake();
}

}  // namespace net
