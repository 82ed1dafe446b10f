#include "platform/net/http_request_reader.h"

#include <algorithm>
#include <charconv>

#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace net {

namespace {

// What a head may take beside its target and the names and values of its
// headers: the method, the version, the colons, blanks and line ends.
constexpr size_t kHeadSlack = 2 * 1024;
// A request line beside its target: the method and the version.
constexpr size_t kLineSlack = 64;
// A chunk's size line: the size in hexadecimal and its extensions.
constexpr size_t kMostChunkLine = 1024;
// Digits of a declared body length: more than any limit can allow.
constexpr size_t kMostLengthDigits = 18;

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

// The line up to its "\n", without the "\r" before it; the rest stays in text.
std::string_view TakeLine(std::string_view& text) {
  const size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Where the head ends (just past its empty line) in text, searched from
// from; npos while it has not come.
size_t HeadEnd(std::string_view text, size_t from) {
  for (size_t at = text.find('\n', from); at != std::string_view::npos; at = text.find('\n', at + 1)) {
    if (at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
    if (at + 2 < text.size() && text[at + 1] == '\r' && text[at + 2] == '\n') return at + 3;
  }
  return std::string_view::npos;
}

bool HasToken(std::string_view list, std::string_view token) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    if (EqualsIgnoringCase(text::Trim(list.substr(0, comma)), token)) return true;
    list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
  }
  return false;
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

// What the head's request line and headers say; 0, or the status of the
// refusal.
struct HeadParse {
  explicit HeadParse(HttpRequestHead& parsed) : head(parsed) {}

  HttpRequestHead& head;
  size_t headerBytes = 0;
  bool http10 = false;
  bool close = false;
  bool expectContinue = false;
  bool lengthGiven = false;
  uint64_t length = 0;
  bool transferEncoding = false;

  int RequestLine(std::string_view line) {
    const size_t first = line.find(' ');
    const size_t last = line.rfind(' ');
    if (first == std::string_view::npos || first == last) return 400;
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, last - first - 1);
    const std::string_view version = line.substr(last + 1);
    if (!IsToken(method) || target.empty() || target.find(' ') != std::string_view::npos) return 400;
    if (version == "HTTP/1.0")
      http10 = true;
    else if (version != "HTTP/1.1")
      return version.starts_with("HTTP/") ? 505 : 400;
    head.Method = method;
    head.TargetLength = target.size();
    const size_t query = target.find('?');
    head.Path = DecodePercentEscapes(target.substr(0, query));
    if (query != std::string_view::npos) head.RawQuery = target.substr(query + 1);
    return 0;
  }

  int Header(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return 400;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = text::Trim(line.substr(colon + 1));
    if (!IsToken(name)) return 400;  // also a line folded onto the one before
    headerBytes += name.size() + value.size();
    if (EqualsIgnoringCase(name, "Content-Length")) {
      uint64_t declared = 0;
      if (!text::AllDigits(value) || value.size() > kMostLengthDigits) return 400;
      std::from_chars(value.data(), value.data() + value.size(), declared);
      if (lengthGiven && length != declared) return 400;
      lengthGiven = true;
      length = declared;
    } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
      if (!EqualsIgnoringCase(value, "chunked") || transferEncoding) return 501;
      transferEncoding = true;
    } else if (EqualsIgnoringCase(name, "Connection")) {
      close = close || HasToken(value, "close");
    } else if (EqualsIgnoringCase(name, "Expect")) {
      expectContinue = EqualsIgnoringCase(value, "100-continue");
    } else if (EqualsIgnoringCase(name, "Cookie")) {
      if (head.Cookie.empty()) head.Cookie = value;
    } else if (EqualsIgnoringCase(name, "Authorization")) {
      if (!head.Credentials) head.Credentials = BasicCredentialsOf(value);
    }
    return 0;
  }

  // A body both declared and chunked could be read two ways: it is refused.
  int Conclude(const HttpLimits& limits) {
    if (head.TargetLength > limits.MaxTarget) return 414;
    if (headerBytes > limits.MaxHeaders) return 431;
    if (transferEncoding && lengthGiven) return 400;
    head.Chunked = transferEncoding;
    head.ContentLength = length;
    if ((head.Chunked && limits.MaxBody == 0) || head.ContentLength > limits.MaxBody) return 413;
    if (head.Method != "GET" && head.Method != "HEAD" && head.Method != "POST") return 405;
    // An HTTP/1.0 client is answered once: it reads the answer to its end;
    // it knows no "100 Continue".
    head.KeepAlive = !close && !http10;
    head.ExpectContinue = expectContinue && !http10;
    return 0;
  }
};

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

size_t HttpRequestReader::Read(std::string_view bytes) {
  size_t taken = 0;
  if (state_ == State::Line || state_ == State::Headers) taken = ReadHead(bytes);
  if (state_ == State::Body) taken += ReadBody(bytes.substr(taken));
  return taken;
}

void HttpRequestReader::Next() {
  state_ = State::Line;
  refusal_ = 0;
  pending_.clear();
  head_ = HttpRequestHead{};
  body_.clear();
  bodyLeft_ = 0;
  chunk_ = Chunk::Size;
  trailerBytes_ = 0;
}

// A head that comes whole in one read is parsed where it lies; one that
// comes in parts is gathered. Either way it may take MostHead bytes.
size_t HttpRequestReader::ReadHead(std::string_view bytes) {
  size_t skipped = 0;
  if (pending_.empty()) {  // blank lines before a request are no part of it
    while (skipped < bytes.size() && (bytes[skipped] == '\r' || bytes[skipped] == '\n')) ++skipped;
    bytes.remove_prefix(skipped);
    if (const size_t end = HeadEnd(bytes, 0); end <= MostHead()) {
      HeadComplete(bytes.substr(0, end));
      return skipped + end;
    }
  }
  const size_t before = pending_.size();
  pending_.append(bytes.substr(0, MostHead() + 1 - before));
  const size_t end = HeadEnd(pending_, before < 2 ? 0 : before - 2);
  if (end <= MostHead()) {
    const std::string head = std::move(pending_);
    pending_.clear();
    HeadComplete(std::string_view(head).substr(0, end));
    return skipped + end - before;
  }
  if (state_ == State::Line && pending_.find('\n') != std::string::npos) state_ = State::Headers;
  if (!RefusedLongLine(pending_) && pending_.size() > MostHead()) Refuse(431);
  return skipped + pending_.size() - before;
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

void HttpRequestReader::HeadComplete(std::string_view head) {
  state_ = State::Headers;
  if (RefusedLongLine(head)) return;
  HeadParse parse(head_);
  int status = parse.RequestLine(TakeLine(head));
  while (status == 0) {
    const std::string_view line = TakeLine(head);
    if (line.empty()) break;
    status = parse.Header(line);
  }
  if (status == 0) status = parse.Conclude(limits_);
  if (status != 0) return Refuse(status);
  bodyLeft_ = head_.ContentLength;
  state_ = head_.Chunked || bodyLeft_ > 0 ? State::Body : State::Whole;
}

size_t HttpRequestReader::ReadBody(std::string_view bytes) {
  if (head_.Chunked) return ReadChunked(bytes);
  const size_t part = static_cast<size_t>(std::min<uint64_t>(bodyLeft_, bytes.size()));
  AppendBody(bytes.substr(0, part));
  bodyLeft_ -= part;
  if (bodyLeft_ == 0) state_ = State::Whole;
  return part;
}

size_t HttpRequestReader::ReadChunked(std::string_view bytes) {
  size_t taken = 0;
  std::string line;
  while (state_ == State::Body && !bytes.empty()) {
    if (chunk_ == Chunk::Data) {
      const size_t part = static_cast<size_t>(std::min<uint64_t>(bodyLeft_, bytes.size()));
      if (!AppendBody(bytes.substr(0, part))) break;
      bytes.remove_prefix(part);
      taken += part;
      bodyLeft_ -= part;
      if (bodyLeft_ == 0) chunk_ = Chunk::DataEnd;
      continue;
    }
    if (!ChunkLine(bytes, taken, line)) break;
    if (chunk_ == Chunk::Size) {
      const std::string_view digits = std::string_view(line).substr(0, line.find_first_of("; \t"));
      uint64_t size = 0;
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
      if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        Refuse(400);
      else if (size > limits_.MaxBody - body_.size())
        Refuse(413);
      bodyLeft_ = size;
      chunk_ = size == 0 ? Chunk::Trailer : Chunk::Data;
    } else if (chunk_ == Chunk::DataEnd) {
      if (!line.empty()) Refuse(400);
      chunk_ = Chunk::Size;
    } else if (line.empty()) {
      state_ = State::Whole;
    } else if ((trailerBytes_ += line.size()) > limits_.MaxHeaders) {
      Refuse(431);
    }
  }
  return taken;
}

// A whole line of the chunked body, gathered across reads in pending_.
bool HttpRequestReader::ChunkLine(std::string_view& bytes, size_t& taken, std::string& line) {
  const size_t end = bytes.find('\n');
  const size_t part = end == std::string_view::npos ? bytes.size() : end + 1;
  if (pending_.size() + part > kMostChunkLine) {
    Refuse(chunk_ == Chunk::Trailer ? 431 : 400);
    return false;
  }
  pending_.append(bytes.substr(0, part));
  bytes.remove_prefix(part);
  taken += part;
  if (end == std::string_view::npos) return false;
  line = std::move(pending_);
  pending_.clear();
  line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool HttpRequestReader::AppendBody(std::string_view bytes) {
  if (bytes.size() > limits_.MaxBody - body_.size()) {
    Refuse(413);
    return false;
  }
  body_.append(bytes);
  return true;
}

void HttpRequestReader::Refuse(int status) {
  state_ = State::Refused;
  refusal_ = status;
}

}  // namespace net
