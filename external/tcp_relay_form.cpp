// Controls of the external tools window for this topic.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

// The relay code dereferences these controls without a null check, so they must exist before a
// frame is received or sent.
void TF_DLL_main::CreateTcpRelayControls() {
  GroupBox12 = forms::Group(*this, "GroupBox12", TabSheet5, u8"TCP/IP通信の隠しボタンなど(2018年2月にトライ途中)");
  // Hiding the group leaves its controls working: the handshake still reads CheckBox9, CheckBox10
  // and Edit9 and sets CheckBox8.
  GroupBox12->SetVisible(false);
  CheckBox8 = forms::Box(*this, "CheckBox8", GroupBox12, u8"TCP/IPで通信する");
  CheckBox11 = forms::Box(*this, "CheckBox11", GroupBox12, u8"モニター部はUDPで通信する");
  CheckBox12 = forms::Box(*this, "CheckBox12", GroupBox12, u8"8人モニターはUDPで通信する");
  CheckBox10 = forms::Box(*this, "CheckBox10", GroupBox12, u8"自動接続する");
  CheckBox9 = forms::Box(*this, "CheckBox9", GroupBox12, u8"自分がサーバーになる(チェック入れて上のボタン)");
  // LinkTcpRelay sends this text after the code "02" when CheckBox9 is off.
  Edit9 = forms::Field(*this, "Edit9", GroupBox12, u8"192.168.1.6");
  Edit303 = forms::Field(*this, "Edit303", GroupBox12, u8"★TCP宛ての送信");
  // Each row holds the address of the member pointer, not its value, because the button is created
  // only in the loop below, which stores it through that address.
  const struct {
    forms::Button** button;
    const char* name;
    const char8_t* caption;
    void (TF_DLL_main::*click)(forms::Component*);
  } buttons[] = {
      {&Button22, "Button22", u8"Hanaso_tcp_ipを起動", &TF_DLL_main::Button22Click},
      {&Button21, "Button21", u8"Hanaso_tcp_ip　を開く", &TF_DLL_main::Button21Click},
      {&Button17, "Button17", u8"tcp DDEオープン", &TF_DLL_main::Button17Click},
      {&Button18, "Button18", u8"tcp DDEクローズ", &TF_DLL_main::Button18Click},
      {&Button19, "Button19", u8"tcpへ DDEで送信", &TF_DLL_main::Button19Click},
      {&Button20, "Button20", u8"パートナーページの転送(LANに流すチェック)", &TF_DLL_main::Button20Click},
      {&Button23, "Button23", u8"負荷テスト用表示", &TF_DLL_main::Button23Click},
  };
  for (const auto& b : buttons) {
    *b.button = forms::Place(Make<forms::Button>(b.name), GroupBox12, b.caption);
    (*b.button)->OnClick = forms::Handler(this, b.click);
  }
  // The memos split the traffic: Memo100 takes results and errors, Memo101 the frames accepted for
  // sending, Memo102 each frame received, even one too short to run.
  Memo100 = forms::Place(Make<forms::Memo>("Memo100"), GroupBox12);
  Memo100->Lines().Add(sj(u8"Memo100 メッセージ"));
  Memo101 = forms::Place(Make<forms::Memo>("Memo101"), GroupBox12);
  Memo101->Lines().Add(sj(u8"Memo101　DDE送信文"));
  Memo102 = forms::Place(Make<forms::Memo>("Memo102"), GroupBox12);
  Memo102->Lines().Add(sj(u8"Memo102　DDE受信文"));
}
