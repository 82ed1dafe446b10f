#pragma once
// The registry of the numbered settings: every key the settings writer
// writes, once, in write order, with where its value lives, how it is
// written, its comment and what the reset gives it. The writer, the reader,
// the reset and the settings-send window all walk this one table.
#include <cstdint>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace forms {
class Component;
class RadioButton;
}  // namespace forms

namespace settings {

// How the value field of a key is formed.
enum class ValueForm : uint8_t {
  Integer,         // signed decimal
  Text,            // the text as the control holds it
  FreeText,        // a text that may hold line breaks, written as "$改行$"
  WebAddress,      // a text whose leading "http://" is written as "*"
  SanitizedText,   // a text with unshowable bytes replaced (the main caption)
  ColourSigned,    // a colour as a signed decimal
  ColourUnsigned,  // a colour as an unsigned decimal
  Switch,          // one of two literals, by a tick, a visibility or a font style
  RadioGroup,      // a fixed number per button of a group
  FixedLine,       // always the same line
};

// What of a window or control the value is.
enum class Field : uint8_t {
  None,
  Checked, Visible, Text, Caption,
  Height, Width, Top, Left, Position,
  // A control's colour, a colour dialog's colour or a picture's brush colour.
  Color,
  // The font of a control, a font dialog or a picture's canvas.
  FontName, FontColor, FontSize, Bold, Italic, Underline,
  // The input box's composition colours: text and background of the clause being converted.
  CompositionText, CompositionBack,
  // Fields of the main window itself.
  ManualScrollStep, InputLayout, WordProcessorScreen, SlideMarkerHeight, ButtonBaseHeight,
};

// The two literals of a switch: the first when ticked, shown or set.
enum class Literals : uint8_t {
  None, OnOff, TrueFalse, Bold, Italic, Underline, Moni8Shown, FkeyMemoShown, IpListShown,
};

// What the reset to defaults gives a key: nothing, a value in the written
// form (for a switch, its literal), or a value it works out from other windows.
enum class ResetKind : uint8_t { None, Value, Computed };

struct SettingsKey {
  int number;
  ValueForm form;
  // The window's object name ("talk2e", "Fmoni8_9i") and the control's name,
  // empty for the window itself; for a radio group the buttons, separated by
  // blanks, in the order of their values.
  const char* window;
  const char* control;
  Field field;
  Literals literals;
  // UTF-8. The comment (nullptr: the line has none); a switch whose comment
  // follows its value has the comment with its second literal next (nullptr:
  // the same), a radio group one comment per value, in the order of its values.
  std::array<const char8_t*, 3> comments;
  // The values of a radio group's buttons, separated by blanks; the value
  // written when none is chosen (nullptr: no line). The fixed line's value.
  const char* radioValues;
  const char8_t* fixedValue;
  ResetKind resetKind;
  const char8_t* reset;  // UTF-8
};

// The 607 keys in write order (the header line is not a key).
std::span<const SettingsKey> SettingsKeys();
// A key by its number, nullptr when the writer has no such key.
const SettingsKey* FindSettingsKey(int number);

// The two literals of a switch, CP932.
const std::string& FirstLiteral(Literals literals);
const std::string& SecondLiteral(Literals literals);

// A window by its object name, or a control of it by its name (control not
// empty); nullptr when it does not exist.
forms::Component* NamedComponent(const forms::Component& windowsOwner, const char* window, const char* control);
// The component a key reads, found by the names in the table among the
// windows that own (the application); nullptr when it does not exist.
forms::Component* KeyComponent(const forms::Component& windowsOwner, const SettingsKey& key);
// Whether a key gives a window itself (no control of it) a place or a size.
bool IsWindowBounds(const SettingsKey& key);
// The values of a radio group's buttons, in order.
std::vector<std::string> KeyRadioValues(const SettingsKey& key);
// The buttons of a radio group, in the order of their values.
std::vector<forms::RadioButton*> KeyRadioButtons(const forms::Component& windowsOwner, const SettingsKey& key);

}  // namespace settings
