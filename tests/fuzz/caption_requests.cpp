// Browser requests answered by the caption server, without sockets: the
// handler the HTTP server's thread calls, over every option and the client
// list that the requests build up.
//
// Input: one byte of options (bit 0 sending, 1 name and pass phrase check,
// 2 waiting, 3 client list, 4 PageServed up), five pieces (the accepted
// name, the pass phrase, the reply address, the message, the page), then
// requests to the end: one byte (bit 0 credentials, bit 1 "更新" first) and
// pieces for the path, the raw query, the peer address, and with
// credentials the name and the pass phrase.
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_app.h"
#include "web_and_logs/caption_server.h"

namespace {

const std::vector<std::string> kHelpLines = {"help"};

struct Server {
  std::optional<std::mutex> pageLock{std::in_place}, clientListLock{std::in_place}, snapshotLock{std::in_place};
  std::atomic<bool> pageServed{false};
  CaptionServer captions{nullptr, "CaptionServing",
                         CaptionServer::Shared{pageLock, clientListLock, snapshotLock, pageServed},
                         CaptionServer::Requests{[] {}, [] {}}, kHelpLines};
};

// The server of the process, made once (it starts a thread), with the client
// list an input's requests built up emptied before the next one.
Server& ServerForInput() {
  static Server server;
  std::lock_guard<std::mutex> hold(*server.clientListLock);
  server.captions.ClientList() = BrowserClientList(kHelpLines);
  return server;
}

CaptionServerOptions ReadOptions(uint8_t bits, hanaso_fuzz::InputReader& input) {
  CaptionServerOptions options;
  options.Sending = bits & 1;
  options.Authenticate = bits & 2;
  options.Waiting = bits & 4;
  options.ClientList = bits & 8;
  options.User = input.Piece();
  options.Password = input.Piece();
  options.ReplyAddress = input.Piece();
  options.Message = input.Piece();
  return options;
}

void Ask(Server& server, const CaptionServerOptions& options, hanaso_fuzz::InputReader& input) {
  const uint8_t bits = input.Byte();
  if (bits & 2) {
    std::lock_guard<std::mutex> hold(*server.clientListLock);
    server.captions.ClientList().Emptied = true;
  }
  net::HttpRequest request{"GET", input.Piece(), input.Piece(), input.Piece(), std::nullopt, input.Piece(), ""};
  if (bits & 1) request.Credentials = net::BasicCredentials{input.Piece(), input.Piece()};
  net::HttpAnswer answer;
  try {
    answer = server.captions.Answer(request);
  } catch (const std::runtime_error&) {
    // No snapshot yet: the server's error answer.
    if (request.Path != CaptionServer::kSnapshotPath) std::abort();
    return;
  }
  if (!answer && !(options.Waiting && server.pageServed)) std::abort();
  if (answer && answer->Status != 200 && answer->Status != 401) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  Server& server = ServerForInput();
  const uint8_t bits = input.Byte();
  const CaptionServerOptions options = ReadOptions(bits, input);
  server.captions.SetOptions(options);
  server.captions.SetPage(input.Piece());
  server.pageServed = bits & 16;
  for (int requests = 0; !input.Done() && requests < 64; ++requests) Ask(server, options, input);
  return 0;
}
