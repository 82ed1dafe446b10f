/*
 * Finds the menu item a key press belongs to, depth first, in the form's own menu and then in the
 * main form's.
 */
#include "platform/forms/menus.h"

#include <utility>

#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace forms {

MenuItem* MenuItem::FindShortCut(forms::ShortCut shortCut) {
  if (shortCut_ == shortCut) return this;
  for (MenuItem* item : items_)
    if (MenuItem* found = item->FindShortCut(shortCut)) return found;
  return nullptr;
}

bool MainMenu::IsShortCut(uint16_t key, ShiftState shift) {
  const forms::ShortCut shortCut = MakeShortCut(key, shift);
  // Items without a shortcut hold 0, so searching for 0 would match one of them.
  if (shortCut == 0) return false;
  for (MenuItem* item : items_) {
    MenuItem* found = item->FindShortCut(shortCut);
    // A disabled match does not end the search; the next top-level item is tried.
    if (found && found->Enabled()) {
      found->Click();
      return true;
    }
  }
  return false;
}

bool Application::IsShortCut(Form& form, uint16_t key, ShiftState shift) {
  // Restored however the item's handler ends.
  struct Scope {
    // Holds the previous form, so nested calls unwind correctly.
    Form*& current;
    Form* outer;
    ~Scope() { current = outer; }
  } scope{shortCutForm_, std::exchange(shortCutForm_, &form)};
  if (form.Menu() && form.Menu()->IsShortCut(key, shift)) return true;
  return mainForm_ && mainForm_ != &form && mainForm_->Menu() && mainForm_->Menu()->IsShortCut(key, shift);
}

}  // namespace forms
