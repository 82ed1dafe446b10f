// Form description of TFshusei_moni: its controls and their design-time properties.
#include "correction/shusei_moni.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TFshusei_moni::TFshusei_moni(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"修正モニター"));
  // Controls whose values the settings text keeps.
  RichEdit1 = forms::Place(Make<forms::RichEdit>("RichEdit1"), this);
  RichEdit1->SetFont(gfx::Font{.Name = sj(u8"ＭＳ Ｐゴシック"), .Size = 9, .Color = -2147483640});
  RichEdit1->SetColor(-2147483643);
}
