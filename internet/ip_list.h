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
  net::UdpServer* IdUDPServer1 = nullptr;  // port 6750
  net::UdpServer* IdUDPServer2 = nullptr;  // port 6715
  net::UdpServer* IdUDPServer3 = nullptr;  // port 6714
  net::UdpServer* IdUDPServer4 = nullptr;  // port 6741
  net::UdpServer* IdUDPServer5 = nullptr;  // port 6742
  net::UdpServer* IdUDPServer6 = nullptr;  // port 6743
  net::UdpServer* IdUDPServer7 = nullptr;  // port 6744
  net::UdpServer* IdUDPServer8 = nullptr;  // port 6745
  net::UdpServer* IdUDPServer9 = nullptr;  // port 6746
  net::UdpServer* IdUDPServer10 = nullptr;  // port 6747
  net::UdpServer* IdUDPServer11 = nullptr;  // port 6748
  net::UdpServer* IdUDPServer12 = nullptr;  // port 6749, inactive until needed
  net::UdpServer* IdUDPServer13 = nullptr;  // port 6751
  net::UdpServer* IdUDPServer14 = nullptr;  // port 6752, inactive until needed

  void FormCreate(forms::Component* Sender);
  // Display echo-back: what this PC shows, to every enabled member.
  int EchoPort = 6752;
  void SendEchoBack(const std::string& text);
  void Timer1Timer(forms::Component* Sender);
};

inline TFip_list* Fip_list = nullptr;
