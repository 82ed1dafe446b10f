#pragma once
// The HTTP server's account of its connections: who may come in, who must
// make room, and whose request is late. Every connection is in one phase:
//   awaiting   its request (line, headers, body) is not all there yet: a new
//              connection, or a kept one after its answer;
//   answering  its answer is on its way;
//   held       its request waits, complete, for the handler;
//   closing    shut down here, until the server has closed it.
// A request must be all there within the request time, counted from the
// connection's opening or from the answer before (from its first line on a
// kept connection). Awaiting connections may hold at most three quarters of
// the slots, so that a share stays for clients that have sent a whole
// request. A new connection that finds the slots (in all, or of its address)
// taken makes room: first every connection whose client has gone (closed or
// reset, nothing left unread) while it waited for a request or held one
// gives its slot back; else it shuts down one that waits without cost to anyone: a kept
// connection between requests, else one whose request or answer has taken
// longer than a short grace; when there is none it is refused.
//
// Thread-safe. Connections are shut down (shutdown(2)) only while they are
// in the account, which the server leaves before it closes their sockets.
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <stop_token>
#include <unordered_map>

namespace net {

class HttpConnections {
public:
  using Clock = std::chrono::steady_clock;
  using Id = uint64_t;  // never 0

  struct Limits {
    unsigned MaxConnections = 1000;
    unsigned MaxPerAddress = 64;
    Clock::duration RequestTime = std::chrono::seconds(5);
    // How long a request or an answer may take before its connection may be
    // shut down to make room.
    Clock::duration Grace = std::chrono::seconds(1);
  };
  // Deadlines and graces are counted on now (tests hold it still).
  explicit HttpConnections(Limits limits, std::function<Clock::time_point()> now = &Clock::now)
      : limits_(limits), now_(std::move(now)) {}

  // A connection just accepted from address (IPv4, network order): its id,
  // or none when there is no room for it even after shutting one down.
  std::optional<Id> Admit(int socket, uint32_t address);
  // The server took the connection over (it awaits its request now), or
  // could not (its socket is closed already).
  void Added(Id id, bool taken);
  // Its request's first line has come: from now on the request may be
  // whole, even when its client has closed its side.
  void RequestBegan(Id id);
  // Its request is whole and is being answered (or refused); false when the
  // connection was shut down meanwhile: it is not to be answered.
  bool Answering(Id id);
  void Held(Id id);
  // Whether a held connection was shut down since the last call: the server
  // lets its held requests ask again, so that it sees which are gone.
  bool TakeHeldShutDown() { return heldShutDown_.exchange(false); }
  // Its answer went out whole: a kept connection awaits its next request.
  void AnswerSent(Id id);
  // The server is about to close its socket.
  void Closed(Id id);

  // Runs until stop: shuts down the connections whose request is late, at
  // each deadline. It needs no waking for a new connection: a deadline set
  // now is a whole request time away, and the watcher never waits longer.
  void WatchDeadlines(std::stop_token stop);

private:
  enum class Phase { Adding, Awaiting, Kept, Answering, Held, Closing };
  struct Queues {  // oldest first
    std::list<Id> awaiting, kept, answering, held;
    std::list<Id>* Of(Phase phase);
  };
  struct Entry {
    int Socket = -1;
    uint32_t Address = 0;
    Phase Is = Phase::Adding;
    Clock::time_point Since;
    bool Begun = false;  // the request's first line has come since the last answer
    std::list<Id>::iterator InAll, InAddress;
  };
  struct AddressAccount {
    unsigned Live = 0;
    unsigned Entries = 0;
    Queues Waiting;
  };

  Entry* Find(Id id);
  void Enter(Id id, Entry& entry, Phase phase, Clock::time_point since);
  void Leave(Entry& entry);
  void Remove(Id id);
  bool MakeRoom(Queues& queues, Clock::time_point now);
  bool ShutDownGone(const Queues& queues);
  void ShutDown(Id id);
  void KeepAShareForWholeRequests();
  std::optional<Id> Late(Clock::time_point now) const;
  std::optional<Clock::time_point> NextDeadline() const;

  const Limits limits_;
  const std::function<Clock::time_point()> now_;
  mutable std::mutex lock_;
  std::condition_variable_any watcherWait_;  // only a stop wakes it
  std::unordered_map<Id, Entry> entries_;
  std::unordered_map<uint32_t, AddressAccount> addresses_;
  Queues all_;
  size_t live_ = 0;
  Id lastId_ = 0;
  std::atomic<bool> heldShutDown_{false};
};

}  // namespace net
