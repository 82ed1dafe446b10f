// Form description of TFsplash_9i: its controls and their design-time properties.
#include "main_window/splash_9i.h"

#include "platform/forms/designer.h"

// Builds a small frameless window that stays in front, paints its title straight onto a picture
// filling it, and adds one corner button that closes it.
TFsplash_9i::TFsplash_9i(forms::Component* owner, std::string name) : forms::Form(owner, std::move(name)) {
  SetBorderStyle(forms::BorderStyle::None);
  SetFormStyle(forms::FormStyle::StayOnTop);
  SetClientSize(285, 178);
  // Integer division centres it: on a 1920 by 1080 screen, left is 1635 / 2 = 817 and top is 902 /
  // 2 = 451.
  SetBounds((forms::Screen().Width - 285) / 2, (forms::Screen().Height - 178) / 2, 285, 178);
  SetColor(gfx::kWhite);
  Image1 = forms::Place(Make<forms::Image>("Image1"), this);
  Image1->SetAlign(forms::Align::Client);
  Image1->Picture().SetSize(285, 178);
  gfx::Canvas& canvas = Image1->Canvas();
  canvas.Brush.Color = gfx::kWhite;
  canvas.FillRect({0, 0, 285, 178});
  canvas.Font.SetHeight(40);
  canvas.Font.Color = gfx::kBlue;
  canvas.TextOut(60, 60, "Hanaso");
  Button1 = forms::Place(Make<forms::Button>("Button1"), this, u8"×");
  // Left is 285 - 12 = 273, flush with the right edge.
  Button1->SetBounds(285 - 12, 0, 12, 12);
  Button1->SetTabStop(false);
  gfx::Font buttonFont = Button1->Font();
  buttonFont.SetHeight(9);
  buttonFont.Style = gfx::fsBold;
  Button1->SetFont(buttonFont);
  Button1->OnClick = forms::Handler(this, &TFsplash_9i::Button1Click);
}

void TFsplash_9i::Button1Click(forms::Component*) { Close(); }
