// What the relay companion gets of the own committed line.
#include <string>

#include "external/dll_main.h"

void TF_DLL_main::CopyCommittedLineToRelay(const std::string& text, bool palette) {}
