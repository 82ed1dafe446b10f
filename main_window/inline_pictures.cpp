// The eight inline pictures behind the markup codes a to h.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "base/notice_text.h"
#include "base/picture_notice.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// The text after the last "." (the whole name when there is none); a dot is
// never the second byte of a double-byte character.
std::string_view Extension(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

bool IsPictureExtension(std::string_view extension) {
  return extension == "bmp" || extension == "BMP" || extension == "jpg" || extension == "JPG";
}

// Whether the chosen file lies in the program folder itself.
bool InFolder(const std::string& path, const std::string& folder) {
  const std::filesystem::path file(text::ToSystemPath(path));
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) &&
         std::filesystem::equivalent(file.parent_path(), text::ToSystemPath(folder), error);
}

}  // namespace

void Ttalk2e::InlinePictureButtonClick(forms::Component* Sender) {
  for (size_t k = 0; k < InlinePictureButton.size(); ++k) {
    if (InlinePictureButton[k] == Sender) {
      PickInlinePicture(static_cast<int>(k));
      return;
    }
  }
}

// Only a file of the program folder is taken: the settings keep the bare
// name and load it from there at the next start.
void Ttalk2e::PickInlinePicture(int index) {
  OpenDialog1->DefaultExt = "bmp";
  OpenDialog1->FileName = sj(u8"背景.jpg");
  OpenDialog1->Filter = sj(kPictureFileFilter);
  if (!OpenDialog1->Execute()) return;
  if (!InFolder(OpenDialog1->FileName, ProgramFolder)) {
    PostMessageLog(NoticeText({u8"ファイルが見つかりません。", u8"",
                               u8"画ファイルはＨａｎａｓｏと同じフォルダーに置く必要があります。", u8"",
                               u8"他のフォルダーは参照はできますが、読み込みできません。"}));
    return;
  }
  Label_9s_i[index]->SetCaption(BareName(OpenDialog1->FileName));
  LoadInlinePicture(index);
}

void Ttalk2e::LoadInlinePicture(int index) {
  const std::string name = Label_9s_i[index]->Caption();
  gfx::Bitmap picture;
  const gfx::PictureLoad load =
      IsPictureExtension(Extension(name)) ? gfx::LoadPictureFile(ProgramFolder + name, picture) : gfx::PictureLoad{};
  if (!load) {
    // The label names the picture shown, so it changes only with the picture.
    Label_9s_i[index]->SetCaption(InlinePictureNames[index]);
    PostMessageLog(PictureNotLoadedNotice(
        name, load, sj(u8"画ファイル「") + name + sj(u8"」を読み込めませんでした。画は前のままです。")));
    return;
  }
  InlinePicture[index]->Picture() = picture;
  InlinePicture[index]->Invalidate();
  InlinePictureNames[index] = name;
}

void Ttalk2e::Button_9s_50Click(forms::Component*) {
  ClearInlinePictures();
  RenderBothSurfaces();
}
