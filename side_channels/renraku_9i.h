#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFrenraku_9i : public forms::Form {
public:
  TFrenraku_9i(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit1 = nullptr;  // message being written
  forms::RichEdit* RichEdit2 = nullptr;  // contact history
  forms::CheckBox* CheckBox7 = nullptr;  // "Hanaso終了時自動保存"
  net::UdpServer* IdUDPServer1 = nullptr;  // operator contact chat

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int ContactPort = 0;
};

inline TFrenraku_9i* Frenraku_9i = nullptr;
