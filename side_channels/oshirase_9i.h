#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFoshirase_9i : public forms::Form {
public:
  TFoshirase_9i(forms::Component* owner, std::string name);

  forms::CheckBox* CheckBox12 = nullptr;  // "テロップを受信しない"
  net::UdpServer* IdUDPServer1 = nullptr;  // port 6731
};

inline TFoshirase_9i* Foshirase_9i = nullptr;
