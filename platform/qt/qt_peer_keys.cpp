/*
 * Turns a Qt key event into the model's key stroke: a virtual key code, the shift flags and the
 * text typed. The code is looked up in stages, number pad first, then letters, digits and function
 * keys, then a table of named keys, and a key found in none of them keeps code 0. The text is
 * worked out last because it depends on the code and flags already found. Mouse buttons and
 * modifiers are translated separately, so mouse handling can use them without a key event.
 */
#include "platform/qt/qt_peer_keys.h"

#include <map>

#include "platform/qt/qt_peer_style.h"

namespace qtview {
namespace {

namespace vk = forms::vk;

// Keys whose code is not their letter, digit or function-key number.
uint16_t NamedKey(int qtKey) {
  // Several Qt keys may share one code. Backtab becomes Tab, for instance, and only the shift flag
  // then tells the two directions apart.
  static const std::map<int, uint16_t> keys = {
      {Qt::Key_Backspace, vk::Back},   {Qt::Key_Tab, vk::Tab},          {Qt::Key_Backtab, vk::Tab},
      {Qt::Key_Return, vk::Return},    {Qt::Key_Enter, vk::Return},     {Qt::Key_Shift, vk::Shift},
      {Qt::Key_Control, vk::Control},  {Qt::Key_Alt, 18},               {Qt::Key_Pause, 19},
      {Qt::Key_CapsLock, 20},          {Qt::Key_Escape, vk::Escape},    {Qt::Key_Space, vk::Space},
      {Qt::Key_PageUp, vk::PageUp},    {Qt::Key_PageDown, vk::PageDown}, {Qt::Key_End, vk::End},
      {Qt::Key_Home, vk::Home},        {Qt::Key_Left, vk::Left},        {Qt::Key_Up, vk::Up},
      {Qt::Key_Right, vk::Right},      {Qt::Key_Down, vk::Down},        {Qt::Key_Insert, 45},
      {Qt::Key_Delete, vk::Delete},    {Qt::Key_Meta, 91},              {Qt::Key_Menu, 93},
      {Qt::Key_Henkan, 28},            {Qt::Key_Muhenkan, 29},          {Qt::Key_Zenkaku_Hankaku, 25},
      {Qt::Key_Hiragana_Katakana, 242}, {Qt::Key_Semicolon, 186},       {Qt::Key_Colon, 186},
      {Qt::Key_Plus, 187},             {Qt::Key_Equal, 187},            {Qt::Key_Comma, 188},
      {Qt::Key_Minus, 189},            {Qt::Key_Period, 190},           {Qt::Key_Slash, 191},
      {Qt::Key_QuoteLeft, 192},        {Qt::Key_At, 192},               {Qt::Key_BracketLeft, 219},
      {Qt::Key_Backslash, 220},        {Qt::Key_BracketRight, 221},     {Qt::Key_Apostrophe, 222},
  };
  const auto found = keys.find(qtKey);
  return found == keys.end() ? 0 : found->second;
}

// The number pad's digits and operators have codes of their own.
uint16_t PadKey(int qtKey) {
  // The digits run on from 96, so pad 5 gives 101.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<uint16_t>(96 + qtKey - Qt::Key_0);
  static const std::map<int, uint16_t> keys = {
      {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
  };
  const auto found = keys.find(qtKey);
  // 0 sends VirtualKey on to the ordinary lookup, which is how the pad's Enter still becomes
  // vk::Return.
  return found == keys.end() ? 0 : found->second;
}

uint16_t VirtualKey(const QKeyEvent& event) {
  const int key = event.key();
  // The pad has to be asked first: its digits would also pass the digit test below, and pad 5
  // would come out as 53 instead of 101.
  if ((event.modifiers() & Qt::KeypadModifier) && PadKey(key)) return PadKey(key);
  // Qt numbers these keys by their ASCII capitals and digits, which are the virtual key codes too,
  // so A stays 65 whether or not Shift is down.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return static_cast<uint16_t>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<uint16_t>(vk::F1 + key - Qt::Key_F1);
  return NamedKey(key);
}

// What the stroke types: line break, backspace, escape and tab as their
// control characters, Ctrl with a letter as its control character, other
// characters as Qt gives them; nothing with Alt or for keys that type nothing.
std::string Typed(const QKeyEvent& event, uint16_t key, forms::ShiftState shift) {
  if (shift & forms::ssAlt) return {};
  // These four come before the Ctrl test, so Ctrl with Return still types a carriage return.
  switch (key) {
    case vk::Return: return "\r";
    case vk::Back: return "\b";
    case vk::Escape: return "\x1b";
    case vk::Tab: return "\t";
    default: break;
  }
  // Ctrl+C gives 67 - 65 + 1 = 3. Ctrl with a key other than a letter types nothing, whatever text
  // Qt supplies.
  if (shift & forms::ssCtrl)
    return key >= 'A' && key <= 'Z' ? std::string(1, static_cast<char>(key - 'A' + 1)) : std::string();
  const QString text = event.text();
  // The empty test must stay first, since front() needs at least one character.
  if (text.isEmpty() || text.front().isNull() || text.front().category() == QChar::Other_Control) return {};
  return ToModel(text);
}

}  // namespace

forms::MouseButton ButtonOf(Qt::MouseButton button) {
  // Buttons other than right and middle count as left.
  if (button == Qt::RightButton) return forms::MouseButton::Right;
  if (button == Qt::MiddleButton) return forms::MouseButton::Middle;
  return forms::MouseButton::Left;
}

forms::ShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  forms::ShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= forms::ssShift;
  if (modifiers & Qt::AltModifier) shift |= forms::ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= forms::ssCtrl;
  if (buttons & Qt::LeftButton) shift |= forms::ssLeft;
  if (buttons & Qt::RightButton) shift |= forms::ssRight;
  if (buttons & Qt::MiddleButton) shift |= forms::ssMiddle;
  return shift;
}

KeyStroke KeyStrokeOf(const QKeyEvent& event) {
  KeyStroke stroke;
  stroke.key = VirtualKey(event);
  stroke.shift = ShiftOf(event.modifiers());
  stroke.typed = Typed(event, stroke.key, stroke.shift);
  return stroke;
}

}  // namespace qtview
