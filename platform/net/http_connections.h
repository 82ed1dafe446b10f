#pragma once
// The HTTP server's account of its connections: who may come in, who must
// make room, and whose request is late. Every connection is in one phase:
//   awaiting     its request (line, headers, body) is not all there yet: a
//                new connection, or a kept one after its answer;
//   answering    its answer is on its way;
//   held         its request waits, complete, for the handler;
//   giving way   its held request is to be answered at once, and the
//                connection ends;
//   lingering    its last answer is written; what the client still sends is
//                read and dropped until it closes;
//   closing      shut down here, until the server has closed it.
// The slots (in all, and of each address) are for the first four: a
// connection gives its slot back when it gives way, lingers or closes.
// Lingering connections are bounded on their own, in all and for each
// address: beyond either bound the oldest of them (of that address) is shut
// down, so that refusals never take the page's room, nor one address's
// refusals another's lingering. Every connection, in any phase, holds a
// socket: their number never passes the files the server may use.
// A request must be all there within the request time, counted from the
// connection's opening or from the answer before (from its first line on a
// kept connection); a held request gives way at the hold time. Awaiting
// connections may hold at most three quarters of the slots, so that a share
// stays for clients that have sent a whole request. A new connection that
// finds the slots (in all, or of its address) taken makes room: first every
// connection whose client has gone (closed or reset, nothing left unread)
// while it waited for a request or held one gives its slot back; else the
// oldest held request gives way; else it shuts down one that waits without
// cost to anyone: a kept connection between requests, else one whose
// request or answer has taken longer than a short grace; when there is none
// it is refused.
//
// Thread-safe. Connections are shut down (shutdown(2)) only while they are
// in the account, which the server leaves before it closes their sockets.
// Held connections that gave way or were shut down are handed to the
// server's resume (outside the account's lock), which asks them again.
#include <sys/types.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <stop_token>
#include <unordered_map>
#include <utility>
#include <vector>

namespace net {

class HttpConnections {
public:
  using Clock = std::chrono::steady_clock;
  using Id = uint64_t;  // never 0

  struct Limits {
    unsigned MaxConnections = 1000;
    unsigned MaxPerAddress = 64;
    // Sockets of connections in every phase; 0: twice MaxConnections.
    unsigned MaxSockets = 0;
    Clock::duration RequestTime = std::chrono::seconds(5);
    Clock::duration HoldTime = std::chrono::seconds(30);
    // How long a request or an answer may take before its connection may be
    // shut down to make room.
    Clock::duration Grace = std::chrono::seconds(1);
  };
  // Answers Answering: whether and how the connection's request is answered.
  enum class Answer { Now, GivingWay, Gone };
  using Resume = std::function<void(const std::vector<Id>&)>;
  // Deadlines and graces are counted on now (tests hold it still).
  HttpConnections(Limits limits, Resume resume, std::function<Clock::time_point()> now = &Clock::now);

  // A connection just accepted from address (IPv4, network order): its id,
  // or none when there is no room for it even after shutting one down.
  std::optional<Id> Admit(int socket, uint32_t address);
  // Whether a connection accepted now would find a socket to hold: where
  // none is left, connections wait in the system's queue until one closes.
  bool SocketsLeft() const;
  // The server took the connection over (it awaits its request now), or
  // could not (its socket is closed already).
  void Added(Id id, bool taken);
  // Its request's first line has come: from now on the request may be
  // whole, even when its client has closed its side.
  void RequestBegan(Id id);
  // Its request is whole and is being answered (or refused): now, at once
  // and without holding it (it gives way), or not at all (it was shut down
  // meanwhile).
  Answer Answering(Id id);
  // Its request waits for the handler; false when it is to be answered
  // instead (it gave way, or is gone).
  bool Held(Id id);
  // Its answer went out whole: a kept connection awaits its next request.
  void AnswerSent(Id id);
  // Its last answer went out whole; the client may still be sending.
  void Lingering(Id id);
  // The server is about to close its socket.
  void Closed(Id id);

  // Runs until stop: shuts down the connections whose request is late, at
  // each deadline. It needs no waking for a new connection: a deadline set
  // now is a whole request time away, and the watcher never waits longer.
  void WatchDeadlines(std::stop_token stop);

private:
  enum class Phase { Adding, Awaiting, Kept, Answering, Held, GivingWay, Lingering, Closing };
  struct Queues {  // oldest first
    std::list<Id> awaiting, kept, answering, held, lingering;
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
  unsigned MostSockets() const;
  static bool HoldsASlot(Phase phase);
  void Uncount(Entry& entry);
  bool MakeRoom(Queues& queues, Clock::time_point now);
  bool ShutDownGone(const Queues& queues);
  void ShutDown(Id id);
  void GiveWay(Id id);
  void BoundLingering(const Queues& queues, size_t most);
  void KeepAShareForWholeRequests();
  void ResumeHandedOver(std::unique_lock<std::mutex>& hold);
  std::array<std::pair<const std::list<Id>*, Clock::duration>, 3> Timed() const;
  std::optional<Id> Late(Clock::time_point now) const;
  std::optional<Clock::time_point> NextDeadline() const;

  const Limits limits_;
  const Resume resume_;
  const std::function<Clock::time_point()> now_;
  mutable std::mutex lock_;
  std::condition_variable_any watcherWait_;  // only a stop wakes it
  std::unordered_map<Id, Entry> entries_;
  std::unordered_map<uint32_t, AddressAccount> addresses_;
  Queues all_;
  size_t live_ = 0;
  Id lastId_ = 0;
  std::vector<Id> toResume_;  // held connections that gave way or were shut down
};

}  // namespace net
