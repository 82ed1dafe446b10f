// The ticker look: start, tick, stop and end actions, F1, dragging, the
// dialogs, and the rules that tie the settings controls together.
#include <algorithm>
#include <optional>
#include <string>

#include "main_window/field_integer.h"
#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/text/numbers.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/screen_picture.h"

namespace {

constexpr int kTextTop = 5;
// Without the stop at the left edge a pass ends once the text's right end
// is this far past the left border.
constexpr int kPassEndGap = 20;
// The settings look's height when the end actions return to it.
constexpr int kSettingsLookHeight = 200;
constexpr int kDragStep = 2;

// An edit's change moves its arrows to the number it holds.
std::optional<int> FollowField(forms::Edit& edit, forms::UpDown& arrows) {
  const std::optional<int> value = TypedInteger(edit);
  if (value && *value != arrows.Position()) arrows.SetPosition(*value);
  return value;
}

// What the ticker reads from a field: its number, or, when it holds none
// (its change already refused it), the last number its arrows took from it.
int FieldValue(const forms::Edit& edit, const forms::UpDown& arrows) {
  return text::StrToInt(edit.Text()).value_or(arrows.Position());
}

// The ticker's height for a font: the text and a margin under it, never
// more than the screen.
int TickerHeight(const gfx::Font& font) {
  return static_cast<int>(std::clamp(font.Size * 1.29 + 8, 0.0, double(forms::Screen().Height)));
}

}  // namespace

// === Creation and the window's size ===

void TFoshirase_9i::FormCreate(forms::Component*) {
  Memo5->Lines().Clear();
  const forms::ScreenInfo& screen = forms::Screen();
  SizeTickerPicture(screen.Width + kPictureMargin, screen.Height + kPictureMargin);
  gfx::Canvas& canvas = Image2->Canvas();
  canvas.Pen.Color = canvas.Brush.Color = ColorDialog1->SelColor;
  canvas.Font = FontDialog1->Font;
  FillTickerPicture();
  TelopRepeatsLeft = FieldValue(*Edit4, *UpDown3);
  SetBounds(0, 0, talk2e->Width(), 350);
  TelopSavedBounds = {Left(), Top() - kFrameAllowance, Width(), Height() + kFrameAllowance};
  // TelopPort is 6731 from the endpoint's creation (MakeUdpEndpoint).
}

void TFoshirase_9i::FormResize(forms::Component*) {
  Image2->SetBounds(0, 0, Width(), Height());
  SizeTickerPicture(Width(), Height());
  GroupBox1->SetWidth(Width() - GroupBox1->Left() - 30);
  Edit1->SetWidth(GroupBox1->Width() - Edit1->Left() - 10);
  RestoreWhenMinimised(*this);
}

// === The two looks ===

void TFoshirase_9i::DropFrame() {
  SetBorderStyle(forms::BorderStyle::None);
  PageControl1->Hide();
}

void TFoshirase_9i::RestoreFrame() {
  SetBorderStyle(forms::BorderStyle::Sizeable);
  PageControl1->Show();
}

void TFoshirase_9i::StartTelopDisplay() {
  const bool settingsLook = PageControl1->Visible();
  // From the settings look the frame's height is still part of the window.
  const int frame = settingsLook ? kFrameAllowance : 0;
  if (CheckBox3->Checked()) SetHeight(TickerHeight(Image2->Canvas().Font) + frame);
  TelopSavedBounds = {Left(), Top() - kFrameAllowance + frame, Width(), Height() + kFrameAllowance - frame};
  const forms::Form& main = *talk2e;
  if (CheckBox4->Checked()) SetBounds(main.Left(), main.Top() - frame, main.Width(), Height());
  if (CheckBox14->Checked()) SetBounds(main.Left(), main.Top() + main.Height() - Height(), main.Width(), Height());
  if (settingsLook) {
    DropFrame();
    SetBounds(Left(), Top() + kFrameAllowance, Width(), Height() - kFrameAllowance);
  }
  SizeTickerPicture(Width(), Image2->Picture().Height());
  // Started here, the ticker takes the keyboard so that F1 reaches it; a
  // telop from another PC or another window leaves the typist's focus alone.
  if (HoldsKeyboard()) Edit77->SetFocus();
  TelopRepeatsLeft = FieldValue(*Edit4, *UpDown3);
  Timer1->SetInterval(std::max(FieldValue(*Edit2, *UpDown1), 0));
  Timer1->SetEnabled(true);
}

bool TFoshirase_9i::HoldsKeyboard() const {
  const forms::Control* focused = forms::App()->FocusedControl();
  return focused && focused->OwningForm() == this;
}

void TFoshirase_9i::StopTicker() { Timer1->SetInterval(0); }

bool TFoshirase_9i::TelopShowing() const { return Timer1->Enabled() && Timer1->Interval() > 0; }

void TFoshirase_9i::Timer1Timer(forms::Component*) {
  gfx::Canvas& canvas = TickerCanvas();
  const std::string text = Edit1->Text();
  const int width = Image2->Picture().Width();
  const int limit = CheckBox11->Checked() ? 0 : -canvas.TextWidth(text) - kPassEndGap;
  if (limit < width + TelopScrollOffset) {
    FillTickerPicture();
    canvas.TextOut(width + TelopScrollOffset, kTextTop, text);
    TelopScrollOffset -= FieldValue(*Edit3, *UpDown2);
    return;
  }
  TelopScrollOffset = 0;
  if (CheckBox1->Checked()) {
    if (TelopRepeatsLeft == 0) return;  // without end
    if (--TelopRepeatsLeft > 0) return;  // the next pass starts at the next tick
    TelopRepeatsLeft = FieldValue(*Edit4, *UpDown3);
  }
  StopTicker();
  RunTelopEndActions();
}

void TFoshirase_9i::RunTelopEndActions() {
  if (CheckBox5->Checked()) {
    Hide();
  } else {
    FillTickerPicture();
    TickerCanvas().TextOut(0, kTextTop, Edit1->Text());
  }
  const SavedBounds& saved = TelopSavedBounds;
  const bool toSavedPlace = CheckBox9->Checked(), toSettings = CheckBox8->Checked();
  if (toSavedPlace && toSettings) {
    SetBounds(saved.Left, saved.Top, saved.Width, saved.Height);
    RestoreFrame();
  } else if (toSavedPlace) {
    SetBounds(saved.Left, saved.Top + kFrameAllowance, saved.Width, Height());
  } else if (toSettings) {
    RestoreFrame();
    SetBounds(Left(), Top() - kFrameAllowance, Width(), saved.Height);
  }
  if (CheckBox10->Checked() && toSettings) SetHeight(kSettingsLookHeight);
  if (Top() < 0) SetTop(0);
}

void TFoshirase_9i::StopTelopDisplay() {
  StopTicker();
  TelopScrollOffset = 0;
  RunTelopEndActions();
  FillTickerPicture();
}

void TFoshirase_9i::Button1Click(forms::Component*) { StartTelopDisplay(); }

void TFoshirase_9i::Button2Click(forms::Component*) { StopTelopDisplay(); }

// F1 switches the look without starting the ticker; back in the settings
// look the text keeps its place for a later start.
void TFoshirase_9i::Edit77KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) {
  if (Key != forms::vk::F1) return;
  if (PageControl1->Visible()) {
    DropFrame();
    SetBounds(Left(), Top() + kFrameAllowance, Width(), Height() - kFrameAllowance);
    return;
  }
  StopTicker();
  FillTickerPicture();
  RestoreFrame();
  SetBounds(Left(), std::max(Top() - kFrameAllowance, 0), Width(), Height() + kFrameAllowance);
}

// The borderless window moves by dragging its picture.
void TFoshirase_9i::Image2MouseMove(forms::Component*, forms::ShiftState Shift, int X, int Y) {
  if (!(Shift & forms::ssLeft)) return;
  int left = Left(), top = Top();
  if (X < 10) left -= kDragStep;
  if (X > 20) left += kDragStep;
  if (Y < 10) top -= kDragStep;
  if (Y > 20) top += kDragStep;
  SetBounds(left, top, Width(), Height());
}

// === The picture ===

void TFoshirase_9i::SizeTickerPicture(int width, int height) {
  SizePictureWithinScreen(Image2->Picture(), width, height);
}

gfx::Canvas& TFoshirase_9i::TickerCanvas() {
  Image2->Invalidate();
  gfx::Canvas& picture = Image2->Canvas();
  if (!TickerCanvasInstead) return picture;
  // The picture's canvas keeps the ticker font and colours for both.
  TickerCanvasInstead->Font = picture.Font;
  TickerCanvasInstead->Pen = picture.Pen;
  TickerCanvasInstead->Brush = picture.Brush;
  return *TickerCanvasInstead;
}

void TFoshirase_9i::SetTickerCanvas(gfx::Canvas* canvas) { TickerCanvasInstead = canvas; }

void TFoshirase_9i::FillTickerPicture() {
  const gfx::Bitmap& picture = Image2->Picture();
  FillTickerArea(picture.Width(), picture.Height());
}

void TFoshirase_9i::FillTickerArea(int width, int height) {
  TickerCanvas().FillRect({0, 0, width, height});
}

// === Dialogs and the window's style ===

void TFoshirase_9i::Button3Click(forms::Component*) {
  if (FontDialog1->Execute()) Image2->Canvas().Font = FontDialog1->Font;
}

void TFoshirase_9i::Button4Click(forms::Component*) {
  if (!ColorDialog1->Execute()) return;
  gfx::Canvas& canvas = Image2->Canvas();
  canvas.Pen.Color = canvas.Brush.Color = ColorDialog1->SelColor;
  FillTickerArea(ClientWidth(), ClientHeight());
}

void TFoshirase_9i::CheckBox2Click(forms::Component*) {
  SetFormStyle(CheckBox2->Checked() ? forms::FormStyle::StayOnTop : forms::FormStyle::Normal);
}

// === Interlocks ===

void TFoshirase_9i::CheckBox4Click(forms::Component*) { OverlayBoxClicked(*CheckBox4, *CheckBox14); }

void TFoshirase_9i::CheckBox14Click(forms::Component*) { OverlayBoxClicked(*CheckBox14, *CheckBox4); }

// One overlay excludes the other and the geometry send; with neither the
// window has no place of its own to return to.
void TFoshirase_9i::OverlayBoxClicked(forms::CheckBox& box, forms::CheckBox& other) {
  if (box.Checked()) {
    other.SetChecked(false);
    CheckBox6->SetChecked(false);
  } else if (!other.Checked()) {
    CheckBox9->SetChecked(false);
  }
}

void TFoshirase_9i::CheckBox3Click(forms::Component*) {
  if (CheckBox3->Checked()) CheckBox6->SetChecked(false);
}

// A text that stops at the left edge stays there: the "(*2)" end actions would take it away.
void TFoshirase_9i::CheckBox11Click(forms::Component*) {
  if (!CheckBox11->Checked()) return;
  for (forms::CheckBox* box : {CheckBox5, CheckBox9, CheckBox10, CheckBox8}) box->SetChecked(false);
}

// === Edits and arrows ===

void TFoshirase_9i::Edit2Change(forms::Component*) { FollowField(*Edit2, *UpDown1); }

void TFoshirase_9i::Edit3Change(forms::Component*) { FollowField(*Edit3, *UpDown2); }

void TFoshirase_9i::Edit4Change(forms::Component*) { FollowField(*Edit4, *UpDown3); }

void TFoshirase_9i::GeometryFieldChanged(forms::Edit& edit, forms::UpDown& arrows) {
  if (FollowField(edit, arrows) && CheckBox6->Checked()) SendTelopGeometry();
}

void TFoshirase_9i::Edit5Change(forms::Component*) { GeometryFieldChanged(*Edit5, *UpDown4); }

void TFoshirase_9i::Edit6Change(forms::Component*) { GeometryFieldChanged(*Edit6, *UpDown5); }

void TFoshirase_9i::Edit7Change(forms::Component*) { GeometryFieldChanged(*Edit7, *UpDown6); }

void TFoshirase_9i::Edit8Change(forms::Component*) { GeometryFieldChanged(*Edit8, *UpDown7); }

// The geometry arrows step by the increment, held to the increment arrows' own range.
void TFoshirase_9i::Edit9Change(forms::Component*) {
  const std::optional<int> increment = FollowField(*Edit9, *UpDown8);
  if (!increment) return;
  for (forms::UpDown* arrows : {UpDown4, UpDown5, UpDown6, UpDown7})
    arrows->SetIncrement(std::clamp(*increment, UpDown8->Min(), UpDown8->Max()));
}

void TFoshirase_9i::UpDown1Click(forms::Component*) { Edit2->SetText(std::to_string(UpDown1->Position())); }

void TFoshirase_9i::UpDown2Click(forms::Component*) { Edit3->SetText(std::to_string(UpDown2->Position())); }

void TFoshirase_9i::UpDown3Click(forms::Component*) { Edit4->SetText(std::to_string(UpDown3->Position())); }

void TFoshirase_9i::UpDown4Click(forms::Component*) { Edit5->SetText(std::to_string(UpDown4->Position())); }

void TFoshirase_9i::UpDown5Click(forms::Component*) { Edit6->SetText(std::to_string(UpDown5->Position())); }

void TFoshirase_9i::UpDown6Click(forms::Component*) { Edit7->SetText(std::to_string(UpDown6->Position())); }

void TFoshirase_9i::UpDown7Click(forms::Component*) { Edit8->SetText(std::to_string(UpDown7->Position())); }

void TFoshirase_9i::UpDown8Click(forms::Component*) { Edit9->SetText(std::to_string(UpDown8->Position())); }
