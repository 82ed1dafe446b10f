// The camera plug-ins' wrappers: remote commands, operate commands and
// addresses handed to the on-site camera, the display PC's camera (web_LAN)
// and the home camera receiver (webcam_rcv).
#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

using WebcamExport = void (*)(const char* text);

// A camera plug-in as its messages name it: "webcam" or "webcam_LAN".
struct RemoteCamera {
  const char* Name;
  sys::PluginLibrary& Library;
  bool Open;
};

// The library is loaded from the program folder at every command (a first
// load stays), and a camera whose window is not open is not told anything.
void HandToOpenCamera(const RemoteCamera& camera, const char* exportName, const std::string& command) {
  const std::string name = camera.Name;
  if (!camera.Library.Load(talk2e->ProgramFolder + "dll_" + name + ".so"))
    return talk2e->PostMessageLog("dll_" + name + sj(u8".dllがありません"));
  const auto hand = camera.Library.Find<WebcamExport>(exportName);
  if (!hand) return talk2e->PostMessageLog(sj(u8"関数") + exportName + sj(u8"が見つからない"));
  if (!camera.Open) return talk2e->PostMessageLog("dll_" + name + sj(u8".dllが起動されていません。"));
  hand(command.c_str());
  talk2e->PostMessageLog(name + sj(u8".DLLへ") + command + sj(u8"コマンドを出した。"));
}

// A library its window's start has loaded; until then its functions are
// missing, which a dialog says.
void HandToLoadedCamera(const sys::PluginLibrary& library, const char* exportName, const std::string& text) {
  const auto hand = library.Find<WebcamExport>(exportName);
  if (!hand) return forms::ShowMessage(sj(u8"関数") + exportName + sj(u8"が見つからない"));
  hand(text.c_str());
}

}  // namespace

void TF_DLL_main::ShowWebcamCommand(const std::string& command) {
  HandToOpenCamera({"webcam", WebcamLibrary, WebcamOpen()}, "dll_webcam_show", command);
}

void TF_DLL_main::OperateWebcam(const std::string& command) {
  HandToOpenCamera({"webcam", WebcamLibrary, WebcamOpen()}, "dll_webcam_sousa", command);
}

void TF_DLL_main::OperateWebcamLan(const std::string& command) {
  HandToOpenCamera({"webcam_LAN", WebcamLanLibrary, WebcamLanCreated}, "dll_webcam_LAN_sousa", command);
}

void TF_DLL_main::ShowWebcamLanCommand(const std::string& command) {
  HandToLoadedCamera(WebcamLanLibrary, "dll_webcam_LAN_show", command);
}

void TF_DLL_main::RouteWebcamShowCommand(const std::string& command) {
  if (WebcamLanRemoteTicked && WebcamLanRemoteTicked())
    ShowWebcamLanCommand(command);
  else
    ShowWebcamCommand(command);
}

void TF_DLL_main::RouteWebcamOperateCommand(const std::string& command) {
  if (WebcamLanRemoteTicked && WebcamLanRemoteTicked())
    OperateWebcamLan(command);
  else
    OperateWebcam(command);
}

void TF_DLL_main::SendWebcamLeaderIp(const std::string& text) {
  HandToLoadedCamera(WebcamLibrary, "dll_webcam_sndleaderip", text);
}

void TF_DLL_main::SendWebcamRcvIp(const std::string& text) {
  HandToLoadedCamera(WebcamRcvLibrary, "dll_webcam_rcv_sndip", text);
}

void TF_DLL_main::SendWebcamLanPartnerIp(const std::string& text) {
  HandToLoadedCamera(WebcamLanLibrary, "dll_webcam_LAN_sndpartnerip", text);
}
