// Any bytes as a JPEG picture file of the program folder (inline pictures):
// nothing or a whole picture. The same bytes grown by a comment segment to
// half a megabyte, as a picture file may carry one, claim a picture as
// large as the data floor then lets them: decoding them never holds more
// at once, counted at every malloc (libjpeg's own), than one picture may
// cost.
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/picture_contract.h"
#include "tests/support/heap_peak.h"
#include "tests/support/jpeg_fixtures.h"

namespace {

// The decoder's rows and the image's bookkeeping, beside the bound.
constexpr int64_t kSlackBytes = 4 << 20;

void ExpectDecodingWithinItsCost(const std::string& bytes) {
  hanaso_test::MarkHeapPeak();
  hanaso_fuzz::ExpectPictureContract(gfx::codecs::DecodeJpeg(bytes));
  if (hanaso_test::HeapPeakSinceMark() > static_cast<int64_t>(gfx::codecs::kMaxDecodingBytes) + kSlackBytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  hanaso_fuzz::ExpectPictureContract(gfx::codecs::DecodeJpeg(bytes));
  if (bytes.size() >= 2) ExpectDecodingWithinItsCost(hanaso_test::PaddedTo(bytes, 512 << 10));
  return 0;
}
