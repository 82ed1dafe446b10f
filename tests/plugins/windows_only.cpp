// A test plug-in with only the window exports of every library (and the
// voice-call plug-in's Modeless): copied under a library's name, it opens
// but lacks every export that sends a text.
#include "external/plugin_api.h"

extern "C" {

void Modeless(void*, HanasoTextCallback, HanasoLineCallback, HanasoShowCallback, HanasoTextCallback,
              HanasoTextCallback) {}
void dll_http_show(const char*) {}
void dll_http_SetFuncMainApp(HanasoTextCallback) {}
void dll_ttc_show(const char*) {}
void dll_ttc_SetFuncMainApp(HanasoTextCallback, HanasoTextCallback) {}
void dll_col_show(const char*) {}
void dll_col_SetFuncMainApp(HanasoTextCallback, HanasoTextCallback) {}
void dll_s2t_show(const char*) {}
void dll_s2t_SetFuncMainApp(HanasoTextCallback, HanasoTextCallback) {}
void dll_telecom_show(const char*) {}
void dll_telecom_SetFuncMainApp(HanasoTextCallback, HanasoTextCallback) {}
}
