// The internet window's HTTP client at its limits, against a local server.
#include <gtest/gtest.h>

#include <string>

#include "platform/net/http_client.h"
#include "platform/net/http_server.h"

namespace {

// Requests go to a real server on the loopback address, started in the constructor and stopped in
// the destructor, so a test needs no outside network. The handler turns the number in the path
// into a body of that many bytes, which lets a test pick the body size through its URL, and
// /missing answers 404 with a body of its own.
class InternetWindowHttpClientTest : public ::testing::Test {
protected:
  InternetWindowHttpClientTest() : server(nullptr, "Server"), client(nullptr, "IdHTTP1") {
    // Port 0 lets the system pick a free port, so Url can only be built from BoundPort once the
    // server is active.
    server.DefaultPort = 0;
    server.OnCommandGet = [this](const net::HttpRequest& request) -> net::HttpAnswer {
      if (request.Path == "/missing") return net::HttpResponse{.Status = 404, .Body = "gone"};
      return net::HttpResponse{.Body = std::string(std::stoul(request.Path.substr(1)), 'x')};
    };
    server.SetActive(true);
    client.Limits.MaxBody = 1000;
  }
  ~InternetWindowHttpClientTest() override { server.SetActive(false); }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server.BoundPort()) + path;
  }

  net::HttpServer server;
  net::HttpClient client;
};

TEST_F(InternetWindowHttpClientTest, ABodyUpToTheCapArrivesWholeOneByteMoreFails) {
  const net::HttpExchange atCap = client.Get(Url("/1000"));
  EXPECT_TRUE(atCap.Ok) << atCap.Error;
  EXPECT_EQ(atCap.Body.size(), 1000u);
  const net::HttpExchange over = client.Get(Url("/1001"));
  EXPECT_FALSE(over.Ok);
  EXPECT_TRUE(over.Body.empty());
}

TEST_F(InternetWindowHttpClientTest, AnErrorStatusOrAnotherSchemeIsAFailedExchange) {
  const net::HttpExchange missing = client.Get(Url("/missing"));
  EXPECT_FALSE(missing.Ok);
  EXPECT_EQ(missing.Status, 404);
  EXPECT_TRUE(missing.Body.empty());
  const net::HttpExchange file = client.Get("file:///etc/passwd");
  EXPECT_FALSE(file.Ok);
  // No HTTP answer was received, so there is no status to report, unlike the 404 above.
  EXPECT_EQ(file.Status, 0);
}

}  // namespace
