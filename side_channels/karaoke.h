#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFkaraoke : public forms::Form {
public:
  TFkaraoke(forms::Component* owner, std::string name);

  forms::TrackBar* TrackBar1;  // picture karaoke progress
  forms::TrackBar* TrackBar2;  // character karaoke progress
  net::UdpServer* IdUDPServer1;  // port 6728
  net::UdpServer* IdUDPServer2;  // port 6716
};

extern TFkaraoke* Fkaraoke;
