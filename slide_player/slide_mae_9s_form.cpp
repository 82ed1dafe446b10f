// Form description of TF_slide_mae_9s: its controls and their design-time properties.
#include "slide_player/slide_mae_9s.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TF_slide_mae_9s::TF_slide_mae_9s(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"スライド前ロール"));
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), this);
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &SlidePagePort);
  // Controls whose values the settings text keeps.
  CheckBox11 = forms::Box(*this, "CheckBox11", this, u8"自分に表示", true);
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"送信する", true);
  CheckBox3 = forms::Box(*this, "CheckBox3", this, u8"読込み時、目次に「ページ全体」指定も表示");
  CheckBox6 = forms::Box(*this, "CheckBox6", this, u8"動画の再生指示の時、枠のみ表示");
  CheckBox5 = forms::Box(*this, "CheckBox5", this, u8"連動スクロール", true);
  // === Slide mode (slide_mode.cpp) ===
  Timer1 = Make<forms::Timer>("Timer1");
  Timer1->SetInterval(0);
}
