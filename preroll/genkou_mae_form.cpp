// Form description of TFgenkou_mae: its controls and their design-time properties.
#include "preroll/genkou_mae.h"

#include "platform/forms/designer.h"

TFgenkou_mae::TFgenkou_mae(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"原稿前ロール"));
  RichEdit9 = forms::Place(Make<forms::RichEdit>("RichEdit9"), this);
  RichEdit12 = forms::Place(Make<forms::RichEdit>("RichEdit12"), this);
  RichEdit15 = forms::Place(Make<forms::RichEdit>("RichEdit15"), this);
}
