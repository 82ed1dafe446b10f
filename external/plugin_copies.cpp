// What the plug-ins get of the lines shown on the own display.
#include <string>

#include "external/dll_main.h"

void TF_DLL_main::CopyCommittedLineToPlugins(const std::string& text) {}
