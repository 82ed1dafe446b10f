// Form description of the list edits' controls, in the internet window's
// group "IPアドレスを遠隔操作する".
#include "internet/ip_list.h"
#include "platform/forms/designer.h"

void TFip_list::CreateListEditControls() {
  Button3 = forms::Place(Make<forms::Button>("Button3"), GroupBox9, u8"追加送信");
  Button3->OnClick = forms::Handler(this, &TFip_list::Button3Click);
  Button4 = forms::Place(Make<forms::Button>("Button4"), GroupBox9, u8"削除送信");
  Button4->OnClick = forms::Handler(this, &TFip_list::Button4Click);
  CheckBox25 = forms::Box(*this, "CheckBox25", GroupBox9, u8"LANテスト用(追加・削除のみ)");
}
