// The PC speed correction: measuring the real tick and storing the correction.
#include <string>

#include "partner/partner.h"

void TFpartner::CheckBox13Click(forms::Component*) {}
void TFpartner::Timer7Timer(forms::Component*) {}
void TFpartner::Edit5Change(forms::Component*) {}
void TFpartner::UpDown2Click(forms::Component*) {}
void TFpartner::UpDown2MouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {}
