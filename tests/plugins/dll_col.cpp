// A caption-bridge-shaped test plug-in "dll_col" that records its calls.
#include "external/plugin_api.h"
#include "tests/plugins/recording_plugin.h"

extern "C" {

void dll_col_show(const char* command) { Record("dll_col_show", command); }
void dll_col_SetFuncMainApp(HanasoTextCallback control, HanasoTextCallback text) {
  Record("dll_col_SetFuncMainApp", "");
  KeepCallbacks({control, text});
}
void dll_col_sndmsg(const char* text) { Record("dll_col_sndmsg", text); }
}
