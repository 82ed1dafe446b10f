#pragma once
// What every picture decoder promises: nothing, or a picture of a size a
// caption display can use with exactly its pixels, each 0x00RRGGBB.
#include <cstdlib>
#include <optional>

#include "platform/graphics/picture_codecs.h"

namespace hanaso_fuzz {

inline void ExpectPictureContract(const std::optional<gfx::codecs::Image>& image) {
  if (!image) return;
  const bool sized = image->width > 0 && image->height > 0 && gfx::codecs::UsableSize(image->width, image->height) &&
                     image->pixels.size() == size_t(image->width) * size_t(image->height);
  if (!sized) std::abort();
  for (uint32_t pixel : image->pixels)
    if (pixel > 0xFFFFFF) std::abort();
}

}  // namespace hanaso_fuzz
