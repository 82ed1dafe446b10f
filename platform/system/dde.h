#pragma once
// Conversations between programs by service, topic and item names: a server
// offers one service and topic and takes pokes, requests and macros; a
// client links to a service and topic and sends them. Each server listens on
// a local socket named after its service and topic, so that our own programs
// and outside programs that would link can talk without knowing each other's
// process. Events reach the server's handlers on the UI loop.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sys::dde {

// Folder of the conversation sockets: HANASO_DDE_DIR when set, else
// $XDG_RUNTIME_DIR/hanaso-dde, else /tmp/hanaso-dde-<uid>.
std::string SocketDirectory();
// The socket a server of this service and topic listens on.
std::string SocketPath(const std::string& service, const std::string& topic);

class Server {
public:
  // Names are CP932 texts, as the programs use them.
  Server(std::string service, std::string topic);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Starts listening; false when another server holds the same service and topic.
  bool Open();
  // Unlinks every client (without OnClose) and removes the socket.
  void Close();
  bool Listening() const;

  // Handlers run on the UI thread: from the loop, or inside a call of a
  // client of this same process that waits for them. A server without a
  // handler for a kind refuses it.
  std::function<void(const std::string& item, const std::string& data)> OnPoke;
  std::function<std::string(const std::string& item)> OnRequest;
  std::function<void(const std::string& macro)> OnExecute;
  // A client linked or unlinked.
  std::function<void()> OnOpen, OnClose;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class Client {
public:
  Client();
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Links to a server; false when none offers the service and topic.
  bool SetLink(const std::string& service, const std::string& topic);
  void CloseLink();
  bool Linked() const;

  // Each returns false (or nullopt) when the server refuses, when the link is
  // gone or the server does not answer within the time limit; a lost or
  // silent link is closed. A call made while this client already waits for
  // an answer (from a handler it served) fails.
  bool PokeData(const std::string& item, const std::string& data);
  // A poke that does not wait for the server: false only when there is no
  // link, the fields do not fit, or this client waits for an answer. The
  // server's answer is taken when it comes; a server that falls more than
  // kMaxUnsentBytes behind loses the link.
  bool PokeDataAsync(const std::string& item, const std::string& data);
  static constexpr size_t kMaxUnsentBytes = size_t{4} << 20;
  std::optional<std::string> RequestData(const std::string& item);
  bool ExecuteMacro(const std::string& macro);

  // How long each call waits for the server's answer (2000 ms unless set).
  void SetAnswerTimeLimit(int ms);

  // The link was lost (not closed by CloseLink); runs from the loop.
  std::function<void()> OnClose;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sys::dde
