/*
 * Simulates UDP in memory: Open puts endpoints in a map keyed by handle, and SendFrom and Inject
 * build a Datagram, record it in sent_ and pass it to Route. Route picks the receiving handles,
 * and PostDelivery queues one call per handle on the current event loop, so no server is called
 * back from inside a send. Addresses are compared as strings, with "" standing for every address.
 */
#include "platform/net/sim_lan.h"

#include <algorithm>
#include <cerrno>

#include "platform/loop/event_loop.h"
#include "platform/net/ipv4.h"

namespace net {

namespace {

const std::string kLimitedBroadcastIP = "255.255.255.255";

std::string WithoutWildcard(const std::string& ip) { return ip == "0.0.0.0" ? "" : ip; }

}  // namespace

SimLan::SimLan(std::string netmask) : netmask_(std::move(netmask)) {}

void SimLan::AddHost(const std::string& ip) { hosts_.insert(ip); }

void SimLan::Inject(const std::string& fromIP, uint16_t fromPort, const std::string& toIP, uint16_t toPort,
                    const std::string& data) {
  const Datagram d{fromIP, fromPort, toIP, toPort, data};
  sent_.push_back(d);
  Route(d);
}

int SimLan::Open(UdpServer& server, const Binding& binding, bool broadcast) {
  const std::string ip = WithoutWildcard(binding.IP);
  if (!ip.empty() && !ParseIPv4(ip)) throw SocketError("Invalid address: " + ip, EINVAL);
  for (const auto& [handle, endpoint] : endpoints_) {
    if (endpoint.ip == ip && endpoint.port == binding.Port)
      throw SocketError("Address already in use: " + ip + ":" + std::to_string(binding.Port), EADDRINUSE);
  }
  const int handle = next_++;
  endpoints_.emplace(handle, Endpoint{&server, ip, binding.Port});
  return handle;
}

void SimLan::Close(int handle) { endpoints_.erase(handle); }

void SimLan::SendFrom(int handle, const std::string& sourceIP, const std::string& host, uint16_t port,
                      const std::string& data, bool broadcast) {
  if (!ParseIPv4(host)) throw SocketError("Host not found: " + host, EHOSTUNREACH);
  Datagram d{WithoutWildcard(sourceIP), 0, host, port, data};
  // Handles start at 1, so -1 finds no endpoint and the datagram gets a fresh source port, the
  // first being 49152.
  if (const auto it = endpoints_.find(handle); it != endpoints_.end()) {
    if (!it->second.ip.empty()) d.FromIP = it->second.ip;
    d.FromPort = it->second.port;
  } else {
    d.FromPort = nextEphemeralPort_++;
  }
  // The source must be settled before IsBroadcast, which derives the network's broadcast address
  // from it.
  if (d.FromIP.empty()) d.FromIP = defaultIP_;
  // As on a real socket, a broadcast needs the broadcast option.
  if (IsBroadcast(d) && !broadcast) throw SocketError("Permission denied: broadcast not enabled", EACCES);
  sent_.push_back(d);
  Route(d);
}

std::optional<std::string> SimLan::NetworkBroadcastOf(const std::string& ownIP) const {
  const bool own = ownIP == defaultIP_ || std::any_of(endpoints_.begin(), endpoints_.end(), [&](const auto& entry) {
                     return entry.second.ip == ownIP;
                   });
  if (!own || !ParseIPv4(ownIP)) return std::nullopt;
  return BroadcastOf(ownIP, netmask_);
}

int SimLan::OpenCount(uint16_t port) const {
  int count = 0;
  for (const auto& [handle, endpoint] : endpoints_) count += endpoint.port == port;
  return count;
}

bool SimLan::IsBroadcast(const Datagram& d) const {
  return d.ToIP == kLimitedBroadcastIP || d.ToIP == BroadcastOf(d.FromIP, netmask_);
}

bool SimLan::SameNetwork(const std::string& a, const std::string& b) const {
  const auto ipA = ParseIPv4(a), ipB = ParseIPv4(b), mask = ParseIPv4(netmask_);
  return ipA && ipB && mask && (*ipA & *mask) == (*ipB & *mask);
}

void SimLan::Route(const Datagram& d) {
  const bool broadcast = IsBroadcast(d);
  // Without this, a datagram for a peer PC would also reach endpoints bound to every address,
  // since Receivers takes those without looking at ToIP.
  if (!broadcast && hosts_.count(d.ToIP)) return;
  for (int handle : Receivers(d, broadcast)) PostDelivery(handle, d);
}

std::vector<int> SimLan::Receivers(const Datagram& d, bool broadcast) const {
  std::vector<int> ownAddress, everyAddress, network;
  for (const auto& [handle, endpoint] : endpoints_) {
    if (endpoint.port != d.ToPort) continue;
    if (endpoint.ip.empty())
      everyAddress.push_back(handle);
    else if (!broadcast && endpoint.ip == d.ToIP)
      ownAddress.push_back(handle);
    if (broadcast && SameNetwork(endpoint.ip.empty() ? defaultIP_ : endpoint.ip, d.FromIP)) network.push_back(handle);
  }
  if (!ownAddress.empty()) return ownAddress;
  // A broadcast from a foreign network must stop here, or the fallback below would hand it to
  // endpoints bound to every address.
  if (broadcast && network.empty()) return {};
  return everyAddress.empty() ? network : everyAddress;
}

void SimLan::PostDelivery(int handle, const Datagram& d) {
  // The handle is looked up again when the call runs, because the endpoint may have closed
  // meanwhile; the datagram is copied for the same delay.
  evloop::Current().Post([this, alive = std::weak_ptr<bool>(alive_), handle, d] {
    if (alive.expired()) return;
    const auto it = endpoints_.find(handle);
    if (it != endpoints_.end()) it->second.server->Deliver(d.Data, d.FromIP, d.FromPort);
  });
}

}  // namespace net
