// The internet window's own layout: a splitter dragged to the end leaves the
// panel it sized a sliver to drag back; the buttons that bring back panels
// and groups; the explanation page's save.
#include <initializer_list>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "main_window/window_restore.h"
#include "platform/text/cp932.h"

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

void TFip_list::Button82Click(forms::Component*) {
  Panel1->SetWidth(50);
  Panel2->SetWidth(50);
  Panel6->SetWidth(216);
  Panel7->SetWidth(210);
}

void TFip_list::Button5Click(forms::Component*) {
  Button5->Hide();
  for (forms::GroupBox* group : {GroupBox2, GroupBox9, GroupBox10}) group->Show();
}

// The page's lines as a text file.
void TFip_list::Button17Click(forms::Component*) {
  SaveLinesAsText(*talk2e->SaveDialog1, sj(u8"説明ページ保存.txt"), *RichEdit1);
}

void TFip_list::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }
