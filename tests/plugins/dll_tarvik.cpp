// A relay companion of the tests: it keeps the window commands and the texts
// it is given, and calls the program back with texts the test gives it, on
// the caller's thread or on a thread of its own.
#include <string>
#include <thread>
#include <vector>

namespace {

using Callback = void (*)(const char*);

std::string shown;
std::vector<std::string> sent;
Callback controlCallback = nullptr;
Callback dataCallback = nullptr;

void Call(Callback callback, const char* text) {
  if (callback) callback(text);
}

}  // namespace

extern "C" {

void dll_telecom_show(const char* command) {
  shown += command;
  shown += '\n';
}

void dll_telecom_SetFuncMainApp(Callback control, Callback data) {
  controlCallback = control;
  dataCallback = data;
}

void dll_telecom_sndmsg(const char* text) { sent.emplace_back(text); }

// What the test reads and sends.
const char* test_shown() { return shown.c_str(); }
int test_sent_count() { return static_cast<int>(sent.size()); }
const char* test_sent(int index) { return sent.at(static_cast<size_t>(index)).c_str(); }
void test_reset() {
  shown.clear();
  sent.clear();
}
void test_control(const char* text) { Call(controlCallback, text); }
void test_data(const char* text) { Call(dataCallback, text); }
void test_data_from_thread(const char* text) {
  std::thread caller(Call, dataCallback, text);
  caller.join();
}
}
