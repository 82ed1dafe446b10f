#pragma once
// A test that cannot run for what this machine lacks (root, or the
// namespaces that take root; a program scripts/setup.sh installs; a port
// another program holds) skips itself where a developer runs the suite.
// Where CI runs it (CI=true), which has root and every package, the same
// lack fails the test: a CI run never passes with a test unrun.
//
//   if (!network) HANASO_SKIP_FOR_LACK() << "needs root for a network namespace of its own";
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace hanaso_test {

inline bool RunByCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string_view(ci) == "true";
}

inline ::testing::TestPartResult::Type ResultOfALack() {
  return RunByCi() ? ::testing::TestPartResult::kFatalFailure : ::testing::TestPartResult::kSkip;
}

inline const char* NoteOfALack() { return RunByCi() ? "Failed: CI=true, where nothing a test needs may lack" : ""; }

}  // namespace hanaso_test

// Ends the test (or its SetUp) skipped, or failed under CI; the reason follows with <<.
#define HANASO_SKIP_FOR_LACK() \
  return GTEST_MESSAGE_AT_(__FILE__, __LINE__, ::hanaso_test::NoteOfALack(), ::hanaso_test::ResultOfALack())
