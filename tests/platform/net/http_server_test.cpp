#include "platform/net/http_server.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/platform/net/http_test_client.h"
#include "tests/platform/net/private_network.h"

namespace {

using namespace std::chrono_literals;
using http_test::Clock;

// Entries of this process's epoll sets whose file it has closed: the system
// lists each set's entries in the set's fdinfo ("tfd: <fd> ... ino:<hex>"),
// and a number the process has closed is no longer that file, or none.
int EpollEntriesOfClosedFiles() {
  int stale = 0;
  for (const auto& info : std::filesystem::directory_iterator("/proc/self/fdinfo")) {
    std::ifstream lines(info.path());
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("tfd:")) continue;
      const int fd = std::stoi(line.substr(4));
      const unsigned long inode = std::stoul(line.substr(line.find(" ino:") + 5), nullptr, 16);
      struct stat file {};
      stale += stat(("/proc/self/fd/" + std::to_string(fd)).c_str(), &file) != 0 || file.st_ino != inode;
    }
  }
  return stale;
}

// Polls a condition that another thread makes true, up to a deadline.
template <class Condition>
bool Eventually(Condition condition, std::chrono::milliseconds within = 5000ms) {
  const Clock::time_point deadline = Clock::now() + within;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

// Each case binds its ports in a network namespace of its own where it may
// make one (as root).
class HttpServerTest : public ::testing::Test {
protected:
  HttpServerTest() : server(nullptr, "IdHTTPServer1") { server.DefaultPort = 0; }

  void Start(std::function<net::HttpAnswer(const net::HttpRequest&)> handler) {
    server.OnCommandGet = std::move(handler);
    server.SetActive(true);
    port = server.BoundPort();
  }
  // A handler that answers bytes with status and type: as the answer's own
  // bytes, or at /shared as bytes the answer shares.
  void StartServing(int status, const char* type, const std::string& bytes) {
    Start([status, type, &bytes](const net::HttpRequest& request) {
      net::HttpResponse response{status, type, "", "", ""};
      if (request.Path == "/shared")
        response.SharedBody = std::make_shared<const std::string>(bytes);
      else
        response.Body = bytes;
      return response;
    });
  }
  // A handler that answers "ok" and keeps what it was asked.
  void StartRecording() {
    Start([this](const net::HttpRequest& request) {
      std::lock_guard<std::mutex> hold(seenLock);
      seen.push_back(request);
      return net::HttpResponse{200, "text/plain", "ok", "", ""};
    });
  }
  // No request time, hold time or grace passes but what the test lets pass:
  // only what the test does frees a slot.
  void HoldTheClockStill() {
    server.Now = [this] { return stillTime.load(); };
  }
  // A handler that holds requests for /hold while it may, and answers the
  // rest, and those, "released".
  void StartHolding() {
    Start([](const net::HttpRequest& request) -> net::HttpAnswer {
      if (request.Path == "/hold" && request.MayBeHeld) return std::nullopt;
      return net::HttpResponse{200, "text/plain", "released", "", ""};
    });
  }
  size_t SeenCount() {
    std::lock_guard<std::mutex> hold(seenLock);
    return seen.size();
  }
  net::HttpRequest LastSeen() {
    std::lock_guard<std::mutex> hold(seenLock);
    return seen.empty() ? net::HttpRequest{} : seen.back();
  }
  // Sixty connections from as many addresses that send the start of a
  // request and wait, past the forty the server takes: browsers from
  // another address are answered at once all the same, and the oldest of
  // the waiting connections gave up its place unanswered.
  void ExpectBrowsersAnsweredBesideTrickling(const std::string& start) {
    HoldTheClockStill();
    server.Limits.MaxConnections = 40;
    StartRecording();
    std::vector<std::unique_ptr<http_test::Connection>> trickling;
    for (int i = 0; i < 60; ++i) {
      trickling.push_back(std::make_unique<http_test::Connection>(port, "127.0.1." + std::to_string(1 + i)));
      ASSERT_TRUE(trickling.back()->Send(start));
    }
    for (int request = 0; request < 20; ++request)
      EXPECT_EQ(http_test::Get(port, "/browser", "", "127.0.0.3", 1000ms).Body, "ok") << request;
    EXPECT_TRUE(trickling.front()->ClosedUnanswered(10000ms));
  }

  std::unique_ptr<nettest::PrivateNetwork> network = nettest::EnterOwnLoopback();
  std::atomic<Clock::time_point> stillTime{Clock::now()};
  net::HttpServer server;
  uint16_t port = 0;
  std::mutex seenLock;
  std::vector<net::HttpRequest> seen;
};

TEST_F(HttpServerTest, TheHandlerSeesMethodPathQueryPeerAndCredentials) {
  StartRecording();
  struct Case {
    std::string requestLine, headers, fromIP;
    std::string method, path, rawQuery;
    std::optional<std::pair<std::string, std::string>> credentials;
  } cases[] = {
      {"GET /a%20b?x=1+2&y=%E3 HTTP/1.1", "", "127.0.0.1", "GET", "/a b", "x=1+2&y=%E3", std::nullopt},
      {"HEAD /?hello HTTP/1.1", "", "127.0.0.2", "HEAD", "/", "hello", std::nullopt},
      {"POST /p HTTP/1.1", "Content-Length: 3\r\n", "127.0.0.3", "POST", "/p", "", std::nullopt},
      {"GET / HTTP/1.1", http_test::BasicAuthHeader("name", "pa:ss"), "127.0.0.1", "GET", "/", "",
       std::pair<std::string, std::string>{"name", "pa:ss"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requestLine);
    http_test::Connection connection(port, c.fromIP);
    ASSERT_TRUE(connection.Send(c.requestLine + "\r\nHost: x\r\nConnection: close\r\n" + c.headers + "\r\n" +
                                (c.method == "POST" ? "abc" : "")));
    const http_test::Reply reply = connection.Read(5000ms);
    ASSERT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Body, c.method == "HEAD" ? "" : "ok");
    const net::HttpRequest request = LastSeen();
    EXPECT_EQ(request.Method, c.method);
    EXPECT_EQ(request.Path, c.path);
    EXPECT_EQ(request.RawQuery, c.rawQuery);
    EXPECT_EQ(request.PeerIP, c.fromIP);
    ASSERT_EQ(request.Credentials.has_value(), c.credentials.has_value());
    if (c.credentials) {
      EXPECT_EQ(request.Credentials->User, c.credentials->first);
      EXPECT_EQ(request.Credentials->Password, c.credentials->second);
    }
  }
}

// A shared body is sent from the bytes the answer shares, which the handler
// may let go of at once. The date is in HTTP's own English form.
TEST_F(HttpServerTest, AnswersCarryStatusTypeAndUnchangedBytesAndCloseTheConnection) {
  const std::regex httpDate("(Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-3][0-9] "
                             "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4} [0-2][0-9]:[0-5][0-9]:[0-6][0-9] GMT");
  const std::string bytes("\xFF\xD8\x00\x82\xA0\r\n%s", 9);
  StartServing(201, "image/jpeg", bytes);
  for (const char* path : {"/", "/shared"}) {
    SCOPED_TRACE(path);
    const http_test::Reply reply = http_test::Get(port, path);
    EXPECT_EQ(reply.Status, 201);
    EXPECT_EQ(reply.Header("Content-Type"), "image/jpeg");
    EXPECT_TRUE(std::regex_match(reply.Header("Date"), httpDate)) << reply.Header("Date");
    EXPECT_EQ(reply.Body, bytes);
  }
}

TEST_F(HttpServerTest, AConnectionKeptOpenCarriesTheNextRequest) {
  StartRecording();
  http_test::Connection connection(port);
  ASSERT_TRUE(connection.Send("GET /first HTTP/1.1\r\nHost: x\r\n\r\n"));
  const http_test::Reply first = connection.ReadAnswer(5000ms);
  EXPECT_EQ(first.Body, "ok");
  EXPECT_EQ(first.Header("Connection"), "");
  ASSERT_TRUE(connection.Send(http_test::GetRequest("/second")));
  EXPECT_EQ(connection.Read(5000ms).Body, "ok");
  EXPECT_EQ(LastSeen().Path, "/second");
}

// Requests sent together are answered one after another, in their order;
// an HTTP/1.0 client, which reads its answer to the connection's end, is
// answered once.
TEST_F(HttpServerTest, RequestsSentTogetherAreAnsweredInTheirOrder) {
  Start([](const net::HttpRequest& request) {
    return net::HttpResponse{200, "text/plain", "[" + request.Path + request.Body + "]", "", ""};
  });
  http_test::Connection connection(port);
  ASSERT_TRUE(connection.Send("GET /a HTTP/1.1\r\nHost: x\r\n\r\n"
                              "POST /b HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n!\r\n0\r\n\r\n"
                              "GET /c HTTP/1.0\r\n\r\n"
                              "GET /never HTTP/1.1\r\nHost: x\r\n\r\n"));
  const http_test::Reply replies = connection.Read(5000ms);
  ASSERT_EQ(replies.Status, 200);
  const std::string& bytes = replies.Body;
  const size_t a = bytes.find("[/a]"), b = bytes.find("[/b!]"), c = bytes.find("[/c]");
  ASSERT_NE(c, std::string::npos) << bytes;
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_NE(bytes.find("Connection: close", b), std::string::npos);
  EXPECT_EQ(bytes.find("never"), std::string::npos);
}

// A client that waits for leave to send its body gets it at once.
TEST_F(HttpServerTest, AClientThatAsksBeforeSendingItsBodyIsToldToGoOn) {
  StartRecording();
  http_test::Connection connection(port);
  ASSERT_TRUE(connection.Send("POST /p HTTP/1.1\r\nHost: x\r\nConnection: close\r\nExpect: 100-continue\r\n"
                              "Content-Length: 4\r\n\r\n"));
  ASSERT_TRUE(Eventually([&] { return connection.Answered(); }));
  ASSERT_TRUE(connection.Send("body"));
  const http_test::Reply reply = connection.Read(5000ms);
  EXPECT_EQ(reply.Status, 100);
  EXPECT_TRUE(reply.Body.starts_with("HTTP/1.1 200 OK\r\n")) << reply.Body;
  EXPECT_EQ(LastSeen().Body, "body");
}

// An answer larger than the connection takes at once goes out as the
// client reads, whole, shared bytes and the answer's own alike.
TEST_F(HttpServerTest, AnAnswerLargerThanTheConnectionTakesReachesASlowReaderWhole) {
  std::string bytes(4 * 1024 * 1024, 0);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 >> 5);
  StartServing(200, "application/octet-stream", bytes);
  for (const char* path : {"/own", "/shared"}) {
    SCOPED_TRACE(path);
    http_test::Connection reader(port, "127.0.0.1", 0ms, "127.0.0.1", 4096);
    ASSERT_TRUE(reader.Send(http_test::GetRequest(path)));
    const http_test::Reply reply = reader.Read(20000ms);
    EXPECT_EQ(reply.Status, 200);
    EXPECT_TRUE(reply.Body == bytes) << reply.Body.size();
  }
}

// A client that sends on after its last request (the line end some clients
// add after a body, a request behind it) while it reads its answer slowly
// gets the whole answer: the connection is not reset under it.
TEST_F(HttpServerTest, AClientThatSendsOnAfterItsLastRequestGetsTheWholeAnswer) {
  std::string bytes(2 * 1024 * 1024, 0);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 >> 3);
  Start([&](const net::HttpRequest&) {
    net::HttpResponse response{200, "application/octet-stream", "", "", ""};
    response.SharedBody = std::make_shared<const std::string>(bytes);
    return response;
  });
  struct Case {
    const char* what;
    std::string request, afterAnswerBegins;
  } cases[] = {
      {"a body, then a line end", "POST / HTTP/1.0\r\nContent-Length: 4\r\n\r\nbody", "\r\n"},
      {"a close with a request behind it", http_test::GetRequest("/") + http_test::GetRequest("/more"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    http_test::Connection reader(port, "127.0.0.1", 0ms, "127.0.0.1", 4096);
    ASSERT_TRUE(reader.Send(c.request));
    ASSERT_TRUE(Eventually([&] { return reader.Answered(); }));
    ASSERT_TRUE(reader.Send(c.afterAnswerBegins));
    const http_test::Reply reply = reader.Read(20000ms);
    EXPECT_EQ(reply.Status, 200);
    EXPECT_TRUE(reply.Body == bytes) << reply.Body.size();
  }
}

// A line break in a header the handler gives would start a header of its
// own: it is left out.
TEST_F(HttpServerTest, AHeaderValueCannotAddAHeader) {
  Start([](const net::HttpRequest&) {
    return net::HttpResponse{200, "text/plain\r\nX-Type: 1", "ok", "", "a=1\r\nX-Cookie: 2"};
  });
  const http_test::Reply reply = http_test::Get(port, "/");
  EXPECT_EQ(reply.Header("X-Type"), "");
  EXPECT_EQ(reply.Header("X-Cookie"), "");
  EXPECT_EQ(reply.Header("Set-Cookie"), "a=1X-Cookie: 2");
  EXPECT_EQ(reply.Body, "ok");
}

// A program started meanwhile holds copies of the server's sockets until it
// has started. A connection whose client has gone is closed and forgotten
// all the same, and the server serves on.
TEST_F(HttpServerTest, AConnectionEndsWhileAnotherProcessHoldsACopyOfItsSocket) {
  StartRecording();
  http_test::Connection kept(port);
  ASSERT_TRUE(kept.Send("GET /kept HTTP/1.1\r\nHost: x\r\n\r\n"));
  ASSERT_EQ(kept.ReadAnswer(5000ms).Body, "ok");
  const auto openFiles = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
  };
  int release[2];
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = fork();
  if (child == 0) {  // holds its copies until the pipe ends
    close(release[1]);
    char byte;
    [[maybe_unused]] const ssize_t got = read(release[0], &byte, 1);
    _exit(0);
  }
  close(release[0]);
  const auto before = openFiles();
  kept.HangUp();
  ASSERT_TRUE(Eventually([&] { return openFiles() < before; }));
  EXPECT_EQ(EpollEntriesOfClosedFiles(), 0);
  for (int request = 0; request < 3; ++request) EXPECT_EQ(http_test::Get(port, "/after").Body, "ok");
  close(release[1]);
  waitpid(child, nullptr, 0);
}

// The head of a kept connection's next request has as long to arrive as the first one had.
TEST_F(HttpServerTest, AKeptConnectionWhoseNextHeadIsLateIsClosed) {
  server.Limits.RequestTimeoutSeconds = 1;
  StartRecording();
  http_test::Connection connection(port);
  ASSERT_TRUE(connection.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n"));
  ASSERT_EQ(connection.ReadAnswer(5000ms).Body, "ok");
  ASSERT_TRUE(connection.Send("GET / HTTP/1.1\r\nHost: x\r\nX-Slow: 1\r\n"));
  EXPECT_TRUE(connection.ClosedUnanswered(3000ms));
}

TEST_F(HttpServerTest, TheCookieHeaderReachesTheHandlerAndSetCookieTheBrowser) {
  Start([this](const net::HttpRequest& request) {
    std::lock_guard<std::mutex> hold(seenLock);
    seen.push_back(request);
    return net::HttpResponse{200, "text/plain", "ok", "", request.Cookie.empty() ? "" : "page=2; Path=/"};
  });
  for (const std::string& cookie : {std::string(), std::string("a=1; page=1")}) {
    SCOPED_TRACE(cookie);
    const http_test::Reply reply = http_test::Get(port, "/", cookie.empty() ? "" : "Cookie: " + cookie + "\r\n");
    EXPECT_EQ(LastSeen().Cookie, cookie);
    EXPECT_EQ(reply.Header("Set-Cookie"), cookie.empty() ? "" : "page=2; Path=/");
  }
}

TEST_F(HttpServerTest, UnauthorizedNamesTheRealmAndCarriesNoContent) {
  Start([](const net::HttpRequest&) { return net::HttpResponse{401, "text/html", "secret page", "the realm", ""}; });
  const http_test::Reply reply = http_test::Get(port, "/");
  EXPECT_EQ(reply.Status, 401);
  EXPECT_EQ(reply.Header("WWW-Authenticate"), "Basic realm=\"the realm\"");
  EXPECT_EQ(reply.Body, "");
}

TEST_F(HttpServerTest, AFailingHandlerGivesA500WithoutItsErrorText) {
  Start([](const net::HttpRequest&) -> net::HttpAnswer { throw std::runtime_error("/secret/path: disk full"); });
  const http_test::Reply reply = http_test::Get(port, "/");
  EXPECT_EQ(reply.Status, 500);
  EXPECT_EQ(reply.Body.find("secret"), std::string::npos);
  EXPECT_EQ(reply.Body.find("disk"), std::string::npos);
}

TEST_F(HttpServerTest, OversizedRequestsAreRefusedAndTheNextIsServed) {
  StartRecording();
  const std::string tenKilobytes(10 * 1024, 'a');
  struct Case {
    const char* what;
    std::string request;
    int status;
  } cases[] = {
      {"query", http_test::GetRequest("/?" + tenKilobytes), 414},
      {"query of a HEAD", "HEAD /?" + tenKilobytes + " HTTP/1.1\r\nHost: x\r\n\r\n", 414},
      {"header", http_test::GetRequest("/", "X-Big: " + tenKilobytes + "\r\n"), 431},
      {"declared body", "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000\r\n\r\n", 413},
      {"chunked body", "POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string("20000\r\n") +
                           std::string(0x20000, 'b') + "\r\n0\r\n\r\n", 413},
      {"method", "PUT / HTTP/1.1\r\nHost: x\r\n\r\n", 405},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    http_test::Connection connection(port);
    connection.Send(c.request);
    const http_test::Reply reply = connection.Read(2000ms);
    EXPECT_EQ(reply.Status, c.status);
    EXPECT_EQ(reply.Body.empty(), c.request.starts_with("HEAD"));
    EXPECT_EQ(http_test::Get(port, "/next").Body, "ok");
  }
  for (const net::HttpRequest& request : seen) EXPECT_EQ(request.Path, "/next");
}

TEST_F(HttpServerTest, HeldRequestsWaitWithoutAThreadAndAreAnsweredWhenResumed) {
  std::atomic<bool> open{false};
  std::atomic<int> asked{0};
  Start([&](const net::HttpRequest&) -> net::HttpAnswer {
    ++asked;
    if (!open) return std::nullopt;
    return net::HttpResponse{200, "text/plain", "released", "", ""};
  });
  std::vector<std::unique_ptr<http_test::Connection>> browsers;
  for (int i = 0; i < 3; ++i) {
    browsers.push_back(std::make_unique<http_test::Connection>(port));
    ASSERT_TRUE(browsers.back()->Send(http_test::GetRequest("/")));
  }
  ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 3; }));
  // Held without a thread: another request is still answered.
  server.ResumeHeld();
  ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 3 && asked >= 6; }));
  for (auto& browser : browsers) EXPECT_FALSE(browser->Answered());
  open = true;
  server.ResumeHeld();
  for (auto& browser : browsers) EXPECT_EQ(browser->Read(2000ms).Body, "released");
  EXPECT_EQ(server.HeldCount(), 0u);
}

TEST_F(HttpServerTest, StoppingReturnsWithHeldAndIdleConnectionsAndFreesThePort) {
  Start([](const net::HttpRequest&) -> net::HttpAnswer { return std::nullopt; });
  http_test::Connection idle(port);
  http_test::Connection held(port);
  ASSERT_TRUE(held.Send(http_test::GetRequest("/")));
  ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
  server.SetActive(false);
  EXPECT_FALSE(server.Active());
  EXPECT_EQ(held.Read(2000ms).Status, 503);
  server.DefaultPort = port;
  server.SetActive(true);
  EXPECT_EQ(server.BoundPort(), port);
}

TEST_F(HttpServerTest, APortInUseRaisesASocketErrorAndLeavesItInactive) {
  StartRecording();
  net::HttpServer second(nullptr, "second");
  second.DefaultPort = port;
  try {
    second.SetActive(true);
    ADD_FAILURE() << "bound a port in use";
  } catch (const net::SocketError& error) {
    EXPECT_EQ(error.Code(), EADDRINUSE);
  }
  EXPECT_FALSE(second.Active());
}

// Browsers keep arriving at a server at its connection limit while it stops,
// round after round: every stop ends with the server inactive.
TEST_F(HttpServerTest, StoppingWhileBrowsersKeepArrivingEndsCleanly) {
  server.Limits.MaxConnections = 8;
  for (int round = 0; round < 60; ++round) {
    StartRecording();
    const size_t servedBefore = SeenCount();
    std::atomic<bool> arriving = true;
    std::vector<std::jthread> browsers;
    for (int browser = 0; browser < 6; ++browser)
      browsers.emplace_back([&, from = "127.0.2." + std::to_string(1 + browser)] {
        std::vector<std::unique_ptr<http_test::Connection>> open;
        while (arriving) {
          open.push_back(std::make_unique<http_test::Connection>(port, from, 20ms));
          open.back()->Send(http_test::GetRequest("/arriving"));
          if (open.size() > 4) open.erase(open.begin());
        }
      });
    ASSERT_TRUE(Eventually([&] { return SeenCount() > servedBefore + 8; })) << round;
    server.SetActive(false);
    arriving = false;
    browsers.clear();
    EXPECT_FALSE(server.Active());
  }
}

// Beyond the connection limit, browsers wait to be taken rather than being
// dropped. They come from fifty addresses, as phones on a network do.
TEST_F(HttpServerTest, ManyConnectionsAtOnceAreAllAnswered) {
  StartRecording();
  constexpr int kBrowsers = 2000;
  std::vector<std::unique_ptr<http_test::Connection>> browsers;
  for (int i = 0; i < kBrowsers; ++i) {
    browsers.push_back(std::make_unique<http_test::Connection>(port, "127.0.0." + std::to_string(10 + i % 50)));
    ASSERT_TRUE(browsers.back()->Send(http_test::GetRequest("/many")));
  }
  EXPECT_EQ(http_test::Get(port, "/one-more").Body, "ok");
  int answered = 0;
  for (auto& browser : browsers) answered += browser->Read(5000ms).Body == "ok";
  EXPECT_EQ(answered, kBrowsers);
}

// Connections that never finish a request cannot keep a browser waiting;
// one address keeps at most its share open: beyond it, a connection either
// takes the place of one of its own that has waited past the grace, or is
// told to come back.
TEST_F(HttpServerTest, IdleConnectionsFromOneAddressLeaveRoomForBrowsers) {
  StartRecording();
  std::vector<std::unique_ptr<http_test::Connection>> idle;
  for (int i = 0; i < 2000; ++i) idle.push_back(std::make_unique<http_test::Connection>(port, "127.0.0.2"));
  EXPECT_EQ(http_test::Get(port, "/browser", "", "127.0.0.3", 1000ms).Body, "ok");
  const auto ended = [&] {
    return std::count_if(idle.begin(), idle.end(), [](const auto& connection) { return connection->Answered(); });
  };
  EXPECT_TRUE(Eventually([&] { return ended() >= 2000 - 64; }, 10000ms)) << ended();
}

// Clients that have gone give their slots back at once, though no request
// time or grace has passed: connections opened and closed unused (browsers
// open some ahead and drop them), and requests held for the next page whose
// browsers stopped waiting. With an address's share taken by them, the next
// browser from that address is served, and the held requests end.
TEST_F(HttpServerTest, ClientsThatHaveGoneMakeRoomAtOnce) {
  HoldTheClockStill();
  Start([](const net::HttpRequest& request) -> net::HttpAnswer {
    if (request.Path == "/hold") return std::nullopt;
    return net::HttpResponse{200, "text/plain", "ok", "", ""};
  });
  const std::string from = "127.0.0.5";
  const unsigned share = server.Limits.MaxConnectionsPerAddress;
  struct Case {
    const char* what;
    std::string sent;
    size_t held;
  } cases[] = {
      {"connections closed unused", "", 0},
      {"a request line begun", "GE", 0},
      {"requests held", http_test::GetRequest("/hold"), share},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::unique_ptr<http_test::Connection>> gone;
    for (unsigned i = 0; i < share; ++i) {
      gone.push_back(std::make_unique<http_test::Connection>(port, from));
      ASSERT_TRUE(gone.back()->Send(c.sent));
    }
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == c.held; }));
    for (auto& connection : gone) connection->HangUp();
    for (auto& connection : gone) ASSERT_TRUE(connection->HangUpTaken(5000ms));
    EXPECT_EQ(http_test::Get(port, "/browser", "", from).Body, "ok");
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 0; }));
  }
}

TEST_F(HttpServerTest, ConnectionsWhoseHeadIsLateAreClosed) {
  server.Limits.RequestTimeoutSeconds = 1;
  StartRecording();
  std::vector<std::unique_ptr<http_test::Connection>> trickling;
  for (int i = 0; i < 5; ++i) {
    trickling.push_back(std::make_unique<http_test::Connection>(port, "127.0.1." + std::to_string(1 + i)));
    ASSERT_TRUE(trickling.back()->Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: 1\r\n"));
  }
  for (auto& connection : trickling) EXPECT_TRUE(connection->ClosedUnanswered(3000ms));
  EXPECT_EQ(http_test::Get(port, "/browser").Body, "ok");
}

TEST_F(HttpServerTest, ConnectionsThatTrickleLeaveRoomForABrowserAtOnce) {
  ExpectBrowsersAnsweredBesideTrickling("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
}

// A request's body has the time its head had, counted from the same start:
// a body that trickles, or comes in chunks that never end, loses its
// connection as a head that trickles does.
TEST_F(HttpServerTest, ARequestWhoseBodyIsLateIsClosed) {
  server.Limits.RequestTimeoutSeconds = 1;
  StartRecording();
  const std::string cases[] = {
      "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 60000\r\n\r\na",
      "POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n",
  };
  for (const std::string& request : cases) {
    SCOPED_TRACE(request);
    http_test::Connection slow(port, "127.0.1.1");
    ASSERT_TRUE(slow.Send(request));
    EXPECT_TRUE(slow.ClosedUnanswered(10000ms));
  }
  EXPECT_EQ(SeenCount(), 0u);
}

// Where no request needs a body, one announced is refused as soon as the head
// is there, without waiting for it; a POST without a body is answered.
TEST_F(HttpServerTest, WithoutRoomForABodyAnAnnouncedOneIsRefusedAtOnce) {
  server.Limits.MaxBody = 0;
  StartRecording();
  struct Case {
    std::string head;
    int status;
  } cases[] = {
      {"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 60000\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    http_test::Connection client(port);
    ASSERT_TRUE(client.Send(c.head));
    EXPECT_EQ(client.ReadAnswer(5000ms).Status, c.status);
  }
  EXPECT_EQ(SeenCount(), 1u);
}

// Connections whose bodies trickle are held to the share of connections
// that may wait for their requests: a browser is answered at once.
TEST_F(HttpServerTest, BodiesThatTrickleLeaveRoomForABrowserAtOnce) {
  ExpectBrowsersAnsweredBesideTrickling("POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 60000\r\n\r\na");
}

// Every connection taken: requests held, and clients that keep their
// connections open after an answer (as floods of reconnecting clients do).
// A new browser takes the place of a kept connection at once.
TEST_F(HttpServerTest, KeptConnectionsMakeRoomForANewBrowser) {
  server.Limits.MaxConnections = 40;
  Start([](const net::HttpRequest& request) -> net::HttpAnswer {
    if (request.Path == "/hold") return std::nullopt;
    return net::HttpResponse{200, "text/plain", "ok", "", ""};
  });
  std::vector<std::unique_ptr<http_test::Connection>> clients;
  for (int i = 0; i < 10; ++i) {
    clients.push_back(std::make_unique<http_test::Connection>(port, "127.0.2." + std::to_string(1 + i)));
    ASSERT_TRUE(clients.back()->Send(http_test::GetRequest("/hold")));
  }
  ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 10; }));
  for (int i = 0; i < 30; ++i) {
    clients.push_back(std::make_unique<http_test::Connection>(port, "127.0.1." + std::to_string(1 + i)));
    ASSERT_TRUE(clients.back()->Send("GET /kept HTTP/1.1\r\nHost: x\r\n\r\n"));
    ASSERT_EQ(clients.back()->ReadAnswer(5000ms).Body, "ok");
  }
  for (int request = 0; request < 20; ++request)
    EXPECT_EQ(http_test::Get(port, "/browser", "", "127.0.0.3", 1000ms).Body, "ok") << request;
}

// A client beyond a limit is told so (503, come back), never cut off
// unanswered: here the connections of one address, all sending requests
// within their grace.
TEST_F(HttpServerTest, AClientBeyondItsAddressesShareIsAnswered503) {
  HoldTheClockStill();
  StartRecording();
  std::vector<std::unique_ptr<http_test::Connection>> sending;
  for (unsigned i = 0; i < server.Limits.MaxConnectionsPerAddress; ++i) {
    sending.push_back(std::make_unique<http_test::Connection>(port, "127.0.0.2"));
    ASSERT_TRUE(sending.back()->Send("GET / HTTP/1.1\r\nHost: x\r\n"));
  }
  const http_test::Reply refused = http_test::Get(port, "/", "", "127.0.0.2");
  EXPECT_EQ(refused.Status, 503);
  EXPECT_EQ(refused.Header("Connection"), "close");
  EXPECT_EQ(http_test::Get(port, "/", "", "127.0.0.3").Body, "ok");
}

// Refused requests whose clients keep their connections open (reading what
// comes, sending no more) give their slots back once their answers are
// written: a browser at another address is served while every slot
// would be theirs, whether they come from many addresses or from one.
TEST_F(HttpServerTest, RefusedRequestsGiveTheirSlotsBackOnceAnswered) {
  HoldTheClockStill();
  server.Limits.MaxConnections = 40;
  server.Limits.MaxBody = 0;
  StartRecording();
  struct Case {
    const char* what;
    std::string request;
    int status;
    int addresses;
  } cases[] = {
      {"bodies from many addresses", "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", 413, 20},
      {"malformed heads from many addresses", "GET / HTTP/1.1\r\nX: a\rb\r\n\r\n", 400, 20},
      {"bodies from one address", "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", 413, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::unique_ptr<http_test::Connection>> refused;
    for (int i = 0; i < 100; ++i) {
      refused.push_back(std::make_unique<http_test::Connection>(port, "127.0.1." + std::to_string(1 + i % c.addresses)));
      ASSERT_TRUE(refused.back()->Send(c.request));
      ASSERT_EQ(refused.back()->ReadAnswer(5000ms).Status, c.status) << i;
    }
    EXPECT_EQ(http_test::Get(port, "/browser", "", "127.0.0.3", 5000ms).Body, "ok");
  }
}

// Held requests count in their address's share, and are the first to give
// way to a new client: the oldest is answered at once (its connection then
// ends) and the newcomer takes its slot.
TEST_F(HttpServerTest, HeldRequestsGiveWayToANewClientAndAreAnswered) {
  HoldTheClockStill();
  server.Limits.MaxConnections = 40;
  StartHolding();
  std::vector<std::unique_ptr<http_test::Connection>> holding;
  for (int i = 0; i < 40; ++i) {
    holding.push_back(std::make_unique<http_test::Connection>(port, "127.0.2." + std::to_string(1 + i % 4)));
    ASSERT_TRUE(holding.back()->Send(http_test::GetRequest("/hold")));
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == holding.size(); }));
  }
  // The browsers keep their connections, as they do between their reloads.
  std::vector<std::unique_ptr<http_test::Connection>> browsers;
  for (int browser = 0; browser < 3; ++browser) {
    SCOPED_TRACE(browser);
    browsers.push_back(std::make_unique<http_test::Connection>(port, "127.0.0.3"));
    ASSERT_TRUE(browsers.back()->Send("GET /browser HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(browsers.back()->ReadAnswer(5000ms).Body, "released");
    const http_test::Reply gaveWay = holding[browser]->Read(5000ms);
    EXPECT_EQ(gaveWay.Body, "released");
    EXPECT_EQ(gaveWay.Header("Connection"), "close");
  }
  EXPECT_EQ(server.HeldCount(), 37u);
}

// A held request is answered at its hold time, however long the page stays
// the same; a handler that would hold it still gets the busy answer sent.
TEST_F(HttpServerTest, AHeldRequestIsAnsweredAtItsHoldTime) {
  HoldTheClockStill();
  server.Limits.HoldTimeoutSeconds = 30;
  server.Limits.RequestTimeoutSeconds = 1;  // how long the deadline watcher may sleep
  StartHolding();
  http_test::Connection held(port);
  ASSERT_TRUE(held.Send(http_test::GetRequest("/hold")));
  ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
  stillTime = stillTime.load() + 29s;
  http_test::Connection holdsOn(port, "127.0.0.2");
  ASSERT_TRUE(holdsOn.Send(http_test::GetRequest("/hold")));
  ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 2; }));
  stillTime = stillTime.load() + 1s;
  EXPECT_EQ(held.Read(5000ms).Body, "released");
  EXPECT_EQ(server.HeldCount(), 1u);
  EXPECT_FALSE(holdsOn.Answered());
}

}  // namespace
