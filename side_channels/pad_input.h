#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFpad_input : public forms::Form {
public:
  TFpad_input(forms::Component* owner, std::string name);

  net::UdpServer* IdUDPServer1;  // port 6737
};

extern TFpad_input* Fpad_input;
