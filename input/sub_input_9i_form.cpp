// Form description of TFsub_input_9i: its controls and their design-time properties.
#include "input/sub_input_9i.h"

#include "platform/forms/designer.h"
#include "main_window/udp_start.h"

TFsub_input_9i* Fsub_input_9i = nullptr;

TFsub_input_9i::TFsub_input_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"サブ入力ウィンド(ctrl+i)"));
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), this);
  Memo1 = forms::Place(Make<forms::Memo>("Memo1"), this);
  Panel1 = forms::Place(Make<forms::Panel>("Panel1"), this);
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), this);
  Panel3 = forms::Place(Make<forms::Panel>("Panel3"), this);
  CheckBox2 = forms::Place(Make<forms::CheckBox>("CheckBox2"), this, u8"読みを( )で囲って表示");
  Edit10 = forms::Place(Make<forms::Edit>("Edit10"), this);
  Edit12 = forms::Place(Make<forms::Edit>("Edit12"), this);
  RichEdit1->OnEnter = forms::Handler(this, &TFsub_input_9i::RichEdit1Enter);
  RichEdit2->OnEnter = forms::Handler(this, &TFsub_input_9i::RichEdit2Enter);
  Memo1->OnEnter = forms::Handler(this, &TFsub_input_9i::Memo1Enter);
  IdUDPServer1 = Make<net::UdpServer>("IdUDPServer1");
  StartUdpServer(*IdUDPServer1, 6736, true);
}
