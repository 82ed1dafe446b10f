#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TF_teisei : public forms::Form {
public:
  TF_teisei(forms::Component* owner, std::string name);

  net::UdpServer* IdUDPServer1 = nullptr;  // port 6739
};

inline TF_teisei* F_teisei = nullptr;
