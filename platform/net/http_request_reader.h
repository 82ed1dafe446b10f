#pragma once
// Reads the requests a client sends on one connection, one at a time, from
// the bytes as they come: the request line, the headers, and the body (of a
// declared length or in chunks), framed by Boost.Beast's request parser.
// Everything is bounded by the limits: the target, the names and values of
// the headers, the head as a whole, the body, a chunk's size line, the
// trailers; what passes a limit, is no HTTP/1.x, or could be framed another
// way by a server or proxy that reads more strictly (line ends other than
// CR LF, folded header lines, bytes outside printable ASCII in the target,
// blanks before a chunk's extensions, lengths given twice in different
// writing), ends the request with the status that says why.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace net {

struct BasicCredentials {
  std::string User;
  std::string Password;
};

struct HttpLimits {
  size_t MaxTarget = 4 * 1024;   // path and query as sent; longer gets 414
  size_t MaxHeaders = 8 * 1024;  // names and values of all headers; more gets 431
  // More gets 413. With 0, a request that declares a body or sends one in
  // chunks gets 413 as soon as its head is there.
  size_t MaxBody = 64 * 1024;
  unsigned MaxConnections = 1000;
  unsigned MaxConnectionsPerAddress = 64;
  // A connection on which nothing moves for this long is closed (0: none
  // is); a held request is timed by HoldTimeoutSeconds instead.
  unsigned IdleTimeoutSeconds = 15;
  // A request (its line, headers and body) must be all there within this
  // time, counted from the connection's opening or from the answer before;
  // however slowly it keeps sending, its connection is closed then.
  unsigned RequestTimeoutSeconds = 5;
  // A held request is answered when it has waited this long.
  unsigned HoldTimeoutSeconds = 30;
};

// What the head of a request says, as far as the server and its handler need it.
struct HttpRequestHead {
  std::string Method;
  std::string Path;      // percent escapes decoded, without the query
  std::string RawQuery;  // the text after the first "?", as it came
  size_t TargetLength = 0;
  bool KeepAlive = true;       // the connection may carry the next request
  bool ExpectContinue = false;  // the client waits for "100 Continue" before its body
  std::optional<BasicCredentials> Credentials;
  std::string Cookie;  // the first "Cookie" header as sent
  uint64_t ContentLength = 0;
  bool Chunked = false;
};

class HttpRequestReader {
public:
  enum class State { Line, Headers, Body, Whole, Refused };

  explicit HttpRequestReader(const HttpLimits& limits);
  ~HttpRequestReader();

  // Takes bytes up to the end of the request (or its refusal) and returns how
  // many it took: what follows belongs to the next request.
  size_t Read(std::string_view bytes);
  State Is() const { return state_; }
  // The request line has come (a request has begun).
  bool LineRead() const { return state_ != State::Line; }
  // The head is there and a body is still to come.
  bool AwaitsBody() const { return state_ == State::Body; }
  // The status a refused request is answered with.
  int Refusal() const { return refusal_; }
  const HttpRequestHead& Head() const { return head_; }
  std::string TakeBody();
  // Ready for the next request on the same connection.
  void Next();

private:
  class Parser;  // Beast's parser of one request, made anew for each

  // Hands the bytes not taken yet to the parser: what it took of them.
  size_t Parse(std::string_view bytes);
  bool LineEndsHold(std::string_view bytes);
  void HeadComplete();
  int HeadRefusal() const;
  void KeepUntaken();
  // What a head may take: its target, the names and values of its headers
  // and what lies between them.
  size_t MostHead() const;
  bool RefusedLongLine(std::string_view head);
  void Refuse(int status);

  const HttpLimits limits_;
  State state_ = State::Line;
  int refusal_ = 0;
  std::string pending_;  // bytes the parser has not taken yet: a head, a chunk's line or the trailers
  size_t lineEndsChecked_ = 0;  // of pending_, the bytes whose line ends are checked
  std::unique_ptr<Parser> parser_;
  HttpRequestHead head_;
};

// "Basic" credentials from the value of an "Authorization" header.
std::optional<BasicCredentials> BasicCredentialsOf(std::string_view authorization);
// A request target's path with its percent escapes decoded; escapes that
// are no two hexadecimal digits stay as they came.
std::string DecodePercentEscapes(std::string_view path);

}  // namespace net
