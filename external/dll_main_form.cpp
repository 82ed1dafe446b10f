// Form description of TF_DLL_main: its controls and their design-time properties.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TF_DLL_main::TF_DLL_main(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"外部ツール"));
  CheckBox8 = forms::Box(*this, "CheckBox8", this, u8"TCP/IPで通信する");
  CheckBox11 = forms::Box(*this, "CheckBox11", this, u8"モニター部はUDPで通信する");
  CheckBox13 = forms::Box(*this, "CheckBox13", this, u8"Hanaso_Partnerを起動する。");
  CheckBox23 = forms::Box(*this, "CheckBox23", this, u8"Brg受信(Web→このPC→LAN)");
  CheckBox24 = forms::Box(*this, "CheckBox24", this, u8"Brg.送信(LAN→このPC→Web)");
  CheckBox15 = forms::Box(*this, "CheckBox15", this, u8"「LANも記録する」の制御用チェック");
  Edit11 = forms::Field(*this, "Edit11", this, u8"");
  Memo100 = forms::Place(Make<forms::Memo>("Memo100"), this);
  Memo100->Lines().Add(sj(u8"Memo100 メッセージ"));
  Memo101 = forms::Place(Make<forms::Memo>("Memo101"), this);
  Memo101->Lines().Add(sj(u8"Memo101　DDE送信文"));
}
