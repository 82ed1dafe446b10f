// The internet window's own layout: a splitter dragged to the end leaves the
// panel it sized a sliver to drag back.
#include <initializer_list>

#include "internet/ip_list.h"

namespace {

constexpr int kLeastPanel = 2;
constexpr int kSplitterThickness = 4;

}  // namespace

void TFip_list::Splitter1Moved(forms::Component*) {
  for (forms::Panel* panel : {Panel1, Panel2, Panel3})
    if (panel->Width() < kLeastPanel) panel->SetWidth(kLeastPanel);
  Splitter1->SetWidth(kSplitterThickness);
  Splitter2->SetWidth(kSplitterThickness);
}

void TFip_list::Splitter2Moved(forms::Component* Sender) { Splitter1Moved(Sender); }

void TFip_list::Splitter3Moved(forms::Component*) {
  for (forms::Panel* panel : {Panel4, Panel5})
    if (panel->Height() < kLeastPanel) panel->SetHeight(kLeastPanel);
  Splitter3->SetHeight(kSplitterThickness);
}
