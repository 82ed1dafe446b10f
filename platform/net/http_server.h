#pragma once
// A small HTTP/1.1 server component. It listens on every IPv4 address of the
// machine. A few polling threads (epoll, so that an idle connection costs
// nothing; one per core the process may run on, at most four) each accept
// connections and serve them: one whose request came with it is answered at
// once and never watched; a connection stays open for the client's next
// request unless the client asks to close it. A handler may hold a request:
// the connection waits (it keeps no thread) until ResumeHeld, when the
// handler is asked again, or until its hold time or a new client that needs
// its slot, when it must answer. Requests are bounded (HttpRequestReader):
// the request line and headers together, the body, the time the whole
// request may take, the number of connections (in all and from one address)
// and the share of them that may wait for their requests (HttpConnections);
// the connections' sockets leave a reserve of the process's files to the
// rest of the program. A client beyond a limit is answered 503 at once,
// never left unread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/component.h"
#include "platform/net/http_connections.h"
#include "platform/net/http_request_reader.h"
#include "platform/net/udp_server.h"

namespace net {

struct HttpRequest {
  std::string Method;
  std::string Path;      // percent escapes decoded, without the query
  std::string RawQuery;  // the text after the first "?", as it came
  std::string PeerIP;    // dotted IPv4
  std::optional<BasicCredentials> Credentials;
  std::string Cookie;  // the "Cookie" header as sent; empty without one
  std::string Body;    // as sent, within Limits.MaxBody
  // False when the request must be answered now: a held request at its
  // hold time, or giving way to a new client.
  bool MayBeHeld = true;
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
  // Sent in place of Body when set: bytes that many answers share, sent
  // from where they are, not copied.
  std::shared_ptr<const std::string> SharedBody = nullptr;
};

// What the handler decides for a request: an answer now, or nothing yet.
using HttpAnswer = std::optional<HttpResponse>;

class HttpServer : public forms::Component {
public:
  HttpServer(forms::Component* owner, std::string name);
  ~HttpServer() override;

  uint16_t DefaultPort = 80;
  HttpLimits Limits;
  // The clock that request times and graces are counted on (tests hold it
  // still); read when the server starts.
  std::function<std::chrono::steady_clock::time_point()> Now = &std::chrono::steady_clock::now;

  // Runs in the server's threads, several at once, for every GET, HEAD and
  // POST request; it must not wait for the user-interface thread. An
  // exception gives status 500 with a fixed text.
  std::function<HttpAnswer(const HttpRequest&)> OnCommandGet;

  bool Active() const { return engine_ != nullptr; }
  // Starting binds DefaultPort on every address (0: a free port) and throws
  // SocketError when that fails. Stopping returns when every connection has
  // ended: held requests are asked once more first, and what they answer
  // within a short grace is sent.
  void SetActive(bool active);
  // The port bound while active.
  uint16_t BoundPort() const { return boundPort_; }

  // Thread-safe: every held request is handed to the handler again.
  void ResumeHeld();
  // Thread-safe: the held requests of these connections are.
  void ResumeHeld(const std::vector<HttpConnections::Id>& ids);
  size_t HeldCount() const;

  // The running server: its polling threads and their connections.
  class Engine;
  class Poller;
  class Connection;
  // Called by the polling threads for a request whose handler gave no
  // answer, asked in a resume round.
  enum class Holding { Held, AskAgain, Stopping };
  Holding Hold(Connection& connection, Poller& poller, uint64_t roundAsked);
  uint64_t ResumeRound() const;

private:
  void Start();
  void Stop();

  std::unique_ptr<Engine> engine_;
  uint16_t boundPort_ = 0;
  // The held requests outlive no engine: a stop resumes them all first.
  struct HeldRequest {
    Connection* Waiting;
    Poller* Owner;
  };
  mutable std::mutex heldLock_;
  std::vector<HeldRequest> held_;
  uint64_t resumeRound_ = 0;  // counts ResumeHeld, so that a hold decided before one is not kept
  bool stopping_ = false;
};

}  // namespace net
