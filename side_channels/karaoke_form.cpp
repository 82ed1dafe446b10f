// Form description of TFkaraoke: its controls and their design-time properties.
#include "side_channels/karaoke.h"

#include "platform/forms/designer.h"
#include "main_window/udp_start.h"

TFkaraoke* Fkaraoke = nullptr;

TFkaraoke::TFkaraoke(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"カラオケ"));
  TrackBar1 = forms::Place(Make<forms::TrackBar>("TrackBar1"), this);
  TrackBar2 = forms::Place(Make<forms::TrackBar>("TrackBar2"), this);
  IdUDPServer1 = Make<net::UdpServer>("IdUDPServer1");
  StartUdpServer(*IdUDPServer1, 6728, true);
  IdUDPServer2 = Make<net::UdpServer>("IdUDPServer2");
  StartUdpServer(*IdUDPServer2, 6716, true);
}
