// The requests of one connection, read by the HTTP server's request reader
// from the bytes as reads would bring them, request after request, with
// small limits so that every limit is in reach: a read never takes more than
// it is given, and inside a request it takes all of it; a whole request's
// target and body are within their limits (a declared body exactly its
// length), its query of printable ASCII (nothing a stricter reader would
// refuse in a target); a refusal carries one of the reader's statuses; every
// request takes at least one byte, so the reading ends.
//
// Input: one byte of options (bits 0-1 the body limit: none, 16, 128 or 64
// KB; bits 2-7 the size of the pieces, 1 to 64 bytes), then the bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/net/http_request_reader.h"

namespace {

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "HTTP request reader: %s\n", what);
  std::abort();
}

bool KnownRefusal(int status) {
  for (const int known : {400, 405, 413, 414, 431, 501, 505})
    if (status == known) return true;
  return false;
}

using State = net::HttpRequestReader::State;

// Reads one request from the front of bytes, piece by piece; returns what it took.
size_t ReadRequest(net::HttpRequestReader& reader, std::string_view bytes, size_t piece) {
  size_t taken = 0;
  while (taken < bytes.size()) {
    const std::string_view part = bytes.substr(taken, piece);
    const size_t used = reader.Read(part);
    Expect(used <= part.size(), "a read took more than it was given");
    taken += used;
    if (reader.Is() == State::Whole || reader.Is() == State::Refused) break;
    Expect(used == part.size(), "a read stopped short inside a request");
  }
  return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  net::HttpLimits limits;
  limits.MaxTarget = 64;
  limits.MaxHeaders = 256;
  const size_t bodyLimits[] = {0, 16, 128, 64 * 1024};
  limits.MaxBody = bodyLimits[data[0] & 3];
  const size_t piece = 1 + (data[0] >> 2);
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  net::HttpRequestReader reader(limits);
  while (!bytes.empty()) {
    const size_t taken = ReadRequest(reader, bytes, piece);
    bytes.remove_prefix(taken);
    if (reader.Is() == State::Refused) {
      Expect(KnownRefusal(reader.Refusal()), "a refusal with a status of its own");
      break;
    }
    if (reader.Is() != State::Whole) break;
    Expect(taken > 0, "a request took no bytes");
    const net::HttpRequestHead& head = reader.Head();
    Expect(head.TargetLength <= limits.MaxTarget, "a target past its limit");
    Expect(head.Path.size() <= head.TargetLength, "a path longer than its target");
    for (const char c : head.RawQuery) Expect(c > ' ' && c < '\x7F', "a query byte outside printable ASCII");
    const std::string body = reader.TakeBody();
    Expect(body.size() <= limits.MaxBody, "a body past its limit");
    Expect(head.Chunked || body.size() == head.ContentLength, "a body not of its declared length");
    reader.Next();
  }
  return 0;
}
