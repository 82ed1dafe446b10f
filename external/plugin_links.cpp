// What the main window hands the voice-call plug-in.
#include <string>

#include "external/dll_main.h"

void TF_DLL_main::QuoskSendUndo(const std::string& text) {
  if (QuoskReceiveUndo) QuoskReceiveUndo(text);
}
