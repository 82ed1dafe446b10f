// The picture or colour cover hands the front back to the caption windows.
#include "main_window/cover_1st.h"

#include "main_window/talk2e.h"

void TFcover_1st::Image1Click(forms::Component*) {
  talk2e->BringCaptionWindowsToFront();
  if (OnClickedForCamera) OnClickedForCamera();
}

void TFcover_1st::FormShow(forms::Component*) { talk2e->ReturnFromSecondMonitorCover(); }
