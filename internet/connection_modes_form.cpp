// Form description of TFip_list: the connection mode boxes.
#include "internet/ip_list.h"
#include "platform/forms/designer.h"

// Creates the reverse-C search button and the internet-only hint label, then connects the mode
// boxes and ListBox3 to their click handlers, so those controls and the groups GroupBox21 and
// GroupBox5 must exist before it runs.
void TFip_list::CreateConnectionModeControls() {
  Button87 = forms::Place(Make<forms::Button>("Button87"), GroupBox21, u8"逆C方式ブリッジ追加探索");
  // The button starts hidden; CheckBox89Click shows it while its box is ticked.
  Button87->Hide();
  Button87->OnClick = forms::Handler(this, &TFip_list::Button87Click);
  Label4 = forms::Place(Make<forms::Label>("Label4"), GroupBox5, u8"上のﾁｪｯｸを入れてください。");
  CheckBox6->OnClick = forms::Handler(this, &TFip_list::CheckBox6Click);
  CheckBox48->OnClick = forms::Handler(this, &TFip_list::CheckBox48Click);
  CheckBox29->OnClick = forms::Handler(this, &TFip_list::CheckBox29Click);
  CheckBox30->OnClick = forms::Handler(this, &TFip_list::CheckBox30Click);
  CheckBox89->OnClick = forms::Handler(this, &TFip_list::CheckBox89Click);
  CheckBox91->OnClick = forms::Handler(this, &TFip_list::CheckBox91Click);
  CheckBox92->OnClick = forms::Handler(this, &TFip_list::CheckBox92Click);
  CheckBox93->OnClick = forms::Handler(this, &TFip_list::CheckBox93Click);
  ListBox3->OnClick = forms::Handler(this, &TFip_list::ListBox3Click);
}
