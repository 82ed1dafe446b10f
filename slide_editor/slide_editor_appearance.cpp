// How the editor looks: one font and one background for its text frames, the
// window's own and its explanations' colours, and the two arrangements of
// the edit page with and without the timing controls.
#include "slide_editor/slide_editer.h"

#include "platform/forms/layout.h"

namespace {

void GiveFont(TF_slide_editer& w, forms::Control* focus) {
  if (!w.FontDialog1->Execute()) return;
  for (forms::Control* frame : w.SharedFontFrames()) frame->SetFont(w.FontDialog1->Font);
  focus->SetFocus();
}

void GiveBackground(TF_slide_editer& w, forms::Control* focus) {
  if (!w.ColorDialog1->Execute()) return;
  for (forms::Control* frame : w.SharedFontFrames()) frame->SetColor(w.ColorDialog1->SelColor);
  focus->SetFocus();
}

// The sizes that differ between the two arrangements of the edit page.
struct EditPageLayout {
  int OperatingStepsHeight;  // GroupBox63
  int LeftColumnWidth;       // Panel6
  int UpperRowHeight;        // Panel7
  int PreviewWidth;          // GroupBox46
  int ContentsWidth;         // GroupBox53
  int EditFrameWidth;        // GroupBox56
  // FlowTimingPanel, right of the left column. Without it the left column
  // has room for the help (EditHelpPanel) right of the edit frame; with it,
  // none.
  bool TimingShown;
};
// The wider left column and preview take the place of the timing controls.
constexpr EditPageLayout kWithoutTiming{83, 881, 296, 337, 224, 376, false};
// The narrower left column leaves the timing controls beside it in view.
constexpr EditPageLayout kWithTiming{83, 525, 296, 195, 224, 376, true};

// The sizes are the least the window and its columns take, as the form
// description's are: where the text needs more room, they grow to it.
void ArrangeEditPage(TF_slide_editer& w, const EditPageLayout& layout) {
  forms::Layout::Designing(w, true);
  w.SetBounds(w.Left(), w.Top(), 900, 700);
  w.GroupBox63->SetHeight(layout.OperatingStepsHeight);
  w.Panel6->SetWidth(layout.LeftColumnWidth);
  w.Panel7->SetHeight(layout.UpperRowHeight);
  w.GroupBox46->SetWidth(layout.PreviewWidth);
  w.GroupBox53->SetWidth(layout.ContentsWidth);
  w.GroupBox56->SetWidth(layout.EditFrameWidth);
  w.FlowTimingPanel->SetVisible(layout.TimingShown);
  w.EditHelpPanel->SetVisible(!layout.TimingShown);
  forms::Layout::Designing(w, false);
  forms::Layout::FitForm(w);
  w.RenderCurrentPage();
  w.RichEdit8->SetFocus();
}

}  // namespace

std::vector<forms::Control*> TF_slide_editer::SharedFontFrames() const {
  return {RichEdit4, RichEdit8, RichEdit9, RichEdit11, Memo2, Memo4};
}

void TF_slide_editer::SetExplanationTextColour(gfx::Color colour) {
  for (const auto& component : Components())
    if (auto* label = dynamic_cast<forms::Label*>(component.get()); label && label != Label205 && label != Label206)
      label->SetFontColor(colour);
}

// "フォント" and "背景色" of the edit page and of "操作の流れ".
void TF_slide_editer::Button59Click(forms::Component*) { GiveFont(*this, RichEdit4); }
void TF_slide_editer::Button88Click(forms::Component*) { GiveFont(*this, RichEdit9); }
void TF_slide_editer::Button56Click(forms::Component*) { GiveBackground(*this, RichEdit4); }
void TF_slide_editer::Button37Click(forms::Component*) { GiveBackground(*this, RichEdit9); }

// "背景色" of "その他": hidden and shown again, every page repaints in it.
void TF_slide_editer::Button117Click(forms::Component*) {
  if (!ColorDialog4->Execute()) return;
  SetColor(ColorDialog4->SelColor);
  Hide();
  Show();
}

// "説明文色"
void TF_slide_editer::Button118Click(forms::Component*) {
  if (!ColorDialog4->Execute()) return;
  SetFontColor(ColorDialog4->SelColor);
  SetExplanationTextColour(ColorDialog4->SelColor);
}

// "時間なし配置", "時間あり配置"
void TF_slide_editer::Button9Click(forms::Component*) { ArrangeEditPage(*this, kWithoutTiming); }
void TF_slide_editer::Button10Click(forms::Component*) { ArrangeEditPage(*this, kWithTiming); }
