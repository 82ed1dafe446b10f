#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFkakunin : public forms::Form {
public:
  TFkakunin(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit1 = nullptr;  // pane 1
  forms::RichEdit* RichEdit2 = nullptr;  // pane 2
  forms::RichEdit* RichEdit3 = nullptr;  // pane 3
  forms::RichEdit* RichEdit4 = nullptr;  // pane 4
  forms::RichEdit* RichEdit5 = nullptr;  // pane 5
  forms::RichEdit* RichEdit6 = nullptr;  // pane 6
  net::UdpServer* IdUDPServer1 = nullptr;  // palette text, on every local address
  net::UdpServer* IdUDPServer2 = nullptr;  // palette monitor
  net::UdpServer* IdUDPServer3 = nullptr;  // palette sync

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int PaletteTextPort = 0;
  int PaletteMonitorPort = 0;
  int PaletteSyncPort = 0;
};

inline TFkakunin* Fkakunin = nullptr;
