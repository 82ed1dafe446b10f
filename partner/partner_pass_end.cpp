// The end of a pass: repetition, the A/B turns and the end of playback.
#include <string>

#include "partner/partner.h"

void TFpartner::EndPass() {}
void TFpartner::Timer4Timer(forms::Component*) {}
