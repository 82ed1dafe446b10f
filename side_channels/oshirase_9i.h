#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFoshirase_9i : public forms::Form {
public:
  TFoshirase_9i(forms::Component* owner, std::string name);

  forms::CheckBox* CheckBox12 = nullptr;  // "テロップを受信しない"
  net::UdpServer* IdUDPServer1 = nullptr;  // telop

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int TelopPort = 0;
};

inline TFoshirase_9i* Foshirase_9i = nullptr;
