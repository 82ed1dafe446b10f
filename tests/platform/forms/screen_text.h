#pragma once
// The screens a front end told, as one text: compared whole, and readable
// where a test finds them changed.
#include <string>

#include "platform/forms/form.h"

namespace forms::test {

inline std::string ScreenText(const ScreenInfo& s) {
  const auto rect = [](const gfx::Rect& r) {
    return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom) + ")";
  };
  std::string text = std::to_string(s.Width) + "x" + std::to_string(s.Height) + " desktop " +
                     (s.Desktop ? rect(*s.Desktop) : "primary") + " frame " + std::to_string(s.Frame.Left) + "," +
                     std::to_string(s.Frame.Top) + "," + std::to_string(s.Frame.Right) + "," +
                     std::to_string(s.Frame.Bottom) + " work areas";
  for (const gfx::Rect& area : s.WorkAreas) text += " " + rect(area);
  return text;
}

}  // namespace forms::test
