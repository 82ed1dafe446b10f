#pragma once
// What the recording test plug-ins share: the record of every call made to
// them, the callbacks they were handed, and the exports through which a test
// reads the record and makes the plug-in call back, on the test's thread or
// on a thread of the plug-in's own.
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "external/plugin_api.h"

namespace {

std::string calls;
// By the position the program handed them in.
std::vector<std::function<void(const char*)>> callbacks;

// One line per call: "name(text)", with CR and LF of the text as "\r" and
// "\n"; a null text, which the program must never pass, shows as "name(null)".
void Record(const char* name, const char* text) {
  calls += name;
  if (!text) {
    calls += "(null)\n";
    return;
  }
  calls += '(';
  for (const char* c = text; *c; ++c) calls += *c == '\r' ? "\\r" : *c == '\n' ? "\\n" : std::string(1, *c);
  calls += ")\n";
}

void KeepCallbacks(std::vector<std::function<void(const char*)>> given) { callbacks = std::move(given); }

void CallBack(int which, const char* text) {
  if (which >= 0 && which < static_cast<int>(callbacks.size()) && callbacks[which]) callbacks[which](text);
}

}  // namespace

extern "C" {

const char* test_calls() { return calls.c_str(); }
void test_reset() { calls.clear(); }
void test_call_back(int which, const char* text) { CallBack(which, text); }
// The callback runs on a thread of its own, which has ended when this returns.
void test_call_back_from_thread(int which, const char* text) {
  std::thread([which, copy = std::string(text)] { CallBack(which, copy.c_str()); }).join();
}
}

// The three exports of a library shaped like the caption bridges
// ("dll_<name>_show", "_SetFuncMainApp" with a control and a text callback,
// "_sndmsg"), each recording its call.
#define HANASO_RECORDING_BRIDGE_SHAPED_PLUGIN(name)                                            \
  extern "C" {                                                                                 \
  void dll_##name##_show(const char* command) { Record("dll_" #name "_show", command); }       \
  void dll_##name##_SetFuncMainApp(HanasoTextCallback control, HanasoTextCallback text) {      \
    Record("dll_" #name "_SetFuncMainApp", "");                                                \
    KeepCallbacks({control, text});                                                            \
  }                                                                                            \
  void dll_##name##_sndmsg(const char* text) { Record("dll_" #name "_sndmsg", text); }         \
  }
