// Moving every UDP endpoint of the program to the selected channel's block
// of ports on the own address.
#include <string>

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

void Rebind(const PlacedEndpoint& endpoint, bool firstChannelOnly, int channel, const std::string& own) {
  const int offset = endpoint.Plan->Offset;
  if (firstChannelOnly) {
    if (UdpPortPlan::BasePort(channel) == UdpPortPlan::kFirstBasePort)
      BindEndpoint(*endpoint.Server, own, UdpPortPlan::FirstChannelPort(offset));
    else
      StopEndpoint(*endpoint.Server);
    return;
  }
  const int port = UdpPortPlan::Port(channel, offset);
  if (endpoint.RolePort != nullptr) *endpoint.RolePort = port;
  BindEndpoint(*endpoint.Server, endpoint.Plan->Move == ChannelMove::EveryAddress ? "" : own, port);
}

}  // namespace

// Every endpoint is tried: one that cannot be bound (the port taken, the
// address no longer this PC's) is reported and the others still move.
void Ttalk2e::RebindAllEndpoints() {
  if (!StopInternetWindow()) PostMessageLog(SocketErrorNotice("Bindings2"));
  const int channel = ComboBox2->ItemIndex();
  const std::string own = Edit35->Text();
  for (const RebindStep& step : UdpPortPlan::RebindOrder()) {
    const PlacedEndpoint* endpoint = FindPlacedEndpoint(*step.Endpoint);
    if (endpoint == nullptr) continue;
    try {
      Rebind(*endpoint, step.FirstChannelOnly, channel, own);
    } catch (const net::SocketError&) {
      PostMessageLog(SocketErrorNotice("Bindings3"));
    }
  }
}
