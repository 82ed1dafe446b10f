// Form description of TFkakunin: its controls and their design-time properties.
#include "correction/kakunin.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TFkakunin::TFkakunin(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"確認修正パレット"));
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit2 = forms::Place(Make<forms::RichEdit>("RichEdit2"), this);
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), this);
  RichEdit4 = forms::Place(Make<forms::RichEdit>("RichEdit4"), this);
  RichEdit5 = forms::Place(Make<forms::RichEdit>("RichEdit5"), this);
  RichEdit6 = forms::Place(Make<forms::RichEdit>("RichEdit6"), this);
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &PaletteTextPort);
  IdUDPServer2 = MakeUdpEndpoint(*this, "IdUDPServer2", &PaletteMonitorPort);
  IdUDPServer3 = MakeUdpEndpoint(*this, "IdUDPServer3", &PaletteSyncPort);
}
