// The handwriting pad's pictures.
#include "side_channels/pad_input.h"

#include "main_window/talk2e.h"

void TFpad_input::FormCreate(forms::Component*) {
  talk2e->OnClearPadImages = [this] { ClearPadImages(); };
  talk2e->OnPadRedrawAndStop = [this] { PadRedrawAndStop(); };
  talk2e->OnClearPadCutSheet = [this] { ClearPadCutSheet(); };
  talk2e->OnPadResumeScroll = [this] { PadResumeScroll(); };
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

void TFpad_input::PadRedrawAndStop() { talk2e->HoldDisplay(); }

void TFpad_input::PadResumeScroll() { talk2e->ReleaseDisplay(); }

void TFpad_input::ClearPadCutSheet() {
  const gfx::Color pen = Image2->Canvas().Pen.Color;
  talk2e->FillWithDisplayColour(*Image2);
  Image2->Canvas().Pen.Color = pen;
  Image2->Invalidate();
}

// PLACEHOLDER (foundation)
void TFpad_input::ApplyPadStroke(const std::string&, const std::string&) {}
