// The normalisation to 100-millisecond rows and the log view's tools.
#include "partner/partner.h"

// PLACEHOLDER (foundation)
void TFpartner::NormaliseLogTo100ms() {}
void TFpartner::Button7Click(forms::Component*) {}
void TFpartner::Button9Click(forms::Component*) {}
void TFpartner::Button11Click(forms::Component*) {}
void TFpartner::Button22Click(forms::Component*) {}
void TFpartner::Button40Click(forms::Component*) {}
void TFpartner::Button41Click(forms::Component*) {}
