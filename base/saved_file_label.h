#pragma once
// A label that names the file last saved (a settings file, a saved text)
// names a file only once a save wrote it: a save that failed leaves the
// label naming the file it named before. The save reports its own failure.
#include <functional>
#include <string>

#include "platform/forms/standard_controls.h"

// Runs save; once it succeeded, label shows name. What save returned.
inline bool SaveThenName(forms::Label& label, const std::string& name, const std::function<bool()>& save) {
  if (!save()) return false;
  label.SetCaption(name);
  return true;
}
