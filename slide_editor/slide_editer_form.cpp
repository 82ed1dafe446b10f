// Form description of TF_slide_editer: its controls and their design-time properties.
#include "slide_editor/slide_editer.h"

#include "platform/text/cp932.h"

TF_slide_editer::TF_slide_editer(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"スライド編集"));
}
