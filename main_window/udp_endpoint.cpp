#include "main_window/udp_endpoint.h"

#include <cerrno>
#include <stdexcept>
#include <string>

#include "base/notice_text.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

std::vector<PlacedEndpoint>& Placed() {
  static std::vector<PlacedEndpoint> placed;
  return placed;
}

// The endpoints whose port another program held when they were made, by
// their index in Placed().
std::vector<size_t>& Taken() {
  static std::vector<size_t> taken;
  return taken;
}

// The window's caption and the server's name: where the port's datagrams were meant to go.
std::string RoleOf(const net::UdpServer& server) {
  const auto* window = dynamic_cast<const forms::Form*>(server.Owner());
  return sj(u8"「") + (window ? window->Caption() : std::string()) + sj(u8"」の") + server.Name();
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
  } catch (const net::SocketError& error) {
    if (error.Code() == EADDRINUSE)
      Taken().push_back(Placed().size() - 1);
    else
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

void ReportTakenPorts() {
  for (const size_t index : Taken()) {
    const net::UdpServer& server = *Placed()[index].Server;
    const std::string port = std::to_string(server.DefaultPort);
    talk2e->PostMessageLogAndStderr(sj(u8"【通信エラー】【") + port + sj(u8"】ポート") + port +
                                    sj(u8"は他のプログラムが使っているので受信できません（") + RoleOf(server) +
                                    sj(u8"）。そのプログラムを終了してからＨａｎａｓｏを起動し直してください。"));
  }
  Taken().clear();
}

void NameSendersToMessageLog() {
  for (const PlacedEndpoint& placed : Placed()) {
    auto& handler = placed.Server->OnUDPRead;
    if (!handler) continue;
    handler = [handle = std::move(handler)](net::UdpServer* server, const std::string& data, const std::string& peerIP,
                                            uint16_t peerPort) {
      const NoticeSenderScope sender(peerIP);
      handle(server, data, peerIP, peerPort);
    };
  }
}

void ForgetPlacedEndpoints() {
  Placed().clear();
  Taken().clear();
}
