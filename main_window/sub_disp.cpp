// The second-monitor window: it repeats the caption display on a second screen.
#include "main_window/sub_disp.h"

#include <climits>

#include "main_window/talk2e.h"
#include "main_window/window_restore.h"

// Places the second-monitor window from the main window's fields, writes size changes back to
// them, and turns mouse events into actions of the main window. Drawing, cursors and the on-off
// tick are all reached through talk2e, so that form and its controls must exist before the window
// is created.
void TFsub_disp::FormCreate(forms::Component*) {
  const forms::ScreenInfo& screen = forms::Screen();
  Image2->SetBounds(0, 0, screen.Width + 20, screen.Height + 20);
  Image2->Picture().SetSize(screen.Width + 20, screen.Height + 20);
  talk2e->FillWithDisplayColour(*Image2);
  Image2->Canvas().Font = talk2e->RichEdit2->Font();
  const auto width = talk2e->SettingValue(*talk2e->Edit_9s_45, u8"2ndモニター用表示ウィンドの幅", Width(), 1);
  const auto height = talk2e->SettingValue(*talk2e->Edit_9s_46, u8"2ndモニター用表示ウィンドの高さ", Height(), 1);
  const auto left = talk2e->SettingValue(*talk2e->Edit_9s_47, u8"2ndモニター用表示ウィンドの横位置", Left(), INT_MIN);
  const auto top = talk2e->SettingValue(*talk2e->Edit_9s_48, u8"2ndモニター用表示ウィンドの縦位置", Top(), INT_MIN);
  // Each refused field falls back to the current value alone, unlike Button64Click, where one
  // refusal stops all four.
  SetBounds(left.value_or(Left()), top.value_or(Top()), width.value_or(Width()), height.value_or(Height()));
}

void TFsub_disp::FormResize(forms::Component*) {
  // Client alignment means scaling is on; otherwise the picture keeps its own size and the window
  // shows part of it.
  if (Image2->Align() == forms::Align::Client) Image2->SetBounds(0, 0, Width(), Height());
  talk2e->RenderDisplay();
  talk2e->RenderSecondDisplay();
  talk2e->Edit_9s_45->SetText(std::to_string(Width()));
  talk2e->Edit_9s_46->SetText(std::to_string(Height()));
  RestoreWhenMinimised(*this);
}

// Closing the window counts as unticking the box, so the main window leaves the mode the usual
// way.
void TFsub_disp::FormClose(forms::Component*, forms::CloseAction&) { talk2e->CheckBox_9s_38->SetChecked(false); }

void TFsub_disp::Image2Click(forms::Component*) {
  if (talk2e->CheckBox68->Checked()) Ttalk2e::CycleCursor({Panel2, this, Image2});
}

void TFsub_disp::Image2MouseDown(forms::Component*, forms::MouseButton Button, forms::ShiftState Shift, int, int) {
  if (Button != forms::MouseButton::Right) return;
  if (Shift & forms::ssShift) {
    Ttalk2e::ResetCursors({Panel2, this, Image2});
    talk2e->CheckBox68->SetChecked(false);
    return;
  }
  talk2e->SwapBackgroundPicture();
}

void TFsub_disp::Image2MouseMove(forms::Component*, forms::ShiftState Shift, int X, int Y) {
  // The tick tested first is the one that must be off for Ttalk2e::Image2MouseMove to drag the
  // main window, so the two drags exclude each other.
  if (!talk2e->CheckBox_9s_38->Checked() || !talk2e->CheckBox_9s_17->Checked() || !(Shift & forms::ssLeft)) return;
  Ttalk2e::NudgeWindowTowardPointer(*this, X, Y);
}
