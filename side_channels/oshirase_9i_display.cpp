// The telop on this PC, its stop, and the stop block to the members.
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "side_channels/oshirase_9i.h"

namespace {

// Scrolls the telop text over Image2's picture by timer. StartTelopDisplay readies the window and
// starts the clock; each tick clears the picture, draws the text at TelopScrollX and moves it
// left. When the text has left the picture, the tick puts it back at the right edge or ends the
// display through StopTelopDisplay. SendTelopStop is separate and sends the members a settings
// block line by line.
constexpr int kDefaultInterval = 50;

// A field's positive number, or the fallback.
int PositiveField(const forms::Edit& field, int fallback) {
  // Text that is no number, zero and negative values all give the fallback, so an interval of "0"
  // runs at 50 ms.
  const int value = text::ParseInt(field.Text()).value_or(fallback);
  return value > 0 ? value : fallback;
}

}  // namespace

void TFoshirase_9i::StartTelopDisplay() {
  SetBorderStyle(forms::BorderStyle::None);
  gfx::Canvas& canvas = Image2->Canvas();
  // Comes before the picture is sized, because a picture without a size takes the window's height.
  if (CheckBox3->Checked()) SetHeight(canvas.TextHeight(Edit1->Text()) + 4);
  if (Image2->Picture().Width() == 0) Image2->Picture().SetSize(Width(), Height());
  TelopScrollX = Image2->Picture().Width();
  Timer1->SetInterval(PositiveField(*Edit2, kDefaultInterval));
  Timer1->SetEnabled(true);
}

void TFoshirase_9i::Timer1Timer(forms::Component*) {
  gfx::Canvas& canvas = Image2->Canvas();
  const gfx::Bitmap& picture = Image2->Picture();
  canvas.FillRect({0, 0, picture.Width(), picture.Height()});
  canvas.TextOut(TelopScrollX, 0, Edit1->Text());
  Image2->Invalidate();
  // Tested after drawing and before moving, so the text stays on screen at the left edge. Only the
  // clock stops; the end actions of StopTelopDisplay do not run.
  if (CheckBox11->Checked() && TelopScrollX <= 0) {
    Timer1->SetEnabled(false);
    return;
  }
  TelopScrollX -= PositiveField(*Edit3, 1);
  // With a 640 pixel picture, a 200 pixel text and steps of 3, x is -200 after 280 ticks, which
  // still counts as showing; the next tick gives -203 and ends the pass.
  if (TelopScrollX + canvas.TextWidth(Edit1->Text()) >= 0) return;
  if (CheckBox1->Checked())
    TelopScrollX = picture.Width();
  else
    StopTelopDisplay();
}

void TFoshirase_9i::StopTelopDisplay() {
  Timer1->SetEnabled(false);
  SetBorderStyle(forms::BorderStyle::Sizeable);
  if (CheckBox5->Checked()) Hide();
  const gfx::Bitmap& picture = Image2->Picture();
  Image2->Canvas().FillRect({0, 0, picture.Width(), picture.Height()});
  Image2->Invalidate();
}

// The stop block carries every setting and the empty text, as a show block does.
void TFoshirase_9i::SendTelopStop() {
  if (talk2e->CheckBox32->Checked()) talk2e->AddInputRecord(sj(u8"（テロップ停止）"));
  // Must come before BuildTelopBlock, or the block would carry the old text.
  Edit1->SetText("");
  BuildTelopBlock();
  Memo5->Lines().Add(sj(u8"901:true:停止"));
  for (const std::string& line : Memo5->Lines().Lines()) SendTelopLine(line);
  // Receivers collect lines and apply the block when this one arrives, so it goes last.
  SendTelopLine("$end$");
  Memo5->Lines().Clear();
}
