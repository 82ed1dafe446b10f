#pragma once
// An in-process LAN behind the UdpBackend interface: several PCs with their
// own IPv4 addresses and a network mask; broadcasts reach every PC of the
// network, the sender's own included. Delivery is posted to the UI loop.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/net/udp_server.h"

namespace net {

class SimLan final : public UdpBackend {
public:
  struct Datagram {
    std::string FromIP;
    uint16_t FromPort = 0;
    std::string ToIP;
    uint16_t ToPort = 0;
    std::string Data;
  };

  explicit SimLan(std::string netmask = "255.255.255.0");

  // The address that endpoints bound to "" or "0.0.0.0" send from.
  void SetDefaultIP(std::string ip) { defaultIP_ = std::move(ip); }

  // A peer PC outside the program under test: receives what is sent to it.
  void AddHost(const std::string& ip);
  // Sends as a peer PC (from ip:port) to the program under test.
  void Inject(const std::string& fromIP, uint16_t fromPort, const std::string& toIP, uint16_t toPort,
              const std::string& data);
  // Everything sent on the LAN, in order.
  const std::vector<Datagram>& Sent() const { return sent_; }
  void ClearSent() { sent_.clear(); }

  int Open(UdpServer& server, const Binding& binding, bool broadcast) override;
  void Close(int handle) override;
  void SendFrom(int handle, const std::string& sourceIP, const std::string& host, uint16_t port,
                const std::string& data, bool broadcast) override;
  // The program's own addresses are those its endpoints are bound to and the
  // default one; they share the LAN's netmask.
  std::optional<std::string> NetworkBroadcastOf(const std::string& ownIP) const override;

  // Number of open endpoints on a port (any address).
  int OpenCount(uint16_t port) const;

private:
  struct Endpoint {
    UdpServer* server;
    std::string ip;
    uint16_t port;
  };
  void Route(const Datagram& d);
  // The endpoints on d's port that take it: those bound to its very address,
  // else those bound to every address, else (a broadcast) those of the
  // sender's network. As in one process on a real network, the endpoints of
  // one port bound to every address and to single addresses are one PC's: a
  // broadcast that reaches any of them goes to those bound to every address.
  std::vector<int> Receivers(const Datagram& d, bool broadcast) const;
  bool IsBroadcast(const Datagram& d) const;
  bool SameNetwork(const std::string& a, const std::string& b) const;
  void PostDelivery(int handle, const Datagram& d);
  std::string netmask_;
  std::string defaultIP_ = "127.0.0.1";
  std::map<int, Endpoint> endpoints_;
  int next_ = 1;
  std::vector<Datagram> sent_;
  std::set<std::string> hosts_;
  uint16_t nextEphemeralPort_ = 49152;
  // Deliveries still queued on the loop check this before touching the LAN.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace net
