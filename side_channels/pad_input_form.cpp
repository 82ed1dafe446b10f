// Form description of TFpad_input: its controls and their design-time properties.
#include "side_channels/pad_input.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TFpad_input::TFpad_input(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"手書き"));
  CheckBox4 = forms::Box(*this, "CheckBox4", this, u8"メインウィンドの「枠なし」画面に表示する。");
  RadioButton1 = forms::Place(Make<forms::RadioButton>("RadioButton1"), this, u8"文字");
  RadioButton2 = forms::Place(Make<forms::RadioButton>("RadioButton2"), this, u8"背景");
  RadioButton1->SetChecked(true);
  Image1 = forms::Place(Make<forms::Image>("Image1"), this);
  Image2 = forms::Place(Make<forms::Image>("Image2"), this);
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &PadPort);
  OnCreate = forms::Handler(this, &TFpad_input::FormCreate);
  // Controls whose values the settings text keeps.
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), this);
  Panel1->SetHeight(100);
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"パートナーから受信する。");
  CheckBox2 = forms::Box(*this, "CheckBox2", this, u8"カットシートを固定の大きさにする。");
}
