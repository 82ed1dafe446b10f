// Form description of TFcover_1st: its controls and their design-time properties.
#include "main_window/cover_1st.h"

#include "platform/text/cp932.h"

TFcover_1st::TFcover_1st(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"画面カバー"));
}
