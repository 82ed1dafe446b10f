/*
 * Serves browsers a caption page and a snapshot picture, and holds back a browser that is already
 * up to date until there is something newer. The user-interface thread stores pages, pictures and
 * options; server threads read them in Answer, which checks sending, credentials and waiting
 * before it records the client and builds a response. A version counter links the two sides: each
 * stored page or picture raises it, the page's cookie carries it, and a returning cookie shows
 * whether the browser must wait. A watcher thread wakes held requests once PageServed is down.
 * Page, snapshot and client list each have a lock of the main window that may be absent, and then
 * that part is neither stored nor read.
 */
#include "web_and_logs/caption_server.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <stdexcept>

#include "platform/text/cp932.h"

namespace {

constexpr const char* kPageType = "text/html; charset=Shift_JIS";
constexpr const char* kSnapshotType = "image/jpeg";
constexpr const char* kRealm = "input username and password";
constexpr int kMostLinesKept = 15;
// Each browser keeps the version of the page it was given: a browser that
// already has the newest page is the one that waits for the next.
constexpr std::string_view kPageCookie = "hanaso_page";
constexpr auto kWatchStep = std::chrono::milliseconds(10);
constexpr int kMaxFailedLogins = 5;
constexpr auto kLoginLockout = std::chrono::minutes(1);
// Addresses whose failures are remembered; past this, the oldest record goes.
constexpr size_t kMaxLoginRecords = 4096;

// Equal texts, compared without stopping at the first difference.
bool SameSecret(std::string_view given, std::string_view expected) {
  // The length must count by itself because the loop wraps around expected: "abab" against "ab"
  // matches at every byte and differs only here. The loop runs over given, so its duration follows
  // what the browser sent.
  unsigned difference = given.size() == expected.size() ? 0 : 1;
  for (size_t i = 0; i < given.size(); ++i)
    difference |= static_cast<unsigned char>(given[i]) ^
                  static_cast<unsigned char>(expected.empty() ? 0 : expected[i % expected.size()]);
  return difference == 0;
}

// Tells UTF-8 from the program's encoding by the bit patterns of lead and continuation bytes. The
// CP932 bytes 82 A0 fail at once, since 82 has the form of a continuation byte and gets length 0.
// Plain ASCII and empty text pass.
bool IsUtf8(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    // The bounds test comes before the loop that reads the continuation bytes, so a character cut
    // off at the end of the text is refused without reading past it.
    if (length == 0 || pos + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[pos + k]) & 0xC0) != 0x80) return false;
    pos += length;
  }
  return true;
}

bool IsDroppedControl(unsigned char c) { return (c < 0x20 && c != '\r' && c != '\n') || c == 0x7F; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "+" as a blank and "%XX" as its byte; a "%" without two hex digits stays.
std::string DecodeQueryPiece(std::string_view piece) {
  std::string out;
  out.reserve(piece.size());
  for (size_t i = 0; i < piece.size(); ++i) {
    const char c = piece[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < piece.size() && HexDigit(piece[i + 1]) >= 0 && HexDigit(piece[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A. The output is not decoded again, so "%2541"
      // becomes the text "%41".
      out += static_cast<char>(HexDigit(piece[i + 1]) * 16 + HexDigit(piece[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Must split exactly as AppendLines does, or LineCount would disagree with Lines: "a\r\n" is two
// lines in both, the second empty, and a lone CR or LF breaks nothing.
int LinesIn(std::string_view text) {
  int lines = 1;
  for (size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++lines;
  return lines;
}

void AppendLines(std::vector<std::string>& lines, std::string_view text) {
  for (;;) {
    const size_t end = text.find("\r\n");
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 2);
  }
}

}  // namespace

// Splitting comes before decoding, so an escaped "&" stays inside its piece: "a&&b%26c" gives "a",
// CR LF, "b&c". Empty pieces add no blank line.
std::string QueryMessage(std::string_view rawQuery) {
  std::string message;
  while (!rawQuery.empty()) {
    const size_t end = rawQuery.find('&');
    const std::string piece = DecodeQueryPiece(rawQuery.substr(0, end));
    if (!piece.empty()) {
      if (!message.empty()) message += "\r\n";
      message += piece;
    }
    if (end == std::string_view::npos) break;
    rawQuery.remove_prefix(end + 1);
  }
  return message;
}

std::string BrowserMessage(std::string_view rawQuery) {
  const std::string raw = QueryMessage(rawQuery);
  std::string message = IsUtf8(raw) ? text::FromUtf8(raw) : raw;
  // Working byte by byte cannot break a double-byte character, because CP932 trail bytes start at
  // 0x40 and leave out 0x7F. The cut comes last, so the limit counts only bytes that are kept, in
  // the program's encoding.
  std::erase_if(message, [](char c) { return IsDroppedControl(static_cast<unsigned char>(c)); });
  return std::string(text::CutBytes(message, kMaxBrowserMessageBytes));
}

bool UsablePagePassword(std::string_view password) {
  return !password.empty() && password != reinterpret_cast<const char*>(kDefaultPagePassword);
}

std::optional<uint64_t> PageVersionInCookie(std::string_view cookieHeader) {
  while (!cookieHeader.empty()) {
    const size_t end = cookieHeader.find(';');
    std::string_view pair = cookieHeader.substr(0, end);
    while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
    // The "=" must follow the name directly, otherwise a cookie whose name merely begins with the
    // same text would be taken for this one.
    if (pair.starts_with(kPageCookie) && pair.size() > kPageCookie.size() && pair[kPageCookie.size()] == '=') {
      const std::string_view digits = pair.substr(kPageCookie.size() + 1);
      uint64_t version = 0;
      const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
      // The whole value must be digits: "12x", an empty value and a number too large for 64 bits
      // all give none. The first cookie of this name decides; later ones are not tried.
      if (error == std::errc() && rest == digits.data() + digits.size()) return version;
      return std::nullopt;
    }
    if (end == std::string_view::npos) break;
    cookieHeader.remove_prefix(end + 1);
  }
  return std::nullopt;
}

std::string FillPlaceholder(std::string_view page, std::string_view fill) {
  constexpr std::string_view kPlaceholder = "%s";
  // Compares whole lines, so "%s" within a longer line stays, and only the first matching line is
  // replaced. A last line without CR LF ends at the page's size; start then moves beyond it and
  // ends the loop.
  for (size_t start = 0; start <= page.size();) {
    size_t end = page.find("\r\n", start);
    if (end == std::string_view::npos) end = page.size();
    if (page.substr(start, end - start) == kPlaceholder) {
      std::string filled;
      filled.reserve(page.size() + fill.size());
      filled.append(page.substr(0, start)).append(fill).append(page.substr(end));
      return filled;
    }
    start = end + 2;
  }
  return std::string(page);
}

// Shown is declared before help_, so it is initialized first and copies helpLines before they are
// moved away. Reordering the two members would leave Shown empty.
BrowserClientList::BrowserClientList(std::vector<std::string> helpLines)
    : Shown(helpLines), help_(std::move(helpLines)) {}

int BrowserClientList::LineCount() const {
  int lines = static_cast<int>(help_.size());
  for (const Entry& entry : entries_) lines += entry.Message ? LinesIn(*entry.Message) : 1;
  return lines;
}

bool BrowserClientList::HasAddress(const std::string& address) const {
  for (const Entry& entry : entries_)
    if (entry.Address == address) return true;
  return false;
}

bool BrowserClientList::HasMessage(const std::string& message) const {
  for (const Entry& entry : entries_)
    if (entry.Message == message) return true;
  return false;
}

bool BrowserClientList::Note(const std::string& address, const std::string& message) {
  bool touched = false;
  // The limit is tested before this request adds its lines, so the list can stand above it until
  // the next request: 15 lines plus a three-line message make 18, and the following request
  // empties them. The help lines go too and do not return.
  if (LineCount() > kMostLinesKept || Emptied) {
    touched = !help_.empty() || !entries_.empty();
    help_.clear();
    entries_.clear();
    Emptied = false;
  }
  if (Changed) {
    Changed = false;
    // The copy is taken before this request's own entries are added, so it does not hold them yet.
    Shown = Lines();
    touched = true;
  }
  if (!message.empty() && !HasMessage(message)) {
    entries_.push_back({address, message});
    touched = true;
  }
  // Runs after the message was added, because that entry already carries the address: a new
  // browser with a new message gets one entry, not two. A new browser repeating a known message
  // gets an entry with its address alone.
  if (!HasAddress(address)) {
    entries_.push_back({address, std::nullopt});
    touched = true;
  }
  return touched;
}

std::vector<std::string> BrowserClientList::Lines() const {
  std::vector<std::string> lines = help_;
  for (const Entry& entry : entries_)
    AppendLines(lines, entry.Message ? entry.Address + "/" + *entry.Message : entry.Address);
  return lines;
}

CaptionServer::CaptionServer(forms::Component* owner, std::string name, Shared shared, Requests requests,
                             std::vector<std::string> helpLines)
    : forms::Component(owner, std::move(name)),
      shared_(shared),
      http_(Make<net::HttpServer>("IdHTTPServer1")),
      requests_(std::move(requests)),
      clients_(std::move(helpLines)) {
  http_->OnCommandGet = [this](const net::HttpRequest& request) { return Answer(request); };
  // The page and the picture are only read: no request needs a body.
  http_->Limits.MaxBody = 0;
  // Started last, when the server and the other members that the watcher reads are in place.
  watcher_ = std::thread([this] { WatchPageServed(); });
}

CaptionServer::~CaptionServer() {
  // Raised first, so requests that begin during the shutdown get the stop notice and do not reach
  // the window's shared state.
  closing_ = true;
  {
    // The watcher holds this lock from its test of watchEnds_ until it waits, so it either sees
    // the flag or is already waiting when notified. Without the lock the wake-up could be lost and
    // join would never return.
    std::lock_guard<std::mutex> hold(watchLock_);
    watchEnds_ = true;
  }
  watchWake_.notify_all();
  // The watcher calls into http_, so it has to be gone before the server is switched off.
  watcher_.join();
  http_->SetActive(false);
}

// While sending is on, held requests ask again every 10 ms once PageServed
// is down: the flag is a plain value that several places lower.
void CaptionServer::WatchPageServed() {
  std::unique_lock<std::mutex> hold(watchLock_);
  while (!watchEnds_) {
    // Options takes optionsLock_ while watchLock_ is held. Code that holds optionsLock_ must
    // therefore never take watchLock_, or the two could block each other.
    if (Options().Sending)
      watchWake_.wait_for(hold, kWatchStep);
    else
      watchWake_.wait(hold);
    if (!shared_.PageServed && http_->HeldCount() > 0) http_->ResumeHeld();
  }
}

void CaptionServer::SetOptions(CaptionServerOptions options) {
  {
    std::lock_guard<std::mutex> hold(optionsLock_);
    options_ = std::move(options);
  }
  watchWake_.notify_all();
  http_->ResumeHeld();
}

void CaptionServer::SetPage(std::string page) {
  // Built before the lock is taken, so requests wait only for two moves, and before page is moved
  // from.
  auto common = std::make_shared<const std::string>(FillPlaceholder(page, ""));
  HandOver(shared_.PageLock, [&] {
    page_ = std::move(page);
    commonPage_ = std::move(common);
  });
}

void CaptionServer::SetSnapshot(std::string jpeg) {
  HandOver(shared_.SnapshotLock, [&] { snapshot_ = std::move(jpeg); });
}

// A new page or snapshot: browsers holding the previous one are answered.
void CaptionServer::HandOver(std::optional<std::mutex>& lock, const std::function<void()>& store) {
  if (lock) {
    std::lock_guard<std::mutex> hold(*lock);
    // Stores first and counts afterwards: a browser given the new version finds the new picture
    // already in place. For a page, both happen under the lock with which PageFor reads them.
    store();
    ++pageVersion_;
  }
  http_->ResumeHeld();
}

CaptionServerOptions CaptionServer::Options() const {
  std::lock_guard<std::mutex> hold(optionsLock_);
  return options_;
}

net::HttpAnswer CaptionServer::Answer(const net::HttpRequest& request) {
  // One copy serves the whole request, so a change of options midway cannot mix old and new
  // values.
  const CaptionServerOptions options = Options();
  if (!options.Sending || closing_)
    return net::HttpResponse{200, kPageType, sj(u8"Hanasoからの字幕送信を停止しました。"), "", ""};
  if (!Authorized(options, request)) return net::HttpResponse{401, kPageType, "", kRealm, ""};
  // Comes after the credentials check, so a refused browser is never held, and before NoteClient,
  // so a request is recorded only when it is answered.
  if (request.MayBeHeld && MustWait(options, request)) return std::nullopt;
  if (options.ClientList) NoteClient(request.PeerIP, BrowserMessage(request.RawQuery));
  if (request.Path == kSnapshotPath) return Snapshot();
  net::HttpResponse page = PageFor(options, request.PeerIP);
  if (options.Waiting) requests_.ArmPageServedRaiser();
  return page;
}

bool CaptionServer::Authorized(const CaptionServerOptions& options, const net::HttpRequest& request) {
  if (!options.Authenticate) return true;
  // With the check on, an unusable password refuses everyone, including a browser that sends that
  // very password.
  if (!UsablePagePassword(options.Password) || LockedOut(request.PeerIP)) return false;
  // A browser asks first without credentials: only wrong ones count.
  if (!request.Credentials) return false;
  // Both comparisons are made before either result is used, so the time taken does not tell which
  // of the two was wrong.
  const bool sameUser = SameSecret(request.Credentials->User, options.User);
  const bool samePassword = SameSecret(request.Credentials->Password, options.Password);
  if (sameUser && samePassword) return true;
  NoteFailedLogin(request.PeerIP);
  return false;
}

bool CaptionServer::LockedOut(const std::string& peer) {
  std::lock_guard<std::mutex> hold(loginLock_);
  const auto found = failedLogins_.find(peer);
  if (found == failedLogins_.end()) return false;
  // The minute runs from the first failure. Five failures within 20 seconds refuse the address for
  // the remaining 40; after that the record is dropped and counting starts anew.
  if (std::chrono::steady_clock::now() - found->second.Since < kLoginLockout)
    return found->second.Count >= kMaxFailedLogins;
  failedLogins_.erase(found);
  return false;
}

void CaptionServer::NoteFailedLogin(const std::string& peer) {
  std::lock_guard<std::mutex> hold(loginLock_);
  const auto now = std::chrono::steady_clock::now();
  // An address that already has a record needs no room, so nothing is evicted for it.
  if (failedLogins_.size() >= kMaxLoginRecords && !failedLogins_.contains(peer))
    failedLogins_.erase(std::min_element(failedLogins_.begin(), failedLogins_.end(), [](const auto& a, const auto& b) {
      return a.second.Since < b.second.Since;
    }));
  FailedLogins& record = failedLogins_[peer];
  // Set only for a new record: later failures raise the count but do not prolong the minute.
  if (record.Count == 0) record.Since = now;
  ++record.Count;
}

// Only a browser that already has the newest page waits for the next one.
bool CaptionServer::MustWait(const CaptionServerOptions& options, const net::HttpRequest& request) const {
  if (!options.Waiting || !shared_.PageServed) return false;
  const std::optional<uint64_t> given = PageVersionInCookie(request.Cookie);
  // Tests for equality rather than order, because the counter starts at 0 with each server object:
  // a cookie of 40 left from an earlier run is answered at once while the counter stands at 3.
  return given && *given == pageVersion_;
}

void CaptionServer::NoteClient(const std::string& peer, const std::string& message) {
  if (!shared_.ClientListLock) return;
  bool touched;
  {
    std::lock_guard<std::mutex> hold(*shared_.ClientListLock);
    touched = clients_.Note(peer, message);
  }
  // Called after the lock is released, since showing the list needs ClientListLock as well.
  if (touched) requests_.ShowClientList();
}

// Only the browser a message is for gets a page of its own; the others share
// the page's bytes.
net::HttpResponse CaptionServer::PageFor(const CaptionServerOptions& options, const std::string& peer) {
  const bool personal = options.ClientList && peer == options.ReplyAddress;
  std::string page;
  std::shared_ptr<const std::string> common;
  uint64_t version = 0;
  if (shared_.PageLock) {
    std::lock_guard<std::mutex> hold(*shared_.PageLock);
    if (personal)
      page = page_;
    else
      common = commonPage_;
    // Read under the same lock as the page. Otherwise an old page could go out with the version of
    // a newer one, and the browser would wait while showing outdated text.
    version = pageVersion_;
  }
  // The shared pointer keeps these bytes alive for the response even when SetPage replaces the
  // common page meanwhile.
  net::HttpResponse response{200, kPageType, "", "",
                             std::string(kPageCookie) + "=" + std::to_string(version) + "; Path=/", std::move(common)};
  if (personal) response.Body = FillPlaceholder(page, "<font color=\"#ff0000\">" + options.Message + "</font><br>");
  return response;
}

void CaptionServer::SearchPortHolder(uint16_t port, std::function<void(std::optional<sys::PortHolder>)> found) {
  if (portHolderSearch_.Busy()) return found(std::nullopt);
  portHolderSearch_.Start([port, found = std::move(found)] {
    // The holder is looked up while this inner function is being created, which is on the worker;
    // only the call of found is left for the loop.
    return evloop::Worker::HandOver([found, holder = sys::TcpPortHolder(port)] { found(holder); });
  });
}

// A missing snapshot is the server's error answer, which names no cause.
net::HttpResponse CaptionServer::Snapshot() {
  std::string jpeg;
  if (shared_.SnapshotLock) {
    std::lock_guard<std::mutex> hold(*shared_.SnapshotLock);
    jpeg = snapshot_;
  }
  // Also reached when SnapshotLock is absent, as the copy then stays empty.
  if (jpeg.empty()) throw std::runtime_error("no snapshot");
  return net::HttpResponse{200, kSnapshotType, std::move(jpeg), "", ""};
}
