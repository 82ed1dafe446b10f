// Form description of TFshusei_moni: its controls and their design-time properties.
#include "correction/shusei_moni.h"

#include "platform/text/cp932.h"

TFshusei_moni::TFshusei_moni(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"修正モニター"));
}
