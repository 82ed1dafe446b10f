// A display-PC camera plug-in of the tests.
#include "tests/plugins/camera_recorder.h"

extern "C" {

void dll_webcam_LAN_show(const char* command) { Keep("show", command); }
// Leaves "SetFuncMainApp:" in the record, with nothing after the colon; a later call replaces the
// callback that test_call_back uses.
void dll_webcam_LAN_SetFuncMainApp(HanasoTextCallback callback) { KeepCallback(callback); }
void dll_webcam_LAN_sousa(const char* command) { Keep("sousa", command); }
void dll_webcam_LAN_sndpartnerip(const char* address) { Keep("sndpartnerip", address); }
}
