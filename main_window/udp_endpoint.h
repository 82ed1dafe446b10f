#pragma once
#include <vector>

#include "base/udp_port_plan.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

// Creates a window's UDP server at the "1ch" port that the port plan gives
// it, on every local address; every UDP endpoint of the program is made
// here, so that one port plan can place them all. rolePort is the window's
// field that its senders and probe answers use; it holds the "1ch" port now
// and follows every channel change. A server that the plan keeps listening
// from creation is activated at once; a port that cannot be bound is
// reported and the window is created all the same.
net::UdpServer* MakeUdpEndpoint(forms::Component& owner, const char* name, int* rolePort = nullptr);

// An endpoint as made: its row of the plan, its server and its role port
// field (nullptr for the bridge servers, which have none).
struct PlacedEndpoint {
  const UdpPortPlanEntry* Plan;
  net::UdpServer* Server;
  int* RolePort;
};

// Every endpoint made since the windows were last forgotten, in creation order.
const std::vector<PlacedEndpoint>& PlacedEndpoints();
// The placed endpoint of a plan row; nullptr when it was not made.
const PlacedEndpoint* FindPlacedEndpoint(const UdpPortPlanEntry& plan);
// A port that could not be bound because another program holds it, and what
// its datagrams carry.
struct TakenPort {
  int Port;
  const char8_t* Carries;
};
// Whether another copy of the program held the single-copy lock at start:
// the ports found taken are then as a rule that copy's.
bool& AnotherCopyRunning();
// One notice in the log and on standard error for ports that another
// program holds: each port (neighbours that carry the same as one range)
// with what it carries, and what to do; where another copy of the program
// runs, the advice for two copies. Ports that the last notice named already
// are not named again.
void ReportTakenPorts(std::vector<TakenPort> taken);
// The ports that another program held when their endpoints were made; once,
// when the windows are made.
void ReportTakenPorts();
// Has every endpoint's receive handler tell the message log whose datagram
// it handles (NoticeSenderScope); once, when the windows are made.
void NameSendersToMessageLog();
// Forgets them with the windows that owned them.
void ForgetPlacedEndpoints();
