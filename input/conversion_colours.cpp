// The colours of the clause the input method is converting, in every input
// box that has composition colours.
#include <array>

#include "input/sub_input_9i.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"

namespace {

// The rich edits of the main, sub-input and template pre-roll windows. The
// sub-input window's voice field is a memo: it has no composition colours.
std::array<forms::RichEdit*, 7> ConversionColourBoxes(const Ttalk2e& form) {
  return {form.RichEdit1,
          form.RichEdit2,
          Fsub_input_9i->RichEdit1,
          Fsub_input_9i->RichEdit2,
          TemplatePreroll().RichEdit1,
          TemplatePreroll().RichEdit2,
          TemplatePreroll().RichEdit3};
}

}  // namespace

void Ttalk2e::Button27Click(forms::Component*) { ChooseConversionColour(&forms::CompositionColor::Text); }

void Ttalk2e::Button34Click(forms::Component*) { ChooseConversionColour(&forms::CompositionColor::Background); }

// The dialog opens on the colour the main input box has now.
void Ttalk2e::ChooseConversionColour(gfx::Color forms::CompositionColor::*part) {
  ColorDialogConversion->SelColor = RichEdit1->CompositionColors()[forms::kClauseTargetConverted].*part;
  if (!ColorDialogConversion->Execute()) return;
  for (forms::RichEdit* box : ConversionColourBoxes(*this)) {
    forms::CompositionColorSet colours = box->CompositionColors();
    colours[forms::kClauseTargetConverted].*part = ColorDialogConversion->SelColor;
    box->SetCompositionColors(colours);
  }
}
