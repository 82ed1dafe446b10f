#include "main_window/udp_endpoint.h"

#include <stdexcept>
#include <string>

#include "base/notice_text.h"
#include "main_window/message_log.h"

namespace {

std::vector<PlacedEndpoint>& Placed() {
  static std::vector<PlacedEndpoint> placed;
  return placed;
}

}  // namespace

net::UdpServer* MakeUdpEndpoint(forms::Component& owner, const char* name, int* rolePort) {
  const UdpPortPlanEntry* plan = UdpPortPlan::Find(owner.Name(), name);
  if (plan == nullptr) throw std::logic_error("no port in the plan for " + owner.Name() + "." + name);
  const int port = UdpPortPlan::FirstChannelPort(plan->Offset);
  net::UdpServer* server = owner.Make<net::UdpServer>(name);
  server->DefaultPort = static_cast<uint16_t>(port);
  if (rolePort != nullptr) *rolePort = port;
  Placed().push_back({plan, server, rolePort});
  if (!plan->ActiveAtCreation) return server;
  try {
    server->SetActive(true);
  } catch (const net::SocketError&) {
    PostNotice(SocketErrorNotice(std::to_string(port)));
  }
  return server;
}

const std::vector<PlacedEndpoint>& PlacedEndpoints() { return Placed(); }

const PlacedEndpoint* FindPlacedEndpoint(const UdpPortPlanEntry& plan) {
  for (const PlacedEndpoint& placed : Placed())
    if (placed.Plan == &plan) return &placed;
  return nullptr;
}

void ForgetPlacedEndpoints() { Placed().clear(); }
