// Choosing the input frame and moving or sizing frames with the mouse.
#include "fixed_slides/tabletennis1.h"

// Placeholders until mouse editing is built.
void TFtabletennis1::FrameMouseDown(int, forms::MouseButton, forms::ShiftState, int, int) {}
void TFtabletennis1::FrameMouseMove(int, forms::ShiftState, int, int) {}
void TFtabletennis1::FrameMouseUp(int) {}
void TFtabletennis1::ClearFrameHighlights() {}
