// Form description of TFtabletennis2: its controls and their design-time properties.
#include "fixed_slides/tabletennis2.h"

#include "platform/text/cp932.h"

TFtabletennis2::TFtabletennis2(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"定型スライドレイアウト"));
}
