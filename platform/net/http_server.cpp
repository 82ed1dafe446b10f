#include "platform/net/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <string_view>
#include <thread>

#include "platform/net/http_connections.h"

namespace net {

namespace {

// How long Stop lets requests that are being answered finish.
constexpr auto kStopGrace = std::chrono::seconds(1);
// What one connection may take of memory, the request head included: a
// ceiling above the limits the server checks itself.
constexpr size_t kConnectionMemory = 32 * 1024;
// Polling threads: enough to serve a hall of phones at the rate a page server
// is expected to, few enough to leave the program's own work its cores.
constexpr unsigned kMostPollingThreads = 4;
// Connections taken from the listening socket at one wake of a polling thread.
constexpr int kAcceptsPerWake = 64;
constexpr int kEventsPerWake = 16;
// Sockets beside the connections: the program's own files and sockets.
constexpr rlim_t kOtherFiles = 256;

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
// they and the rest of the program take, up to what the system allows it.
unsigned ConnectionsTheFilesAllow(unsigned wanted) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return wanted;
  // A connection being closed keeps its socket a moment longer.
  const rlim_t needed = kOtherFiles + 2 * static_cast<rlim_t>(wanted);
  if (files.rlim_cur < needed) {
    files.rlim_cur = std::min(needed, files.rlim_max);
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
  }
  if (files.rlim_cur >= needed) return wanted;
  return files.rlim_cur > kOtherFiles ? static_cast<unsigned>((files.rlim_cur - kOtherFiles) / 2) : 1;
}

std::string PeerAddress(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr || info->client_addr->sa_family != AF_INET) return "";
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text, sizeof text);
  return text;
}

HttpConnections::Id ConnectionId(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  return info ? reinterpret_cast<HttpConnections::Id>(info->socket_context) : 0;
}

std::optional<BasicCredentials> CredentialsOf(MHD_Connection* connection) {
  char* password = nullptr;
  char* user = MHD_basic_auth_get_username_password(connection, &password);
  std::optional<BasicCredentials> credentials;
  if (user) credentials = BasicCredentials{user, password ? password : ""};
  MHD_free(user);
  MHD_free(password);
  return credentials;
}

MHD_Result AddHeaderSize(void* total, MHD_ValueKind, const char* key, const char* value) {
  *static_cast<size_t*>(total) += std::strlen(key) + (value ? std::strlen(value) : 0);
  return MHD_YES;
}

size_t HeadersSize(MHD_Connection* connection) {
  size_t total = 0;
  MHD_get_connection_values(connection, MHD_HEADER_KIND, &AddHeaderSize, &total);
  return total;
}

// Whether a request's head announces more body than may come: a declared
// length beyond the limit (or one that is no number), or, where no body may
// come at all, one sent in chunks.
bool TooMuchBodyAnnounced(MHD_Connection* connection, size_t maxBody) {
  if (MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING))
    return maxBody == 0;
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
  if (!value) return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long length = std::strtoull(value, &end, 10);
  return errno != 0 || end == value || length > maxBody;
}

HttpResponse PlainAnswer(int status, const char* text) { return HttpResponse{status, "text/plain", text, "", ""}; }

void ReleaseSharedBody(void* body) { delete static_cast<std::shared_ptr<const std::string>*>(body); }

// The body as the answer's own copy, or as the shared bytes, kept alive until
// libmicrohttpd lets go of the answer.
MHD_Response* ResponseWithBody(const HttpResponse& response, bool withBody) {
  if (withBody && response.SharedBody) {
    const std::string& bytes = *response.SharedBody;
    auto* keeper = new std::shared_ptr<const std::string>(response.SharedBody);
    MHD_Response* reply = MHD_create_response_from_buffer_with_free_callback_cls(
        bytes.size(), const_cast<char*>(bytes.data()), &ReleaseSharedBody, keeper);
    if (!reply) delete keeper;
    return reply;
  }
  const std::string_view body = withBody ? std::string_view(response.Body) : std::string_view();
  return MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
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

// One request, from its first line to its completion.
struct RequestState {
  HttpConnections::Id Connection = 0;
  size_t TargetLength = 0;
  std::string RawQuery;
  bool HeadSeen = false;
  bool Refused = false;
  size_t BodyBytes = 0;
  std::string Body;  // kept while within the limit
};

// The last answer made from shared bytes, queued again for every request
// that gets the same: most browsers are given the same page.
struct SharedAnswer {
  std::shared_ptr<const std::string> Body;
  int Status = 0;
  std::string ContentType, SetCookie;
  MHD_Response* Reply = nullptr;

  bool Same(const HttpResponse& response) const {
    return Reply && Body == response.SharedBody && Status == response.Status &&
           ContentType == response.ContentType && SetCookie == response.SetCookie;
  }
};

class HttpServer::Engine {
public:
  Engine(HttpServer& server, const HttpLimits& limits, int listenSocket);
  ~Engine();

  void StopAccepting();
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
  HttpServer& server_;
  const HttpLimits limits_;
  int listen_;
  HttpConnections connections_;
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

// A polling thread with the libmicrohttpd daemon that serves the
// connections it accepts.
class HttpServer::Poller {
public:
  explicit Poller(Engine& engine);
  ~Poller();
  void Start();
  void Exit();
  // Thread-safe: the thread looks at its connections again.
  void Wake();
  void StopAccepting();

  // Called back by libmicrohttpd in this poller's thread.
  void ConnectionStarted(MHD_Connection* connection, void** context);
  MHD_Result Serve(MHD_Connection* connection, const char* url, const char* method, const char* uploadData,
                   size_t* uploadSize, RequestState& state);
  Engine& Owner() { return engine_; }

private:
  void Release();
  void Run();
  void AcceptSome();
  void Take(int socket, const sockaddr_in& peer);
  MHD_Result Complete(MHD_Connection* connection, const char* url, const char* method, RequestState& state);
  HttpAnswer AskHandler(const HttpRequest& request);
  MHD_Result Answer(MHD_Connection* connection, const HttpResponse& response);
  MHD_Result Refuse(MHD_Connection* connection, RequestState& state, int status, const char* text);
  MHD_Response* SharedReply(const HttpResponse& response);

  Engine& engine_;
  MHD_Daemon* daemon_ = nullptr;
  int epoll_ = -1;
  int wake_ = -1;
  std::atomic<bool> exit_{false};
  std::thread thread_;
  // The socket being handed to the daemon, which starts its connection
  // before MHD_add_connection returns.
  struct Adding {
    int Socket = -1;
    HttpConnections::Id Connection = 0;
  } adding_;
  SharedAnswer shared_;
};

namespace {

void* RequestStarted(void* poller, const char* uri, MHD_Connection* connection) {
  auto& self = *static_cast<HttpServer::Poller*>(poller);
  self.Owner().RequestBegan();
  auto* state = new RequestState;
  state->Connection = ConnectionId(connection);
  state->TargetLength = std::strlen(uri);
  if (const char* query = std::strchr(uri, '?')) state->RawQuery = query + 1;
  self.Owner().Connections().RequestBegan(state->Connection);
  return state;
}

void ConnectionChanged(void* poller, MHD_Connection* connection, void** context,
                       MHD_ConnectionNotificationCode code) {
  auto& self = *static_cast<HttpServer::Poller*>(poller);
  if (code == MHD_CONNECTION_NOTIFY_STARTED)
    self.ConnectionStarted(connection, context);
  else
    self.Owner().Connections().Closed(reinterpret_cast<HttpConnections::Id>(*context));
}

// A connection answered in full may carry another request.
void RequestCompleted(void* poller, MHD_Connection*, void** context, MHD_RequestTerminationCode code) {
  auto& self = *static_cast<HttpServer::Poller*>(poller);
  auto* state = static_cast<RequestState*>(*context);
  *context = nullptr;
  if (state && code == MHD_REQUEST_TERMINATED_COMPLETED_OK && !state->Refused)
    self.Owner().Connections().AnswerSent(state->Connection);
  delete state;
  self.Owner().RequestEnded();
}

MHD_Result Access(void* poller, MHD_Connection* connection, const char* url, const char* method, const char*,
                  const char* uploadData, size_t* uploadSize, void** context) {
  auto* state = static_cast<RequestState*>(*context);
  if (!state) return MHD_NO;
  return static_cast<HttpServer::Poller*>(poller)->Serve(connection, url, method, uploadData, uploadSize, *state);
}

}  // namespace

HttpServer::Engine::Engine(HttpServer& server, const HttpLimits& limits, int listenSocket)
    : server_(server),
      limits_(limits),
      listen_(listenSocket),
      connections_(HttpConnections::Limits{ConnectionsTheFilesAllow(limits.MaxConnections),
                                           limits.MaxConnectionsPerAddress,
                                           std::chrono::seconds(limits.RequestTimeoutSeconds)},
                   server.Now),
      watcher_([this](std::stop_token stop) { connections_.WatchDeadlines(stop); }) {
  for (unsigned i = PollingThreads(); i > 0; --i) pollers_.push_back(std::make_unique<Poller>(*this));
  spare_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
  for (auto& poller : pollers_) poller->Start();
}

// Connections that carry no request are closed by stopping the daemons. The
// listening socket is closed last, when no thread can accept from it, so
// that its number is never taken for a socket opened since.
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
  for (auto& poller : pollers_) poller->StopAccepting();
  shutdown(listen_, SHUT_RDWR);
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

HttpServer::Poller::Poller(Engine& engine) : engine_(engine) {
  const HttpLimits& limits = engine.Limits();
  // Each daemon could take every connection; the account above keeps them
  // within the limits.
  daemon_ = MHD_start_daemon(
      MHD_USE_EPOLL | MHD_USE_NO_LISTEN_SOCKET | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_TURBO, 0, nullptr, nullptr,
      &Access, this,                                                            //
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,                    //
      MHD_OPTION_CONNECTION_LIMIT, 2 * limits.MaxConnections,                  //
      MHD_OPTION_CONNECTION_TIMEOUT, limits.IdleTimeoutSeconds,                 //
      MHD_OPTION_NOTIFY_CONNECTION, &ConnectionChanged, this,                   //
      MHD_OPTION_URI_LOG_CALLBACK, &RequestStarted, this,                       //
      MHD_OPTION_NOTIFY_COMPLETED, &RequestCompleted, this,                     //
      MHD_OPTION_END);
  if (!daemon_) ThrowSocketError(EIO);
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_EPOLL_FD);
  // Each new connection wakes one thread, which takes what has queued up.
  epoll_event listening{EPOLLIN | EPOLLEXCLUSIVE, {.fd = engine.ListenSocket()}};
  epoll_event served{EPOLLIN, {.fd = info ? info->epoll_fd : -1}};
  epoll_event woken{EPOLLIN, {.fd = wake_}};
  if (epoll_ < 0 || wake_ < 0 || !info || epoll_ctl(epoll_, EPOLL_CTL_ADD, info->epoll_fd, &served) != 0 ||
      epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &woken) != 0 ||
      epoll_ctl(epoll_, EPOLL_CTL_ADD, engine.ListenSocket(), &listening) != 0) {
    const int code = errno;
    Release();
    ThrowSocketError(code);
  }
}

HttpServer::Poller::~Poller() { Release(); }

void HttpServer::Poller::Release() {
  if (daemon_) MHD_stop_daemon(daemon_);
  daemon_ = nullptr;
  if (shared_.Reply) MHD_destroy_response(shared_.Reply);
  shared_.Reply = nullptr;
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

void HttpServer::Poller::Run() {
  epoll_event events[kEventsPerWake];
  while (!exit_) {
    MHD_UNSIGNED_LONG_LONG timeout = 0;
    const int waitMs = MHD_get_timeout(daemon_, &timeout) == MHD_YES
                           ? static_cast<int>(std::min<MHD_UNSIGNED_LONG_LONG>(timeout, 60000))
                           : -1;
    const int ready = epoll_wait(epoll_, events, kEventsPerWake, waitMs);
    for (int i = 0; i < ready; ++i) {
      if (events[i].data.fd == wake_) {
        uint64_t count;
        [[maybe_unused]] const ssize_t read = ::read(wake_, &count, sizeof count);
      } else if (events[i].data.fd == engine_.ListenSocket()) {
        AcceptSome();
      }
    }
    MHD_run(daemon_);
  }
}

void HttpServer::Poller::AcceptSome() {
  for (int i = 0; i < kAcceptsPerWake; ++i) {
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
}

// The connection goes to the daemon when the account has room for it.
void HttpServer::Poller::Take(int socket, const sockaddr_in& peer) {
  const std::optional<HttpConnections::Id> id = engine_.Connections().Admit(socket, peer.sin_addr.s_addr);
  // Held requests whose clients have gone end when asked again.
  if (engine_.Connections().TakeHeldShutDown()) engine_.Server().ResumeHeld();
  if (!id) {
    TurnAway(socket);
    return;
  }
  adding_ = {socket, *id};
  const bool taken =
      MHD_add_connection(daemon_, socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == MHD_YES;
  adding_ = {};
  engine_.Connections().Added(*id, taken);
}

void HttpServer::Poller::ConnectionStarted(MHD_Connection* connection, void** context) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
  const bool adding = info && info->connect_fd == adding_.Socket;
  *context = adding ? reinterpret_cast<void*>(adding_.Connection) : nullptr;
}

MHD_Result HttpServer::Poller::Serve(MHD_Connection* connection, const char* url, const char* method,
                                     const char* uploadData, size_t* uploadSize, RequestState& state) {
  const HttpLimits& limits = engine_.Limits();
  if (!state.HeadSeen) {
    state.HeadSeen = true;
    if (state.TargetLength > limits.MaxTarget) return Refuse(connection, state, 414, "URI Too Long");
    if (HeadersSize(connection) > limits.MaxHeaders)
      return Refuse(connection, state, 431, "Request Header Fields Too Large");
    if (TooMuchBodyAnnounced(connection, limits.MaxBody)) return Refuse(connection, state, 413, "Payload Too Large");
    return MHD_YES;
  }
  if (*uploadSize != 0) {
    state.BodyBytes += *uploadSize;
    if (state.BodyBytes <= limits.MaxBody) state.Body.append(uploadData, *uploadSize);
    *uploadSize = 0;
    return MHD_YES;
  }
  if (state.BodyBytes > limits.MaxBody) return Refuse(connection, state, 413, "Payload Too Large");
  return Complete(connection, url, method, state);
}

// The whole request is there: the handler answers it now or holds it.
MHD_Result HttpServer::Poller::Complete(MHD_Connection* connection, const char* url, const char* method,
                                        RequestState& state) {
  // A connection shut down meanwhile (its client gone, or room made) is not answered.
  if (!engine_.Connections().Answering(state.Connection)) return MHD_NO;
  const std::string_view verb = method;
  if (verb != "GET" && verb != "HEAD" && verb != "POST") return Refuse(connection, state, 405, "Method Not Allowed");
  const char* cookie = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_COOKIE);
  const HttpRequest request{std::string(verb), url,    state.RawQuery, PeerAddress(connection),
                            CredentialsOf(connection), cookie ? cookie : "", state.Body};
  HttpServer& server = engine_.Server();
  for (;;) {
    const uint64_t round = server.ResumeRound();
    const HttpAnswer answer = AskHandler(request);
    if (answer) return Answer(connection, *answer);
    switch (server.Hold(connection, *this, round)) {
      case Holding::Held:
        engine_.Connections().Held(state.Connection);
        return MHD_YES;
      case Holding::Stopping:
        return Refuse(connection, state, 503, "Service Unavailable");
      case Holding::AskAgain:
        break;
    }
  }
}

HttpAnswer HttpServer::Poller::AskHandler(const HttpRequest& request) {
  const auto& handler = engine_.Server().OnCommandGet;
  if (!handler) return PlainAnswer(404, "Not Found");
  try {
    return handler(request);
  } catch (...) {
    // What went wrong stays inside: the browser learns only that it did.
    return PlainAnswer(500, "Internal Server Error");
  }
}

// A refused request ends its connection: nothing more the client sends is read.
MHD_Result HttpServer::Poller::Refuse(MHD_Connection* connection, RequestState& state, int status,
                                      const char* text) {
  state.Refused = true;
  engine_.Connections().Answering(state.Connection);
  MHD_Response* reply = ResponseWithBody(PlainAnswer(status, text), true);
  if (!reply) return MHD_NO;
  MHD_add_response_header(reply, MHD_HTTP_HEADER_CONNECTION, "close");
  MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain");
  const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(status), reply);
  MHD_destroy_response(reply);
  return queued;
}

// libmicrohttpd leaves the body out of an answer to HEAD.
MHD_Result HttpServer::Poller::Answer(MHD_Connection* connection, const HttpResponse& response) {
  const bool challenge = response.Status == MHD_HTTP_UNAUTHORIZED && !response.Realm.empty();
  if (!challenge && response.SharedBody) {
    MHD_Response* reply = SharedReply(response);
    return reply ? MHD_queue_response(connection, static_cast<unsigned>(response.Status), reply) : MHD_NO;
  }
  MHD_Response* reply = ResponseWithBody(response, !challenge);
  if (!reply) return MHD_NO;
  MHD_Result queued;
  if (challenge) {
    queued = MHD_queue_basic_auth_fail_response(connection, response.Realm.c_str(), reply);
  } else {
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, response.ContentType.c_str());
    if (!response.SetCookie.empty())
      MHD_add_response_header(reply, MHD_HTTP_HEADER_SET_COOKIE, response.SetCookie.c_str());
    queued = MHD_queue_response(connection, static_cast<unsigned>(response.Status), reply);
  }
  MHD_destroy_response(reply);
  return queued;
}

MHD_Response* HttpServer::Poller::SharedReply(const HttpResponse& response) {
  if (shared_.Same(response)) return shared_.Reply;
  if (shared_.Reply) MHD_destroy_response(shared_.Reply);
  shared_ = SharedAnswer{response.SharedBody, response.Status, response.ContentType, response.SetCookie,
                         ResponseWithBody(response, true)};
  if (!shared_.Reply) return nullptr;
  MHD_add_response_header(shared_.Reply, MHD_HTTP_HEADER_CONTENT_TYPE, response.ContentType.c_str());
  if (!response.SetCookie.empty())
    MHD_add_response_header(shared_.Reply, MHD_HTTP_HEADER_SET_COOKIE, response.SetCookie.c_str());
  return shared_.Reply;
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

void HttpServer::ResumeHeld() {
  std::vector<HeldRequest> resumed;
  {
    std::lock_guard<std::mutex> hold(heldLock_);
    ++resumeRound_;
    for (const HeldRequest& request : held_) MHD_resume_connection(request.Connection);
    resumed.swap(held_);
  }
  // The daemons learn of it from their threads, which are woken once each.
  std::vector<Poller*> owners;
  for (const HeldRequest& request : resumed)
    if (std::find(owners.begin(), owners.end(), request.Owner) == owners.end()) owners.push_back(request.Owner);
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
// handler is asked again instead.
HttpServer::Holding HttpServer::Hold(MHD_Connection* connection, Poller& poller, uint64_t roundAsked) {
  std::lock_guard<std::mutex> hold(heldLock_);
  if (stopping_) return Holding::Stopping;
  if (roundAsked != resumeRound_) return Holding::AskAgain;
  MHD_suspend_connection(connection);
  held_.push_back({connection, &poller});
  return Holding::Held;
}

}  // namespace net
