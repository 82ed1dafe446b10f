// An on-site camera plug-in of the tests: it keeps every text it is handed,
// each as "<export>:<text>" on a line of its own.
#include <string>

namespace {

std::string handed;

void Keep(const char* exportName, const char* text) {
  handed += exportName;
  handed += ':';
  handed += text;
  handed += '\n';
}

}  // namespace

extern "C" {

void dll_webcam_show(const char* command) { Keep("show", command); }
void dll_webcam_sousa(const char* command) { Keep("sousa", command); }
void dll_webcam_sndleaderip(const char* address) { Keep("sndleaderip", address); }

// What the test reads, and its fresh start.
const char* test_handed() { return handed.c_str(); }
void test_forget() { handed.clear(); }
}
