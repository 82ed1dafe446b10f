// The three-slot sender's shell: its creation values, the layouts of the
// list area, the active slot and its colours, fonts and splitters.
#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "slide_player/slide_mae.h"

namespace {

constexpr int kTopPanelHeight = 90;

}  // namespace

// While the window is hidden, HighlightActiveSlot returns before it does anything, so the creation
// code cannot rely on the layout choice to mark slot A. It sets the caption and the list colours
// itself, after both colour dialogs have their starting values.
void TF_slide_mae::FormCreate(forms::Component*) {
  SetBounds(talk2e->Left(), talk2e->Top(), 640, 460);
  Panel2->SetHeight(kTopPanelHeight);
  ColorDialog1->SelColor = gfx::kWhite;
  ColorDialog2->SelColor = gfx::RGB(192, 192, 192);
  // Equal start and end mean that no page is loaded; LoadSlotPage stores only ranges whose start
  // lies below their end.
  PageStartLine = PageEndLine = 0;
  // Slot A alone, whether or not "Ａ" was chosen before.
  if (RadioButton1->Checked())
    ChooseSlotLayout(RadioButton1);
  else
    RadioButton1->SetChecked(true);
  Label4->SetCaption("A");
  ColourSlotLists(SlideSlot::A);
  // The callback keeps a plain pointer to this window, so the window must outlive every call of
  // it.
  talk2e->OnSlotColoursApplied = [this] { HighlightActiveSlot(); };
}

void TF_slide_mae::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }

void TF_slide_mae::RadioButton1Click(forms::Component*) { ChooseSlotLayout(RadioButton1); }
void TF_slide_mae::RadioButton2Click(forms::Component*) { ChooseSlotLayout(RadioButton2); }
void TF_slide_mae::RadioButton3Click(forms::Component*) { ChooseSlotLayout(RadioButton3); }
void TF_slide_mae::RadioButton4Click(forms::Component*) { ChooseSlotLayout(RadioButton4); }
void TF_slide_mae::RadioButton5Click(forms::Component*) { ChooseSlotLayout(RadioButton5); }

// A slot alone fills the list area; side by side, the panels share the
// window's width with a splitter after each but the last.
void TF_slide_mae::ChooseSlotLayout(forms::RadioButton* choice) {
  choice->SetTabStop(false);
  // Each choice starts from nothing shown: splitters and panels are hidden first, so nothing of
  // the previous layout stays beside the new one.
  for (forms::Splitter* splitter : {Splitter3, Splitter4}) {
    splitter->SetVisible(false);
    splitter->SetAlign(forms::Align::None);
  }
  for (const SlotControls& slot : Slots) slot.Panel->SetVisible(false);
  const auto fill = [](forms::Control* panel) {
    panel->SetAlign(forms::Align::Client);
    panel->SetVisible(true);
  };
  // The calls below go from left to right, each control starting where the one before it ends; the
  // last panel is filled instead and takes up the rounding and the splitter's width.
  const auto leftAt = [](forms::Control* control, int left) {
    control->SetLeft(left);
    control->SetAlign(forms::Align::Left);
    control->SetVisible(true);
  };
  for (const SlotControls& slot : Slots)
    if (choice == slot.Choice) fill(slot.Panel);
  // In a width of 640 both panels get 320. Panel10 starts at 0 and the splitter at 320; Panel12
  // follows the splitter and, being filled, gives up that much of its own width.
  if (choice == RadioButton4) {
    Panel10->SetWidth(Width() / 2);
    Panel12->SetWidth(Width() / 2);
    leftAt(Panel10, 0);
    leftAt(Splitter3, Panel10->Width());
    Panel12->SetLeft(Panel10->Width() + Splitter3->Width());
    fill(Panel12);
  }
  if (choice == RadioButton5) {
    // The panels start at the thirds of the width; each splitter takes its
    // room from the panel before it.
    const int second = Width() / 3, third = Width() * 2 / 3;
    // With a width of 640 and splitters of 4, second is 213 and third 426. Panel10 and Panel12 are
    // each 209 wide and Panel18 214, so the splitters start at 209 and 422 and end exactly where
    // the next panel begins.
    Panel10->SetWidth(second - Splitter3->Width());
    Panel12->SetWidth(third - second - Splitter4->Width());
    Panel18->SetWidth(Width() - third);
    leftAt(Panel10, 0);
    leftAt(Splitter3, Panel10->Width());
    leftAt(Panel12, second);
    leftAt(Splitter4, Panel12->Left() + Panel12->Width());
    Panel18->SetLeft(third);
    fill(Panel18);
  }
  // This comes last because it focuses the active slot's list, whose panel was hidden until its
  // layout was set.
  HighlightActiveSlot();
}

// Takes the active slot from the radio buttons. Both side-by-side choices count as slot A, even if
// the cursor was in another list before.
int TF_slide_mae::HighlightActiveSlot() {
  if (!Visible()) return 0;
  const SlideSlot active = RadioButton2->Checked()   ? SlideSlot::B
                           : RadioButton3->Checked() ? SlideSlot::C
                                                     : SlideSlot::A;
  Slot(active).List->SetFocus();
  Label4->SetCaption(Slot(active).Letter);
  ColourSlotLists(active);
  return 0;
}

// Takes the slot from the caption, which EnterSlotList keeps in step with the list last entered.
// Side by side, the focus so returns to slot B or C, where HighlightActiveSlot would go to A.
int TF_slide_mae::FocusActiveSlotList() {
  if (!Visible()) return 0;
  for (const SlotControls& slot : Slots)
    if (Label4->Caption() == slot.Letter) slot.List->SetFocus();
  return 0;
}

// The active list is recognised by its address, so Slot must return a reference into Slots and not
// a copy.
void TF_slide_mae::ColourSlotLists(SlideSlot active) {
  for (const SlotControls& slot : Slots)
    slot.List->SetColor(&slot == &Slot(active) ? ColorDialog1->SelColor : ColorDialog2->SelColor);
}

void TF_slide_mae::EnterSlotList(SlideSlot slot) {
  Label4->SetCaption(Slot(slot).Letter);
  ColourSlotLists(slot);
}

void TF_slide_mae::RichEdit3Enter(forms::Component*) { EnterSlotList(SlideSlot::A); }
void TF_slide_mae::RichEdit4Enter(forms::Component*) { EnterSlotList(SlideSlot::B); }
void TF_slide_mae::RichEdit7Enter(forms::Component*) { EnterSlotList(SlideSlot::C); }

// The new colour is only stored in the dialog here. ColourSlotLists reads it the next time it
// runs, as it does when a list is entered.
void TF_slide_mae::Button9Click(forms::Component*) {
  if (ColorDialog1->Execute()) FocusActiveSlotList();
}

void TF_slide_mae::Button5Click(forms::Component*) {
  if (ColorDialog2->Execute()) FocusActiveSlotList();
}

// Unlike the colours, the font goes to all the slots' lists at once. The focus returns to the list
// even when the dialog is cancelled.
void TF_slide_mae::Button4Click(forms::Component*) {
  if (FontDialog1->Execute())
    for (const SlotControls& slot : Slots) slot.List->SetFont(FontDialog1->Font);
  FocusActiveSlotList();
}

void TF_slide_mae::CheckBox8Click(forms::Component*) {
  const gfx::Color colour = CheckBox8->Checked() ? gfx::kBlue : gfx::kRed;
  Label2->SetFontColor(colour);
  Label4->SetFontColor(colour);
  FocusActiveSlotList();
}

void TF_slide_mae::CheckBox2Click(forms::Component*) { FocusActiveSlotList(); }

// A splitter dragged all the way never leaves a panel out of reach.
void TF_slide_mae::Splitter1Moved(forms::Component*) {
  if (Panel2->Height() < 2) Panel2->SetHeight(2);
}

void TF_slide_mae::Splitter3Moved(forms::Component*) {
  // A width of 0 or 1 becomes 4, while 2 and 3 are left as dragged.
  if (Panel10->Width() < 2) Panel10->SetWidth(4);
}

void TF_slide_mae::Splitter4Moved(forms::Component*) {
  if (Panel12->Width() < 2) Panel12->SetWidth(4);
}
