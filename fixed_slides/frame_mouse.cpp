// Choosing the input frame and moving or sizing frames with the mouse.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"

namespace {

bool MouseEditing(forms::ShiftState shift) { return Ftabletennis2->CheckBox1->Checked() && (shift & forms::ssLeft); }

// The field's integer changed by step, kept within least to most, and
// written back as decimal text, which applies it to the frame; a step down
// never reaches 0. False when the field holds no integer (the conversion
// error has been shown).
bool StepField(forms::Edit& field, int step, int least, int most) {
  const std::optional<int> value = FieldInteger(field.Text());
  if (!value) return false;
  const int64_t stepped = static_cast<int64_t>(*value) + step;
  if (step > 0 || stepped > 0) field.SetText(std::to_string(std::clamp<int64_t>(stepped, least, most)));
  return true;
}

}  // namespace

void TFtabletennis1::FrameMouseDown(int n, forms::MouseButton, forms::ShiftState Shift, int X, int Y) {
  if (CheckBox4->Checked()) ChooseInputFrame(n);
  if (!MouseEditing(Shift)) return;
  DragOriginX = X;
  DragOriginY = Y;
  const FrameFields& fields = Ftabletennis2->FieldsOf(n);
  // Ctrl widens, Alt enlarges the font; with Shift they narrow and shrink.
  // A width that is no integer skips the font too.
  const bool shrink = Shift & forms::ssShift;
  if ((Shift & forms::ssCtrl) && !StepField(*fields.Width, shrink ? -5 : 5, 0, kMostLayoutExtent)) return;
  if (Shift & forms::ssAlt) StepField(*fields.Size, shrink ? -1 : 1, kLeastFrameFontSize, kMostFrameFontSize);
}

void TFtabletennis1::ChooseInputFrame(int n) {
  talk2e->LiveSlotPrefix = std::string(1, kFixedFrames[static_cast<size_t>(n - 1)].Key);
  ClearFrameHighlights();
  FrameEdit(n).SetColor(gfx::kRed);
  // The typist goes on typing in the sub-input window; its field can take
  // the focus only on the page in front.
  if (SubInput().Window->Visible()) {
    SubInput().PageControl1->SetActivePage(SubInput().TabSheet1);
    SubInput().RichEdit1->SetFocus();
  }
}

void TFtabletennis1::FrameMouseMove(int n, forms::ShiftState Shift, int X, int Y) {
  if (!MouseEditing(Shift)) return;
  forms::Edit& frame = FrameEdit(n);
  // One pixel per event towards the pointer on each axis where it is away
  // from the grab point: the frame creeps after the pointer.
  if (X != DragOriginX) frame.SetLeft(frame.Left() + (X > DragOriginX ? 1 : -1));
  if (Y != DragOriginY) frame.SetTop(frame.Top() + (Y > DragOriginY ? 1 : -1));
}

void TFtabletennis1::FrameMouseUp(int n) {
  if (Ftabletennis2->CheckBox1->Checked()) Ftabletennis2->CaptureFrameGeometry(n);
}

void TFtabletennis1::ClearFrameHighlights() {
  for (forms::Edit* frame : FrameEdits) frame->SetColor(gfx::kWindowColour);
}
