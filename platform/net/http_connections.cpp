#include "platform/net/http_connections.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <vector>

namespace net {

namespace {

// Connections of a queue looked at for a client that has gone, oldest first:
// enough for an address's share, few enough that a full server under a
// flood of new connections does not poll all of its own at every one.
constexpr size_t kMostLookedAtForGone = 64;

}  // namespace

HttpConnections::HttpConnections(Limits limits, Resume resume, std::function<Clock::time_point()> now)
    : limits_(limits), resume_(std::move(resume)), now_(std::move(now)) {}

std::list<HttpConnections::Id>* HttpConnections::Queues::Of(Phase phase) {
  switch (phase) {
    case Phase::Awaiting:
      return &awaiting;
    case Phase::Kept:
      return &kept;
    case Phase::Answering:
      return &answering;
    case Phase::Held:
      return &held;
    case Phase::Lingering:
      return &lingering;
    default:
      return nullptr;
  }
}

bool HttpConnections::SocketsLeft() const {
  std::lock_guard<std::mutex> hold(lock_);
  return entries_.size() < MostSockets();
}

unsigned HttpConnections::MostSockets() const {
  return limits_.MaxSockets > 0 ? limits_.MaxSockets : 2 * limits_.MaxConnections;
}

// A connection past the sockets the server may hold is refused, whatever
// room it could make: a connection shut down keeps its socket until the
// server has closed it.
std::optional<HttpConnections::Id> HttpConnections::Admit(int socket, uint32_t address) {
  std::unique_lock<std::mutex> hold(lock_);
  const Clock::time_point now = now_();
  AddressAccount& account = addresses_[address];
  const bool room = entries_.size() < MostSockets() &&
                    (account.Live < limits_.MaxPerAddress || MakeRoom(account.Waiting, now)) &&
                    (live_ < limits_.MaxConnections || MakeRoom(all_, now));
  std::optional<Id> admitted;
  if (room) {
    admitted = ++lastId_;
    entries_[*admitted] = Entry{socket, address, Phase::Adding, now, false, {}, {}};
    ++account.Live;
    ++account.Entries;
    ++live_;
  } else if (account.Entries == 0) {
    addresses_.erase(address);
  }
  ResumeHandedOver(hold);
  return admitted;
}

// Held connections that gave way or were shut down are asked again by the
// server, which takes its own lock for them: the account's is let go first.
void HttpConnections::ResumeHandedOver(std::unique_lock<std::mutex>& hold) {
  if (toResume_.empty()) return;
  const std::vector<Id> ids = std::move(toResume_);
  toResume_.clear();
  hold.unlock();
  resume_(ids);
  hold.lock();
}

bool HttpConnections::HoldsASlot(Phase phase) {
  return phase != Phase::GivingWay && phase != Phase::Lingering && phase != Phase::Closing;
}

void HttpConnections::Uncount(Entry& entry) {
  if (!HoldsASlot(entry.Is)) return;
  --addresses_.at(entry.Address).Live;
  --live_;
}

// Every connection whose client has gone, else the oldest held request (it
// is answered at once), else the one that waits without cost to anyone: a
// kept connection between requests, else a request or an answer that has
// taken longer than the grace.
bool HttpConnections::MakeRoom(Queues& queues, Clock::time_point now) {
  if (ShutDownGone(queues)) return true;
  const auto pastGrace = [&](const std::list<Id>& queue) {
    return !queue.empty() && now - entries_.at(queue.front()).Since >= limits_.Grace;
  };
  if (!queues.held.empty())
    GiveWay(queues.held.front());
  else if (!queues.kept.empty())
    ShutDown(queues.kept.front());
  else if (pastGrace(queues.awaiting))
    ShutDown(queues.awaiting.front());
  else if (pastGrace(queues.answering))
    ShutDown(queues.answering.front());
  else
    return false;
  return true;
}

// A client that closed (or reset) its connection with nothing left unread
// will send no request: between requests, before it began one, or while its
// request was held (a browser that stopped waiting), its slot is free. One
// whose request the server is still reading is left to the server.
bool HttpConnections::ShutDownGone(const Queues& queues) {
  std::vector<Id> ids;
  std::vector<pollfd> sockets;
  for (const std::list<Id>* queue : {&queues.kept, &queues.awaiting, &queues.held}) {
    size_t looked = 0;
    for (auto id = queue->begin(); id != queue->end() && looked < kMostLookedAtForGone; ++id, ++looked) {
      const Entry& entry = entries_.at(*id);
      if (entry.Is == Phase::Awaiting && entry.Begun) continue;
      ids.push_back(*id);
      sockets.push_back({entry.Socket, POLLRDHUP, 0});
    }
  }
  if (sockets.empty() || poll(sockets.data(), sockets.size(), 0) <= 0) return false;
  bool freed = false;
  for (size_t i = 0; i < sockets.size(); ++i) {
    int unread = 0;
    if (sockets[i].revents == 0 || ioctl(sockets[i].fd, FIONREAD, &unread) != 0 || unread > 0) continue;
    if (entries_.at(ids[i]).Is == Phase::Held) toResume_.push_back(ids[i]);
    ShutDown(ids[i]);
    freed = true;
  }
  return freed;
}

void HttpConnections::Added(Id id, bool taken) {
  std::lock_guard<std::mutex> hold(lock_);
  Entry* entry = Find(id);
  if (!entry || entry->Is != Phase::Adding) return;
  if (!taken) {
    Remove(id);
    return;
  }
  Enter(id, *entry, Phase::Awaiting, entry->Since);
  KeepAShareForWholeRequests();
}

void HttpConnections::RequestBegan(Id id) {
  std::lock_guard<std::mutex> hold(lock_);
  Entry* entry = Find(id);
  if (!entry || entry->Is == Phase::Closing) return;
  if (entry->Is == Phase::Kept) Enter(id, *entry, Phase::Awaiting, now_());
  entry->Begun = true;
}

HttpConnections::Answer HttpConnections::Answering(Id id) {
  std::lock_guard<std::mutex> hold(lock_);
  Entry* entry = Find(id);
  if (!entry) return Answer::Now;
  if (entry->Is == Phase::Closing) return Answer::Gone;
  if (entry->Is == Phase::GivingWay) return Answer::GivingWay;
  Enter(id, *entry, Phase::Answering, now_());
  return Answer::Now;
}

bool HttpConnections::Held(Id id) {
  std::lock_guard<std::mutex> hold(lock_);
  Entry* entry = Find(id);
  if (!entry || entry->Is != Phase::Answering) return false;
  Enter(id, *entry, Phase::Held, now_());
  return true;
}

void HttpConnections::AnswerSent(Id id) {
  std::lock_guard<std::mutex> hold(lock_);
  Entry* entry = Find(id);
  if (!entry || entry->Is != Phase::Answering) return;
  Enter(id, *entry, Phase::Kept, now_());
  entry->Begun = false;
  KeepAShareForWholeRequests();
}

void HttpConnections::Lingering(Id id) {
  std::lock_guard<std::mutex> hold(lock_);
  Entry* entry = Find(id);
  if (!entry || entry->Is == Phase::Closing) return;
  Uncount(*entry);
  Enter(id, *entry, Phase::Lingering, now_());
  BoundLingering(addresses_.at(entry->Address).Waiting, std::max(1u, limits_.MaxPerAddress / 4));
  BoundLingering(all_, std::max(1u, limits_.MaxConnections / 4));
}

// The oldest lingering connections beyond most are shut down: their answers
// are written; only what their clients still send is lost.
void HttpConnections::BoundLingering(const Queues& queues, size_t most) {
  while (queues.lingering.size() > most) ShutDown(queues.lingering.front());
}

void HttpConnections::Closed(Id id) {
  std::lock_guard<std::mutex> hold(lock_);
  Remove(id);
}

void HttpConnections::Remove(Id id) {
  Entry* entry = Find(id);
  if (!entry) return;
  const uint32_t address = entry->Address;
  AddressAccount& account = addresses_.at(address);
  Uncount(*entry);
  Leave(*entry);
  entries_.erase(id);
  if (--account.Entries == 0) addresses_.erase(address);
}

HttpConnections::Entry* HttpConnections::Find(Id id) {
  const auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : &found->second;
}

void HttpConnections::Enter(Id id, Entry& entry, Phase phase, Clock::time_point since) {
  Leave(entry);
  entry.Is = phase;
  entry.Since = since;
  std::list<Id>* queue = all_.Of(phase);
  if (!queue) return;
  entry.InAll = queue->insert(queue->end(), id);
  std::list<Id>* own = addresses_.at(entry.Address).Waiting.Of(phase);
  entry.InAddress = own->insert(own->end(), id);
}

void HttpConnections::Leave(Entry& entry) {
  std::list<Id>* queue = all_.Of(entry.Is);
  if (!queue) return;
  queue->erase(entry.InAll);
  addresses_.at(entry.Address).Waiting.Of(entry.Is)->erase(entry.InAddress);
}

// Shutting a socket down makes the server see it end and close it in its
// own thread; until then it stays in the account, counted as closing.
void HttpConnections::ShutDown(Id id) {
  Entry& entry = entries_.at(id);
  shutdown(entry.Socket, SHUT_RDWR);
  Uncount(entry);
  Leave(entry);
  entry.Is = Phase::Closing;
}

// A held request that gives way frees its slot at once; the server answers
// it without holding it again, and ends its connection.
void HttpConnections::GiveWay(Id id) {
  Entry& entry = entries_.at(id);
  Uncount(entry);
  Leave(entry);
  entry.Is = Phase::GivingWay;
  toResume_.push_back(id);
}

void HttpConnections::KeepAShareForWholeRequests() {
  const size_t most = limits_.MaxConnections / 4 * 3;
  while (all_.awaiting.size() + all_.kept.size() > most) {
    const bool keptOlder = !all_.kept.empty() &&
                           (all_.awaiting.empty() ||
                            entries_.at(all_.kept.front()).Since < entries_.at(all_.awaiting.front()).Since);
    ShutDown(keptOlder ? all_.kept.front() : all_.awaiting.front());
  }
}

// The queues whose connections have a deadline, and the time each gets:
// requests a request time after their start, held requests a hold time
// after theirs.
std::array<std::pair<const std::list<HttpConnections::Id>*, HttpConnections::Clock::duration>, 3>
HttpConnections::Timed() const {
  return {{{&all_.awaiting, limits_.RequestTime}, {&all_.kept, limits_.RequestTime}, {&all_.held, limits_.HoldTime}}};
}

// The deadline of the oldest of each queue that has one.
std::optional<HttpConnections::Clock::time_point> HttpConnections::NextDeadline() const {
  std::optional<Clock::time_point> next;
  for (const auto& [queue, time] : Timed()) {
    if (queue->empty()) continue;
    const Clock::time_point deadline = entries_.at(queue->front()).Since + time;
    if (!next || deadline < *next) next = deadline;
  }
  return next;
}

std::optional<HttpConnections::Id> HttpConnections::Late(Clock::time_point now) const {
  for (const auto& [queue, time] : Timed())
    if (!queue->empty() && entries_.at(queue->front()).Since + time <= now) return queue->front();
  return std::nullopt;
}

// Deadlines come in the order requests are awaited or held, each a request
// or hold time after its start: waiting at most the shorter of the two times,
// the watcher sees every new one in time without being woken for it. A late
// request's connection is shut down; a late held request gives way.
void HttpConnections::WatchDeadlines(std::stop_token stop) {
  std::unique_lock<std::mutex> hold(lock_);
  while (!stop.stop_requested()) {
    const Clock::time_point now = now_();
    while (const std::optional<Id> late = Late(now)) {
      if (entries_.at(*late).Is == Phase::Held)
        GiveWay(*late);
      else
        ShutDown(*late);
    }
    ResumeHandedOver(hold);
    const Clock::duration most = std::min(limits_.RequestTime, limits_.HoldTime);
    const Clock::duration wait = std::min(NextDeadline().value_or(now + most) - now, most);
    watcherWait_.wait_for(hold, stop, wait, [] { return false; });
  }
}

}  // namespace net
