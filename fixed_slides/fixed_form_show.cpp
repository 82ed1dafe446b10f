// Showing the current fixed-form page on this PC and sending it as a slide page.
#include "fixed_slides/tabletennis1.h"

// Placeholders until show and send are built.
void TFtabletennis1::ShowFixedPage() {}
void TFtabletennis1::Button1Click(forms::Component*) {}
void TFtabletennis1::Button2Click(forms::Component*) {}
void TFtabletennis1::Button17Click(forms::Component*) {}
void TFtabletennis1::Button15Click(forms::Component*) {}
void TFtabletennis1::Button20Click(forms::Component*) {}
void TFtabletennis1::Button16Click(forms::Component*) {}
