#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TF_slide_mae_9s : public forms::Form {
public:
  TF_slide_mae_9s(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit3 = nullptr;  // slide roll
  net::UdpServer* IdUDPServer1 = nullptr;  // port 6733
};

inline TF_slide_mae_9s* F_slide_mae_9s = nullptr;
