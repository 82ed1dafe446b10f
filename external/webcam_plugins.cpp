#include "external/dll_main.h"

void TF_DLL_main::ShowWebcamCommand(const std::string&) {}
void TF_DLL_main::ShowWebcamLanCommand(const std::string&) {}
void TF_DLL_main::RouteWebcamShowCommand(const std::string&) {}
void TF_DLL_main::RouteWebcamOperateCommand(const std::string&) {}
void TF_DLL_main::SendWebcamLeaderIp(const std::string&) {}
void TF_DLL_main::SendWebcamRcvIp(const std::string&) {}
void TF_DLL_main::SendWebcamLanPartnerIp(const std::string&) {}
