/*
 * Feeds raw bytes to an incremental HTTP request reader and checks where it stops, what it refuses
 * and what it reports of head and body. Two tables run each request through Feed both in one piece
 * and byte by byte, since a socket may split its input anywhere. The reader moves through the
 * request line, headers and body to Whole or Refused; after a whole request, the body is taken and
 * Next readies the reader for the one behind it. The last test covers the parsing of Basic
 * credentials, which needs no reader.
 */
#include "platform/net/http_request_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using State = net::HttpRequestReader::State;

// Feeds bytes in pieces of the given size, as reads from a socket would
// bring them, until the request is whole or refused; returns the bytes taken.
size_t Feed(net::HttpRequestReader& reader, const std::string& bytes, size_t piece) {
  size_t taken = 0;
  // A piece of 0 would never move on, so callers pass the full size or 1, and no case has empty
  // bytes.
  for (size_t at = 0; at < bytes.size(); at += piece) {
    const std::string_view part = std::string_view(bytes).substr(at, piece);
    const size_t used = reader.Read(part);
    taken += used;
    if (reader.Is() == State::Whole || reader.Is() == State::Refused) {
      // What follows the end of the request is left for the next one.
      EXPECT_LE(used, part.size());
      return taken;
    }
    // The loop moves on by a full piece whatever Read took, so bytes left over here would be lost
    // without this check.
    EXPECT_EQ(used, part.size()) << "a read stopped short inside a request";
  }
  return taken;
}

// Where a case must leave the reader, and the HTTP status it is refused with, or 0 if it is not
// refused.
struct Outcome {
  State state;
  int refusal;
};

// Every head and body is read the same, whole or a byte at a time.
TEST(HttpRequestReader, RequestsAreReadOrRefusedAlikeInOnePieceOrByteByByte) {
  net::HttpLimits limits;
  // Small limits keep the cases short: the long target has 81 bytes against 64, the long header
  // value 130 against 128, and the declared body 33 against 32.
  limits.MaxTarget = 64;
  limits.MaxHeaders = 128;
  limits.MaxBody = 32;
  const std::string longTarget = "/" + std::string(80, 'a');
  // Headers whose names and values are within the limit, but not the head.
  std::string blankHeaders;
  // Each line is 104 bytes, 2600 in all, while the names come to 25 bytes and the values are
  // nothing but blanks. The size of the head has to be bounded as it arrives, too.
  for (int i = 0; i < 25; ++i) blankHeaders += "a:" + std::string(100, ' ') + "\r\n";
  // Chunk sizes are hexadecimal: 21 means 33 bytes, one over the limit, and 10 with 11 means 16 +
  // 17 = 33, so the sum is checked when a size is read, before its data. A length of twenty nines
  // does not fit 64 bits and is refused as malformed (400), not as too large (413). An overlong
  // first line gives 414 even if it is no request or an endless head follows, so the status does
  // not depend on how the bytes were split.
  struct Case {
    const char* what;
    std::string bytes;
    Outcome outcome;
  } cases[] = {
      {"a plain GET", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", {State::Whole, 0}},
      {"blank lines before the request", "\r\n\r\nGET / HTTP/1.1\r\n\r\n", {State::Whole, 0}},
      {"HTTP/1.0", "GET / HTTP/1.0\r\n\r\n", {State::Whole, 0}},
      {"a head not yet ended", "GET / HTTP/1.1\r\nHost: x\r\n", {State::Headers, 0}},
      {"a line not yet ended", "GET / HT", {State::Line, 0}},
      {"no version", "GET /\r\n\r\n", {State::Refused, 400}},
      {"another version", "GET / HTTP/2.0\r\n\r\n", {State::Refused, 505}},
      {"a blank in the target", "GET /a b HTTP/1.1\r\n\r\n", {State::Refused, 400}},
      {"a method of other characters", "G(T / HTTP/1.1\r\n\r\n", {State::Refused, 400}},
      {"a header without a colon", "GET / HTTP/1.1\r\nHost x\r\n\r\n", {State::Refused, 400}},
      {"a blank in a header name", "GET / HTTP/1.1\r\nA b: c\r\n\r\n", {State::Refused, 400}},
      {"a NUL in a header name", std::string("GET / HTTP/1.1\r\nA\0b: c\r\n\r\n", 27), {State::Refused, 400}},
      {"a folded header", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", {State::Refused, 400}},
      {"a length that is no number", "POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", {State::Refused, 400}},
      {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", {State::Refused, 400}},
      {"a length and chunks", "POST / HTTP/1.1\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n",
       {State::Refused, 400}},
      {"another transfer coding", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", {State::Refused, 501}},
      {"another method", "PUT / HTTP/1.1\r\n\r\n", {State::Refused, 405}},
      {"a long target", "GET " + longTarget + " HTTP/1.1\r\n\r\n", {State::Refused, 414}},
      {"a line that does not end", "GET " + std::string(200, 'a'), {State::Refused, 414}},
      {"a long line before a head that does not end",
       "GET " + std::string(200, 'a') + " HTTP/1.1\r\n" + std::string(3000, 'h'), {State::Refused, 414}},
      {"a long line of no request", std::string(200, 'a') + "\r\n\r\n", {State::Refused, 414}},
      {"long headers", "GET / HTTP/1.1\r\nA: " + std::string(130, 'b') + "\r\n\r\n", {State::Refused, 431}},
      {"a head that does not end", "GET / HTTP/1.1\r\n" + std::string(5000, 'h'), {State::Refused, 431}},
      {"a head long with blanks", "GET / HTTP/1.1\r\n" + blankHeaders + "\r\n", {State::Refused, 431}},
      {"a declared body", "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", {State::Whole, 0}},
      {"a body not all there", "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nab", {State::Body, 0}},
      {"a declared body too long", "POST / HTTP/1.1\r\nContent-Length: 33\r\n\r\n", {State::Refused, 413}},
      {"a length of many digits", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n",
       {State::Refused, 400}},
      {"chunks", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\n2\r\nde\r\n0\r\nT: 1\r\n\r\n",
       {State::Whole, 0}},
      {"a chunk size that is no number", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
       {State::Refused, 400}},
      {"a chunk too long", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n21\r\n", {State::Refused, 413}},
      {"chunks too long together",
       "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n" + std::string(16, 'a') + "\r\n11\r\n" +
           std::string(17, 'b'),
       {State::Refused, 413}},
      {"a chunk without its line end", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nab\r\n0\r\n\r\n",
       {State::Refused, 400}},
      {"a chunk size line that does not end",
       "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1;" + std::string(2000, 'e'), {State::Refused, 400}},
      {"trailers too long",
       "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nT: " + std::string(100, 't') + "\r\nU: " +
           std::string(100, 'u') + "\r\n",
       {State::Refused, 431}},
  };
  for (const Case& c : cases) {
    for (const size_t piece : {c.bytes.size(), size_t{1}}) {
      SCOPED_TRACE(std::string(c.what) + (piece == 1 ? ", byte by byte" : ", in one piece"));
      // A reader carries its state from one Read to the next, so each run needs a new one.
      net::HttpRequestReader reader(limits);
      Feed(reader, c.bytes, piece);
      EXPECT_EQ(reader.Is(), c.outcome.state);
      EXPECT_EQ(reader.Refusal(), c.outcome.refusal);
    }
  }
}

// Requests that a server or a proxy in front of it could frame otherwise
// (the shapes of request smuggling) are refused, whole or byte by byte,
// however the rest of the request would read.
TEST(HttpRequestReader, RequestsThatCouldBeFramedTwoWaysAreRefused) {
  // The default limits leave room for these short requests, so that framing and not size is what
  // gets them refused.
  const net::HttpLimits limits;
  // A valid head that leaves the reader waiting for a chunk size; what a case appends is then the
  // only thing wrong with it.
  const std::string chunked = "POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  // A complete request to put behind a doubtful one: a reader that ended the first too early would
  // take this for a request of its own.
  const std::string page = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
  // The target comes as a string_view so that it can hold a NUL, at which a plain C string would
  // end.
  const auto withTarget = [](std::string_view target) { return "GET /" + std::string(target) + " HTTP/1.1\r\n\r\n"; };
  // Some shapes are subtle. In "5\r\nhell\r\n" the five bytes of data are "hell" and the CR, which
  // leaves a bare LF where CR LF must stand. A CR inside a header line hides a Content-Length from
  // those who end lines at CR LF alone. Lengths of 5 and 05 are equal as numbers, yet they are
  // refused. A request line among the trailers has no colon, so it cannot pass for a trailer.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a bare CR inside a header line", "GET / HTTP/1.1\r\nX: a\rContent-Length: 28\r\n\r\n" + page},
      {"a bare CR ending a header line", "GET / HTTP/1.1\r\nX: a\r\rHost: x\r\n\r\n"},
      {"a bare LF ending the request line", "GET / HTTP/1.1\nHost: x\r\n\r\n"},
      {"a bare LF ending a header line", "GET / HTTP/1.1\r\nHost: x\nX: y\r\n\r\n"},
      {"a head ended by CR LF LF", "GET / HTTP/1.1\r\nHost: x\r\n\n"},
      {"a head ended by CR LF LF, a request behind it", "GET / HTTP/1.1\r\nHost: x\r\n\n" + page},
      {"a header line folded onto the one before", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n"},
      {"a request line among the trailers", chunked + "0\r\n" + page},
      {"a bare LF after a chunk's data", chunked + "5\r\nhell\r\n0\r\n\r\n"},
      {"a bare LF after a chunk's size", chunked + "5\nhello\r\n0\r\n\r\n"},
      {"trailers ended by CR LF LF", chunked + "0\r\nT: 1\r\n\n"},
      {"a blank before a chunk's extension", chunked + "5 ;a=b\r\nhello\r\n0\r\n\r\n"},
      {"a tab before a chunk's extension", chunked + "5\t;a=b\r\nhello\r\n0\r\n\r\n"},
      {"a NUL in the target", withTarget(std::string("a\0b", 3))},
      {"a control byte in the target", withTarget("a\x01")},
      {"a DEL in the target", withTarget("a\x7F")},
      {"8-bit bytes in the target", withTarget("\x82\xA0")},
      {"a NUL in a header value", std::string("GET / HTTP/1.1\r\nX: a\0b\r\n\r\n", 27)},
      {"two lengths written differently", "POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 05\r\n\r\nhello"},
      {"a coding before chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n"},
      {"chunked before another coding", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked, gzip\r\n\r\n"},
  };
  for (const Case& c : cases) {
    for (const size_t piece : {c.bytes.size(), size_t{1}}) {
      SCOPED_TRACE(std::string(c.what) + (piece == 1 ? ", byte by byte" : ", in one piece"));
      net::HttpRequestReader reader(limits);
      Feed(reader, c.bytes, piece);
      // Feed also stops at Whole, so a request accepted by mistake shows up here as the wrong
      // state.
      EXPECT_EQ(reader.Is(), State::Refused);
      // Any status will do: the table fixes that these are refused, not with which code.
      EXPECT_NE(reader.Refusal(), 0);
    }
  }
}

TEST(HttpRequestReader, TheHeadSaysWhatTheServerAndItsHandlerNeed) {
  const net::HttpLimits limits;
  net::HttpRequestReader reader(limits);
  const std::string request =
      "POST /a%20b%2Fc%zz%4?x=1+2&y=%E3 HTTP/1.1\r\nhost: x\r\nCOOKIE: a=1; b=2\r\nCookie: later=3\r\n"
      "Connection: keep-alive, Close\r\nExpect: 100-Continue\r\nContent-Length: 4\r\n\r\n";
  // These bytes end with the head, so the reader stops with 4 bytes of body still to come. The
  // head can be used from here on, which lets a server answer Expect before the body is sent.
  Feed(reader, request, request.size());
  ASSERT_TRUE(reader.AwaitsBody());
  const net::HttpRequestHead& head = reader.Head();
  EXPECT_EQ(head.Method, "POST");
  // Valid escapes are decoded, %2F to a slash as well, while the malformed %zz and the cut-off %4
  // stay as they were sent.
  EXPECT_EQ(head.Path, "/a b/c%zz%4");
  // The query stays undecoded, with + and %E3 as sent.
  EXPECT_EQ(head.RawQuery, "x=1+2&y=%E3");
  // Header names match in any case, and of two Cookie headers the first one counts.
  EXPECT_EQ(head.Cookie, "a=1; b=2");
  // Connection is read as a list in any case, and "Close" outweighs the "keep-alive" before it.
  EXPECT_FALSE(head.KeepAlive);
  EXPECT_TRUE(head.ExpectContinue);
  Feed(reader, "body", 4);
  ASSERT_EQ(reader.Is(), State::Whole);
  EXPECT_EQ(reader.TakeBody(), "body");

  // HTTP/1.0 knows neither kept connections nor "100 Continue".
  struct Case {
    std::string head;
    bool keepAlive, expectContinue;
  } versions[] = {
      {"GET / HTTP/1.1\r\n\r\n", true, false},
      {"GET / HTTP/1.1\r\nConnection: close\r\n\r\n", false, false},
      {"GET / HTTP/1.0\r\n\r\n", false, false},
      {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", false, false},
      {"POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 1\r\n\r\n", true, true},
      {"POST / HTTP/1.0\r\nExpect: 100-continue\r\nContent-Length: 1\r\n\r\n", false, false},
  };
  for (const Case& c : versions) {
    SCOPED_TRACE(c.head);
    net::HttpRequestReader next(limits);
    Feed(next, c.head, c.head.size());
    // The POST cases bring no body, so both answers must be settled once the head is read.
    EXPECT_EQ(next.Head().KeepAlive, c.keepAlive);
    EXPECT_EQ(next.Head().ExpectContinue, c.expectContinue);
  }
}

// Requests one after another in the same bytes: each read ends where its
// request ends, and the next is read after Next.
TEST(HttpRequestReader, RequestsThatFollowEachOtherAreReadOneAtATime) {
  const net::HttpLimits limits;
  net::HttpRequestReader reader(limits);
  const std::string first = "POST /1 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n";
  const std::string second = "GET /2 HTTP/1.1\r\n\r\n";
  const std::string third = "POST /3 HTTP/1.1\r\nContent-Length: 2\r\n\r\nxy";
  const std::string all = first + second + third;
  // The view points into all, which must stay alive and unchanged while the loop shortens the view
  // from the front.
  std::string_view bytes = all;
  for (const auto& [path, body] : {std::pair{"/1", "ab"}, std::pair{"/2", ""}, std::pair{"/3", "xy"}}) {
    SCOPED_TRACE(path);
    // Read returns how many bytes belonged to this request; dropping them puts the next one at the
    // front. The first ends after the blank line behind its 0 chunk, the second at the end of its
    // head, the third after 2 bytes of body.
    bytes.remove_prefix(reader.Read(bytes));
    ASSERT_EQ(reader.Is(), State::Whole);
    EXPECT_EQ(reader.Head().Path, path);
    EXPECT_EQ(reader.TakeBody(), body);
    // Head and body are looked at before this call, because it turns the reader to the following
    // request.
    reader.Next();
  }
  // Nothing may be left over: the three requests account for every byte.
  EXPECT_TRUE(bytes.empty());
}

TEST(HttpRequestReader, BasicCredentialsAreTakenOnlyFromAWellFormedHeader) {
  // The decoded text is split at its first colon, so a password may hold colons ("pa:ss") or be
  // empty, but the colon must be there. The scheme matches in any case and several blanks may
  // follow it. A character outside the Base64 alphabet, such as *, spoils the whole value.
  struct Case {
    const char* value;
    std::optional<std::pair<std::string, std::string>> credentials;
  } cases[] = {
      {"Basic bmFtZTpwYTpzcw==", std::pair<std::string, std::string>{"name", "pa:ss"}},
      {"basic   bmFtZTo=", std::pair<std::string, std::string>{"name", ""}},
      {"Basic bmFtZQ==", std::nullopt},  // "name" without a colon
      {"Basic bm*tZTo=", std::nullopt},
      {"Bearer bmFtZTpwYTpzcw==", std::nullopt},
      {"Basic", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::optional<net::BasicCredentials> credentials = net::BasicCredentialsOf(c.value);
    // Stopping here on a mismatch makes it sound to dereference the expected pair below: past the
    // continue, both sides hold a value.
    ASSERT_EQ(credentials.has_value(), c.credentials.has_value());
    if (!credentials) continue;
    EXPECT_EQ(credentials->User, c.credentials->first);
    EXPECT_EQ(credentials->Password, c.credentials->second);
  }
}

}  // namespace
