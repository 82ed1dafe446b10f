#pragma once
// A small HTTP server component on libmicrohttpd. It listens on every IPv4
// address of the machine and serves requests from a few polling threads
// (poll), each with its share of the connections; a connection stays open
// for the client's next request unless the client asks to close it. A handler
// may hold a request: the connection is suspended (it keeps no thread) until
// ResumeHeld, when the handler is asked again. Requests are bounded: the
// request line and headers together, the body, the number of connections (in
// all and from one address), the idle time and the time a request head may
// take to arrive, the first on a connection as each next one.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/forms/component.h"
#include "platform/net/udp_server.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace net {

struct BasicCredentials {
  std::string User;
  std::string Password;
};

struct HttpRequest {
  std::string Method;
  std::string Path;      // percent escapes decoded, without the query
  std::string RawQuery;  // the text after the first "?", as it came
  std::string PeerIP;    // dotted IPv4
  std::optional<BasicCredentials> Credentials;
  std::string Cookie;  // the "Cookie" header as sent; empty without one
  std::string Body;    // as sent, within Limits.MaxBody
};

struct HttpResponse {
  int Status = 200;
  std::string ContentType = "text/html";
  std::string Body;
  // With status 401: the realm the browser asks the name and password for;
  // such an answer carries no content.
  std::string Realm;
  // Sent as a "Set-Cookie" header when not empty.
  std::string SetCookie;
  // Sent in place of Body when set: bytes that many answers share, not copied.
  std::shared_ptr<const std::string> SharedBody = nullptr;
};

// What the handler decides for a request: an answer now, or nothing yet.
using HttpAnswer = std::optional<HttpResponse>;

struct HttpLimits {
  size_t MaxTarget = 4 * 1024;             // path and query as sent; longer gets 414
  size_t MaxHeaders = 8 * 1024;            // names and values of all headers; more gets 431
  size_t MaxBody = 64 * 1024;              // more gets 413
  unsigned MaxConnections = 1000;          // shared out among the polling threads
  unsigned MaxConnectionsPerAddress = 64;  // more from one address are closed at once
  unsigned IdleTimeoutSeconds = 15;
  // A connection whose request line and headers are not all there by then
  // (counted from its opening, or from the answer before) is closed, however
  // slowly it keeps sending; and while more than three quarters of
  // MaxConnections wait for their heads, the oldest of them is closed.
  // Trickling clients cannot keep the connections from browsers.
  unsigned HeadTimeoutSeconds = 5;
};

class HttpServer : public forms::Component {
public:
  HttpServer(forms::Component* owner, std::string name);
  ~HttpServer() override;

  uint16_t DefaultPort = 80;
  HttpLimits Limits;

  // Runs in the server's threads, several at once, for every GET, HEAD and
  // POST request; it must not wait for the user-interface thread. An
  // exception gives status 500 with a fixed text.
  std::function<HttpAnswer(const HttpRequest&)> OnCommandGet;

  bool Active() const { return daemon_ != nullptr; }
  // Starting binds DefaultPort on every address (0: a free port) and throws
  // SocketError when that fails. Stopping returns when every connection has
  // ended: held requests are asked once more first, and what they answer
  // within a short grace is sent.
  void SetActive(bool active);
  // The port bound while active.
  uint16_t BoundPort() const { return boundPort_; }

  // Thread-safe: every held request is handed to the handler again.
  void ResumeHeld();
  size_t HeldCount() const;

  // Called back by libmicrohttpd.
  struct RequestState;
  int Serve(MHD_Connection* connection, const char* url, const char* method, const char* uploadData,
            size_t* uploadSize, RequestState& state);
  void RequestBegan();
  void RequestEnded();
  void AwaitHead(MHD_Connection* connection);
  void HeadArrived(MHD_Connection* connection);

private:
  void Start();
  void Stop();
  int Answer(MHD_Connection* connection, const HttpResponse& response, bool closeAfter = false);
  int Refuse(MHD_Connection* connection, int status, const char* text);
  HttpAnswer AskHandler(const HttpRequest& request);
  bool Hold(MHD_Connection* connection, uint64_t roundAsked);
  void WaitForRequestsToEnd();
  void CloseLateHeads(std::stop_token stop);
  std::optional<std::chrono::steady_clock::time_point> ShutDownLateHeads();
  void ShutDownOldestHead();

  MHD_Daemon* daemon_ = nullptr;
  uint16_t boundPort_ = 0;
  mutable std::mutex heldLock_;
  std::vector<MHD_Connection*> held_;
  uint64_t resumeRound_ = 0;  // counts ResumeHeld, so that a hold decided before one is not kept
  bool stopping_ = false;
  std::mutex requestsLock_;
  std::condition_variable requestsEnded_;
  unsigned requests_ = 0;  // from the request line to the answer sent or the connection lost

  // Connections whose request head is not complete yet, with their sockets
  // and deadlines; a watcher thread shuts down the late ones.
  struct PendingHead {
    int Socket;
    std::chrono::steady_clock::time_point Deadline;
  };
  std::mutex headsLock_;
  std::condition_variable_any headsChanged_;
  std::map<MHD_Connection*, PendingHead> pendingHeads_;
  std::jthread headWatcher_;
};

}  // namespace net
