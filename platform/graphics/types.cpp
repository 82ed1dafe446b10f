/*
 * Supplies the default font name as a shared CP932 string.
 */
#include "platform/graphics/types.h"

#include "platform/text/cp932.h"

namespace gfx {

const std::string& DefaultFontName() { return sj(u8"ＭＳ Ｐゴシック"); }

}  // namespace gfx
