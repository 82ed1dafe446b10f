#pragma once
// Moving one UDP server to an address and port of its own.
#include <string>

#include "platform/net/udp_server.h"

// Stops the server, clears its bindings and starts it again with the one
// binding address:port ("" for every local address); throws
// net::SocketError, leaving it stopped, when that cannot be done.
void BindEndpoint(net::UdpServer& server, const std::string& address, int port);

// Stops the server and clears its bindings; throws net::SocketError.
void StopEndpoint(net::UdpServer& server);
