// The editor window: its working roll and page window, its own drawing of a
// page header, the preview buttons and the contents list.
#include <algorithm>

#include "slide_editor/slide_editer.h"

// An empty roll (a conversion that refused its text) leaves no page loaded.
void TF_slide_editer::ShowFirstPage() {
  const text::Strings& roll = RichEdit2->Lines();
  if (roll.Count() == 0) {
    RichEdit1->Lines().Clear();
    Edit7->SetText("");
    PageStartLine = PageEndLine = 0;
    Label2->SetCaption("0");
    return;
  }
  int end = 1;
  while (end < roll.Count() && !IsPageHeader(roll[end])) ++end;
  LoadPageAt(0, end, 1);
}
