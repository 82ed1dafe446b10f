#pragma once
// A stand-in for the address-exchange web server: the echo page and the room
// CGIs over an in-memory room table. It runs in the HTTP server's thread;
// a test reads what it kept under lock, or after the program's call returned.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/http_server.h"

namespace hanaso_test {

// A form body decoded as a server decodes it ("+" is a space).
std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body);

class RoomServer {
public:
  struct Posted {
    std::string path, body;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string Field(const std::string& name) const;
  };
  struct Room {
    std::string code;
    std::vector<std::pair<std::string, std::string>> members;  // name, address
  };

  // Listens on every address of the machine (of the namespace it runs in) at
  // port (0: a free one).
  explicit RoomServer(uint16_t port = 0);
  ~RoomServer();
  uint16_t Port() const { return http_.BoundPort(); }

  std::mutex lock;
  int echoStatus = 200;
  // The echo page as sent; without one, the page frames the address the
  // request came from, as the real server's page does.
  std::optional<std::string> echoPage;
  std::optional<std::string> roomReply;  // when set, every room CGI answers it
  std::atomic<bool> silent{false};
  std::map<std::string, Room> rooms;
  std::vector<Posted> posts;

private:
  net::HttpAnswer Answer(const net::HttpRequest& request);
  // A join lists the PC under the address its request came from.
  std::string RoomList(const Posted& posted, const std::string& peer);

  net::HttpServer http_;
};

}  // namespace hanaso_test
