// The voice-call plug-in: its start, the lines, live input and display
// commands it is given, and its five callbacks.
#include <string>

#include "external/dll_main.h"
#include "external/plugin_api.h"
#include "external/plugin_callbacks.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

int QuoskCommit(const char* text) {
  TF_DLL_main::CallOnUiThread(text, &TF_DLL_main::OnQuoskCommit);
  return 0;
}

int QuoskShow(const char* text, const char*) {
  TF_DLL_main::CallOnUiThread(text, &TF_DLL_main::OnQuoskShow);
  return 0;
}

}  // namespace

// The plug-in opens once: its window and callbacks are there until shutdown,
// and a second Modeless would open a second window.
void TF_DLL_main::Button1Click(forms::Component*) {
  if (PluginOpen(Plugin::kQuosk)) return talk2e->PostMessageLog(sj(u8"【PelnoDLL】Quoskは起動しています。"));
  if (!LoadPlugin(Plugin::kQuosk)) return talk2e->PostMessageLog(sj(u8"【PelnoDLL】quosk.dllがありません"));
  if (HomeInputWithoutBridge && HomeInputWithoutBridge() && !AccessCodeEntered())
    return talk2e->PostMessageLog(
        sj(u8"QuoskはIPアドレスリストと同時には使えません。離脱してIPアドレスリストを消してください。"));
  const auto modeless = FindExport<QuoskModelessExport>(Plugin::kQuosk, "Modeless");
  if (!modeless) return ReportMissingExport("Modeless");
  modeless(this, &PluginCallback<&TF_DLL_main::OnQuoskLog>, &QuoskCommit, &QuoskShow,
           &PluginCallback<&TF_DLL_main::OnQuoskCommand>, &PluginCallback<&TF_DLL_main::OnQuoskHint>);
  Slot(Plugin::kQuosk).Open = true;
}

void TF_DLL_main::QuoskSendMessage(const std::string& text) {
  CallOpenPlugin(Plugin::kQuosk, "sub_skype_sendmessage", text, false);
}

void TF_DLL_main::QuoskSendMonitor(const std::string& text) {
  CallOpenPlugin(Plugin::kQuosk, "sub_skype_monitor", text, false);
}

void TF_DLL_main::QuoskSendUndo(const std::string& text) { CallOpenPlugin(Plugin::kQuosk, "sub_skype_undo", text, false); }

void TF_DLL_main::OnQuoskLog(const std::string& text) { talk2e->PostMessageLog(sj(u8"【PelnoDLL】") + text); }

void TF_DLL_main::OnQuoskCommit(const std::string& text) {
  if (SendOwnDisplayLine) SendOwnDisplayLine(text);
}

// Shown as the own line, without going back to the plug-in.
void TF_DLL_main::OnQuoskShow(const std::string& text) {
  talk2e->ShowReceivedLine(talk2e->Edit35->Text(), text, true, false);
}

void TF_DLL_main::OnQuoskCommand(const std::string& text) {
  if (text == "$undo$") {
    talk2e->UndoMemberEntry(0);
    if (SendUndoToMembers) SendUndoToMembers();
    return;
  }
  const bool erase = text == "$del$";
  if (!erase && text != "$cls$") return;
  if (erase)
    talk2e->EraseTypistChar(0);
  else
    talk2e->ClearDisplayLocal();
  if (SendDisplayCommandToMembers) SendDisplayCommandToMembers(erase ? "del" : "cls");
}

void TF_DLL_main::OnQuoskHint(const std::string& text) { talk2e->RichEdit27->SetText(text); }
