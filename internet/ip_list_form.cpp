// Form description of TFip_list: its controls and their design-time properties.
#include "internet/ip_list.h"

#include "platform/forms/designer.h"
#include "main_window/udp_start.h"

TFip_list* Fip_list = nullptr;

TFip_list::TFip_list(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"インターネット"));
  CheckBox46 = forms::Place(Make<forms::CheckBox>("CheckBox46"), this, u8"2重表示ﾁｪｯｸ");
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  ListBox3 = forms::Place(Make<forms::ListBox>("ListBox3"), this);
  CheckBox87 = forms::Place(Make<forms::CheckBox>("CheckBox87"), this, u8"⑤消去・通信");
  CheckBox85 = forms::Place(Make<forms::CheckBox>("CheckBox85"), this, u8"⑫追加・ﾓﾆﾀ空白");
  CheckBox73 = forms::Place(Make<forms::CheckBox>("CheckBox73"), this, u8"⑪追加・8人空白");
  CheckBox76 = forms::Place(Make<forms::CheckBox>("CheckBox76"), this, u8"間隔をおく");
  CheckBox16 = forms::Place(Make<forms::CheckBox>("CheckBox16"), this, u8"ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙﾓﾆﾀに表示をエコーバックする");
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetInterval(0);
  Timer1->OnTimer = forms::Handler(this, &TFip_list::Timer1Timer);
  IdUDPServer1 = Make<net::UdpServer>("IdUDPServer1");
  StartUdpServer(*IdUDPServer1, 6750, true);
  IdUDPServer2 = Make<net::UdpServer>("IdUDPServer2");
  StartUdpServer(*IdUDPServer2, 6715, true);
  IdUDPServer3 = Make<net::UdpServer>("IdUDPServer3");
  StartUdpServer(*IdUDPServer3, 6714, true);
  IdUDPServer4 = Make<net::UdpServer>("IdUDPServer4");
  StartUdpServer(*IdUDPServer4, 6741, true);
  IdUDPServer5 = Make<net::UdpServer>("IdUDPServer5");
  StartUdpServer(*IdUDPServer5, 6742, true);
  IdUDPServer6 = Make<net::UdpServer>("IdUDPServer6");
  StartUdpServer(*IdUDPServer6, 6743, true);
  IdUDPServer7 = Make<net::UdpServer>("IdUDPServer7");
  StartUdpServer(*IdUDPServer7, 6744, true);
  IdUDPServer8 = Make<net::UdpServer>("IdUDPServer8");
  StartUdpServer(*IdUDPServer8, 6745, true);
  IdUDPServer9 = Make<net::UdpServer>("IdUDPServer9");
  StartUdpServer(*IdUDPServer9, 6746, true);
  IdUDPServer10 = Make<net::UdpServer>("IdUDPServer10");
  StartUdpServer(*IdUDPServer10, 6747, true);
  IdUDPServer11 = Make<net::UdpServer>("IdUDPServer11");
  StartUdpServer(*IdUDPServer11, 6748, true);
  IdUDPServer12 = Make<net::UdpServer>("IdUDPServer12");
  StartUdpServer(*IdUDPServer12, 6749, false);
  IdUDPServer13 = Make<net::UdpServer>("IdUDPServer13");
  StartUdpServer(*IdUDPServer13, 6751, true);
  IdUDPServer14 = Make<net::UdpServer>("IdUDPServer14");
  StartUdpServer(*IdUDPServer14, 6752, false);
}
