/*
 * Routes user-style clicks through SetChecked, so OnClick runs only when a click changes the
 * state: clicking a checked radio button again does nothing.
 */
#include "platform/forms/standard_controls.h"

namespace forms {

void CheckBox::SetChecked(bool v) {
  if (SetProperty(checked_, v, Property::Checked)) Control::Click();
}

void CheckBox::Click() { SetChecked(!checked_); }

void RadioButton::SetChecked(bool v) {
  if (!SetProperty(checked_, v, Property::Checked) || !v) return;
  if (Parent()) {
    for (Control* sibling : Parent()->Controls()) {
      auto* other = dynamic_cast<RadioButton*>(sibling);
      if (other && other != this && other->checked_) {
        // Siblings are cleared before Control::Click, so OnClick already finds one choice.
        other->checked_ = false;
        other->Changed(Property::Checked);
      }
    }
  }
  Control::Click();
}

void RadioButton::Click() { SetChecked(true); }

}  // namespace forms
