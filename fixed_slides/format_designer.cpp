// The designer's whole-display fields, the frames' font and colour, and the capture.
#include <array>
#include <optional>
#include <string>

#include "base/file_read_notice.h"
#include "base/notice_text.h"
#include "base/picture_notice.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/talk2e.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "slide_player/slide_fields.h"
#include "slide_player/slide_files.h"

namespace {

std::string WhiteBackgroundName() { return sj(u8"白背景.bmp"); }

// A background file larger than this is no picture the display takes.
constexpr size_t kMostBackgroundBytes = 64u << 20;

// The picture at path into the slide window's background; one that cannot be
// read leaves the background as it was.
void ShowBackgroundPicture(const std::string& path, const std::string& name) {
  forms::Image& background = *Ftabletennis1->Image3;
  if (const gfx::PictureLoad load = gfx::LoadPictureFile(path, background.Picture()); !load) {
    talk2e->PostMessageLog(PictureNotLoadedNotice(
        QuotedText(name), load,
        sj(u8"背景画「") + QuotedText(name) + sj(u8"」を読み込めませんでした。背景は前のままです。"), u8"背景画"));
    return;
  }
  background.Invalidate();
}

// The scratch picture painted white over the display's extent (it is clipped
// to its own 105 x 105), then copied as the background.
void WhitenBackground() {
  forms::Image& scratch = *Ftabletennis1->Image1;
  forms::Image& background = *Ftabletennis1->Image3;
  gfx::Canvas& canvas = scratch.Canvas();
  canvas.Pen.Color = gfx::kWhite;
  canvas.Brush.Color = gfx::kWhite;
  canvas.Brush.Style = gfx::BrushStyle::Solid;
  canvas.Rectangle({0, 0, background.Width(), background.Height()});
  scratch.Invalidate();
  background.Picture() = scratch.Picture();
  background.Invalidate();
}

std::optional<int> DisplayExtent(forms::Edit& field) { return TypedInteger(field, 0, kMostLayoutExtent); }

// A colour name of page lines, or the integer of a typed field (with its notice).
std::optional<gfx::Color> FieldColour(forms::Edit& field) {
  if (const std::optional<gfx::Color> named = NamedSlideColour(field.Text())) return named;
  return TypedInteger(field);
}

// The bytes of a picture file that can be shown; nothing, with the reason,
// for one that cannot.
std::optional<std::string> PictureBytes(const std::string& path, const std::string& name) {
  std::string bytes;
  const text::FileRead read = text::ReadFileWithin(path, kMostBackgroundBytes, bytes);
  const std::string unreadable =
      sj(u8"背景画「") + QuotedText(name) + sj(u8"」を読み込めませんでした。背景は前のままです。");
  if (!read) {
    talk2e->PostMessageLog(FileNotReadNotice(path, read, unreadable));
    return std::nullopt;
  }
  gfx::Bitmap picture;
  if (const gfx::PictureLoad load = gfx::LoadPictureFile(path, picture); !load) {
    talk2e->PostMessageLog(PictureNotLoadedNotice(QuotedText(name), load, unreadable));
    return std::nullopt;
  }
  return bytes;
}

// Where the chosen picture lies in the program folder: there already, or
// copied there. A picture that cannot be read, or a different file of the
// same name in the folder, is refused with the reason.
std::optional<std::string> BackgroundInProgramFolder(const std::string& path, const std::string& name) {
  const std::optional<std::string> bytes = PictureBytes(path, name);
  if (!bytes) return std::nullopt;
  const std::string target = talk2e->ProgramFolder + name;
  if (const std::optional<std::string> present = SlideFilePath(name)) {
    std::string presentBytes;
    if (text::ReadWholeFile(*present, bytes->size(), presentBytes) && presentBytes == *bytes) return present;
    talk2e->PostMessageLog(sj(u8"Ｈａｎａｓｏのフォルダーに同じ名前の別の画「") + QuotedText(name) +
                           sj(u8"」があるので、背景画にしませんでした。名前を変えてから選んでください。"));
    return std::nullopt;
  }
  if (!text::WriteWholeFile(target, *bytes)) {
    talk2e->PostMessageLog(sj(u8"背景画「") + QuotedText(name) +
                           sj(u8"」をＨａｎａｓｏのフォルダーにコピーできませんでした。背景は前のままです。"));
    return std::nullopt;
  }
  talk2e->PostMessageLog(sj(u8"背景画「") + QuotedText(name) + sj(u8"」をＨａｎａｓｏのフォルダーにコピーしました。"));
  return target;
}

}  // namespace

void TFtabletennis2::Button61Click(forms::Component*) {
  talk2e->PrepareBackgroundDialog();
  talk2e->PostMessageLog(NoticeText({u8"挿入画のファイルは、必ずＨａｎａｓｏと", u8"同じフォルダーにある必要があります。", u8"",
                                     u8"他のフォルダーの画は、", u8"Ｈａｎａｓｏのフォルダーにコピーします。"}));
  if (!talk2e->OpenDialog1->Execute()) return;
  const std::string path = talk2e->OpenDialog1->FileName;
  const std::string name = SlideFileLastPart(path);
  // Pages name their background only: it is drawn from the program folder.
  const std::optional<std::string> kept = BackgroundInProgramFolder(path, name);
  if (!kept) return;
  Edit92->SetText(name);
  ShowBackgroundPicture(*kept, name);
}

void TFtabletennis2::Edit92Change(forms::Component*) {
  const std::string name = Edit92->Text();
  if (name.empty()) return;
  if (const std::optional<std::string> path = SlideFilePath(name)) {
    ShowBackgroundPicture(*path, name);
    return;
  }
  talk2e->PostMessageLog(sj(u8"背景画のファイルが見当たりません。"));
  WhitenBackground();
}

void TFtabletennis2::Button1Click(forms::Component*) {
  const std::string name = WhiteBackgroundName();
  if (!SlideFilePath(name)) {
    WhitenBackground();
    if (Ftabletennis1->Image3->Picture().SaveBmp(talk2e->ProgramFolder + name))
      talk2e->PostMessageLog(NoticeText({u8"白の背景画「白背景.bmp」がフォルダーに見つからなかったため",
                                         u8"ファイルとして保存しました。"}));
    else
      talk2e->PostMessageLog(sj(u8"白の背景画「白背景.bmp」をフォルダーに保存できませんでした。"));
  }
  Edit92->SetText(name);
}

void TFtabletennis2::Edit48Change(forms::Component*) {
  if (const std::optional<int> width = DisplayExtent(*Edit48)) Ftabletennis1->Image3->SetWidth(*width);
}

void TFtabletennis2::Edit49Change(forms::Component*) {
  if (const std::optional<int> height = DisplayExtent(*Edit49)) Ftabletennis1->Image3->SetHeight(*height);
}

void TFtabletennis2::Button59Click(forms::Component*) {
  // Only the face is taken: the frames keep their own sizes, and their
  // colour comes from "フォント色".
  if (FontDialog1->Execute()) Edit87->SetText(FontDialog1->Font.Name);
}

void TFtabletennis2::Edit87Change(forms::Component*) {
  const std::string name = Edit87->Text();
  // An empty face would leave the frames without a font to draw with.
  if (name.empty()) return;
  for (forms::Edit* frame : Ftabletennis1->FrameEdits) {
    gfx::Font font = frame->Font();
    font.Name = name;
    frame->SetFont(font);
  }
  // The dialog offers this system's fonts: it starts on the one that draws
  // the frames, also where a page or a layout names a Windows face.
  FontDialog1->Font.Name = gfx::fonts::DrawingFamily(name);
}

void TFtabletennis2::Button60Click(forms::Component*) {
  if (ColorDialog1->Execute()) Edit88->SetText(std::to_string(ColorDialog1->SelColor));
}

// Pages and layout files may give a colour name, a colour value or a system
// colour (a negative number, which reads as nothing to a person): the field
// then shows the colour the frames are drawn with, by name where it has one,
// and pages carry that.
void TFtabletennis2::Edit88Change(forms::Component*) {
  const std::optional<gfx::Color> colour = FieldColour(*Edit88);
  if (!colour) return;
  for (forms::Edit* frame : Ftabletennis1->FrameEdits) frame->SetFontColor(*colour);
  if (*colour < 0) Edit88->SetText(SlideColourText(*colour));
}

void TFtabletennis2::CaptureFrameLayout() {
  const forms::Edit& first = Ftabletennis1->FrameEdit(1);
  Edit87->SetText(first.Font().Name);
  Edit88->SetText(SlideColourText(first.Font().Color));
  for (int n = 1; n <= kFrameCount; ++n) CaptureFrameGeometry(n);
}

void TFtabletennis2::CaptureFrameGeometry(int n) {
  const forms::Edit& frame = Ftabletennis1->FrameEdit(n);
  const FrameFields& fields = FieldsOf(n);
  // Each field applies its value back to the frame, which changes nothing.
  fields.X->SetText(std::to_string(frame.Left()));
  fields.Y->SetText(std::to_string(frame.Top()));
  fields.Size->SetText(std::to_string(frame.Font().Size));
  fields.Width->SetText(std::to_string(frame.Width()));
}
