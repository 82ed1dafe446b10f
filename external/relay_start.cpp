// The start of the relay companion: its library from the program folder, its
// window and callbacks, and the own global address its packets carry.
#include "external/dll_main.h"
#include "external/plugin_api.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

// Loads the relay plug-in, opens its window, registers two callbacks and settles the global
// address for packet headers. The callbacks pass their text through CallOnUiThread, so the
// handlers can touch the form's controls.
void RelayControlCallback(const char* text) { TF_DLL_main::CallOnUiThread(text, &TF_DLL_main::OnRelayControl); }
void RelayDataCallback(const char* text) { TF_DLL_main::CallOnUiThread(text, &TF_DLL_main::OnRelayData); }

}  // namespace

void TF_DLL_main::Button49Click(forms::Component*) {
  Edit22->SetText("");
  Edit22->SetVisible(true);
  StartRelay();
  // Hidden again here because StartRelay has several early returns.
  Edit22->SetVisible(false);
}

void TF_DLL_main::StartRelay() {
  if (!LoadPlugin(Plugin::kRelay)) return forms::ShowMessage(sj(u8"dll_tarvik.dllがありません"));
  const auto show = FindExport<PluginTextExport>(Plugin::kRelay, "dll_telecom_show");
  if (!show) return ReportMissingExport("dll_telecom_show");
  // Placed after the library and export checks, so a failed load does not take the LAN side to
  // rest.
  if (OnTakeRest) OnTakeRest();
  if (!talk2e->CheckBox127->Checked())
    forms::ShowMessage(sj(u8"「お休みボタン」を押しました。LAN側は通信しません。"));
  PluginSlot& slot = Slot(Plugin::kRelay);
  // The first start creates the window with "new"; later ones send "show", even if registering the
  // callbacks failed before.
  show(slot.Open ? "show" : "new");
  slot.Open = true;
  const auto setCallbacks = FindExport<PluginSetCallbacks>(Plugin::kRelay, "dll_telecom_SetFuncMainApp");
  if (!setCallbacks) return ReportMissingExport("dll_telecom_SetFuncMainApp");
  setCallbacks(RelayControlCallback, RelayDataCallback);
  FetchRelayGlobalAddress();
  if (talk2e->CheckBox99->Checked()) {
    talk2e->PostMessageLog(sj(u8"「Tarvik」を起動したので「表示落ち防止」チェックを外しました。"));
    talk2e->CheckBox99->SetChecked(false);
  }
}

void TF_DLL_main::FetchRelayGlobalAddress() {
  if (OnFetchGlobalIp) OnFetchGlobalIp();
  // A result other than 0 means the address was refused, and kNoGlobalAddress replaces it.
  if (OnCheckInternetAddress &&
      OnCheckInternetAddress(Fip_listShared->Edit1->Text(), sj(u8"グローバルアドレスＩＰアドレス")) != 0)
    Fip_listShared->Edit1->SetText(kNoGlobalAddress);
  Edit20->SetText(Fip_listShared->Edit1->Text());
}

void TF_DLL_main::CheckBox1Click(forms::Component*) {
  if (CheckBox1->Checked()) FetchRelayGlobalAddress();
}
