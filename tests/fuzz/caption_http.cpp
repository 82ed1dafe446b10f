// Bytes from a client, through the caption server's real HTTP server on
// loopback: whatever comes (heads, bodies announced or chunked, requests
// after requests, a connection closed at any point), nothing breaks, and a
// browser that comes next gets the page.
//
// The client closes as soon as it has sent, without reading: a connection
// that has sent its requests and then only half-closed may wait for the
// request time before the server notices, which would make every input
// that slow.
//
// Input: one byte of options (bit 0 sending, bit 1 name and pass phrase
// check, bit 2 client list, bit 3 the bytes go in two sends, split at the
// position the next byte gives), a second byte, then the bytes of the
// connection.
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/fuzz/fuzz_app.h"
#include "tests/platform/net/http_test_client.h"
#include "web_and_logs/caption_server.h"

namespace {

const std::string kPage = "<html>\r\n%s\r\ncaption\r\n</html>\r\n";
const std::string kServed = "<html>\r\n\r\ncaption\r\n</html>\r\n";

// Clients come from many addresses, the browser from one of its own: the
// connections an input leaves behind close at the request time, and many
// inputs a second must not fill one address's share.
constexpr int kClientAddresses = 200;
const char* const kBrowserAddress = "127.0.1.1";

struct Server {
  Server() {
    net::HttpServer& http = captions.Http();
    http.DefaultPort = 0;
    http.Limits.RequestTimeoutSeconds = 1;
    http.Limits.MaxConnections = 4000;
    http.SetActive(true);
    captions.SetPage(kPage);
  }
  std::optional<std::mutex> pageLock{std::in_place}, clientListLock{std::in_place}, snapshotLock{std::in_place};
  std::atomic<bool> pageServed{false};
  CaptionServer captions{nullptr, "CaptionServing",
                         CaptionServer::Shared{pageLock, clientListLock, snapshotLock, pageServed},
                         CaptionServer::Requests{[] {}, [] {}}, {"help"}};
};

Server& TheServer() {
  static Server server;
  return server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  Server& server = TheServer();
  const uint8_t bits = data[0];
  CaptionServerOptions options;
  options.Sending = bits & 1;
  options.Authenticate = bits & 2;
  options.User = "name";
  options.Password = "a password";
  options.ClientList = bits & 4;
  server.captions.SetOptions(options);
  const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t split = bits & 8 ? data[1] % (bytes.size() + 1) : bytes.size();

  static int input = 0;
  const uint16_t port = server.captions.Http().BoundPort();
  {
    http_test::Connection client(port, "127.0.0." + std::to_string(2 + input++ % kClientAddresses));
    if (!client.Connected()) std::abort();
    client.Send(bytes.substr(0, split));
    client.Send(bytes.substr(split));
  }
  options.Sending = true;
  options.Authenticate = false;
  server.captions.SetOptions(options);
  if (http_test::Get(port, "/", "", kBrowserAddress).Body != kServed) std::abort();
  return 0;
}
