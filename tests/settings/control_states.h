#pragma once
// Putting the components the settings keys name into a state, as a user
// would through their dialogs, for the settings tests.
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

namespace hanaso_test {

// The font the component keeps: a dialog's, a picture canvas's, or a
// control's own, copied into scratch (which the caller sets back).
inline gfx::Font& MutableFont(forms::Component& c, gfx::Font& scratch) {
  if (auto* dialog = dynamic_cast<forms::FontDialog*>(&c)) return dialog->Font;
  if (auto* image = dynamic_cast<forms::Image*>(&c)) return image->Canvas().Font;
  scratch = dynamic_cast<forms::Control&>(c).Font();
  return scratch;
}

inline void SetStyle(forms::Component& c, unsigned style, bool on) {
  gfx::Font scratch;
  gfx::Font& font = MutableFont(c, scratch);
  font.Style = on ? (font.Style | style) : (font.Style & ~style);
  if (auto* control = dynamic_cast<forms::Control*>(&c); control && &font == &scratch) control->SetFont(font);
}

}  // namespace hanaso_test
