#pragma once
// Bitmap pixels are 0x00RRGGBB in memory; the API speaks Color (0x00BBGGRR).
#include <cstdint>

#include "platform/graphics/types.h"

namespace gfx {

constexpr uint32_t kWhitePixel = 0xFFFFFF;

constexpr uint32_t PackRgb(int r, int g, int b) {
  return uint32_t(r & 0xFF) << 16 | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF);
}
// A negative colour names a system colour by its lowest byte (0x80000008 and
// 0xFF000008 are both the window-text colour); drawing uses the classic
// desktop's values, black for one it does not know.
constexpr Color SystemColor(Color c) {
  switch (c & 0xFF) {
    case 0: case 3: return RGB(0xC8, 0xC8, 0xC8);  // scroll bar, inactive caption
    case 1: case 6: case 7: case 8: case 9: case 18: case 19: case 23: return kBlack;  // desktop, frames, texts
    case 2: case 13: return RGB(0x00, 0x78, 0xD7);  // active caption, highlight
    case 4: case 15: case 22: case 25: return RGB(0xF0, 0xF0, 0xF0);  // menu, button face, 3D light
    case 5: case 14: case 20: return kWhite;  // window, highlight text, button highlight
    case 10: case 11: return RGB(0xB4, 0xB4, 0xB4);  // borders
    case 12: return RGB(0xAB, 0xAB, 0xAB);  // application workspace
    case 16: return RGB(0xA0, 0xA0, 0xA0);  // button shadow
    case 17: return RGB(0x6D, 0x6D, 0x6D);  // grey text
    case 21: return RGB(0x69, 0x69, 0x69);  // 3D dark shadow
    case 24: return RGB(0xFF, 0xFF, 0xE1);  // tooltip ground
    default: return kBlack;
  }
}
constexpr Color DrawnColor(Color c) { return c < 0 ? SystemColor(c) : c; }
constexpr uint32_t ToPixel(Color c) {
  const Color drawn = DrawnColor(c);
  return PackRgb(RedOf(drawn), GreenOf(drawn), BlueOf(drawn));
}
constexpr Color ToColor(uint32_t pixel) { return RGB(pixel >> 16, pixel >> 8, pixel); }

}  // namespace gfx
