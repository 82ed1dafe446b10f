#pragma once
// The face the windows' defaults name: the family that draws the Windows
// design face "ＭＳ Ｐゴシック" here, never that face itself. The tests run
// where a Japanese font is installed; without one the face would stay the
// Windows one, and the check below says so.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"

namespace hanaso_test {

inline std::string DrawnDesignFace() {
  const std::string windowsFace = sj(u8"ＭＳ Ｐゴシック");
  const std::optional<gfx::fonts::FontFile> file = gfx::fonts::ResolveFontFile(windowsFace);
  const std::string drawn = file ? text::FromUtf8(file->family) : std::string();
  EXPECT_FALSE(drawn.empty());
  EXPECT_NE(drawn, windowsFace);
  return drawn;
}

// A CP932 text with the design face named as it is drawn here.
inline std::string WithDrawnFace(const std::string& text) {
  return text::ReplaceAll(text, sj(u8"ＭＳ Ｐゴシック"), DrawnDesignFace());
}

}  // namespace hanaso_test
