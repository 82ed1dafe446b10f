#pragma once
// The side windows' pictures reach past the screen so that a pointer at its
// edge still draws, and never further: however large a window is made, by a
// peer's block, stored settings or by hand, its picture stays this size.
#include <algorithm>

#include "platform/forms/form.h"
#include "platform/graphics/bitmap.h"

constexpr int kPictureMargin = 20;

inline void SizePictureWithinScreen(gfx::Bitmap& picture, int width, int height) {
  const forms::ScreenInfo& screen = forms::Screen();
  picture.SetSize(std::min(width, screen.Width + kPictureMargin), std::min(height, screen.Height + kPictureMargin));
}
