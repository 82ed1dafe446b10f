#pragma once
// Helpers shared by the controls' implementations.
#include <functional>
#include <utility>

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

}  // namespace forms::detail
