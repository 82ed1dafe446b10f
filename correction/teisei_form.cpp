// Form description of TF_teisei: its controls and their design-time properties.
#include "correction/teisei.h"

#include "platform/text/cp932.h"
#include "main_window/udp_start.h"

TF_teisei* F_teisei = nullptr;

TF_teisei::TF_teisei(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"訂正送信"));
  IdUDPServer1 = Make<net::UdpServer>("IdUDPServer1");
  StartUdpServer(*IdUDPServer1, 6739, true);
}
