// Loading and saving ".sl1" rolls, and the window's creation values.
#include "slide_player/slide_mae_9s.h"

void TF_slide_mae_9s::FormCreate(forms::Component*) {}
void TF_slide_mae_9s::Button3Click(forms::Component*) {}
void TF_slide_mae_9s::Button4Click(forms::Component*) {}
void TF_slide_mae_9s::ReportLargeRoll(size_t) {}
