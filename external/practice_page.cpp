// The team-input practice page: the partner program's practice driven
// through the send box.
#include "external/dll_main.h"

void TF_DLL_main::BuildPracticeSettingsCommand() {}
void TF_DLL_main::ShowPracticeRemoteControls() {}
void TF_DLL_main::HidePracticeRemoteControls() {}
