// The components' fonts, colours and texts as the settings keys see them.
#include "settings/settings_fields.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

namespace settings {

const gfx::Font& FontOf(forms::Component& component) {
  if (auto* dialog = dynamic_cast<forms::FontDialog*>(&component)) return dialog->Font;
  if (auto* image = dynamic_cast<forms::Image*>(&component)) return image->Canvas().Font;
  return dynamic_cast<forms::Control&>(component).Font();
}

void SetFontOf(forms::Component& component, const gfx::Font& font) {
  if (auto* dialog = dynamic_cast<forms::FontDialog*>(&component)) {
    dialog->Font = font;
  } else if (auto* image = dynamic_cast<forms::Image*>(&component)) {
    image->Canvas().Font = font;
  } else {
    dynamic_cast<forms::Control&>(component).SetFont(font);
  }
}

gfx::Color ColourOf(forms::Component& component) {
  if (auto* dialog = dynamic_cast<forms::ColorDialog*>(&component)) return dialog->SelColor;
  if (auto* image = dynamic_cast<forms::Image*>(&component)) return image->Canvas().Brush.Color;
  return dynamic_cast<forms::Control&>(component).Color();
}

void SetColourOf(forms::Component& component, gfx::Color colour) {
  if (auto* dialog = dynamic_cast<forms::ColorDialog*>(&component)) {
    dialog->SelColor = colour;
  } else if (auto* image = dynamic_cast<forms::Image*>(&component)) {
    image->Canvas().Brush.Color = colour;
  } else {
    dynamic_cast<forms::Control&>(component).SetColor(colour);
  }
}

std::string TextOf(forms::Component& component) {
  if (auto* box = dynamic_cast<forms::ComboBox*>(&component)) return box->Text();
  return dynamic_cast<forms::TextControl&>(component).Text();
}

void SetTextOf(forms::Component& component, const std::string& text) {
  if (auto* box = dynamic_cast<forms::ComboBox*>(&component)) return box->SetText(text);
  dynamic_cast<forms::TextControl&>(component).SetText(text);
}

}  // namespace settings
