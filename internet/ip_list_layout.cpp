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

// Keeps the internet window's panels reachable and switches its groups between arrangements. The
// splitter handlers enforce a least size after each drag, and the button handlers set fixed widths
// or show and hide controls. CheckBox89 decides whether the keeper's controls appear, and one
// button also fills the bridge rows from the main window's members.
constexpr int kLeastPanel = 2;
constexpr int kSplitterThickness = 4;

}  // namespace

void TFip_list::Splitter1Moved(forms::Component*) {
  // A panel dragged to width 0 comes back as 2, while one of 2 or more keeps its size.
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

void TFip_list::Button79Click(forms::Component*) {
  for (forms::Control* shown : std::initializer_list<forms::Control*>{GroupBox9, GroupBox21, GroupBox2, GroupBox39,
                                                                       Button80, Button82, GroupBox48})
    shown->Show();
  Button9->SetCaption(sj(u8"下のﾎﾞﾀﾝ指定の名前・IPｾｯﾄ"));
  // Read at each press, so pressing again after changing CheckBox89 shows or hides the keeper's
  // controls to match.
  const bool keeper = CheckBox89->Checked();
  for (forms::Control* keeperControl : std::initializer_list<forms::Control*>{CheckBox40, CheckBox25, Button87})
    keeperControl->SetVisible(keeper);
  for (forms::Control* hidden :
       std::initializer_list<forms::Control*>{Button25, Button2, CheckBox43, Label3, Button27, Button10})
    hidden->Hide();
  for (forms::CheckBox* enable : BridgeRowEnables) enable->Hide();
  // The group sits 35 lower while the keeper's controls are shown.
  GroupBox6->SetTop(keeper ? 45 : 10);
}

void TFip_list::Button75Click(forms::Component* Sender) {
  Button79Click(Sender);
  PageControl1->SetActivePage(TabSheet1);
  // BridgeRowNames sets the count, so BridgeRowAddresses and Members need at least as many
  // entries; row 0 takes the first member, and earlier row text is overwritten.
  for (size_t row = 0; row < BridgeRowNames.size(); ++row) {
    BridgeRowNames[row]->SetText(talk2e->Members[row].Name->Text());
    BridgeRowAddresses[row]->SetText(talk2e->Members[row].Address->Text());
  }
}

// The page's lines as a text file.
void TFip_list::Button17Click(forms::Component*) {
  SaveLinesAsText(*talk2e->SaveDialog1, sj(u8"説明ページ保存.txt"), *RichEdit1);
}

void TFip_list::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }
