// The camera plug-ins' start buttons and the one command callback the three
// plug-ins share.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "external/plugin_api.h"
#include "main_window/ip_list_shared.h"
#include "main_window/karaoke_shared.h"
#include "main_window/moni8_9i_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"

namespace {

void WebcamCommandCallback(const char* text) { TF_DLL_main::CallOnUiThread(text, &TF_DLL_main::OnWebcamCommand); }

// The camera's window opens with the callback; once it is registered the
// other cameras' buttons go, so that one kind of camera runs on a PC.
void OpenCameraWindow(TF_DLL_main& window, Plugin camera, std::initializer_list<forms::Button*> otherCameras) {
  window.OpenPluginWindow(camera, [&otherCameras](void* setFuncMainApp) {
    reinterpret_cast<PluginSetCallback>(setFuncMainApp)(WebcamCommandCallback);
    for (forms::Button* button : otherCameras) button->Hide();
  });
}

// Room entries 10 and on are the bridge keepers' rooms and the management.
constexpr int kFirstBridgeRoom = 10;

bool OnSiteCameraAllowed(const TF_DLL_main& window) {
  return Fip_listShared->GroupBox15->Visible() || window.AccessCodeEntered() ||
         (Fip_listShared->CheckBox48->Checked() && Fip_listShared->ComboBox2->ItemIndex() >= kFirstBridgeRoom);
}

// A field of a camera's report keeps at most this many bytes.
constexpr size_t kReportFieldBytes = 99;
// Fields up to the ninth comma; a report that has one is dropped.
constexpr size_t kReportFieldsDropped = 10;

// "a,b,<own global address>,c,d" from the receiver's
// "webcam_rcvズーム位置,a,b,c,d"; nothing for any other report.
std::optional<std::string> ZoomFromReport(const std::string& text) {
  std::vector<std::string> fields = text::SplitFields(text, ',', kReportFieldsDropped);
  if (fields.size() == kReportFieldsDropped) return std::nullopt;
  for (std::string& field : fields) field = std::string(text::CutBytes(field, kReportFieldBytes));
  if (fields[0] != sj(u8"webcam_rcvズーム位置")) return std::nullopt;
  fields.resize(5);
  return fields[1] + "," + fields[2] + "," + Fip_listShared->Edit1->Text() + "," + fields[3] + "," + fields[4];
}

}  // namespace

void TF_DLL_main::Button2Click(forms::Component*) {
  if (!OnSiteCameraAllowed(*this)) return talk2e->PostMessageLog(sj(u8"WebCam機能は遠隔の時のみ使用できます。"));
  OpenCameraWindow(*this, Plugin::kWebcam, {Button3, Button6});
}

void TF_DLL_main::Button6Click(forms::Component*) { OpenCameraWindow(*this, Plugin::kWebcamLan, {Button2, Button3}); }

void TF_DLL_main::Button3Click(forms::Component*) { OpenCameraWindow(*this, Plugin::kWebcamRcv, {Button2, Button6}); }

void TF_DLL_main::OnWebcamCommand(const std::string& text) {
  const auto closed = [this](Plugin camera) {
    Slot(camera).Open = false;
    for (forms::Button* button : {Button2, Button3, Button6}) button->Show();
  };
  if (text == sj(u8"アドレス要求")) return SendWebcamIpList();
  if (text == sj(u8"webcamクローズ")) return closed(Plugin::kWebcam);
  if (text == sj(u8"webcam_LANクローズ")) return closed(Plugin::kWebcamLan);
  if (text == sj(u8"webcam_rcvクローズ")) return closed(Plugin::kWebcamRcv);
  if (text == sj(u8"webcam_LANの前面表示")) {
    talk2e->Show();
    for (forms::Form* window : {static_cast<forms::Form*>(Fmoni8_9iShared), static_cast<forms::Form*>(FkaraokeShared)})
      if (window->Visible()) window->Show();
    return;
  }
  if (const std::optional<std::string> zoom = ZoomFromReport(text)) Fip_listShared->Edit70->SetText(*zoom);
}
