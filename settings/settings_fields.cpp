// The components' fonts, colours and texts as the settings keys see them.
#include "settings/settings_fields.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

namespace settings {

// Reads and writes the font, colour, text or switch behind a settings key by finding out at run
// time which kind of component holds it. Pointer casts try the special kinds first; the closing
// reference cast takes the general kind and throws std::bad_cast for a component that is not one.
// A single font property is changed on a copy from FontOf that goes back whole through SetFontOf,
// so getter and setter must pick the same place.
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

namespace {

void SetStyle(forms::Component& component, unsigned style, bool on) {
  gfx::Font font = FontOf(component);
  // The style is a set of bits and only the named one changes: italic taken off a bold italic font
  // leaves it bold.
  font.Style = on ? (font.Style | style) : (font.Style & ~style);
  SetFontOf(component, font);
}

}  // namespace

void SetSwitchOf(forms::Component& component, Field field, bool on) {
  switch (field) {
    case Field::Checked:
      // Ticks live in two classes: what is not a radio button must be a check box.
      if (auto* radio = dynamic_cast<forms::RadioButton*>(&component)) return radio->SetChecked(on);
      return dynamic_cast<forms::CheckBox&>(component).SetChecked(on);
    case Field::Visible: return dynamic_cast<forms::Control&>(component).SetVisible(on);
    case Field::Bold: return SetStyle(component, gfx::fsBold, on);
    case Field::Italic: return SetStyle(component, gfx::fsItalic, on);
    case Field::Underline: return SetStyle(component, gfx::fsUnderline, on);
    default: return;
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

void SetKeyColour(forms::Component& component, Field field, gfx::Color colour) {
  switch (field) {
    case Field::FontColor: {
      gfx::Font font = FontOf(component);
      font.Color = colour;
      return SetFontOf(component, font);
    }
    case Field::CompositionText:
    case Field::CompositionBack: {
      auto& box = dynamic_cast<forms::RichEdit&>(component);
      // The set is fetched and put back whole, so that the other clauses, and the other colour of
      // this one, stay as they were.
      forms::CompositionColorSet colours = box.CompositionColors();
      forms::CompositionColor& entry = colours[forms::kClauseTargetConverted];
      (field == Field::CompositionText ? entry.Text : entry.Background) = colour;
      return box.SetCompositionColors(colours);
    }
    // Fields without a case above also land here, so a new colour field needs its own case or it
    // would recolour the component itself.
    default: return SetColourOf(component, colour);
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
