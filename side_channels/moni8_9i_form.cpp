// Form description of TFmoni8_9i: its controls and their design-time properties.
#include "side_channels/moni8_9i.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TFmoni8_9i::TFmoni8_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"8人モニター"));
  forms::Edit** const names[8] = {&Edit36, &Edit37, &Edit38, &Edit39, &Edit81, &Edit82, &Edit83, &Edit84};
  const char* const nameNames[8] = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit81", "Edit82", "Edit83", "Edit84"};
  forms::RichEdit** const panes[8] = {&RichEdit1, &RichEdit2, &RichEdit3, &RichEdit4,
                                      &RichEdit5, &RichEdit6, &RichEdit7, &RichEdit8};
  for (int k = 0; k < 8; ++k) {
    *names[k] = forms::Field(*this, nameNames[k], this, u8"");
    *panes[k] = forms::Place(Make<forms::RichEdit>("RichEdit" + std::to_string(k + 1)), this);
  }
}
