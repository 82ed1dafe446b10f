#pragma once
// The one entry for what a user does: the front end (and tests acting as a
// user) reach the controls only through it.
//  - Each step runs as the windows run one message: guarded, so that what a
//    handler throws goes to the application's exception display and the next
//    step still runs. Press runs key-down, the characters the key types, then
//    key-up; the control's own work with a key (a text control's editing
//    keys, standard_controls.h) follows the key-down or key-press handler
//    that let the key through, unless it set the key to 0; the characters
//    the key types follow all the same, as the keyboard makes them before
//    the key-down is handled: a key-press handler drops one. A click changes
//    the value first (a check box toggles, a radio button checks) and then
//    runs OnClick.
//  - A control that cannot take the focus (disabled, or hidden inside its
//    form) takes no action, nor does a disabled or hidden menu item.
//  - Nothing happens while the application syncs its peers, so that a view
//    following the model never echoes that back as a user's action.
//  - Text goes in as whole CP932 characters: see standard_controls.h.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/forms/control.h"

namespace forms {

class MenuItem;
class TabSheet;
class TextControl;
enum class MediaButton : uint8_t;

class AsUser {
public:
  explicit AsUser(Control& control) : control_(&control) {}
  explicit AsUser(MenuItem& item) : item_(&item) {}

  // A click as the keyboard makes it (Space on a button): the value, then
  // OnClick; no focus moves and no mouse event runs.
  void Click();
  // The release of a mouse button that was pressed on the control (the
  // screen reports the press apart, as MouseDown): with the left button the
  // control takes the focus (OnEnter, when it moves) and is clicked as by
  // Click; whatever the button, OnMouseUp follows.
  void ClickWithMouse(MouseButton button, ShiftState shift, int x, int y);
  void DblClick();
  // OnKeyDown, then what the control itself does with the key (caret keys,
  // Delete) unless the handler set it to 0. A key that is a menu's shortcut
  // (Application::IsShortCut) runs its menu item instead, here and in
  // KeyStroke and Press.
  void KeyDown(uint16_t key, ShiftState shift = 0);
  void KeyUp(uint16_t key, ShiftState shift = 0);
  // A key stroke: key-down, each character it types (as Type), key-up.
  // Enter, BackSpace, Tab, ESC, Ctrl+Enter ("\n") and Ctrl with a letter
  // (Ctrl+C is "\x03") type their own characters whatever typed says; other
  // keys type typed, which may be empty.
  void Press(uint16_t key, ShiftState shift = 0, std::string_view typed = {});
  // A key going down (or repeating) on a screen that reports its release
  // apart: key-down and the characters it types; KeyUp follows on release.
  void KeyStroke(uint16_t key, ShiftState shift = 0, std::string_view typed = {});
  // Typed characters, one step each: OnKeyPress for a single-byte character,
  // OnCharInput with the whole character, then it goes in at the caret of a
  // text control that is not read-only (backspace deletes the character
  // before the caret, Ctrl+C/X/V/Z copy, cut, paste and undo, a line break
  // or a tab goes in only where the control takes them, other control
  // characters go nowhere). An unfinished double-byte character at the end
  // is dropped.
  void Type(std::string_view cp932);
  // Replaces the selection of a text control that is not read-only as one
  // change that Ctrl+Z takes back (pasting, dropping), without key events.
  void Paste(std::string_view cp932);
  // Picks an item of a list or combo box: ItemIndex (and the combo box's
  // text, with its OnChange), then OnClick. A radio group's pick runs
  // OnClick only when it changes the choice, as its SetItemIndex does.
  void ChooseItem(int index);
  // Picks a page whose tab shows: the page control's OnChange runs when it
  // differs. Only a user's choice runs it; PageControl::SetActivePage does not.
  void ChoosePage(TabSheet& page);
  // Moves a track bar's thumb (its OnChange when it moves).
  void MoveThumb(int position);
  // Moves an up-down's position by the increment (up: +1, down: -1), then
  // runs OnClick; nothing else.
  void ClickArrow(int direction);
  // A click on an up-down arrow as the screen makes it: the associate takes
  // the focus; the position is first taken from the associate's text when
  // that is a whole decimal number within Min..Max; OnChanging may refuse
  // the change, which ends the click; the position moves by the increment
  // and, when it moved, the associate's text becomes its decimal number (its
  // OnChange runs when the text differs); OnClick last.
  void PressArrow(int direction);
  // Clicks into a control: it takes the focus.
  void Focus();
  // The window's close button: Form::Close, whose OnClose decides.
  void CloseWindow();
  // The user moved or resized the window.
  void PlaceWindow(int left, int top, int width, int height);
  // The user brought the window to the fore: it becomes the active form.
  void ActivateWindow();
  // Drags a splitter by delta pixels (down or right when positive).
  void DragSplitter(int delta);
  void MouseDown(MouseButton button, ShiftState shift, int x, int y);
  void MouseMove(ShiftState shift, int x, int y);
  void MouseUp(MouseButton button, ShiftState shift, int x, int y);
  // The wheel turned over the control by notches (away from the user when
  // positive): OnMouseWheelUp or OnMouseWheelDown. True when a handler took
  // the turn; otherwise the screen scrolls the control as it does.
  bool TurnWheel(int notches, ShiftState shift, int x, int y);
  // A web browser's page went to target by the user's hand (a link
  // followed): the browser records it and raises its navigation events.
  void Navigate(std::string_view target);

  // Presses a button of a media player: what the player's call of that
  // name does, then OnClick.
  void PressMediaButton(MediaButton button);

  // Input-method composition in a text control. An update or a commit opens
  // the composition when it is not open. The preedit (caret in bytes of it)
  // stays out of the text; a commit puts the result in at the caret, runs
  // OnCompositionCommit with the result and its reading, then OnChange (the
  // text of a read-only control stays as it is); the composition stays open
  // for more until EndComposition.
  void StartComposition();
  void UpdateComposition(std::string_view preedit, int caret);
  void CommitComposition(std::string_view result, std::string_view reading = {});
  void EndComposition();

private:
  void Step(const std::function<void()>& step) const;
  template <class Event, class... Args>
  void Fire(Event Control::*event, Args... args) const;
  void TextStep(const std::function<void(TextControl&)>& step) const;
  bool TakesAction() const;
  void DownStep(uint16_t key, ShiftState shift) const;
  bool TakenAsShortCut(uint16_t key, ShiftState shift) const;

  Control* control_ = nullptr;
  MenuItem* item_ = nullptr;
};

}  // namespace forms
