// An on-site camera plug-in of the tests.
#include "tests/plugins/camera_recorder.h"

extern "C" {

// The record names the export without the library's prefix, so a call with "new" leaves the line
// "show:new" in the record.
void dll_webcam_show(const char* command) { Keep("show", command); }
void dll_webcam_SetFuncMainApp(HanasoTextCallback callback) { KeepCallback(callback); }
void dll_webcam_sousa(const char* command) { Keep("sousa", command); }
void dll_webcam_sndleaderip(const char* address) { Keep("sndleaderip", address); }
void dll_webcam_sndip(const char* ipList) { Keep("sndip", ipList); }
}
