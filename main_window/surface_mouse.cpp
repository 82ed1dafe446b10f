// The mouse on the two display surfaces: cursor reset, the note mark and its
// frame on the framed display, and on the frameless screen the background
// swap, the window drag and the handwriting pad's cut sheet; and the display
// hold the cut sheet and a partner's hold command share.
#include <algorithm>

#include "main_window/pad_input_shared.h"
#include "main_window/talk2e.h"
#include "platform/forms/mouse_cursor.h"

namespace {

// Follows mouse drags on the two display surfaces, with their state kept in members between press,
// move and release. Image1 carries the note mark; Image2 carries the window drag and the pad's cut
// sheet. Mark and sheet outlines are drawn in not-XOR, where the same shape drawn twice restores
// the pixels, so a move draws the old outline again before the new one. The release puts the pen
// back to copy mode for ordinary drawing.
constexpr int kDragStep = 2;
constexpr int kMarkPenWidth = 4;
// Rows of a note mark after the first start at this x and all end this far
// inside the display's right edge.
constexpr int kMarkRowStart = 4;
constexpr int kMarkRowInset = 10;

// The start of a length-long span pulled back inside 0..limit.
int KeptInside(int start, int length, int limit) { return std::max(0, std::min(start, limit - length)); }

// Control and bitmap take the same size, so one bitmap pixel stays one surface pixel.
void ResizePicture(forms::Image& image, int width, int height) {
  image.SetWidth(width);
  image.SetHeight(height);
  image.Picture().SetSize(width, height);
}

}  // namespace

void Ttalk2e::Image1MouseDown(forms::Component*, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y) {
  if (Button == forms::MouseButton::Right) {
    if (Shift & forms::ssShift) {
      ResetCursors({Panel6, this, Image2});
      CheckBox68->SetChecked(false);
    }
    if (!CheckBox81->Checked()) return;
    RenderDisplay();
    NoteMarkShown = false;
    // A right press flips CheckBox82, which must be ticked before a shifted left press can start a
    // mark. A shifted right press resets the cursors and then comes here too.
    CheckBox82->SetChecked(!CheckBox82->Checked());
    return;
  }
  if (Button != forms::MouseButton::Left || !CheckBox81->Checked()) return;
  if (Shift & forms::ssShift) {
    if (CheckBox82->Checked()) StartNoteMark(X, Y);
    return;
  }
  // A plain left press removes the mark; with none shown or being dragged there is nothing to
  // redraw.
  if (!NoteMarkShown && !NoteMarkDragging) return;
  NoteMarkShown = NoteMarkDragging = false;
  Image1->Canvas().Pen.Mode = gfx::PenMode::Copy;
  RenderDisplay();
}

void Ttalk2e::StartNoteMark(int X, int Y) {
  gfx::Canvas& canvas = Image1->Canvas();
  if (NoteMarkShown) {
    canvas.Pen.Mode = gfx::PenMode::Copy;
    RenderDisplay();
  } else {
    NoteMarkShown = true;
  }
  NoteMarkRect = {X, Y, X, Y};
  NoteMarkDragging = true;
  // This first drawing is the one that the first mouse move erases. Without it, the not-XOR pairs
  // would be out of step.
  DrawNoteSelection();
}

void Ttalk2e::Image1MouseMove(forms::Component*, forms::ShiftState, int X, int Y) {
  if (!NoteMarkDragging) return;
  // Erases the mark with its old corners, so it must come before they change.
  DrawNoteSelection();
  // A drag that leaves the display marks up to its edge.
  NoteMarkRect.Right = std::clamp(X, 0, std::max(Image1->Width() - 1, 0));
  NoteMarkRect.Bottom = std::clamp(Y, 0, std::max(Image1->Height() - 1, 0));
  DrawNoteSelection();
}

// Ends the drag only: NoteMarkShown stays set, so the mark remains until a later press removes it.
void Ttalk2e::Image1MouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  NoteMarkDragging = false;
  Image1->Canvas().Pen.Mode = gfx::PenMode::Copy;
}

// A y above the display counts as row 0, and a pitch below 1 as 1, which avoids a division by
// zero. With a pitch of 24, y = 50 gives row 2.
int Ttalk2e::NoteRowAt(int y) const { return std::max(y, 0) / std::max(Scroll.LinePitch, 1); }

void Ttalk2e::DrawNoteSelection() {
  DrawNoteSelection(Image1->Canvas());
  Image1->Invalidate();
}

// Marks text as a selection would. With a pitch of 24, a drag from y = 50 to y = 100 covers rows 2
// to 4: row 2 from the press to the right inset, row 3 in full, row 4 up to the pointer. Colour,
// width and mode must be the same on each call, or a second drawing would not erase the first.
void Ttalk2e::DrawNoteSelection(gfx::Canvas& canvas) {
  canvas.Brush = {UserColours[0], gfx::BrushStyle::Solid};
  canvas.Pen = {UserColours[0], kMarkPenWidth, gfx::PenMode::NotXor};
  const gfx::Rect& mark = NoteMarkRect;
  const int pitch = Scroll.LinePitch;
  const int first = NoteRowAt(mark.Top), last = NoteRowAt(mark.Bottom);
  const int right = Image1->Width() - kMarkRowInset;
  auto row = [&](int r, int left, int rowRight) {
    canvas.Rectangle({std::min(left, rowRight), r * pitch, std::max(left, rowRight), (r + 1) * pitch});
  };
  if (first == last) return row(first, mark.Left, mark.Right);
  row(first, mark.Left, right);
  for (int r = first + 1; r < last; ++r) row(r, kMarkRowStart, right);
  row(last, kMarkRowStart, mark.Right);
}

void Ttalk2e::Image2MouseDown(forms::Component*, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y) {
  if (Button == forms::MouseButton::Right) {
    if (Shift & forms::ssShift) {
      ResetCursors({Panel6, this, Image2});
      CheckBox68->SetChecked(false);
    } else {
      SwapBackgroundPicture();
    }
    // Remembered until the release, so that letting go of the right button does not finish a cut
    // sheet.
    SurfaceRightPress = true;
    return;
  }
  if (DisplayOnlyEdition()) ToggleFrameless();
  if (Button == forms::MouseButton::Left && PadOnFramelessScreen()) StartCutSheet(X, Y);
}

void Ttalk2e::SwapBackgroundPicture() {
  // Any value but 1 selects the first picture: starting from 0, presses show Image5, then Image6,
  // then Image5 again.
  const bool showFirst = BackgroundToggle != 1;
  Image3->Picture() = (showFirst ? Image5 : Image6)->Picture();
  BackgroundToggle = showFirst ? 1 : 2;
  RenderDisplay();
  RenderSecondDisplay();
}

bool Ttalk2e::PadOnFramelessScreen() const { return Fpad_inputShared->CheckBox4->Checked(); }

// Prepares the pad's two canvases for outlining; FinishCutSheet puts them back, so the two must be
// changed together.
void Ttalk2e::StartCutSheet(int X, int Y) {
  if (OnPadRedrawAndStop) OnPadRedrawAndStop();
  if (OnClearPadCutSheet) OnClearPadCutSheet();
  gfx::Canvas& drawing = Fpad_inputShared->Image1->Canvas();
  gfx::Canvas& sheet = Fpad_inputShared->Image2->Canvas();
  drawing.Brush.Style = gfx::BrushStyle::Clear;
  drawing.Pen.Mode = gfx::PenMode::NotXor;
  if (Fpad_inputShared->RadioButton2->Checked()) drawing.Pen.Color = sheet.Pen.Color = RichEdit2->Font().Color;
  // Saved before the marking width replaces it, and given back to both pens at the release.
  PadPenWidthSaved = drawing.Pen.Width;
  drawing.Pen.Width = sheet.Pen.Width = kMarkPenWidth;
  // With CheckBox2 unticked the sheet has a free size and starts as a single point at the press.
  // Otherwise it has the size of the pad's Image2 and is outlined at once.
  if (!Fpad_inputShared->CheckBox2->Checked()) {
    CutSheetRect = {X, Y, X, Y};
    return;
  }
  CutSheetRect = CutSheetAt(X, Y);
  drawing.Rectangle(CutSheetRect);
  Fpad_inputShared->Image1->Invalidate();
  RenderDisplay();
  RenderSecondDisplay();
}

gfx::Rect Ttalk2e::CutSheetAt(int X, int Y) {
  const int width = Image2->Width(), height = Image2->Height();
  gfx::Rect sheet;
  gfx::Point pointer;
  if (Fpad_inputShared->CheckBox2->Checked()) {
    const int w = Fpad_inputShared->Image2->Width(), h = Fpad_inputShared->Image2->Height();
    // With a surface 640 wide and a sheet 200 wide, X = 500 is pulled back to 440. A sheet wider
    // than the surface starts at 0.
    const int left = KeptInside(X, w, width), top = KeptInside(Y, h, height);
    sheet = {left, top, left + w, top + h};
    pointer = {left, top};
  } else {
    // The press corner stays and the opposite one follows the pointer, so Right may be less than
    // Left until FinishCutSheet sorts them.
    sheet = {CutSheetRect.Left, CutSheetRect.Top, std::clamp(X, 0, width), std::clamp(Y, 0, height)};
    pointer = {sheet.Right, sheet.Bottom};
  }
  // The pointer is moved only if the sheet was held back at an edge, so that it stays with the
  // corner it drags.
  if (pointer.X != X || pointer.Y != Y) MovePointerOnFramelessScreen(pointer.X, pointer.Y);
  return sheet;
}

void Ttalk2e::MovePointerOnFramelessScreen(int x, int y) {
  forms::Mouse().SetPos({Left() + Image2->Left() + x, Top() + Image2->Top() + y});
}

// Between 10 and 20 the window rests. A pointer at X = 25 moves it right by 2, after which the
// same pointer reads 23, so the window creeps after it until the reading is back in the band.
void Ttalk2e::NudgeWindowTowardPointer(forms::Form& window, int X, int Y) {
  if (X < 10) window.SetLeft(window.Left() - kDragStep);
  if (X > 20) window.SetLeft(window.Left() + kDragStep);
  if (Y < 10) window.SetTop(window.Top() - kDragStep);
  if (Y > 20) window.SetTop(window.Top() + kDragStep);
}

void Ttalk2e::Image2MouseMove(forms::Component*, forms::ShiftState Shift, int X, int Y) {
  const bool leftDown = Shift & forms::ssLeft;
  if (leftDown && !CheckBox_9s_38->Checked() && CheckBox_9s_17->Checked()) NudgeWindowTowardPointer(*this, X, Y);
  if (!leftDown || !PadOnFramelessScreen()) return;
  // Drawn again in not-XOR, the old rectangle goes.
  gfx::Canvas& drawing = Fpad_inputShared->Image1->Canvas();
  drawing.Rectangle(CutSheetRect);
  CutSheetRect = CutSheetAt(X, Y);
  drawing.Rectangle(CutSheetRect);
  Fpad_inputShared->Image1->Invalidate();
  RenderDisplay();
  RenderSecondDisplay();
}

void Ttalk2e::Image2MouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int X, int Y) {
  if (!SurfaceRightPress && PadOnFramelessScreen()) FinishCutSheet(X, Y);
  SurfaceRightPress = false;
  ScrollHold = false;
  ScrollHoldPending = false;
}

void Ttalk2e::FinishCutSheet(int X, int Y) {
  // The release point may lie off the surface: the sheet stays on it.
  gfx::Rect sheet = CutSheetAt(X, Y);
  // Sorting keeps width and height from being negative: a drag from (300, 200) to (100, 50)
  // becomes a sheet of 200 by 150 starting at (100, 50).
  if (sheet.Left > sheet.Right) std::swap(sheet.Left, sheet.Right);
  if (sheet.Top > sheet.Bottom) std::swap(sheet.Top, sheet.Bottom);
  CutSheetRect = sheet;
  forms::Image& cut = *Fpad_inputShared->Image2;
  // A free sheet sets the size of the pad's picture; a fixed one took its size from that picture
  // already.
  if (!Fpad_inputShared->CheckBox2->Checked()) ResizePicture(cut, sheet.Width(), sheet.Height());
  cut.Canvas().CopyRect({0, 0, sheet.Width(), sheet.Height()}, Image2->Picture(), sheet);
  cut.Invalidate();
  gfx::Canvas& drawing = Fpad_inputShared->Image1->Canvas();
  drawing.Rectangle(sheet);
  Fpad_inputShared->Image1->Invalidate();
  RenderDisplay();
  RenderSecondDisplay();
  // Undoes the brush, mode and width from StartCutSheet, and must follow the last not-XOR
  // rectangle above. With RadioButton2 ticked the pens take the display's background colour here,
  // where the start gave them the text colour.
  drawing.Brush.Style = gfx::BrushStyle::Solid;
  drawing.Pen.Mode = gfx::PenMode::Copy;
  if (Fpad_inputShared->RadioButton2->Checked()) drawing.Pen.Color = cut.Canvas().Pen.Color = RichEdit2->Color();
  drawing.Pen.Width = cut.Canvas().Pen.Width = PadPenWidthSaved;
  if (OnPadResumeScroll) OnPadResumeScroll();
}

// Sets the hold first, then brings up the newest lines, so the display stands still on the latest
// text.
void Ttalk2e::HoldDisplay() {
  ScrollHold = true;
  ShowNewestLines();
  RenderDisplay();
  RenderSecondDisplay();
}

void Ttalk2e::ReleaseDisplay() {
  // Runs only if something was put off during the hold, and before the flags drop, so
  // AfterDisplayAppend still finds ScrollHold set.
  if (ScrollHoldPending) AfterDisplayAppend();
  ScrollHold = false;
  ScrollHoldPending = false;
}
