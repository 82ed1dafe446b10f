// Repetition, the A/B cycle's set-up and the one-person tail.
#include <string>

#include "partner/partner.h"

void TFpartner::CheckBox5Click(forms::Component*) {}
void TFpartner::Edit3Change(forms::Component*) {}
void TFpartner::UpDown3Click(forms::Component*) {}
void TFpartner::BeginPracticeCycle() {}
void TFpartner::PrepareOnePersonLinkage() {}
void TFpartner::ClearTableRow(int) {}
void TFpartner::RadioButton34Click(forms::Component*) {}
void TFpartner::CheckBox1Click(forms::Component*) {}
void TFpartner::Button12Click(forms::Component*) {}
void TFpartner::Button14Click(forms::Component*) {}
