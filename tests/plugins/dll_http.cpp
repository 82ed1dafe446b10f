// A browser plug-in of the tests: it keeps the commands it is shown and
// calls the program back with a text the test gives it.
#include <string>

namespace {

std::string shown;
void (*programCallback)(const char*) = nullptr;

}  // namespace

extern "C" {

void dll_http_show(const char* command) {
  shown += command;
  shown += '\n';
}

void dll_http_SetFuncMainApp(void (*callback)(const char*)) { programCallback = callback; }

// What the test reads and sends.
const char* test_shown() { return shown.c_str(); }
void test_call_back(const char* text) {
  if (programCallback) programCallback(text);
}
}
