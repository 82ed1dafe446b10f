#pragma once
// The pages of a window, found in the model, and bringing a page to the
// front together with every page that encloses it.
#include <utility>
#include <vector>

#include "platform/forms/extended_controls.h"

namespace hanaso_test {

inline void CollectPageControls(forms::Control& parent, std::vector<forms::PageControl*>& found) {
  for (forms::Control* child : parent.Controls()) {
    if (auto* pages = dynamic_cast<forms::PageControl*>(child)) found.push_back(pages);
    CollectPageControls(*child, found);
  }
}

using PagesInFront = std::vector<std::pair<forms::PageControl*, forms::TabSheet*>>;

// Brings every page that encloses the control to the front of its page
// control, so that a page control inside a page shows; gives back what was in
// front, innermost first, for RestorePages.
inline PagesInFront ShowEnclosingPages(const forms::Control& control) {
  PagesInFront before;
  for (forms::Control* up = control.Parent(); up; up = up->Parent())
    if (auto* sheet = dynamic_cast<forms::TabSheet*>(up)) {
      before.emplace_back(sheet->PageControl(), sheet->PageControl()->ActivePage());
      sheet->PageControl()->SetActivePage(sheet);
    }
  return before;
}

inline void RestorePages(const PagesInFront& before) {
  for (auto at = before.rbegin(); at != before.rend(); ++at) at->first->SetActivePage(at->second);
}

}  // namespace hanaso_test
