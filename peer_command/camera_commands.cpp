// The camera codes of the numbered remote commands: each hands a command
// text to one of the camera plug-ins' wrappers of the external tools window.
#include <string>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "peer_command/numeric_command_table.h"
#include "platform/text/cp932.h"

namespace {

// Which wrapper a code's command text goes to.
enum class CameraRoute {
  OnSite,         // always the on-site camera
  ShowRouted,     // the display PC's camera while "web_LANを遠隔操作" is ticked, else the on-site one
  OperateRouted,  // likewise, to the operate exports
  DisplayPc,      // always the display PC's camera
};

struct CameraCommand {
  int Code;
  const char8_t* Label;
  CameraRoute Route;
  // The command's fields 1 to LastField follow the code in the text handed on.
  int LastField = 0;
  // Texts of their own, where the label's pattern does not give them.
  const char8_t* Received = nullptr;
  const char8_t* Answer = nullptr;
};

using enum CameraRoute;

const CameraCommand kCameraCommands[] = {
    {6, u8"画質荒い", OnSite, 0, u8"★webcamの「画質荒い」チェツクonにする遠隔操作命令を受信した："},
    {7, u8"画質標準", OnSite, 0, u8"★webcamの「画質標準」チェツクonにする遠隔操作命令を受信した："},
    {8, u8"表示間隔2秒", OnSite},
    {9, u8"表示間隔4秒", OnSite},
    {10, u8"表示間隔10秒", OnSite},
    {11, u8"均等送信on", OnSite},
    {12, u8"均等送信off", OnSite},
    {13, u8"送信開始", ShowRouted},
    {14, u8"送信停止", ShowRouted},
    {16, u8"ズーム位置A", ShowRouted},
    {17, u8"ズーム位置S", ShowRouted},
    {18, u8"ズーム位置D", ShowRouted},
    {19, u8"ズーム位置F", ShowRouted},
    {20, u8"ズーム位置移動量250", ShowRouted},
    {21, u8"ズーム位置移動量100", ShowRouted},
    {22, u8"ズーム位置移動量10", ShowRouted},
    {23, u8"画素数30", ShowRouted},
    {24, u8"画素数130", ShowRouted},
    {25, u8"画素数200", ShowRouted},
    {26, u8"画素数300", ShowRouted},
    {27, u8"VGAボタン", ShowRouted},
    {28, u8"横始点増加", ShowRouted},
    {29, u8"横始点減少", ShowRouted},
    {30, u8"縦始点増加", ShowRouted},
    {31, u8"縦始点減少", ShowRouted},
    {32, u8"横長さ増加", ShowRouted},
    {33, u8"横長さ減少", ShowRouted},
    {34, u8"縦長さ増加", ShowRouted},
    {35, u8"縦長さ減少", ShowRouted},
    {36, u8"USBカメラ開始", ShowRouted},
    {37, u8"USBカメラ停止", ShowRouted},
    {39, u8"画質奇麗", OnSite, 0, u8"★webcamの「画質奇麗」チェツクonにする遠隔操作命令を受信した："},
    {40, u8"表示間隔1秒", OnSite},
    {41, u8"1倍", ShowRouted},
    {42, u8"2倍", OperateRouted, 3},
    {43, u8"3倍", OperateRouted, 3},
    {44, u8"4倍", OperateRouted, 3},
    {46, u8"全員に送信○", OnSite},
    {47, u8"webcam_rcvズーム位置", OperateRouted, 5},
    {48, nullptr, DisplayPc, 0, u8"★webcam_LANの画像を「消す」遠隔操作命令を受信した：",
     u8"☆【webcam_LANの画像を「消す」の応答】"},
    {49, nullptr, DisplayPc, 0, u8"★webcam_LANの画像を「出す」遠隔操作命令を受信した：",
     u8"☆【webcam_LANの画像を「出す」の応答】"},
    {51, u8"ズーム位置移動量50", ShowRouted},
    {56, u8"ビデオカメラ", ShowRouted, 0, nullptr, u8"☆【「画素数ビデオカメラ」の応答】"},
};

std::string LabelReceived(const char8_t* label) {
  return sj(u8"★webcamの「") + sj(label) + sj(u8"」の遠隔操作命令を受信した：");
}

std::string LabelAnswer(const char8_t* label) { return sj(u8"☆【「") + sj(label) + sj(u8"」の応答】"); }

std::string ReceivedText(const CameraCommand& camera) {
  return camera.Received ? sj(camera.Received) : LabelReceived(camera.Label);
}

std::string AnswerText(const CameraCommand& camera) {
  return camera.Answer ? sj(camera.Answer) : LabelAnswer(camera.Label);
}

std::string CommandText(const CameraCommand& camera, const PeerCommandDatagram& command) {
  std::string text = std::to_string(camera.Code);
  for (int field = 1; field <= camera.LastField; ++field) text += "," + command.Field[static_cast<size_t>(field)];
  return text;
}

void HandToCamera(CameraRoute route, const std::string& text) {
  switch (route) {
    case OnSite: return F_DLL_main->ShowWebcamCommand(text);
    case ShowRouted: return F_DLL_main->RouteWebcamShowCommand(text);
    case OperateRouted: return F_DLL_main->RouteWebcamOperateCommand(text);
    case DisplayPc: return F_DLL_main->ShowWebcamLanCommand(text);
  }
}

// The home camera receiver is told the operator's address, when it is one.
void SendOperatorToHomeCamera(TFip_list&, const PeerCommandDatagram& command, bool) {
  const std::string& address = command.Field[3];
  if (talk2e->CheckIpAddress(address) == 0) F_DLL_main->SendWebcamRcvIp(address);
}

// The on-site camera sends to the operator's PC alone.
void SendToOperatorOnly(TFip_list&, const PeerCommandDatagram& command, bool) {
  F_DLL_main->SendWebcamLeaderIp(command.Field[3]);
  F_DLL_main->ShowWebcamCommand("45");
}

// The display PC's camera sends its picture to this PC's partner. A remote
// command shows no dialog: nobody may be at this PC to close it.
void TargetPartnerWithDisplayCamera(TFip_list& window, const PeerCommandDatagram&, bool) {
  if (!window.SetWebLanTargetToPartner()) talk2e->PostMessageLog(sj(u8"パートナーがいません。"));
}

}  // namespace

void AddCameraCommands(NumericCommandTable& table) {
  for (const CameraCommand& camera : kCameraCommands)
    table[static_cast<size_t>(camera.Code)] = {
        ReceivedText(camera), 0, AnswerText(camera),
        [&camera](TFip_list&, const PeerCommandDatagram& command, bool) {
          HandToCamera(camera.Route, CommandText(camera, command));
        }};
  table[38] = {sj(u8"★「webcam_rcv」の「DT送信依頼」遠隔操作を受信した："), 0, sj(u8"☆【「DT送信依頼」の応答】"),
               SendOperatorToHomeCamera};
  table[45] = {LabelReceived(u8"指定メンバーのみ送信●"), 0, LabelAnswer(u8"指定メンバーのみ送信●"), SendToOperatorOnly};
  table[50] = {sj(u8"★webcam_LANの「画像送信先IPセット」を遠隔操作命令を受信した："), 0,
               sj(u8"☆【webcam_LANの「画像送信先IPセット」の応答】"), TargetPartnerWithDisplayCamera};
}
