// The relay companion's close: its window is told "close" and its library
// freed, so that the next start opens it anew.
#include "external/dll_main.h"
#include "external/plugin_api.h"

void TF_DLL_main::CloseRelayDll() {
  ShowRelayWindow("close");
  FreePlugin(Plugin::kRelay);
}
