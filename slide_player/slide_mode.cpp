// The main window given over to the slide screen.
#include "main_window/talk2e.h"
#include "slide_player/slide_mae_9s.h"

int TF_slide_mae_9s::EnterSlideMode() {
  Ttalk2e& main = *talk2e;
  main.SecondSurfaceActive = true;
  main.ResizeSkipCount = 2;
  main.PageControl1->Hide();
  main.Image1->Hide();
  main.Image2->Show();
  main.Timer1->SetInterval(0);
  main.SetBorderStyle(forms::BorderStyle::None);
  return 0;
}

int TF_slide_mae_9s::SaveLiveSettingsForSlide() { return 0; }
