// Form description of TFrenraku_9i: its controls and their design-time properties.
#include "side_channels/renraku_9i.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TFrenraku_9i::TFrenraku_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"連絡"));
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), this);
  CheckBox7 = forms::Box(*this, "CheckBox7", this, u8"Hanaso終了時自動保存");
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &ContactPort);
}
