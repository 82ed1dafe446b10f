#pragma once
// An Indy-like UDP server component: bindings, Active, sends from its own
// socket, OnUDPRead on the UI thread with the sender's address and port.
// Linux gives a socket bound to a unicast address no broadcasts, so a binding
// to an own address listens on the port of every address and keeps that own
// address as the send source and as the filter: it accepts datagrams sent to
// the own address or to a broadcast address of its network.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/component.h"

namespace net {

// Raised to the caller of SetActive and Send, like the socket errors the
// windows catch and report.
class SocketError : public std::runtime_error {
public:
  SocketError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
  int Code() const { return code_; }

private:
  int code_;
};

// Raises the error of a failed socket call, in the system's own words.
[[noreturn]] inline void ThrowSocketError(int code) {
  throw SocketError("Socket error " + std::to_string(code) + ": " + std::strerror(code), code);
}

struct Binding {
  std::string IP;  // "" or "0.0.0.0": every address
  uint16_t Port = 0;
};

// The largest datagram a receiver is handed; larger ones arrive with their
// true length so that handlers can apply their own limits.
constexpr size_t kMaxDatagram = 65535;

class UdpBackend;

class UdpServer : public forms::Component {
public:
  UdpServer(forms::Component* owner, std::string name);
  ~UdpServer() override;

  std::vector<Binding> Bindings;
  uint16_t DefaultPort = 0;
  bool BroadcastEnabled = true;

  bool Active() const { return active_; }
  // Opens (or closes) a socket for every binding (DefaultPort when there is
  // none); throws SocketError when a port cannot be bound, leaving it inactive.
  void SetActive(bool active);

  // Sends from the first binding's socket, or from a temporary socket when
  // inactive; throws SocketError.
  void SendBuffer(const std::string& host, uint16_t port, const std::string& data);
  void Send(const std::string& host, uint16_t port, const std::string& data) { SendBuffer(host, port, data); }

  // Runs on the UI thread, one datagram at a time.
  std::function<void(UdpServer* sender, const std::string& data, const std::string& peerIP, uint16_t peerPort)>
      OnUDPRead;

  // Delivery from a backend (on the UI thread).
  void Deliver(const std::string& data, const std::string& peerIP, uint16_t peerPort);

private:
  void Open();
  void Close();
  void ReleaseAfterFailedOpen();
  bool active_ = false;
  std::vector<int> handles_;
  // The backend the handles came from, which alone can close them.
  UdpBackend* openedBy_ = nullptr;
};

// Where sockets come from: the real network, or a simulated LAN in tests.
class UdpBackend {
public:
  virtual ~UdpBackend() = default;
  // Opens a receiving endpoint for server on the binding; returns a handle.
  virtual int Open(UdpServer& server, const Binding& binding, bool broadcast) = 0;
  virtual void Close(int handle) = 0;
  // Sends from the endpoint (or, handle -1, from any socket with sourceIP);
  // an endpoint bound to every address takes a non-empty sourceIP as source.
  virtual void SendFrom(int handle, const std::string& sourceIP, const std::string& host, uint16_t port,
                        const std::string& data, bool broadcast) = 0;
  // The broadcast address of the network of ownIP, an address of this
  // machine, as its interface has it; nullopt for an address of no interface.
  virtual std::optional<std::string> NetworkBroadcastOf(const std::string& /*ownIP*/) const { return std::nullopt; }
};

// The own address whose interface carries a limited broadcast
// (255.255.255.255) from a server bound to every address, as its source too;
// "" leaves both to the system, which has no interface for it without a
// default route. Bindings to an own address always use their own.
void SetLimitedBroadcastSource(const std::string& ownIP);

UdpBackend& Backend();
// The broadcast address of the network of ownIP, from the backend's interfaces.
std::optional<std::string> NetworkBroadcastAddress(const std::string& ownIP);
// Tests install a simulated LAN; nullptr restores the real network.
void SetBackend(UdpBackend* backend);

// POSIX sockets, served by the UI thread's loop.
std::unique_ptr<UdpBackend> MakeRealBackend();

}  // namespace net
