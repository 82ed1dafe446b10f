// Form description of TF_DLL_main: its controls and their design-time properties.
#include "external/dll_main.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TF_DLL_main::TF_DLL_main(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"外部ツール"));
  CheckBox11 = forms::Box(*this, "CheckBox11", this, u8"モニター部はUDPで通信する");
  CheckBox13 = forms::Box(*this, "CheckBox13", this, u8"Hanaso_Partnerを起動する。");
  Edit11 = forms::Field(*this, "Edit11", this, u8"");
}
