#pragma once
// Helpers shared by the controls' implementations.
#include <functional>
#include <string>
#include <utility>

namespace text {
class Strings;
}

namespace forms::detail {

// Stores value in field; true when that changed it (setters notify only then).
template <class T, class U>
bool Replace(T& field, U&& value) {
  if (field == value) return false;
  field = std::forward<U>(value);
  return true;
}

// Runs a handler through the application's exception handler when there is
// an application, directly otherwise.
void RunHandler(const std::function<void()>& handler);

// The text a memo of these lines holds: each line followed by CR LF but the
// last, which has one only when the lines end with a line break.
std::string MemoText(const text::Strings& lines);

}  // namespace forms::detail
