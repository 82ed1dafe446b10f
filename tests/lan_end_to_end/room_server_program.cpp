// The address-exchange server as a program of its own, for tests that start
// it inside a network namespace:
//   room_server_program <port> <room> <access code>
// serves the echo page and the room CGIs on every address of its namespace,
// with one empty room, writes "ready" once it listens and ends when its
// standard input closes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "tests/support/room_server.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: room_server_program <port> <room> <access code>\n", stderr);
    return 2;
  }
  const int port = std::atoi(argv[1]);
  if (port <= 0 || port > 65535) {
    std::fputs("the port is out of range\n", stderr);
    return 2;
  }
  try {
    hanaso_test::RoomServer server(static_cast<uint16_t>(port));
    {
      std::lock_guard<std::mutex> hold(server.lock);
      server.rooms[argv[2]] = {argv[3], {}};
    }
    std::puts("ready");
    std::fflush(stdout);
    char chunk[256];
    while (read(STDIN_FILENO, chunk, sizeof chunk) > 0) {
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cannot serve: %s\n", error.what());
    return 1;
  }
  return 0;
}
