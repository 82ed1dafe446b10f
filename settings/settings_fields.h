#pragma once
// The values the settings keys keep in their components: a control's own
// font and colour, a dialog's, or a picture's canvas. The writer reads them,
// the reader sets them the same way.
#include <string>

#include "platform/graphics/types.h"
#include "settings/settings_keys.h"

namespace forms {
class Component;
}

namespace settings {

const gfx::Font& FontOf(forms::Component& component);
void SetFontOf(forms::Component& component, const gfx::Font& font);

gfx::Color ColourOf(forms::Component& component);
void SetColourOf(forms::Component& component, gfx::Color colour);

// A colour as the key's field names it: the component's own, its font's or
// one of the input box's composition colours.
void SetKeyColour(forms::Component& component, Field field, gfx::Color colour);

// A tick, a visibility or a font style, as the key's field names it.
void SetSwitchOf(forms::Component& component, Field field, bool on);

// The text of an edit, memo, rich edit or combo box.
std::string TextOf(forms::Component& component);
void SetTextOf(forms::Component& component, const std::string& text);

}  // namespace settings
