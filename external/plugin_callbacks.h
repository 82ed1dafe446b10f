#pragma once
// The callbacks the plug-in libraries are handed: each passes its text on to
// a handler of the external tools window on the user-interface thread.
#include <string>

#include "external/dll_main.h"

// A callback of the library shape "one text, nothing returned" for a handler.
template <void (TF_DLL_main::*Handler)(const std::string&)>
void PluginCallback(const char* text) {
  TF_DLL_main::CallOnUiThread(text, Handler);
}
