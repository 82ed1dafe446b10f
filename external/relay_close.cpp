// The relay companion's close and feed information, as far as the main
// window's no-log modes use them.
#include "external/dll_main.h"

// Its library goes with its send entry.
void TF_DLL_main::CloseRelayDll() {
  if (RelayCompanionOpen()) RelayCompanionSend = nullptr;
}
