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

  // === Palette channels (palette_channels.cpp) ===
  CheckBox2 = forms::Box(*this, "CheckBox2", this, u8"受信文の行頭に「J/」追加");
  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  MonitorLines = {sj(u8"1訂正係りが修正している様子がモニターできます。"), "2", "3", "4", "5", "6"};
  RichEdit1->OnChange = forms::Handler(this, &TFkakunin::RichEdit1Change);
  RichEdit2->OnChange = forms::Handler(this, &TFkakunin::RichEdit2Change);
  RichEdit3->OnChange = forms::Handler(this, &TFkakunin::RichEdit3Change);
  RichEdit4->OnChange = forms::Handler(this, &TFkakunin::RichEdit4Change);
  RichEdit5->OnChange = forms::Handler(this, &TFkakunin::RichEdit5Change);
  RichEdit6->OnChange = forms::Handler(this, &TFkakunin::RichEdit6Change);
  RichEdit1->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit1KeyUp(s, k, sh); };
  RichEdit2->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit2KeyUp(s, k, sh); };
  RichEdit3->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit3KeyUp(s, k, sh); };
  RichEdit4->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit4KeyUp(s, k, sh); };
  RichEdit5->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit5KeyUp(s, k, sh); };
  RichEdit6->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { RichEdit6KeyUp(s, k, sh); };
  CreatePaletteReceivers();
}
