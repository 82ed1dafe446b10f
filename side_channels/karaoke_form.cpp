// Form description of TFkaraoke: its controls and their design-time properties.
#include "side_channels/karaoke.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TFkaraoke::TFkaraoke(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"カラオケ"));
  CheckBox2 = forms::Box(*this, "CheckBox2", this, u8"自分に表示");
  Edit6 = forms::Field(*this, "Edit6", this, u8"0");
  ColorDialog2 = Make<forms::ColorDialog>("ColorDialog2");
  ColorDialog2->SelColor = gfx::kRed;
  CheckBox58 = forms::Box(*this, "CheckBox58", this, u8"自分に表示");
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = gfx::kRed;
  TrackBar1 = forms::Place(Make<forms::TrackBar>("TrackBar1"), this);
  TrackBar1->SetMax(100);
  TrackBar2 = forms::Place(Make<forms::TrackBar>("TrackBar2"), this);
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &PictureKaraokePort);
  IdUDPServer2 = MakeUdpEndpoint(*this, "IdUDPServer2", &CharacterKaraokePort);
}
