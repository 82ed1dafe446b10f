// A caption-bridge-shaped test plug-in "dll_ttc" that records its calls.
#include "external/plugin_api.h"
#include "tests/plugins/recording_plugin.h"

extern "C" {

void dll_ttc_show(const char* command) { Record("dll_ttc_show", command); }
void dll_ttc_SetFuncMainApp(HanasoTextCallback control, HanasoTextCallback text) {
  Record("dll_ttc_SetFuncMainApp", "");
  KeepCallbacks({control, text});
}
void dll_ttc_sndmsg(const char* text) { Record("dll_ttc_sndmsg", text); }
}
