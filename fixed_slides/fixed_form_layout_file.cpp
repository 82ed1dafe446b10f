// The fixed-form layout file: the designer's 127 field texts.
#include "fixed_slides/tabletennis2.h"

// Placeholders until the layout file is built.
void TFtabletennis2::SaveFixedFormat() {}
void TFtabletennis2::LoadFixedFormat() {}
void TFtabletennis2::Button62Click(forms::Component*) { SaveFixedFormat(); }
void TFtabletennis2::Button63Click(forms::Component*) { LoadFixedFormat(); }
