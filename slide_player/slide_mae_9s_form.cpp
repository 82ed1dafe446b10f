// Form description of TF_slide_mae_9s: its controls and their design-time properties.
#include "slide_player/slide_mae_9s.h"

#include "platform/forms/designer.h"
#include "main_window/udp_start.h"

TF_slide_mae_9s* F_slide_mae_9s = nullptr;

TF_slide_mae_9s::TF_slide_mae_9s(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"スライド前ロール"));
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), this);
  IdUDPServer1 = Make<net::UdpServer>("IdUDPServer1");
  StartUdpServer(*IdUDPServer1, 6733, true);
}
