// The background pictures behind the captions.
#include "main_window/talk2e.h"

void Ttalk2e::ClearBackgroundPicture1() {
  MakePlainPicture(Image5->Picture());
  Image5->Invalidate();
  Image3->Picture() = Image5->Picture();
  Image3->Invalidate();
}
