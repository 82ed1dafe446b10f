// The main menu's Ctrl shortcuts that editors with Emacs-style keys borrow.
#include <algorithm>
#include <utility>

#include "main_window/talk2e.h"

// Erasing first keeps one entry per borrower however often it asks. With two borrowers, one giving
// the keys back leaves the shortcuts at 0; they return when the list is empty.
void Ttalk2e::LendCtrlShortcuts(const forms::Component& borrower, bool lent) {
  std::erase(CtrlShortcutBorrowers, &borrower);
  if (lent) CtrlShortcutBorrowers.push_back(&borrower);
  const bool taken = !CtrlShortcutBorrowers.empty();
  for (const auto& [item, key] : {std::pair{hkey_fkeymemo, 'F'}, std::pair{hkeyslidee1, 'E'},
                                  std::pair{hkeyslidee2, 'B'}, std::pair{hkeykaraoke1, 'K'}})
    item->SetShortCut(taken ? 0 : forms::MakeShortCut(static_cast<uint16_t>(key), forms::ssCtrl));
}
