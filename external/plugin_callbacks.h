#pragma once
// The callbacks the plug-in libraries are handed: each passes its text on to
// a handler of the external tools window on the user-interface thread.
#include <string>

#include "external/dll_main.h"

// Copies the text, cut to kMaxPluginTextBytes (whole characters), and runs
// the handler with it on the user-interface thread. A null text is empty.
void PassPluginText(const char* text, void (TF_DLL_main::*handler)(const std::string&));

// A callback of the library shape "one text, nothing returned" for a handler.
template <void (TF_DLL_main::*Handler)(const std::string&)>
void PluginCallback(const char* text) {
  PassPluginText(text, Handler);
}
