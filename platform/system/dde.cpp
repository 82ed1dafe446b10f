// Servers and clients of the conversations, all on the UI thread.
//
// A client waits for each answer by polling its own socket. The server it
// talks to may live in this very thread, whose loop does not run while the
// client waits; so the wait also serves the sockets of every server open in
// this process, and servers never block on a socket: what a socket does not
// take at once waits in the connection until it becomes writable.
#include "platform/system/dde.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/system/dde_frame.h"
#include "platform/system/dde_socket.h"

namespace sys::dde {

namespace {

constexpr int kAnswerTimeLimitMs = 2000;

using Clock = std::chrono::steady_clock;

int MillisUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::max<int64_t>(left, 0));
}

Frame Reply(FrameKind kind, std::string data = {}) { return Frame{kind, {}, std::move(data)}; }

bool IsReply(const Frame& frame) { return frame.kind == FrameKind::Answer || frame.kind == FrameKind::Refused; }

bool IsAcknowledged(const std::optional<Frame>& answer) { return answer && answer->kind == FrameKind::Answer; }

struct Connection {
  explicit Connection(int fd) : fd(fd) {}
  int fd;  // -1 once dropped
  evloop::WatchId watch = 0;
  FrameReader reader;
  std::string out;       // what the socket has not taken yet
  bool serving = false;  // a handler for this client runs
};

// The sockets of one server: the listening one and one per client.
class Listener {
public:
  Listener(Server& owner, std::string service, std::string topic)
      : owner_(owner), service_(std::move(service)), topic_(std::move(topic)) {}

  bool Open();
  void Close();
  bool Listening() const { return listenFd_ >= 0; }

  // For waits outside the loop that serve this process's servers.
  void AddPollFds(std::vector<pollfd>& fds) const;
  void AddPendingWriters(std::vector<pollfd>& fds) const;
  bool Owns(int fd) const { return fd == listenFd_ || connections_.contains(fd); }
  void ServeReady(const pollfd& ready);
  void DropPendingWriters();

private:
  void AcceptAll();
  void ServeFromLoop(int fd);
  void ServeConnection(const std::shared_ptr<Connection>& conn);
  void ServeWholeFrames(const std::shared_ptr<Connection>& conn);
  std::optional<Frame> AnswerTo(const Frame& frame);
  void Send(const std::shared_ptr<Connection>& conn, const Frame& frame);
  void Flush(const std::shared_ptr<Connection>& conn);
  void Drop(std::shared_ptr<Connection> conn);
  void Release(Connection& conn);
  std::shared_ptr<Connection> Find(int fd) const;

  Server& owner_;
  std::string service_, topic_, path_;
  evloop::EventLoop* loop_ = nullptr;
  int listenFd_ = -1;
  evloop::WatchId listenWatch_ = 0;
  std::map<int, std::shared_ptr<Connection>> connections_;
};

// Only the UI thread opens servers and waits as a client.
std::vector<Listener*>& OpenListeners() {
  static std::vector<Listener*> listeners;
  return listeners;
}

Listener* OwnerOf(int fd) {
  for (Listener* listener : OpenListeners())
    if (listener->Owns(fd)) return listener;
  return nullptr;
}

// Looks the owner up afresh for every fd: handlers run on the way may open
// and close servers and connections.
void ServeReadyFds(const std::vector<pollfd>& fds, size_t from) {
  for (size_t i = from; i < fds.size(); ++i) {
    if (fds[i].revents == 0) continue;
    if (Listener* owner = OwnerOf(fds[i].fd)) owner->ServeReady(fds[i]);
  }
}

// Waits up to timeoutMs for the sockets of this process's servers and, when
// given, the caller's own socket, whose result is left in own->revents;
// serves what became ready on the servers.
void ServeInProcess(pollfd* own, int timeoutMs) {
  std::vector<pollfd> fds;
  if (own) fds.push_back(*own);
  const size_t first = fds.size();
  for (const Listener* listener : OpenListeners()) listener->AddPollFds(fds);
  const int ready = poll(fds.data(), fds.size(), timeoutMs);
  if (own) own->revents = ready > 0 ? fds[0].revents : 0;
  if (ready > 0) ServeReadyFds(fds, first);
}

// The loop only watches for readability, so after it served a server the
// answers the sockets did not take at once are pushed out here; a client
// that does not read them in time is dropped.
void FinishPendingWrites() {
  const auto deadline = Clock::now() + std::chrono::milliseconds(kAnswerTimeLimitMs);
  while (true) {
    std::vector<pollfd> fds;
    for (const Listener* listener : OpenListeners()) listener->AddPendingWriters(fds);
    if (fds.empty()) return;
    const int left = MillisUntil(deadline);
    if (left == 0) break;
    if (poll(fds.data(), fds.size(), left) > 0) ServeReadyFds(fds, 0);
  }
  // Dropping runs OnClose handlers, which may close servers.
  const auto listeners = OpenListeners();
  for (Listener* listener : listeners)
    if (std::ranges::find(OpenListeners(), listener) != OpenListeners().end()) listener->DropPendingWriters();
}

bool Listener::Open() {
  if (Listening()) return true;
  loop_ = &evloop::Current();
  if (!EnsureSocketDirectory()) return false;
  path_ = SocketPath(service_, topic_);
  // Probing a server of this process would show it a client that comes and goes.
  if (std::ranges::any_of(OpenListeners(), [&](const Listener* other) { return other->path_ == path_; })) return false;
  listenFd_ = ListenAt(path_);
  if (listenFd_ < 0) return false;
  listenWatch_ = loop_->WatchReadable(listenFd_, [this] { AcceptAll(); });
  OpenListeners().push_back(this);
  return true;
}

void Listener::Close() {
  if (!Listening()) return;
  std::erase(OpenListeners(), this);
  for (auto& [fd, conn] : connections_) Release(*conn);
  connections_.clear();
  loop_->Unwatch(listenWatch_);
  close(listenFd_);
  listenFd_ = -1;
  unlink(path_.c_str());
}

// A client whose handler runs is not read: its next frames wait until the
// handler returns, so that its answers keep their order.
void Listener::AddPollFds(std::vector<pollfd>& fds) const {
  fds.push_back({listenFd_, POLLIN, 0});
  for (const auto& [fd, conn] : connections_) {
    const short events = static_cast<short>((conn->serving ? 0 : POLLIN) | (conn->out.empty() ? 0 : POLLOUT));
    if (events != 0) fds.push_back({fd, events, 0});
  }
}

void Listener::AddPendingWriters(std::vector<pollfd>& fds) const {
  for (const auto& [fd, conn] : connections_)
    if (!conn->out.empty()) fds.push_back({fd, POLLOUT, 0});
}

void Listener::ServeReady(const pollfd& ready) {
  if (ready.fd == listenFd_) return AcceptAll();
  const auto conn = Find(ready.fd);
  if (!conn) return;
  if (ready.revents & POLLOUT) Flush(conn);
  if (ready.revents & (POLLIN | POLLHUP | POLLERR)) ServeConnection(conn);
}

void Listener::DropPendingWriters() {
  std::vector<std::shared_ptr<Connection>> stuck;
  for (const auto& [fd, conn] : connections_)
    if (!conn->out.empty()) stuck.push_back(conn);
  for (auto& conn : stuck) Drop(conn);
}

// Transient accept failures leave the listening socket readable: the next
// round tries again.
void Listener::AcceptAll() {
  while (Listening()) {
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    auto conn = std::make_shared<Connection>(fd);
    conn->watch = loop_->WatchReadable(fd, [this, fd] { ServeFromLoop(fd); });
    connections_.emplace(fd, std::move(conn));
    if (owner_.OnOpen) owner_.OnOpen();
  }
}

void Listener::ServeFromLoop(int fd) {
  if (const auto conn = Find(fd)) ServeConnection(conn);
  FinishPendingWrites();
}

void Listener::ServeConnection(const std::shared_ptr<Connection>& conn) {
  if (conn->fd < 0) return;
  switch (ReadInto(conn->fd, conn->reader)) {
    case Io::Closed:
      return Drop(conn);
    case Io::WouldBlock:
      return;
    case Io::Progress:
      return ServeWholeFrames(conn);
  }
}

void Listener::ServeWholeFrames(const std::shared_ptr<Connection>& conn) {
  conn->serving = true;
  Frame frame;
  while (conn->fd >= 0) {
    const auto result = conn->reader.Next(frame);
    if (result == FrameReader::Result::NeedMore) break;
    const auto reply = result == FrameReader::Result::Whole ? AnswerTo(frame) : std::nullopt;
    if (!reply) {
      Drop(conn);
      break;
    }
    // The handler may have closed the server meanwhile.
    if (conn->fd >= 0) Send(conn, *reply);
  }
  conn->serving = false;
}

// Every poke and macro is acknowledged once its handler ran; a server with
// no handler for the kind refuses it. A client sending answers is broken.
std::optional<Frame> Listener::AnswerTo(const Frame& frame) {
  switch (frame.kind) {
    case FrameKind::Poke:
      if (!owner_.OnPoke) return Reply(FrameKind::Refused);
      owner_.OnPoke(frame.item, frame.data);
      return Reply(FrameKind::Answer);
    case FrameKind::Request: {
      if (!owner_.OnRequest) return Reply(FrameKind::Refused);
      std::string data = owner_.OnRequest(frame.item);
      if (data.size() > kMaxFieldBytes) return Reply(FrameKind::Refused);
      return Reply(FrameKind::Answer, std::move(data));
    }
    case FrameKind::Execute:
      if (!owner_.OnExecute) return Reply(FrameKind::Refused);
      owner_.OnExecute(frame.data);
      return Reply(FrameKind::Answer);
    case FrameKind::Answer:
    case FrameKind::Refused:
      break;
  }
  return std::nullopt;
}

void Listener::Send(const std::shared_ptr<Connection>& conn, const Frame& frame) {
  conn->out += EncodeFrame(frame);
  Flush(conn);
}

void Listener::Flush(const std::shared_ptr<Connection>& conn) {
  if (conn->fd >= 0 && WriteFrom(conn->fd, conn->out) == Io::Closed) Drop(conn);
}

void Listener::Drop(std::shared_ptr<Connection> conn) {
  if (conn->fd < 0) return;
  connections_.erase(conn->fd);
  Release(*conn);
  if (owner_.OnClose) owner_.OnClose();
}

void Listener::Release(Connection& conn) {
  loop_->Unwatch(conn.watch);
  close(conn.fd);
  conn.fd = -1;
}

std::shared_ptr<Connection> Listener::Find(int fd) const {
  const auto it = connections_.find(fd);
  return it == connections_.end() ? nullptr : it->second;
}

}  // namespace

struct Server::Impl : Listener {
  using Listener::Listener;
};

Server::Server(std::string service, std::string topic)
    : impl_(std::make_unique<Impl>(*this, std::move(service), std::move(topic))) {}

Server::~Server() { Close(); }

bool Server::Open() { return impl_->Open(); }

void Server::Close() { impl_->Close(); }

bool Server::Listening() const { return impl_->Listening(); }

struct Client::Impl {
  explicit Impl(Client& owner) : owner(owner) {}

  bool Link(const std::string& service, const std::string& topic);
  void Unlink();
  void LoseLink();
  void OnIdleReadable();
  bool Send(const Frame& call);
  bool FlushUnsent();
  bool TakeLateAnswers();
  std::optional<Frame> Exchange(const Frame& call);
  std::optional<Frame> AwaitAnswer(std::string out);

  Client& owner;
  evloop::EventLoop* loop = nullptr;
  int fd = -1;
  evloop::WatchId watch = 0;
  // Tells a wait whether handlers it served replaced the link.
  uint64_t generation = 0;
  bool waiting = false;
  // Pokes sent without waiting: the bytes the socket has not taken yet, and
  // how many answers are still to come.
  std::string unsent;
  size_t unanswered = 0;
  FrameReader reader;
  int answerTimeLimitMs = kAnswerTimeLimitMs;
  // Lets an OnClose posted to the loop see whether the client still exists.
  std::shared_ptr<char> alive = std::make_shared<char>();
};

bool Client::Impl::Link(const std::string& service, const std::string& topic) {
  Unlink();
  loop = &evloop::Current();
  const int linked = ConnectTo(SocketPath(service, topic));
  if (linked < 0) return false;
  fd = linked;
  ++generation;
  unsent.clear();
  unanswered = 0;
  reader = FrameReader{};
  watch = loop->WatchReadable(fd, [this] { OnIdleReadable(); });
  return true;
}

void Client::Impl::Unlink() {
  if (fd < 0) return;
  loop->Unwatch(watch);
  close(fd);
  fd = -1;
}

void Client::Impl::LoseLink() {
  Unlink();
  loop->Post([this, stillThere = std::weak_ptr<char>(alive)] {
    if (!stillThere.expired() && owner.OnClose) owner.OnClose();
  });
}

// Between calls a server sends only the answers to pokes that did not wait:
// anything else means it went away or broke the conversation.
void Client::Impl::OnIdleReadable() {
  switch (ReadInto(fd, reader)) {
    case Io::WouldBlock:
      return;
    case Io::Closed:
      return LoseLink();
    case Io::Progress:
      break;
  }
  if (TakeLateAnswers()) FlushUnsent();
}

// Cuts the answers of pokes that did not wait off the reader; false, with
// the link lost, when something else came.
bool Client::Impl::TakeLateAnswers() {
  Frame answer;
  while (true) {
    const auto result = reader.Next(answer);
    if (result == FrameReader::Result::NeedMore) return true;
    if (result == FrameReader::Result::Broken || !IsReply(answer) || unanswered == 0) break;
    --unanswered;
  }
  LoseLink();
  return false;
}

bool Client::Impl::FlushUnsent() {
  if (!unsent.empty() && WriteFrom(fd, unsent) == Io::Closed) {
    LoseLink();
    return false;
  }
  return true;
}

bool Client::Impl::Send(const Frame& call) {
  if (fd < 0 || waiting) return false;
  unsent += EncodeFrame(call);
  ++unanswered;
  if (!FlushUnsent()) return false;
  if (unsent.size() <= kMaxUnsentBytes) return true;
  LoseLink();
  return false;
}

std::optional<Frame> Client::Impl::Exchange(const Frame& call) {
  // A handler served during a wait must not start a second call on the same socket.
  if (fd < 0 || waiting) return std::nullopt;
  waiting = true;
  // What earlier pokes left unsent goes first, so the server sees the calls in order.
  auto answer = AwaitAnswer(std::exchange(unsent, {}) + EncodeFrame(call));
  waiting = false;
  return answer;
}

std::optional<Frame> Client::Impl::AwaitAnswer(std::string out) {
  const uint64_t link = generation;
  const auto deadline = Clock::now() + std::chrono::milliseconds(answerTimeLimitMs);
  while (const int left = MillisUntil(deadline)) {
    pollfd own{fd, static_cast<short>(POLLIN | (out.empty() ? 0 : POLLOUT)), 0};
    ServeInProcess(&own, left);
    if (fd < 0 || generation != link) return std::nullopt;
    if ((own.revents & POLLOUT) && WriteFrom(fd, out) == Io::Closed) break;
    if (!(own.revents & (POLLIN | POLLHUP | POLLERR))) continue;
    if (ReadInto(fd, reader) == Io::Closed) break;
    Frame answer;
    auto result = reader.Next(answer);
    // Answers to earlier pokes that did not wait come first.
    while (result == FrameReader::Result::Whole && unanswered > 0 && IsReply(answer)) {
      --unanswered;
      result = reader.Next(answer);
    }
    if (result == FrameReader::Result::NeedMore) continue;
    if (result == FrameReader::Result::Whole && IsReply(answer)) return answer;
    break;
  }
  // Gone, broken or too slow: an answer arriving late would be taken for the next call's.
  LoseLink();
  return std::nullopt;
}

Client::Client() : impl_(std::make_unique<Impl>(*this)) {}

Client::~Client() { impl_->Unlink(); }

bool Client::SetLink(const std::string& service, const std::string& topic) { return impl_->Link(service, topic); }

void Client::CloseLink() { impl_->Unlink(); }

bool Client::Linked() const { return impl_->fd >= 0; }

void Client::SetAnswerTimeLimit(int ms) { impl_->answerTimeLimitMs = ms; }

bool Client::PokeDataAsync(const std::string& item, const std::string& data) {
  return FitsInFrame(item, data) && impl_->Send(Frame{FrameKind::Poke, item, data});
}

bool Client::PokeData(const std::string& item, const std::string& data) {
  return FitsInFrame(item, data) && IsAcknowledged(impl_->Exchange(Frame{FrameKind::Poke, item, data}));
}

std::optional<std::string> Client::RequestData(const std::string& item) {
  if (!FitsInFrame(item, {})) return std::nullopt;
  auto answer = impl_->Exchange(Frame{FrameKind::Request, item, {}});
  if (!IsAcknowledged(answer)) return std::nullopt;
  return std::move(answer->data);
}

bool Client::ExecuteMacro(const std::string& macro) {
  return FitsInFrame({}, macro) && IsAcknowledged(impl_->Exchange(Frame{FrameKind::Execute, {}, macro}));
}

}  // namespace sys::dde
