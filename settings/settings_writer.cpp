// Writing the settings text from the windows: one line per key of the
// registry, in its order, then each caller's own lines.
#include <algorithm>
#include <optional>
#include <string>

#include "base/settings_text.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "platform/forms/layout.h"
#include "platform/text/cp932.h"
#include "settings/settings_fields.h"
#include "settings/settings_keys.h"

using settings::ColourOf;
using settings::Field;
using settings::FontOf;
using settings::SettingsKey;
using settings::TextOf;
using settings::ValueForm;

namespace {

// The window's size and place, the display font and colours and the
// outline: what the switch between slides and live captions keeps.
constexpr int kBasicDisplayKeys[] = {0, 1, 2, 3, 7, 8, 9, 10, 274, 275, 276};

// Pads the number with zeros to five digits, so 7 becomes "00007" and 274 becomes "00274".
std::string KeyNumber(int number) {
  std::string digits = std::to_string(number);
  // The subtraction is unsigned, so the length is capped at 5 first. A six-digit number then gets
  // no zeros and is written whole, where 5 - 6 would wrap to a huge count.
  return std::string(5 - std::min<size_t>(5, digits.size()), '0') + digits;
}

// Builds "number:value:comment", for example "00274:1:comment"; a null comment also leaves out the
// second colon. The comment is a u8 literal and goes through sj here, while the value is joined as
// given, so the caller must hand it over ready to write and free of line breaks.
std::string KeyLine(int number, const std::string& value, const char8_t* comment) {
  std::string line = KeyNumber(number) + ":" + value;
  if (comment) line += ":" + sj(comment);
  return line;
}

// Reads one on/off property. Except for radio buttons the casts are by reference, so a registry
// row that pairs Checked or Visible with the wrong kind of component throws std::bad_cast. A field
// not listed here reads as off.
bool SwitchOf(forms::Component& component, Field field) {
  switch (field) {
    case Field::Checked:
      // The pointer cast gives null for anything but a radio button, which lets a check box go on
      // to the next line.
      if (auto* radio = dynamic_cast<forms::RadioButton*>(&component)) return radio->Checked();
      return dynamic_cast<forms::CheckBox&>(component).Checked();
    case Field::Visible: return dynamic_cast<forms::Control&>(component).Visible();
    case Field::Bold: return FontOf(component).Style & gfx::fsBold;
    case Field::Italic: return FontOf(component).Style & gfx::fsItalic;
    case Field::Underline: return FontOf(component).Style & gfx::fsUnderline;
    default: return false;
  }
}

// A free text keeps its line breaks as a marker, so that it stays one line.
std::string WithLineBreakMarkers(const std::string& text) {
  const std::string& marker = sj(u8"$改行$");
  // The pair "\r\n" has to be replaced first so that it yields one marker. With "\n" first, the
  // "\r" left over from each pair would become a second marker.
  return text::ReplaceAll(text::ReplaceAll(text::ReplaceAll(text, "\r\n", marker), "\n", marker), "\r", marker);
}

// Values that the window holds in its own members instead of in a component. WordProcessorScreen
// is 1 only at stage 1 exactly, so stage 2 is written as 0, as is a field without a case here.
int MainWindowField(const Ttalk2e& window, Field field) {
  switch (field) {
    case Field::ManualScrollStep: return window.Scroll.BaseScrollStep;
    case Field::InputLayout: return window.InputLayout;
    case Field::WordProcessorScreen: return window.WordProcessorStage == 1 ? 1 : 0;
    case Field::SlideMarkerHeight: return window.SlideMarkerHeight;
    case Field::ButtonBaseHeight: return window.InputButtonHeight;
    default: return 0;
  }
}

// A window's size as the reader gives it back: the least it was given, which
// its content may have outgrown, or the size a person or a handler set.
int HeightToKeep(const forms::Control& control) {
  // The cast tells windows from ordinary controls: a Form gives its given height, anything else
  // its current Height().
  const auto* window = dynamic_cast<const forms::Form*>(&control);
  return window ? forms::Layout::GivenHeight(*window) : control.Height();
}

int WidthToKeep(const forms::Control& control) {
  const auto* window = dynamic_cast<const forms::Form*>(&control);
  return window ? forms::Layout::GivenWidth(*window) : control.Width();
}

// The cast leaves control null for a component that is not a Control, such as a dialog. Only the
// size and place cases dereference it, so a key with one of those fields must name a control.
// Fields without a case are read from the main window, and the component is then ignored.
std::string IntegerValue(const Ttalk2e& window, forms::Component& component, Field field) {
  const auto* control = dynamic_cast<const forms::Control*>(&component);
  switch (field) {
    case Field::Height: return std::to_string(HeightToKeep(*control));
    case Field::Width: return std::to_string(WidthToKeep(*control));
    case Field::Top: return std::to_string(control->Top());
    case Field::Left: return std::to_string(control->Left());
    case Field::FontSize: return std::to_string(FontOf(component).Size);
    case Field::Position: return std::to_string(dynamic_cast<forms::RangeControl&>(component).Position());
    default: return std::to_string(MainWindowField(window, field));
  }
}

std::string TextValue(forms::Component& component, Field field) {
  switch (field) {
    case Field::Caption: return dynamic_cast<forms::Control&>(component).Caption();
    case Field::FontName: return FontOf(component).Name;
    default: return TextOf(component);
  }
}

// CompositionText and CompositionBack are the two halves of one entry, kClauseTargetConverted, so
// no other clause's colours are read here. Both need a RichEdit, or the cast throws.
gfx::Color ColourValue(forms::Component& component, Field field) {
  switch (field) {
    case Field::FontColor: return FontOf(component).Color;
    case Field::CompositionText:
      return dynamic_cast<forms::RichEdit&>(component).CompositionColors()[forms::kClauseTargetConverted].Text;
    case Field::CompositionBack:
      return dynamic_cast<forms::RichEdit&>(component).CompositionColors()[forms::kClauseTargetConverted].Background;
    default: return ColourOf(component);
  }
}

// Buttons, values and per-value comments are matched by index. A null button is passed over but
// still takes up its index, so the ones after it keep their own values.
std::optional<std::string> RadioGroupLine(const forms::Component& windows, const SettingsKey& key) {
  const std::vector<forms::RadioButton*> buttons = settings::KeyRadioButtons(windows, key);
  const std::vector<std::string> values = settings::KeyRadioValues(key);
  size_t chosen = 0;
  while (chosen < buttons.size() && !(buttons[chosen] && buttons[chosen]->Checked())) ++chosen;
  if (chosen == buttons.size()) {
    // With no button checked, a key without a fixedValue gets no line. Otherwise fixedValue is the
    // value to write, and it must be among the key's values, because its index there selects both
    // value and comment.
    if (!key.fixedValue) return std::nullopt;
    const std::string none = reinterpret_cast<const char*>(key.fixedValue);
    chosen = std::find(values.begin(), values.end(), none) - values.begin();
  }
  // A second comment means that there is one per value: index 2 takes comments[2]. Without it,
  // comments[0] serves every choice.
  const char8_t* comment = key.comments[1] ? key.comments[chosen] : key.comments[0];
  return KeyLine(key.number, values.at(chosen), comment);
}

// One key's line as the registry describes it; none for a radio group with
// no button chosen.
std::optional<std::string> SettingsKeyLine(const Ttalk2e& window, const SettingsKey& key) {
  // The search starts at the window's owner and not at the window, so the window must have an
  // owner here.
  const forms::Component& windows = *window.Owner();
  // Fixed lines and radio groups return before the lookup below, since neither depends on the
  // key's single component.
  if (key.form == ValueForm::FixedLine) return KeyLine(key.number, sj(key.fixedValue), key.comments[0]);
  if (key.form == ValueForm::RadioGroup) return RadioGroupLine(windows, key);
  forms::Component* component = settings::KeyComponent(windows, key);
  if (!component) return std::nullopt;
  const char8_t* comment = key.comments[0];
  switch (key.form) {
    case ValueForm::Integer: return KeyLine(key.number, IntegerValue(window, *component, key.field), comment);
    case ValueForm::ColourSigned:
      return KeyLine(key.number, std::to_string(ColourValue(*component, key.field)), comment);
    case ValueForm::ColourUnsigned:
      // The cast changes negative colours only: -1 is written as 4294967295, while 255 reads the
      // same in both colour forms.
      return KeyLine(key.number, std::to_string(static_cast<uint32_t>(ColourValue(*component, key.field))),
                     comment);
    case ValueForm::Switch: {
      const bool first = SwitchOf(*component, key.field);
      // The second comment, where there is one, describes the off state; otherwise both states
      // share the first.
      if (!first && key.comments[1]) comment = key.comments[1];
      return KeyLine(key.number, first ? settings::FirstLiteral(key.literals) : settings::SecondLiteral(key.literals),
                     comment);
    }
    case ValueForm::FreeText: return KeyLine(key.number, WithLineBreakMarkers(TextOf(*component)), comment);
    case ValueForm::WebAddress: {
      const std::string text = TextOf(*component);
      if (text.starts_with("http://")) return KeyLine(key.number, "*" + text.substr(7), comment);
      return KeyLine(key.number, text, key.comments[1]);
    }
    case ValueForm::SanitizedText:
      return KeyLine(key.number, TFip_listShared::SanitizeText(TextValue(*component, key.field)), comment);
    default: return KeyLine(key.number, TextValue(*component, key.field), comment);
  }
}

}  // namespace

// Appends to Memo5 without clearing it, so a caller that wants a fresh text clears it first. Keys
// for which SettingsKeyLine gives nothing are left out, so a reader cannot count on every key
// being present.
void Ttalk2e::WriteSettingsLines() {
  text::Strings& lines = Memo5->Lines();
  lines.BeginUpdate();
  lines.Add(SettingsHeader());
  for (const SettingsKey& key : settings::SettingsKeys())
    if (std::optional<std::string> line = SettingsKeyLine(*this, key)) lines.Add(std::move(*line));
  lines.EndUpdate();
}

// These lines go after the registry's, with 00166 at the end as its own comment text demands. The
// numbers are typed out with their zeros because KeyLine is not used here.
void Ttalk2e::AppendSavedFileLines() {
  text::Strings& lines = Memo5->Lines();
  lines.Add("00801:" + std::to_string(ComboBox2->ItemIndex()) + ":" + sj(u8"チャンネル(「保存」ボタンの時のみ保存)"));
  lines.Add("00802:" + std::to_string(TeamNumber) + ":" + sj(u8"班(「保存」ボタンの時のみ保存)"));
  lines.Add("00166:" + Edit30->Text() + ":" + sj(u8"自分のパソコンのホスト名（最後に書く）"));
}

void Ttalk2e::AppendStartupFileLines() {
  text::Strings& lines = Memo5->Lines();
  // Channel index 0 and team 1 count as the defaults. If either differs, both lines are written:
  // index 0 with team 3 gives 801 with 0 and 802 with 3. The numbers have no leading zeros here,
  // unlike in AppendSavedFileLines.
  if (ComboBox2->ItemIndex() != 0 || TeamNumber != 1) {
    lines.Add("801:" + std::to_string(ComboBox2->ItemIndex()) + ":" + sj(u8"チャンネル"));
    lines.Add("802:" + std::to_string(TeamNumber) + ":" + sj(u8"班"));
  }
  lines.Add("166:" + Edit30->Text() + ":" + sj(u8"自分のパソコンのホスト名（最後に書く）"));
}

// Writes the full set of registry keys, not the short list of WriteBasicDisplaySettings. The file
// name is joined straight onto ProgramFolder, which therefore has to end with a separator.
void Ttalk2e::SaveDisplayOnlyStartupFile() { SaveStartupSettingsFile(ProgramFolder + sj(u8"自動読込表示設定.dpk")); }

// Memo5 is the work area: it is cleared first because both writers only append, and it still holds
// the written text afterwards. The result is that of SaveTextFile.
bool Ttalk2e::SaveStartupSettingsFile(const std::string& fileName) {
  Memo5->Lines().Clear();
  WriteSettingsLines();
  AppendStartupFileLines();
  return SaveTextFile(Memo5->Lines(), fileName);
}

void Ttalk2e::WriteBasicDisplaySettings() {
  text::Strings& lines = Memo5->Lines();
  lines.Add(SettingsHeader());
  // Lines follow the order of kBasicDisplayKeys. The lookup result is dereferenced at once, so
  // each number in that list must exist in the registry.
  for (const int number : kBasicDisplayKeys)
    if (std::optional<std::string> line = SettingsKeyLine(*this, *settings::FindSettingsKey(number)))
      lines.Add(std::move(*line));
}
