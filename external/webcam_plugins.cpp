// The camera plug-ins' wrappers: remote commands, operate commands, the
// member list and addresses handed to the on-site camera, the display PC's
// camera (webcam_LAN) and the home camera receiver (webcam_rcv).
#include <string>

#include "external/dll_main.h"
#include "external/plugin_api.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// "webcam" for "dll_webcam": the name the command reports give the camera.
std::string ReportName(const PluginSlot& slot) { return std::string(slot.Name).substr(4); }

// The library is loaded from the program folder at every command (the one
// handle stays), and a camera whose window is not open is told nothing.
void HandToOpenCamera(TF_DLL_main& window, Plugin camera, const char* exportName, const std::string& command) {
  const PluginSlot& slot = window.Slot(camera);
  if (!window.LoadPlugin(camera)) return talk2e->PostMessageLog(slot.Name + sj(u8".dllがありません"));
  const auto hand = window.FindExport<PluginTextExport>(camera, exportName);
  if (!hand) return window.ReportMissingExport(exportName, false);
  if (!slot.Open) return talk2e->PostMessageLog(slot.Name + sj(u8".dllが起動されていません。"));
  hand(command.c_str());
  talk2e->PostMessageLog(ReportName(slot) + sj(u8".DLLへ") + command + sj(u8"コマンドを出した。"));
}

// A library its window's start has loaded; until then its functions are
// missing. Peer commands run these: the absence is logged, once.
void HandToLoadedCamera(TF_DLL_main& window, Plugin camera, const char* exportName, const std::string& text) {
  const auto hand = window.FindExport<PluginTextExport>(camera, exportName);
  if (!hand) return window.ReportMissingExport(exportName, false);
  hand(text.c_str());
}

// A member is of use to the on-site camera when it is reached over the
// internet: bridged, or this PC in remote mode, or bridging with home input.
bool ListedForCamera(const MemberSlot& member) {
  return member.Enable->Checked() && (member.Bridge->Checked() || Fip_listShared->CheckBox48->Checked() ||
                                      (Fip_listShared->GroupBox5->Visible() && Fip_listShared->GroupBox21->Visible()));
}

// The eight member addresses, then the eight names, comma-separated; a slot
// not listed gives two empty fields.
std::string WebcamIpList(const MemberSlots& members) {
  std::string addresses, names;
  for (size_t k = 0; k < members.size(); ++k) {
    const MemberSlot& member = members[k];
    const bool listed = ListedForCamera(member);
    const std::string separator = k == 0 ? "" : ",";
    addresses += separator + (listed ? member.Address->Text() : "");
    names += separator + (listed ? member.Name->Text() : "");
  }
  return addresses + "," + names;
}

}  // namespace

void TF_DLL_main::ShowWebcamCommand(const std::string& command) {
  HandToOpenCamera(*this, Plugin::kWebcam, "dll_webcam_show", command);
}

void TF_DLL_main::OperateWebcam(const std::string& command) {
  HandToOpenCamera(*this, Plugin::kWebcam, "dll_webcam_sousa", command);
}

void TF_DLL_main::OperateWebcamLan(const std::string& command) {
  HandToOpenCamera(*this, Plugin::kWebcamLan, "dll_webcam_LAN_sousa", command);
}

// Peer commands reach it on a PC that may never have loaded the library:
// its absence is logged once, never a box that waits for someone at this PC.
void TF_DLL_main::ShowWebcamLanCommand(const std::string& command) {
  const auto show = FindExport<PluginTextExport>(Plugin::kWebcamLan, "dll_webcam_LAN_show");
  if (!show) return ReportMissingExport("dll_webcam_LAN_show", false);
  show(command.c_str());
}

void TF_DLL_main::RouteWebcamShowCommand(const std::string& command) {
  if (Fip_listShared->CheckBox28->Checked())
    ShowWebcamLanCommand(command);
  else
    ShowWebcamCommand(command);
}

void TF_DLL_main::RouteWebcamOperateCommand(const std::string& command) {
  if (Fip_listShared->CheckBox28->Checked())
    OperateWebcamLan(command);
  else
    OperateWebcam(command);
}

void TF_DLL_main::SendWebcamIpList() {
  HandToLoadedCamera(*this, Plugin::kWebcam, "dll_webcam_sndip", WebcamIpList(talk2e->Members));
}

void TF_DLL_main::SendWebcamLeaderIp(const std::string& text) {
  HandToLoadedCamera(*this, Plugin::kWebcam, "dll_webcam_sndleaderip", text);
}

void TF_DLL_main::SendWebcamRcvIp(const std::string& text) {
  HandToLoadedCamera(*this, Plugin::kWebcamRcv, "dll_webcam_rcv_sndip", text);
}

void TF_DLL_main::SendWebcamLanPartnerIp(const std::string& text) {
  HandToLoadedCamera(*this, Plugin::kWebcamLan, "dll_webcam_LAN_sndpartnerip", text);
}
