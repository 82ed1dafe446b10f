// The sub-input window's page "表示設定": fits the main window's caption
// display to a sample sentence, by the window's width (method A) or by the
// point size (method B), and sets its line count.
#include <algorithm>
#include <string>

#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// Room beside one line of text in the main window.
constexpr int kLineMargin = 48;
constexpr gfx::Color kGreen = 0x8000;
constexpr gfx::Color kRed = 255;

void PostWidthAdjusted(int width) {
  talk2e->PostMessageLog(sj(u8"「メイン」ウィンドウ幅を") + std::to_string(width) + sj(u8"ドットに調整しました。"));
}

}  // namespace

void TFsub_input_9i::RefreshDisplaySettingsTab() {
  const gfx::Font& font = talk2e->RichEdit2->Font();
  Label8->SetCaption(font.Name);
  Label12->SetCaption(font.Name);
  Edit9->SetText(std::to_string(font.Size));
  Label13->SetCaption(sj(u8"ポイント数：") + std::to_string(font.Size));
  Edit18->SetText(std::to_string(talk2e->Width()));
  Edit19->SetText(std::to_string(talk2e->Height()));
  Edit10->SetText(talk2e->Edit8->Text());
  Edit12->SetText(talk2e->Edit12->Text());
}

void TFsub_input_9i::Edit9Change(forms::Component*) {
  if (Edit9->Text() == std::to_string(UpDown1->Position())) return;
  if (const auto size = text::ParseInt(Edit9->Text())) UpDown1->SetPosition(*size);
}

void TFsub_input_9i::UpDown1Click(forms::Component*) { Edit9->SetText(std::to_string(UpDown1->Position())); }

void TFsub_input_9i::Edit18KeyPress(forms::Component*, char& Key) {
  if (Key != '\r') return;
  if (const auto width = talk2e->SettingValue(*Edit18, u8"ウィンドの幅", talk2e->Width(), 1))
    talk2e->SetWidth(*width);
}

void TFsub_input_9i::Edit19KeyPress(forms::Component*, char& Key) {
  if (Key != '\r') return;
  if (const auto height = talk2e->SettingValue(*Edit19, u8"ウィンドの高さ", talk2e->Height(), 1))
    talk2e->SetHeight(*height);
}

void TFsub_input_9i::CheckBox3Click(forms::Component*) { talk2e->CheckBox124->SetChecked(CheckBox3->Checked()); }

void TFsub_input_9i::Button5Click(forms::Component*) {
  talk2e->RadioButton13->SetChecked(true);
  talk2e->ToggleFrameless();
  BringToFront();
}

void TFsub_input_9i::Button8Click(forms::Component*) {
  if (talk2e->RadioButton4->Checked() || talk2e->RadioButton5->Checked()) {
    talk2e->PageControl1->SetActivePage(talk2e->TabSheet1);
    talk2e->CloseWordProcessorScreen();
  } else {
    talk2e->ShowLatestLines();
  }
  BringToFront();
}

void TFsub_input_9i::FormCreate(forms::Component*) {
  talk2e->OnRefreshDisplaySettingsPage = [this] { RefreshDisplaySettingsTab(); };
}

// === Fitting ==================================================================

// Neither method fits vertical writing or the zoomed fixed screen.
bool TFsub_input_9i::FittingRefused() const {
  if (talk2e->CheckBox_9s_13->Checked()) {
    forms::ShowMessage(sj(u8"縦書きの時は調整できません。"));
    return true;
  }
  if (talk2e->CheckBox124->Checked()) {
    forms::ShowMessage(sj(u8"「桁固定で拡大表示(枠なし画面)」チェックが入っている時は調整できません。"));
    return true;
  }
  return false;
}

// The display's font and every surface it is drawn on take the size, so
// that the second monitor draws what the main display does.
void TFsub_input_9i::ApplyPointSize(int size) {
  gfx::Font font = talk2e->RichEdit2->Font();
  font.Size = size;
  talk2e->RichEdit2->SetFont(font);
  talk2e->FontDialog1->Font.Size = size;
  for (forms::Image* surface : talk2e->DisplaySurfaces()) surface->Canvas().Font.Size = size;
}

int TFsub_input_9i::SampleWidth(const forms::Edit& sample) const {
  return talk2e->Image2->Canvas().TextWidth(sample.Text()) + kLineMargin;
}

void TFsub_input_9i::FitMainWidthTo(const forms::Edit& sample) {
  const int width = SampleWidth(sample);
  talk2e->SetWidth(width);
  PostWidthAdjusted(width);
}

void TFsub_input_9i::Button12Click(forms::Component*) {
  if (FittingRefused()) return;
  const auto size = talk2e->SettingValue(*Edit9, u8"ポ数", talk2e->RichEdit2->Font().Size, 1, UpDown1->Max());
  if (!size) return;
  ApplyPointSize(*size);
  FitMainWidthTo(*Edit11);
  // The page control PageControl1 fills the window's client area, the width
  // left inside the frame, and the display panel Panel6 fills its first page:
  // both follow the window's width; the display buffer takes the panel's.
  talk2e->RichEdit2->SetWidth(talk2e->Panel6->Width());
  RefreshDisplaySettingsTab();
}

// The largest size from 1 to limit at which sentence B fits width, starting
// at from: shrinking takes only widths below it, growing keeps widths equal
// to it. 0 when it fits at no size.
int TFsub_input_9i::PointSizeForWidth(int from, int limit, int width) {
  gfx::Canvas& canvas = talk2e->Image1->Canvas();
  const auto lineWidth = [&](int size) {
    canvas.Font.Size = size;
    return canvas.TextWidth(Edit14->Text()) + kLineMargin;
  };
  if (lineWidth(from) > width) {
    for (int size = from; size >= 1; --size)
      if (lineWidth(size) < width) return size;
    return 0;
  }
  for (int size = from; size <= limit; ++size)
    if (lineWidth(size) > width) return size - 1;
  return limit;
}

// Green with the size; red with the warning and the size.
void TFsub_input_9i::MarkFittedSize(int size, const char8_t* warning) {
  Label13->SetFontColor(warning ? kRed : kGreen);
  Label13->SetCaption(sj(warning ? warning : u8"ポイント数：") + std::to_string(size));
  for (forms::Edit* field : {Edit14, Edit15}) field->SetColor(warning ? kRed : gfx::kWhite);
}

void TFsub_input_9i::Button14Click(forms::Component*) {
  if (FittingRefused()) return;
  gfx::Canvas& canvas = talk2e->Image1->Canvas();
  int from = canvas.Font.Size;
  const auto limit = talk2e->SettingValue(*Edit15, u8"ポ数上限", from, 1);
  if (!limit) return;
  if (*limit < from) {
    talk2e->PostMessageLog(sj(u8"今の表示ポ数より小さい上限ポ数が指定されていました。"));
    canvas.Font.Size = from = *limit;
  }
  const int found = PointSizeForWidth(from, *limit, talk2e->Width());
  // A sentence too long for the window at any size is drawn at the smallest.
  const int size = std::max(found, 1);
  ApplyPointSize(size);
  const char8_t* warning = nullptr;
  if (found == 0) {
    warning = u8"【警告】ポイント数：";
    talk2e->PostMessageLog(sj(u8"上の文は1ポイントでも1行に入りません。ポ数を1にしました。"));
  } else if (size >= *limit) {
    warning = u8"【警告】上限ポ数：";
    talk2e->PostMessageLog(
        sj(u8"幅に必要なポ数が上限ポ数を越えたので、ポ数を上限にして、ウィンドウ幅の方を小さくしました。"));
  }
  RefreshDisplaySettingsTab();
  if (CheckBox4->Checked()) {
    FitMainWidthTo(*Edit14);
    RefreshDisplaySettingsTab();
  }
  // Written last: the refresh writes the plain size into the same label.
  MarkFittedSize(size, warning);
}

// === Line count, window size and sample sentences =============================

void TFsub_input_9i::Button9Click(forms::Component*) {
  const auto lines = talk2e->SettingValue(*Edit10, u8"表示行数", talk2e->Scroll.VisibleLines, 1, talk2e->kDisplayLimit);
  if (!lines) return;
  talk2e->CheckBox67->SetChecked(false);
  talk2e->Edit8->SetText(Edit10->Text());
  talk2e->RecomputeLineGeometry();
  Edit12->SetText(talk2e->Edit12->Text());
  talk2e->RenderDisplay();
  talk2e->RenderSecondDisplay();
}

// The upper field commits the sentence and is cleaned up as after Enter;
// the main input box stays as it is.
void TFsub_input_9i::CommitSample(const forms::Edit& sample) {
  RefreshDisplaySettingsTab();
  RichEdit1->SetText(sample.Text());
  RichEdit1->SetSelStart(static_cast<int>(RichEdit1->Text().size()));
  CommitSubInput(Fields[kUpperField]);
}

void TFsub_input_9i::Button10Click(forms::Component*) { CommitSample(*Edit11); }

void TFsub_input_9i::Button13Click(forms::Component*) { CommitSample(*Edit14); }

void TFsub_input_9i::Button4Click(forms::Component*) {
  SavedMainBounds = {talk2e->Top(), talk2e->Left(), talk2e->Width(), talk2e->Height()};
  talk2e->SetBounds(0, 0, forms::Screen().Width, forms::Screen().Height);
  BringToFront();
}

// Before any "全画面" there are no bounds to go back to.
void TFsub_input_9i::Button7Click(forms::Component*) {
  const MainBounds& saved = SavedMainBounds;
  if (saved.Width > 0 && saved.Height > 0) talk2e->SetBounds(saved.Left, saved.Top, saved.Width, saved.Height);
  BringToFront();
}
