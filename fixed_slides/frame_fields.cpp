// The designer's 120 frame fields: each applies its text to one property of
// its frame edit the moment it changes.
#include <optional>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"

// Turns a field's text into an integer and sets the one frame property chosen by the caller; when
// no integer results, the frame stays as it was. Mouse steps and CaptureFrameGeometry also write
// to these fields.
void TFtabletennis2::ApplyFrameField(forms::Edit& field, int n, FrameProperty property) {
  forms::Edit& frame = Ftabletennis1->FrameEdit(n);
  switch (property) {
    case FrameProperty::Left:
      if (const std::optional<int> left = TypedInteger(field)) frame.SetLeft(*left);
      break;
    case FrameProperty::Top:
      if (const std::optional<int> top = TypedInteger(field)) frame.SetTop(*top);
      break;
    case FrameProperty::FontSize:
      if (const std::optional<int> size = TypedInteger(field, kLeastFrameFontSize, kMostFrameFontSize)) {
        // The font is changed as a copy and set back whole, so the frame keeps its face and
        // colour.
        gfx::Font font = frame.Font();
        font.Size = *size;
        frame.SetFont(font);
        // Height has no field of its own, so it must follow the font size here.
        frame.SetHeight(FrameEditHeight(*size));
      }
      break;
    case FrameProperty::Width:
      if (const std::optional<int> width = TypedInteger(field, 0, kMostLayoutExtent)) frame.SetWidth(*width);
      break;
  }
}
