// Any bytes as a JPEG picture file of the program folder (inline pictures).
#include <string_view>

#include "tests/fuzz/picture_contract.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::ExpectPictureContract(
      gfx::codecs::DecodeJpeg(std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
