// The speech-to-text test plug-in "dll_s2t" that records its calls.
#include "external/plugin_api.h"
#include "tests/plugins/recording_plugin.h"

extern "C" {

void dll_s2t_show(const char* command) { Record("dll_s2t_show", command); }
void dll_s2t_SetFuncMainApp(HanasoTextCallback control, HanasoTextCallback text) {
  Record("dll_s2t_SetFuncMainApp", "");
  KeepCallbacks({control, text});
}
void dll_s2t_sndmsg(const char* text) { Record("dll_s2t_sndmsg", text); }
}
