#pragma once
// The caption server for browsers: it answers every request from the page
// and the snapshot that the user-interface thread hands it. Requests are
// answered in the HTTP server's threads, which never touch a control: the
// options come as values, the client list is plain data under
// ClientListLock, and what the user-interface thread must do (arm the timer
// that raises PageServed, show the client list) is posted to its loop.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/forms/component.h"
#include "platform/loop/worker.h"
#include "platform/net/http_server.h"
#include "platform/system/system.h"

// The option controls' values that a request reads, as the user-interface
// thread last copied them.
struct CaptionServerOptions {
  bool Sending = false;
  bool Authenticate = false;
  std::string User;
  std::string Password;
  bool Waiting = false;
  bool ClientList = false;
  std::string ReplyAddress;  // the one browser that sees Message
  std::string Message;
};

// The message a browser appends to the address ("/?message"): the query
// split at "&", "+" read as a blank, percent escapes decoded, the pieces
// joined by CR LF; the bytes are kept as they come.
std::string QueryMessage(std::string_view rawQuery);

// The query's message as the operator's list shows it: UTF-8 (as phones
// send it) in the program's encoding, control characters but the line
// breaks dropped, cut on a whole character at kMaxBrowserMessageBytes.
std::string BrowserMessage(std::string_view rawQuery);
inline constexpr size_t kMaxBrowserMessageBytes = 200;

// The caption page's password as the window starts with it. It guards no
// page: neither it nor an empty one turns the check on.
inline constexpr const char8_t* kDefaultPagePassword = u8"quimbyte";
bool UsablePagePassword(std::string_view password);

// The page with its placeholder line "%s" replaced by fill (an empty fill
// leaves an empty line); a page without that line is returned unchanged.
std::string FillPlaceholder(std::string_view page, std::string_view fill);

// The page version a browser says it was given last: the value of its
// cookie "hanaso_page" as a decimal number; none for anything else.
std::optional<uint64_t> PageVersionInCookie(std::string_view cookieHeader);

// The operator's list of browsers: one entry per browser address, and one
// per message with the address that sent it first. Addresses and messages
// are compared whole, never as parts of longer ones.
class BrowserClientList {
public:
  // The list's lines before it is first emptied.
  explicit BrowserClientList(std::vector<std::string> helpLines = {});

  // A request from address with message: the list is emptied first when it
  // has more than 15 lines or when Emptied was raised; the shown copy
  // follows the list when Changed was raised; then the message (when new)
  // and the address (when new) are added. Returns whether anything the
  // operator sees changed.
  bool Note(const std::string& address, const std::string& message);
  // The list as lines (the messages' line breaks split them).
  std::vector<std::string> Lines() const;

  std::vector<std::string> Shown;  // what the operator sees: a copy taken at a request
  bool Emptied = false;            // raised by the operator's "更新"
  bool Changed = false;            // raised when the list's control changed

private:
  struct Entry {
    std::string Address;
    std::optional<std::string> Message;
  };
  int LineCount() const;
  bool HasAddress(const std::string& address) const;
  bool HasMessage(const std::string& message) const;
  std::vector<std::string> help_;
  std::vector<Entry> entries_;
};

// A component of the main window that owns its HTTP server "IdHTTPServer1".
class CaptionServer : public forms::Component {
public:
  // The main window's shared state: its three locks and PageServed.
  struct Shared {
    std::optional<std::mutex>& PageLock;
    std::optional<std::mutex>& ClientListLock;
    std::optional<std::mutex>& SnapshotLock;
    std::atomic<bool>& PageServed;
  };
  // What the server asks of the user-interface thread; posted, never waited for.
  struct Requests {
    std::function<void()> ArmPageServedRaiser;  // a page was served while waiting is on
    std::function<void()> ShowClientList;       // the client list changed
  };

  CaptionServer(forms::Component* owner, std::string name, Shared shared, Requests requests,
                std::vector<std::string> helpLines);
  ~CaptionServer() override;

  net::HttpServer& Http() { return *http_; }

  // User-interface thread. Each of these lets held requests ask again.
  void SetOptions(CaptionServerOptions options);
  void SetPage(std::string page);
  void SetSnapshot(std::string jpeg);

  // The HTTP server's threads, several at once.
  net::HttpAnswer Answer(const net::HttpRequest& request);

  // The client list; callers hold ClientListLock.
  BrowserClientList& ClientList() { return clients_; }

  // User-interface thread: which program holds the port the server could not
  // have is searched off the loop; found then runs on the loop, at once
  // (with none) while a search is still under way.
  void SearchPortHolder(uint16_t port, std::function<void(std::optional<sys::PortHolder>)> found);

  static constexpr std::string_view kSnapshotPath = "/sld_mae.jpg";

private:
  void HandOver(std::optional<std::mutex>& lock, const std::function<void()>& store);
  CaptionServerOptions Options() const;
  // Credentials compared in constant time; an address with too many wrong
  // ones in a minute is refused for the rest of it, whatever it sends.
  bool Authorized(const CaptionServerOptions& options, const net::HttpRequest& request);
  bool LockedOut(const std::string& peer);
  void NoteFailedLogin(const std::string& peer);
  bool MustWait(const CaptionServerOptions& options, const net::HttpRequest& request) const;
  void NoteClient(const std::string& peer, const std::string& message);
  // The page for peer with the cookie that tells its version.
  net::HttpResponse PageFor(const CaptionServerOptions& options, const std::string& peer);
  net::HttpResponse Snapshot();
  void WatchPageServed();

  Shared shared_;
  net::HttpServer* http_;
  Requests requests_;

  mutable std::mutex optionsLock_;
  CaptionServerOptions options_;

  // Under PageLock: the page, and the page as every browser but the one
  // with a message gets it, made once per page.
  std::string page_;
  std::shared_ptr<const std::string> commonPage_;
  // Counts the pages and snapshots handed over.
  std::atomic<uint64_t> pageVersion_{0};
  // Under SnapshotLock.
  std::string snapshot_;

  // Under ClientListLock.
  BrowserClientList clients_;

  struct FailedLogins {
    int Count = 0;
    std::chrono::steady_clock::time_point Since;
  };
  std::mutex loginLock_;
  std::map<std::string, FailedLogins> failedLogins_;  // by address, under loginLock_

  // Raised when the server goes with its window: requests then touch
  // nothing of the window.
  std::atomic<bool> closing_{false};

  evloop::Worker portHolderSearch_;

  // Held requests ask again as soon as PageServed is lowered, by whoever.
  std::mutex watchLock_;
  std::condition_variable watchWake_;
  bool watchEnds_ = false;
  std::thread watcher_;
};
