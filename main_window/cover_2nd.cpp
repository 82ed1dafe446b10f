// The web-page cover hands the front back to the caption windows whenever
// its page moves, and at its activation while the page is not to be operated.
#include "main_window/cover_2nd.h"

#include "main_window/talk2e.h"

void TFcover_2nd::CppWebBrowser1DownloadBegin(forms::Component*) { talk2e->BringCaptionWindowsToFront(); }

void TFcover_2nd::CppWebBrowser1DownloadComplete(forms::Component*) { talk2e->BringCaptionWindowsToFront(); }

void TFcover_2nd::CppWebBrowser1NavigateComplete2(forms::Component*, const std::string&) {
  talk2e->BringCaptionWindowsToFront();
}

void TFcover_2nd::CppWebBrowser1DocumentComplete(forms::Component*, const std::string&) {
  talk2e->BringCaptionWindowsToFront();
}

void TFcover_2nd::FormActivate(forms::Component*) {
  if (talk2e->CheckBox_9s_21->Checked()) talk2e->BringCaptionWindowsToFront();
}

void TFcover_2nd::FormShow(forms::Component*) { talk2e->ReturnFromSecondMonitorCover(); }
