// The settings registry against the windows: every key names a component
// that exists and has what the key reads.
#include <sstream>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "settings/settings_keys.h"
#include "tests/support/app_fixture.h"

namespace {

using settings::Field;
using settings::SettingsKey;
using settings::ValueForm;

// Checks the settings registry against the created windows: each key's component is looked up by
// name, and its type is tested for the field that the key reads. No settings text is applied, so
// Create() is enough.
class SettingsKeysTest : public hanaso_test::AppFixture {};

// Whether a component can give the field a key reads.
bool HasField(forms::Component* c, Field field) {
  const bool control = dynamic_cast<forms::Control*>(c) != nullptr;
  // A font dialog is not a control but has a font all the same; the colour dialog gets the same
  // exception below. A null component fails each cast.
  const bool font = control || dynamic_cast<forms::FontDialog*>(c);
  switch (field) {
    case Field::Checked: return dynamic_cast<forms::CheckBox*>(c) || dynamic_cast<forms::RadioButton*>(c);
    case Field::Text: return dynamic_cast<forms::TextControl*>(c) || dynamic_cast<forms::ComboBox*>(c);
    case Field::Position: return dynamic_cast<forms::RangeControl*>(c);
    case Field::Color: return control || dynamic_cast<forms::ColorDialog*>(c);
    case Field::FontName: case Field::FontColor: case Field::FontSize:
    case Field::Bold: case Field::Italic: case Field::Underline: return font;
    case Field::CompositionText: case Field::CompositionBack: return dynamic_cast<forms::RichEdit*>(c);
    default: return control;
  }
}

TEST_F(SettingsKeysTest, EveryKeyNamesAComponentWithItsField) {
  Create();
  std::string missing;
  for (const SettingsKey& key : settings::SettingsKeys()) {
    // A fixed line with an empty window name has no component to look up.
    if (key.form == ValueForm::FixedLine && !*key.window) continue;
    if (key.form == ValueForm::RadioGroup) {
      const std::vector<forms::RadioButton*> buttons = settings::KeyRadioButtons(*app, key);
      std::istringstream names(key.control);
      std::string name;
      // A name is read for each button, found or not, so that names and buttons stay in step.
      for (forms::RadioButton* button : buttons)
        if (names >> name; !button) missing += std::to_string(key.number) + " " + key.window + " " + name + "\n";
      continue;
    }
    forms::Component* component = settings::KeyComponent(*app, key);
    if (!component || !HasField(component, key.field))
      missing += std::to_string(key.number) + " " + key.window + " " + key.control + "\n";
  }
  // Collected in one text, so a single run lists every key that fails.
  EXPECT_EQ(missing, "");
}

}  // namespace
