// A relay companion of the tests: it keeps the window commands it is given.
#include <string>

namespace {

std::string shown;

}  // namespace

extern "C" {

void dll_telecom_show(const char* command) {
  shown += command;
  shown += '\n';
}

const char* test_shown() { return shown.c_str(); }
}
