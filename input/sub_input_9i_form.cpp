// Form description of TFsub_input_9i: its controls and their design-time properties.
#include "input/sub_input_9i.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TFsub_input_9i::TFsub_input_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"サブ入力ウィンド(ctrl+i)"));
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), this);
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), this);
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), this);
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), this);
  Panel3 = forms::Place(Make<forms::Panel>("Panel3"), this);
  CheckBox2 = forms::Box(*this, "CheckBox2", this, u8"読みを( )で囲って表示");
  Edit10 = forms::Field(*this, "Edit10", this, u8"");
  Edit12 = forms::Field(*this, "Edit12", this, u8"");
  RichEdit1->OnEnter = forms::Handler(this, &TFsub_input_9i::RichEdit1Enter);
  RichEdit2->OnEnter = forms::Handler(this, &TFsub_input_9i::RichEdit2Enter);
  Memo1->OnEnter = forms::Handler(this, &TFsub_input_9i::Memo1Enter);
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &RubyPort);
  // Controls whose values the settings text keeps.
  Edit11 = forms::Field(*this, "Edit11", this, u8"あいうえおかきくけこさしすせそたちつけてと");
  Edit14 = forms::Field(*this, "Edit14", this, u8"あいうえおかきくけこさしすせそ");
  Edit15 = forms::Field(*this, "Edit15", this, u8"41");
  CheckBox4 = forms::Box(*this, "CheckBox4", this, u8"「W幅」縮小調整あり");
}
