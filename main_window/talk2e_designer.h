#pragma once
// Helpers shared by the parts of the main window's form description, beside
// those of platform/forms/designer.h.
#include "platform/forms/designer.h"
#include "platform/text/numbers.h"

// An up-down control that steps the number in associate from min to max,
// starting at the number the field holds.
inline forms::UpDown* Spin(forms::Component& owner, const char* name, forms::Control* parent, forms::Edit* associate,
                           int min, int max) {
  forms::UpDown* upDown = forms::Place(owner.Make<forms::UpDown>(name), parent);
  upDown->SetMin(min);
  upDown->SetMax(max);
  upDown->SetAssociate(associate);
  upDown->SetPosition(text::ParseInt(associate->Text()).value_or(min));
  return upDown;
}
