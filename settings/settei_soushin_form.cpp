// Form description of TFsettei_soushin: its controls and their design-time properties.
#include "settings/settei_soushin.h"

#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

TFsettei_soushin::TFsettei_soushin(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"設定送信"));
  Edit14 = forms::Place(Make<forms::Edit>("Edit14"), this);
}
