// Form description of TFip_list: its controls and their design-time properties.
#include "internet/ip_list.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TFip_list::TFip_list(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"インターネット"));
  CheckBox46 = forms::Box(*this, "CheckBox46", this, u8"2重表示ﾁｪｯｸ");
  CheckBox40 = forms::Box(*this, "CheckBox40", this, u8"ブリッジする(イーモバイル使用)");
  CheckBox89 = forms::Box(*this, "CheckBox89", this, u8"逆Ｃ方式ブリッジ係り");
  CheckBox48 = forms::Box(*this, "CheckBox48", this, u8"リモート接続で通信する。");
  CheckBox57 = forms::Box(*this, "CheckBox57", this, u8"ﾒﾝﾊﾞﾍﾞｰｼﾞのIPを自動ｾｯﾄする");
  CheckBox94 = forms::Box(*this, "CheckBox94", this, u8"接続先VPN 192.168.123.＊");
  forms::Edit** const bridgeRows[16] = {&Edit30, &Edit31, &Edit32, &Edit33, &Edit34, &Edit35, &Edit36, &Edit37,
                                        &Edit38, &Edit39, &Edit40, &Edit41, &Edit42, &Edit43, &Edit44, &Edit45};
  for (int i = 0; i < 16; ++i)
    *bridgeRows[i] = forms::Field(*this, ("Edit" + std::to_string(30 + i)).c_str(), this, u8"");
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  ListBox3 = forms::Place(Make<forms::ListBox>("ListBox3"), this);
  CheckBox87 = forms::Box(*this, "CheckBox87", this, u8"⑤消去・通信");
  CheckBox85 = forms::Box(*this, "CheckBox85", this, u8"⑫追加・ﾓﾆﾀ空白");
  CheckBox73 = forms::Box(*this, "CheckBox73", this, u8"⑪追加・8人空白");
  CheckBox76 = forms::Box(*this, "CheckBox76", this, u8"間隔をおく");
  CheckBox16 = forms::Box(*this, "CheckBox16", this, u8"ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙﾓﾆﾀに表示をエコーバックする");
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetInterval(0);
  Timer1->OnTimer = forms::Handler(this, &TFip_list::Timer1Timer);
  OnCreate = forms::Handler(this, &TFip_list::FormCreate);
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1");
  IdUDPServer2 = MakeUdpEndpoint(*this, "IdUDPServer2", &InquiryPort);
  IdUDPServer3 = MakeUdpEndpoint(*this, "IdUDPServer3");
  IdUDPServer4 = MakeUdpEndpoint(*this, "IdUDPServer4");
  IdUDPServer5 = MakeUdpEndpoint(*this, "IdUDPServer5");
  IdUDPServer6 = MakeUdpEndpoint(*this, "IdUDPServer6");
  IdUDPServer7 = MakeUdpEndpoint(*this, "IdUDPServer7");
  IdUDPServer8 = MakeUdpEndpoint(*this, "IdUDPServer8");
  IdUDPServer9 = MakeUdpEndpoint(*this, "IdUDPServer9");
  IdUDPServer10 = MakeUdpEndpoint(*this, "IdUDPServer10");
  IdUDPServer11 = MakeUdpEndpoint(*this, "IdUDPServer11");
  IdUDPServer12 = MakeUdpEndpoint(*this, "IdUDPServer12");
  IdUDPServer13 = MakeUdpEndpoint(*this, "IdUDPServer13");
  IdUDPServer14 = MakeUdpEndpoint(*this, "IdUDPServer14", &EchoPort);
}
