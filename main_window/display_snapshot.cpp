// The picture of the display served to browsers as "sld_mae.jpg".
#include <mutex>

#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

void Ttalk2e::SaveDisplaySnapshot() { SaveSnapshotOf(SecondSurfaceActive ? *Image2 : *Image1); }

void Ttalk2e::SaveSlideSnapshot() { SaveSnapshotOf(*Image2); }

void Ttalk2e::ServeSlideSnapshot() {
  // Browsers get a new slide picture only while CheckBox88 is ticked; otherwise neither the file
  // nor PageServed changes.
  if (!CheckBox88->Checked()) return;
  SaveSlideSnapshot();
  PageServed = false;
}

// Copies the client area from the surface and encodes it before taking the lock, which is held
// only for the file write. An empty JPEG or a null SnapshotLock counts as not saved, yet
// OnBrowserSnapshot still receives the bytes, moved out last.
void Ttalk2e::SaveSnapshotOf(const forms::Image& surface) {
  gfx::Bitmap snapshot(ClientWidth(), ClientHeight());
  const gfx::Rect area{0, 0, ClientWidth(), ClientHeight()};
  snapshot.Canvas().CopyRect(area, surface.Picture(), area);
  std::string jpeg = snapshot.EncodeJpeg();
  bool saved = false;
  if (SnapshotLock) {
    std::lock_guard<std::mutex> hold(*SnapshotLock);
    saved = !jpeg.empty() && text::WriteWholeFile(ProgramFolder + "sld_mae.jpg", jpeg);
  }
  if (!saved) PostMessageLog(SaveFailedNotice(sj(u8"表示の画像「sld_mae.jpg」を保存できませんでした。")));
  CheckBox89->SetChecked(true);
  if (OnBrowserSnapshot) OnBrowserSnapshot(std::move(jpeg));
}
