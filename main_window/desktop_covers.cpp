// The desktop covers: a picture, a colour or a web page over the whole
// screen, behind the caption windows.
#include <optional>
#include <string>

#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "base/notice_text.h"
#include "base/picture_notice.h"
#include "main_window/cover_1st.h"
#include "main_window/cover_2nd.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "main_window/window_lists.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace {

// The cover's picture over its whole client area.
forms::Image& CoverSurface(TFcover_1st& cover) {
  forms::Image& image = *cover.Image1;
  image.SetBounds(0, 0, cover.Width(), cover.Height());
  // The bitmap gets the cover's own size, so callers can draw from 0,0 to Width and Height and
  // fill the window. PlaceCover must have sized the cover before this.
  image.Picture().SetSize(cover.Width(), cover.Height());
  return image;
}

}  // namespace

void Ttalk2e::BringCaptionWindowsToFront() {
  // The main window is shown first and the listed windows after it. Those that are hidden stay
  // hidden.
  Show();
  for (forms::Form* window : WindowsInFrontOfCovers())
    if (window->Visible()) window->Show();
}

void Ttalk2e::PlaceCover(forms::Form& cover) {
  const forms::ScreenInfo& screen = forms::Screen();
  int left = 0;
  // For the second monitor the main window's place is saved and the window moved out past the
  // right edge. With a screen 1920 wide, the cover starts at 1920 and the main window goes to
  // 1930. The cover still takes the first screen's width and height.
  if (CheckBox_9s_49->Checked()) {
    CoverSavedPosition = {Left(), Top()};
    SetLeft(screen.Width + 10);
    SetTop(0);
    left = screen.Width;
  }
  cover.SetBorderStyle(forms::BorderStyle::None);
  cover.SetBounds(left, 0, screen.Width, screen.Height);
}

void Ttalk2e::ReturnFromSecondMonitorCover() {
  // Without this box PlaceCover moved nothing and saved no place, so there is nothing to put back.
  if (!CheckBox_9s_49->Checked()) return;
  SetLeft(CoverSavedPosition.Left);
  SetTop(CoverSavedPosition.Top);
}

// The cover is placed before it shows, so that its show event finds the main
// window's place saved and brings it back.
void Ttalk2e::CheckBox_9s_31Click(forms::Component*) {
  if (!CheckBox_9s_31->Checked()) return Fcover_1st->Hide();
  // Only one cover is up at a time, and unticking a box runs its handler, which hides that cover.
  // This must come before the show: CheckBox_9s_30 uses the same Fcover_1st, and its handler would
  // hide the picture just shown.
  CheckBox_9s_30->SetChecked(false);
  CheckBox_9s_20->SetChecked(false);
  ShowCoverPicture();
}

void Ttalk2e::ShowCoverPicture() {
  PlaceCover(*Fcover_1st);
  DrawCoverPicture();
  Fcover_1st->Show();
  // The cover has just come up over the screen, so the main window is shown again after it.
  Show();
}

void Ttalk2e::DrawCoverPicture() {
  forms::Image& surface = CoverSurface(*Fcover_1st);
  // The picture is stretched to the cover's full size, whatever its own proportions.
  surface.Canvas().StretchDraw({0, 0, surface.Width(), surface.Height()}, Image7->Picture());
  surface.Invalidate();
}

void Ttalk2e::RefreshCoverPicture() {
  // The colour cover draws on the same image, so a redraw without this check would paint the
  // picture over the colour.
  if (CheckBox_9s_31->Checked()) DrawCoverPicture();
}

void Ttalk2e::CheckBox_9s_30Click(forms::Component*) {
  if (!CheckBox_9s_30->Checked()) return Fcover_1st->Hide();
  // As with the picture cover, the other boxes are cleared before Fcover_1st is placed and shown,
  // since the handler of CheckBox_9s_31 hides that same window.
  CheckBox_9s_31->SetChecked(false);
  CheckBox_9s_20->SetChecked(false);
  PlaceCover(*Fcover_1st);
  forms::Image& surface = CoverSurface(*Fcover_1st);
  gfx::Canvas& canvas = surface.Canvas();
  canvas.Pen.Color = ColorDialog6->SelColor;
  canvas.Brush = {ColorDialog6->SelColor, gfx::BrushStyle::Solid};
  canvas.FillRect({0, 0, surface.Width(), surface.Height()});
  surface.Invalidate();
  Fcover_1st->Show();
  Show();
  if (CheckBox_9s_38->Checked()) Fsub_disp->Show();
}

void Ttalk2e::CheckBox_9s_20Click(forms::Component*) {
  if (!CheckBox_9s_20->Checked()) return Fcover_2nd->Hide();
  PostOptionNotice(NoticeText({u8"「表示２」ページの", u8"「パワーポイントの前面に表示」のチェック", u8"を入れました。"}));
  CheckBox_9s_19->SetChecked(true);
  CheckBox_9s_30->SetChecked(false);
  CheckBox_9s_31->SetChecked(false);
  PlaceCover(*Fcover_2nd);
  Fcover_2nd->CppWebBrowser1->SetBounds(0, 0, Fcover_2nd->Width(), Fcover_2nd->Height());
  Fcover_2nd->Show();
  BringCaptionWindowsToFront();
  // Without a usable target the cover still stands, but the browser is not sent anywhere. With
  // one, the page's own events bring the caption windows up again as it loads.
  if (const std::optional<std::string> target = CoverPageTarget()) Fcover_2nd->CppWebBrowser1->Navigate(*target);
}

// Other PCs' settings can set the text, so a file is taken only by a plain
// name from the program folder.
std::optional<std::string> Ttalk2e::CoverPageTarget() {
  const std::string& text = Edit_9s_16->Text();
  if (IsWebAddress(text)) return text;
  // The folder and the name are joined as they are, so ProgramFolder has to end in a separator.
  if (IsPlainFileName(text) && text::FileExists(ProgramFolder + text)) return ProgramFolder + text;
  PostOptionNotice(sj(u8"「") + QuotedText(text) +
                   sj(u8"」は、http://かhttps://で始まるアドレスでも、Ｈａｎａｓｏと同じフォルダーにある"
                      u8"ファイルでもないので、カバーに開きませんでした。"));
  return std::nullopt;
}

void Ttalk2e::Button_9s_78Click(forms::Component*) {
  // The picture cover is taken down before the dialog opens and stays down even if the dialog is
  // cancelled. A newly loaded picture is seen when the box is ticked again.
  CheckBox_9s_31->SetChecked(false);
  OpenDialog1->DefaultExt = "bmp";
  OpenDialog1->FileName = sj(u8"背景.jpg");
  OpenDialog1->Filter = sj(kPictureFileFilter);
  if (!OpenDialog1->Execute()) return;
  LoadCoverPicture(OpenDialog1->FileName, BareName(OpenDialog1->FileName));
}

// The label names the picture held, so it changes only with the picture.
bool Ttalk2e::LoadCoverPicture(const std::string& path, const std::string& name) {
  // Loading into a local bitmap keeps Image7 and its label unchanged when the file can't be read.
  gfx::Bitmap picture;
  if (const gfx::PictureLoad load = gfx::LoadPictureFile(path, picture); !load) {
    PostMessageLog(PictureNotLoadedNotice(
        QuotedText(name), load,
        sj(u8"画ファイル「") + QuotedText(name) + sj(u8"」を読み込めませんでした。画は前のままです。")));
    return false;
  }
  Image7->Picture() = picture;
  Image7->Invalidate();
  Label265->SetCaption(name);
  return true;
}

void Ttalk2e::Button_9s_27Click(forms::Component*) {
  CheckBox_9s_20->SetChecked(false);
  OpenDialog1->DefaultExt = "html";
  OpenDialog1->FileName = sj(u8"背景.html");
  OpenDialog1->Filter = sj(u8"htmlとhtmファイル|*.htm*|全てのファイル(*.*)|*.*");
  // Only the bare name is kept, and CoverPageTarget looks for it in the program folder, wherever
  // the file was picked.
  if (OpenDialog1->Execute()) Edit_9s_16->SetText(BareName(OpenDialog1->FileName));
}

// A new address takes effect when the web cover is ticked again.
void Ttalk2e::Edit_9s_16Change(forms::Component*) { CheckBox_9s_20->SetChecked(false); }

void Ttalk2e::CheckBox_9s_49Click(forms::Component*) {
  if (!CheckBox_9s_49->Checked()) return;
  // A cover gets its screen position only in PlaceCover, so those showing are taken down here.
  // Ticking one again places it on the second monitor.
  CheckBox_9s_30->SetChecked(false);
  CheckBox_9s_31->SetChecked(false);
  CheckBox_9s_20->SetChecked(false);
  PostOptionNotice(NoticeText(
      {u8"＜「２ｎｄモニタをカバー」を使う場合の注意＞", u8"",
       u8"「２ｎｄモニタをカバー」を使う場合は、「２ｎｄモニタ」は、メインウィンドの右側に置き",
       u8"上端をメインウィンドとあわせてください。", u8"",
       u8"「画でカバー」「htmlでカバー」を使う場合、画のサイズはメインウィンドに合わせて表示します。", u8"",
       u8"「単一色でカバー」「画でカバー」した部分をクリックすると「２ｎｄモニタウィンド」が隠れます。",
       u8"これは、隠す時のためにそのようにしました。", u8"(「htmlでカバー」は、隠れません。)",
       u8"表示するには「２ｎｄモニタＷ表示」ボタンを押してください。"}));
}
