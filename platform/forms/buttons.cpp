#include "platform/forms/detail.h"
#include "platform/forms/forms.h"

namespace forms {

void CheckBox::SetChecked(bool v) {
  if (!detail::Replace(checked_, v)) return;
  Changed();
  Control::Click();
}

void CheckBox::Click() { SetChecked(!checked_); }

void RadioButton::SetChecked(bool v) {
  if (!detail::Replace(checked_, v)) return;
  Changed();
  if (!v) return;
  if (Parent()) {
    for (Control* sibling : Parent()->Controls()) {
      auto* other = dynamic_cast<RadioButton*>(sibling);
      if (other && other != this && other->checked_) {
        other->checked_ = false;
        other->Changed();
      }
    }
  }
  Control::Click();
}

void RadioButton::Click() { SetChecked(true); }

void MenuItem::Click() {
  if (Enabled && OnClick) OnClick(this);
}

}  // namespace forms
