// The handwriting pad's pictures.
#include "side_channels/pad_input.h"

#include "main_window/talk2e.h"

void TFpad_input::FormCreate(forms::Component*) {
  talk2e->OnClearPadImages = [this] { ClearPadImages(); };
}

void TFpad_input::ClearPadImages() {
  const gfx::Color pen = Image1->Canvas().Pen.Color;
  for (forms::Image* image : {Image1, Image2}) {
    talk2e->FillWithDisplayColour(*image);
    image->Canvas().Pen.Color = pen;
    image->Invalidate();
  }
  // On the frameless screen the pad is drawn with the captions.
  if (CheckBox4->Checked() && talk2e->Timer1->Interval() == 0) talk2e->RenderBothSurfaces();
}
