#include "platform/net/http_request_reader.h"

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <algorithm>
#include <functional>

#include "platform/text/cp932.h"

namespace net {

namespace http = boost::beast::http;

namespace {

// What a head may take beside its target and the names and values of its
// headers: the method, the version, the colons, blanks and line ends.
constexpr size_t kHeadSlack = 2 * 1024;
// A request line beside its target: the method and the version.
constexpr size_t kLineSlack = 64;
// A chunk's size line: the size in hexadecimal and its extensions.
constexpr size_t kMostChunkLine = 1024;

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The characters of a method or a header name.
bool IsToken(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && std::string_view("!#$%&'*+-.^_`|~").find(c) == std::string_view::npos) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::optional<std::string> DecodeBase64Text(std::string_view text) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  std::string bytes;
  uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    const int digit = Base64Digit(c);
    if (digit < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<uint32_t>(digit);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<char>((bits >> count) & 0xFF));
    }
  }
  return bytes;
}

// The status for what the parser refused in bytes: a version of HTTP other
// than 1.0 and 1.1 is told so.
int StatusOf(const boost::beast::error_code& error, std::string_view bytes) {
  if (error == http::error::header_limit) return 431;
  if (error == http::error::body_limit) return 413;
  if (error != http::error::bad_version) return 400;
  const std::string_view line = bytes.substr(0, bytes.find('\r'));
  const size_t blank = line.rfind(' ');
  const bool threeParts = std::count(line.begin(), line.end(), ' ') == 2;
  return threeParts && line.substr(blank + 1).starts_with("HTTP/") ? 505 : 400;
}

}  // namespace

std::optional<BasicCredentials> BasicCredentialsOf(std::string_view authorization) {
  authorization = text::Trim(authorization);
  const size_t blank = authorization.find(' ');
  if (blank == std::string_view::npos || !EqualsIgnoringCase(authorization.substr(0, blank), "Basic"))
    return std::nullopt;
  const std::optional<std::string> plain = DecodeBase64Text(text::Trim(authorization.substr(blank + 1)));
  const size_t colon = plain ? plain->find(':') : std::string::npos;
  if (colon == std::string::npos) return std::nullopt;
  return BasicCredentials{plain->substr(0, colon), plain->substr(colon + 1)};
}

std::string DecodePercentEscapes(std::string_view path) {
  std::string decoded;
  decoded.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    const int high = path[i] == '%' && i + 2 < path.size() ? HexDigit(path[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(path[i + 2]) : -1;
    if (low < 0) {
      decoded.push_back(path[i]);
      continue;
    }
    decoded.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return decoded;
}

// Beast's parser of one request, with the limits of the reader. A blank
// before a chunk's extensions is no part of HTTP's grammar; Beast takes it as
// "bad whitespace", which other readers do not: such a chunk is refused.
class HttpRequestReader::Parser {
public:
  explicit Parser(const HttpLimits& limits, size_t mostHead) {
    beast.eager(true);
    beast.header_limit(static_cast<std::uint32_t>(std::min<size_t>(mostHead, UINT32_MAX)));
    beast.body_limit(limits.MaxBody);
    beast.on_chunk_header(onChunkHeader_);
  }

  http::request_parser<http::string_body> beast;

private:
  std::function<void(std::uint64_t, boost::beast::string_view, boost::beast::error_code&)> onChunkHeader_ =
      [](std::uint64_t, boost::beast::string_view extensions, boost::beast::error_code& error) {
        if (!extensions.empty() && (extensions.front() == ' ' || extensions.front() == '\t'))
          error = http::error::bad_chunk_extension;
      };
};

HttpRequestReader::HttpRequestReader(const HttpLimits& limits)
    : limits_(limits), parser_(std::make_unique<Parser>(limits, MostHead())) {}

HttpRequestReader::~HttpRequestReader() = default;

// A read takes every byte it is given while the request lasts: what the
// parser cannot take yet (a head, a chunk's size line or the trailers not
// yet whole) waits in pending_ for the bytes that complete it.
size_t HttpRequestReader::Read(std::string_view bytes) {
  if (state_ == State::Whole || state_ == State::Refused) return 0;
  size_t skipped = 0;
  if (state_ == State::Line && pending_.empty()) {  // blank lines before a request are no part of it
    while (skipped < bytes.size() && (bytes[skipped] == '\r' || bytes[skipped] == '\n')) ++skipped;
    bytes.remove_prefix(skipped);
  }
  if (pending_.empty()) {
    const size_t taken = Parse(bytes);
    if (state_ == State::Whole || state_ == State::Refused) return skipped + taken;
    pending_.assign(bytes.substr(taken));
    lineEndsChecked_ = taken == 0 ? pending_.size() : 0;
  } else {
    const size_t before = pending_.size();
    pending_.append(bytes);
    const size_t taken = Parse(pending_);
    if (state_ == State::Whole || state_ == State::Refused) {
      pending_.clear();
      return skipped + (taken > before ? taken - before : 0);
    }
    pending_.erase(0, taken);
    lineEndsChecked_ = taken == 0 ? pending_.size() : 0;
  }
  KeepUntaken();
  return skipped + bytes.size();
}

std::string HttpRequestReader::TakeBody() { return std::move(parser_->beast.get().body()); }

void HttpRequestReader::Next() {
  state_ = State::Line;
  refusal_ = 0;
  pending_.clear();
  lineEndsChecked_ = 0;
  head_ = HttpRequestHead{};
  parser_ = std::make_unique<Parser>(limits_, MostHead());
}

size_t HttpRequestReader::Parse(std::string_view bytes) {
  if (!parser_->beast.is_header_done() && !LineEndsHold(bytes)) {
    Refuse(400);
    return bytes.size();
  }
  boost::beast::error_code error;
  const size_t taken = parser_->beast.put(boost::asio::const_buffer(bytes.data(), bytes.size()), error);
  if (error == http::error::need_more) error = {};
  if (state_ != State::Body && parser_->beast.is_header_done()) HeadComplete();
  if (state_ == State::Refused) return taken;
  if (error) {
    if (parser_->beast.is_header_done() || !RefusedLongLine(bytes)) Refuse(StatusOf(error, bytes));
  } else if (parser_->beast.is_done()) {
    state_ = State::Whole;
  }
  return taken;
}

// Every line of a head ends in CR LF, and none begins with a blank (a line
// folded onto the one before). Beast refuses a bare LF inside a line, but
// waits on after a head ended by CR LF LF, and unfolds folded lines; readers
// in front of a server may take either another way. Only the head is
// looked at: what follows its empty line is the body's.
bool HttpRequestReader::LineEndsHold(std::string_view bytes) {
  const size_t from = std::min(lineEndsChecked_ > 0 ? lineEndsChecked_ - 1 : 0, bytes.size());
  for (size_t at = bytes.find('\n', from); at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
    if (at == 0 || bytes[at - 1] != '\r') return false;
    if (at + 1 == bytes.size()) break;
    const char next = bytes[at + 1];
    if (next == ' ' || next == '\t') return false;
    if (next == '\r' && at + 2 < bytes.size() && bytes[at + 2] == '\n') break;  // the head's empty line
  }
  return true;
}

// The pieces the parser waits to see whole are bounded: a head by what a
// head may take, a chunk's size line by its own limit, the trailers by what
// headers may take.
void HttpRequestReader::KeepUntaken() {
  if (!parser_->beast.is_header_done()) {
    if (state_ == State::Line && pending_.find('\n') != std::string::npos) state_ = State::Headers;
    if (!RefusedLongLine(pending_) && pending_.size() > MostHead()) Refuse(431);
    return;
  }
  if (!LineEndsHold(pending_)) return Refuse(400);
  const bool trailers = pending_.find('\n') != std::string::npos;
  if (trailers && pending_.size() > limits_.MaxHeaders) return Refuse(431);
  if (!trailers && pending_.size() > kMostChunkLine) Refuse(400);
}

size_t HttpRequestReader::MostHead() const { return limits_.MaxTarget + limits_.MaxHeaders + kHeadSlack; }

// A request line past what its target and the rest may take, ended or not,
// is refused; its method is kept, so that a HEAD gets no body.
bool HttpRequestReader::RefusedLongLine(std::string_view head) {
  if (std::min(head.find('\n'), head.size()) <= limits_.MaxTarget + kLineSlack) return false;
  const std::string_view method = head.substr(0, head.find(' '));
  if (IsToken(method)) head_.Method = method;
  Refuse(414);
  return true;
}

void HttpRequestReader::HeadComplete() {
  const auto& request = parser_->beast.get();
  state_ = State::Body;
  head_.Method = request.method_string();
  const std::string_view target = request.target();
  head_.TargetLength = target.size();
  const size_t query = target.find('?');
  head_.Path = DecodePercentEscapes(target.substr(0, query));
  if (query != std::string_view::npos) head_.RawQuery = target.substr(query + 1);
  // HTTP/1.0 clients are answered once: they read the answer to its end
  // and know no "100 Continue".
  const bool http10 = request.version() == 10;
  head_.KeepAlive = request.keep_alive() && !http10;
  if (const auto expect = request.find(http::field::expect); expect != request.end())
    head_.ExpectContinue = !http10 && EqualsIgnoringCase(expect->value(), "100-continue");
  if (const auto cookie = request.find(http::field::cookie); cookie != request.end()) head_.Cookie = cookie->value();
  if (const auto authorization = request.find(http::field::authorization); authorization != request.end())
    head_.Credentials = BasicCredentialsOf(authorization->value());
  head_.ContentLength = parser_->beast.content_length().value_or(0);
  head_.Chunked = parser_->beast.chunked();
  if (const int status = HeadRefusal(); status != 0) return Refuse(status);
  if (!head_.Chunked && head_.ContentLength == 0) state_ = State::Whole;
}

// What the parser leaves to its user: the target's bytes, the size of the
// headers, lengths written twice, the codings and methods this server reads.
int HttpRequestReader::HeadRefusal() const {
  const auto& request = parser_->beast.get();
  const std::string_view target = request.target();
  if (std::any_of(target.begin(), target.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return 400;
  size_t headerBytes = 0;
  std::string_view length;
  for (const auto& field : request) {
    headerBytes += field.name_string().size() + field.value().size();
    if (field.name() != http::field::content_length) continue;
    if (!length.empty() && length != field.value()) return 400;
    length = field.value();
  }
  if (head_.TargetLength > limits_.MaxTarget) return 414;
  if (headerBytes > limits_.MaxHeaders) return 431;
  if (const auto coding = request.find(http::field::transfer_encoding);
      coding != request.end() && !EqualsIgnoringCase(coding->value(), "chunked"))
    return 501;
  if ((head_.Chunked && limits_.MaxBody == 0) || head_.ContentLength > limits_.MaxBody) return 413;
  if (head_.Method != "GET" && head_.Method != "HEAD" && head_.Method != "POST") return 405;
  return 0;
}

void HttpRequestReader::Refuse(int status) {
  state_ = State::Refused;
  refusal_ = status;
}

}  // namespace net
