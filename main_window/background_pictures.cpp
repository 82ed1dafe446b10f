// The background pictures behind the captions: two pictures from any folder,
// the built-in arrow and plain pictures in the display background colour.
#include <string>

#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "main_window/talk2e.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"

namespace {

// Keeps two background pictures, one in the thumbnail Image5 with Label232 and one in Image6 with
// Label235, and copies whichever was set last into Image3. Files go through LoadBackgroundPicture,
// which changes label and pictures only as its result allows, and the buttons then tick
// CheckBox_9s_15. That box's click handler redraws both surfaces while CheckBox_9s_38 is ticked.
void ShowPicture(forms::Image& image, const gfx::Bitmap& picture) {
  image.Picture() = picture;
  image.Invalidate();
}

}  // namespace

void Ttalk2e::ClearBackgroundPicture(forms::Image& thumbnail, forms::Label& label) {
  MakePlainPicture(thumbnail.Picture());
  thumbnail.Invalidate();
  // Image3 takes its copy from the thumbnail, so the plain picture must be made there first.
  ShowPicture(*Image3, thumbnail.Picture());
  label.SetCaption(sj(u8"消去"));
}

void Ttalk2e::ClearBackgroundPicture1() { ClearBackgroundPicture(*Image5, *Label232); }
void Ttalk2e::ClearBackgroundPicture2() { ClearBackgroundPicture(*Image6, *Label235); }

bool Ttalk2e::BackgroundOneLoaded() const {
  // The caption serves as the state: "消去" gives false, while "内蔵矢印" or a file name gives true.
  return Label232->Caption() != sj(u8"読み込み無し") && Label232->Caption() != sj(u8"消去");
}

void Ttalk2e::PrepareBackgroundDialog() {
  OpenDialog1->DefaultExt = "bmp";
  OpenDialog1->FileName = sj(u8"背景.jpg");
  OpenDialog1->Filter = sj(kPictureFileFilter);
}

Ttalk2e::BackgroundLoad Ttalk2e::LoadBackgroundPicture(forms::Image& thumbnail, forms::Label& label) {
  const std::string name = BareName(OpenDialog1->FileName);
  if (!gfx::IsPictureFileName(name)) {
    label.SetCaption(name);
    return BackgroundLoad::OtherKind;
  }
  gfx::Bitmap picture;
  // The file is read into a local bitmap, so a failed read leaves Image3, the thumbnail and the
  // label as they were.
  if (const text::FileRead read = gfx::LoadPictureFile(OpenDialog1->FileName, picture); !read) {
    PostMessageLog(PictureNotReadNotice(name, read, u8"」を読み込めませんでした。背景は前のままです。"));
    return BackgroundLoad::Failed;
  }
  label.SetCaption(name);
  ShowPicture(*Image3, picture);
  ShowPicture(thumbnail, picture);
  return BackgroundLoad::Loaded;
}

void Ttalk2e::Button_9s_41Click(forms::Component*) {
  PrepareBackgroundDialog();
  if (!OpenDialog1->Execute()) return;
  // A file of another kind goes on from here just as a loaded picture does.
  if (LoadBackgroundPicture(*Image5, *Label232) == BackgroundLoad::Failed) return;
  // Setting a box that is already ticked runs no click handler, so in that case the redraw is
  // called directly.
  if (!CheckBox_9s_15->Checked()) {
    CheckBox_9s_15->SetChecked(true);
  } else if (CheckBox_9s_38->Checked()) {
    RenderBothSurfaces();
  }
}

void Ttalk2e::Button_9s_94Click(forms::Component*) {
  PrepareBackgroundDialog();
  if (!OpenDialog1->Execute()) return;
  if (LoadBackgroundPicture(*Image6, *Label235) == BackgroundLoad::Loaded) CheckBox_9s_15->SetChecked(true);
}

void Ttalk2e::Button_9s_93Click(forms::Component*) {
  ShowPicture(*Image3, Image4->Picture());
  ShowPicture(*Image5, Image4->Picture());
  Label232->SetCaption(sj(u8"内蔵矢印"));
  CheckBox_9s_15->SetChecked(true);
}

void Ttalk2e::Button_9s_95Click(forms::Component*) { ClearBackgroundPicture1(); }
void Ttalk2e::Button_9s_96Click(forms::Component*) { ClearBackgroundPicture2(); }

void Ttalk2e::CheckBox_9s_15Click(forms::Component*) {
  if (CheckBox_9s_38->Checked()) RenderBothSurfaces();
}
