// Form description of TFkaraoke: its controls and their design-time properties.
#include "side_channels/karaoke.h"

#include "main_window/udp_endpoint.h"
#include "platform/forms/designer.h"

TFkaraoke::TFkaraoke(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"カラオケ・リモコン(ctrl+k)"));
  Panel1 = forms::AlignedPanel(*this, "Panel1", this, forms::Align::Client);
  PageControl1 = forms::Place(Make<forms::PageControl>("PageControl1"), Panel1);
  PageControl1->SetAlign(forms::Align::Client);
  TabSheet1 = forms::Page(*this, "TabSheet1", PageControl1, u8"カラオケ");
  TabSheet4 = forms::Page(*this, "TabSheet4", PageControl1, u8"文字ｶﾗｵｹ");
  TabSheet2 = forms::Page(*this, "TabSheet2", PageControl1, u8"ｶﾗｵｹ前ロール");
  TabSheet3 = forms::Page(*this, "TabSheet3", PageControl1, u8"説明");
  PageControl1->SetActivePage(TabSheet1);
  CheckBox2 = forms::Box(*this, "CheckBox2", TabSheet4, u8"自分に表示");
  Edit6 = forms::Field(*this, "Edit6", TabSheet4, u8"0");
  ColorDialog2 = Make<forms::ColorDialog>("ColorDialog2");
  ColorDialog2->SelColor = gfx::kRed;
  CheckBox58 = forms::Box(*this, "CheckBox58", TabSheet1, u8"自分に表示");
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = gfx::kRed;
  TrackBar1 = forms::Place(Make<forms::TrackBar>("TrackBar1"), TabSheet1);
  TrackBar1->SetMax(100);
  TrackBar2 = forms::Place(Make<forms::TrackBar>("TrackBar2"), TabSheet4);
  IdUDPServer1 = MakeUdpEndpoint(*this, "IdUDPServer1", &PictureKaraokePort);
  IdUDPServer2 = MakeUdpEndpoint(*this, "IdUDPServer2", &CharKaraokePort);
  // Controls whose values the settings text keeps.
  CheckBox59 = forms::Box(*this, "CheckBox59", TabSheet1, u8"ﾊﾟｰﾄﾅｰに送信");
  CheckBox60 = forms::Box(*this, "CheckBox60", TabSheet1, u8"受信する");
  Panel2 = forms::Place(Make<forms::Panel>("Panel2"), TabSheet1);
  Panel2->SetHeight(89);
  Edit2 = forms::Field(*this, "Edit2", TabSheet1, u8"4");
  Edit3 = forms::Field(*this, "Edit3", TabSheet1, u8"10");
  CheckBox3 = forms::Box(*this, "CheckBox3", TabSheet4, u8"ﾊﾟｰﾄﾅｰに送信");
  CheckBox4 = forms::Box(*this, "CheckBox4", TabSheet4, u8"受信する");
  Edit4 = forms::Field(*this, "Edit4", TabSheet4, u8"1");
  Edit5 = forms::Field(*this, "Edit5", TabSheet4, u8"2");
  Edit7 = forms::Field(*this, "Edit7", TabSheet4, u8"20");
  Panel4 = forms::Place(Make<forms::Panel>("Panel4"), TabSheet4);
  Panel4->SetHeight(90);
  CheckBox1 = forms::Box(*this, "CheckBox1", TabSheet1, u8"記録する");
  CreatePrerollPage();
}
