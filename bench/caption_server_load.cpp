// The caption server under load, for bench/caption_server_vs_nginx.sh: the
// program is created, sends to browsers on a free loopback port with six
// caption lines on its page, opens 500 connections from a hundred addresses
// whose requests are still arriving (the server closes them once their heads
// are late), writes the page exactly as served to <dir>/index.html and
// the port to <dir>/port, serves for the seconds given, and says how long
// the stop held the loop.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_program.h"
#include "platform/text/cp932.h"
#include "tests/platform/net/http_test_client.h"
#include "web_and_logs/caption_server.h"

namespace {

constexpr int kHeldRequests = 500;

void ShowCaptions() {
  std::vector<std::string> lines;
  for (int i = 0; i < 20; ++i) lines.push_back(sj(u8"`rきょう`s今日の会議は十時から第二会議室で始めます。") + std::to_string(i));
  talk2e->Display->Assign(std::move(lines));
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <dir> <seconds>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const int seconds = std::atoi(argv[2]);
  BenchProgram program;
  net::HttpServer& http = talk2e->CaptionServing->Http();
  http.DefaultPort = 0;
  talk2e->CheckBox88->SetChecked(true);
  if (!http.Active()) {
    std::fprintf(stderr, "the caption server did not start\n");
    return 1;
  }
  const uint16_t port = http.BoundPort();
  ShowCaptions();
  const http_test::Reply page = http_test::Get(port, "/");
  std::vector<std::unique_ptr<http_test::Connection>> held;
  for (int i = 0; i < kHeldRequests; ++i) {
    held.push_back(std::make_unique<http_test::Connection>(port, "127.0.2." + std::to_string(1 + i % 100)));
    held.back()->Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  }
  WriteFile(dir / "index.html", page.Body);
  WriteFile(dir / "port", std::to_string(port) + "\n");
  std::printf("caption server on port %u, page %zu bytes, %d requests held\n", port, page.Body.size(),
              kHeldRequests);
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const auto stopping = std::chrono::steady_clock::now();
  talk2e->CheckBox88->SetChecked(false);
  std::printf("stopped in %.1f ms\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stopping).count());
  return 0;
}
