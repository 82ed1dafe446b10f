// What the camera plug-ins of the tests share: each keeps every text it is
// handed, as "<export>:<text>" on a line of its own, and calls the program
// back with a text the test gives it. Included by one file per plug-in,
// which gets its own record and the test's exports.
#pragma once
#include <string>

#include "external/plugin_api.h"

namespace {

std::string handed;
HanasoTextCallback programCallback = nullptr;

void Keep(const char* exportName, const char* text) {
  handed += exportName;
  handed += ':';
  handed += text;
  handed += '\n';
}

void KeepCallback(HanasoTextCallback callback) {
  Keep("SetFuncMainApp", "");
  programCallback = callback;
}

}  // namespace

extern "C" {

// What the test reads, its fresh start, and the plug-in's call back.
const char* test_handed() { return handed.c_str(); }
void test_forget() { handed.clear(); }
void test_call_back(const char* text) {
  if (programCallback) programCallback(text);
}
}
