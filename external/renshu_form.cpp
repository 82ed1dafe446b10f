// Form description of TF_renshu: its controls and their design-time properties.
#include "external/renshu.h"

#include "platform/text/cp932.h"

TF_renshu::TF_renshu(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"練習リモコン"));
}
