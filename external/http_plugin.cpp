// The web server plug-in: its start in place of the built-in caption
// server, the caption page, settings and address it is given, and its
// requests.
#include <string>

#include "external/dll_main.h"
#include "external/plugin_api.h"
#include "external/plugin_callbacks.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

void TF_DLL_main::Button4Click(forms::Component*) { StartHttpDll(); }

void TF_DLL_main::StartHttpDll() {
  const bool started = OpenPluginWindow(Plugin::kHttp, [](void* setFuncMainApp) {
    reinterpret_cast<PluginSetCallback>(setFuncMainApp)(&PluginCallback<&TF_DLL_main::OnHttpCommand>);
  });
  // The plug-in serves the browsers in place of the built-in server.
  if (started && !talk2e->CheckBox88->Checked() && StopBuiltInHttpServer) StopBuiltInHttpServer();
}

// Nothing while the library was never loaded: its start has reported that.
void TF_DLL_main::ShowHttpDll(const std::string& command) {
  if (!Slot(Plugin::kHttp).Library.Loaded()) return;
  const auto show = FindExport<PluginTextExport>(Plugin::kHttp, "dll_http_show");
  if (!show) return ReportMissingExport("dll_http_show");
  show(command.c_str());
}

void TF_DLL_main::SendHttpDllText(const std::string& page) { CallOpenPlugin(Plugin::kHttp, "dll_http_sndmsg", page, false); }

void TF_DLL_main::SendHttpSettings() {
  if (!talk2e->StartupComplete || !WriteSettingsForHttpPlugin) return;
  talk2e->Memo5->Lines().Clear();
  WriteSettingsForHttpPlugin();
  CallOpenPlugin(Plugin::kHttp, "dll_http_sndmsg_setting", talk2e->Memo5->Text(), true);
}

void TF_DLL_main::SendHttpIp() {
  if (!talk2e->StartupComplete) return;
  CallOpenPlugin(Plugin::kHttp, "dll_http_sndmsg_ip", talk2e->Edit35->Text(), true);
}

void TF_DLL_main::OnHttpCommand(const std::string& text) {
  if (text == sj(u8"httpクローズ")) {
    Edit2->SetText(text);
    Slot(Plugin::kHttp).Open = false;
    talk2e->CheckBox116->SetChecked(false);
    talk2e->GroupBox87->SetVisible(true);
  } else if (text == sj(u8"表示設定要求")) {
    Edit2->SetText(text);
    SendHttpSettings();
  } else if (text == sj(u8"IPアドレス要求")) {
    Edit2->SetText(text);
    SendHttpIp();
  }
}
