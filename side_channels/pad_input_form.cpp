// Form description of TFpad_input: its controls and their design-time properties.
#include "side_channels/pad_input.h"

#include "platform/text/cp932.h"
#include "main_window/udp_start.h"

TFpad_input* Fpad_input = nullptr;

TFpad_input::TFpad_input(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"手書き"));
  IdUDPServer1 = Make<net::UdpServer>("IdUDPServer1");
  StartUdpServer(*IdUDPServer1, 6737, true);
}
