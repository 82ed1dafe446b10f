// Form description of TF_slide_mae: its controls and their design-time properties.
#include "slide_player/slide_mae.h"

#include "platform/forms/designer.h"

TF_slide_mae::TF_slide_mae(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"スライド前ロール(3枠)"));
  RichEdit3 = forms::Place(Make<forms::RichEdit>("RichEdit3"), this);
  RichEdit4 = forms::Place(Make<forms::RichEdit>("RichEdit4"), this);
  RichEdit7 = forms::Place(Make<forms::RichEdit>("RichEdit7"), this);
}
