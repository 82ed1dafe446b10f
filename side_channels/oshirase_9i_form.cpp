// Form description of TFoshirase_9i: its controls and their design-time properties.
#include "side_channels/oshirase_9i.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TFoshirase_9i::TFoshirase_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"お知らせ"));
  CheckBox12 = forms::Box(*this, "CheckBox12", this, u8"テロップを受信しない");
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &TelopPort);
}
