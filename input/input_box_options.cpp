// The input boxes' focus and the automatic Enter boxes, as they touch the
// parallel display and the skill measurement.
#include "main_window/talk2e.h"

void Ttalk2e::InputBoxEntered() {
  if (CheckBox83->Checked()) ClearTypistProcessRows(0);
}

void Ttalk2e::RichEdit1Enter(forms::Component*) { InputBoxEntered(); }

// Either automatic Enter ends the skill measurement, except when the palette
// itself unticks them: it stays on.
void Ttalk2e::CheckBox23Click(forms::Component*) {
  if (!SkillPaletteTicking) CheckBox74->SetChecked(false);
}

void Ttalk2e::CheckBox54Click(forms::Component*) {
  if (!SkillPaletteTicking) CheckBox74->SetChecked(false);
}
