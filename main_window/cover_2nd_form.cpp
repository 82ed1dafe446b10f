// Form description of TFcover_2nd: its controls and their design-time properties.
#include "main_window/cover_2nd.h"

#include "platform/text/cp932.h"

TFcover_2nd::TFcover_2nd(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"ウェブ画面カバー"));
}
