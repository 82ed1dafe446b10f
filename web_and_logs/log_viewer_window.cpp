// The log viewer's window: its start-up ticks, the protected read view that
// shows the decrypted text only as rows drawn on a picture, the display
// settings its pages share, and its size rules.
#include <algorithm>
#include <optional>
#include <string>

#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/forms/layout.h"
#include "platform/text/numbers.h"
#include "web_and_logs/log_viewer1.h"
#include "web_and_logs/log_viewer2.h"

namespace {

constexpr int kUpDownMax = 32767;  // an up-down holds its range in 16 bits
constexpr int kMinPanelHeight = 3;

void KeepInSight(forms::Panel& panel) {
  if (panel.Height() < kMinPanelHeight) panel.SetHeight(kMinPanelHeight);
}

// Shows the decrypted-text window with its bottom-right corner on the viewer's,
// without taking the focus from the window the user works in. Its rich edit
// has the read view's size (the width decides how the text wraps), and the
// window is as large as the rich edit needs.
void ShowAtCorner(TFlog_viewer2& store, const TFlog_viewer1& viewer) {
  store.RichEdit3->SetVisible(true);
  store.RichEdit3->SetTop(0);
  store.RichEdit3->SetWidth(viewer.Panel3->Width());
  store.RichEdit3->SetHeight(viewer.Panel3->Height());
  forms::Layout::FitForm(store);
  // Moved, not sized: the window keeps following its content.
  store.SetLeft(viewer.Left() + viewer.Width() - store.Width());
  store.SetTop(viewer.Top() + viewer.Height() - store.Height());
  store.SetVisible(true);
  store.BringToFront();
}

// A row number typed in Edit3: decimal digits only, few enough that the
// row plus a view's rows still fits an int.
std::optional<int> RowNumber(const std::string& text) { return text::ParseDigits(text, 9); }

}  // namespace

void TFlog_viewer1::FormCreate(forms::Component*) {
  SetBounds(0, 0, Width(), Height());
  const forms::ScreenInfo& screen = forms::Screen();
  Image1->SetBounds(0, 0, Panel3->Width(), Panel3->Height());
  Image1->Picture().SetSize(screen.Width + 20, screen.Height + 20);
  gfx::Canvas& canvas = Image1->Canvas();
  canvas.Pen.Color = gfx::kWhite;
  canvas.Brush.Color = gfx::kWhite;
  canvas.FillRect({0, 0, screen.Width + 20, screen.Height + 20});
  Image1->Invalidate();
  JoinHelpShown = true;
  StartupTick = 0;
  Timer1->SetInterval(1000);
  RadioButton4->SetTabStop(false);
  RadioButton9->SetTabStop(false);
}

void TFlog_viewer1::Timer1Timer(forms::Component*) {
  ++StartupTick;
  if (StartupTick == 1) {
    ShowAtCorner(*Flog_viewer2, *this);
  } else if (StartupTick == 2) {
    Image1->Canvas().Font = Flog_viewer2->RichEdit3->Font();
    LayoutReadView();
    ShowFromRow(0);
    PageControl1->SetActivePage(TabSheet5);
    const std::string& folder = talk2e->ProgramFolder;
    const std::string dialogFolder = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
    OpenDialog1->InitialDir = dialogFolder;
    OpenDialog2->InitialDir = dialogFolder;
    SaveDialog1->InitialDir = dialogFolder;
  } else {
    Timer1->SetInterval(0);
    Flog_viewer2->Hide();
  }
}

void TFlog_viewer1::LayoutReadView() {
  forms::RichEdit& store = *Flog_viewer2->RichEdit3;
  store.SetWidth(Panel3->Width());
  store.SetHeight(Panel3->Height());
  DecryptedRows = store.WrappedLines();
  DecryptedLineCount = static_cast<int>(DecryptedRows.size());
  UpDown1->SetMax(std::min(DecryptedLineCount, kUpDownMax));
  TrackBar1->SetMax(DecryptedLineCount);
  ViewLinePitch = std::max(store.Font().Size * 96 / 72, 1);
  ViewLineCount = Panel3->Height() / ViewLinePitch;
  TrackBar1->SetPageSize(ViewLineCount);
  ShowFromRow(std::max(ViewBottomLine - ViewLineCount, 0));
}

void TFlog_viewer1::DrawReadView() {
  PaintReadView(Image1->Canvas());
  Image1->Invalidate();
}

void TFlog_viewer1::PaintReadView(gfx::Canvas& canvas) {
  const forms::RichEdit& store = *Flog_viewer2->RichEdit3;
  canvas.Pen.Color = store.Color();
  canvas.Brush.Color = store.Color();
  canvas.Brush.Style = gfx::BrushStyle::Solid;
  canvas.FillRect({0, 0, Image1->Picture().Width(), Image1->Picture().Height()});
  canvas.Font.Color = store.Font().Color;
  const int64_t firstRow = int64_t{ViewBottomLine} - ViewLineCount;
  for (int i = 0; i <= ViewLineCount; ++i) {
    const int64_t row = firstRow + i;
    if (row < 0 || row >= DecryptedLineCount) continue;
    canvas.TextOut(10, i * ViewLinePitch, DecryptedRows[static_cast<size_t>(row)]);
  }
}

void TFlog_viewer1::MarkViewOnTrackBar() { TrackBar1->SetSelection(ViewBottomLine - ViewLineCount, ViewBottomLine); }

void TFlog_viewer1::ShowFromRow(int row) {
  const std::string text = std::to_string(row);
  if (Edit3->Text() == text)
    Edit3Change(Edit3);
  else
    Edit3->SetText(text);
}

void TFlog_viewer1::Edit3Change(forms::Component*) {
  const std::optional<int> row = RowNumber(Edit3->Text());
  if (!row) return;
  ViewBottomLine = *row + ViewLineCount;
  UpDown1->SetPosition(std::min(*row, kUpDownMax));
  TrackBar1->SetPosition(*row);
  MarkViewOnTrackBar();
  DrawReadView();
}

void TFlog_viewer1::TrackBar1Change(forms::Component*) { Edit3->SetText(std::to_string(TrackBar1->Position())); }

// The arrows move the view by their step from the row Edit3 shows, so that
// rows past the up-down's range stay reachable from below it.
void TFlog_viewer1::UpDown1Click(forms::Component*) {
  const int row = RowNumber(Edit3->Text()).value_or(0);
  const int step = UpDown1->Position() - std::min(row, kUpDownMax);
  Edit3->SetText(std::to_string(std::max(row + step, 0)));
  TrackBar1->SetFocus();
}

void TFlog_viewer1::Panel3Resize(forms::Component*) {
  Image1->SetBounds(0, 0, Panel3->Width(), Panel3->Height());
  if (!Flog_viewer2) return;  // the decrypted-text window is made after this one
  ShowAtCorner(*Flog_viewer2, *this);
  LayoutReadView();
  Timer2->SetInterval(500);
}

void TFlog_viewer1::Timer2Timer(forms::Component*) {
  Timer2->SetInterval(0);
  Flog_viewer2->Hide();
}

void TFlog_viewer1::Button2Click(forms::Component*) {
  if (FontDialog1->Execute()) {
    Flog_viewer2->RichEdit3->SetFont(FontDialog1->Font);
    Image1->Canvas().Font = FontDialog1->Font;
    LayoutReadView();
  }
  TrackBar1->SetFocus();
}

void TFlog_viewer1::Button3Click(forms::Component*) {
  if (ColorDialog1->Execute()) {
    Flog_viewer2->RichEdit3->SetColor(ColorDialog1->SelColor);
    DrawReadView();
  }
  TrackBar1->SetFocus();
}

void TFlog_viewer1::Button4Click(forms::Component*) {
  if (!FontDialog1->Execute()) return;
  for (forms::RichEdit* edit : {RichEdit1, RichEdit2, RichEdit3}) edit->SetFont(FontDialog1->Font);
}

void TFlog_viewer1::Button5Click(forms::Component*) {
  if (!ColorDialog1->Execute()) return;
  for (forms::RichEdit* edit : {RichEdit1, RichEdit3}) edit->SetColor(ColorDialog1->SelColor);
}

void TFlog_viewer1::Button69Click(forms::Component*) {
  if (ColorDialog2->Execute()) SetColor(ColorDialog2->SelColor);
}

void TFlog_viewer1::Button70Click(forms::Component*) {
  if (!ColorDialog2->Execute()) return;
  SetFontColor(ColorDialog2->SelColor);
  SetLabelColours(ColorDialog2->SelColor);
}

void TFlog_viewer1::SetLabelColours(gfx::Color colour) {
  for (forms::Label* label :
       {Label1, Label8, Label12, Label4, Label2, Label5, Label13, Label14, Label3, Label10, Label9, Label11, Label7, Label6})
    label->SetFontColor(colour);
}

void TFlog_viewer1::Splitter1Moved(forms::Component*) { KeepInSight(*Panel1); }
void TFlog_viewer1::Splitter2Moved(forms::Component*) { KeepInSight(*Panel2); }
void TFlog_viewer1::Panel7Resize(forms::Component*) { KeepInSight(*Panel7); }

void TFlog_viewer1::FormResize(forms::Component*) {
  if (PageControl1->ActivePage() == TabSheet1) TrackBar1->SetFocus();
  RestoreWhenMinimised(*this);
}

void TFlog_viewer2::FormCreate(forms::Component*) { SetBounds(Left(), Top(), 120, 60); }

void TFlog_viewer2::FormResize(forms::Component*) { RestoreWhenMinimised(*this); }
