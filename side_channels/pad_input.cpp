// The handwriting pad's pictures, their clearing and the hold of the caption
// scroll around a cut-sheet selection.
#include "side_channels/pad_input.h"

#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/text/cp932.h"
#include "side_channels/screen_picture.h"

namespace {

// Matches the width button ticked in CreatePenGroups, RadioButton8, whose entry in kPenButtons is
// 4; change both together, or the pad opens with a pen other than the one it shows.
constexpr int kInitialPenWidth = 4;

}  // namespace

void TFpad_input::FormCreate(forms::Component*) {
  talk2e->OnClearPadImages = [this] { ClearPadImages(); };
  talk2e->OnPadRedrawAndStop = [this] { PadRedrawAndStop(); };
  talk2e->OnClearPadCutSheet = [this] { ClearPadCutSheet(); };
  talk2e->OnPadResumeScroll = [this] { PadResumeScroll(); };
  const forms::ScreenInfo& screen = forms::Screen();
  for (forms::Image* image : {Image1, Image2}) {
    // Mouse positions are used directly as picture positions when a stroke is drawn, so the
    // control and its picture get the same size.
    image->SetBounds(0, 0, screen.Width + kPictureMargin, screen.Height + kPictureMargin);
    image->Picture().SetSize(screen.Width + kPictureMargin, screen.Height + kPictureMargin);
    talk2e->FillWithDisplayColour(*image);
    image->Canvas().Pen.Color = talk2e->RichEdit2->Font().Color;
    image->Canvas().Pen.Width = kInitialPenWidth;
  }
  SetBounds(0, 0, 470, 260);
}

void TFpad_input::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }

void TFpad_input::ClearPadImages() {
  // Read before the fills and put back after each one, so the chosen pen survives the clear.
  // Image1's colour serves for both because PenButtonClick sets the two pens alike.
  const gfx::Color pen = Image1->Canvas().Pen.Color;
  for (forms::Image* image : {Image1, Image2}) {
    talk2e->FillWithDisplayColour(*image);
    image->Canvas().Pen.Color = pen;
    image->Invalidate();
  }
  // On the frameless screen the pad is drawn with the captions.
  if (CheckBox4->Checked() && talk2e->Timer1->Interval() == 0) talk2e->RenderBothSurfaces();
}

void TFpad_input::ClearPadCutSheet() {
  const gfx::Color pen = Image2->Canvas().Pen.Color;
  talk2e->FillWithDisplayColour(*Image2);
  Image2->Canvas().Pen.Color = pen;
  Image2->Invalidate();
}

void TFpad_input::PadRedrawAndStop() {
  talk2e->HoldDisplay();
  // SendPadBlock is called directly, not through SendPadCommand, which would log a missing partner
  // itself; Button3Click logs that afterwards through PostHoldNotices. The own display is held
  // even when nothing may be sent.
  if (PadBlockMaySend()) SendPadBlock(sj(u8"$set$624:true:「手書き」ウインドのスクロール停止命令"));
}

void TFpad_input::PadResumeScroll() {
  talk2e->ReleaseDisplay();
  if (PadBlockMaySend()) SendPadBlock(sj(u8"$set$625:true:「手書き」ウインドのスクロール停止命令"));
}

void TFpad_input::Button1Click(forms::Component*) {
  ClearPadImages();
  SendPadCommand(sj(u8"$set$621:true:「手書き」ウインドのステージ・クリア"));
}

// Local only: no command goes out, and strokes already copied from the cut sheet to Image1 stay
// there.
void TFpad_input::Button2Click(forms::Component*) { ClearPadCutSheet(); }

namespace {

// What the two hold buttons tell when the partner does not follow.
void PostHoldNotices(bool sendTicked) {
  if (!talk2e->PartnerLinkFlag) talk2e->PostMessageLog(sj(u8"パートナーが指名されていません。"));
  if (!sendTicked) talk2e->PostMessageLog(sj(u8"パートナーに送信するのチェックが入っていません。"));
}

}  // namespace

void TFpad_input::Button3Click(forms::Component*) {
  PadRedrawAndStop();
  PostHoldNotices(CheckBox3->Checked());
}

void TFpad_input::Button4Click(forms::Component*) {
  PadResumeScroll();
  PostHoldNotices(CheckBox3->Checked());
}
