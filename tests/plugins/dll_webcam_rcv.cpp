// A home camera receiver plug-in of the tests.
#include "tests/plugins/camera_recorder.h"

extern "C" {

void dll_webcam_rcv_show(const char* command) { Keep("show", command); }
void dll_webcam_rcv_SetFuncMainApp(HanasoTextCallback callback) { KeepCallback(callback); }
void dll_webcam_rcv_sndip(const char* address) { Keep("sndip", address); }
}
