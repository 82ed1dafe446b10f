// The main window given over to the slide screen, and the live display
// settings kept for the return of the captions.
#include <utility>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"

int TF_slide_mae_9s::EnterSlideMode() {
  TakeOverMainWindow();
  RenderCurrentPage();
  return 0;
}

void TF_slide_mae_9s::TakeOverFramedWindow() {
  if (talk2e->SecondSurfaceActive) return;
  ChooseDisplayOnlyForSlides();
  TakeOverMainWindow();
}

void TF_slide_mae_9s::TakeOverFramedWindowForOwnPage() {
  if (CheckBox11->Checked()) TakeOverFramedWindow();
}

void TF_slide_mae_9s::ChooseDisplayOnlyForSlides() {
  Ttalk2e& main = *talk2e;
  if (!layoutBeforeSlides_) {
    for (forms::RadioButton* choice : {main.RadioButton4, main.RadioButton5, main.RadioButton13})
      if (choice->Checked()) layoutBeforeSlides_ = choice;
  }
  // The framed screen's "行数・行間を自動調整", which its return gives back.
  if (!main.SecondSurfaceActive) main.SavedAutoFitLines = main.CheckBox67->Checked();
  main.RadioButton13->SetChecked(true);
}

void TF_slide_mae_9s::GiveBackInputLayout() {
  receivedPageTookWindow_ = false;
  if (layoutBeforeSlides_) std::exchange(layoutBeforeSlides_, nullptr)->SetChecked(true);
}

// A framed window, a display PC's or a typist's, becomes the slide screen
// for a received page until the captions return.
void TF_slide_mae_9s::TakeOverFramedWindowForReceivedPage() {
  if (talk2e->SecondSurfaceActive) return;
  TakeOverFramedWindow();
  receivedPageTookWindow_ = true;
}

// The captions are back: a framed window that a received page took is
// framed again.
void TF_slide_mae_9s::LiveCaptionsBack() {
  if (receivedPageTookWindow_) talk2e->ReturnToFramedScreen();
}

void TF_slide_mae_9s::TakeOverMainWindow() {
  Ttalk2e& main = *talk2e;
  main.InputLayout = 0;
  main.WordProcessorStage = 0;
  main.LayoutPanels();
  main.PageControl1->SetActivePage(main.TabSheet1);
  // The slide screen is the frameless one: no pages, Image2 instead of Image1.
  main.SecondSurfaceActive = true;
  main.ResizeSkipCount = 2;
  main.PageControl1->Hide();
  main.Image1->Hide();
  main.VideoPanel->Show();
  main.Image2->Show();
  main.Timer1->SetInterval(0);
  main.Scroll.ScrollPhase = 0;
  main.SetBorderStyle(forms::BorderStyle::None);
  main.RenderDisplay();
  main.RenderSecondDisplay();
}

// The display receiver reads the file back from the program folder when the
// next caption line comes.
int TF_slide_mae_9s::SaveLiveSettingsForSlide() {
  Ttalk2e& main = *talk2e;
  if (!main.LiveCaptionFlag) return 0;
  main.Timer1->SetInterval(0);
  for (forms::Image* surface : {main.Image1, main.Image2}) {
    main.FillWithDisplayColour(*surface);
    surface->Invalidate();
  }
  main.LiveCaptionFlag = false;
  main.Memo5->Lines().Clear();
  if (main.CheckBox_9s_47->Checked())
    main.WriteBasicDisplaySettings();
  else
    main.WriteSettingsLines();
  main.KeepLiveSettings();
  return 0;
}
