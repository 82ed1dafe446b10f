// Form description of TFtemp_mae_9i: its controls and their design-time properties.
#include "preroll/temp_mae_9i.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TFtemp_mae_9i::TFtemp_mae_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"テンプレート前ロール"));
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), this);
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), this);
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), this);
  Memo5 = forms::Place(Make<forms::Memo>("Memo5"), this);
  CheckBox35 = forms::Box(*this, "CheckBox35", this, u8"Goolge音声認識");
  CheckBox61 = forms::Box(*this, "CheckBox61", this, u8"LiveTalk");
  CheckBox42 = forms::Box(*this, "CheckBox42", this, u8"入力部入力文、サブ入力W、確認修正ﾊﾟﾚｯﾄ入力文");
  CheckBox43 = forms::Box(*this, "CheckBox43", this, u8"表示受信文");
  CheckBox44 = forms::Box(*this, "CheckBox44", this, u8"F1キーで流した文");
  CheckBox45 = forms::Box(*this, "CheckBox45", this, u8"確認修正ﾊﾟﾚｯﾄ受信文(Julius他)");
  CheckBox40 = forms::Box(*this, "CheckBox40", this, u8"F4キーで読み原稿訂正送信");
  CheckBox41 = forms::Box(*this, "CheckBox41", this, u8"ロール1読み原稿訂正履歴を残す");
  CheckBox48 = forms::Box(*this, "CheckBox48", this, u8"ロール1F6でロール3「単語・読み」リスト");
  CheckBox25 = forms::Box(*this, "CheckBox25", this, u8"ロール3に表示を残す(F6訂正送信)");
  CheckBox29 = forms::Box(*this, "CheckBox29", this, u8"F5:選択部をﾙﾋﾞ送信へ");
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &RollMonitorPort);
  IdUDPServer2 = MakeUdpEndpoint(*this, "IdUDPServer2", &RollMonitor2Port);
  IdUDPServer3 = MakeUdpEndpoint(*this, "IdUDPServer3", &RollLinkPort);
}
