#pragma once
// The place in the program that posts a notice, taken at the call when it is
// a default argument; the message log counts the notices of one place as one
// kind. (std::source_location would do, but the clang of the instrumented
// build cannot give it with this standard library; both compilers have the
// builtins.)
struct NoticePlace {
  NoticePlace(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) : File(file), Line(line) {}
  const char* File;
  unsigned Line;
};
