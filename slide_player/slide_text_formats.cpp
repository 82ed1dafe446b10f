// Rolls as plain text, and timed input records as rolls.
#include "slide_player/slide_mae_9s.h"

void TF_slide_mae_9s::Button35Click(forms::Component*) {}
void TF_slide_mae_9s::Button34Click(forms::Component*) {}
void TF_slide_mae_9s::Button36Click(forms::Component*) {}
int TF_slide_mae_9s::ExportRollAsText() { return 0; }
int TF_slide_mae_9s::ImportTextRoll() { return 0; }
int TF_slide_mae_9s::ImportTimedInputRecord() { return 0; }
