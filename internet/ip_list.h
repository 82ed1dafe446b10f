#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFip_list : public forms::Form {
public:
  TFip_list(forms::Component* owner, std::string name);

  forms::CheckBox* CheckBox46 = nullptr;  // "2重表示ﾁｪｯｸ"
  forms::RichEdit* RichEdit1 = nullptr;  // double-display check record
  forms::ListBox* ListBox3 = nullptr;  // own addresses
  forms::CheckBox* CheckBox87 = nullptr;  // "⑤消去・通信": LAN send after the input box is emptied
  forms::CheckBox* CheckBox85 = nullptr;  // "⑫追加・ﾓﾆﾀ空白"
  forms::CheckBox* CheckBox73 = nullptr;  // "⑪追加・8人空白"
  forms::CheckBox* CheckBox76 = nullptr;  // "間隔をおく"
  forms::CheckBox* CheckBox16 = nullptr;  // "ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙﾓﾆﾀに表示をエコーバックする"
  forms::Timer* Timer1 = nullptr;  // repeats an anti-drop echo once, 100 ms later
  net::UdpServer* IdUDPServer1 = nullptr;  // bridge
  net::UdpServer* IdUDPServer2 = nullptr;  // inquiry
  net::UdpServer* IdUDPServer3 = nullptr;  // bridge eight-person monitor, "1ch" only
  net::UdpServer* IdUDPServer4 = nullptr;  // bridge
  net::UdpServer* IdUDPServer5 = nullptr;  // bridge
  net::UdpServer* IdUDPServer6 = nullptr;  // bridge
  net::UdpServer* IdUDPServer7 = nullptr;  // bridge
  net::UdpServer* IdUDPServer8 = nullptr;  // bridge
  net::UdpServer* IdUDPServer9 = nullptr;  // bridge
  net::UdpServer* IdUDPServer10 = nullptr;  // bridge
  net::UdpServer* IdUDPServer11 = nullptr;  // bridge
  net::UdpServer* IdUDPServer12 = nullptr;  // bridge
  net::UdpServer* IdUDPServer13 = nullptr;  // bridge
  net::UdpServer* IdUDPServer14 = nullptr;  // echo-back, inactive until the first channel change

  void FormCreate(forms::Component* Sender);
  // Role ports of the inquiry and echo-back servers, set by the port plan.
  int InquiryPort = 0;
  int EchoPort = 0;
  // Display echo-back: what this PC shows, to every enabled member.
  void SendEchoBack(const std::string& text);
  void Timer1Timer(forms::Component* Sender);
};

inline TFip_list* Fip_list = nullptr;
