#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFkakunin : public forms::Form {
public:
  TFkakunin(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit1;  // pane 1
  forms::RichEdit* RichEdit2;  // pane 2
  forms::RichEdit* RichEdit3;  // pane 3
  forms::RichEdit* RichEdit4;  // pane 4
  forms::RichEdit* RichEdit5;  // pane 5
  forms::RichEdit* RichEdit6;  // pane 6
  net::UdpServer* IdUDPServer1;  // port 6730
  net::UdpServer* IdUDPServer2;  // port 6732
  net::UdpServer* IdUDPServer3;  // port 6717
};

inline TFkakunin* Fkakunin = nullptr;
