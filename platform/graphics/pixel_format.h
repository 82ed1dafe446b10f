#pragma once
// Bitmap pixels are 0x00RRGGBB in memory; the API speaks Color (0x00BBGGRR).
#include <cstdint>

#include "platform/graphics/types.h"

namespace gfx {

constexpr uint32_t kWhitePixel = 0xFFFFFF;

constexpr uint32_t PackRgb(int r, int g, int b) {
  return uint32_t(r & 0xFF) << 16 | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF);
}
constexpr uint32_t ToPixel(Color c) { return PackRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
constexpr Color ToColor(uint32_t pixel) { return RGB(pixel >> 16, pixel >> 8, pixel); }

}  // namespace gfx
