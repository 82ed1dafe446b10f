// Form description of TFtemp_moni_9i: its controls and their design-time properties.
#include "preroll/temp_moni_9i.h"

#include "platform/text/cp932.h"

TFtemp_moni_9i::TFtemp_moni_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"テンプレート前ロールモニター"));
}
