#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TF_teisei : public forms::Form {
public:
  TF_teisei(forms::Component* owner, std::string name);

  net::UdpServer* IdUDPServer1 = nullptr;  // correction sending

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int CorrectionSendPort = 0;
};

inline TF_teisei* F_teisei = nullptr;
