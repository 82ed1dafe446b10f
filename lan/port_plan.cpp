// Moving every UDP endpoint of the program to the selected channel's block
// of ports on the own address.
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "base/notice_text.h"
#include "base/udp_port_plan.h"
#include "lan/endpoint_binding.h"
#include "main_window/talk2e.h"
#include "main_window/udp_endpoint.h"

namespace {

// Stops every server of the internet window; the bridge arms its own again.
// A failure is reported once and the others are still stopped.
bool StopInternetWindow() {
  bool stopped = true;
  for (const PlacedEndpoint& endpoint : PlacedEndpoints()) {
    if (endpoint.Plan->Window != "Fip_list") continue;
    try {
      StopEndpoint(*endpoint.Server);
    } catch (const net::SocketError&) {
      stopped = false;
    }
  }
  return stopped;
}

// The port a step binds the endpoint to on the channel; 0 when it stops it.
int TargetPort(const PlacedEndpoint& endpoint, bool firstChannelOnly, int channel) {
  const int offset = endpoint.Plan->Offset;
  if (!firstChannelOnly) return UdpPortPlan::Port(channel, offset);
  return UdpPortPlan::BasePort(channel) == UdpPortPlan::kFirstBasePort ? UdpPortPlan::FirstChannelPort(offset) : 0;
}

void Rebind(const PlacedEndpoint& endpoint, bool firstChannelOnly, int port, const std::string& own) {
  if (port == 0) return StopEndpoint(*endpoint.Server);
  if (!firstChannelOnly && endpoint.RolePort != nullptr) *endpoint.RolePort = port;
  const bool everyAddress = !firstChannelOnly && endpoint.Plan->Move == ChannelMove::EveryAddress;
  BindEndpoint(*endpoint.Server, everyAddress ? "" : own, port);
}

}  // namespace

// Every endpoint is tried: the ports another program holds are named in one
// notice, any other failure (the address no longer this PC's) is reported
// once, and the other endpoints still move.
void Ttalk2e::RebindAllEndpoints() {
  if (!StopInternetWindow()) PostMessageLog(SocketErrorNotice("Bindings2"));
  const int channel = ComboBox2->ItemIndex();
  const std::string own = Edit35->Text();
  std::vector<TakenPort> taken;
  bool failed = false;
  for (const RebindStep& step : UdpPortPlan::RebindOrder()) {
    const PlacedEndpoint* endpoint = FindPlacedEndpoint(*step.Endpoint);
    if (endpoint == nullptr) continue;
    const int port = TargetPort(*endpoint, step.FirstChannelOnly, channel);
    try {
      Rebind(*endpoint, step.FirstChannelOnly, port, own);
    } catch (const net::SocketError& error) {
      if (error.Code() == EADDRINUSE)
        taken.push_back({port, endpoint->Plan->Carries});
      else
        failed = true;
    }
  }
  if (failed) PostMessageLog(SocketErrorNotice("Bindings3"));
  ReportTakenPorts(std::move(taken));
}
