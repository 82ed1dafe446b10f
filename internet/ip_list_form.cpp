// Form description of TFip_list: its controls and their design-time properties.
#include "internet/ip_list.h"

#include "main_window/talk2e.h"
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
  RichEdit1->OnChange = forms::Handler(this, &TFip_list::RichEdit1Change);
  ListBox3 = forms::Place(Make<forms::ListBox>("ListBox3"), this);
  CheckBox87 = forms::Box(*this, "CheckBox87", this, u8"⑤消去・通信");
  CheckBox85 = forms::Box(*this, "CheckBox85", this, u8"⑫追加・ﾓﾆﾀ空白");
  CheckBox73 = forms::Box(*this, "CheckBox73", this, u8"⑪追加・8人空白");
  CheckBox76 = forms::Box(*this, "CheckBox76", this, u8"間隔をおく");
  CheckBox16 = forms::Box(*this, "CheckBox16", this, u8"ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙﾓﾆﾀに表示をエコーバックする");
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetInterval(0);
  Timer1->OnTimer = forms::Handler(this, &TFip_list::Timer1Timer);
  Timer2 = Make<forms::Timer>("Timer2");
  Timer2->SetInterval(0);
  Timer2->OnTimer = forms::Handler(this, &TFip_list::Timer2Timer);
  Timer3 = Make<forms::Timer>("Timer3");
  Timer3->SetInterval(0);
  Timer3->OnTimer = forms::Handler(this, &TFip_list::Timer3Timer);
  if (talk2e) {
    talk2e->PageServedRaiser = Timer2;
    talk2e->PageServedLowerer = Timer3;
  }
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
  CreateCaptionNetworkControls();
  CreateMemberPunchControls();
  CreateConnectionControls();
  // Controls whose values the settings text keeps.
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), this);
  Panel1->SetWidth(218);
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), this);
  Panel2->SetWidth(203);
  Panel4 = forms::Place(Make<forms::Panel>("Panel4"), this);
  Panel4->SetHeight(124);
  CheckBox7 = forms::Box(*this, "CheckBox7", this, u8"LANで通信しない(ﾛｰｶﾙIP不許可)", true);
  CheckBox5 = forms::Box(*this, "CheckBox5", this, u8"聞かれたら教える", true);
  CheckBox15 = forms::Box(*this, "CheckBox15", this, u8"遅延記録");
  CheckBox45 = forms::Box(*this, "CheckBox45", this, u8"全パンチ");
  CheckBox26 = forms::Box(*this, "CheckBox26", this, u8"ﾘｽﾄ追加を名前でﾁｪｯｸ(従来通り)");
  CheckBox67 = forms::Box(*this, "CheckBox67", this, u8"ﾘﾓｰﾄ時の自動IP読込・ﾒﾝﾊﾞ探索");
  CheckBox82 = forms::Box(*this, "CheckBox82", this, u8"②班内8人");
  CheckBox83 = forms::Box(*this, "CheckBox83", this, u8"ゆっくり1");
  CheckBox84 = forms::Box(*this, "CheckBox84", this, u8"ゆっくり2");
  CheckBox79 = forms::Box(*this, "CheckBox79", this, u8"③現場機に表示・8人送信しない");
  Edit75 = forms::Field(*this, "Edit75", this, u8"ruv");
  CheckBox80 = forms::Box(*this, "CheckBox80", this, u8"④表示機に8人送信しない");
  Edit76 = forms::Field(*this, "Edit76", this, u8"表示");
  CheckBox86 = forms::Box(*this, "CheckBox86", this, u8"間隔をおく");
  CheckBox95 = forms::Box(*this, "CheckBox95", this, u8"IP50探索");
  CreatePeriodicPunchControls();
  CreateLoadTestControls();
}

void TFip_list::CreateCaptionNetworkControls() {
  CheckBox31 = forms::Box(*this, "CheckBox31", this, u8"ﾊﾟﾝﾁ記録");
  CheckBox42 = forms::Box(*this, "CheckBox42", this, u8"詳細");
  CheckBox44 = forms::Box(*this, "CheckBox44", this, u8"ｲﾝﾀｰﾈｯﾄ固定(下のIPのみ通信)");
  CheckBox47 = forms::Box(*this, "CheckBox47", this, u8"不整通信ﾁｪｯｸ");
  CheckBox72 = forms::Box(*this, "CheckBox72", this, u8"⑩追加・表示");
  CheckBox74 = forms::Box(*this, "CheckBox74", this, u8"速く");
  CheckBox75 = forms::Box(*this, "CheckBox75", this, u8"このﾊﾟｿｺﾝは表示機");
  CheckBox77 = forms::Box(*this, "CheckBox77", this, u8"①班内表示");
  CheckBox78 = forms::Box(*this, "CheckBox78", this, u8"速く");
  CheckBox81 = forms::Box(*this, "CheckBox81", this, u8"ハーフ");
  forms::GroupBox* searchList = forms::Group(*this, "GroupBox_search", this, u8"探索するＩＰアドレス");
  const char* const enableNames[8] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                      "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11"};
  const char* const nameNames[8] = {"Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20"};
  const char* const addressNames[8] = {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit12"};
  for (size_t row = 0; row < SearchRowEnables.size(); ++row) {
    SearchRowEnables[row] = forms::Box(*this, enableNames[row], searchList, nullptr);
    SearchRowNames[row] = forms::Field(*this, nameNames[row], searchList, u8"");
    SearchRowAddresses[row] = forms::Field(*this, addressNames[row], searchList, u8"");
  }
}

// The bridge options and addresses that the main window's channel change and
// no-log modes set.
void TFip_list::CreateConnectionControls() {
  CheckBox91 = forms::Box(*this, "CheckBox91", this, u8"VPN入力者側(自分のIP枠)");
  CheckBox92 = forms::Box(*this, "CheckBox92", this, u8"表示機側(ｸﾞﾛｰﾊﾞﾙIP枠)");
  CheckBox93 = forms::Box(*this, "CheckBox93", this, u8"表示機側IPをIP枠で指定する");
}
