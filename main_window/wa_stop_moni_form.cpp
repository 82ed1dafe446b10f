// Form description of TFwa_stop_moni: its controls and their design-time properties.
#include "main_window/wa_stop_moni.h"

#include "platform/forms/designer.h"

TFwa_stop_moni* Fwa_stop_moni = nullptr;

TFwa_stop_moni::TFwa_stop_moni(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"ワ停止モニター"));
  Memo2 = forms::Place(Make<forms::Memo>("Memo2"), this);
}
