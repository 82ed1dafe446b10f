// The web server test plug-in "dll_http": it records its calls, keeps the
// window commands it is shown apart, and calls the program back with a text
// the test gives it.
#include <string>

#include "external/plugin_api.h"
#include "tests/plugins/recording_plugin.h"

namespace {

std::string shown;

}  // namespace

extern "C" {

void dll_http_show(const char* command) {
  Record("dll_http_show", command);
  shown += command;
  shown += '\n';
}
void dll_http_SetFuncMainApp(HanasoTextCallback callback) {
  Record("dll_http_SetFuncMainApp", "");
  KeepCallbacks({callback});
}
void dll_http_sndmsg(const char* page) { Record("dll_http_sndmsg", page); }
void dll_http_sndmsg_setting(const char* settings) { Record("dll_http_sndmsg_setting", settings); }
void dll_http_sndmsg_ip(const char* address) { Record("dll_http_sndmsg_ip", address); }

// The window commands alone, one a line.
const char* test_shown() { return shown.c_str(); }
}
