// Form description of TFsub_disp: its controls and their design-time properties.
#include "main_window/sub_disp.h"

#include "platform/text/cp932.h"

TFsub_disp* Fsub_disp = nullptr;

TFsub_disp::TFsub_disp(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"第2モニター"));
}
