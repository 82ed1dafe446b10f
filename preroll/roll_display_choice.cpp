// Which rolls the display choice shows, and the rolls by number.
#include <algorithm>

#include "preroll/temp_mae_9i.h"

// Turns the display choice into roll numbers and scrolls a roll to its caret; a choice that shows
// one roll gives its number here, and the side-by-side choices give 0.
int TFtemp_mae_9i::SingleShownRoll() const {
  if (RadioButton1->Checked()) return 1;
  if (RadioButton2->Checked()) return 2;
  if (RadioButton3->Checked()) return 3;
  return 0;
}

bool TFtemp_mae_9i::RollShown(int roll) const {
  const bool beside = RadioButton4->Checked() || RadioButton5->Checked();
  switch (roll) {
    case 1: return RadioButton1->Checked() || beside;
    case 2: return RadioButton2->Checked() || beside;
    case 3: return RichEdit3->Visible() && (RadioButton3->Checked() || RadioButton5->Checked());
  }
  return false;
}

void TFtemp_mae_9i::ScrollCaretIntoView(forms::RichEdit& roll) {
  const int line = roll.LineFromChar(roll.SelStart());
  const int shown = std::max(roll.VisibleLines(), 1);
  if (line < roll.TopLine())
    roll.LineScroll(line - roll.TopLine());
  else if (line >= roll.TopLine() + shown)
    roll.LineScroll(line - shown + 1 - roll.TopLine());
}
