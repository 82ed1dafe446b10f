// Form description of TFtabletennis1: its controls and their design-time properties.
#include "fixed_slides/tabletennis1.h"

#include "platform/forms/designer.h"

TFtabletennis1::TFtabletennis1(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetCaption(sj(u8"定型スライド"));
  CheckBox4 = forms::Box(*this, "CheckBox4", this, u8"入力を枠に振り分け表示");
  OnCreate = forms::Handler(this, &TFtabletennis1::FormCreate);
}
