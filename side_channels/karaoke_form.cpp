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
  // Controls whose values the settings text keeps.
  CheckBox59 = forms::Box(*this, "CheckBox59", this, u8"ﾊﾟｰﾄﾅｰに送信");
  CheckBox60 = forms::Box(*this, "CheckBox60", this, u8"受信する");
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), this);
  Panel2->SetHeight(89);
  Edit2 = forms::Field(*this, "Edit2", this, u8"4");
  Edit3 = forms::Field(*this, "Edit3", this, u8"10");
  CheckBox3 = forms::Box(*this, "CheckBox3", this, u8"ﾊﾟｰﾄﾅｰに送信");
  CheckBox4 = forms::Box(*this, "CheckBox4", this, u8"受信する");
  Edit4 = forms::Field(*this, "Edit4", this, u8"1");
  Edit5 = forms::Field(*this, "Edit5", this, u8"2");
  Edit7 = forms::Field(*this, "Edit7", this, u8"20");
  Panel4 = forms::Place(Make<forms::Panel>("Panel4"), this);
  Panel4->SetHeight(90);
  CheckBox1 = forms::Box(*this, "CheckBox1", this, u8"記録する");
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
}
