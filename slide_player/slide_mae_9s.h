#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TF_slide_mae_9s : public forms::Form {
public:
  TF_slide_mae_9s(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit3 = nullptr;  // slide roll
  net::UdpServer* IdUDPServer1 = nullptr;  // slide pages

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int SlidePagePort = 0;
};

inline TF_slide_mae_9s* F_slide_mae_9s = nullptr;
