// The display at rest: the static redraw of both surfaces, the wraparound
// page, the return from the full-screen modes and the relayout after a resize.
#include <algorithm>
#include <cstdint>

#include "main_window/pad_input_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// The rows of a surface the display draws on are kept in memory from its
// first drawing at rest on (the start), down to its last row with a margin
// for rubies: the captions that come later draw on pages already there
// instead of taking new ones while a line comes in.
void KeepDisplayRows(gfx::Bitmap& picture, int lastRow, int pitch, int fontHeight) {
  const int64_t bottom = (int64_t{lastRow} + 1) * pitch + 2 * int64_t{fontHeight};
  picture.Keep({0, 0, picture.Width(), static_cast<int>(std::clamp<int64_t>(bottom, 0, picture.Height()))});
}

}  // namespace

void Ttalk2e::LatchLineGeometry() {
  Scroll.LineTicksNow = Scroll.TicksPerLine;
  Scroll.LinePitchNow = Scroll.LinePitch;
  Scroll.ScrollStepNow = Scroll.ScrollStep;
}

void Ttalk2e::FillWithDisplayColour(forms::Image& surface) {
  const gfx::Color colour = RichEdit2->Color();
  gfx::Canvas& canvas = surface.Canvas();
  canvas.Pen.Color = colour;
  canvas.Brush = {colour, gfx::BrushStyle::Solid};
  canvas.FillRect({0, 0, surface.Picture().Width(), surface.Picture().Height()});
}

// A scaled copy of Image1. With the fixed-size zoom the scroll and the
// redraw copy only the buffer control's area onto the main window's Image2,
// the wraparound page onto either target.
void Ttalk2e::StretchImage1Onto(forms::Image& target, bool zoomArea) {
  gfx::Rect source{0, 0, Image1->Width(), Image1->Height()};
  if (zoomArea && CheckBox124->Checked()) source = {0, 0, RichEdit2->Width(), RichEdit2->Height()};
  target.Canvas().CopyRect({0, 0, target.Width(), target.Height()}, Image1->Picture(), source);
  target.Invalidate();
}

// A line across the surface in the display font's colour, as thick as an eighth of its size.
void Ttalk2e::DrawRule(gfx::Canvas& canvas, int y, int surfaceWidth) {
  canvas.Pen = {RichEdit2->Font().Color, RichEdit2->Font().Size / 8, gfx::PenMode::Copy};
  canvas.MoveTo(kRowLeft, y);
  canvas.LineTo(surfaceWidth - kRowLeft, y);
}

// Both redraws at rest stop the scroll; the wraparound page is drawn whole instead of rows.
bool Ttalk2e::RedrawnAsWraparound() {
  Timer1->SetInterval(0);
  Scroll.ScrollPhase = 0;
  if (!CheckBox_9s_29->Checked()) return false;
  DrawWraparound();
  return true;
}

void Ttalk2e::LatchRowsAtRest(gfx::Canvas& canvas) {
  if (MarkupShown()) {
    MeasurePictureSizes(canvas);
    TopBackquoteCarry = LineEndsWithLoneBackquote(RowLine(-1));
  }
  LatchLineGeometry();
}

// The background picture shows at rest on the frameless screen or the second monitor.
bool Ttalk2e::BackgroundAtRest() const {
  return CheckBox_9s_15->Checked() && (!PageControl1->Visible() || CheckBox_9s_38->Checked());
}

void Ttalk2e::RenderDisplay() {
  if (RedrawnAsWraparound()) return;
  gfx::Canvas& canvas = Image1->Canvas();
  LatchRowsAtRest(canvas);
  if (!VerticalWriting())
    KeepDisplayRows(Image1->Picture(), Scroll.VisibleLines, Scroll.LinePitchNow, RichEdit2->Font().Height());
  if (BackgroundAtRest()) {
    CopyBackgroundPicture();
    canvas.Brush.Style = gfx::BrushStyle::Clear;
  } else {
    FillWithDisplayColour(*Image1);
  }
  DrawRows(canvas, false);
  if (CheckBox82->Checked()) DrawRule(canvas, (Scroll.VisibleLines - 3) * Scroll.LinePitch, Image1->Width());
  Image1->Invalidate();
}

// A second surface that does not show is not drawn: the frameless, zoom
// and slide screens and the second monitor draw it as they show it.
void Ttalk2e::RenderSecondDisplay() {
  if (!SecondSurfaceActive) {
    Timer1->SetInterval(0);
    Scroll.ScrollPhase = 0;
    return;
  }
  if (RedrawnAsWraparound()) return;
  forms::Image& target = SecondSurface();
  // A picture that fills its window (scaling) keeps the window's size.
  if (CheckBox_9s_38->Checked() && target.Align() != forms::Align::Client)
    target.SetBounds(target.Left(), target.Top(), Image2->Width(), Image2->Height());
  gfx::Canvas& canvas = target.Canvas();
  LatchRowsAtRest(canvas);
  // Background pictures and vertical text come as a scaled copy of Image1.
  if (BackgroundAtRest() || VerticalWriting()) {
    StretchImage1Onto(target, &target == Image2);
    return;
  }
  KeepDisplayRows(target.Picture(), Scroll.VisibleLines, Scroll.LinePitchNow, RichEdit2->Font().Height());
  FillWithDisplayColour(target);
  DrawRows(canvas, true);
  target.Invalidate();
}

void Ttalk2e::DrawWraparound() {
  const int count = RichEdit2->Lines().Count();
  Scroll.BottomLine = count;
  forms::Image* surface = Image1;
  bool copyToSecond = false;
  if (!SecondSurfaceActive) {
    FillWithDisplayColour(*Image1);
  } else if (CheckBox_9s_15->Checked()) {
    CopyBackgroundPicture();
    Image1->Canvas().Brush.Style = gfx::BrushStyle::Clear;
    copyToSecond = true;
  } else {
    surface = &SecondSurface();
    FillWithDisplayColour(*surface);
  }
  DrawWraparoundRows(surface->Canvas(), surface->Width());
  surface->Invalidate();
  if (copyToSecond) StretchImage1Onto(SecondSurface(), true);
}

// Lines keep their row: the page fills from the top and starts again there,
// with a rule under the newest line.
void Ttalk2e::DrawWraparoundRows(gfx::Canvas& canvas, int surfaceWidth) {
  const int count = RichEdit2->Lines().Count();
  const int rows = std::max(Scroll.VisibleLines, 1);
  const int newest = count % rows + 1;
  const bool outline = CheckBox_9s_9->Checked();
  canvas.Font = RichEdit2->Font();
  auto drawRow = [&](int row, int line) {
    if (outline) DrawOutlinedRowStatic(canvas, row, line);
    canvas.TextOut(kRowLeft, row * Scroll.LinePitch, DisplayLine(line));
  };
  for (int i = 0; i <= newest; ++i) drawRow(i, count - newest + i);
  DrawRule(canvas, newest * Scroll.LinePitch, surfaceWidth);
  for (int i = newest + 1; i < rows; ++i) drawRow(i, count + i - newest - rows);
}

void Ttalk2e::MakePlainPicture(gfx::Bitmap& picture) {
  picture = Image4->Picture();
  gfx::Canvas& canvas = picture.Canvas();
  canvas.Pen.Color = RichEdit2->Color();
  canvas.Brush = {RichEdit2->Color(), gfx::BrushStyle::Solid};
  canvas.Rectangle({0, 0, picture.Width(), picture.Height()});
}

void Ttalk2e::ClearInlinePictures() {
  for (size_t k = 0; k < InlinePicture.size(); ++k) {
    MakePlainPicture(InlinePicture[k]->Picture());
    InlinePicture[k]->Invalidate();
    Label_9s_i[k]->SetCaption(sj(u8"消去"));
    InlinePictureNames[k] = sj(u8"消去");
  }
}

void Ttalk2e::ReturnToFramedScreen() {
  PageControl1->Show();
  Image1->Show();
  VideoPanel->Hide();
  SecondSurface().Hide();
  SecondSurfaceActive = false;
  Timer1->SetInterval(0);
  Scroll.ScrollPhase = 0;
  ResizeSkipCount = 1;
  SetBorderStyle(forms::BorderStyle::Sizeable);
  Scroll.LineTotal = Scroll.BottomLine = RichEdit2->Lines().Count();
  PlaceOffScreen(*RichEdit2);
  AutoFitLines();
  RenderBothSurfaces();
  CheckBox67->SetChecked(SavedAutoFitLines);
  SavedAutoFitLines = false;
  if (OnFramedScreenBack) OnFramedScreenBack();
}

void Ttalk2e::FitPicturesToWindow() {
  if (!CheckBox124->Checked()) Image1->SetBounds(Image1->Left(), Image1->Top(), Width(), Height());
  Image2->SetBounds(Image2->Left(), Image2->Top(), Width(), Height());
  if (StartupComplete && Fpad_inputShared->CheckBox4->Checked())
    Fpad_inputShared->Image1->Picture().SetSize(Width(), Height());
}

int Ttalk2e::ResetDisplayLayout() {
  const bool vertical = VerticalWriting();
  const bool fixedZoom = CheckBox124->Checked();
  PutBufferAway();
  FitPicturesToWindow();
  if (ResizeSkipCount > 0) {
    --ResizeSkipCount;
    return 1;
  }
  ResizeSkipCount = 0;
  Edit19->SetText(std::to_string(Height()));
  Edit18->SetText(std::to_string(Width()));
  PlaceDisplayBuffer();
  if (!fixedZoom) {
    const int width = vertical ? Panel6->Height() : Panel6->Width();
    for (forms::Control* control : {static_cast<forms::Control*>(RichEdit2), static_cast<forms::Control*>(Memo3)}) {
      control->SetWidth(width);
      control->SetHeight(Panel6->Height());
    }
  }
  const int margin = WordProcessorStage != 0 ? 75 : 50;
  if (InputLayout == 1) {
    RichEdit1->SetWidth(Panel6->Width() - margin);
  } else {
    RichEdit1->SetWidth(Panel6->Width());
    RichEdit27->SetWidth(Panel6->Width() - margin);
  }
  // The newest line is at rest before the redraw shows it.
  Scroll.LineTotal = Scroll.BottomLine = RichEdit2->Lines().Count();
  if (!StartupComplete) return 0;
  if (!FittingToSettings) {
    if (CheckBox_9s_44->Checked()) AutoFitLines();
    if (CheckBox19->Checked() && CheckBox_sub_45->Checked()) AutoColumnCount();
  }
  RenderBothSurfaces();
  if (PageControl1->ActivePage() != TabSheet1) return 0;
  if (InputLayout != 0)
    RichEdit1->SetFocus();
  else if (KeysOnKeyField())
    FocusKeyField("disp_reset");
  return 0;
}

void Ttalk2e::RenderBothSurfaces() {
  RenderDisplay();
  RenderSecondDisplay();
}
