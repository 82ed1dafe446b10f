#pragma once
#include "platform/net/udp_server.h"

// Gives a window's server its channel-1 port on every local address and, when
// the window listens from creation, activates it. A port that cannot be bound
// is reported and the window is created all the same.
void StartUdpServer(net::UdpServer& server, int port, bool active);
