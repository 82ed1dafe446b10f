// The start of the relay companion: its library from the program folder and
// its window.
#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

using RelayShow = void (*)(const char* command);

}  // namespace

void TF_DLL_main::StartRelay() {
  if (!LoadPlugin(Plugin::kRelay)) {
    forms::ShowMessage(sj(u8"dll_tarvik.dllがありません"));
    return;
  }
  const auto show = FindExport<RelayShow>(Plugin::kRelay, "dll_telecom_show");
  if (!show) {
    forms::ShowMessage(sj(u8"関数dll_telecom_showが見つからない"));
    return;
  }
  show(RelayWindowOpen ? "show" : "new");
  RelayWindowOpen = true;
}
