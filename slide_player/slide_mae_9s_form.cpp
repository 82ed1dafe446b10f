// Form description of TF_slide_mae_9s: its controls and their design-time properties.
#include "slide_player/slide_mae_9s.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TF_slide_mae_9s::TF_slide_mae_9s(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"スライド前ロール"));
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), this);
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &SlidePagePort);
}
