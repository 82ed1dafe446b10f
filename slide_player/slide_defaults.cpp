// The format slots, and the defaults file "スライド前ロール規定値.txt".
#include "slide_player/slide_mae_9s.h"

int SlideFormatSlots::LoadFormatSlots(const std::string&) { return 0; }
void TF_slide_mae_9s::Button30Click(forms::Component*) {}
void TF_slide_mae_9s::Button31Click(forms::Component*) {}
int TF_slide_mae_9s::ReadDefaultsFile() { return 0; }
int TF_slide_mae_9s::WriteDefaultsFile() { return 0; }
