// Form description of TF_teisei: its controls and their design-time properties.
#include "correction/teisei.h"

#include "main_window/udp_endpoint.h"
#include "platform/text/cp932.h"

TF_teisei::TF_teisei(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"訂正送信"));
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &CorrectionSendPort);
}
