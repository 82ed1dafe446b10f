// The designer's whole-display fields, the frames' font and colour, and the capture.
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"

// Placeholders until the designer is built.
void TFtabletennis2::Button61Click(forms::Component*) {}
void TFtabletennis2::Edit92Change(forms::Component*) {}
void TFtabletennis2::Button1Click(forms::Component*) {}
void TFtabletennis2::Edit48Change(forms::Component*) {}
void TFtabletennis2::Edit49Change(forms::Component*) {}
void TFtabletennis2::Button59Click(forms::Component*) {}
void TFtabletennis2::Edit87Change(forms::Component*) {}
void TFtabletennis2::Button60Click(forms::Component*) {}
void TFtabletennis2::Edit88Change(forms::Component*) {}
void TFtabletennis2::CaptureFrameLayout() {}
