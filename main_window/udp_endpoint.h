#pragma once
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

// Creates a window's UDP server for its channel-1 port on every local address;
// every UDP endpoint of the program is made here, so that one port plan can
// place them all. A listening server is activated at once; a port that
// cannot be bound is reported and the window is created all the same.
net::UdpServer* MakeUdpEndpoint(forms::Component& owner, const char* name, int port, bool listening);
