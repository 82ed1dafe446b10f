#include "platform/net/http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

namespace net {

namespace {

// How long Stop lets requests that are being answered finish.
constexpr auto kStopGrace = std::chrono::seconds(1);
constexpr int kListenBacklog = 511;
// What one connection may take of memory, the request head included: a
// ceiling above the limits the server checks itself.
constexpr size_t kConnectionMemory = 32 * 1024;
// Polling threads: enough to serve a hall of phones at the rate a page server
// is expected to, few enough to leave the program's own work its cores.
constexpr unsigned kMostPollingThreads = 4;

unsigned PollingThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostPollingThreads); }

[[noreturn]] void ThrowSocketError(int code) {
  throw SocketError("Socket error " + std::to_string(code) + ": " + std::strerror(code), code);
}

int ListenOnEveryAddress(uint16_t port, uint16_t& bound) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) ThrowSocketError(errno);
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(port);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, kListenBacklog) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    const int code = errno;
    close(fd);
    ThrowSocketError(code);
  }
  bound = ntohs(address.sin_port);
  return fd;
}

std::string PeerAddress(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr || info->client_addr->sa_family != AF_INET) return "";
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text, sizeof text);
  return text;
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

std::optional<size_t> DeclaredBodyLength(MHD_Connection* connection) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
  if (!value) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const unsigned long long length = std::strtoull(value, &end, 10);
  if (errno != 0 || end == value) return SIZE_MAX;
  return static_cast<size_t>(length);
}

HttpResponse PlainAnswer(int status, const char* text) { return HttpResponse{status, "text/plain", text, "", ""}; }

}  // namespace

// One request, from its first line to its completion.
struct HttpServer::RequestState {
  size_t targetLength = 0;
  std::string rawQuery;
  bool headSeen = false;
  size_t bodyBytes = 0;
  std::string body;  // kept while within the limit
};

namespace {

void* RequestStarted(void* server, const char* uri, MHD_Connection*) {
  static_cast<HttpServer*>(server)->RequestBegan();
  auto* state = new HttpServer::RequestState;
  state->targetLength = std::strlen(uri);
  if (const char* query = std::strchr(uri, '?')) state->rawQuery = query + 1;
  return state;
}

// A connection leaves the list of pending heads before libmicrohttpd closes
// its socket, so the watcher never shuts down a socket number reused since.
void ConnectionChanged(void* server, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
  auto* self = static_cast<HttpServer*>(server);
  if (code == MHD_CONNECTION_NOTIFY_STARTED)
    self->AwaitHead(connection);
  else
    self->HeadArrived(connection);
}

// A connection answered in full may carry another request: its head is
// awaited as the first one was. One that closes leaves the list again.
void RequestCompleted(void* server, MHD_Connection* connection, void** context, MHD_RequestTerminationCode code) {
  delete static_cast<HttpServer::RequestState*>(*context);
  *context = nullptr;
  auto* self = static_cast<HttpServer*>(server);
  self->RequestEnded();
  if (code == MHD_REQUEST_TERMINATED_COMPLETED_OK) self->AwaitHead(connection);
}

void ReleaseSharedBody(void* body) { delete static_cast<std::shared_ptr<const std::string>*>(body); }

// The body as the answer's own copy, or as the shared bytes, kept alive until
// libmicrohttpd has sent them.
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

MHD_Result Access(void* server, MHD_Connection* connection, const char* url, const char* method, const char*,
                  const char* uploadData, size_t* uploadSize, void** context) {
  auto* state = static_cast<HttpServer::RequestState*>(*context);
  if (!state) return MHD_NO;
  return static_cast<MHD_Result>(
      static_cast<HttpServer*>(server)->Serve(connection, url, method, uploadData, uploadSize, *state));
}

}  // namespace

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
  const int fd = ListenOnEveryAddress(DefaultPort, boundPort_);
  // poll, not epoll: over epoll, libmicrohttpd's quiesce takes the listening
  // socket out of each thread's set while the thread may be doing the same,
  // and aborts the program when it loses that race.
  const unsigned flags = MHD_USE_POLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
  daemon_ = MHD_start_daemon(
      flags, 0, nullptr, nullptr, &Access, this,                                                   //
      MHD_OPTION_LISTEN_SOCKET, fd,                                                                //
      MHD_OPTION_THREAD_POOL_SIZE, PollingThreads(),                                               //
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,                                       //
      MHD_OPTION_CONNECTION_LIMIT, Limits.MaxConnections,                                          //
      MHD_OPTION_PER_IP_CONNECTION_LIMIT, Limits.MaxConnectionsPerAddress,                         //
      MHD_OPTION_CONNECTION_TIMEOUT, Limits.IdleTimeoutSeconds,                                    //
      MHD_OPTION_NOTIFY_CONNECTION, &ConnectionChanged, this,                                      //
      MHD_OPTION_URI_LOG_CALLBACK, &RequestStarted, this,                                          //
      MHD_OPTION_NOTIFY_COMPLETED, &RequestCompleted, this,                                        //
      MHD_OPTION_END);
  if (!daemon_) {
    close(fd);
    boundPort_ = 0;
    ThrowSocketError(EIO);
  }
  headWatcher_ = std::jthread([this](std::stop_token stop) { CloseLateHeads(stop); });
}

void HttpServer::Stop() {
  if (!daemon_) return;
  {
    std::lock_guard<std::mutex> hold(heldLock_);
    stopping_ = true;
    ++resumeRound_;
    for (MHD_Connection* connection : held_) MHD_resume_connection(connection);
    held_.clear();
  }
  const int listenFd = MHD_quiesce_daemon(daemon_);
  WaitForRequestsToEnd();
  headWatcher_ = {};
  MHD_stop_daemon(daemon_);
  daemon_ = nullptr;
  if (listenFd >= 0) close(listenFd);
  boundPort_ = 0;
  std::lock_guard<std::mutex> hold(heldLock_);
  stopping_ = false;
}

// Connections that carry no request are closed by MHD_stop_daemon; the grace
// only lets answers under way go out.
void HttpServer::WaitForRequestsToEnd() {
  std::unique_lock<std::mutex> hold(requestsLock_);
  requestsEnded_.wait_for(hold, kStopGrace, [this] { return requests_ == 0; });
}

void HttpServer::RequestBegan() {
  std::lock_guard<std::mutex> hold(requestsLock_);
  ++requests_;
}

void HttpServer::RequestEnded() {
  std::lock_guard<std::mutex> hold(requestsLock_);
  if (--requests_ == 0) requestsEnded_.notify_all();
}

void HttpServer::AwaitHead(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
  if (!info) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Limits.HeadTimeoutSeconds);
  std::lock_guard<std::mutex> hold(headsLock_);
  // Deadlines come in the order heads are awaited: the watcher needs waking
  // only when it had none to wait for.
  const bool watcherIdle = pendingHeads_.empty();
  pendingHeads_[connection] = PendingHead{info->connect_fd, deadline};
  if (pendingHeads_.size() > Limits.MaxConnections / 4 * 3) ShutDownOldestHead();
  if (watcherIdle) headsChanged_.notify_all();
}

// A quarter of the connections stays free for browsers whose heads come at
// once: when more wait for theirs, the one that has waited longest goes.
void HttpServer::ShutDownOldestHead() {
  const auto oldest = std::min_element(pendingHeads_.begin(), pendingHeads_.end(), [](const auto& a, const auto& b) {
    return a.second.Deadline < b.second.Deadline;
  });
  shutdown(oldest->second.Socket, SHUT_RDWR);
  pendingHeads_.erase(oldest);
}

void HttpServer::HeadArrived(MHD_Connection* connection) {
  std::lock_guard<std::mutex> hold(headsLock_);
  pendingHeads_.erase(connection);
}

// Runs in the watcher thread until the server stops: it sleeps until the
// next deadline, or until a head is awaited while none is.
void HttpServer::CloseLateHeads(std::stop_token stop) {
  std::unique_lock<std::mutex> hold(headsLock_);
  while (!stop.stop_requested()) {
    const std::optional<std::chrono::steady_clock::time_point> next = ShutDownLateHeads();
    if (next)
      headsChanged_.wait_until(hold, stop, *next, [] { return false; });
    else
      headsChanged_.wait(hold, stop, [this] { return !pendingHeads_.empty(); });
  }
}

// Shutting a socket down makes libmicrohttpd see it end and close the
// connection in its own thread. Gives the next deadline still to come.
std::optional<std::chrono::steady_clock::time_point> HttpServer::ShutDownLateHeads() {
  std::optional<std::chrono::steady_clock::time_point> next;
  const auto now = std::chrono::steady_clock::now();
  for (auto it = pendingHeads_.begin(); it != pendingHeads_.end();) {
    if (it->second.Deadline <= now) {
      shutdown(it->second.Socket, SHUT_RDWR);
      it = pendingHeads_.erase(it);
    } else {
      next = next ? std::min(*next, it->second.Deadline) : it->second.Deadline;
      ++it;
    }
  }
  return next;
}

void HttpServer::ResumeHeld() {
  std::lock_guard<std::mutex> hold(heldLock_);
  ++resumeRound_;
  for (MHD_Connection* connection : held_) MHD_resume_connection(connection);
  held_.clear();
}

size_t HttpServer::HeldCount() const {
  std::lock_guard<std::mutex> hold(heldLock_);
  return held_.size();
}

int HttpServer::Serve(MHD_Connection* connection, const char* url, const char* method, const char* uploadData,
                      size_t* uploadSize, RequestState& state) {
  if (!state.headSeen) {
    state.headSeen = true;
    HeadArrived(connection);
    if (state.targetLength > Limits.MaxTarget) return Refuse(connection, 414, "URI Too Long");
    if (HeadersSize(connection) > Limits.MaxHeaders)
      return Refuse(connection, 431, "Request Header Fields Too Large");
    const std::optional<size_t> declared = DeclaredBodyLength(connection);
    if (declared && *declared > Limits.MaxBody) return Refuse(connection, 413, "Payload Too Large");
    return MHD_YES;
  }
  if (*uploadSize != 0) {
    state.bodyBytes += *uploadSize;
    if (state.bodyBytes <= Limits.MaxBody) state.body.append(uploadData, *uploadSize);
    *uploadSize = 0;
    return MHD_YES;
  }
  if (state.bodyBytes > Limits.MaxBody) return Refuse(connection, 413, "Payload Too Large");
  const std::string verb = method;
  if (verb != "GET" && verb != "HEAD" && verb != "POST")
    return Refuse(connection, 405, "Method Not Allowed");
  const char* cookie = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_COOKIE);
  const HttpRequest request{verb, url, state.rawQuery, PeerAddress(connection), CredentialsOf(connection),
                            cookie ? cookie : "", state.body};
  for (;;) {
    uint64_t round;
    {
      std::lock_guard<std::mutex> hold(heldLock_);
      round = resumeRound_;
    }
    const HttpAnswer answer = AskHandler(request);
    if (answer) return Answer(connection, *answer);
    std::lock_guard<std::mutex> hold(heldLock_);
    if (stopping_) return Refuse(connection, 503, "Service Unavailable");
    if (round != resumeRound_) continue;
    MHD_suspend_connection(connection);
    held_.push_back(connection);
    return MHD_YES;
  }
}

HttpAnswer HttpServer::AskHandler(const HttpRequest& request) {
  if (!OnCommandGet) return PlainAnswer(404, "Not Found");
  try {
    return OnCommandGet(request);
  } catch (...) {
    // What went wrong stays inside: the browser learns only that it did.
    return PlainAnswer(500, "Internal Server Error");
  }
}

// A refused request ends its connection: nothing more the client sends is read.
int HttpServer::Refuse(MHD_Connection* connection, int status, const char* text) {
  return Answer(connection, PlainAnswer(status, text), true);
}

// libmicrohttpd leaves the body out of an answer to HEAD.
int HttpServer::Answer(MHD_Connection* connection, const HttpResponse& response, bool closeAfter) {
  const bool challenge = response.Status == MHD_HTTP_UNAUTHORIZED && !response.Realm.empty();
  MHD_Response* reply = ResponseWithBody(response, !challenge);
  if (!reply) return MHD_NO;
  if (closeAfter) MHD_add_response_header(reply, MHD_HTTP_HEADER_CONNECTION, "close");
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

}  // namespace net
